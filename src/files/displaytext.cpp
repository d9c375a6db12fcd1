#include "files/displaytext.h"

#include "files/numberrecord.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace MoneyText {

QString joinedNumber(double amount) {
    QString text = NumberRecord::text(amount);
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString billText(double amount, const QString& symbol, bool suffix) {
    const QString number = joinedNumber(amount);
    return suffix ? number + QLatin1Char(' ') + symbol : symbol + QLatin1Char(' ') + number;
}

QString totalText(double amount, const QString& symbol, bool suffix) {
    QString number = NumberRecord::text(amount);
    if (!number.startsWith(QLatin1Char('-')))
        number.prepend(QLatin1Char(' '));
    return suffix ? number + QLatin1Char(' ') + symbol : symbol + number;
}

QString recoveredBillText(double amount, const QString& symbol) {
    return symbol + QLatin1Char(' ') + joinedNumber(amount);
}

} // namespace MoneyText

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

namespace BytesText {

QString text(quint64 bytes) {
    if (bytes < 1000)
        return QStringLiteral("%1 B").arg(bytes);
    static constexpr std::array units{"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes) / 1000;
    std::size_t unit = 0;
    // Moved on while the value would round to 1000 or more: 999 960 bytes read 1.00 MB.
    while (value >= 999.5 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    const int decimals = value < 9.995 ? 2 : value < 99.95 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(units[unit]));
}

} // namespace BytesText
