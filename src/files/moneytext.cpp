#include "files/moneytext.h"

#include "files/numberrecord.h"

#include <QLocale>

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
