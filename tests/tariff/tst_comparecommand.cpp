// The command line's comparison of plans over a small history in a program directory: the
// totals per billing period and year against hand-computed ones, as a table and as JSON, the
// sessions it cannot price, and its refusals.
#include "cli/comparecommand.h"
#include "files/locations.h"
#include "history/historystore.h"
#include "history/tarifftexts.h"
#include "support/testsupport.h"
#include "tariff/ruleset.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

namespace {

const QTimeZone Berlin("Europe/Berlin");

History::SessionRecord session(const char* start, qint64 seconds, double bill,
                               std::optional<quint64> received, std::optional<quint64> sent) {
    History::SessionRecord s;
    const QDateTime local = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
    s.setStart(QDateTime(local.date(), local.time(), Berlin));
    s.setEnd(s.start().addSecs(seconds));
    s.seconds = double(seconds);
    s.bill = bill;
    s.symbol = QStringLiteral("Rs.");
    s.ended = History::HowEnded::Stopped;
    s.connection = QStringLiteral("ppp0");
    s.bytesReceived = received;
    s.bytesSent = sent;
    return s;
}

History::SessionRecord pulse(History::SessionRecord s, double units, double seconds) {
    s.unitsPerPulse = units;
    s.pulseSeconds = seconds;
    return s;
}

// Periods from the 15th: the first session in November's period, the next three in
// December's (one of unknown bytes), the last in January's; one running and one of an unknown
// end not priced. Metered by 1 every 60 s; the 15th's by 2 every 180 s, which its bill does not
// match; the 10th's read from the log, the last by a ruleset.
void writeHistory(const TempProgramDir& dir) {
    History::Store store(dir.file(QStringLiteral("History.sqlite")));
    store.add(pulse(session("2026-12-14T10:00:00", 120, 3, 500000, 100000), 1, 60));
    store.add(pulse(session("2026-12-15T10:00:00", 59, 1, 700000, 0), 2, 180));
    store.add(pulse(session("2026-12-20T10:00:00", 600, 11, 400000, 400000), 1, 60));
    History::SessionRecord imported = session("2027-01-10T10:00:00", 180, 4, {}, {});
    imported.imported = true;
    store.add(imported);
    History::SessionRecord ruleset = session("2027-01-15T00:00:00", 0, 1, 2000000, 1);
    ruleset.tariff = QStringLiteral("Minute");
    store.add(ruleset);
    History::SessionRecord unknownEnd = session("2027-01-20T10:00:00", 0, 2.52, {}, {});
    unknownEnd.endKnown = false;
    store.add(unknownEnd);
    History::SessionRecord running = session("2027-01-21T10:00:00", 30, 1.26, {}, {});
    running.ended = History::HowEnded::Open;
    store.add(running);
}

} // namespace

class TestCompareCommand : public QObject {
    Q_OBJECT

    TempProgramDir dir;

private slots:
    void initTestCase() {
        dir.writeMeterFiles();
        // The Settings dialog's tariff: 2 every 180 seconds.
        dir.writeDefaultSettings();
        QList<QByteArray> lines = dir.read(QStringLiteral("Tolvaro.ini")).split('\n');
        lines[2] = "\"2\"\r";
        lines[3] = "\"180\"\r";
        lines[4] = "#FALSE#\r";
        dir.write(QStringLiteral("Tolvaro.ini"), lines.join('\n'));
        dir.write(QStringLiteral("Tolvaro.conf"), "[History]\nPeriodStartDay=15\n");
        QDir(dir.path()).mkdir(QStringLiteral("Tariffs"));
        dir.write(QStringLiteral("Tariffs/minute.rst"), "name=Minute\ndefault=(1,60)\n");
        dir.write(QStringLiteral("Tariffs/volume.rst"),
                  "name=Volume\nper_connection=0.5\ndefault=(0.5,60)\nvolume_allowance=1MB\n"
                  "per_volume=(1,1MB)\n");
        writeHistory(dir);
    }

    // Hand-computed: Minute 1 per minute begun; Volume 0.5 a call and 0.5 a minute, 1 per MB
    // begun beyond 1 MB a period (the 20th's 800 kB go 500 kB beyond what the 15th left);
    // Settings 2 every 180 s. The session of unknown bytes (the 10th) is priced by time alone.
    void json() {
        const CompareCommandOutput output =
            runCompareCommand(testFolders(), {{}, {}, {}, true}, Berlin);
        QCOMPARE(output.err, QString());
        QCOMPARE(output.exitCode, 0);
        QCOMPARE(output.out,
                 QStringLiteral(
                     "{\"all\":{\"bytes_unknown\":1,\"cheapest\":1,\"paid\":20,\"savings\":[0,4.5,"
                     "2],\"sessions\":5,\"totals\":[20,15.5,18]},\"not_priced\":2,\"period_start_"
                     "day\":15,\"periods\":[{\"bytes_unknown\":0,\"cheapest\":1,\"first\":\"2026-"
                     "11-15\",\"last\":\"2026-12-14\",\"paid\":3,\"savings\":[0,1,1],\"sessions\":"
                     "1,\"totals\":[3,2,2]},{\"bytes_unknown\":1,\"cheapest\":1,\"first\":\"2026-"
                     "12-15\",\"last\":\"2027-01-14\",\"paid\":16,\"savings\":[0,5.5,2],"
                     "\"sessions\":3,\"totals\":[16,10.5,14]},{\"bytes_unknown\":0,\"cheapest\":0,"
                     "\"first\":\"2027-01-15\",\"last\":\"2027-02-14\",\"paid\":1,\"savings\":[0,"
                     "-2,-1],\"sessions\":1,\"totals\":[1,3,2]}],\"plans\":[{\"file\":\"Tariffs/"
                     "minute.rst\",\"name\":\"Minute\"},{\"file\":\"Tariffs/volume.rst\",\"name\":"
                     "\"Volume\"},{\"file\":null,\"name\":\"Settings: 2 per 180 s\"}],\"refused\":"
                     "[],\"repriced\":{\"checked\":3,\"differing\":[{\"metered\":1,\"repriced\":2,"
                     "\"start\":\"2026-12-15T10:00:00+01:00\",\"why\":\"the Settings dialog's "
                     "tariff was changed while it ran\"}],\"unchecked\":{\"metered by a ruleset "
                     "whose text was not kept\":1,\"read from the log, which does not say the "
                     "tariff\":1}},\"years\":[{\"bytes_unknown\":1,\"cheapest\":1,\"paid\":19,"
                     "\"savings\":[0,"
                     "6.5,3],\"sessions\":4,\"totals\":[19,12.5,16],\"year\":2026},{\"bytes_"
                     "unknown\":0,\"cheapest\":0,\"paid\":1,\"savings\":[0,-2,-1],\"sessions\":1,"
                     "\"totals\":[1,3,2],\"year\":2027}]}\n"));
    }

    void table() {
        const CompareCommandOutput output = runCompareCommand(
            testFolders(), {{QStringLiteral("volume.rst")}, {}, {}, false}, Berlin);
        QCOMPARE(output.exitCode, 0);
        QCOMPARE(output.out.split(u'\n'),
                 QStringList({
                     "Plan 1: Volume (volume.rst)",
                     "Plan 2: Settings: 2 per 180 s",
                     "Billing periods begin on day 15 of the month. 5 sessions priced, 1 of them "
                     "of unknown bytes, by time alone; 2 not priced (running, or of an unknown "
                     "time online).",
                     "",
                     "Period                    Sessions  Bytes unknown   Paid  Plan 1   Plan 2   "
                     "Saving",
                     "2026-11-15 to 2026-12-14         1              0   3.00    2.00*    2.00    "
                     " 1.00",
                     "2026-12-15 to 2027-01-14         3              1  16.00   10.50*   14.00    "
                     " 5.50",
                     "2027-01-15 to 2027-02-14         1              0   1.00    3.00     2.00*   "
                     "-1.00",
                     "2026                             4              1  19.00   12.50*   16.00    "
                     " 6.50",
                     "2027                             1              0   1.00    3.00     2.00*   "
                     "-1.00",
                     "All                              5              1  20.00   15.50*   18.00    "
                     " 4.50",
                     "",
                     "* the cheapest plan; Saving: what it would have saved against what was "
                     "paid.",
                     "",
                     "Priced again under the tariff each was metered with: 3 sessions, 1 of them "
                     "differing from their bill to the cent.",
                     "  2026-12-15T10:00:00+01:00: metered 1.00, priced again 2.00: the Settings "
                     "dialog's tariff was changed while it ran",
                     "Sessions not priced again, metered by a ruleset whose text was not kept: 1.",
                     "Sessions not priced again, read from the log, which does not say the "
                     "tariff: 1.",
                     "",
                 }));
    }

    // The dates are the sessions' local start days, both included. A session's allowance of
    // volume is what its period left before it, also of sessions outside the dates: the 15th's
    // 700 kB leave the 20th's 800 kB a block beyond it.
    void sinceUntil() {
        const CompareCommandOutput volume = runCompareCommand(testFolders(),
                                                              {{QStringLiteral("volume.rst")},
                                                               QStringLiteral("2026-12-20"),
                                                               QStringLiteral("2026-12-20"),
                                                               true},
                                                              Berlin);
        QCOMPARE(volume.exitCode, 0);
        QVERIFY2(volume.out.startsWith(QStringLiteral(
                     "{\"all\":{\"bytes_unknown\":0,\"cheapest\":0,\"paid\":11,\"savings\":[4,3],"
                     "\"sessions\":1,\"totals\":[7,8]},")),
                 qPrintable(volume.out));
        const CompareCommandOutput output = runCompareCommand(testFolders(),
                                                              {{QStringLiteral("minute.rst")},
                                                               QStringLiteral("2026-12-15"),
                                                               QStringLiteral("2027-01-15"),
                                                               true},
                                                              Berlin);
        QCOMPARE(output.exitCode, 0);
        QVERIFY2(output.out.startsWith(QStringLiteral(
                     "{\"all\":{\"bytes_unknown\":1,\"cheapest\":1,\"paid\":17,\"savings\":[0,1],"
                     "\"sessions\":4,\"totals\":[17,16]},\"not_priced\":0,")),
                 qPrintable(output.out));
    }

    void refused_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("until");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("usage");
        QTest::newRow("a date of another form")
            << QStringList() << "15.12.2026"
            << "" << 2 << ""
            << "--since: \"15.12.2026\" is not a date of the form YYYY-MM-DD";
        QTest::newRow("a day that does not exist")
            << QStringList() << ""
            << "2027-02-30" << 2 << ""
            << "--until: \"2027-02-30\" is not a date of the form YYYY-MM-DD";
        QTest::newRow("until before since")
            << QStringList() << "2027-01-02"
            << "2027-01-01" << 2 << ""
            << "--until: 2027-01-01 comes before --since 2027-01-02";
        QTest::newRow("a file that cannot be read")
            << QStringList{QStringLiteral("minute.rst"), QStringLiteral("none.rst")} << ""
            << "" << 1 << "Tariffs/none.rst: the file cannot be read: No such file or directory\n"
            << "";
    }
    void refused() {
        QFETCH(QStringList, files);
        QFETCH(QString, since);
        QFETCH(QString, until);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QFETCH(QString, usage);
        const CompareCommandOutput output =
            runCompareCommand(testFolders(), {files, since, until, true}, Berlin);
        QCOMPARE(output.out, QString());
        QCOMPARE(output.err, err);
        QCOMPARE(output.usage, usage);
        QCOMPARE(output.exitCode, exitCode);
    }

    // Sessions metered by rulesets are priced again from the texts kept beside the history,
    // each with the volume its billing period carried before it, as the meter asked for it.
    void repricedUnderItsOwnTariff() {
        TempProgramDir own;
        own.writeMeterFiles();
        own.writeDefaultSettings();
        const QString db = own.file(QStringLiteral("History.sqlite"));
        // 1 for every MB begun beyond 1 MB a period, and 0.5 a call.
        QString volume, refused;
        QVERIFY(History::keepTariffText(db,
                                        "name=Data\nper_connection=0.5\ndefault=(0,0)\n"
                                        "volume_allowance=1MB\nper_volume=(1,1MB)\n",
                                        &volume)
                    .ok());
        QVERIFY(History::keepTariffText(db, "name=Old\ndefault=(1,60,5,6)\n", &refused).ok());
        const auto metered = [](History::SessionRecord s, const QString& hash) {
            s.tariff = QStringLiteral("Data");
            s.tariffHash = hash;
            return s;
        };
        History::Store store(db);
        // 600 kB: within the allowance. Then 600 kB more: 200 kB beyond it, one block.
        store.add(metered(session("2026-12-02T10:00:00", 60, 0.5, 500000, 100000), volume));
        store.add(metered(session("2026-12-03T10:00:00", 60, 1.5, 600000, 0), volume));
        // A bill the same tariff does not give again.
        store.add(metered(session("2026-12-04T10:00:00", 60, 5, 0, 0), volume));
        // Texts not there as named, or that no longer read.
        store.add(metered(session("2026-12-05T10:00:00", 60, 1, 0, 0), rulesetHash("gone")));
        store.add(metered(session("2026-12-06T10:00:00", 60, 1, 0, 0), refused));
        const CompareCommandOutput output =
            runCompareCommand(testFolders(), {{}, {}, {}, true}, Berlin);
        QCOMPARE(output.exitCode, 0);
        const QJsonObject repriced =
            QJsonDocument::fromJson(output.out.toUtf8()).object()[u"repriced"].toObject();
        QCOMPARE(QJsonDocument(repriced).toJson(QJsonDocument::Compact),
                 QByteArray("{\"checked\":5,\"differing\":["
                            "{\"metered\":5,\"repriced\":0.5,\"start\":\"2026-12-04T10:00:00+01:"
                            "00\",\"why\":\"the data volume of its billing period before it has "
                            "changed since, or the clock's time zone\"},"
                            "{\"metered\":1,\"repriced\":null,\"start\":\"2026-12-05T10:00:00+"
                            "01:00\",\"why\":\"metered by a ruleset whose kept text is missing "
                            "or changed\"},"
                            "{\"metered\":1,\"repriced\":null,\"start\":\"2026-12-06T10:00:00+"
                            "01:00\",\"why\":\"its ruleset is no longer read: Data, line 2: "
                            "\\\"(1,60,5,6)\\\" is not of the form (COST,SECONDS) or "
                            "(COST,SECONDS,AFTER)\"}],\"unchecked\":{}}"));
    }

    // A file of the folder the reader refuses is named, and the others compared.
    void refusedInTheFolder() {
        dir.write(QStringLiteral("Tariffs/bad.rst"),
                  "default=(1,60)\non () between (25:00..26:00) use (1,1)\n");
        const CompareCommandOutput output =
            runCompareCommand(testFolders(), {{}, {}, {}, false}, Berlin);
        QFile::remove(dir.file(QStringLiteral("Tariffs/bad.rst")));
        QCOMPARE(output.exitCode, 0);
        QVERIFY2(output.out.contains(QStringLiteral(
                     "Not compared: Tariffs/bad.rst, line 2: \"25:00\" is not a time of day\n")),
                 qPrintable(output.out));
        QVERIFY(output.out.contains(QStringLiteral("Plan 2: Volume (Tariffs/volume.rst)\n")));
    }
};

QTEST_GUILESS_MAIN(TestCompareCommand)
#include "tst_comparecommand.moc"
