// The pulse tariff of the Settings dialog: its texts read as numbers, whether they make a tariff
// the meter can bill with, and the arithmetic of the bill tick (the whole-number division the
// tick and the time display use).
#pragma once

#include "files/settingsfile.h"

#include <QString>
#include <optional>

namespace Tariff {

// A tariff text as a number: blanks around it allowed, "." or "," (or the locale's decimal
// separator) as the decimal point under every locale, no thousands separators. nullopt for
// anything else.
std::optional<double> toNumber(const QString& text);

// PulseLength in seconds (times 60 when it counts minutes); nullopt when it is not a number.
// The one reading of a pulse length: the checks, the tick and the history all ask this.
std::optional<double> pulseSeconds(const Settings& record);
// UnitsPerPulse as a number; nullopt when it is not one.
std::optional<double> unitsPerPulse(const Settings& record);

// Why a record cannot be metered with, or empty: a unit count or pulse length that is not a
// number, a pulse of 0.5 second or less, a pulse too large to calculate, a bill of a 1000-day
// session past what the meter files hold (MeterFiles::AmountLimit), a negative unit count, a
// text the file cannot hold as one item.
QString tariffProblem(const Settings& record);

// The same checks as the settings file's reader asks them of lines 3 to 5.
SettingsFile::TariffChecks fileChecks();

// The two numbers for the bill tick, which asks at every tick: a text that is not a number
// raises a type mismatch (13). The texts are read when they differ from the texts read last, so
// that a change of the record (the settings dialog's OK) counts from the next question on, and
// the same texts are not read again. A text that is not a number raises at every question and
// is not kept.
class PulseNumbers {
public:
    double pulseSeconds(const Settings& record);
    double unitsPerPulse(const Settings& record);

private:
    struct Read {
        QString text;
        bool minutes = false;
        double value = 0;
    };
    std::optional<Read> length, units;
};

// Integer division: both operands rounded to whole numbers (halves to the even neighbour),
// then the quotient truncated. A divisor that rounds to 0 raises division by zero (11).
double integerDivide(double dividend, double divisor);

} // namespace Tariff
