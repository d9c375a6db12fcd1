#include "history/historystore.h"

#include "history/sessioncolumns.h"

#include "files/locations.h"
#include "files/meterstore.h"
#include "platform/platform.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace History {

namespace {

// Each step takes the schema from one version to the next: the columns the version adds (the
// table of columns says which), then what the step adds besides. A database is brought forward
// through every step it has not had yet, all of them in one transaction (one sync to the disk,
// which a new history, made at the start of the first session, waits for).
const char* const migrations[] = {
    // 1: the sessions and the history's own values.
    ("CREATE INDEX sessions_by_start ON sessions (start_utc);"
     "CREATE TABLE history_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);"),
    // 2: the meter's name for each session, by which a replayed start or stop finds its row.
    "CREATE INDEX sessions_by_key ON sessions (session_key);",
    // 3: the sessions by length, so that opening finds the longest one without reading every
    // row (the history is opened at a session's start, before its first tick).
    "CREATE INDEX sessions_by_span ON sessions (end_utc - start_utc);",
    // 4: the open rows on their own, so that a session's start finds them without reading the
    // history through; and whether a row's end is known (a crash line of the log has none).
    ("CREATE INDEX sessions_open ON sessions (start_utc) WHERE ended_how = '';"
     "UPDATE sessions SET end_known = 0 WHERE imported = 1 AND end_utc = start_utc"
     " AND seconds = 0 AND ended_how IN ('recovered', 'declined', 'damaged crash file');"),
    // 5: the name of the ruleset that priced each session.
    "",
    // 6: the bytes each session's link carried, NULL where they are not known.
    "",
    // 7: the name of the kept text of the ruleset that metered each session (tarifftexts.h).
    "",
    // 8: what the carriers said when asked for the balance: the reply as it came and what was
    // read from it (the main figures; NULL where none was read), by SIM (its salted hash).
    ("CREATE TABLE carrier_readings ("
     " id INTEGER PRIMARY KEY,"
     " at_utc INTEGER NOT NULL, at_offset INTEGER NOT NULL,"
     " sim TEXT NOT NULL, operator_code TEXT NOT NULL, operator_name TEXT NOT NULL,"
     " by_sms INTEGER NOT NULL, text TEXT NOT NULL, kind TEXT NOT NULL,"
     " money REAL, decimals INTEGER, currency TEXT, data_bytes INTEGER, expiry TEXT);"
     "CREATE INDEX carrier_readings_by_time ON carrier_readings (at_utc);"),
    // 9: the SIM (its salted hash) each session on a mobile modem ran on, so that a carrier's
    // readings are set beside that SIM's sessions alone.
    "",
};
static_assert(std::size(migrations) == Store::SchemaVersion);

QString select(const char* where, int version) {
    return selectSessions(QString::fromLatin1(where), true, version);
}

// SQLite's result codes for a database another connection holds locked (SQLITE_BUSY and
// SQLITE_LOCKED, with their extended codes in the upper bits).
bool busyCode(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}

} // namespace

QString databasePath(const Locations::Folders& folders) {
    return folders.dataFile(Locations::HistoryName);
}

bool isBusy(const Platform::RuntimeError& error) {
    const auto* failed = dynamic_cast<const StoreError*>(&error);
    return failed && failed->problem.kind == Problem::Kind::Busy;
}

StoreError::StoreError(Problem what)
    : Platform::RuntimeError(Platform::PathFileAccessError,
                             Platform::errorDescription(Platform::PathFileAccessError, what.path)),
      problem(std::move(what)) {}

Store::Store(const QString& path, const std::function<void(Store&)>& fillNew) : file(path) {
    wasCreated = !QFileInfo::exists(path);
    if (!wasCreated)
        refuseAnotherProgramsFile();
    open(false);
    // The version is read before anything is set, so that a file this program cannot use
    // is left exactly as it was.
    const int version = schemaVersion();
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // Short: the meter waits for the history at a session's start and stop, and another
    // program's write lock is told as busy and tried again at the next change.
    exec(QStringLiteral("PRAGMA busy_timeout=500"));
    try {
        migrate(version, fillNew);
    } catch (...) { // a failed or cancelled import: no destructor runs to let go of the file
        inserting.reset();
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (q.exec(QStringLiteral("SELECT MAX(end_utc - start_utc) FROM sessions")) && q.next())
        longest = q.value(0).toLongLong();
}

Store::Store(ReadOnly, const QString& path) : file(path) {
    if (!QFileInfo::exists(path))
        fail({.kind = Problem::Kind::NoSuchFile});
    open(true);
    fileVersion = schemaVersion();
    if (fileVersion < OldestReadableVersion || fileVersion > SchemaVersion)
        fail({.kind = Problem::Kind::OtherVersion});
    exec(QStringLiteral("PRAGMA busy_timeout=500"));
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (q.exec(QStringLiteral("SELECT MAX(end_utc - start_utc) FROM sessions")) && q.next())
        longest = q.value(0).toLongLong();
}

// A file that is there must be this program's history before anything is written to it: an
// empty file, or a database that is empty (version 0, no tables) or has the sessions of a
// version this program knows. It is looked at through a connection that can change nothing,
// read-only and, unless another program's -wal holds content, without opening -wal and -shm.
void Store::refuseAnotherProgramsFile() const {
    if (QFileInfo(file).size() == 0)
        return;
    const QString name = QStringLiteral("history-probe-%1").arg(reinterpret_cast<quintptr>(this));
    std::optional<Problem> refused;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Immutable, it opens no -wal and -shm file; but then what another program has not
        // yet moved from its -wal into the file is not seen, and a -wal with content is read.
        QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        if (QFileInfo(file + QStringLiteral("-wal")).size() == 0)
            uri.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        QSqlQuery q(db);
        int version = 0;
        QStringList tables;
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            refused = Problem{.kind = Problem::Kind::NotADatabase};
        } else {
            version = q.value(0).toInt();
            if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY name")))
                refused = Problem{.kind = Problem::Kind::NotADatabase};
            while (!refused && q.next())
                tables << q.value(0).toString();
        }
        const bool ours =
            version == 0 ? tables.isEmpty()
                         : version > SchemaVersion || tables.contains(QStringLiteral("sessions"));
        if (!refused && !ours)
            refused = Problem{.kind = Problem::Kind::AnotherProgram, .tables = tables};
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (refused) {
        refused->leftAsItIs = true;
        fail(*refused);
    }
}

void Store::open(bool readOnly) {
    // Qt's register of database connections is the process's, so their names are counted
    // process-wide too; atomic, so that stores opened on any thread get names of their own.
    static QAtomicInt serial;
    connectionName = QStringLiteral("history-%1").arg(serial.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(file);
    if (readOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        fail(Problem::Kind::CannotBeOpened, db.lastError());
}

Store::~Store() {
    inserting.reset();
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

void Store::fail(Problem problem) const {
    problem.path = QDir::toNativeSeparators(file);
    throw StoreError(std::move(problem));
}

void Store::exec(const QString& sql) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(sql))
        fail(Problem::Kind::CannotBeUsed, q.lastError());
}

void Store::fail(Problem::Kind kind, const QSqlError& error) const {
    fail({.kind = busyCode(error) ? Problem::Kind::Busy : kind, .driverMessage = error.text()});
}

int Store::schemaVersion() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        fail(Problem::Kind::NotADatabase, q.lastError());
    const int version = q.value(0).toInt();
    if (version > SchemaVersion)
        fail({.kind = Problem::Kind::NewerVersion, .version = version});
    return version;
}

void Store::migrate(int version, const std::function<void(Store&)>& fillNew) {
    if (version == SchemaVersion)
        return;
    const bool fresh = version == 0;
    transaction([&] {
        QSqlQuery q(QSqlDatabase::database(connectionName));
        for (; version < SchemaVersion; ++version) {
            const QString step =
                addedColumnsSql(version + 1) + QString::fromLatin1(migrations[version]);
            for (const QString& statement : step.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!q.exec(statement))
                    fail(Problem::Kind::CannotBeMigrated, q.lastError());
            }
        }
        exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
        if (fresh && fillNew)
            fillNew(*this);
    });
}

void Store::transaction(const std::function<void()>& body) {
    QSqlDatabase db = QSqlDatabase::database(connectionName);
    if (transactionDepth > 0) {
        body();
        return;
    }
    if (!db.transaction())
        fail(Problem::Kind::CannotBeWritten, db.lastError());
    ++transactionDepth;
    try {
        body();
    } catch (...) {
        --transactionDepth;
        db.rollback();
        throw;
    }
    --transactionDepth;
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        fail(Problem::Kind::CannotBeWritten, error);
    }
}

void Store::insert(const SessionRecord& s, qint64* id) {
    if (!inserting) {
        auto prepared = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName));
        if (!prepared->prepare(insertSession()))
            fail(Problem::Kind::CannotBeWritten, prepared->lastError());
        inserting = std::move(prepared);
    }
    QSqlQuery& q = *inserting;
    bindSession(q, s); // an exec starts the binding afresh
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
    longest = std::max(longest, s.endUtc - s.startUtc);
    if (id)
        *id = q.lastInsertId().toLongLong();
}

qint64 Store::add(const SessionRecord& session, Commit commit) {
    if (commit == Commit::Unsynced)
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    const auto synced = qScopeGuard([this, commit] {
        if (commit == Commit::Unsynced)
            QSqlQuery(QSqlDatabase::database(connectionName))
                .exec(QStringLiteral("PRAGMA synchronous=FULL"));
    });
    qint64 id = 0;
    insert(session, &id);
    return id;
}

void Store::addAll(const std::vector<SessionRecord>& sessions) {
    transaction([&] {
        for (const SessionRecord& s : sessions)
            insert(s, nullptr);
    });
}

void Store::setSim(qint64 id, const QString& sim) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("UPDATE sessions SET sim = ? WHERE id = ?"));
    q.addBindValue(sim);
    q.addBindValue(id);
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
}

void Store::update(qint64 id, const QDateTime& end, double seconds, double bill) {
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    const auto synced = qScopeGuard([this] {
        QSqlQuery(QSqlDatabase::database(connectionName))
            .exec(QStringLiteral("PRAGMA synchronous=FULL"));
    });
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("UPDATE sessions SET end_utc = ?, end_offset = ?, seconds = ?,"
                             " bill = ? WHERE id = ? AND ended_how = ''"));
    for (const QVariant& v : {QVariant(end.toSecsSinceEpoch()), QVariant(end.offsetFromUtc()),
                              QVariant(seconds), QVariant(bill), QVariant(id)})
        q.addBindValue(v);
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
    QSqlQuery span(QSqlDatabase::database(connectionName));
    span.prepare(QStringLiteral("SELECT end_utc - start_utc FROM sessions WHERE id = ?"));
    span.addBindValue(id);
    if (span.exec() && span.next())
        longest = std::max(longest, span.value(0).toLongLong());
}

void Store::complete(qint64 id, const QDateTime& end, double seconds, double bill, HowEnded how,
                     std::optional<quint64> bytesReceived, std::optional<quint64> bytesSent) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(
        QStringLiteral("UPDATE sessions SET end_utc = ?, end_offset = ?, seconds = ?,"
                       " bill = ?, ended_how = ?, bytes_received = COALESCE(?, bytes_received),"
                       " bytes_sent = COALESCE(?, bytes_sent) WHERE id = ? AND ended_how = ''"));
    for (const QVariant& v : {QVariant(end.toSecsSinceEpoch()), QVariant(end.offsetFromUtc()),
                              QVariant(seconds), QVariant(bill), sqlText(word(how)),
                              sqlBytes(bytesReceived), sqlBytes(bytesSent), QVariant(id)})
        q.addBindValue(v);
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
}

void Store::completeAs(const SessionRecord& s) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("UPDATE sessions SET end_utc = ?, end_offset = ?, seconds = ?,"
                             " bill = ?, ended_how = ?, end_known = ? WHERE id = ?"
                             " AND ended_how = ''"));
    for (const QVariant& v :
         {QVariant(s.endUtc), QVariant(s.endOffset), QVariant(s.seconds), QVariant(s.bill),
          sqlText(word(s.ended)), QVariant(s.endKnown ? 1 : 0), QVariant(s.id)})
        q.addBindValue(v);
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
    longest = std::max(longest, s.endUtc - s.startUtc);
}

QStringList Store::connections() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    QStringList names;
    if (!q.exec(QStringLiteral("SELECT DISTINCT connection FROM sessions WHERE connection <> ''"
                               " ORDER BY connection")))
        fail(Problem::Kind::CannotBeRead, q.lastError());
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<SessionRecord> Store::openSession() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    // The open rows' own index (its condition written as the index's is) finds the newest.
    if (!q.exec(select("INDEXED BY sessions_open WHERE ended_how = ''"
                       " ORDER BY start_utc DESC, id DESC LIMIT 1",
                       fileVersion)))
        fail(Problem::Kind::CannotBeRead, q.lastError());
    if (q.next())
        return readSession(q);
    return std::nullopt;
}

std::optional<SessionRecord> Store::sessionByKey(const QString& key) const {
    if (key.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(select("WHERE session_key = ? ORDER BY id DESC LIMIT 1", fileVersion));
    q.addBindValue(key);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    if (q.next())
        return readSession(q);
    return std::nullopt;
}

std::vector<SessionRecord> Store::sessionsStartedNear(qint64 startUtc, qint64 slack) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(
        select("WHERE start_utc BETWEEN ? AND ? ORDER BY abs(start_utc - ?), id", fileVersion));
    q.addBindValue(startUtc - slack);
    q.addBindValue(startUtc + slack);
    q.addBindValue(startUtc);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    std::vector<SessionRecord> rows;
    while (q.next())
        rows.push_back(readSession(q));
    return rows;
}

std::optional<SessionRecord> Store::session(qint64 id) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(select("WHERE id = ?", fileVersion));
    q.addBindValue(id);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    if (q.next())
        return readSession(q);
    return std::nullopt;
}

std::vector<SessionRecord> Store::overlapping(qint64 fromUtc, qint64 toUtc) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    // The start index finds the candidates: nothing that started more than the longest span
    // before the range can reach into it.
    q.prepare(select("WHERE start_utc >= ? AND start_utc < ? AND (end_utc > ? OR start_utc >= ?)"
                     " ORDER BY start_utc, id",
                     fileVersion));
    q.addBindValue(fromUtc - longest);
    q.addBindValue(toUtc);
    q.addBindValue(fromUtc);
    q.addBindValue(fromUtc);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    std::vector<SessionRecord> sessions;
    while (q.next())
        sessions.push_back(readSession(q));
    return sessions;
}

Totals Store::totalsIn(qint64 fromUtc, qint64 toUtc, qint64 exceptId, const QString& sim) const {
    // Each row's share as shareIn takes it: of no length, whole where it starts; else the
    // share of its span inside the range. The rows come by start, as a range query gives
    // them, so that the sum is the same. A history from before the sessions' SIMs were kept
    // has no session on any SIM.
    const QString ofSim = sim.isEmpty()               ? QString()
                          : fileVersion < SimsVersion ? QStringLiteral(" AND 0")
                                                      : QStringLiteral(" AND sim = :sim");
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral(
            "SELECT COUNT(CASE WHEN start_utc >= :from THEN 1 END),"
            " TOTAL(CASE WHEN end_utc <= start_utc THEN bill ELSE bill * (CAST(MIN(end_utc, :to)"
            " - MAX(start_utc, :from) AS REAL) / (end_utc - start_utc)) END),"
            " TOTAL(CASE WHEN end_utc <= start_utc THEN seconds ELSE seconds * (CAST(MIN(end_utc,"
            " :to) - MAX(start_utc, :from) AS REAL) / (end_utc - start_utc)) END),"
            " TOTAL(CASE WHEN bytes_sent IS NULL THEN 0 WHEN end_utc <= start_utc THEN "
            "bytes_received"
            " ELSE bytes_received * (CAST(MIN(end_utc, :to) - MAX(start_utc, :from) AS REAL)"
            " / (end_utc - start_utc)) END),"
            " TOTAL(CASE WHEN bytes_received IS NULL THEN 0 WHEN end_utc <= start_utc THEN "
            "bytes_sent"
            " ELSE bytes_sent * (CAST(MIN(end_utc, :to) - MAX(start_utc, :from) AS REAL)"
            " / (end_utc - start_utc)) END),"
            " COUNT(CASE WHEN bytes_received IS NOT NULL AND bytes_sent IS NOT NULL THEN 1 END),"
            " COUNT(CASE WHEN bytes_received IS NULL OR bytes_sent IS NULL THEN 1 END)"
            " FROM sessions INDEXED BY sessions_by_start"
            " WHERE start_utc >= :earliest AND start_utc < :to AND (end_utc > :from"
            " OR start_utc >= :from) AND id <> :except") +
        ofSim);
    q.bindValue(QStringLiteral(":from"), fromUtc);
    q.bindValue(QStringLiteral(":to"), toUtc);
    q.bindValue(QStringLiteral(":earliest"), fromUtc - longest);
    q.bindValue(QStringLiteral(":except"), exceptId);
    if (ofSim.contains(u':'))
        q.bindValue(QStringLiteral(":sim"), sim);
    if (!q.exec() || !q.next())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    Totals t;
    t.sessions = q.value(0).toInt();
    t.money = q.value(1).toDouble();
    t.seconds = q.value(2).toDouble();
    t.received = q.value(3).toDouble();
    t.sent = q.value(4).toDouble();
    t.bytesKnown = q.value(5).toInt();
    t.bytesUnknown = q.value(6).toInt();
    return t;
}

std::vector<Store::SymbolMoney> Store::moneyBySymbol(qint64 fromUtc, qint64 toUtc,
                                                     qint64 exceptId) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT symbol, symbol_after,"
        " TOTAL(CASE WHEN end_utc <= start_utc THEN bill ELSE bill * (CAST(MIN(end_utc, :to)"
        " - MAX(start_utc, :from) AS REAL) / (end_utc - start_utc)) END)"
        " FROM sessions INDEXED BY sessions_by_start"
        " WHERE start_utc >= :earliest AND start_utc < :to AND (end_utc > :from"
        " OR start_utc >= :from) AND id <> :except"
        " GROUP BY symbol, symbol_after ORDER BY MIN(start_utc)"));
    q.bindValue(QStringLiteral(":from"), fromUtc);
    q.bindValue(QStringLiteral(":to"), toUtc);
    q.bindValue(QStringLiteral(":earliest"), fromUtc - longest);
    q.bindValue(QStringLiteral(":except"), exceptId);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    std::vector<SymbolMoney> sums;
    while (q.next())
        sums.push_back({q.value(0).toString(), q.value(1).toBool(), q.value(2).toDouble()});
    return sums;
}

void Store::forEach(const std::function<void(const SessionRecord&)>& visit, Keys keys) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    if (!q.exec(selectSessions(u"ORDER BY start_utc, id", keys == Keys::Read, fileVersion)))
        fail(Problem::Kind::CannotBeRead, q.lastError());
    SessionRecord s;
    while (q.next()) {
        readSession(q, &s);
        visit(s);
    }
}

bool Store::isEmpty() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM sessions)")) || !q.next())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    return !q.value(0).toBool();
}

qint64 Store::count() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sessions")) || !q.next())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    return q.value(0).toLongLong();
}

void Store::releaseMemory() {
    exec(QStringLiteral("PRAGMA shrink_memory"));
}

QString Store::value(const QString& key) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("SELECT value FROM history_values WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    return q.next() ? q.value(0).toString() : QString();
}

void Store::setValue(const QString& key, const QString& value) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO history_values (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value);
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
}

} // namespace History

namespace History {

namespace {

CarrierReading::Kind kindOf(const QString& name) {
    for (const auto kind :
         {CarrierReading::Kind::Balance, CarrierReading::Kind::Menu, CarrierReading::Kind::Error,
          CarrierReading::Kind::Notice, CarrierReading::Kind::Advert})
        if (kindName(kind) == name)
            return kind;
    return CarrierReading::Kind::Unread;
}

} // namespace

qint64 Store::addReading(const CarrierReadingRecord& r) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral(
        "INSERT INTO carrier_readings (at_utc, at_offset, sim, operator_code, operator_name,"
        " by_sms, text, kind, money, decimals, currency, data_bytes, expiry)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(r.at.toSecsSinceEpoch());
    q.addBindValue(r.at.offsetFromUtc());
    q.addBindValue(r.sim);
    q.addBindValue(r.operatorCode);
    q.addBindValue(r.operatorName);
    q.addBindValue(r.bySms ? 1 : 0);
    q.addBindValue(r.text);
    q.addBindValue(kindName(r.reading.kind));
    const bool money = !r.reading.money.isEmpty();
    q.addBindValue(money ? QVariant(r.reading.money.first().amount) : QVariant());
    q.addBindValue(money ? QVariant(r.reading.money.first().decimals) : QVariant());
    q.addBindValue(money ? QVariant(r.reading.money.first().currency) : QVariant());
    q.addBindValue(r.reading.dataBytes.isEmpty() ? QVariant()
                                                 : QVariant(r.reading.dataBytes.first()));
    q.addBindValue(r.reading.expiry.isValid() ? QVariant(r.reading.expiry.toString(Qt::ISODate))
                                              : QVariant());
    if (!q.exec())
        fail(Problem::Kind::CannotBeWritten, q.lastError());
    return q.lastInsertId().toLongLong();
}

namespace {

const char* const readingColumns =
    "SELECT at_utc, at_offset, sim, operator_code, operator_name, by_sms, text, kind, money,"
    " decimals, currency, data_bytes, expiry FROM carrier_readings";

std::vector<CarrierReadingRecord> readingRows(QSqlQuery& q) {
    std::vector<CarrierReadingRecord> out;
    while (q.next()) {
        CarrierReadingRecord r;
        r.at = QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong(), Qt::OffsetFromUTC,
                                             q.value(1).toInt());
        r.sim = q.value(2).toString();
        r.operatorCode = q.value(3).toString();
        r.operatorName = q.value(4).toString();
        r.bySms = q.value(5).toInt() != 0;
        r.text = q.value(6).toString();
        r.reading.kind = kindOf(q.value(7).toString());
        if (!q.value(8).isNull())
            r.reading.money.append(
                {q.value(8).toDouble(), q.value(9).toInt(), q.value(10).toString()});
        if (!q.value(11).isNull())
            r.reading.dataBytes.append(q.value(11).toLongLong());
        if (!q.value(12).isNull())
            r.reading.expiry = QDate::fromString(q.value(12).toString(), Qt::ISODate);
        out.push_back(r);
    }
    return out;
}

} // namespace

std::vector<CarrierReadingRecord> Store::readings(int limit, const QString& sim) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("%1%2 ORDER BY at_utc DESC, id DESC LIMIT ?")
                  .arg(QLatin1String(readingColumns),
                       sim.isEmpty() ? QString() : QStringLiteral(" WHERE sim = ?")));
    if (!sim.isEmpty())
        q.addBindValue(sim);
    q.addBindValue(limit);
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    return readingRows(q);
}

std::vector<CarrierReadingRecord> Store::lastReadingOfEachSim() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("%1 AS r WHERE id = (SELECT id FROM carrier_readings WHERE sim = r.sim"
                             " ORDER BY at_utc DESC, id DESC LIMIT 1)"
                             " ORDER BY at_utc DESC, id DESC")
                  .arg(QLatin1String(readingColumns)));
    if (!q.exec())
        fail(Problem::Kind::CannotBeRead, q.lastError());
    return readingRows(q);
}

} // namespace History
