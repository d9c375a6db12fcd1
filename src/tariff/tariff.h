// The tariff arithmetic of the bill tick: the pulse in seconds, the units per pulse, and the
// whole-number division and remainder the tick and the time display use.
#pragma once

#include "files/settingsfile.h"

namespace Tariff {

// A tariff text as a number; raises a type mismatch (13) for text that is not one.
double Number(const QString& text);

// PulseLength in seconds (times 60 when it counts minutes).
double PulseSeconds(const Settings& record);
// UnitsPerPulse as a number.
double UnitsPerPulse(const Settings& record);

// Integer division: both operands rounded to whole numbers (halves to the even neighbour),
// then the quotient truncated. A divisor that rounds to 0 raises division by zero (11).
double IntegerDivide(double dividend, double divisor);

} // namespace Tariff
