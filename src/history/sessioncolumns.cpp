#include "history/sessioncolumns.h"

#include "history/csvformat.h"

#include <QSqlQuery>
#include <limits>

namespace History {

namespace {

QVariant optional(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}
std::optional<double> optional(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

std::optional<quint64> bytes(const QVariant& value) {
    if (value.isNull() || value.toLongLong() < 0)
        return std::nullopt;
    return quint64(value.toLongLong());
}

QVariant flag(bool value) {
    return QVariant(value ? 1 : 0);
}

// The enum's number for each word of a column, as SQL (the words' own tables, read through
// wordText); a word not in it is the last one, as the FromWord functions have it. Qt's driver
// makes a value of every cell read, a text costing most: a number is read faster.
template <class Enum> QString wordNumberSql(const char* column, std::initializer_list<Enum> all) {
    QString sql = QStringLiteral("CASE %1").arg(QLatin1String(column));
    for (const Enum e : all)
        sql += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(wordText(e))).arg(int(e));
    return sql + QStringLiteral(" ELSE %1 END").arg(int(*(all.end() - 1)));
}

// A running session's row holds its start only: its end, time online, bill and bytes are
// known when it ends, and are left empty rather than read as a finished session's. A session
// the log has only the crash record of has a bill but no known end.
bool open(const SessionRecord& s) {
    return s.ended == HowEnded::Open;
}
bool endShown(const SessionRecord& s) {
    return !open(s) && s.endKnown;
}

struct SessionColumn {
    const char* name;        // in the table
    const char* declaration; // its type and constraints
    int since;               // the schema version that added it
    // What a select reads: the column, or an expression the driver hands over faster (the
    // program's words as their enums' numbers); and how its value goes into the record.
    QString (*selected)();
    void (*read)(SessionRecord&, const QVariant&);
    // What an insert writes; null for the id, which the database gives.
    QVariant (*written)(const SessionRecord&);
    // The CSV file's name of its cell, and the cell; null for a column the file leaves out.
    const char* csvName;
    void (*cell)(CsvLine&, const SessionRecord&);
    // Left out of a reading that does not ask for the sessions' keys (they cost most of it).
    bool isKey;
};

using S = SessionRecord;
using V = const QVariant&;

const SessionColumn columns[] = {
    {"id", "INTEGER PRIMARY KEY", 1, nullptr, [](S& s, V v) { s.id = v.toLongLong(); }, nullptr,
     nullptr, nullptr, false},
    {"start_utc", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.startUtc = v.toLongLong(); },
     [](const S& s) { return QVariant(s.startUtc); }, "start",
     [](CsvLine& row, const S& s) { row.time(s.startUtc, s.startOffset); }, false},
    {"start_offset", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.startOffset = v.toInt(); },
     [](const S& s) { return QVariant(s.startOffset); }, nullptr, nullptr, false},
    {"end_utc", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.endUtc = v.toLongLong(); },
     [](const S& s) { return QVariant(s.endUtc); }, "end",
     [](CsvLine& row, const S& s) {
         if (endShown(s))
             row.time(s.endUtc, s.endOffset);
         else
             row.empty();
     },
     false},
    {"end_offset", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.endOffset = v.toInt(); },
     [](const S& s) { return QVariant(s.endOffset); }, nullptr, nullptr, false},
    {"seconds", "REAL NOT NULL", 1, nullptr, [](S& s, V v) { s.seconds = v.toDouble(); },
     [](const S& s) { return QVariant(s.seconds); }, "seconds_online",
     [](CsvLine& row, const S& s) {
         if (endShown(s))
             row.number(s.seconds);
         else
             row.empty();
     },
     false},
    {"bill", "REAL NOT NULL", 1, nullptr, [](S& s, V v) { s.bill = v.toDouble(); },
     [](const S& s) { return QVariant(s.bill); }, "bill",
     [](CsvLine& row, const S& s) {
         if (open(s))
             row.empty();
         else
             row.number(s.bill);
     },
     false},
    {"symbol", "TEXT NOT NULL", 1, nullptr, [](S& s, V v) { s.symbol = v.toString(); },
     [](const S& s) { return sqlText(s.symbol); }, "currency_symbol",
     [](CsvLine& row, const S& s) { row.text(s.symbol); }, false},
    {"symbol_after", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.symbolAfter = v.toBool(); },
     [](const S& s) { return flag(s.symbolAfter); }, "symbol_position",
     [](CsvLine& row, const S& s) {
         row.word(s.symbolAfter ? CsvFormat::SymbolAfter : CsvFormat::SymbolBefore);
     },
     false},
    {"units_per_pulse", "REAL", 1, nullptr, [](S& s, V v) { s.unitsPerPulse = optional(v); },
     [](const S& s) { return optional(s.unitsPerPulse); }, "units_per_pulse",
     [](CsvLine& row, const S& s) { row.number(s.unitsPerPulse); }, false},
    {"pulse_seconds", "REAL", 1, nullptr, [](S& s, V v) { s.pulseSeconds = optional(v); },
     [](const S& s) { return optional(s.pulseSeconds); }, "pulse_seconds",
     [](CsvLine& row, const S& s) { row.number(s.pulseSeconds); }, false},
    {"started_how", "TEXT NOT NULL", 1,
     [] {
         return wordNumberSql("started_how", {HowStarted::Automatic, HowStarted::ByHand,
                                              HowStarted::QuickStart, HowStarted::Unknown});
     },
     [](S& s, V v) { s.how = HowStarted(v.toInt()); },
     [](const S& s) { return sqlText(word(s.how)); }, "started",
     [](CsvLine& row, const S& s) { row.word(wordText(s.how)); }, false},
    {"connection", "TEXT NOT NULL", 1, nullptr, [](S& s, V v) { s.connection = v.toString(); },
     [](const S& s) { return sqlText(s.connection); }, "connection",
     [](CsvLine& row, const S& s) { row.text(s.connection); }, false},
    {"ended_how", "TEXT NOT NULL", 1,
     [] {
         return wordNumberSql("ended_how", {HowEnded::Open, HowEnded::Stopped, HowEnded::Recovered,
                                            HowEnded::Declined, HowEnded::Damaged});
     },
     [](S& s, V v) { s.ended = HowEnded(v.toInt()); },
     [](const S& s) { return sqlText(word(s.ended)); }, "ended",
     [](CsvLine& row, const S& s) { row.word(open(s) ? CsvFormat::Running : wordText(s.ended)); },
     false},
    {"imported", "INTEGER NOT NULL", 1, nullptr, [](S& s, V v) { s.imported = v.toBool(); },
     [](const S& s) { return flag(s.imported); }, "imported",
     [](CsvLine& row, const S& s) { row.word(s.imported ? CsvFormat::Yes : CsvFormat::No); },
     false},
    {"session_key", "TEXT NOT NULL DEFAULT ''", 2, nullptr, [](S& s, V v) { s.key = v.toString(); },
     [](const S& s) { return sqlText(s.key); }, nullptr, nullptr, true},
    {"end_known", "INTEGER NOT NULL DEFAULT 1", 4, nullptr,
     [](S& s, V v) { s.endKnown = v.toBool(); }, [](const S& s) { return flag(s.endKnown); },
     nullptr, nullptr, false},
    {"tariff", "TEXT NOT NULL DEFAULT ''", 5, nullptr, [](S& s, V v) { s.tariff = v.toString(); },
     [](const S& s) { return sqlText(s.tariff); }, "tariff",
     [](CsvLine& row, const S& s) { row.text(s.tariff); }, false},
    {"bytes_received", "INTEGER", 6, nullptr, [](S& s, V v) { s.bytesReceived = bytes(v); },
     [](const S& s) { return sqlBytes(s.bytesReceived); }, "bytes_received",
     [](CsvLine& row, const S& s) { row.count(open(s) ? std::nullopt : s.bytesReceived); }, false},
    {"bytes_sent", "INTEGER", 6, nullptr, [](S& s, V v) { s.bytesSent = bytes(v); },
     [](const S& s) { return sqlBytes(s.bytesSent); }, "bytes_sent",
     [](CsvLine& row, const S& s) { row.count(open(s) ? std::nullopt : s.bytesSent); }, false},
    {"tariff_hash", "TEXT NOT NULL DEFAULT ''", 7, nullptr,
     [](S& s, V v) { s.tariffHash = v.toString(); },
     [](const S& s) { return sqlText(s.tariffHash); }, nullptr, nullptr, false},
    {"operator_name", "TEXT NOT NULL DEFAULT ''", 8, nullptr,
     [](S& s, V v) { s.operatorName = v.toString(); },
     [](const S& s) { return sqlText(s.operatorName); }, "operator",
     [](CsvLine& row, const S& s) { row.text(s.operatorName); }, false},
    {"operator_code", "TEXT NOT NULL DEFAULT ''", 8, nullptr,
     [](S& s, V v) { s.operatorCode = v.toString(); },
     [](const S& s) { return sqlText(s.operatorCode); }, "mcc_mnc",
     [](CsvLine& row, const S& s) { row.text(s.operatorCode); }, false},
    {"roaming", "INTEGER", 8, nullptr,
     [](S& s, V v) { s.roaming = v.isNull() ? std::nullopt : std::optional<bool>(v.toBool()); },
     [](const S& s) { return s.roaming ? flag(*s.roaming) : QVariant(QMetaType(QMetaType::Int)); },
     "roaming",
     [](CsvLine& row, const S& s) {
         if (s.roaming)
             row.word(*s.roaming ? CsvFormat::Yes : CsvFormat::No);
         else
             row.empty();
     },
     false},
    {"sim", "TEXT NOT NULL DEFAULT ''", 9, nullptr, [](S& s, V v) { s.sim = v.toString(); },
     [](const S& s) { return sqlText(s.sim); }, "sim",
     [](CsvLine& row, const S& s) { row.text(s.sim); }, false},
};

// What a column newer than the file holds in each of its rows: the default of its declaration.
QString defaultOf(const SessionColumn& c) {
    const QString declaration = QString::fromLatin1(c.declaration);
    const qsizetype at = declaration.indexOf(QStringLiteral("DEFAULT "));
    return at < 0 ? QStringLiteral("NULL") : declaration.sliced(at + 8).section(u' ', 0, 0);
}

QString selectList(bool keys, int version) {
    QStringList parts;
    for (const SessionColumn& c : columns) {
        if (c.isKey && !keys)
            parts << QStringLiteral("NULL");
        else if (c.since > version)
            parts << defaultOf(c);
        else
            parts << (c.selected ? c.selected() : QString::fromLatin1(c.name));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QVariant sqlText(const QString& value) {
    return value.isNull() ? QVariant(QLatin1String("")) : QVariant(value);
}

QVariant sqlBytes(const std::optional<quint64>& value) {
    return value ? QVariant(qint64(*value)) : QVariant(QMetaType(QMetaType::LongLong));
}

QString addedColumnsSql(int version) {
    QStringList added;
    for (const SessionColumn& c : columns)
        if (c.since == version)
            added << QStringLiteral("%1 %2").arg(QLatin1String(c.name),
                                                 QLatin1String(c.declaration));
    if (added.isEmpty())
        return QString();
    if (version == 1)
        return QStringLiteral("CREATE TABLE sessions (%1);").arg(added.join(QStringLiteral(", ")));
    QString sql;
    for (const QString& column : std::as_const(added))
        sql += QStringLiteral("ALTER TABLE sessions ADD COLUMN %1;").arg(column);
    return sql;
}

QString selectSessions(QStringView rest, bool keys, int version) {
    // Made once for each of the two: the words' expressions are long.
    static const QString withKeys = selectList(true, std::numeric_limits<int>::max());
    static const QString withoutKeys = selectList(false, std::numeric_limits<int>::max());
    const QString list = version < std::numeric_limits<int>::max() ? selectList(keys, version)
                         : keys                                    ? withKeys
                                                                   : withoutKeys;
    return QStringLiteral("SELECT %1 FROM sessions %2").arg(list, rest);
}

void readSession(const QSqlQuery& query, SessionRecord* session) {
    int i = 0;
    for (const SessionColumn& c : columns)
        c.read(*session, query.value(i++));
}

SessionRecord readSession(const QSqlQuery& query) {
    SessionRecord s;
    readSession(query, &s);
    return s;
}

QString insertSession() {
    QStringList names;
    QStringList marks;
    for (const SessionColumn& c : columns) {
        if (c.written) {
            names << QString::fromLatin1(c.name);
            marks << QStringLiteral("?");
        }
    }
    return QStringLiteral("INSERT INTO sessions (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

void bindSession(QSqlQuery& query, const SessionRecord& session) {
    for (const SessionColumn& c : columns)
        if (c.written)
            query.addBindValue(c.written(session));
}

QByteArray csvHeaderRow() {
    QByteArray header;
    for (const SessionColumn& c : columns) {
        if (!c.csvName)
            continue;
        if (!header.isEmpty())
            header += ',';
        header += c.csvName;
    }
    return header + "\r\n";
}

void appendCsvRow(QByteArray& out, const SessionRecord& session, CsvTexts& last) {
    CsvLine row(out, last);
    for (const SessionColumn& c : columns)
        if (c.cell)
            c.cell(row, session);
}

} // namespace History
