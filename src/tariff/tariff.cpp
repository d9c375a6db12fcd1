#include "tariff/tariff.h"

#include "files/meterstore.h"
#include "files/numberrecord.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Tariff {

namespace {

// The longest session a tariff must be able to bill: 1000 days.
constexpr double LongestSessionSeconds = 1000.0 * 24 * 60 * 60;

// Under the default rounding mode nearbyint rounds halves to the even neighbour.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}

double roundedDivisor(double divisor) {
    const double rounded = roundHalfEven(divisor);
    if (rounded == 0)
        Platform::raise(Platform::DivisionByZero);
    return rounded;
}

// The bill of a session of the longest length, computed as the tick computes it: the rounded
// seconds divided by the rounded pulse, the quotient truncated, times the units.
double longestBill(double units, double pulse) {
    const double divisor = std::max(1.0, roundHalfEven(pulse));
    return units * std::trunc(roundHalfEven(pulse + LongestSessionSeconds) / divisor);
}

// Whether the bills of every session up to the longest are amounts the meter files can hold.
bool billsFit(double units, double pulse) {
    return std::fabs(longestBill(units, pulse)) < MeterFiles::AmountLimit; // false for NaN
}

bool unitsAreNumber(const Settings& record) {
    return unitsPerPulse(record).has_value();
}

bool pulseUsable(const Settings& record) {
    const std::optional<double> pulse = pulseSeconds(record);
    return pulse && *pulse > 0.5 && std::isfinite(*pulse);
}

bool unitsUsable(const Settings& record) {
    const std::optional<double> units = unitsPerPulse(record);
    const std::optional<double> pulse = pulseSeconds(record);
    return units && pulse && billsFit(*units, *pulse) && *units >= 0;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The number a tick needs, or a type mismatch that names the text it was read from.
double requireNumber(std::optional<double> value, const QString& text) {
    if (!value)
        Platform::raise(Platform::TypeMismatch,
                        QCoreApplication::translate("Tariff", "\"%1\" is not a number").arg(text));
    return *value;
}

} // namespace

std::optional<double> toNumber(const QString& text) {
    QString t = text.trimmed();
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        t.replace(separator, QLatin1String("."));
    // The file holds the text as typed, so a unit count typed as "2,5" under a locale with the
    // decimal comma must read the same under any other locale: a lone comma is the decimal
    // mark. A text with both marks ("1,000.5") holds a thousands separator and is no number.
    if (!t.contains(u'.') && t.count(u',') == 1)
        t.replace(u',', u'.');
    return NumberRecord::parse(t);
}

std::optional<double> pulseSeconds(const Settings& record) {
    const std::optional<double> length = toNumber(record.PulseLength);
    if (!length)
        return std::nullopt;
    return record.PulseInMinutes ? *length * 60 : *length;
}

std::optional<double> unitsPerPulse(const Settings& record) {
    return toNumber(record.UnitsPerPulse);
}

// The reasons are plain English, as the files layer's are: they reach the user inside the
// translated sentence of the window that tells them.
QString tariffProblem(const Settings& record) {
    const auto storable = [](const QString& text) {
        return !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n');
    };
    if (!storable(record.CurrencySymbol))
        return QStringLiteral("The currency symbol %1 cannot hold a double quote or a line "
                              "break.")
            .arg(quoted(record.CurrencySymbol));
    if (!storable(record.UnitsPerPulse) || !unitsAreNumber(record))
        return QStringLiteral("The currency units per pulse %1 is not a number.")
            .arg(quoted(record.UnitsPerPulse));
    const std::optional<double> pulse = pulseSeconds(record);
    if (!storable(record.PulseLength) || !pulse)
        return QStringLiteral("The pulse length %1 is not a number.")
            .arg(quoted(record.PulseLength));
    if (!(*pulse > 0.5))
        return QStringLiteral("The pulse length %1 must be longer than half a second.")
            .arg(quoted(record.PulseLength));
    if (!std::isfinite(*pulse))
        return QStringLiteral("The pulse length %1 is too long to calculate with.")
            .arg(quoted(record.PulseLength));
    const double units = *unitsPerPulse(record);
    if (!billsFit(units, *pulse))
        return QStringLiteral("The currency units per pulse %1 is too large: the bill of a long "
                              "session cannot be calculated.")
            .arg(quoted(record.UnitsPerPulse));
    if (units < 0)
        return QStringLiteral("The currency units per pulse %1 cannot be negative.")
            .arg(quoted(record.UnitsPerPulse));
    return {};
}

SettingsFile::TariffChecks fileChecks() {
    return {unitsAreNumber, pulseUsable, unitsUsable};
}

double PulseNumbers::pulseSeconds(const Settings& record) {
    if (!length || length->minutes != record.PulseInMinutes || length->text != record.PulseLength)
        length = Read{record.PulseLength, record.PulseInMinutes,
                      requireNumber(Tariff::pulseSeconds(record), record.PulseLength)};
    return length->value;
}

double PulseNumbers::unitsPerPulse(const Settings& record) {
    if (!units || units->text != record.UnitsPerPulse)
        units = Read{record.UnitsPerPulse, false,
                     requireNumber(Tariff::unitsPerPulse(record), record.UnitsPerPulse)};
    return units->value;
}

double integerDivide(double dividend, double divisor) {
    const double d = roundedDivisor(divisor);
    return std::trunc(roundHalfEven(dividend) / d);
}

} // namespace Tariff
