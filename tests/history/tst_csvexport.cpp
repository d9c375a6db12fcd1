// The CSV file of a fixed history, byte for byte, and its atomic writing.
#include "files/meterstore.h"
#include "history/csvexport.h"
#include "platform/platform.h"
#include "support/historysample.h"
#include "support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace History;

namespace {
SessionRecord row(const QDateTime& start, qint64 seconds, double bill) {
    SessionRecord s = HistorySample::row(start, double(seconds), bill);
    s.unitsPerPulse = 1.26;
    s.pulseSeconds = 180;
    return s;
}
} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void fixedHistory() {
        TempProgramDir program;
        Store store(historyPath());
        // Winter and summer time, an automatic and a quick start, a symbol that needs
        // quoting and one after the amount, an imported crash line, a running session, a
        // ruleset's name that needs quoting; bytes known and unknown; a modem's carrier at home
        // and roaming, on a SIM known by its hash and on one not known.
        SessionRecord winter =
            row(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1), Qt::LocalTime), 901, 6.3);
        winter.how = HowStarted::Automatic;
        winter.connection = QStringLiteral("ppp0");
        winter.bytesReceived = 12'345'678'901;
        winter.bytesSent = 0;
        winter.operatorName = QStringLiteral("Mock Telecom");
        winter.operatorCode = QStringLiteral("26201");
        winter.roaming = false;
        winter.sim = QStringLiteral("5f0c1d2e3a4b6978");
        SessionRecord summer =
            row(QDateTime(QDate(2026, 7, 5), QTime(23, 59, 30), Qt::LocalTime), 60, 2.52);
        summer.how = HowStarted::QuickStart;
        summer.symbol = QStringLiteral("R\"s, \u20ac");
        summer.symbolAfter = true;
        summer.connection = QStringLiteral("Mobile, \"home\"");
        summer.tariff = QStringLiteral("Night, \"cheap\"");
        summer.operatorName = QStringLiteral("Roam UK");
        summer.operatorCode = QStringLiteral("23415");
        summer.roaming = true;
        SessionRecord imported =
            row(QDateTime(QDate(2025, 12, 6), QTime(15, 1, 2), Qt::LocalTime), 0, 0.1);
        imported.unitsPerPulse.reset();
        imported.pulseSeconds.reset();
        imported.how = HowStarted::Unknown;
        imported.ended = HowEnded::Recovered;
        imported.imported = true;
        SessionRecord running =
            row(QDateTime(QDate(2026, 12, 24), QTime(6, 0, 0), Qt::LocalTime), 5, 1.26);
        running.how = HowStarted::ByHand;
        running.ended = HowEnded::Open;
        running.bytesReceived = running.bytesSent = 5000;
        for (const SessionRecord& s : {summer, running, winter, imported})
            store.add(s);

        const QByteArray expected =
            "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
            "pulse_seconds,started,connection,ended,imported,tariff,bytes_received,bytes_sent,"
            "operator,mcc_mnc,roaming,sim\r\n"
            "2025-12-06T15:01:02+01:00,2025-12-06T15:01:02+01:00,0,0.1,Rs.,before,,,,,"
            "recovered,yes,,,,,,,\r\n"
            "2026-01-05T09:00:01+01:00,2026-01-05T09:15:02+01:00,901,6.3,Rs.,before,1.26,180,"
            "automatic,ppp0,stopped,no,,12345678901,0,Mock Telecom,26201,no,5f0c1d2e3a4b6978\r\n"
            "2026-07-05T23:59:30+02:00,2026-07-06T00:00:30+02:00,60,2.52,"
            "\"R\"\"s, \xe2\x82\xac\",after,1.26,180,quick start,\"Mobile, \"\"home\"\"\",stopped,"
            "no,\"Night, \"\"cheap\"\"\",,,Roam UK,23415,yes,\r\n"
            "2026-12-24T06:00:00+01:00,,,,Rs.,before,1.26,180,"
            "by hand,,running,no,,,,,,,\r\n";
        QCOMPARE(csvBytes(store), expected);

        program.write("out.csv", "old content");
        QVERIFY(exportCsv(store, program.file("out.csv"), meterFiles()).ok());
        QCOMPARE(program.read("out.csv"), expected);
    }

    // A text the user gave that a spreadsheet would run as a formula is written as text; the
    // program's own cells (a negative number among them) are left as they are.
    void formulaLikeTextIsQuotedAsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("=") << "=HYPERLINK(\"http://x\";\"y\")"
                           << QByteArray("\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"");
        QTest::newRow("+") << "+1+1" << QByteArray("'+1+1");
        QTest::newRow("-") << "-2+3" << QByteArray("'-2+3");
        QTest::newRow("@") << "@SUM(A1:A2)" << QByteArray("'@SUM(A1:A2)");
        QTest::newRow("tab") << "\t=1" << QByteArray("'\t=1");
        QTest::newRow("carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
        QTest::newRow("inside, not first") << "Rs.=1" << QByteArray("Rs.=1");
        QTest::newRow("a leading blank") << " =1" << QByteArray(" =1");
    }
    void formulaLikeTextIsQuotedAsText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, cell);
        SessionRecord s = row(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1), Qt::LocalTime), 60, 1);
        s.symbol = text;
        s.connection = text;
        s.bill = -1.5; // a number, not a text: never quoted
        const QByteArray line = csvRow(s);
        QVERIFY2(line.contains(",-1.5," + cell + ",before,"), line.constData());
        QVERIFY2(line.contains(",by hand," + cell + ",stopped,"), line.constData());
    }

    // The times as QDateTime writes them in ISO 8601, east and west of UTC, at UTC, before
    // 1970 and on leap days.
    void timesAsQtWritesThem_data() {
        QTest::addColumn<qint64>("utc");
        QTest::addColumn<int>("offset");
        QTest::newRow("UTC") << qint64(1767600000) << 0;
        QTest::newRow("east, half hour") << qint64(1767600000) << 19800;
        QTest::newRow("west, past midnight") << qint64(1767600000) << -9000;
        QTest::newRow("before 1970") << qint64(-86400 * 400 - 1) << 3600;
        QTest::newRow("leap day 2400") << qint64(13574563200 - 86400 * 306 + 3600) << 7200;
        QTest::newRow("the epoch") << qint64(0) << 0;
    }
    void timesAsQtWritesThem() {
        QFETCH(qint64, utc);
        QFETCH(int, offset);
        SessionRecord s;
        s.startUtc = utc;
        s.startOffset = offset;
        s.endUtc = utc + 61;
        s.endOffset = offset;
        s.ended = HowEnded::Stopped;
        const QList<QByteArray> cells = csvRow(s).split(',');
        const auto qt = [offset](qint64 at) {
            return QDateTime::fromSecsSinceEpoch(at, Qt::OffsetFromUTC, offset)
                .toString(Qt::ISODate)
                .toUtf8();
        };
        QCOMPARE(cells[0], qt(utc));
        QCOMPARE(cells[1], qt(utc + 61));
    }

    // A session the log has only the crash record of: its bill, no end and no time online.
    void unknownEndIsEmpty() {
        SessionRecord s = row(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1), Qt::LocalTime), 0, 2.52);
        s.ended = HowEnded::Recovered;
        s.endKnown = false;
        QVERIFY2(csvRow(s).startsWith("2026-01-05T09:00:01+01:00,,,2.52,"), csvRow(s).constData());
    }

    // The attack on a shared folder, with two users: another user's link in a sticky
    // world-writable folder aims at a file of the user who runs --export, or at a folder of
    // that user's (the path then goes on through the link); the export refuses with a message
    // naming the link and the file stays as it was.
    void exportRefusesAnotherUsersLink_data() {
        QTest::addColumn<bool>("linkToFolder");
        QTest::newRow("a link to the file") << false;
        QTest::newRow("a link to its folder") << true;
    }
    void exportRefusesAnotherUsersLink() {
        QFETCH(bool, linkToFolder);
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        const QString program = qEnvironmentVariable("TOLVARO_PROGRAM_DIR") + "/Tolvaro";
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("running as another user takes root and setpriv");
        constexpr int User = 4242, Attacker = 4343;
        QTemporaryDir top;
        QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
        const QString home = top.filePath("home"), shared = top.filePath("shared");
        QVERIFY(QDir().mkdir(home) && QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        const QString victim = home + "/notes.txt";
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
        file.close();
        for (const QString& path : {home, victim})
            QVERIFY(::chown(QFile::encodeName(path).constData(), User, User) == 0);
        const QString link = shared + (linkToFolder ? "/d" : "/out.csv");
        QVERIFY(QFile::link(linkToFolder ? home : victim, link));
        QVERIFY(::lchown(QFile::encodeName(link).constData(), Attacker, Attacker) == 0);
        const QString target = linkToFolder ? link + "/notes.txt" : link;

        const auto asUser = [&](const QStringList& arguments) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", home);
            env.remove("XDG_DATA_HOME");
            env.remove("XDG_CONFIG_HOME");
            p.setProcessEnvironment(env);
            p.start(setpriv, QStringList{"--reuid", QString::number(User), "--regid",
                                         QString::number(User), "--clear-groups", program} +
                                 arguments);
            p.waitForFinished(10000);
            return std::pair{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
        };
        if (asUser({"--version"}).first != 0)
            QSKIP("the built program cannot be run as another user here");
        const auto [code, message] = asUser({"--export", target});
        QCOMPARE(code, 1);
        QVERIFY2(message.contains(link) &&
                     message.contains("symbolic link of another user in a shared folder"),
                 qPrintable(message));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("mine"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void emptyHistoryIsTheHeader() {
        TempProgramDir program;
        Store store(historyPath());
        QCOMPARE(csvBytes(store), csvHeader());
    }

    // A failing write leaves the old file whole.
    void failedExportKeepsTheOldFile() {
        TempProgramDir program;
        Store store(historyPath());
        program.write("out.csv", "old content");
        meterFiles().setWriteFailureForTesting(true);
        QVERIFY(!exportCsv(store, program.file("out.csv"), meterFiles()).ok());
        meterFiles().setWriteFailureForTesting(false);
        QCOMPARE(program.read("out.csv"), QByteArray("old content"));
    }

    // A large history goes to the file as it is read, a part of some 64 KiB at a time, never
    // gathered whole in memory; the parts make the same bytes.
    void streamsInParts() {
        TempProgramDir program;
        Store store(historyPath());
        HistorySample::fill(store, 3000, QDateTime::currentDateTime(), 60);
        QByteArray joined;
        int parts = 0;
        QVERIFY(
            writeCsv(store, [&](QByteArrayView part) {
                ++parts;
                if (part.size() > 64 * 1024 + 1024)
                    return Result(Failure{0, QStringLiteral("part of %1 bytes").arg(part.size())});
                joined += part;
                return Result();
            }).ok());
        QVERIFY2(parts > 3, qPrintable(QString::number(parts)));
        QCOMPARE(joined, csvBytes(store));
    }

    // A write that fails half-way through the rows (here the file grows past the process's
    // limit on a file's size, as a full disk would stop it) stops the export: the old file
    // stays whole, and no temporary file is left beside it.
    void failingHalfWayKeepsTheOldFile() {
        TempProgramDir program;
        Store store(historyPath());
        HistorySample::fill(store, 3000, QDateTime::currentDateTime(), 60);
        program.write("out.csv", "old content");
        struct rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 100 * 1024;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Result failed = exportCsv(store, program.file("out.csv"), meterFiles());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!failed.ok());
        QVERIFY2(failed->reason.contains(program.file("out.csv")), qPrintable(failed->reason));
        QCOMPARE(program.read("out.csv"), QByteArray("old content"));
        const QStringList left = QDir(program.path()).entryList({"out.csv*"}, QDir::Files);
        QCOMPARE(left, QStringList{"out.csv"});
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
