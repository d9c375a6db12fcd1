#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/testsupport.h"
#include "tariff/tariff.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace SettingsFile;

namespace {
const QByteArray DefaultFile = "\"Rs.\"\r\n#FALSE#\r\n\"1.26\"\r\n\"180\"\r\n#FALSE#\r\n"
                               "1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n";

// The default file with line `line` (1-based) replaced.
QByteArray withLine(int line, const QByteArray& text) {
    QList<QByteArray> lines = DefaultFile.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}
} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void defaultsMatchShippedFile() {
        QCOMPARE(settingsFileBytes(dialogDefaults()), DefaultFile);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        QCOMPARE(dir.read("Tolvaro.ini"), DefaultFile);
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("pulse");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<QByteArray>("firstLines");
        QTest::newRow("empty symbol") << ""
                                      << "1.26"
                                      << "180" << false << QByteArray("\"\"\r\n");
        QTest::newRow("comma in symbol") << "Rs, new"
                                         << "1.26"
                                         << "180" << false << QByteArray("\"Rs, new\"\r\n");
        QTest::newRow("symbol after")
            << "$"
            << "0.5"
            << "60" << true << QByteArray("\"$\"\r\n#TRUE#\r\n\"0.5\"\r\n");
        QTest::newRow("blanks kept")
            << " Rs. "
            << " 2 "
            << "3" << false << QByteArray("\" Rs. \"\r\n#FALSE#\r\n\" 2 \"\r\n");
        QTest::newRow("non-ascii symbol") << "€"
                                          << "1"
                                          << "1" << false << QString("\"€\"\r\n").toUtf8();
    }
    void roundTrip() {
        QFETCH(QString, symbol);
        QFETCH(QString, units);
        QFETCH(QString, pulse);
        QFETCH(bool, suffix);
        QFETCH(QByteArray, firstLines);
        TempProgramDir dir;
        TestServices boxes;
        Settings record = dialogDefaults();
        record.CurrencySymbol = symbol;
        record.UnitsPerPulse = units;
        record.PulseLength = pulse;
        record.CurrencySuffix = suffix;
        record.MinimizeToTray = 1;
        settings = record;
        saveSettings(meterFiles(), settings);
        const QByteArray bytes = dir.read("Tolvaro.ini");
        QVERIFY(bytes.startsWith(firstLines));
        QCOMPARE(bytes.count("\r\n"), 12);
        settings = Settings{};
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(settings, record);
        QVERIFY(boxes.shown.isEmpty());
    }

    void moreThanTwelveLinesLoadsTwelveAndSavesTwelve() {
        TempProgramDir dir;
        TestServices boxes;
        dir.write("Tolvaro.ini", withLine(1, "\"$\"") + "\"extra\"\r\n#TRUE#\r\n");
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(settings.CurrencySymbol, QString("$"));
        QCOMPARE(settings.BeepOnIncrease, qint16(1));
        QVERIFY(boxes.shown.isEmpty());
        saveSettings(meterFiles(), settings);
        QCOMPARE(dir.read("Tolvaro.ini"), withLine(1, "\"$\""));
    }

    void missingFileIsCreatedWithStartingValues() {
        TempProgramDir dir;
        TestServices boxes;
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(settings, dialogDefaults());
        QCOMPARE(dir.read("Tolvaro.ini"), DefaultFile);
        QVERIFY(boxes.shown.isEmpty());
    }

    // A damaged item takes its starting value, the others keep theirs, one message names the
    // file and the line, and the file stays as it was.
    void damagedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::newRow("short file") << QByteArray("\"$\"\r\n#TRUE#\r\n\"2\"\r\n") << "line 4:";
        QTest::newRow("maybe for yes/no") << withLine(2, "#MAYBE#") << "line 2:";
        QTest::newRow("tick of 2") << withLine(9, "2") << "line 9:";
        QTest::newRow("pulse abc") << withLine(4, "\"abc\"") << "line 4:";
        QTest::newRow("pulse half a second") << withLine(4, "\"0.5\"") << "line 4:";
        QTest::newRow("units not a number") << withLine(3, "\"1,26x\"") << "line 3:";
        QTest::newRow("bare symbol holding a double quote") << withLine(1, "Rs\"E") << "line 1:";
        QTest::newRow("unterminated quote") << withLine(12, "\"1") << "line 12:";
        QTest::newRow("empty file") << QByteArray() << "line 1:";
        QTest::newRow("units 1e308") << withLine(3, "\"1e308\"") << "line 3:";
        QTest::newRow("units whose 1000-day bill overflows")
            << withLine(3, "\"1e303\"") << "line 3:";
        QTest::newRow("units whose 1000-day bill passes the limit")
            << withLine(3, "\"1e8\"") << "line 3:";
        QTest::newRow("negative units") << withLine(3, "\"-1.26\"") << "line 3:";
        QTest::newRow("pulse 1e308 minutes")
            << withLine(5, "#TRUE#").replace("\"180\"", "\"1e308\"") << "line 4:";
    }
    void damagedFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        TempProgramDir dir;
        TestServices boxes;
        dir.write("Tolvaro.ini", bytes);
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown[0].text.contains(dir.file("Tolvaro.ini")),
                 qPrintable(boxes.shown[0].text));
        QVERIFY2(boxes.shown[0].text.contains(line), qPrintable(boxes.shown[0].text));
        QCOMPARE(dir.read("Tolvaro.ini"), bytes);
        QVERIFY(Tariff::tariffProblem(settings).isEmpty());
    }

    // A warning lists at most three damaged lines and says how many more there are, and shows
    // a long item cut, so that its box is never larger than a screen.
    void longWarningIsCut_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("more"); // empty: none
        QTest::newRow("empty file: twelve damaged")
            << QByteArray() << QStringList{"line 1", "line 2", "line 3"} << "and 9 more";
        QTest::newRow("four damaged")
            << withLine(9, "2").replace("#FALSE#", "#MAYBE#").replace("\"180\"", "\"abc\"")
            << QStringList{"line 2", "line 5", "line 4"} << "and 1 more";
        QTest::newRow("two damaged")
            << withLine(9, "2").replace("#FALSE#\r\n\"1.26", "#MAYBE#\r\n\"1.26")
            << QStringList{"line 2", "line 9"} << QString();
        QTest::newRow("a very long item") << withLine(4, '"' + QByteArray(10000, 'x') + '"')
                                          << QStringList{"line 4"} << QString();
    }
    void longWarningIsCut() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, listed);
        QFETCH(QString, more);
        TempProgramDir dir;
        dir.write("Tolvaro.ini", bytes);
        const QStringList lines =
            loadSettings(meterFiles(), settings, Tariff::fileChecks()).split(u'\n');
        QStringList shown;
        for (const QString& line : lines) {
            if (line.startsWith("line ")) {
                shown << line.section(u':', 0, 0);
                QVERIFY2(line.size() <= 160, qPrintable(line.left(200)));
            }
        }
        QCOMPARE(shown, listed);
        QCOMPARE(lines.filter(QRegularExpression("^and \\d+ more$")),
                 more.isEmpty() ? QStringList() : QStringList{more});
    }

    void damagedItemsKeepTheGoodOnes() {
        TempProgramDir dir;
        TestServices boxes;
        QByteArray bytes = withLine(1, "\"USD\"");
        bytes = bytes.replace("\"180\"", "\"abc\"").replace("#FALSE#\r\n1\r\n", "#FALSE#\r\n7\r\n");
        dir.write("Tolvaro.ini", bytes);
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(settings.CurrencySymbol, QString("USD"));
        QCOMPARE(settings.PulseLength, QString("180"));
        QCOMPARE(settings.AutoDetect, qint16(1));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.contains("line 4:"));
        QVERIFY(boxes.shown[0].text.contains("line 6:"));
    }

    void textWithQuoteOrLineBreakDoesNotCrashTheReader() {
        TempProgramDir dir;
        TestServices boxes;
        Settings record = dialogDefaults();
        record.CurrencySymbol = "a\"b";
        QVERIFY(!Tariff::tariffProblem(record).isEmpty());
        dir.write("Tolvaro.ini", settingsFileBytes(record));
        showLoadWarning(boxes,
                        loadSettings(meterFiles(), settings,
                                     Tariff::fileChecks())); // damaged, reported, never a crash
        QCOMPARE(boxes.shown.size(), 1);
        record.CurrencySymbol = "a\r\nb";
        dir.write("Tolvaro.ini", settingsFileBytes(record));
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(boxes.shown.size(), 2);
    }

    // A file from a system that wrote its code page: the symbol is read as Windows-1252 and
    // saved back as UTF-8, the other items as they were.
    void singleByteSymbol_data() {
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("read");
        QTest::newRow("pound") << QByteArray("\xA3") << QString::fromUtf8("£");
        QTest::newRow("euro") << QByteArray("\x80") << QString::fromUtf8("€");
        QTest::newRow("yen and a dot") << QByteArray("\xA5.") << QString::fromUtf8("¥.");
        QTest::newRow("UTF-8 euro stays") << QByteArray("\xE2\x82\xAC") << QString::fromUtf8("€");
    }
    void singleByteSymbol() {
        QFETCH(QByteArray, symbol);
        QFETCH(QString, read);
        TempProgramDir dir;
        dir.write("Tolvaro.ini", withLine(1, '"' + symbol + '"'));
        QCOMPARE(loadSettings(meterFiles(), settings, Tariff::fileChecks()),
                 QString()); // nothing damaged
        QCOMPARE(settings.CurrencySymbol, read);
        Settings expected = dialogDefaults();
        expected.CurrencySymbol = read;
        QCOMPARE(settings, expected);
        saveSettings(meterFiles(), settings);
        QCOMPARE(dir.read("Tolvaro.ini"), withLine(1, '"' + read.toUtf8() + '"'));
    }

    // A settings file that is a symbolic link stays one: the save writes the file it names.
    void saveWritesThroughASymbolicLink() {
        TempProgramDir dir;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("Tolvaro.ini");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(DefaultFile);
        file.close();
        QVERIFY(QFile::link(target, dir.file("Tolvaro.ini")));
        settings = dialogDefaults();
        settings.CurrencySymbol = "$";
        saveSettings(meterFiles(), settings);
        QVERIFY(QFileInfo(dir.file("Tolvaro.ini")).isSymLink());
        QCOMPARE(dir.read("Tolvaro.ini"), withLine(1, "\"$\""));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"Tolvaro.ini"});
    }

    void unitsStayTextUnderEveryLocale() {
        QLocale::setDefault(QLocale("de_DE"));
        TempProgramDir dir;
        TestServices boxes;
        dir.write("Tolvaro.ini", DefaultFile);
        showLoadWarning(boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        QCOMPARE(settings.UnitsPerPulse, QString("1.26"));
        QCOMPARE(Tariff::unitsPerPulse(settings).value_or(0), 1.26);
        saveSettings(meterFiles(), settings);
        QCOMPARE(dir.read("Tolvaro.ini"), DefaultFile);
    }

    void failedSaveKeepsOldFile() {
        TempProgramDir dir;
        dir.write("Tolvaro.ini", DefaultFile);
        settings = dialogDefaults();
        settings.CurrencySymbol = "$";
        meterFiles().setWriteFailureForTesting(true);
        bool raised = false;
        try {
            saveSettings(meterFiles(), settings);
        } catch (const Platform::RuntimeError& e) {
            raised = true;
            QCOMPARE(e.number, int(Platform::DiskFull));
            QVERIFY(e.description.contains(dir.file("Tolvaro.ini")));
        }
        meterFiles().setWriteFailureForTesting(false);
        QVERIFY(raised);
        QCOMPARE(dir.read("Tolvaro.ini"), DefaultFile);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
