// The tariff arithmetic of the bill tick: the pulse in seconds, the units per pulse, and the
// whole-number division and remainder the tick and the time display use.
#pragma once

#include "files/settingsfile.h"

#include <optional>

namespace Tariff {

// A tariff text as a number; raises a type mismatch (13) for text that is not one.
double Number(const QString& text);

// PulseLength in seconds (times 60 when it counts minutes).
double PulseSeconds(const Settings& record);
// UnitsPerPulse as a number.
double UnitsPerPulse(const Settings& record);

// The same two numbers for a reader that asks at every tick: the texts are read as numbers
// when they differ from the texts read last, so that a change of the record (the settings
// dialog's OK) counts from the next question on, and the same texts are not read again. A text
// that is not a number raises at every question, as above, and is not kept.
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
double IntegerDivide(double dividend, double divisor);

} // namespace Tariff
