#include "files/durationtext.h"

#include <cmath>

namespace {
// A number with the format "00": at least two digits, the minus sign before them. Worked in
// floating point, so that no value is too large to negate.
QString twoDigits(double value) {
    const double whole = std::nearbyint(value);
    const QString digits = QString::number(std::fabs(whole), 'f', 0).rightJustified(2, u'0');
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}
// The remainder of the rounded value (under the default rounding mode nearbyint rounds halves
// to the even neighbour) by a whole divisor, with the sign of the value.
double wholeRemainder(double value, double divisor) {
    return std::fmod(std::nearbyint(value), divisor);
}
} // namespace

QString formatDuration(double seconds) {
    const double s = wholeRemainder(seconds, 60);
    const double m = (seconds - s) / 60; // total minutes
    const double h = (m - wholeRemainder(m, 60)) / 60;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m - 60 * h) + QLatin1Char(':') +
           twoDigits(s);
}
