// The history's failures as the user reads them: the store raises each as a value, and the
// texts room says it in the sentence the user has always read, naming the file and why. Real
// files of each kind, opened by the real store.

#include "history/historystore.h"
#include "support/testsupport.h"
#include "texts/historytexts.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace History;

namespace {

// Makes a database at path by the statements, and closes it.
void makeDatabase(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "maker");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements)
            QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase("maker");
}

} // namespace

class TestHistoryTexts : public QObject {
    Q_OBJECT
private slots:
    // Each way the file can be refused, raised by the store and told in its own words; %1 is
    // the file.
    void refusedFileIsTold_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("told");
        const QString refused = "Path/File access error: %1 ";
        const QString schema = QString::number(History::Store::SchemaVersion);
        QTest::newRow("missing, for reading")
            << "read" << QStringList{} << refused + "cannot be opened: there is no such file";
        QTest::newRow("too old to read")
            << "read" << QStringList{"CREATE TABLE sessions (id INTEGER)", "PRAGMA user_version=5"}
            << refused + "is of another version: this program reads schema " + schema;
        QTest::newRow("newer")
            << "write"
            << QStringList{"CREATE TABLE sessions (id INTEGER)", "PRAGMA user_version=99"}
            << refused + "is of a newer version: schema 99, this program knows up to " + schema;
        QTest::newRow("not a database")
            << "text" << QStringList{} << refused + "is not a database: it is left as it is";
        QTest::newRow("another program's tables")
            << "write"
            << QStringList{"CREATE TABLE notes (text TEXT)", "CREATE TABLE tags (name TEXT)"}
            << refused + "is not Tolvaro's history: it holds the tables notes, tags of another "
                         "program: it is left as it is";
        QTest::newRow("a version of ours without tables")
            << "write" << QStringList{"PRAGMA user_version=3"}
            << refused + "is not Tolvaro's history: it holds no sessions: it is left as it is";
    }
    void refusedFileIsTold() {
        QFETCH(QString, kind);
        QFETCH(QStringList, sql);
        QFETCH(QString, told);
        TempProgramDir program;
        const QString path = historyPath();
        if (kind == "text")
            program.write("History.sqlite", "this is text, not SQLite\n");
        else if (!sql.isEmpty())
            makeDatabase(path, sql);
        try {
            if (kind == "read")
                Store(Store::ReadOnly::Yes, path);
            else
                Store{path};
            QFAIL("the file was taken");
        } catch (const Platform::RuntimeError& error) {
            QCOMPARE(error.number, int(Platform::PathFileAccessError));
            QCOMPARE(Texts::errorDescription(error), told.arg(path));
            QVERIFY(!isBusy(error));
        }
    }

    // Another program holding the write lock: the busy failure, with the driver's own words.
    void busyIsToldWithTheDriversWords() {
        TempProgramDir program;
        Store store(historyPath());
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(historyPath());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
        try {
            store.setValue("key", "value");
            QFAIL("written past another program's lock");
        } catch (const Platform::RuntimeError& error) {
            QVERIFY(isBusy(error));
            const QString told = Texts::errorDescription(error);
            const QString start = QStringLiteral("Path/File access error: %1 is busy: another "
                                                 "program is writing to it (")
                                      .arg(historyPath());
            QVERIFY2(told.startsWith(start) && told.endsWith(u')') &&
                         told.size() > start.size() + 1,
                     qPrintable(told));
        }
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }

    // Any other run-time error keeps its own description, number and source.
    void otherErrorsKeepTheirWords() {
        const Platform::RuntimeError error(Platform::FileNotFound, "File not found: Total.txt",
                                           "fix");
        QCOMPARE(Texts::errorDescription(error), error.description);
        const Platform::RuntimeError told = Texts::described(error);
        QCOMPARE(told.number, int(Platform::FileNotFound));
        QCOMPARE(told.description, error.description);
        QCOMPARE(told.source, QStringLiteral("fix"));
    }
};

QTEST_GUILESS_MAIN(TestHistoryTexts)
#include "tst_historytexts.moc"
