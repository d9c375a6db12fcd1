// The floor of `Tolvaro --status --json` with a history (bench_status runs it beside the
// program): Qt Core and Qt SQL open History.sqlite beside the program, read-only, and read one
// value of it; nothing else. What is above status_core here is Qt's SQLite driver and SQLite.
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool read = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "history");
        db.setDatabaseName(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("History.sqlite")));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        read = db.open() && q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history"));
    return read ? 0 : 1;
}
