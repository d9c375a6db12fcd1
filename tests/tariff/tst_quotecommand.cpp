// The command line's quote: which tariff a name finds, the start times it takes, what it
// prints where, and its exit codes.
#include "cli/quotecommand.h"
#include "support/testsupport.h"

#include <QDir>
#include <QTest>

class TestQuoteCommand : public QObject {
    Q_OBJECT
private slots:
    void quote_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("usage");
        const QString at = QStringLiteral("2026-12-25T17:58:00");
        // The tariff, as a file or by name.
        QTest::newRow("the bill") << "evening.rst" << at << "180"
                                  << "" << false << 0 << "1.76\n"
                                  << ""
                                  << "";
        QTest::newRow("by its path") << "@/Tariffs/evening.rst" << at << "180"
                                     << "" << false << 0 << "1.76\n"
                                     << ""
                                     << "";
        QTest::newRow("a file name without .rst") << "evening" << at << "180"
                                                  << "" << false << 0 << "1.76\n"
                                                  << ""
                                                  << "";
        QTest::newRow("the tariff's name") << "Mobile per minute" << at << "120"
                                           << "" << false << 0 << "0.3\n"
                                           << ""
                                           << "";
        QTest::newRow("the tariff's name, in other case") << "mobile PER minute" << at << "120"
                                                          << "" << false << 0 << "0.3\n"
                                                          << ""
                                                          << "";
        QTest::newRow("a file name before a tariff's name") << "mobile" << at << "120"
                                                            << "" << false << 0 << "0.3\n"
                                                            << ""
                                                            << "";
        QTest::newRow("a name two tariffs have")
            << "Twin" << at << "60"
            << "" << false << 1 << ""
            << "\"Twin\" is the name of 2 tariffs in Tariffs/ (twin-a.rst, twin-b.rst): give the "
               "file instead\n"
            << "";
        QTest::newRow("no such tariff")
            << "nothing" << at << "60"
            << "" << false << 1 << ""
            << "\"nothing\" is no file, neither here nor in Tariffs/ (with or without .rst), nor "
               "the name of a tariff there\n"
            << "";
        QTest::newRow("no such file") << "none.rst" << at << "60"
                                      << "" << false << 1 << ""
                                      << "Tariffs/none.rst: the file cannot be read: No such "
                                         "file or directory\n"
                                      << "";
        QTest::newRow("a file refused") << "bad.rst" << at << "60"
                                        << "" << false << 1 << ""
                                        << "Tariffs/bad.rst, line 2: \"25:00\" is not a time of "
                                           "day\n"
                                        << "";
        QTest::newRow("a file refused, by its path")
            << "@/Tariffs/bad.rst" << at << "60"
            << "" << true << 1 << ""
            << "@/Tariffs/bad.rst, line 2: \"25:00\" is not a time of day\n"
            << "";
        QTest::newRow("with bytes") << "evening.rst" << at << "0"
                                    << "150001" << false << 0 << "1.34\n"
                                    << ""
                                    << "";
        QTest::newRow("json, naming the file it read")
            << "Evening" << at << "0"
            << "" << true << 0
            << "{\"bill\":1.26,\"bytes\":null,\"fee\":0,\"file\":\"@/Tariffs/evening.rst\","
               "\"from\":\"2026-12-25T17:58:00+01:00\",\"minimum_applied\":false,\"seconds\":0,"
               "\"tariff\":\"Evening\",\"units\":[{\"amount\":1.26,\"cost\":1.26,\"line\":2,"
               "\"priced_by\":\"default\",\"seconds\":180,\"units\":1}],\"volume_blocks\":0,"
               "\"volume_cost\":0}\n"
            << ""
            << "";
        // The start.
        QTest::newRow("a start to the minute") << "evening.rst"
                                               << "2026-12-25T17:58"
                                               << "180"
                                               << "" << false << 0 << "1.76\n"
                                               << ""
                                               << "";
        QTest::newRow("a start now, to the second")
            << "Mobile per minute"
            << "now"
            << "0"
            << "" << true << 0
            << "{\"bill\":0.1,\"bytes\":null,\"fee\":0,\"file\":\"@/Tariffs/mobile.rst\","
               "\"from\":\"2026-12-25T17:59:30+01:00\",\"minimum_applied\":false,\"seconds\":0,"
               "\"tariff\":\"Mobile per minute\",\"units\":[{\"amount\":0.1,\"cost\":0.1,"
               "\"line\":2,\"priced_by\":\"default\",\"seconds\":60,\"units\":1}],"
               "\"volume_blocks\":0,\"volume_cost\":0}\n"
            << ""
            << "";
        QTest::newRow("a date without time")
            << "evening.rst"
            << "2026-12-25"
            << "60"
            << "" << false << 2 << ""
            << ""
            << "--from: \"2026-12-25\" is not a local date and time of the form "
               "YYYY-MM-DDTHH:MM[:SS], nor now";
        QTest::newRow("a time the clocks skip")
            << "evening.rst"
            << "2026-03-29T02:30"
            << "60"
            << "" << false << 2 << ""
            << ""
            << "--from: 2026-03-29T02:30 does not exist in the local time zone: the clocks "
               "skip it";
        // The other arguments.
        QTest::newRow("negative seconds") << "evening.rst" << at << "-5"
                                          << "" << false << 2 << ""
                                          << ""
                                          << "--for: \"-5\" is not a number of seconds";
        // Ten years are priced at once; a longer session is refused before any pricing.
        QTest::newRow("ten years") << "evening.rst" << at << "315360000"
                                   << "" << false << 0 << "2312640.76\n"
                                   << ""
                                   << "";
        QTest::newRow("a second more than ten years")
            << "evening.rst" << at << "315360001"
            << "" << false << 1 << ""
            << "--for: 315360001 seconds is longer than 10 years (315360000 seconds)\n"
            << "";
        QTest::newRow("the most digits")
            << "evening.rst" << at << "999999999999999999"
            << "" << false << 1 << ""
            << "--for: 999999999999999999 seconds is longer than 10 years (315360000 seconds)\n"
            << "";
        QTest::newRow("bytes in words") << "evening.rst" << at << "5"
                                        << "lots" << false << 2 << ""
                                        << ""
                                        << "--bytes: \"lots\" is not a number of bytes";
    }
    void quote() {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, seconds);
        QFETCH(QString, bytes);
        QFETCH(bool, json);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, usage);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        QDir(dir.path()).mkdir(QStringLiteral("Tariffs"));
        dir.write(QStringLiteral("Tariffs/evening.rst"),
                  "name=Evening\ndefault=(1.26,180)\non () between (18:00..23:59) use (0.5,60)\n"
                  "per_volume=(0.02,50kB)\n");
        dir.write(QStringLiteral("Tariffs/mobile.rst"),
                  "name=Mobile per minute\ndefault=(0.1,60)\n");
        dir.write(QStringLiteral("Tariffs/twin-a.rst"), "name=Twin\ndefault=(1,60)\n");
        dir.write(QStringLiteral("Tariffs/twin-b.rst"), "name=Twin\ndefault=(2,60)\n");
        dir.write(QStringLiteral("Tariffs/bad.rst"),
                  "default=(1,60)\non () between (20:00..25:00) use (1,60)\n");
        file.replace(u'@', dir.path());
        out.replace(u'@', dir.path());
        err.replace(u'@', dir.path());
        const QTimeZone berlin("Europe/Berlin");
        const QDateTime now(QDate(2026, 12, 25), QTime(17, 59, 30, 750), berlin);
        const QuoteCommandOutput output =
            runQuoteCommand(testFolders(), {file, from, seconds, bytes, json}, berlin, now);
        QCOMPARE(output.out, out);
        QCOMPARE(output.err, err);
        QCOMPARE(output.usage, usage);
        QCOMPARE(output.exitCode, exitCode);
    }
};

QTEST_GUILESS_MAIN(TestQuoteCommand)
#include "tst_quotecommand.moc"
