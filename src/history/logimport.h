// Reading the sessions of an existing Log.txt into the history, best-effort: the date and
// time texts of the en_US, de_DE and C locales, bills with the currency symbol before or
// after the amount, and the three crash records. A line that cannot be read is counted and
// left out, never guessed at.
#pragma once

#include "history/historystore.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

namespace History {

// Told how far a reading of the log has come, from 0 to 100 percent, every few thousand lines
// (the reading first, up to 50, then the writing of the rows), and 100 once it is done; false
// asks to stop, and the reading then ends with ImportCancelled, inside the transaction it is
// part of, which so leaves the history as it was.
using ImportProgress = std::function<bool(int percent)>;
struct ImportCancelled {};

struct LogImport {
    std::vector<SessionRecord> sessions;
    int unreadable = 0; // lines that are neither a header, empty, nor a session
};
LogImport parseLog(const QByteArray& bytes, const ImportProgress& progress = {});

// Brings the history up to date with the log, in one transaction: a session of the log that
// the history lacks is added (marked as imported), an open row of a session that the log shows
// ended is completed from the log. A session's row is found by its start. So the history
// agrees with the log whatever write of it failed or was cut short before.
//
// The history keeps how far it has read the log (its size then, and its first line, which a
// reset changes); each call reads on from there, the last line again (a session's line grows
// until the next start). A new or empty history, or a log that is not the one read before, is
// read from its first line: that is the import.
//
// Does nothing when the log does not exist or is not a regular file; of a log larger than
// ImportLimit (ten years of heavy use write about 6 MB) the import notes only the name and
// size, for skippedLogOf, and the sessions after it are read as they come.
inline constexpr qint64 ImportLimit = 32 << 20;
struct Reconciliation {
    bool fromStart = false; // the log was read from its first line
    bool intoEmpty = false; // ... into an empty history: the import
    size_t sessions = 0;    // the log's sessions that were read
    int added = 0;          // ... of them added to the history
    int completed = 0;      // open rows completed from the log
    int unreadable = 0;
};
Reconciliation reconcile(Store& store, const QString& logPath, const ImportProgress& progress = {});
// The log that was too large to import when the history was created, which the History window
// tells of; nullopt when none was skipped.
struct SkippedLog {
    QString path;
    qint64 bytes = 0;
};
std::optional<SkippedLog> skippedLogOf(const Store& store);

} // namespace History
