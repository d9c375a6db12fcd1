#include "history/historystore.h"

#include "data/locations.h"
#include "data/meterfiles.h"
#include "platform/platform.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace History {

namespace {

// Each step takes the schema from one version to the next; a database is brought forward
// through every step it has not had yet, all of them in one transaction (one sync to the disk,
// which a new history, made at the start of the first session, waits for).
const char* const migrations[] = {
    // 1: the sessions and the history's own values.
    ("CREATE TABLE sessions ("
     " id INTEGER PRIMARY KEY,"
     " start_utc INTEGER NOT NULL, start_offset INTEGER NOT NULL,"
     " end_utc INTEGER NOT NULL, end_offset INTEGER NOT NULL,"
     " seconds REAL NOT NULL, bill REAL NOT NULL,"
     " units_per_pulse REAL, pulse_seconds REAL,"
     " symbol TEXT NOT NULL, symbol_after INTEGER NOT NULL,"
     " started_how TEXT NOT NULL, connection TEXT NOT NULL,"
     " ended_how TEXT NOT NULL, imported INTEGER NOT NULL);"
     "CREATE INDEX sessions_by_start ON sessions (start_utc);"
     "CREATE TABLE history_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);"),
    // 2: the meter's name for each session, by which a replayed start or stop finds its row.
    ("ALTER TABLE sessions ADD COLUMN session_key TEXT NOT NULL DEFAULT '';"
     "CREATE INDEX sessions_by_key ON sessions (session_key);"),
    // 3: the sessions by length, so that opening finds the longest one without reading every
    // row (the history is opened at a session's start, before its first tick).
    "CREATE INDEX sessions_by_span ON sessions (end_utc - start_utc);",
    // 4: the bytes each session's link carried, NULL where they are not known.
    ("ALTER TABLE sessions ADD COLUMN bytes_received INTEGER;"
     "ALTER TABLE sessions ADD COLUMN bytes_sent INTEGER;"),
};
static_assert(std::size(migrations) == Store::SchemaVersion);

const char* const columns = "id, start_utc, start_offset, end_utc, end_offset, seconds, bill,"
                            " units_per_pulse, pulse_seconds, symbol, symbol_after, started_how,"
                            " connection, ended_how, imported, session_key, bytes_received,"
                            " bytes_sent";

QVariant optional(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}
std::optional<double> optional(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QVariant bytes(const std::optional<quint64>& value) {
    return value ? QVariant(qint64(*value)) : QVariant(QMetaType(QMetaType::LongLong));
}
std::optional<quint64> bytes(const QVariant& value) {
    if (value.isNull() || value.toLongLong() < 0)
        return std::nullopt;
    return quint64(value.toLongLong());
}

// SQLite takes a null QString for NULL; the text columns hold empty text instead.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QLatin1String("")) : QVariant(value);
}

SessionRecord fromRow(const QSqlQuery& q) {
    SessionRecord s;
    s.id = q.value(0).toLongLong();
    s.startUtc = q.value(1).toLongLong();
    s.startOffset = q.value(2).toInt();
    s.endUtc = q.value(3).toLongLong();
    s.endOffset = q.value(4).toInt();
    s.seconds = q.value(5).toDouble();
    s.bill = q.value(6).toDouble();
    s.unitsPerPulse = optional(q.value(7));
    s.pulseSeconds = optional(q.value(8));
    s.symbol = q.value(9).toString();
    s.symbolAfter = q.value(10).toBool();
    s.how = HowStartedFromWord(q.value(11).toString());
    s.connection = q.value(12).toString();
    s.ended = HowEndedFromWord(q.value(13).toString());
    s.imported = q.value(14).toBool();
    s.key = q.value(15).toString();
    s.bytesReceived = bytes(q.value(16));
    s.bytesSent = bytes(q.value(17));
    return s;
}

QString select(const char* where) {
    return QStringLiteral("SELECT %1 FROM sessions %2")
        .arg(QLatin1String(columns), QLatin1String(where));
}

} // namespace

QString DatabasePath() {
    return Locations::DataFile(Locations::HistoryName);
}

Store::Store(const QString& path) : file(path) {
    static QAtomicInt serial;
    connectionName = QStringLiteral("history-%1").arg(serial.fetchAndAddRelaxed(1));
    wasCreated = !QFileInfo::exists(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (!db.open())
        fail(QStringLiteral("cannot be opened"), db.lastError().text());
    // The version is read before anything is set, so that a file this program cannot use
    // is left exactly as it was.
    const int version = schemaVersion();
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=FULL"));
    exec(QStringLiteral("PRAGMA busy_timeout=2000"));
    migrate(version);
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT MAX(end_utc - start_utc) FROM sessions")) && q.next())
        longest = q.value(0).toLongLong();
}

Store::~Store() {
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

void Store::fail(const QString& what, const QString& why) const {
    Platform::Raise(Platform::PathFileAccessError,
                    QStringLiteral("%1 %2: %3").arg(QDir::toNativeSeparators(file), what, why));
}

void Store::exec(const QString& sql) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(sql))
        fail(QStringLiteral("cannot be used"), q.lastError().text());
}

int Store::schemaVersion() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        fail(QStringLiteral("is not a database"), q.lastError().text());
    const int version = q.value(0).toInt();
    if (version > SchemaVersion)
        fail(QStringLiteral("is of a newer version"),
             QStringLiteral("schema %1, this program knows up to %2")
                 .arg(version)
                 .arg(SchemaVersion));
    return version;
}

void Store::migrate(int version) {
    if (version == SchemaVersion)
        return;
    QSqlDatabase db = QSqlDatabase::database(connectionName);
    QSqlQuery q(db);
    db.transaction();
    for (; version < SchemaVersion; ++version) {
        for (const QString& statement :
             QString::fromLatin1(migrations[version]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!q.exec(statement)) {
                const QString why = q.lastError().text();
                db.rollback();
                fail(QStringLiteral("cannot be migrated"), why);
            }
        }
    }
    exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
    if (!db.commit())
        fail(QStringLiteral("cannot be migrated"), db.lastError().text());
}

void Store::insert(const SessionRecord& s, qint64* id) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral(
        "INSERT INTO sessions (start_utc, start_offset, end_utc, end_offset, seconds, bill,"
        " units_per_pulse, pulse_seconds, symbol, symbol_after, started_how, connection,"
        " ended_how, imported, session_key, bytes_received, bytes_sent)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& v :
         {QVariant(s.startUtc), QVariant(s.startOffset), QVariant(s.endUtc), QVariant(s.endOffset),
          QVariant(s.seconds), QVariant(s.bill), optional(s.unitsPerPulse),
          optional(s.pulseSeconds), text(s.symbol), QVariant(s.symbolAfter ? 1 : 0),
          text(Word(s.how)), text(s.connection), text(Word(s.ended)), QVariant(s.imported ? 1 : 0),
          text(s.key), bytes(s.bytesReceived), bytes(s.bytesSent)})
        q.addBindValue(v);
    if (!q.exec())
        fail(QStringLiteral("cannot be written"), q.lastError().text());
    longest = std::max(longest, s.endUtc - s.startUtc);
    if (id)
        *id = q.lastInsertId().toLongLong();
}

qint64 Store::add(const SessionRecord& session) {
    qint64 id = 0;
    insert(session, &id);
    return id;
}

void Store::addAll(const std::vector<SessionRecord>& sessions) {
    QSqlDatabase db = QSqlDatabase::database(connectionName);
    db.transaction();
    try {
        for (const SessionRecord& s : sessions)
            insert(s, nullptr);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        fail(QStringLiteral("cannot be written"), db.lastError().text());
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
        fail(QStringLiteral("cannot be written"), q.lastError().text());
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
    for (const QVariant& v :
         {QVariant(end.toSecsSinceEpoch()), QVariant(end.offsetFromUtc()), QVariant(seconds),
          QVariant(bill), text(Word(how)), bytes(bytesReceived), bytes(bytesSent), QVariant(id)})
        q.addBindValue(v);
    if (!q.exec())
        fail(QStringLiteral("cannot be written"), q.lastError().text());
}

void Store::setConnection(qint64 id, const QString& connection) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("UPDATE sessions SET connection = ? WHERE id = ?"));
    q.addBindValue(text(connection));
    q.addBindValue(id);
    if (!q.exec())
        fail(QStringLiteral("cannot be written"), q.lastError().text());
}

std::optional<SessionRecord> Store::openSession() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(select("WHERE ended_how = '' ORDER BY start_utc DESC, id DESC LIMIT 1")))
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    if (q.next())
        return fromRow(q);
    return std::nullopt;
}

std::optional<SessionRecord> Store::sessionByKey(const QString& key) const {
    if (key.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(select("WHERE session_key = ? ORDER BY id DESC LIMIT 1"));
    q.addBindValue(key);
    if (!q.exec())
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    if (q.next())
        return fromRow(q);
    return std::nullopt;
}

std::optional<SessionRecord> Store::session(qint64 id) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(select("WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec())
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    if (q.next())
        return fromRow(q);
    return std::nullopt;
}

std::vector<SessionRecord> Store::overlapping(qint64 fromUtc, qint64 toUtc) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    // The start index finds the candidates: nothing that started more than the longest span
    // before the range can reach into it.
    q.prepare(select("WHERE start_utc >= ? AND start_utc < ? AND (end_utc > ? OR start_utc >= ?)"
                     " ORDER BY start_utc, id"));
    q.addBindValue(fromUtc - longest);
    q.addBindValue(toUtc);
    q.addBindValue(fromUtc);
    q.addBindValue(fromUtc);
    if (!q.exec())
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    std::vector<SessionRecord> sessions;
    while (q.next())
        sessions.push_back(fromRow(q));
    return sessions;
}

void Store::forEach(const std::function<void(const SessionRecord&)>& visit) const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.setForwardOnly(true);
    if (!q.exec(select("ORDER BY start_utc, id")))
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    while (q.next())
        visit(fromRow(q));
}

qint64 Store::count() const {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sessions")) || !q.next())
        fail(QStringLiteral("cannot be read"), q.lastError().text());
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
        fail(QStringLiteral("cannot be read"), q.lastError().text());
    return q.next() ? q.value(0).toString() : QString();
}

void Store::setValue(const QString& key, const QString& value) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO history_values (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value);
    if (!q.exec())
        fail(QStringLiteral("cannot be written"), q.lastError().text());
}

} // namespace History
