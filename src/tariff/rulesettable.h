// A ruleset as a person reads it: one line for each thing that costs, the rules in the order
// they take precedence ("Mon–Fri 08:00–18:00: 0.10 per 60 s"), then what applies otherwise.
#pragma once

#include "tariff/ruleset.h"

#include <QStringList>

QStringList rulesetTable(const Ruleset& ruleset);
