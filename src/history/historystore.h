// The history of metering sessions: an SQLite database (History.sqlite beside the meter
// files) with one row per session, written when the session starts, brought up to date at
// its ticks and completed when it ends.
//
// The database runs in WAL mode with full sync, so every committed write survives a kill or
// a power cut. Its schema carries a version (SQLite's user_version) and is migrated forward
// step by step on opening. A statement that fails raises a run-time error naming the file.
#pragma once

#include "history/session.h"

#include <QString>
#include <functional>
#include <vector>

namespace History {

QString DatabasePath(); // History.sqlite in the folder of the meter files

class Store {
public:
    // Opens the database, creating and migrating it as needed. Throws Platform::RuntimeError
    // when the file cannot be opened or is not a database of this program.
    explicit Store(const QString& path = DatabasePath());
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static constexpr int SchemaVersion = 4;

    // True when this opening created the file.
    bool created() const { return wasCreated; }
    QString path() const { return file; }

    // Adds a row and returns its id.
    qint64 add(const SessionRecord& session);
    // Adds many rows in one transaction (the import).
    void addAll(const std::vector<SessionRecord>& sessions);
    // An open session's progress: the last tick's end, time online and bill. Not synced to the
    // disk on its own (the next synced write or checkpoint takes it along): a power cut may
    // lose the last of these, never a start or an end.
    void update(qint64 id, const QDateTime& end, double seconds, double bill);
    // Ends an open session. A session that has already ended is left as it is, so running
    // the same completion twice (a replay after a kill) changes nothing. Bytes left unknown
    // leave the row's as they were.
    void complete(qint64 id, const QDateTime& end, double seconds, double bill, HowEnded how,
                  std::optional<quint64> bytesReceived = {}, std::optional<quint64> bytesSent = {});
    // Sets the connection of a row (it may become known after the start).
    void setConnection(qint64 id, const QString& connection);

    // The newest session that has not ended, if any.
    std::optional<SessionRecord> openSession() const;
    std::optional<SessionRecord> session(qint64 id) const;
    // The newest row of the session the meter names so (empty names none).
    std::optional<SessionRecord> sessionByKey(const QString& key) const;
    // The sessions that overlap [fromUtc, toUtc), by start.
    std::vector<SessionRecord> overlapping(qint64 fromUtc, qint64 toUtc) const;
    // Every session, by start.
    void forEach(const std::function<void(const SessionRecord&)>& visit) const;
    qint64 count() const;

    // Gives back the memory of the pages read for a window that has closed.
    void releaseMemory();

    // Small named values the history keeps about itself (the warnings given, say).
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

private:
    int schemaVersion() const;
    void migrate(int version);
    void exec(const QString& sql) const;
    void insert(const SessionRecord& session, qint64* id);
    [[noreturn]] void fail(const QString& what, const QString& why) const;

    QString file;
    QString connectionName;
    bool wasCreated = false;
    qint64 longest = 0; // the longest session's span in seconds, to bound the range queries
};

} // namespace History
