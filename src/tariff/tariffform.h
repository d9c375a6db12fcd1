// A ruleset tariff as the tariff form holds it: every field as the user typed it, so that a
// half-typed form keeps what is in it, and the ruleset text it stands for. The text is what the
// reader checks and what is saved; a file is opened in the form only when the form can hold
// all of it, so that saving it from the form loses nothing.
#pragma once

#include "tariff/ruleset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace TariffForm {

// A cost per so many seconds, from so many seconds online (empty: from the first).
struct Rate {
    QString cost;
    QString seconds;
    QString after;
    bool operator==(const Rate&) const = default;
};

// One rule: the days as the file writes them ("monday..friday, 12/24, easter+1"; empty for
// every day), the time span from..to (both empty for the whole day), and its rate.
struct Rule {
    QString days;
    QString from;
    QString to;
    Rate rate;
    bool operator==(const Rule&) const = default;
};

struct Form {
    QString name;
    QString currencySymbol;   // empty: the Settings dialog's
    QString currencyPosition; // "left", "right", or empty for the Settings dialog's side
    QString perConnection;
    QString minimum;
    QString flatCost; // the flat first block; both empty for none
    QString flatSeconds;
    QList<Rate> defaults; // in order: the last whose AFTER has passed prices a unit
    QList<Rule> rules;    // in order: the last that matches prices a unit
    QString volumeCost;   // the price per block of volume; both empty for none
    QString volumeBytes;
    QString allowance;
    bool operator==(const Form&) const = default;
};

// The ruleset text of the form, one entry a line, in the order the form shows them.
QByteArray text(const Form& form);

// The form's text as the reader takes it, or the line at fault and why.
RulesetRead check(const Form& form);

// The field of the form a refusal of check() concerns: "name", "currency", "perConnection",
// "minimum", "flat", "defaults row N", "rules row N", "volume", "allowance" (N from 0), or empty
// when it is the file as a whole.
QString fieldOf(const Form& form, int errorLine);

// Why the form cannot hold a file whole, as a value: the reader refuses it (refusal); a line of
// it is a comment, goes on on the next line, or sets an entry (key) the form has no field for;
// or the form would write its entries in an order that prices differently.
struct Unfit {
    enum class Kind { Refused, Comment, Continued, NoField, Reordered };
    Kind kind = Kind::Refused;
    int line = 0;
    QString key;
    RulesetRefusal refusal;
    bool operator==(const Unfit&) const = default;
};

// The form of a file the reader takes, or, in *whyNot, why the form cannot hold it whole.
std::optional<Form> fromText(const QByteArray& bytes, Unfit* whyNot);

// The file name for a tariff of that name: its letters and digits in lower case, the rest as
// hyphens, and ".rst"; "tariff.rst" for a name without any.
QString fileNameFor(const QString& name);

} // namespace TariffForm
