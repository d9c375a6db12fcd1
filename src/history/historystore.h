// The history of metering sessions: an SQLite database (History.sqlite beside the meter
// files) with one row per session, written when the session starts, brought up to date at
// its ticks and completed when it ends.
//
// The database runs in WAL mode with full sync, so every committed write survives a kill or
// a power cut. Its schema carries a version (SQLite's user_version) and is migrated forward
// step by step on opening. A statement that fails raises a StoreError with its Problem: the
// file and what failed; one that fails because another program holds the database's write lock
// is the busy one (isBusy tells such an error apart).
#pragma once

#include "files/locations.h"
#include "history/problem.h"
#include "history/session.h"
#include "history/statistics.h"
#include "link/carrierreply.h"

#include <QDateTime>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSqlError;
#include <vector>

namespace Platform {
class RuntimeError;
}

class QSqlQuery;

namespace History {

// A carrier's reply to a balance request as the history keeps it: when, from which SIM (its
// salted hash) and operator, the text as it came, and the main figures read from it.
struct CarrierReadingRecord {
    QDateTime at;
    QString sim;
    QString operatorCode;
    QString operatorName;
    bool bySms = false;
    QString text;
    CarrierReading reading; // the first amount and the first data figure only
};

QString databasePath(const Locations::Folders& folders); // History.sqlite beside the meter files

// Whether the error is the busy one: another program holds the history's write lock.
bool isBusy(const Platform::RuntimeError& error);

class Store {
public:
    // Opens the database, creating and migrating it as needed. Throws Platform::RuntimeError
    // when the file cannot be opened or is not a database of this program. fillNew, if given,
    // runs inside the transaction that makes the schema of a new (or empty) file, so that the
    // rows it adds are there with the schema or not at all.
    explicit Store(const QString& path, const std::function<void(Store&)>& fillNew = {});
    // Opens an existing history for reading only: nothing is created, migrated or written, and
    // a file of another schema version is refused.
    enum class ReadOnly { Yes };
    Store(ReadOnly, const QString& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static constexpr int SchemaVersion = 9;
    // The oldest schema a reading opening takes: one whose missing columns read as their
    // defaults, so that the commands read a history the window has not yet migrated.
    static constexpr int OldestReadableVersion = 6;
    // The schema that keeps the SIM of each session.
    static constexpr int SimsVersion = 9;

    // True when this opening created the file.
    bool created() const { return wasCreated; }
    QString path() const { return file; }

    // Adds a row and returns its id. Synced, unless Unsynced: then the row lasts through a
    // power cut only once a later synced write follows (for a row the log brings back).
    enum class Commit { Synced, Unsynced };
    qint64 add(const SessionRecord& session, Commit commit = Commit::Synced);
    // Adds many rows in one transaction (the import).
    void addAll(const std::vector<SessionRecord>& sessions);
    // Runs body in one transaction: all of its writes or none. Inside another one it joins it.
    void transaction(const std::function<void()>& body);
    // An open session's progress: the last tick's end, time online and bill. Not synced to the
    // disk on its own (the next synced write or checkpoint takes it along): a power cut may
    // lose the last of these, never a start or an end.
    void update(qint64 id, const QDateTime& end, double seconds, double bill);
    // Ends an open session. A session that has already ended is left as it is, so running
    // the same completion twice (a replay after a kill) changes nothing. Bytes left unknown
    // leave the row's as they were.
    void complete(qint64 id, const QDateTime& end, double seconds, double bill, HowEnded how,
                  std::optional<quint64> bytesReceived = {}, std::optional<quint64> bytesSent = {});
    // Gives a session the SIM (its salted hash) that became known after its row was written.
    void setSim(qint64 id, const QString& sim);
    // Ends an open session as the log tells it (its end, time online and bill, or their being
    // unknown); an ended one is left as it is.
    void completeAs(const SessionRecord& ended);

    // The newest session that has not ended, if any.
    std::optional<SessionRecord> openSession() const;
    std::optional<SessionRecord> session(qint64 id) const;
    // The newest row of the session the meter names so (empty names none).
    std::optional<SessionRecord> sessionByKey(const QString& key) const;
    // The rows of sessions that started within `slack` seconds of that second: the nearest
    // first, and of those as near the older first.
    std::vector<SessionRecord> sessionsStartedNear(qint64 startUtc, qint64 slack) const;
    // The sessions that overlap [fromUtc, toUtc), by start.
    std::vector<SessionRecord> overlapping(qint64 fromUtc, qint64 toUtc) const;
    // What the sessions add up to inside [fromUtc, toUtc), as totalsIn counts it, summed by the
    // database; the row `exceptId` left out, and with a sim (its salted hash) only the
    // sessions on that SIM.
    Totals totalsIn(qint64 fromUtc, qint64 toUtc, qint64 exceptId = 0,
                    const QString& sim = QString()) const;
    // The money of the same sum, apart for each currency symbol (and the side it stands on)
    // the sessions were recorded under, in the order of the symbols' first session.
    struct SymbolMoney {
        QString symbol;
        bool after = false;
        double money = 0;
    };
    std::vector<SymbolMoney> moneyBySymbol(qint64 fromUtc, qint64 toUtc, qint64 exceptId = 0) const;
    // Every session, by start; without their keys if so asked (they cost most of the reading).
    enum class Keys { Read, Left };
    void forEach(const std::function<void(const SessionRecord&)>& visit,
                 Keys keys = Keys::Read) const;
    qint64 count() const;
    bool isEmpty() const;
    // The connections sessions have run on, each once, by name.
    QStringList connections() const;

    // Gives back the memory of the pages read for a window that has closed.
    void releaseMemory();

    // What a carrier said when asked for the balance, and the readings so far, the newest
    // first (of one SIM, or of all with an empty sim).
    qint64 addReading(const CarrierReadingRecord& reading);
    std::vector<CarrierReadingRecord> readings(int limit, const QString& sim = QString()) const;
    // The newest reading of each SIM, the newest first.
    std::vector<CarrierReadingRecord> lastReadingOfEachSim() const;

    // Small named values the history keeps about itself (the warnings given, say).
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

private:
    void refuseAnotherProgramsFile() const;
    void open(bool readOnly);
    int schemaVersion() const;
    void migrate(int version, const std::function<void(Store&)>& fillNew);
    void exec(const QString& sql) const;
    void insert(const SessionRecord& session, qint64* id);
    [[noreturn]] void fail(Problem problem) const;
    // The failure of a statement: the busy one when another program holds the write lock.
    [[noreturn]] void fail(Problem::Kind kind, const QSqlError& error) const;

    QString file;
    QString connectionName;
    bool wasCreated = false;
    int transactionDepth = 0;
    qint64 longest = 0; // the longest session's span in seconds, to bound the range queries
    int fileVersion = SchemaVersion; // the file's schema; older only when opened for reading
    // The insert, prepared once: an import of a long log adds hundreds of thousands of rows.
    std::unique_ptr<QSqlQuery> inserting;
};

} // namespace History
