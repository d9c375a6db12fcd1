// The history as CSV: a header row, then one row per session by start. Times are ISO 8601
// with their offset, numbers in the C locale, the currency symbol in a column of its own;
// UTF-8, lines ended by CR LF, fields quoted where they hold a comma, a quote or a line end.
// A text the user gave (the currency symbol, the connection's name) that begins with "=", "+",
// "-", "@", a tab or a carriage return gets a leading "'", so that a spreadsheet shows it as
// text instead of running it as a formula.
#pragma once

#include "files/meterstore.h"
#include "files/result.h"
#include "files/safefile.h"
#include "history/historystore.h"

#include <QByteArray>

namespace History {

QByteArray csvHeader();
QByteArray csvRow(const SessionRecord& session);
QByteArray csvBytes(const Store& store);
// The same bytes handed to the sink as the rows are read, some 64 KiB at a time, so that the
// memory it takes does not grow with the history. Returns the sink's first failure, after
// which nothing more is read; raises what the reading of the history raises.
Result writeCsv(const Store& store, const SafeFile::Sink& sink);
// Writes the CSV file atomically, streamed into a temporary file beside it: the old file stays
// whole until the new one is complete. (The command line's export writes a file the same way.)
// Fails, with the reason, when the file cannot be written; raises what the reading of the
// history raises (the old file is then left as it was).
Result exportCsv(const Store& store, const QString& path, MeterStore& files);

} // namespace History
