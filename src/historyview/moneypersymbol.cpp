#include "historyview/moneypersymbol.h"

#include "files/displaytext.h"
#include "files/settingsfile.h"
#include "history/budget.h"

#include <QStringList>
#include <cmath>

void MoneyPerSymbol::add(const QString& symbol, bool after, double amount) {
    for (Sum& sum : sums)
        if (sum.symbol == symbol && sum.after == after) {
            sum.amount += amount;
            return;
        }
    sums.push_back({symbol, after, amount});
}

MoneyPerSymbol& MoneyPerSymbol::operator+=(const MoneyPerSymbol& other) {
    for (const Sum& sum : other.sums)
        add(sum.symbol, sum.after, sum.amount);
    return *this;
}

MoneyPerSymbol MoneyPerSymbol::scaled(double factor) const {
    MoneyPerSymbol out = *this;
    for (Sum& sum : out.sums)
        sum.amount *= factor;
    return out;
}

QString MoneyPerSymbol::text(const Settings& today) const {
    if (sums.empty())
        return Budget::amountText(0, today.CurrencySymbol, today.CurrencySuffix);
    QStringList parts;
    for (const Sum& sum : sums)
        parts << MoneyText::billText(std::round(sum.amount * 100) / 100, sum.symbol, sum.after);
    return parts.join(QStringLiteral(" + "));
}
