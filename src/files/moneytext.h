// How amounts are turned into text for the displays, the caption, the tooltip and the log.
#pragma once

#include <QString>

namespace MoneyText {

// An amount as it reads when joined to a text: no leading blank, the locale's decimal
// separator, at most 15 significant digits, trailing zeros dropped.
QString joinedNumber(double amount);

// The bill text: "Rs. 2.52", or "2.52 Rs." when the symbol follows the amount.
QString billText(double amount, const QString& symbol, bool suffix);
// The total display text: a leading blank for zero and positive amounts, "." always:
// "Rs. 12.52", or " 12.52 Rs." when the symbol follows.
QString totalText(double amount, const QString& symbol, bool suffix);
// The recovered-bill text of start-up: always symbol, one space, the joined number.
QString recoveredBillText(double amount, const QString& symbol);

} // namespace MoneyText
