// How amounts of money, durations and amounts of data read for a person: in the displays, the
// caption, the tooltip, the log, the status query and the History window. One formatter per
// kind, each the only one of its kind.
#pragma once

#include <QString>
#include <QtGlobal>

// Money.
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

// Durations, for the time display, the log's statistics and the status query: hours, minutes
// and seconds of at least two digits each, joined by ":". The seconds are rounded to whole
// ones, halves to the even neighbour.
QString formatDuration(double seconds);

// Amounts of data: bytes up to 999, then kB, MB, GB and TB (powers of 1000, as traffic is sold)
// with three significant digits.
namespace BytesText {

QString text(quint64 bytes); // "0 B", "999 B", "1.00 kB", "12.3 MB", "456 GB"

} // namespace BytesText
