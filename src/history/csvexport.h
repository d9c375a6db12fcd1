// The history as CSV: a header row, then one row per session by start. Times are ISO 8601
// with their offset, numbers in the C locale, the currency symbol in a column of its own;
// UTF-8, lines ended by CR LF, fields quoted where they hold a comma, a quote or a line end.
// A text the user gave (the currency symbol, the connection's name) that begins with "=", "+",
// "-", "@", a tab or a carriage return gets a leading "'", so that a spreadsheet shows it as
// text instead of running it as a formula.
#pragma once

#include "files/meterstore.h"
#include "files/result.h"
#include "history/historystore.h"

#include <QByteArray>

namespace History {

QByteArray CsvHeader();
QByteArray CsvRow(const SessionRecord& session);
QByteArray CsvBytes(const Store& store);
// Writes the CSV file atomically: the old file stays whole until the new one is complete.
// (The command line's export writes CsvBytes the same way.) Fails, with the reason, when the
// history cannot be read or the file cannot be written.
Result ExportCsv(const Store& store, const QString& path, MeterStore& files);

} // namespace History
