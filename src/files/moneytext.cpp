#include "files/moneytext.h"

#include "files/numberrecord.h"

#include <QLocale>

namespace MoneyText {

QString JoinedNumber(double amount) {
    QString text = NumberRecord::Text(amount);
    const QString separator = QLocale().decimalPoint();
    if (separator != QLatin1String("."))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString BillText(double amount, const QString& symbol, bool suffix) {
    const QString number = JoinedNumber(amount);
    return suffix ? number + QLatin1Char(' ') + symbol : symbol + QLatin1Char(' ') + number;
}

QString TotalText(double amount, const QString& symbol, bool suffix) {
    QString number = NumberRecord::Text(amount);
    if (!number.startsWith(QLatin1Char('-')))
        number.prepend(QLatin1Char(' '));
    return suffix ? number + QLatin1Char(' ') + symbol : symbol + number;
}

QString RecoveredBillText(double amount, const QString& symbol) {
    return symbol + QLatin1Char(' ') + JoinedNumber(amount);
}

} // namespace MoneyText
