#include "tariff/tariff.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <cmath>

namespace Tariff {

namespace {
// Under the default rounding mode nearbyint rounds halves to the even neighbour.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}

double roundedDivisor(double divisor) {
    const double rounded = roundHalfEven(divisor);
    if (rounded == 0)
        Platform::Raise(Platform::DivisionByZero);
    return rounded;
}
} // namespace

double Number(const QString& text) {
    const std::optional<double> value = SettingsFile::toNumber(text);
    if (!value)
        Platform::Raise(Platform::TypeMismatch,
                        QCoreApplication::translate("Tariff", "\"%1\" is not a number").arg(text));
    return *value;
}

double PulseSeconds(const Settings& record) {
    Number(record.PulseLength); // raises for a length that is not a number
    return *SettingsFile::pulseSeconds(record);
}

double UnitsPerPulse(const Settings& record) {
    return Number(record.UnitsPerPulse);
}

double PulseNumbers::pulseSeconds(const Settings& record) {
    if (!length || length->minutes != record.PulseInMinutes || length->text != record.PulseLength)
        length = Read{record.PulseLength, record.PulseInMinutes, PulseSeconds(record)};
    return length->value;
}

double PulseNumbers::unitsPerPulse(const Settings& record) {
    if (!units || units->text != record.UnitsPerPulse)
        units = Read{record.UnitsPerPulse, false, UnitsPerPulse(record)};
    return units->value;
}

double IntegerDivide(double dividend, double divisor) {
    const double d = roundedDivisor(divisor);
    return std::trunc(roundHalfEven(dividend) / d);
}

} // namespace Tariff
