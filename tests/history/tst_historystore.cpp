// The history's rows as the sessions leave them: started automatically, by hand or by the
// quick start; stopped, or cut short and completed at the next start-up with the crash
// question's outcome. And the database itself: reopening, WAL, the schema's version.
#include "engine/meter.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "history/sessionhistory.h"
#include "history/tarifftexts.h"
#include "platform/platform.h"
#include "support/fakelink.h"
#include "support/historysample.h"
#include "support/testsupport.h"
#include "tariff/ruleset.h"
#include "texts/historytexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

using namespace History;

Q_DECLARE_METATYPE(History::HowStarted)
Q_DECLARE_METATYPE(History::HowEnded)
Q_DECLARE_METATYPE(History::SessionTariff)

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

// The sessions table's columns as the file declares them (name, type, NOT NULL, default), by
// name: a history brought forward and a new one differ only in the columns' order.
QStringList columnsOf(const QString& path) {
    QStringList columns;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "columns");
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA table_info(sessions)"));
            while (q.next())
                columns << QStringLiteral("%1 %2 %3 %4")
                               .arg(q.value(1).toString(), q.value(2).toString(),
                                    q.value(3).toString(), q.value(4).toString());
        }
    }
    QSqlDatabase::removeDatabase("columns");
    columns.sort();
    return columns;
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads
private slots:
    void init() {
        program = std::make_unique<TempProgramDir>();
        settings = SettingsFile::dialogDefaults();
        settings.CurrencySymbol = QStringLiteral("Rs.");
        settings.UnitsPerPulse = QStringLiteral("1.26");
        settings.PulseLength = QStringLiteral("3");
        settings.PulseInMinutes = true;
    }
    void cleanup() { program.reset(); }

    void sessionRow_data() {
        QTest::addColumn<HowStarted>("how");
        QTest::addColumn<bool>("killed");      // the program dies before the stop
        QTest::addColumn<HowEnded>("outcome"); // what the row says in the end
        QTest::addColumn<double>("bill");      // the bill the row keeps
        QTest::addColumn<QString>("word");     // how it started, in the database's words

        QTest::newRow("automatic, stopped")
            << HowStarted::Automatic << false << HowEnded::Stopped << 2.52 << "automatic";
        QTest::newRow("by hand, stopped")
            << HowStarted::ByHand << false << HowEnded::Stopped << 2.52 << "by hand";
        QTest::newRow("quick start, stopped")
            << HowStarted::QuickStart << false << HowEnded::Stopped << 2.52 << "quick start";
        QTest::newRow("crash recovered with Yes")
            << HowStarted::Automatic << true << HowEnded::Recovered << 2.52 << "automatic";
        QTest::newRow("crash declined with No")
            << HowStarted::Automatic << true << HowEnded::Declined << 0.0 << "automatic";
        QTest::newRow("crash file damaged")
            << HowStarted::ByHand << true << HowEnded::Damaged << 0.0 << "by hand";
    }
    void sessionRow() {
        QFETCH(HowStarted, how);
        QFETCH(bool, killed);
        QFETCH(HowEnded, outcome);
        QFETCH(double, bill);
        QFETCH(QString, word);

        const QDateTime start(QDate(2026, 12, 6), QTime(14, 25, 10), Qt::LocalTime);
        auto store = std::make_unique<Store>(historyPath());
        QVERIFY(store->created());
        {
            Recorder recorder(*store, settings, historyWords);
            recorder.started(start, how, QStringLiteral("ppp0"));
            QVERIFY(store->openSession());
            recorder.ticked(start.addSecs(1), 1, 1.26);
            recorder.ticked(start.addSecs(200), 200, 2.52);
            QCOMPARE(store->openSession()->seconds, 0.0); // ticks write nothing to the disk
            if (!killed)
                recorder.stopped(start.addSecs(201), 201, 2.52);
        }
        if (killed) {
            // The next start-up: a new store on the same file, the crash question answered.
            store = std::make_unique<Store>(historyPath());
            QVERIFY(!store->created());
            Recorder recorder(*store, settings, historyWords);
            QVERIFY(recorder.completeOpen(outcome, bill) != 0);
            QCOMPARE(recorder.completeOpen(outcome, bill), 0); // nothing left open
        }
        QVERIFY(!store->openSession());
        QCOMPARE(store->count(), 1);
        const SessionRecord row = *store->session(1);
        QCOMPARE(row.start(), start);
        QCOMPARE(row.startOffset, start.offsetFromUtc());
        // When a killed session ended is not known: not at its start, and not at the crash
        // file's last write either, which is only when its bill last grew.
        QCOMPARE(row.endKnown, !killed);
        QCOMPARE(row.end(), killed ? start : start.addSecs(201));
        QCOMPARE(row.seconds, killed ? 0.0 : 201.0);
        QCOMPARE(row.bill, bill);
        QCOMPARE(row.unitsPerPulse, std::optional(1.26));
        QCOMPARE(row.pulseSeconds, std::optional(180.0));
        QCOMPARE(row.symbol, QStringLiteral("Rs."));
        QCOMPARE(row.symbolAfter, false);
        QCOMPARE(History::word(row.how), word);
        QCOMPARE(row.connection, QStringLiteral("ppp0"));
        QCOMPARE(row.ended, outcome);
        QCOMPARE(row.imported, false);
    }

    // A kill with crash recovery off leaves a row open that no crash question completes; the
    // next session's start closes it as not recovered, with no bill, as the total has none.
    void orphanClosedByNextStart() {
        Store store(historyPath());
        const QDateTime start(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime);
        {
            Recorder killed(store, settings, historyWords);
            killed.started(start, HowStarted::ByHand, {}, QStringLiteral("a"), 1.26);
            killed.ticked(start.addSecs(190), 190, 2.52);
        }
        Recorder next(store, settings, historyWords);
        next.started(start.addSecs(3600), HowStarted::ByHand, {}, QStringLiteral("b"), 1.26);
        const SessionRecord orphan = *store.sessionByKey(QStringLiteral("a"));
        QCOMPARE(orphan.ended, HowEnded::Declined);
        QCOMPARE(orphan.bill, 0.0);
        QVERIFY(!orphan.endKnown);
        QCOMPARE(store.openSession()->key, QStringLiteral("b"));
    }

    // The history of a meter keeps the meter's record and the services it is handed: the row
    // has the record's currency and ends at the handed clock's time.
    void historyFollowsItsMetersRecordAndServices() {
        program->writeMeterFiles();
        settings.CurrencySymbol = QStringLiteral("EUR");
        const QDateTime start(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime);
        QDateTime now = start;
        TestServices handed;
        handed.wallClock = [&] { return now; };
        FakeLink link;
        Meter meter(settings, meterFiles(), handed, link);
        SessionHistory history(meter, handed, historyWords);
        QVERIFY(history.store());
        meter.toggleQuickStart();
        now = start.addSecs(60);
        meter.toggleQuickStart();
        std::vector<SessionRecord> rows;
        history.store()->forEach([&](const SessionRecord& row) { rows.push_back(row); });
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].start(), start);
        QCOMPARE(rows[0].end(), start.addSecs(60));
        QCOMPARE(rows[0].symbol, QStringLiteral("EUR"));
        QVERIFY(handed.shown.isEmpty());
    }

    // A session killed a few seconds in, inside its first pulse, and recovered at the next
    // start: its row has its start and its bill, and no end or time online, which nothing
    // measured (not its start again with 0 s). A history that was not there at the recovery
    // is made then and holds the session at once, from the log.
    void killedSessionRecovered_data() {
        QTest::addColumn<bool>("historyKept");
        QTest::newRow("the history kept") << true;
        QTest::newRow("the history deleted before the restart") << false;
    }
    void killedSessionRecovered() {
        QFETCH(bool, historyKept);
        program->writeMeterFiles();
        const QDateTime start(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime);
        QDateTime now = start;
        TestServices clock;
        clock.wallClock = [&] { return now; };
        FakeLink link;
        {
            Meter meter(settings, meterFiles(), clock, link);
            SessionHistory history(meter, clock, historyWords);
            QVERIFY(history.store());
            meter.toggleQuickStart();
            now = start.addSecs(9);
            meter.tick();
        } // killed: nothing stops the session
        QCOMPARE(program->read("Crash.qvx"), QByteArray("1.26\r\n"));
        if (!historyKept)
            QVERIFY(QFile::remove(databasePath(testFolders())));
        now = start.addSecs(60);
        Meter meter(settings, meterFiles(), clock, link);
        SessionHistory history(meter, clock, historyWords);
        meterFiles().recoverCrash(1.26, QStringLiteral("Rs. 1.26"));
        QVERIFY(history.store());
        std::vector<SessionRecord> rows;
        history.store()->forEach([&](const SessionRecord& row) { rows.push_back(row); });
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].ended, HowEnded::Recovered);
        QCOMPARE(rows[0].start(), start);
        QCOMPARE(rows[0].bill, 1.26);
        QVERIFY(!rows[0].endKnown);
    }

    // A history takes part in the meter files' transactions while it lives, and not after.
    void goneHistoryTakesNoPart() {
        program->writeMeterFiles();
        TestServices clock;
        FakeLink link;
        QStringList steps;
        meterFiles().setStepHookForTesting([&](const QString& step, bool done) {
            if (!done)
                steps << step;
        });
        {
            Meter meter(settings, meterFiles(), clock, link);
            SessionHistory history(meter, clock, historyWords);
            meterFiles().declineCrash();
            QVERIFY2(steps.contains(QStringLiteral("history")), qPrintable(steps.join(u' ')));
        }
        steps.clear();
        meterFiles().declineCrash();
        QCOMPARE(steps, QStringList({"intent", "crash", "log", "done"}));
        meterFiles().setStepHookForTesting({});
    }

    // A completion that runs again (a replay after a kill) leaves the first one standing.
    void completingTwiceChangesNothing() {
        Store store(historyPath());
        Recorder recorder(store, settings, historyWords);
        const QDateTime start(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime);
        recorder.started(start, HowStarted::ByHand, {});
        recorder.stopped(start.addSecs(60), 60, 1.26);
        store.complete(1, start.addSecs(90), 90, 9, HowEnded::Recovered);
        store.update(1, start.addSecs(99), 99, 9);
        const SessionRecord row = *store.session(1);
        QCOMPARE(row.ended, HowEnded::Stopped);
        QCOMPARE(row.seconds, 60.0);
        QCOMPARE(row.bill, 1.26);
    }

    void databaseIsWalWithItsVersion() {
        { Store store(historyPath()); }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "probe");
        db.setDatabaseName(databasePath(testFolders()));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), Store::SchemaVersion);
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("probe");
        QCOMPARE(databasePath(testFolders()), program->file("History.sqlite"));
    }

    // A history of the first version (as the first release wrote it) is brought forward: its
    // rows stay, and a replayed start finds its row by the session's key afterwards.
    void firstVersionIsMigrated() {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v1");
            db.setDatabaseName(program->file("History.sqlite"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char* statement :
                 {"CREATE TABLE sessions (id INTEGER PRIMARY KEY, start_utc INTEGER NOT NULL,"
                  " start_offset INTEGER NOT NULL, end_utc INTEGER NOT NULL,"
                  " end_offset INTEGER NOT NULL, seconds REAL NOT NULL, bill REAL NOT NULL,"
                  " units_per_pulse REAL, pulse_seconds REAL, symbol TEXT NOT NULL,"
                  " symbol_after INTEGER NOT NULL, started_how TEXT NOT NULL,"
                  " connection TEXT NOT NULL, ended_how TEXT NOT NULL,"
                  " imported INTEGER NOT NULL)",
                  "CREATE INDEX sessions_by_start ON sessions (start_utc)",
                  "CREATE TABLE history_values (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                  "INSERT INTO sessions VALUES (1, 1767600000, 3600, 1767600900, 3600, 900, 6.3,"
                  " 1.26, 180, 'Rs.', 0, 'automatic', 'ppp0', 'stopped', 0)",
                  // imported from a crash line: its end was written as its start
                  "INSERT INTO sessions VALUES (2, 1767500000, 3600, 1767500000, 3600, 0, 2.52,"
                  " NULL, NULL, 'Rs.', 0, '', '', 'recovered', 1)",
                  "PRAGMA user_version=1"})
                QVERIFY2(q.exec(QString::fromLatin1(statement)), statement);
            q = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase("v1");
        Store store(historyPath());
        QVERIFY(!store.created());
        QCOMPARE(store.count(), 2);
        const SessionRecord old = *store.session(1);
        QCOMPARE(old.bill, 6.3);
        QCOMPARE(old.connection, QStringLiteral("ppp0"));
        QCOMPARE(old.key, QString());
        QVERIFY(old.endKnown);
        QVERIFY(!store.session(2)->endKnown);
        QCOMPARE(old.bytesReceived, std::nullopt); // not counted then: unknown, not 0
        QCOMPARE(old.bytesSent, std::nullopt);
        QCOMPARE(old.tariff, QString());
        Recorder recorder(store, settings, historyWords);
        const QDateTime start(QDate(2026, 2, 1), QTime(10, 0), Qt::LocalTime);
        recorder.started(start, HowStarted::ByHand, {}, QStringLiteral("k"), 1.26);
        Recorder replay(store, settings, historyWords);
        replay.started(start, HowStarted::Unknown, {}, QStringLiteral("k"), 1.26);
        QCOMPARE(store.count(), 3);
        QCOMPARE(replay.current().id, recorder.current().id);
        QVERIFY(!store.sessionByKey(QString())); // imported and old rows have no key

        // The steps gave it every column a new history is made with, declared alike.
        const Store fresh(program->file("Fresh.sqlite"));
        QCOMPARE(columnsOf(store.path()), columnsOf(fresh.path()));
    }

    // The commands read a history of the schema before this one, which the window has not yet
    // migrated, as it is: the column it lacks reads as its default, and nothing is written.
    void previousVersionIsRead() {
        {
            Store store(historyPath());
            SessionRecord s;
            s.setStart(QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::LocalTime));
            s.setEnd(s.start().addSecs(60));
            s.seconds = 60;
            s.bill = 1.26;
            s.ended = HowEnded::Stopped;
            s.tariff = QStringLiteral("Night");
            s.tariffHash = rulesetHash("default=(1,60)\n");
            store.add(s);
        }
        const auto setVersion = [this](const char* name, const QStringList& statements) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(program->file("History.sqlite"));
                QVERIFY(db.open());
                QSqlQuery q(db);
                for (const QString& statement : statements)
                    QVERIFY2(q.exec(statement), qPrintable(statement));
            }
            QSqlDatabase::removeDatabase(name);
        };
        setVersion("v6", {"ALTER TABLE sessions DROP COLUMN tariff_hash", "PRAGMA user_version=6"});
        {
            const Store old(Store::ReadOnly::Yes, historyPath());
            std::vector<SessionRecord> rows;
            old.forEach([&rows](const SessionRecord& s) { rows.push_back(s); });
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(rows[0].tariff, QStringLiteral("Night"));
            QCOMPARE(rows[0].tariffHash, QString());
            QCOMPARE(old.session(rows[0].id)->bill, 1.26);
        }
        QVERIFY(!columnsOf(program->file("History.sqlite")).join(u'\n').contains(u"tariff_hash"));

        setVersion("v5", {"PRAGMA user_version=5"});
        QVERIFY_THROWS_EXCEPTION(Platform::RuntimeError,
                                 (Store{Store::ReadOnly::Yes, historyPath()}));
    }

    // A session's SIM is written with its row; one whose hash comes after the start reaches
    // the row at the stop, and a SIM known at the start is not changed by a later one.
    void sessionSim_data() {
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QStringList>("later"); // told at the ticks
        QTest::addColumn<QString>("kept");
        QTest::newRow("known at the start") << "aa" << QStringList{"bb"} << "aa";
        QTest::newRow("known later") << "" << QStringList{"", "bb", "cc"} << "bb";
        QTest::newRow("never known") << "" << QStringList{""} << "";
    }
    void sessionSim() {
        QFETCH(QString, atStart);
        QFETCH(QStringList, later);
        Store store(historyPath());
        Recorder recorder(store, settings, historyWords);
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), Qt::LocalTime);
        SessionCarrier carrier{"Mock Telecom", "26201", false, atStart};
        recorder.started(start, HowStarted::Automatic, "Mock Telecom", "a", 0, {}, carrier);
        QCOMPARE(store.session(recorder.current().id)->sim, atStart);
        for (const QString& sim : later)
            recorder.simKnown(sim);
        recorder.stopped(start.addSecs(2), 2, 1.26);
        QTEST(store.session(recorder.current().id)->sim, "kept");
        QCOMPARE(store.session(recorder.current().id)->ended, HowEnded::Stopped);
    }

    // The bytes of a session reach its row at the stop; a session cut short, or one without
    // a known link, keeps them unknown.
    void sessionBytes() {
        Store store(historyPath());
        Recorder recorder(store, settings, historyWords);
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), Qt::LocalTime);
        recorder.started(start, HowStarted::Automatic, QStringLiteral("ppp0"), QStringLiteral("a"));
        recorder.ticked(start.addSecs(1), 1, 1.26, 100, 50);
        QCOMPARE(recorder.current().bytesReceived, std::optional<quint64>(100));
        QCOMPARE(store.session(recorder.current().id)->bytesReceived, std::nullopt);
        recorder.stopped(start.addSecs(2), 2, 1.26, 9'000'000'000, 0);
        const SessionRecord stopped = *store.session(recorder.current().id);
        QCOMPARE(stopped.bytesReceived, std::optional<quint64>(9'000'000'000));
        QCOMPARE(stopped.bytesSent, std::optional<quint64>(0));

        recorder.started(start.addSecs(60), HowStarted::QuickStart, {}, QStringLiteral("b"));
        recorder.stopped(start.addSecs(61), 1, 1.26);
        QCOMPARE(store.session(recorder.current().id)->bytesReceived, std::nullopt);

        recorder.started(start.addSecs(120), HowStarted::Automatic, {}, QStringLiteral("c"));
        recorder.ticked(start.addSecs(121), 1, 1.26, 10, 10);
        Recorder nextRun(store, settings,
                         historyWords); // killed: the next start-up completes the row
        nextRun.completeOpen(HowEnded::Recovered, 1.26);
        QCOMPARE(store.session(recorder.current().id)->bytesSent, std::nullopt);
    }

    // What priced a session: a ruleset by its name and currency (no pulse), the Settings
    // dialog's tariff standing in for a ruleset that could not be read, or the Settings
    // dialog's tariff chosen.
    void tariffOfTheRow_data() {
        QTest::addColumn<SessionTariff>("tariff");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("ruleset") << SessionTariff{true, "Night", "EUR",
                                                  true, {},      "default=(1,60)\n"}
                                 << "Night"
                                 << "EUR" << false;
        QTest::newRow("a ruleset refused")
            << SessionTariff{false, {}, {}, false, "Tariffs/x.rst, line 2: \"13/01\" ...", {}}
            << "(Settings tariff: Tariffs/x.rst, line 2: \"13/01\" ...)"
            << "Rs." << true;
        QTest::newRow("the Settings dialog's") << SessionTariff{} << ""
                                               << "Rs." << true;
    }
    void tariffOfTheRow() {
        QFETCH(SessionTariff, tariff);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(bool, pulse);
        Store store(historyPath());
        Recorder recorder(store, settings, historyWords);
        const QDateTime start(QDate(2026, 2, 1), QTime(10, 0), Qt::LocalTime);
        recorder.started(start, HowStarted::ByHand, {}, QStringLiteral("k"), 1.26, tariff);
        const SessionRecord row = *Store(historyPath()).session(1);
        QCOMPARE(row.tariff, name);
        QCOMPARE(row.symbol, symbol);
        QCOMPARE(row.unitsPerPulse.has_value(), pulse);
        // The ruleset's text is kept beside the history, under the hash its row names.
        const QString hash = rulesetHash(tariff.text);
        QCOMPARE(row.tariffHash, tariff.text.isEmpty() ? QString() : hash);
        QCOMPARE(keptTariffText(store.path(), hash),
                 tariff.text.isEmpty() ? std::nullopt : std::optional(tariff.text));
    }

    // A kept text is written once and read back only as it was written.
    void tariffTexts() {
        const QString db = program->file("History.sqlite");
        const QByteArray text = "name=Night\ndefault=(1,60)\n";
        QString hash;
        QVERIFY(keepTariffText(db, text, &hash).ok());
        QCOMPARE(hash, rulesetHash(text));
        QCOMPARE(hash.size(), 64);
        const QString file = program->file("History.tariffs/" + hash + ".rst");
        QCOMPARE(program->read("History.tariffs/" + hash + ".rst"), text);
        const QDateTime written = QFileInfo(file).lastModified();
        QString again;
        QVERIFY(keepTariffText(db, text, &again).ok());
        QCOMPARE(again, hash);
        QCOMPARE(QFileInfo(file).lastModified(), written);
        QCOMPARE(keptTariffText(db, hash), text);

        QCOMPARE(keptTariffText(db, rulesetHash("default=(2,60)\n")), std::nullopt);
        QCOMPARE(keptTariffText(db, QStringLiteral("../Tolvaro")), std::nullopt);
        program->write("History.tariffs/" + hash + ".rst", "default=(2,60)\n"); // changed by hand
        QCOMPARE(keptTariffText(db, hash), std::nullopt);
    }

    // A file this program cannot use is refused with a run-time error naming it and why,
    // and left byte for byte as it is: its journal mode, and the -wal and -shm files of
    // another program that has it open, included.
    void unusableFileIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes"); // the file as it stands, or
        QTest::addColumn<QStringList>("sql");  // a database made by these statements
        QTest::addColumn<bool>("heldOpen");    // by another program, in WAL mode
        QTest::addColumn<QString>("why");
        QTest::newRow("not a database") << QByteArray("this is text, not SQLite\n") << QStringList{}
                                        << false << "is not a database";
        QTest::newRow("a newer schema")
            << QByteArray() << QStringList{"PRAGMA user_version=99"} << false << "newer version";
        QTest::newRow("another program's, of version 0")
            << QByteArray()
            << QStringList{"CREATE TABLE contacts (name TEXT, phone TEXT)",
                           "INSERT INTO contacts VALUES ('Asha', '555-0100')"}
            << false << "is not Tolvaro's history";
        QTest::newRow("another program's, open in WAL mode")
            << QByteArray()
            << QStringList{"PRAGMA journal_mode=WAL", "CREATE TABLE contacts (name TEXT)",
                           "INSERT INTO contacts VALUES ('Asha')"}
            << true << "is not Tolvaro's history";
        QTest::newRow("a version of ours without its table")
            << QByteArray()
            << QStringList{"CREATE TABLE notes (text TEXT)", "PRAGMA user_version=3"} << false
            << "is not Tolvaro's history";
    }
    void unusableFileIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sql);
        QFETCH(bool, heldOpen);
        QFETCH(QString, why);
        const QString path = program->file("History.sqlite");
        std::optional<QSqlDatabase> other;
        if (!sql.isEmpty()) {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            other->setDatabaseName(path);
            QVERIFY(other->open());
            for (const QString& statement : sql)
                QVERIFY(QSqlQuery(*other).exec(statement));
            if (!heldOpen) {
                other->close();
                other.reset();
                QSqlDatabase::removeDatabase("other");
            }
        } else {
            program->write("History.sqlite", bytes);
        }
        const auto files = [&] {
            QStringList found;
            // The -shm file is the open program's shared memory: only that it is there.
            for (const char* end : {"", "-wal", "-shm", "-journal"})
                if (QFileInfo::exists(path + end))
                    found << QString::fromLatin1(end) + ":" +
                                 (QString(end) == "-shm"
                                      ? QString()
                                      : program->read("History.sqlite" + QString(end)).toHex());
            return found;
        };
        const QStringList before = files();
        try {
            Store store(historyPath());
            QFAIL("the file was taken");
        } catch (const Platform::RuntimeError& error) {
            const QString told = Texts::errorDescription(error);
            QVERIFY2(told.contains(path) && told.contains(why), qPrintable(told));
        }
        QCOMPARE(files(), before);
        if (other) {
            other->close();
            other.reset();
            QSqlDatabase::removeDatabase("other");
        }
    }

    // The range query finds sessions that reach into the range from before it (bounded by
    // the longest session) and sessions of no length at its very start.
    void overlappingFindsEveryReachingSession() {
        Store store(historyPath());
        const auto add = [&](qint64 start, qint64 end) {
            SessionRecord s;
            s.startUtc = start;
            s.endUtc = end;
            s.ended = HowEnded::Stopped;
            return store.add(s);
        };
        const qint64 longBefore = add(0, 10'000); // reaches in
        add(100, 900);                            // ends before
        const qint64 atStart = add(1000, 1000);   // no length, at the start
        const qint64 inside = add(1500, 1600);
        add(2000, 2100); // starts at the end
        QList<qint64> ids;
        for (const SessionRecord& s : store.overlapping(1000, 2000))
            ids << s.id;
        QCOMPARE(ids, (QList<qint64>{longBefore, atStart, inside}));
        // A reopened store learns the longest span from the file.
        Store again(historyPath());
        QCOMPARE(again.overlapping(5000, 6000).size(), size_t(1));
    }

    // The open rows have an index of their own, so that a session's start finds them
    // without reading the history through.
    void openRowsAreIndexed() {
        Store store(historyPath());
        for (int i = 0; i < 50; ++i) {
            SessionRecord s;
            s.startUtc = s.endUtc = 1000 * i;
            s.ended = i == 20 ? HowEnded::Open : HowEnded::Stopped;
            store.add(s);
        }
        QCOMPARE(store.openSession()->startUtc, 20000);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "plan");
        db.setDatabaseName(databasePath(testFolders()));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("EXPLAIN QUERY PLAN SELECT id FROM sessions WHERE ended_how = ''"
                       " ORDER BY start_utc DESC, id DESC LIMIT 1"));
        QString plan;
        while (q.next())
            plan += q.value(3).toString() + u'\n';
        QVERIFY2(plan.contains("sessions_open") && !plan.contains("SCAN sessions\n"),
                 qPrintable(plan));
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("plan");
    }

    // The database's sums are totalsIn's over the same sessions: split at the range's ends
    // by their seconds, sessions of no length where they start, one row left out on request.
    void totalsInAddsUpAsTotalsIn_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        const QDateTime end(QDate(2026, 6, 30), QTime(12, 0), Qt::LocalTime);
        QTest::newRow("a day") << end.addDays(-3) << end.addDays(-2);
        QTest::newRow("a month") << end.addDays(-30) << end;
        QTest::newRow("all and more") << end.addYears(-2) << end.addDays(1);
        QTest::newRow("before every session") << end.addYears(-3) << end.addYears(-2);
        QTest::newRow("an hour") << end.addSecs(-7200) << end.addSecs(-3600);
    }
    void totalsInAddsUpAsTotalsIn() {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        Store store(historyPath());
        const QDateTime end(QDate(2026, 6, 30), QTime(12, 0), Qt::LocalTime);
        std::vector<SessionRecord> sessions = HistorySample::sessions(400, end, 60, 7);
        SessionRecord instant = sessions[200];
        instant.endUtc = instant.startUtc; // no length
        instant.bill = 9;
        sessions.push_back(instant);
        for (size_t i = 0; i < sessions.size(); i += 3) { // bytes known for a third of them
            sessions[i].bytesReceived = 1'000'000 + i * 7;
            sessions[i].bytesSent = i * 3;
        }
        std::sort(
            sessions.begin(), sessions.end(),
            [](const SessionRecord& a, const SessionRecord& b) { return a.startUtc < b.startUtc; });
        store.addAll(sessions);
        std::vector<SessionRecord> rows;
        store.forEach([&](const SessionRecord& r) { rows.push_back(r); });
        const Totals expected = totalsIn(rows, {from, to});
        const Totals got = store.totalsIn(from.toSecsSinceEpoch(), to.toSecsSinceEpoch());
        QCOMPARE(got.sessions, expected.sessions);
        QCOMPARE(got.money, expected.money);
        QCOMPARE(got.seconds, expected.seconds);
        QCOMPARE(got.received, expected.received);
        QCOMPARE(got.sent, expected.sent);
        QCOMPARE(got.bytesKnown, expected.bytesKnown);
        QCOMPARE(got.bytesUnknown, expected.bytesUnknown);
        // Without one of them.
        const SessionRecord& left = rows[rows.size() / 2];
        const Totals without =
            store.totalsIn(from.toSecsSinceEpoch(), to.toSecsSinceEpoch(), left.id);
        const Totals share = shareIn(left, from.toSecsSinceEpoch(), to.toSecsSinceEpoch());
        QCOMPARE(without.sessions, expected.sessions - share.sessions);
        QCOMPARE(without.money + share.money + 1, expected.money + 1);
    }

    void valuesPersist() {
        {
            Store store(historyPath());
            QCOMPARE(store.value("warned-early"), QString());
            store.setValue("warned-early", "2026-12-15");
            store.setValue("warned-early", "2027-01-15");
        }
        Store store(historyPath());
        QCOMPARE(store.value("warned-early"), QStringLiteral("2027-01-15"));
    }

private:
    std::unique_ptr<TempProgramDir> program;
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
