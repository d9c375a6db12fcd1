// The fixed pieces of the meter files' records (Total.txt, Crash.qvx, the log's line ends) and of
// the intent record that a change spanning them leaves while it runs: a file format that files
// written by older versions are in, not texts for the user.
#pragma once

#include <QByteArray>

namespace MeterFileFormat {
// Every record of Total.txt, Crash.qvx and the log ends so.
inline const QByteArray LineEnd = "\r\n";
// The intent record: its heading line, then one "name value" line per field, in this order.
inline const QByteArray PendingHeading = "Tolvaro pending change";
enum IntentField { Kind, Bill, Total, LogSize, Log, Key, IntentFieldCount };
inline constexpr const char* IntentFieldNames[IntentFieldCount] = {"kind",     "bill", "total",
                                                                   "log-size", "log",  "key"};
// After them, only where it differs from the bill: "added value", the amount a stop or a
// recovery adds to the total. A record without it (every record of older versions) adds the bill.
inline constexpr const char* AddedFieldName = "added";
} // namespace MeterFileFormat
