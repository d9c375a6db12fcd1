// The columns of the history's sessions table, once (the table in sessioncolumns.cpp): each
// column's name and type, the schema version that added it, how a select reads it into a
// session record, what an insert writes for it, and its cell in the CSV file. The migration,
// the selects, the insert and the CSV export are all made from that one table, in its order
// (the CSV file's); adding a column is a row there and the step of the schema version that
// adds it (Store::SchemaVersion and its migration in historystore.cpp).
#pragma once

#include "history/csvline.h"
#include "history/session.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <limits>

class QSqlQuery;

namespace History {

// The statements that add the columns of that schema version: the table itself for the
// first, a column added to it for each later one.
QString addedColumnsSql(int version);

// SELECT of every column FROM sessions, then `rest` (a condition, an order); the session's key
// read as empty when not asked for; of a file of an older schema version, the columns it lacks
// read as their defaults. readSession takes a row of it.
QString selectSessions(QStringView rest, bool keys = true,
                       int version = std::numeric_limits<int>::max());
SessionRecord readSession(const QSqlQuery& query);
void readSession(const QSqlQuery& query, SessionRecord* session);

// INSERT of a session's every column but the id, and its values for that statement.
QString insertSession();
void bindSession(QSqlQuery& query, const SessionRecord& session);

// A value for a text column (SQLite takes a null QString for NULL; the columns hold empty text
// instead) and for a count of bytes (NULL where it is unknown).
QVariant sqlText(const QString& value);
QVariant sqlBytes(const std::optional<quint64>& value);

// The CSV file's header row, and a session's row in it.
QByteArray csvHeaderRow();
void appendCsvRow(QByteArray& out, const SessionRecord& session, CsvTexts& last);

} // namespace History
