// Start-up over a temporary program directory with scripted message boxes. The cases that
// need a process of their own (the single-instance lock, the end of the program) run this
// test program again as a child.
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/notifier.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "support/privatebus.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "window/mainwindow.h"
#include "window/trayicon.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Header = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";

const QString CrashQuestion = QStringLiteral(
    "A crash has been detected! It seems like your system crashed or Tolvaro\n"
    "was not properly closed the last time you used it. Tolvaro will now attempt to recover\n"
    "your last metered bill. Do you want to do so?");

// The log header start-up writes, at the time of the services' clock.
QByteArray headerNow(Platform::Services& services) {
    return (QStringLiteral("--- Log started on ") + Platform::dateText(services.now()) +
            QStringLiteral(" at ") + Platform::timeText(services.now()) +
            QStringLiteral(" ---\r\n"))
        .toUtf8();
}

void writeSettings(const TempProgramDir& dir, const Settings& s) {
    dir.write(QStringLiteral("Tolvaro.ini"), SettingsFile::settingsFileBytes(s));
}

// The default settings and the meter files between sessions: total 25.2, no running bill.
void writeIdle(const TempProgramDir& dir) {
    writeSettings(dir, SettingsFile::dialogDefaults());
    dir.writeMeterFiles("25.2\r\n", "-7\r\n", Header);
}

// --- child processes -------------------------------------------------------------------

// Every message box the child shows goes to its standard output, one line each.
class ReportedBoxes : public Platform::Services {
public:
    Platform::Answer messageBox(const QString& text, const QString& title,
                                Platform::Buttons buttons, Platform::Icon icon) override {
        // The style number the box's buttons and icon add up to.
        const int style = int(buttons) + int(icon);
        QString line = title + u'|' + QString::number(style) + u'|' + text;
        line.replace(u'\n', QStringLiteral("\\n"));
        fprintf(stdout, "BOX %s\n", qPrintable(line));
        fflush(stdout);
        return buttons == Platform::Buttons::YesNo ? Platform::Answer::No : Platform::Answer::Ok;
    }
};

// Runs start-up in the directory the parent names; then, by mode, waits (holding the lock)
// or closes the window as the title bar's close button does.
int childMain(int argc, char** argv, const QByteArray& mode) {
    QApplication app(argc, argv);
    TempProgramDir programDir(qEnvironmentVariable("TOLVARO_CHILD_DIR"));
    ReportedBoxes boxes;
    Settings settings; // start-up reads the file into it
    WindowFixture f(settings, boxes);
    MainWindow& form = f.form;
    f.startUp();
    fprintf(stdout, "READY\n");
    fflush(stdout);
    QTimer shown;
    if (mode == "hidden") {
        // Hidden where nothing brings it back; "SHOWN" once something has shown it again.
        form.hide();
        QObject::connect(&shown, &QTimer::timeout, [&] {
            if (form.isVisible() && !form.isMinimized()) {
                fprintf(stdout, "SHOWN\n");
                fflush(stdout);
                shown.stop();
            }
        });
        shown.start(20);
    }
    if (mode == "close") {
        meterFiles().storeRunningBill(3.78); // as the bill tick of a running session leaves it
        form.close();
        fprintf(stdout, "STILL RUNNING\n");
        return 3;
    }
    return app.exec();
}

struct Child {
    QProcess process;
    explicit Child(const QString& mode, const QString& dir, const QString& user = {},
                   const QMap<QString, QString>& extraEnvironment = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = extraEnvironment.begin(); it != extraEnvironment.end(); ++it)
            env.insert(it.key(), it.value());
        env.insert(QStringLiteral("TOLVARO_CHILD"), mode);
        env.insert(QStringLiteral("TOLVARO_CHILD_DIR"), dir);
        process.setProcessEnvironment(env);
        const QString self = QCoreApplication::applicationFilePath();
        if (user.isEmpty())
            process.start(self);
        else
            process.start(QStringLiteral("setpriv"),
                          {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                           QStringLiteral("--clear-groups"), self});
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QStringList boxes() {
        QStringList out;
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("BOX "))
                out << QString::fromUtf8(line.mid(4));
        return out;
    }
    bool waitFor(const QByteArray& marker) {
        for (int i = 0; i < 100 && !output.contains(marker); ++i) {
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning)
                break;
        }
        output += process.readAllStandardOutput();
        return output.contains(marker);
    }
    bool finish() {
        const bool done = process.state() == QProcess::NotRunning || process.waitForFinished(10000);
        output += process.readAllStandardOutput();
        return done;
    }
    QByteArray output;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    // Every test's clock; the boxes a test scripts itself take over from it.
    std::optional<TestServices> services;

private slots:
    void init() {
        services.emplace();
        services->wallClock = [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)); };
    }
    void cleanup() { services.reset(); }

    // The sequence end to end over the meter files; each row gives the files before and
    // after, the answer to the crash question, the boxes by title and the total shown.
    void sequence_data() {
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<QByteArray>("crash");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("crashRecovery");
        QTest::addColumn<int>("autoReset");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QByteArray>("totalAfter");
        QTest::addColumn<QByteArray>("crashAfter");
        QTest::addColumn<QByteArray>("logAdded"); // after the old log, or "<new>" + header
        QTest::addColumn<QString>("shown");

        const QByteArray none = "<missing>";
        const QByteArray fresh = "<new>";
        const int yes = int(Platform::Answer::Yes), no = int(Platform::Answer::No);
        const QByteArray damaged =
            "-- system crashed, could not recover bill due to damaged protection file.\r\n";
        const QStringList crashFailed{"Attention!", "Crash Recovery failed"};

        QTest::newRow("first run")
            << none << none << none << 1 << 0 << false << no << QStringList{"Welcome!", "Done"}
            << QByteArray("0\r\n") << QByteArray("-7\r\n") << fresh << "Rs. 0";
        QTest::newRow("only the log missing: total kept")
            << QByteArray("25.2\r\n") << QByteArray("-7\r\n") << none << 1 << 0 << false << no
            << QStringList{"Welcome!", "Done"} << QByteArray("25.2\r\n") << QByteArray("-7\r\n")
            << fresh << "Rs. 25.2";
        QTest::newRow("only the crash file missing: total and log kept")
            << QByteArray("25.2\r\n") << none << Header << 1 << 0 << false << no
            << QStringList{"Welcome!", "Done"} << QByteArray("25.2\r\n") << QByteArray("-7\r\n")
            << QByteArray() << "Rs. 25.2";
        QTest::newRow("idle marker") << QByteArray("10\r\n") << QByteArray("-7\r\n") << Header << 1
                                     << 0 << false << no << QStringList{} << QByteArray("10\r\n")
                                     << QByteArray("-7\r\n") << QByteArray() << "Rs. 10";
        QTest::newRow("crash 2.52, Yes")
            << QByteArray("10\r\n") << QByteArray("2.52\r\n") << Header << 1 << 0 << false << yes
            << QStringList{"Attention!", "Done"} << QByteArray("12.52\r\n") << QByteArray("-7\r\n")
            << QByteArray("-- system crashed! Bill: Rs. 2.52\r\n") << "Rs. 12.52";
        QTest::newRow("crash 2.52, No")
            << QByteArray("10\r\n") << QByteArray("2.52\r\n") << Header << 1 << 0 << false << no
            << QStringList{"Attention!"} << QByteArray("10\r\n") << QByteArray("-7\r\n")
            << QByteArray("-- system crashed, user chose not to recover.\r\n") << "Rs. 10";
        QTest::newRow("crash 0, Yes ignored")
            << QByteArray("10\r\n") << QByteArray("0\r\n") << Header << 1 << 0 << false << yes
            << crashFailed << QByteArray("10\r\n") << QByteArray("-7\r\n") << damaged << "Rs. 10";
        QTest::newRow("crash empty line")
            << QByteArray("10\r\n") << QByteArray("\r\n") << Header << 1 << 0 << false << no
            << crashFailed << QByteArray("10\r\n") << QByteArray("-7\r\n") << damaged << "Rs. 10";
        QTest::newRow("crash zero bytes")
            << QByteArray("10\r\n") << QByteArray("") << Header << 1 << 0 << false << yes
            << crashFailed << QByteArray("10\r\n") << QByteArray("-7\r\n") << damaged << "Rs. 10";
        QTest::newRow("crash garbage")
            << QByteArray("10\r\n") << QByteArray("x2.5\r\n") << Header << 1 << 0 << false << yes
            << crashFailed << QByteArray("10\r\n") << QByteArray("-7\r\n") << damaged << "Rs. 10";
        // A crash value that cannot be a bill is damage too, whatever the answer.
        for (const char* value : {"-5.04", "1e308", "1e13", "inf", "nan", "2,52"})
            QTest::addRow("crash %s, Yes: damaged", value)
                << QByteArray("10\r\n") << QByteArray(value) + "\r\n"
                << Header << 1 << 0 << false << yes << crashFailed << QByteArray("10\r\n")
                << QByteArray("-7\r\n") << damaged << "Rs. 10";
        QTest::newRow("crash just below the limit, Yes")
            << QByteArray("0.01\r\n") << QByteArray("9999999999999.98\r\n") << Header << 1 << 0
            << false << yes << QStringList{"Attention!", "Done"}
            << QByteArray("9999999999999.99\r\n") << QByteArray("-7\r\n")
            << QByteArray("-- system crashed! Bill: Rs. 9999999999999.98\r\n")
            << "Rs. 9999999999999.99";
        QTest::newRow("CrashRecovery 0: crash value left alone")
            << QByteArray("10\r\n") << QByteArray("2.52\r\n") << Header << 0 << 0 << false << yes
            << QStringList{} << QByteArray("10\r\n") << QByteArray("2.52\r\n") << QByteArray()
            << "Rs. 10";
        QTest::newRow("AutoResetLogs 1 after a recovery")
            << QByteArray("10\r\n") << QByteArray("2.52\r\n") << Header << 1 << 1 << false << yes
            << QStringList{"Attention!", "Done"} << QByteArray("0\r\n") << QByteArray("-7\r\n")
            << fresh << "Rs. 0";
        QTest::newRow("total 12.6, symbol first")
            << QByteArray("12.6\r\n") << QByteArray("-7\r\n") << Header << 1 << 0 << false << no
            << QStringList{} << QByteArray("12.6\r\n") << QByteArray("-7\r\n") << QByteArray()
            << "Rs. 12.6";
        QTest::newRow("total 12.6, symbol after")
            << QByteArray("12.6\r\n") << QByteArray("-7\r\n") << Header << 1 << 0 << true << no
            << QStringList{} << QByteArray("12.6\r\n") << QByteArray("-7\r\n") << QByteArray()
            << " 12.6 Rs.";
    }
    void sequence() {
        QFETCH(QByteArray, total);
        QFETCH(QByteArray, crash);
        QFETCH(QByteArray, log);
        QFETCH(int, crashRecovery);
        QFETCH(int, autoReset);
        QFETCH(bool, suffix);
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        QFETCH(QByteArray, totalAfter);
        QFETCH(QByteArray, crashAfter);
        QFETCH(QByteArray, logAdded);
        QFETCH(QString, shown);

        TempProgramDir dir;
        Settings s = SettingsFile::dialogDefaults();
        s.CrashRecovery = qint16(crashRecovery);
        s.AutoResetLogs = qint16(autoReset);
        s.CurrencySuffix = suffix;
        writeSettings(dir, s);
        const QList<QPair<QString, QByteArray>> files{
            {"Total.txt", total}, {"Crash.qvx", crash}, {"Log.txt", log}};
        for (const auto& [name, bytes] : files)
            if (bytes != "<missing>")
                dir.write(name, bytes);

        TestServices boxes(&*services);
        boxes.answer(Platform::Answer(answer));
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        f.startUp();

        QCOMPARE(boxes.titles(), titles);
        QCOMPARE(dir.read("Total.txt"), totalAfter);
        QCOMPARE(dir.read("Crash.qvx"), crashAfter);
        if (logAdded == "<new>")
            QCOMPARE(dir.read("Log.txt"), headerNow(boxes));
        else
            QCOMPARE(dir.read("Log.txt"), log + logAdded);
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->text(), shown);
        QVERIFY(form.isVisible());
        QVERIFY(pollTimer(form.meter())->isActive());
        QCOMPARE(form.trayIcon().tip(), QStringLiteral("Tolvaro (Offline)"));
    }

    // The steps in their order as the boxes meet them: the first run's boxes before the
    // window shows, the settings' warning over the shown window, the crash question and its
    // answer before the tray icon, the reset after the recovery, the poll only at the end.
    void stepsInOrder() {
        TempProgramDir dir;
        Settings s = SettingsFile::dialogDefaults();
        s.AutoResetLogs = 1;
        QList<QByteArray> lines = SettingsFile::settingsFileBytes(s).split('\n');
        lines[3] = "\"abc\"\r"; // a pulse length that is no number: the load warns
        dir.write("Tolvaro.ini", lines.join('\n'));
        dir.write("Crash.qvx", "2.52\r\n"); // the total and the log missing: a first run
        TestServices boxes(&*services);
        WindowFixture f(settings, boxes);
        QStringList seen;
        boxes.respond = [&](const TestServices::Shown& box) {
            seen << QStringLiteral("%1: window %2, tray %3, poll %4")
                        .arg(box.title, f.form.isVisible() ? "shown" : "hidden",
                             f.form.trayIcon().icon() ? "yes" : "no",
                             pollTimer(f.meter)->isActive() ? "due" : "off");
            return box.buttons == Platform::Buttons::YesNo ? Platform::Answer::Yes
                                                           : Platform::Answer::Ok;
        };
        f.startUp();
        QCOMPARE(seen, (QStringList{"Welcome!: window hidden, tray no, poll off",
                                    "Done: window hidden, tray no, poll off",
                                    "Tolvaro: window shown, tray no, poll off",
                                    "Attention!: window shown, tray no, poll off",
                                    "Done: window shown, tray no, poll off"}));
        QVERIFY(boxes.shown[2].text.contains(QStringLiteral("line 4")));
        QVERIFY(boxes.shown[4].text.contains(QStringLiteral("Rs. 2.52")));
        QCOMPARE(dir.read("Total.txt"), QByteArray("0\r\n")); // recovered, then reset
        QCOMPARE(dir.read("Log.txt"), headerNow(boxes));
        QVERIFY(f.form.trayIcon().icon());
        QVERIFY(pollTimer(f.meter)->isActive());
    }

    // The exact texts, styles and order of the boxes of a first run and a recovery.
    void messageTexts() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.write("Crash.qvx", "2.52\r\n");
        TestServices boxes(&*services);
        boxes.answer(Platform::Answer::Ok);
        boxes.answer(Platform::Answer::Ok);
        boxes.answer(Platform::Answer::Yes);
        WindowFixture f(settings, boxes);
        f.startUp();
        QCOMPARE(boxes.shown.size(), 4);
        QCOMPARE(boxes.shown[0].text,
                 QStringLiteral("It appears that this is the first time you are running "
                                "Tolvaro.\nA few important files will now be created which is "
                                "necessary."));
        QCOMPARE(boxes.shown[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown[0].icon, Platform::Icon::Information);
        QCOMPARE(boxes.shown[1].text,
                 QStringLiteral("The files have been created! You may now use Tolvaro."));
        QCOMPARE(boxes.shown[1].buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown[1].icon, Platform::Icon::None);
        QCOMPARE(boxes.shown[2].text, CrashQuestion);
        QCOMPARE(boxes.shown[2].buttons, Platform::Buttons::YesNo);
        QCOMPARE(boxes.shown[2].icon, Platform::Icon::Question);
        QCOMPARE(boxes.shown[3].text,
                 QStringLiteral("Your previous bill (Rs. 2.52) has been recovered."));
        QCOMPARE(boxes.shown[3].buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown[3].icon, Platform::Icon::Information);
    }

    // A killed session kept apart from the total (its ruleset billed in another currency than
    // the settings', as its history row says): the question names its bill in its currency,
    // and Yes records it recovered in the log and the history without adding it to the total.
    // A killed session in the settings' currency is recovered into the total as ever.
    void recoveryOfASessionKeptApart_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QString>("tariff");
        QTest::addColumn<QString>("question");  // %1 in the crash question's last line
        QTest::addColumn<QString>("recovered"); // the bill as the log's record and box name it
        QTest::addColumn<QByteArray>("total");  // Total.txt after it
        QTest::newRow("EUR after") << "EUR" << true << "Evening"
                                   << " (2.52 EUR)"
                                   << "EUR 2.52" << QByteArray("25.2\r\n");
        QTest::newRow("Rs. after") << "Rs." << true << "Evening"
                                   << " (2.52 Rs.)"
                                   << "Rs. 2.52" << QByteArray("25.2\r\n");
        QTest::newRow("ruleset in Rs.") << "Rs." << false << "Evening"
                                        << ""
                                        << "Rs. 2.52" << QByteArray("27.72\r\n");
        QTest::newRow("Settings tariff") << "Rs." << false << ""
                                         << ""
                                         << "Rs. 2.52" << QByteArray("27.72\r\n");
    }
    void recoveryOfASessionKeptApart() {
        QFETCH(QString, symbol);
        QFETCH(bool, after);
        QFETCH(QString, tariff);
        QFETCH(QString, question);
        QFETCH(QString, recovered);
        QFETCH(QByteArray, total);
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        const QByteArray log =
            "--- Log started on 1/1/2026 at 0:00:00 ---\r\n\r\n1/1/20261:00:00 PM";
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", log);
        {
            History::Store history(History::databasePath(testFolders()));
            History::SessionRecord open;
            open.setStart(QDateTime(QDate(2026, 1, 1), QTime(13, 0), Qt::LocalTime));
            open.setEnd(open.start());
            open.key = QStringLiteral("session-1");
            open.symbol = symbol;
            open.symbolAfter = after;
            open.tariff = tariff;
            history.add(open);
        }
        TestServices boxes(&*services);
        boxes.answer(Platform::Answer::Yes);
        WindowFixture f(settings, boxes);
        f.startUp();
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[0].text,
                 QString(CrashQuestion).replace("bill. Do", "bill" + question + ". Do"));
        QCOMPARE(boxes.shown[1].text,
                 QStringLiteral("Your previous bill (%1) has been recovered.").arg(recovered));
        QCOMPARE(dir.read("Total.txt"), total);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(dir.read("Log.txt"),
                 log + "-- system crashed! Bill: " + recovered.toUtf8() + "\r\n");
        std::vector<History::SessionRecord> rows;
        f.form.history().store()->forEach(
            [&](const History::SessionRecord& r) { rows.push_back(r); });
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].ended, History::HowEnded::Recovered);
        QCOMPARE(rows[0].bill, 2.52);
        QCOMPARE(rows[0].symbol, symbol);
    }

    void damagedText() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.writeMeterFiles("0\r\n", "0\r\n");
        TestServices boxes(&*services);
        WindowFixture f(settings, boxes);
        f.startUp();
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].text,
                 QStringLiteral("Sorry, Tolvaro was unable to recover the previous bill, "
                                "because\nthe crash-protection file is damaged. Tolvaro will now "
                                "repair\nthe file so that future recoveries are possible."));
        QCOMPARE(boxes.shown[1].buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown[1].icon, Platform::Icon::Information);
    }

    // From the meter files' opening on, an error gives the error box with its code and a line
    // naming the file and the reason, and the program ends without a tray icon.
    void errorBox_data() {
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<QByteArray>("crash"); // empty: Crash.qvx is a directory
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("detail"); // %1: the program directory
        QTest::newRow("Total.txt of zero bytes") << QByteArray("") << QByteArray("-7\r\n") << 62
                                                 << "Input past end of file: %1/Total.txt";
        QTest::newRow("Total.txt not a number")
            << QByteArray("abc\r\n") << QByteArray("-7\r\n") << 13
            << "Type mismatch: %1/Total.txt holds \"abc\", which is not a number";
        QTest::newRow("recovery into a total that is not a number")
            << QByteArray("abc\r\n") << QByteArray("2.52\r\n") << 13
            << "Type mismatch: %1/Total.txt holds \"abc\", which is not a number";
        // A total that cannot be right is reported naming the file, and is never written over.
        const QString range = "Type mismatch: %1/Total.txt holds \"%2\", which is not a total a "
                              "meter can hold (from 0 to below 10000000000000)";
        const QString text = "Type mismatch: %1/Total.txt holds \"%2\", which is not a number";
        for (const char* value : {"-5.04", "1e308"}) {
            QTest::addRow("Total.txt %s", value)
                << QByteArray(value) + "\r\n"
                << QByteArray("-7\r\n") << 13 << range.arg("%1", QLatin1String(value));
            QTest::addRow("recovery into Total.txt %s", value)
                << QByteArray(value) + "\r\n"
                << QByteArray("2.52\r\n") << 13 << range.arg("%1", QLatin1String(value));
        }
        for (const char* value : {"inf", "nan", "2,52"})
            QTest::addRow("Total.txt %s", value)
                << QByteArray(value) + "\r\n"
                << QByteArray("-7\r\n") << 13 << text.arg("%1", QLatin1String(value));
        QTest::newRow("Crash.qvx a directory")
            << QByteArray("0\r\n") << QByteArray() << 75
            << "Path/File access error: cannot read %1/Crash.qvx (Is a directory)";
    }
    void errorBox() {
        QFETCH(QByteArray, total);
        QFETCH(QByteArray, crash);
        QFETCH(int, code);
        QFETCH(QString, detail);
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.writeMeterFiles(total, crash, Header);
        if (crash.isEmpty()) {
            QVERIFY(QFile::remove(dir.file("Crash.qvx")));
            QVERIFY(QDir(dir.path()).mkdir("Crash.qvx"));
        }
        TestServices boxes(&*services);
        boxes.answer(Platform::Answer::Yes);
        boxes.catchEnd = true;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        QVERIFY_THROWS_EXCEPTION(Platform::ProgramEnded, f.startUp());
        QCOMPARE(boxes.shown.last().title, QStringLiteral("Ta-da!"));
        QCOMPARE(boxes.shown.last().buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown.last().icon, Platform::Icon::Critical);
        QCOMPARE(boxes.shown.last().text,
                 QStringLiteral("An error has been encountered! No, it's not your fault.\n"
                                "Sometimes, Windows just screws up. Anyway...\n\n"
                                "Error code: %1\nError source: Tolvaro\n"
                                "Please report the exact problem with the above information.\n")
                         .arg(code) +
                     detail.arg(dir.path()));
        // The poll never started: a change of the connection does not make it due.
        emit form.meter().connection().changed();
        QVERIFY(!pollTimer(form.meter())->isActive());
        QVERIFY(form.trayIcon().tip().isEmpty());
        QCOMPARE(dir.read("Total.txt"), total); // a failed recovery changes nothing
        QCOMPARE(dir.read("Log.txt"), Header);
    }

    // Files that are not what they should be: each of the four files as a FIFO, a directory, a
    // link to /dev/zero, 1 GB long, or a symbolic link to a good file elsewhere. Start-up never
    // waits on one and never reads one whole: within a second it either runs, or shows a box
    // naming the file and the reason and ends; no file is changed either way.
    void hostileFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // empty: start-up runs
        const QStringList names{"Tolvaro.ini", "Total.txt", "Crash.qvx", "Log.txt"};
        for (const QString& name : names) {
            const QString fifo = "not a regular file";
            QTest::addRow("%s FIFO", qPrintable(name)) << name << "fifo" << fifo;
            QTest::addRow("%s directory", qPrintable(name)) << name << "directory"
                                                            << "Is a directory";
            QTest::addRow("%s /dev/zero", qPrintable(name)) << name << "devzero" << fifo;
            QTest::addRow("%s 1 GB", qPrintable(name)) << name << "huge" << QString();
            QTest::addRow("%s symbolic link", qPrintable(name)) << name << "symlink" << QString();
        }
    }
    void hostileFiles() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempProgramDir dir;
        writeIdle(dir);
        const QStringList names{"Tolvaro.ini", "Total.txt", "Crash.qvx", "Log.txt"};
        QMap<QString, QByteArray> before;
        for (const QString& each : names)
            before[each] = dir.read(each);
        const QByteArray good = before.value(name);
        const QByteArray path = QFile::encodeName(dir.file(name));
        QTemporaryDir elsewhere;
        QVERIFY(QFile::remove(dir.file(name)));
        if (isHostileKind(kind)) {
            QVERIFY(makeHostileFile(dir.file(name), kind));
        } else if (kind == "huge") {
            QFile f(dir.file(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(good);
            QVERIFY(f.resize(qint64(1) << 30)); // sparse: the rest reads as zero bytes
        } else {
            QFile f(elsewhere.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(good);
            f.close();
            QVERIFY(QFile::link(f.fileName(), dir.file(name)));
        }
        QElapsedTimer clock;
        clock.start();
        Child child(QStringLiteral("hold"), dir.path());
        const bool ready = child.waitFor("READY");
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        if (reason.isEmpty()) {
            QVERIFY2(ready, child.output.constData());
            QVERIFY2(child.boxes().isEmpty(), qPrintable(child.boxes().join(u'\n')));
        } else {
            QVERIFY(!ready);
            QVERIFY(child.finish());
            QCOMPARE(child.process.exitCode(), 1);
            const QStringList boxes = child.boxes();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes[0].contains(dir.file(name)) && boxes[0].contains(reason),
                     qPrintable(boxes[0]));
        }
        for (const QString& other : names)
            if (other != name)
                QCOMPARE(dir.read(other), before.value(other));
        QFileInfo info(dir.file(name));
        if (kind == "symlink") {
            QVERIFY(info.isSymLink());
            QCOMPARE(dir.read(name), good);
        }
        if (kind == "huge")
            QCOMPARE(info.size(), qint64(1) << 30);
    }

    // A change cut short whose record cannot be carried out never stops the start: the record is
    // set aside, one warning box names both paths in lines short enough to show whole and says
    // what to check, and the meter files stay as they were.
    void unusableIntentRecord_data() {
        QTest::addColumn<QByteArray>("record"); // "fifo": a FIFO in its place
        QTest::addColumn<QString>("problem");
        const auto stop = [](const QByteArray& bill, const QByteArray& total, qint64 logSize) {
            return "Tolvaro pending change\nkind stop\nbill " + bill + "\ntotal " + total +
                   "\nlog-size " + QByteArray::number(logSize) + "\nlog " +
                   QByteArray(" - 1:00:00 PM Bill: Rs. 2.52").toBase64() + "\nkey \n";
        };
        QTest::newRow("garbage") << QByteArray("garbage\r\n") << "no heading";
        QTest::newRow("FIFO") << QByteArray("fifo") << "not a regular file";
        QTest::newRow("log size 0")
            << stop("2.52", "25.2", 0) << "a log size that does not match the log";
        QTest::newRow("total overflows")
            << stop("1e308", "1e308", Header.size()) << "a total too large to store";
        QTest::newRow("bill -1000")
            << stop("-1000", "25.2", Header.size()) << "an amount that cannot be right";
        QTest::newRow("total 1e308")
            << stop("0", "1e308", Header.size()) << "a total too large to store";
    }
    void unusableIntentRecord() {
        QFETCH(QByteArray, record);
        QFETCH(QString, problem);
        TempProgramDir dir;
        writeIdle(dir);
        if (record == "fifo")
            QVERIFY(makeHostileFile(dir.file("Pending.txt"), QStringLiteral("fifo")));
        else
            dir.write("Pending.txt", record);
        Child child(QStringLiteral("hold"), dir.path());
        QVERIFY2(child.waitFor("READY"), child.output.constData());
        const QStringList boxes = child.boxes();
        QCOMPARE(boxes.size(), 1);
        const QStringList parts = boxes[0].split(u'|');
        QCOMPARE(parts.value(0), QString("Attention!"));
        const QStringList lines = parts.value(2).split(QStringLiteral("\\n"));
        const QString aside = dir.file("Pending.txt.damaged");
        QVERIFY2(lines.contains(dir.file("Pending.txt")) && lines.contains(aside) &&
                     parts.value(2).contains(problem) && parts.value(2).contains("check"),
                 qPrintable(parts.value(2)));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 60 || line.startsWith(dir.path()), qPrintable(line));
        QVERIFY(!QFileInfo(dir.file("Pending.txt")).exists());
        QVERIFY(QFileInfo(aside).exists());
        QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
    }

    // A history that cannot be used never stops the meter: start-up runs without opening it, the
    // first session's start tells the user once which file and why, sessions still reach the
    // total and the log, and asking for the History window tells it again instead of ending the
    // program.
    void unusableHistory_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << "garbage"
                                        << "is not a database";
        QTest::newRow("a directory") << "directory"
                                     << "History.sqlite";
        QTest::newRow("of a newer version") << "newer"
                                            << "is of a newer version";
    }
    void unusableHistory() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempProgramDir dir;
        writeIdle(dir);
        const QString history = dir.file(QStringLiteral("History.sqlite"));
        if (kind == "garbage") {
            dir.write(QStringLiteral("History.sqlite"), QByteArray(4096, '\x5a'));
        } else if (kind == "directory") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("History.sqlite")));
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
            db.setDatabaseName(history);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=999")));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        TestServices boxes(&*services);
        boxes.catchEnd = true;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        f.startUp();
        QVERIFY(pollTimer(form.meter())->isActive());
        QCoreApplication::processEvents();
        QVERIFY(boxes.shown.isEmpty());

        form.on_btnHelp_clicked(); // a quick start, and the same again ends it
        SOON_COMPARE(boxes.shown.size(), 1);
        const TestServices::Shown told = boxes.shown.first();
        QCOMPARE(told.title, QStringLiteral("Tolvaro"));
        QCOMPARE(told.icon, Platform::Icon::Exclamation);
        QVERIFY2(told.text.contains(history) && told.text.contains(reason), qPrintable(told.text));
        form.on_btnHelp_clicked();
        QTest::qWait(50);                // the time in which a second box would have come
        QCOMPARE(boxes.shown.size(), 1); // told once, not at every write
        QCOMPARE(dir.read("Total.txt"), QByteArray("26.46\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QVERIFY(dir.read("Log.txt").contains("Bill: Rs. 1.26"));

        form.on_mPopHistory_triggered();
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.last().text, told.text);
    }

    // Start-up leaves the history closed (no SQLite for a run that meters nothing). Its first use
    // opens it, before any change to the log, so that a history made then takes in every session
    // of the log, even when that use is a reset that empties the log.
    void historyAtFirstUse_data() {
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("own");
        QTest::newRow("none") << "none" << 0 << 0;
        QTest::newRow("a session") << "session" << 2 << 1;
        QTest::newRow("Reset Log") << "reset" << 2 << 0;
        QTest::newRow("AutoResetLogs at start-up") << "autoreset" << 2 << 0;
    }
    void historyAtFirstUse() {
        QFETCH(QString, use);
        QFETCH(int, imported);
        QFETCH(int, own);
        TempProgramDir dir;
        Settings s = SettingsFile::dialogDefaults();
        s.AutoResetLogs = use == "autoreset" ? 1 : 0;
        writeSettings(dir, s);
        dir.writeMeterFiles("25.2\r\n", "-7\r\n",
                            Header + "12/6/20262:25:10 PM - 2:40:11 PM Bill: Rs. 6.3\r\n"
                                     "12/7/20269:00:00 AM - 9:03:00 AM Bill: Rs. 1.26\r\n");
        TestServices boxes(&*services);
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        // The import is told by a notification (here: no notification service, so the
        // fallback), never by a box that would stand modal over the running session.
        QList<QPair<QString, QString>> notes;
        form.history().notifier().setFallback([&](const QString& summary, const QString& body) {
            notes.append({summary, body});
        });
        f.startUp();
        if (use == "session") {
            form.on_btnHelp_clicked();
            // The import's note waits until the start is done: the session runs meanwhile.
            QVERIFY(notes.isEmpty());
            QCOMPARE(dir.read("Crash.qvx"), QByteArray("1.26\r\n"));
            QCoreApplication::processEvents();
            form.on_btnHelp_clicked();
        } else if (use == "reset") {
            meterFiles().reset(boxes);
        }
        QCoreApplication::processEvents();
        QVERIFY(boxes.shown.isEmpty());
        if (use == "none") {
            QVERIFY(notes.isEmpty());
            QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("History.sqlite"))));
            return;
        }
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0].first, QStringLiteral("History"));
        QCOMPARE(notes[0].second,
                 QStringLiteral("The history now holds the 2 sessions of the log."));
        int importedRows = 0, ownRows = 0;
        form.history().store()->forEach(
            [&](const History::SessionRecord& r) { ++(r.imported ? importedRows : ownRows); });
        QCOMPARE(importedRows, imported);
        QCOMPARE(ownRows, own);
    }

    // A second start, after its box, asks the running copy over the session bus to show its
    // window, which may be hidden where no tray brings it back; a copy that keeps other files
    // is not asked.
    void secondStartShowsTheRunningWindow() {
        PrivateBus bus;
        if (bus.address.isEmpty())
            QSKIP("no dbus-daemon for a bus of the test's own");
        const QMap<QString, QString> env{{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address}};
        TempProgramDir dir, elsewhere;
        for (const TempProgramDir* d : {&dir, &elsewhere}) {
            writeSettings(*d, SettingsFile::dialogDefaults());
            d->writeMeterFiles("12.6\r\n", "-7\r\n", Header);
        }
        Child first(QStringLiteral("hidden"), dir.path(), {}, env);
        Child other(QStringLiteral("hidden"), elsewhere.path(), {}, env);
        QVERIFY2(first.waitFor("READY"), first.output.constData());
        QVERIFY2(other.waitFor("READY"), other.output.constData());
        QVERIFY(!first.output.contains("SHOWN"));

        Child second(QStringLiteral("hold"), dir.path(), {}, env);
        QVERIFY(second.finish());
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.boxes(),
                 QStringList{"Can't do it!|64|Tolvaro is already running! You cannot run it "
                             "twice."});
        QVERIFY2(first.waitFor("SHOWN"), first.output.constData());
        QCOMPARE(first.process.state(), QProcess::Running);
        QTest::qWait(300); // the other copy would have shown by now
        other.output += other.process.readAllStandardOutput();
        QVERIFY(!other.output.contains("SHOWN"));
    }

    // A run of the program holds the lock; a second start shows only the "already running" box and
    // ends, and the first copy runs on with its files unchanged.
    void secondInstance() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.writeMeterFiles("12.6\r\n", "-7\r\n", Header);
        Child first(QStringLiteral("hold"), dir.path());
        QVERIFY2(first.waitFor("READY"), first.output.constData());
        QVERIFY(first.boxes().isEmpty());

        Child second(QStringLiteral("hold"), dir.path());
        QVERIFY(second.finish());
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.boxes(),
                 QStringList{"Can't do it!|64|Tolvaro is already running! You cannot run it "
                             "twice."});
        QVERIFY(!second.output.contains("READY"));

        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(dir.read("Total.txt"), QByteArray("12.6\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));

        // Once the first copy is gone, even killed, the next start runs.
        first.process.kill();
        QVERIFY(first.finish());
        Child third(QStringLiteral("hold"), dir.path());
        QVERIFY2(third.waitFor("READY"), third.output.constData());
        QVERIFY(third.boxes().isEmpty());
    }

    // A lock file that cannot be write-locked could let two copies meter on the same files: the
    // start is refused with one box naming the file and the reason, and ends with 1, changing
    // nothing. A symbolic link is never followed (a dangling one would create a
    // file wherever it points).
    void unusableLock_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a directory") << "directory"
                                     << "Is a directory";
        QTest::newRow("a dangling symbolic link") << "dangling"
                                                  << "it is a symbolic link";
        QTest::newRow("a symbolic link to a file") << "symlink"
                                                   << "it is a symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "not a regular file";
        QTest::newRow("another user's read-only file") << "other"
                                                       << "Permission denied";
    }
    void unusableLock() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempProgramDir dir;
        writeIdle(dir);
        QTemporaryDir elsewhere;
        const QString lock = dir.file(QStringLiteral("Tolvaro.lock"));
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        QString user;
        if (isHostileKind(kind)) {
            QVERIFY(makeHostileFile(lock, kind, target));
        } else if (kind == "symlink") {
            dir.write(QStringLiteral("target"), QByteArray());
            QVERIFY(QFile::link(dir.file(QStringLiteral("target")), lock));
        } else {
            // A shared program folder: the meter files everyone's to write, the lock a third
            // user's and read-only for the others. Without root, a read-only lock file of one's
            // own stands in for it.
            dir.write(QStringLiteral("Tolvaro.lock"), QByteArray());
            QVERIFY(QFile::setPermissions(lock, QFile::ReadOwner | QFile::ReadGroup |
                                                    QFile::ReadOther | QFile::WriteOwner));
            if (::geteuid() == 0) {
                if (QStandardPaths::findExecutable("setpriv").isEmpty())
                    QSKIP("running as root without setpriv to run as other users");
                QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65533, 65533), 0);
                QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
                for (const char* name : {"Tolvaro.ini", "Total.txt", "Crash.qvx", "Log.txt"})
                    QCOMPARE(::chmod(QFile::encodeName(dir.file(name)).constData(), 0666), 0);
                user = QStringLiteral("65534");
            } else {
                QVERIFY(QFile::setPermissions(lock, QFile::ReadOwner));
            }
        }
        Child child(QStringLiteral("hold"), dir.path(), user);
        QVERIFY(child.finish());
        QVERIFY2(!child.output.contains("READY"), child.output.constData());
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 1); // a failure, unlike a second copy's end
        const QStringList boxes = child.boxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Can't do it!|16|") && boxes[0].contains(lock) &&
                     boxes[0].contains(reason),
                 qPrintable(boxes[0]));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
    }

    // Two starts at the same moment: exactly one runs, the other says it is already running and
    // ends.
    void simultaneousStarts() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.writeMeterFiles();
        Child a(QStringLiteral("hold"), dir.path());
        Child b(QStringLiteral("hold"), dir.path());
        a.waitFor("READY");
        b.waitFor("READY");
        QCOMPARE(int(a.output.contains("READY")) + int(b.output.contains("READY")), 1);
        Child& refused = a.output.contains("READY") ? b : a;
        QVERIFY(refused.finish());
        QCOMPARE(refused.boxes().size(), 1);
        QVERIFY(refused.boxes().first().startsWith("Can't do it!|64|"));
    }

    // The title bar's close ends the program at once: the running bill stays in the crash
    // file, nothing is logged or added to the total.
    void closeEndsAtOnce() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        dir.writeMeterFiles("10\r\n", "-7\r\n", Header);
        Child child(QStringLiteral("close"), dir.path());
        QVERIFY(child.finish());
        QVERIFY2(child.output.contains("READY"), child.output.constData());
        QVERIFY(!child.output.contains("STILL RUNNING"));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 0);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("3.78\r\n"));
        QCOMPARE(dir.read("Total.txt"), QByteArray("10\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
    }

    // A program directory that cannot be written sends the files to the user's folders; when
    // those cannot be written either: one message naming the file and the reason (the lock,
    // the first file made), the end, and no file left behind.
    void readOnlyDirectory() {
        TempProgramDir dir;
        writeSettings(dir, SettingsFile::dialogDefaults());
        QTemporaryDir userFolders; // the child cannot write here
        const QString data = userFolders.filePath(QStringLiteral("data"));
        const QString config = userFolders.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Tolvaro")) && QDir().mkpath(config));
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(dir.path(), readOnly);
        QFile::setPermissions(userFolders.path(), readOnly);
        QFile::setPermissions(data + QStringLiteral("/Tolvaro"), readOnly);
        // Root writes anywhere; the child then runs as nobody.
        const QString user = ::geteuid() == 0 ? QStringLiteral("65534") : QString();
        if (!user.isEmpty() && QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("running as root without setpriv to drop the privileges");
        Child child(
            QStringLiteral("hold"), dir.path(), user,
            {{QStringLiteral("XDG_DATA_HOME"), data}, {QStringLiteral("XDG_CONFIG_HOME"), config}});
        QVERIFY(child.finish());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(userFolders.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(child.process.exitCode(), 1); // the start failed
        const QStringList boxes = child.boxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Can't do it!|16|"), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(data + QStringLiteral("/Tolvaro/Tolvaro.lock")),
                 qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains("Permission denied"), qPrintable(boxes[0]));
        QVERIFY(!dir.exists("Total.txt"));
        QVERIFY(!dir.exists("Log.txt"));
        QVERIFY(!dir.exists("Crash.qvx"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Tolvaro.ini"});
        QCOMPARE(QDir(data + QStringLiteral("/Tolvaro")).entryList(QDir::Files), QStringList{});
    }
};

int main(int argc, char** argv) {
    const QByteArray mode = qgetenv("TOLVARO_CHILD");
    if (!mode.isEmpty())
        return childMain(argc, argv, mode);
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
