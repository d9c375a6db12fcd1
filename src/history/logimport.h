// Reading the sessions of an existing Log.txt into the history, best-effort: the date and
// time texts of the en_US, de_DE and C locales, bills with the currency symbol before or
// after the amount, and the three crash records. A line that cannot be read is counted and
// left out, never guessed at.
#pragma once

#include "history/historystore.h"

#include <QByteArray>
#include <vector>

namespace History {

struct LogImport {
    std::vector<SessionRecord> sessions;
    int unreadable = 0; // lines that are neither a header, empty, nor a session
};
LogImport ParseLog(const QByteArray& bytes);

// Imports the log into a newly created history and returns what to tell the user of it (how
// many sessions, how many lines could not be read), empty when there is nothing to tell. Does
// nothing when the log does not exist or is not a regular file; of a log larger than
// ImportLimit (ten years of heavy use write about 6 MB) it notes only the name and size, for
// SkippedLogNote.
inline constexpr qint64 ImportLimit = 32 << 20;
QString ImportLogInto(Store& store, const QString& logPath);
// What the History window says of a log that was too large to import: its name, its size and
// that its sessions are not in the history. Empty when none was skipped.
QString SkippedLogNote(const Store& store);

} // namespace History
