// The command line's quote: what it prints where, and its exit codes.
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
        const QString at = QStringLiteral("2026-12-25T17:58:00");
        QTest::newRow("the bill") << "evening.rst" << at << "180"
                                  << "" << false << 0 << "1.76\n"
                                  << "";
        QTest::newRow("by its path") << "@/Tariffs/evening.rst" << at << "180"
                                     << "" << false << 0 << "1.76\n"
                                     << "";
        QTest::newRow("with bytes") << "evening.rst" << at << "0"
                                    << "150001" << false << 0 << "1.34\n"
                                    << "";
        QTest::newRow("json")
            << "evening.rst" << at << "0"
            << "" << true << 0
            << "{\"bill\":1.26,\"bytes\":null,\"fee\":0,\"from\":\"2026-12-25T17:58:00+01:00\","
               "\"minimum_applied\":false,\"seconds\":0,\"tariff\":\"Evening\",\"units\":[{"
               "\"amount\":1.26,\"cost\":1.26,\"line\":2,\"priced_by\":\"default\",\"seconds\":"
               "180,\"units\":1}],\"volume_blocks\":0,\"volume_cost\":0}\n"
            << "";
        QTest::newRow("a file refused") << "bad.rst" << at << "60"
                                        << "" << false << 1 << ""
                                        << "Tariffs/bad.rst, line 2: \"25:00\" is not a time of "
                                           "day\n";
        QTest::newRow("a file refused, by its path")
            << "@/Tariffs/bad.rst" << at << "60"
            << "" << true << 1 << ""
            << "@/Tariffs/bad.rst, line 2: \"25:00\" is not a time of day\n";
        QTest::newRow("no such file") << "none.rst" << at << "60"
                                      << "" << false << 1 << ""
                                      << "Tariffs/none.rst: the file cannot be read: No such "
                                         "file or directory\n";
        const QString tryHelp = QStringLiteral("\nTry 'Tolvaro --help' for more information.\n");
        QTest::newRow("a date without time")
            << "evening.rst"
            << "2026-12-25"
            << "60"
            << "" << false << 2 << ""
            << "Tolvaro: --from: \"2026-12-25\" is not a local date and time of the form "
               "YYYY-MM-DDTHH:MM:SS" +
                   tryHelp;
        QTest::newRow("a time the clocks skip")
            << "evening.rst"
            << "2026-03-29T02:30:00"
            << "60"
            << "" << false << 2 << ""
            << "Tolvaro: --from: \"2026-03-29T02:30:00\" is not a local date and time of the "
               "form YYYY-MM-DDTHH:MM:SS" +
                   tryHelp;
        QTest::newRow("negative seconds")
            << "evening.rst" << at << "-5"
            << "" << false << 2 << ""
            << "Tolvaro: --for: \"-5\" is not a number of seconds" + tryHelp;
        // Ten years are priced at once; a longer session is refused before any pricing.
        QTest::newRow("ten years") << "evening.rst" << at << "315360000"
                                   << "" << false << 0 << "2312640.76\n"
                                   << "";
        QTest::newRow("a second more than ten years")
            << "evening.rst" << at << "315360001"
            << "" << false << 1 << ""
            << "Tolvaro: --for: 315360001 seconds is longer than 10 years (315360000 seconds)\n";
        QTest::newRow("the most digits")
            << "evening.rst" << at << "999999999999999999"
            << "" << false << 1 << ""
            << "Tolvaro: --for: 999999999999999999 seconds is longer than 10 years (315360000 "
               "seconds)\n";
        QTest::newRow("bytes in words")
            << "evening.rst" << at << "5"
            << "lots" << false << 2 << ""
            << "Tolvaro: --bytes: \"lots\" is not a number of bytes" + tryHelp;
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
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        QDir(dir.path()).mkdir(QStringLiteral("Tariffs"));
        dir.write(QStringLiteral("Tariffs/evening.rst"),
                  "name=Evening\ndefault=(1.26,180)\non () between (18:00..23:59) use (0.5,60)\n"
                  "per_volume=(0.02,50kB)\n");
        dir.write(QStringLiteral("Tariffs/bad.rst"),
                  "default=(1,60)\non () between (20:00..25:00) use (1,60)\n");
        file.replace(u'@', dir.path());
        err.replace(u'@', dir.path());
        const QuoteCommandOutput output =
            runQuoteCommand({file, from, seconds, bytes, json}, QTimeZone("Europe/Berlin"));
        QCOMPARE(output.out, out);
        QCOMPARE(output.err, err);
        QCOMPARE(output.exitCode, exitCode);
    }
};

QTEST_GUILESS_MAIN(TestQuoteCommand)
#include "tst_quotecommand.moc"
