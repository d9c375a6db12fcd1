// A kill at every write step of a session start, a session stop, a crash recovery, a declined or
// damaged crash, a reset and a settings save, and a fresh start afterwards. Each row runs the
// operation in a child process that dies right before or right after its step; then start-up runs
// on what the kill left. Whatever the moment, the session's bill is in the total exactly once (or
// the reset happened whole or not at all), Crash.qvx holds -7, the session has one start and one
// end record, another subsystem's step saw the change once, the history holds the session once
// with its outcome, and no temporary file is left.
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/numberrecord.h"
#include "files/settingsfile.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "support/fakelink.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "texts/historytexts.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

const QByteArray Header = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";
const QByteArray SessionStart = "1/1/20261:00:00 PM";
const QByteArray OldLog = Header + "\r\n" + SessionStart;
const QByteArray Bill = "Bill: Rs. 2.52";

// Another subsystem's part in the transactions: it notes each change it is told of in
// Witness.txt, once, however often it is told.
const QString WitnessFile = QStringLiteral("Witness.txt");
void addWitnessStep(MeterStore& files) {
    files.addTransactionStep(QStringLiteral("witness"), [&files](const MeterFiles::Transaction& t) {
        const QString path = files.folders().dataFile(WitnessFile);
        QByteArray notes;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            notes = file.readAll();
        const QByteArray note =
            (MeterFiles::kindName(t.kind) + u' ' + NumberRecord::text(t.bill) + u' ' + t.sessionKey)
                .toUtf8() +
            '\n';
        if (!notes.contains(note))
            files.writeWholeFile(path, notes + note);
    });
}

// What each operation runs, which steps it has, and what it starts from.
struct Operation {
    QString name;
    QStringList steps;
    QByteArray crash; // Crash.qvx before it
    QByteArray log;   // Log.txt before it
};
const QList<Operation>& operations() {
    static const QList<Operation> all = {
        {"start", {"intent", "crash", "log", "witness", "history", "done"}, "-7\r\n", Header},
        {"stop",
         {"intent", "crash", "total", "log", "witness", "history", "done"},
         "2.52\r\n",
         OldLog},
        {"recovery",
         {"intent", "total", "crash", "log", "witness", "history", "done"},
         "2.52\r\n",
         OldLog},
        // A session whose ruleset billed in another currency than the total's: its bill is
        // recorded, never added to the total.
        {"stop-apart",
         {"intent", "crash", "total", "log", "witness", "history", "done"},
         "2.52\r\n",
         OldLog},
        {"recovery-apart",
         {"intent", "total", "crash", "log", "witness", "history", "done"},
         "2.52\r\n",
         OldLog},
        {"declined", {"intent", "crash", "log", "witness", "history", "done"}, "2.52\r\n", OldLog},
        {"damaged", {"intent", "crash", "log", "witness", "history", "done"}, "0\r\n", OldLog},
        {"reset",
         {"intent", "log", "total", "crash", "witness", "history", "done"},
         "-7\r\n",
         OldLog},
        {"settings", {"settings"}, "-7\r\n", Header},
    };
    return all;
}
const Operation& operation(const QString& name) {
    for (const Operation& op : operations())
        if (op.name == name)
            return op;
    qFatal("no operation %s", qPrintable(name));
}

Settings newSettings() {
    Settings s = SettingsFile::dialogDefaults();
    s.CurrencySymbol = QStringLiteral("EUR");
    return s;
}

void runOperation(Platform::Services& services, const QString& name) {
    if (name == "start")
        meterFiles().startSession(services, 2.52, QStringLiteral("session-1"));
    else if (name == "stop")
        meterFiles().stopSession(services, QStringLiteral("Rs. 2.52"), 2.52,
                                 QStringLiteral("session-1"));
    else if (name == "recovery")
        meterFiles().recoverCrash(2.52, QStringLiteral("Rs. 2.52"));
    else if (name == "stop-apart")
        meterFiles().stopSession(services, QStringLiteral("2.52 EUR"), 2.52,
                                 QStringLiteral("session-1"), MeterStore::Total::KeepsApart);
    else if (name == "recovery-apart")
        meterFiles().recoverCrash(2.52, QStringLiteral("EUR 2.52"), {},
                                  MeterStore::Total::KeepsApart);
    else if (name == "declined")
        meterFiles().declineCrash();
    else if (name == "damaged")
        meterFiles().repairDamagedCrash();
    else if (name == "reset")
        meterFiles().reset(services);
    else
        SettingsFile::saveSettings(meterFiles(), newSettings());
}

// The child: the operation, with an end at the chosen moment.
constexpr int Killed = 9;
int childMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TempProgramDir programDir(qEnvironmentVariable("TOLVARO_CHILD_DIR"));
    const QStringList point = qEnvironmentVariable("TOLVARO_CRASH_POINT").split(u' ');
    const QString target = point.value(1);
    const bool afterIt = point.value(2) == "after";
    addWitnessStep(meterFiles());
    Settings settings;
    TestServices boxes;
    FakeLink link;
    Meter meter(settings, meterFiles(), boxes, link);
    SessionHistory history(meter, boxes, historyWords);
    meterFiles().setStepHookForTesting([&](const QString& step, bool done) {
        if (step == target && done == afterIt)
            ::_exit(Killed); // as a kill: no destructor, no flush
    });
    try {
        runOperation(boxes, point.value(0));
    } catch (const Platform::RuntimeError& error) {
        fprintf(stderr, "%s\n", qPrintable(error.description));
        return 2;
    }
    return 3; // the step never came
}

// The first fault in the order in which a child's changes of the files reach the disk, as an
// strace of its system calls shows it; empty when there is none. A file's bytes (an append, a
// temporary file before it is renamed into place) reach the disk by the file's own sync; the
// folder's entries (renames into place, removals) by the sync of the folder, which a journaling
// file system commits in the order they were made, all of them at once. So the folder's changes
// may wait for one sync together, but no file's bytes change while a folder change is not on
// the disk, and no folder change is made while an append is not: a power loss at any moment
// leaves the changes made in order, the last ones at most missing. The removal of the intent
// record alone may stay unsynced at the end: brought back by a power cut, it is carried out
// again to the same files.
QString syncOrderFault(const QString& trace, const QString& dir) {
    static const QRegularExpression call(QStringLiteral(R"(^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+))"));
    static const QRegularExpression fdPath(QStringLiteral(R"(^\d+<([^>]*)>)"));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    const QStringList files{"Crash.qvx",   "Total.txt",   "Log.txt",
                            "Pending.txt", "Tolvaro.ini", WitnessFile};
    const auto inDir = [&](const QString& path) { return QFileInfo(path).absolutePath() == dir; };
    const auto isFile = [&](const QString& path) {
        return inDir(path) && files.contains(QFileInfo(path).fileName());
    };
    const auto isTemporary = [&](const QString& path) {
        const QString name = QFileInfo(path).fileName();
        return inDir(path) && name.size() > 7 && name[name.size() - 7] == u'.' &&
               files.contains(name.left(name.size() - 7));
    };
    QString unsyncedBytes;       // the file whose bytes changed last, not yet on the disk
    QStringList unsyncedEntries; // the folder's changes not yet on the disk, as "rename X"
    QSet<QString> syncedTemporaries;
    const auto changeBytes = [&](const QString& path) {
        if (!unsyncedEntries.isEmpty())
            return QStringLiteral("%1 changed before %2 was on the disk")
                .arg(path, unsyncedEntries.join(QStringLiteral(", ")));
        if (!unsyncedBytes.isEmpty() && unsyncedBytes != path)
            return QStringLiteral("%1 changed before the change of %2 was on the disk")
                .arg(path, unsyncedBytes);
        unsyncedBytes = path;
        return QString();
    };
    const auto changeEntry = [&](const QString& what, const QString& path) {
        if (!unsyncedBytes.isEmpty())
            return QStringLiteral("%1 of %2 before the change of %3 was on the disk")
                .arg(what, path, unsyncedBytes);
        unsyncedEntries << QStringLiteral("%1 of %2").arg(what, QFileInfo(path).fileName());
        return QString();
    };
    for (const QString& line : trace.split(u'\n')) {
        const QRegularExpressionMatch m = call.match(line);
        if (!m.hasMatch() || m.captured(3).toInt() < 0)
            continue;
        const QString name = m.captured(1);
        const QString args = m.captured(2);
        QStringList paths;
        for (const QRegularExpressionMatch& q : quoted.globalMatch(args))
            paths << q.captured(1);
        QString fault;
        if (name == "fsync" || name == "fdatasync") {
            const QString path = fdPath.match(args).captured(1);
            if (path == unsyncedBytes)
                unsyncedBytes.clear();
            if (path == dir)
                unsyncedEntries.clear();
            if (isTemporary(path))
                syncedTemporaries.insert(path);
        } else if (name == "write" || name == "pwrite64" || name == "ftruncate") {
            const QString path = fdPath.match(args).captured(1);
            if (isTemporary(path))
                syncedTemporaries.remove(path);
            else if (isFile(path))
                fault = changeBytes(path);
        } else if (name.startsWith("rename") && paths.size() >= 2 && isFile(paths.last())) {
            if (!syncedTemporaries.contains(paths.first()))
                return QStringLiteral("%1 renamed into place before it was synced")
                    .arg(paths.first());
            fault = changeEntry(QStringLiteral("the rename"), paths.last());
        } else if (name.startsWith("unlink") && !paths.isEmpty() && isFile(paths.last())) {
            fault = changeEntry(QStringLiteral("the removal"), paths.last());
        }
        if (!fault.isEmpty())
            return fault;
    }
    if (!unsyncedBytes.isEmpty())
        return QStringLiteral("the change of %1 was not on the disk at the end").arg(unsyncedBytes);
    unsyncedEntries.removeAll(QStringLiteral("the removal of Pending.txt"));
    if (!unsyncedEntries.isEmpty())
        return QStringLiteral("%1 was not on the disk at the end")
            .arg(unsyncedEntries.join(QStringLiteral(", ")));
    return {};
}

// What the directory holds besides the lock file, which the first start-up of this process
// makes and which stays by design.
QStringList entries(const QString& dir) {
    QStringList names = QDir(dir).entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeOne(Locations::LockName);
    return names;
}

} // namespace

class TestCrashPoints : public QObject {
    Q_OBJECT

private slots:
    void killAtEveryStep_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("crlf"); // the intent record then saved by an editor with CR LF
        for (const Operation& op : operations()) {
            for (const QString& step : op.steps)
                for (const char* moment : {"before", "after"})
                    QTest::addRow("%s, %s %s", qPrintable(op.name), moment, qPrintable(step))
                        << op.name << step << QString::fromLatin1(moment) << false;
            if (op.steps.contains("log"))
                QTest::addRow("%s, after log, CR LF", qPrintable(op.name))
                    << op.name << QStringLiteral("log") << QStringLiteral("after") << true;
        }
    }
    // Each operation once in full, under strace: its changes reach the disk one after the
    // other, so that a power loss leaves what a kill leaves.
    void changesReachTheDiskInOrder_data() {
        QTest::addColumn<QString>("op");
        for (const Operation& op : operations())
            QTest::newRow(qPrintable(op.name)) << op.name;
    }
    void changesReachTheDiskInOrder() {
        QFETCH(QString, op);
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        const Operation& operation = ::operation(op);
        TempProgramDir dir;
        dir.write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
        dir.writeMeterFiles("25.2\r\n", operation.crash, operation.log);
        const QString traceFile = dir.file("trace.txt");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVARO_CRASH_POINT", op + QStringLiteral(" none never"));
        // In a sanitizer build: the leak checker cannot run under ptrace.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
        env.insert("TOLVARO_CHILD_DIR", dir.path());
        // The leak check of a sanitized build cannot run under ptrace.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(env);
        child.start(strace, {"-f", "-qq", "-y", "-o", traceFile, "-e",
                             "trace=write,pwrite64,ftruncate,fsync,fdatasync,rename,renameat,"
                             "renameat2,unlink,unlinkat",
                             QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(20000));
        if (child.exitCode() != 3 && !dir.exists("trace.txt"))
            QSKIP("strace cannot trace here");
        QVERIFY2(child.exitCode() == 3, child.readAllStandardError().constData());
        const QString trace = QString::fromUtf8(dir.read("trace.txt"));
        QVERIFY(trace.contains("fsync("));
        const QString fault = syncOrderFault(trace, QDir(dir.path()).canonicalPath());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void killAtEveryStep() {
        QFETCH(QString, op);
        QFETCH(QString, step);
        QFETCH(QString, moment);
        QFETCH(bool, crlf);
        const Operation& operation = ::operation(op);
        TempProgramDir dir;
        const QByteArray oldSettings =
            SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults());
        dir.write("Tolvaro.ini", oldSettings);
        dir.writeMeterFiles("25.2\r\n", operation.crash, operation.log);
        {
            // The history as the session's start left it: its row open.
            History::Store history(History::databasePath(testFolders()));
            if (operation.log == OldLog) {
                History::SessionRecord open;
                open.setStart(QDateTime(QDate(2026, 1, 1), QTime(13, 0), Qt::LocalTime));
                open.setEnd(open.start().addSecs(200));
                open.seconds = 200;
                open.key = QStringLiteral("session-1");
                if (op.endsWith("-apart")) {
                    open.tariff = QStringLiteral("Evening");
                    open.symbol = QStringLiteral("EUR");
                    open.symbolAfter = true;
                }
                history.add(open);
            }
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVARO_CRASH_POINT", op + u' ' + step + u' ' + moment);
        env.insert("TOLVARO_CHILD_DIR", dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath());
        QVERIFY(child.waitForFinished(10000));
        QVERIFY2(child.exitCode() == Killed, child.readAllStandardError().constData());
        if (crlf) {
            QByteArray record = dir.read("Pending.txt");
            QVERIFY(!record.contains('\r'));
            dir.write("Pending.txt", record.replace("\n", "\r\n"));
        }

        // A fresh start on what the kill left; the crash question is answered as the
        // operation's user answered it.
        TestServices boxes;
        boxes.answer(op == "declined" ? Platform::Answer::No : Platform::Answer::Yes);
        boxes.catchEnd = true;
        Settings loaded; // start-up reads the file into it
        addWitnessStep(dir.files());
        WindowFixture f(loaded, boxes);
        MainWindow& form = f.form;
        f.startUp();
        QVERIFY(pollTimer(form.meter())->isActive());

        const QByteArray log = dir.read("Log.txt");
        const QByteArray witness = dir.exists(WitnessFile) ? dir.read(WitnessFile) : QByteArray();
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QStringList expectedFiles{"Crash.qvx",          "History.sqlite", "History.sqlite-shm",
                                  "History.sqlite-wal", "Log.txt",        "Tolvaro.ini",
                                  "Total.txt"};
        if (!witness.isEmpty())
            expectedFiles.append(WitnessFile);
        // The history's rows: the session once, with how it ended and the bill it added.
        std::vector<History::SessionRecord> rows;
        form.history().store()->forEach(
            [&](const History::SessionRecord& r) { rows.push_back(r); });
        const auto historyHolds = [&](History::HowEnded ended, double bill) {
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(History::word(rows[0].ended), History::word(ended));
            QCOMPARE(rows[0].bill, bill);
            QCOMPARE(rows[0].key, QStringLiteral("session-1"));
        };
        QCOMPARE(entries(dir.path()), expectedFiles); // no intent record, no temporary file
        if (op == "settings") {
            const QByteArray settings = dir.read("Tolvaro.ini");
            QVERIFY(settings == oldSettings ||
                    settings == SettingsFile::settingsFileBytes(newSettings()));
            QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.titles().join(u',')));
            QVERIFY(rows.empty());
            return;
        }
        if (op == "reset") {
            // Reset Log leaves the history alone: the open row stays as it was.
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(rows[0].ended, History::HowEnded::Open);
            const bool whole = dir.read("Total.txt") == "0\r\n";
            QCOMPARE(log, whole ? log.left(log.indexOf("\r\n") + 2) : OldLog);
            QVERIFY(log.startsWith("--- Log started on "));
            if (!whole)
                QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
            QCOMPARE(witness, whole ? QByteArray("reset 0 \n") : QByteArray());
            return;
        }
        if (op == "start") {
            // Not begun, or begun and then recovered at the start-up: its bill once either way.
            const bool begun = log != Header;
            const QByteArray recovered = "-- system crashed! Bill: Rs. 2.52\r\n";
            if (begun) {
                QVERIFY2(log.startsWith(Header + "\r\n") && log.endsWith(recovered) &&
                             log.count("\r\n") == 3,
                         log.constData());
            }
            QCOMPARE(dir.read("Total.txt"), QByteArray(begun ? "27.72\r\n" : "25.2\r\n"));
            QCOMPARE(witness,
                     begun ? QByteArray("start 2.52 session-1\nrecovered 2.52 \n") : QByteArray());
            if (begun)
                historyHolds(History::HowEnded::Recovered, 2.52);
            else
                QVERIFY(rows.empty());
            return;
        }
        // A session kept apart ends as its kind does, in its own currency, outside the total.
        const bool apart = op.endsWith("-apart");
        if (apart)
            op.chop(6);
        QVERIFY(log.startsWith(OldLog));
        QCOMPARE(log.count(SessionStart), 1);
        const QByteArray end = op == "declined"  ? "user chose not to recover"
                               : op == "damaged" ? "damaged protection file"
                               : !apart          ? Bill
                               : op == "stop" && !log.contains("crashed")
                                   ? QByteArray("Bill: 2.52 EUR")
                                   : QByteArray("Bill: EUR 2.52");
        QCOMPARE(log.count(end), 1);
        QCOMPARE(log.count("\r\n"), 2 + (op == "stop" && !log.contains("crashed") ? 0 : 1));
        const bool addsBill = op == "stop" || op == "recovery";
        QCOMPARE(dir.read("Total.txt"), QByteArray(addsBill && !apart ? "27.72\r\n" : "25.2\r\n"));
        QCOMPARE(witness.count('\n'), 1);
        QVERIFY2(witness.startsWith(op == "stop"       ? (log.contains("crashed") ? "recovered 2.52"
                                                                                  : "stop 2.52 session-1")
                                    : op == "recovery" ? "recovered 2.52"
                                    : op == "declined" ? "declined 0"
                                                       : "damaged 0"),
                 witness.constData());
        historyHolds(op == "stop"       ? (log.contains("crashed") ? History::HowEnded::Recovered
                                                                   : History::HowEnded::Stopped)
                     : op == "recovery" ? History::HowEnded::Recovered
                     : op == "declined" ? History::HowEnded::Declined
                                        : History::HowEnded::Damaged,
                     addsBill ? 2.52 : 0.0);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TOLVARO_CRASH_POINT"))
        return childMain(argc, argv);
    QApplication app(argc, argv);
    TestCrashPoints test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashpoints.moc"
