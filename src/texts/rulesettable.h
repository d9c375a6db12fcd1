// A ruleset as a person reads it: one line for each thing that costs, the rules in the order
// they take precedence ("Mon–Fri 08:00–18:00: EUR 0.10 per 60 s"), then what applies otherwise.
// Every amount carries the currency symbol in force (the ruleset's, else the settings'), on
// its side, as the bills show it.
#pragma once

#include "tariff/ruleset.h"

#include <QStringList>

QStringList rulesetTable(const Ruleset& ruleset, const QString& symbol, bool suffix);
