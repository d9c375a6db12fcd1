// Reading an existing Log.txt into a new history: each line as one of the supported locales
// wrote it, the symbol before or after, the crash records, and lines that are not read. And
// bringing a history up to date with the log it missed sessions of.
#include "history/historystore.h"
#include "history/logimport.h"
#include "support/testsupport.h"
#include "texts/historytexts.h"

#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <ctime>

using namespace History;

Q_DECLARE_METATYPE(History::HowEnded)

namespace {
const QByteArray header = "--- Log started on 12/6/2026 at 2:23:34 PM ---\r\n\r\n";
} // namespace

class TestLogImport : public QObject {
    Q_OBJECT
private slots:
    void line_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<qint64>("seconds"); // from start to stop
        QTest::addColumn<double>("bill");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("after");
        QTest::addColumn<HowEnded>("ended");

        const QDateTime pm = at(2026, 12, 6, 14, 25, 10);
        QTest::newRow("en_US, symbol first")
            << QByteArray("12/6/20262:25:10 PM - 2:40:11 PM Bill: Rs. 6.3") << pm << 901LL << 6.3
            << "Rs." << false << HowEnded::Stopped;
        QTest::newRow("en_US, noon and midnight hours")
            << QByteArray("12/24/202612:05:00 AM - 12:10:00 PM Bill: $ 1")
            << at(2026, 12, 24, 0, 5, 0) << 43500LL << 1.0 << "$" << false << HowEnded::Stopped;
        QTest::newRow("de_DE, symbol after, decimal comma")
            << QByteArray("06.12.202614:25:10 - 14:40:11 Bill: 6,3 \xe2\x82\xac") << pm << 901LL
            << 6.3 << "\u20ac" << true << HowEnded::Stopped;
        QTest::newRow("C locale") << QByteArray("6 Dec 202614:25:10 - 14:40:11 Bill: Rs. 0.5") << pm
                                  << 901LL << 0.5 << "Rs." << false << HowEnded::Stopped;
        QTest::newRow("over midnight: the stop is on the next day")
            << QByteArray("12/6/202611:50:00 PM - 12:10:00 AM Bill: Rs. 2.52")
            << at(2026, 12, 6, 23, 50, 0) << 1200LL << 2.52 << "Rs." << false << HowEnded::Stopped;
        QTest::newRow("a symbol of two words")
            << QByteArray("12/6/20262:25:10 PM - 2:40:11 PM Bill: US $ 6.3") << pm << 901LL << 6.3
            << "US $" << false << HowEnded::Stopped;
        QTest::newRow("crash recovered")
            << QByteArray("12/6/20263:01:02 PM-- system crashed! Bill: Rs. 2.52")
            << at(2026, 12, 6, 15, 1, 2) << 0LL << 2.52 << "Rs." << false << HowEnded::Recovered;
        QTest::newRow("crash declined")
            << QByteArray("12/6/20263:01:02 PM-- system crashed, user chose not to recover.")
            << at(2026, 12, 6, 15, 1, 2) << 0LL << 0.0 << "" << false << HowEnded::Declined;
        QTest::newRow("crash file damaged")
            << QByteArray("06.12.202615:01:02-- system crashed, could not recover bill due to "
                          "damaged protection file.")
            << at(2026, 12, 6, 15, 1, 2) << 0LL << 0.0 << "" << false << HowEnded::Damaged;
    }
    void line() {
        QFETCH(QByteArray, line);
        QFETCH(QDateTime, start);
        QFETCH(qint64, seconds);
        QFETCH(double, bill);
        QFETCH(QString, symbol);
        QFETCH(bool, after);
        QFETCH(HowEnded, ended);

        const LogImport parsed = parseLog(header + line + "\r\n");
        QCOMPARE(parsed.unreadable, 0);
        QCOMPARE(parsed.sessions.size(), size_t(1));
        const SessionRecord& s = parsed.sessions.front();
        QCOMPARE(s.start(), start);
        QCOMPARE(s.endUtc - s.startUtc, seconds);
        QCOMPARE(s.seconds, double(seconds));
        QCOMPARE(s.bill, bill);
        QCOMPARE(s.symbol, symbol);
        QCOMPARE(s.symbolAfter, after);
        QCOMPARE(s.ended, ended);
        QCOMPARE(s.endKnown, ended == HowEnded::Stopped); // a crash record tells no end
        QVERIFY(s.imported);
        QCOMPARE(s.how, HowStarted::Unknown);
        QVERIFY(!s.unitsPerPulse);
    }

    // A line read in the form its locale wrote it: the current locale's short date first, so a
    // date that reads both ways (04/01/2027) is taken as the locale means it, and a day-first
    // date that no month-first form can read (13/01/2026) is still read.
    void lineInItsLocalesForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QDateTime>("start");
        const QByteArray rest = " - 12:10:00 Bill: 1,26 Rs.";
        QTest::newRow("fr_FR, day first")
            << "fr_FR"
            << "04/01/202712:00:00" + rest << at(2027, 1, 4, 12, 0, 0);
        QTest::newRow("fr_FR, a day past 12")
            << "fr_FR"
            << "13/01/202612:00:00" + rest << at(2026, 1, 13, 12, 0, 0);
        QTest::newRow("en_GB, day first")
            << "en_GB"
            << "04/01/202712:00:00" + rest << at(2027, 1, 4, 12, 0, 0);
        QTest::newRow("en_US, month first")
            << "en_US" << QByteArray("4/1/202712:00:00 PM - 12:10:00 PM Bill: Rs. 1.26")
            << at(2027, 4, 1, 12, 0, 0);
        QTest::newRow("de_DE") << "de_DE"
                               << "04.01.202712:00:00" + rest << at(2027, 1, 4, 12, 0, 0);
        QTest::newRow("C locale, a day-first log")
            << "C"
            << "13/01/202612:00:00" + rest << at(2026, 1, 13, 12, 0, 0);
    }
    void lineInItsLocalesForm() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, line);
        QFETCH(QDateTime, start);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        const LogImport parsed = parseLog(header + line + "\r\n");
        QCOMPARE(parsed.unreadable, 0);
        QCOMPARE(parsed.sessions.size(), size_t(1));
        QCOMPARE(parsed.sessions.front().start(), start);
        QCOMPARE(parsed.sessions.front().seconds, 600.0);
        QCOMPARE(parsed.sessions.front().bill, 1.26);
    }

    // Lines the import cannot read are counted, never guessed at.
    void unreadableLine_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a status word instead of the bill")
            << QByteArray("12/6/20262:25:10 PM - 2:40:11 PM Bill: You are");
        QTest::newRow("a start with no end (a crash, recovery off)")
            << QByteArray("12/6/20262:25:10 PM");
        QTest::newRow("a date of another locale")
            << QByteArray("2026-12-06 14:25:10 - 14:40:11 Bill: 1");
        QTest::newRow("no date at all") << QByteArray("hello");
        QTest::newRow("an impossible date")
            << QByteArray("13/45/20262:25:10 PM - 2:40:11 PM Bill: Rs. 6.3");
    }
    void unreadableLine() {
        QFETCH(QByteArray, line);
        const LogImport parsed = parseLog(header + line + "\r\n");
        QCOMPARE(parsed.unreadable, 1);
        QVERIFY(parsed.sessions.empty());
    }

    // A history created beside a log takes its sessions, marked as imported, and says how
    // many there are and how many lines were left out; a log with nothing in it says nothing.
    void importsIntoNewHistory_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QList<double>>("bills"); // the rows', in the order of their starts
        QTest::addColumn<QString>("box");         // empty for none
        QTest::newRow("three sessions and a line left out")
            << header + "12/6/20262:25:10 PM - 2:40:11 PM Bill: Rs. 6.3\r\n"
                        "12/6/20263:01:02 PM-- system crashed! Bill: Rs. 2.52\r\n"
                        "\r\ngarbage\r\n"
                        "12/7/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26"
            << QList<double>{6.3, 2.52, 1.26}
            << "The history now holds the 3 sessions of the log.\n"
               "Lines of the log that could not be read and were left out: 1.";
        QTest::newRow("one session")
            << header + "12/7/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26\r\n"
            << QList<double>{1.26} << "The history now holds the one session of the log.";
        QTest::newRow("no session that can be read")
            << header + "garbage\r\n12/7/2026 half a line\r\n"
            << QList<double>{}
            << "No session could be read from the log.\n"
               "Lines of the log that could not be read and were left out: 2.";
        QTest::newRow("the header alone") << header << QList<double>{} << "";
    }
    void importsIntoNewHistory() {
        QFETCH(QByteArray, log);
        QFETCH(QList<double>, bills);
        QFETCH(QString, box);
        TempProgramDir program;
        program.write("Log.txt", log);
        Store store(historyPath());
        QCOMPARE(Texts::importText(History::reconcile(store, program.file("Log.txt"))), box);
        QCOMPARE(store.count(), bills.size());
        QMap<qint64, double> stored; // by start
        store.forEach([&](const SessionRecord& s) {
            QVERIFY(s.imported);
            stored.insert(s.startUtc, s.bill);
        });
        QCOMPARE(stored.values(), bills);
        QCOMPARE(Texts::skippedLogNote(store), QString());
    }

    // Each session's offset from UTC is its own day's and hour's, on the days the clocks
    // change too (Europe/Berlin: forward on 29 March, back on 25 October 2026).
    void offsetsAroundTheClockChanges() {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const auto restore = qScopeGuard([&] {
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            tzset();
        });
        const LogImport parsed =
            parseLog(header + "3/28/20261:30:00 AM - 1:40:00 AM Bill: $ 1\r\n"
                              "3/29/20261:30:00 AM - 1:40:00 AM Bill: $ 1\r\n"
                              "3/29/20263:30:00 AM - 3:40:00 AM Bill: $ 1\r\n"
                              "3/30/20261:30:00 AM - 1:40:00 AM Bill: $ 1\r\n"
                              "10/25/20261:30:00 AM - 1:40:00 AM Bill: $ 1\r\n"
                              "10/25/20264:00:00 AM - 4:10:00 AM Bill: $ 1\r\n"
                              "10/26/20261:30:00 AM - 1:40:00 AM Bill: $ 1\r\n");
        QCOMPARE(parsed.unreadable, 0);
        QList<int> offsets;
        for (const SessionRecord& s : parsed.sessions)
            offsets << s.startOffset;
        QCOMPARE(offsets, (QList<int>{3600, 3600, 7200, 7200, 7200, 3600, 3600}));
        QCOMPARE(parsed.sessions[2].startUtc,
                 QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC).toSecsSinceEpoch());
    }

    // An import told to stop, while it reads or while it writes, leaves a new history as
    // it was made, with none of the log's sessions, and an existing one as it was; the next
    // opening reads the whole log in.
    void cancelledImportLeavesHistoryAsItWas_data() {
        QTest::addColumn<int>("stopAt"); // the first report at or after this percent says stop
        QTest::newRow("while reading") << 0;
        QTest::newRow("while writing") << 50;
    }
    void cancelledImportLeavesHistoryAsItWas() {
        QFETCH(int, stopAt);
        TempProgramDir program;
        QByteArray log = header;
        for (int day = 1; day <= 28; ++day)
            for (int hour = 1; hour <= 11; ++hour)
                log += QStringLiteral("2/%1/2026%2:00:00 AM - %2:30:00 AM Bill: Rs. 1.26\r\n")
                           .arg(day)
                           .arg(hour)
                           .toLatin1();
        for (int i = 0; i < 4; ++i)
            log += log.mid(header.size()); // 4928 sessions: two reports of each step at least
        program.write("Log.txt", log);
        const int sessions = 28 * 11 * 16;
        QList<int> reported;
        const ImportProgress stop = [&](int percent) {
            reported << percent;
            return percent < stopAt;
        };
        const QString path = program.file("History.sqlite");
        QVERIFY_THROWS_EXCEPTION(ImportCancelled, Store(path, [&](Store& fresh) {
                                     History::reconcile(fresh, program.file("Log.txt"), stop);
                                 }));
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.first(), 0);
        {
            Store reopened(path);
            QCOMPARE(reopened.count(), 0);
        }
        QFile::remove(path);
        reported.clear();
        int last = -1;
        bool ordered = true;
        Store store(path, [&](Store& fresh) {
            History::reconcile(fresh, program.file("Log.txt"), [&](int percent) {
                ordered = ordered && percent >= last && percent <= 100;
                last = percent;
                return true;
            });
        });
        QVERIFY(ordered);
        QVERIFY(last >= 50);
        QCOMPARE(store.count(), sessions);
    }

    // The history brought up to date with the log: a session the history lacks is added as
    // imported, an open row is completed as the log ends it, a row the history has is left as
    // it is; a second pass adds nothing, and a pass after the log grew reads the new part.
    void reconcile_data() {
        QTest::addColumn<QByteArray>("line"); // the log's second session
        QTest::addColumn<HowEnded>("ended");
        QTest::addColumn<double>("bill");
        QTest::addColumn<bool>("endKnown");
        QTest::newRow("stopped") << QByteArray("12/7/20269:00:00 AM - 9:15:00 AM Bill: Rs. 6.3")
                                 << HowEnded::Stopped << 6.3 << true;
        QTest::newRow("crash recovered")
            << QByteArray("12/7/20269:00:00 AM-- system crashed! Bill: Rs. 2.52")
            << HowEnded::Recovered << 2.52 << false;
        QTest::newRow("crash declined")
            << QByteArray("12/7/20269:00:00 AM-- system crashed, user chose not to recover.")
            << HowEnded::Declined << 0.0 << false;
    }
    void reconcile() {
        QFETCH(QByteArray, line);
        QFETCH(HowEnded, ended);
        QFETCH(double, bill);
        QFETCH(bool, endKnown);
        TempProgramDir program;
        const QByteArray first = "12/6/20262:25:10 PM - 2:40:11 PM Bill: Rs. 1.26";
        program.write("Log.txt", header + first + "\r\n" + line);
        Store store(historyPath());
        // The first session is the history's own; the second's row a failed write left open.
        SessionRecord own = parseLog(header + first).sessions.front();
        own.imported = false;
        own.key = QStringLiteral("own");
        own.connection = QStringLiteral("ppp0");
        store.add(own);
        SessionRecord open;
        open.setStart(at(2026, 12, 7, 9, 0, 1)); // a second after the log's text of it
        open.setEnd(open.start());
        open.key = QStringLiteral("open");
        const qint64 openId = store.add(open);

        const Reconciliation r = History::reconcile(store, program.file("Log.txt"));
        QCOMPARE(r.added, 0);
        QCOMPARE(r.completed, 1);
        QCOMPARE(store.count(), 2);
        QCOMPARE(store.sessionByKey("own")->connection, QStringLiteral("ppp0"));
        const SessionRecord completed = *store.session(openId);
        QCOMPARE(completed.ended, ended);
        QCOMPARE(completed.bill, bill);
        QCOMPARE(completed.endKnown, endKnown);
        QCOMPARE(completed.startUtc, open.startUtc);
        QCOMPARE(completed.seconds, endKnown ? 900.0 : 0.0); // as the log tells it

        QCOMPARE(History::reconcile(store, program.file("Log.txt")).added, 0);
        QCOMPARE(store.count(), 2);
        // The log grows: only what is new is added, once.
        program.write("Log.txt", header + first + "\r\n" + line +
                                     "\r\n12/8/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26");
        const Reconciliation grown = History::reconcile(store, program.file("Log.txt"));
        QCOMPARE(grown.fromStart, false);
        QCOMPARE(grown.added, 1);
        QCOMPARE(History::reconcile(store, program.file("Log.txt")).added, 0);
        QCOMPARE(store.count(), 3);
        QMap<qint64, double> stored;
        store.forEach([&](const SessionRecord& s) { stored.insert(s.startUtc, s.bill); });
        QCOMPARE(stored.values(), (QList<double>{1.26, bill, 1.26}));
    }

    // Two sessions begun in the same second (a quick start and its stop within it) are two
    // rows: the one the history has stands for one of them only.
    void sessionsOfOneSecondTakeARowEach() {
        TempProgramDir program;
        const QByteArray line = "12/7/20269:00:00 AM - 9:00:00 AM Bill: Rs. 1.26";
        program.write("Log.txt", header + line + "\r\n" + line + "\r\n" + line);
        Store store(historyPath());
        SessionRecord own = parseLog(header + line).sessions.front();
        own.imported = false;
        store.add(own);
        const Reconciliation r = History::reconcile(store, program.file("Log.txt"));
        QCOMPARE(r.added, 2);
        QCOMPARE(store.count(), 3);
        QCOMPARE(History::reconcile(store, program.file("Log.txt")).added, 0);
        QCOMPARE(store.count(), 3);
    }

    // A log that is not the one read before (a reset gives it a new header) is read from its
    // start; a history found empty imports the log again.
    void newLogOrEmptyHistoryReadFromTheStart() {
        TempProgramDir program;
        const QByteArray session = "12/7/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26";
        program.write("Log.txt", header + session);
        Store store(historyPath());
        QCOMPARE(History::reconcile(store, program.file("Log.txt")).added, 1);
        program.write("Log.txt", "--- Log started on 12/8/2026 at 8:00:00 AM ---\r\n\r\n"
                                 "12/8/20269:00:00 AM - 9:03:00 AM Bill: Rs. 2.52");
        const Reconciliation reset = History::reconcile(store, program.file("Log.txt"));
        QVERIFY(reset.fromStart);
        QCOMPARE(reset.added, 1);
        QCOMPARE(Texts::importText(reset), QString()); // no import to tell of: the history had rows
        QCOMPARE(store.count(), 2);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "emptier");
        db.setDatabaseName(databasePath(testFolders()));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("DELETE FROM sessions"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("emptier");
        QCOMPARE(History::reconcile(store, program.file("Log.txt")).added, 1);
        QCOMPARE(store.count(), 1);
    }

    // A log beyond the limit is not read through and has nothing to tell at once; the note
    // for the History window names it and its size.
    void tooLargeLogIsNoted() {
        TempProgramDir program;
        program.write("Log.txt", header + "12/7/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26\r\n");
        QFile log(program.file("Log.txt"));
        QVERIFY(log.resize(ImportLimit + 1)); // sparse: no 32 MB written
        Store store(historyPath());
        QCOMPARE(Texts::importText(History::reconcile(store, program.file("Log.txt"))), QString());
        QCOMPARE(store.count(), 0);
        QCOMPARE(Texts::skippedLogNote(store),
                 QStringLiteral("The log %1 (32.0 MB) was too large to read when the history was "
                                "created: its sessions were not imported, and the totals, charts "
                                "and budget here leave them out.")
                     .arg(program.file("Log.txt")));
    }
};

QTEST_GUILESS_MAIN(TestLogImport)
#include "tst_logimport.moc"
