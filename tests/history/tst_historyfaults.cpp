// The history under faults of its own file: a kill at every write of its first creation beside
// a log, an I/O error or a full disk at every write while sessions are recorded, and another
// program holding its write lock. Whatever the fault, once the history has been opened again or
// the next change has been made, its rows are the log's sessions, each once, and their bills add
// up to what the total gained.
//
// The faults come from an SQLite VFS of the test's own, put in front of the default one: it
// counts the writes, syncs and truncations that reach the history's files and fails or kills at
// the chosen one.
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "history/logimport.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "support/fakelink.h"
#include "support/testsupport.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

// ---- the fault VFS ---------------------------------------------------------------------------

enum class Fault { None, IoError, DiskFull, Kill };
constexpr int Killed = 9;

struct FaultState {
    sqlite3_vfs* real = nullptr;
    Fault fault = Fault::None;
    int at = 0;   // the write (counted from 1) that the fault hits
    int seen = 0; // writes since the fault was armed
    bool hit = false;
} state;

struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real; // right after this struct, in the same allocation
};
sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f)->real;
}

// Whether this write is the one to fail; a kill ends the process here, as a kill would.
bool strikes() {
    if (state.fault == Fault::None || state.hit || ++state.seen != state.at)
        return false;
    if (state.fault == Fault::Kill)
        ::_exit(Killed);
    state.hit = true;
    return true;
}
int failure(int ioError) {
    return state.fault == Fault::DiskFull ? SQLITE_FULL : ioError;
}

int faultClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int faultRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int faultWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (strikes())
        return failure(SQLITE_IOERR_WRITE);
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int faultTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (strikes())
        return failure(SQLITE_IOERR_TRUNCATE);
    return real(f)->pMethods->xTruncate(real(f), size);
}
int faultSync(sqlite3_file* f, int flags) {
    if (strikes())
        return failure(SQLITE_IOERR_FSYNC);
    return real(f)->pMethods->xSync(real(f), flags);
}
int faultFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int faultLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int faultUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int faultCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int faultFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int faultSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int faultDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int faultShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int faultShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void faultShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int faultShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int faultFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr; // no memory mapping: every write goes through xWrite
    return SQLITE_OK;
}
int faultUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

const sqlite3_io_methods faultMethods = {
    3,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReservedLock,
    faultFileControl,
    faultSectorSize,
    faultDeviceCharacteristics,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    faultFetch,
    faultUnfetch,
};

int faultOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<FaultFile*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->base.pMethods = nullptr;
    if ((flags & SQLITE_OPEN_CREATE) && strikes())
        return SQLITE_CANTOPEN;
    const int rc = state.real->xOpen(state.real, name, f->real, flags, outFlags);
    if (f->real->pMethods)
        f->base.pMethods = &faultMethods;
    return rc;
}
int faultDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (strikes())
        return failure(SQLITE_IOERR_DELETE);
    return state.real->xDelete(state.real, name, syncDir);
}
int faultAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state.real->xAccess(state.real, name, flags, out);
}
int faultFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return state.real->xFullPathname(state.real, name, size, out);
}

// Put in front of the default VFS for the whole process, before any database is opened.
void installFaultVfs() {
    static sqlite3_vfs vfs;
    if (state.real)
        return;
    state.real = sqlite3_vfs_find(nullptr);
    vfs = *state.real;
    vfs.zName = "tolvaro-faults";
    vfs.szOsFile = int(sizeof(FaultFile)) + state.real->szOsFile;
    vfs.xOpen = faultOpen;
    vfs.xDelete = faultDelete;
    vfs.xAccess = faultAccess;
    vfs.xFullPathname = faultFullPathname;
    vfs.pAppData = nullptr;
    sqlite3_vfs_register(&vfs, 1);
}

void arm(Fault fault, int at) {
    state = {state.real, fault, at, 0, false};
}
void disarm() {
    arm(Fault::None, 0);
}

// ---- the meter's side ---------------------------------------------------------------------

const QByteArray Header = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";
const QDateTime First(QDate(2026, 3, 2), QTime(9, 0, 0), Qt::LocalTime);

// A session start and stop through the meter files' transactions, at fixed moments.
void session(TestServices& services, int n, double bill) {
    const QDateTime start = First.addSecs(3600 * n);
    services.wallClock = [start] { return start; };
    meterFiles().startSession(services, 1.26, start.toString(Qt::ISODateWithMs));
    services.wallClock = [start] { return start.addSecs(200); };
    meterFiles().stopSession(services, QStringLiteral("Rs. %1").arg(bill), bill,
                             start.toString(Qt::ISODateWithMs));
    QCoreApplication::processEvents(); // what the history tells after a change
}

std::vector<History::SessionRecord> rowsOf(History::Store& store) {
    std::vector<History::SessionRecord> rows;
    store.forEach([&](const History::SessionRecord& r) { rows.push_back(r); });
    return rows;
}

// The history holds the log's sessions, each once and ended as the log says, and its bills add
// up to what the total gained.
void agreesWithTheLog(History::Store& store, const TempProgramDir& dir, double gained) {
    const History::LogImport log = History::parseLog(dir.read("Log.txt"));
    const std::vector<History::SessionRecord> rows = rowsOf(store);
    QCOMPARE(rows.size(), log.sessions.size());
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        QVERIFY2(std::abs(rows[i].startUtc - log.sessions[i].startUtc) <= 1,
                 qPrintable(rows[i].start().toString()));
        QCOMPARE(History::word(rows[i].ended), History::word(log.sessions[i].ended));
        QCOMPARE(rows[i].bill, log.sessions[i].bill);
        sum += rows[i].bill;
    }
    QCOMPARE(sum, gained);
}

// The settings file of the tests, and the record read from it.
Settings writeSettings(const TempProgramDir& dir) {
    Settings s = SettingsFile::dialogDefaults();
    s.CurrencySymbol = QStringLiteral("Rs.");
    dir.write("Tolvaro.ini", SettingsFile::settingsFileBytes(s));
    return s;
}

// The child of the kill test: a history made beside the log, killed at the chosen write.
int childMain(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    installFaultVfs();
    MeterStore files(Locations::forProgramDir(qEnvironmentVariable("TOLVARO_CHILD_DIR")));
    Settings settings;
    TestServices boxes;
    FakeLink link;
    Meter meter(settings, files, boxes, link);
    SessionHistory history(meter, boxes, historyWords);
    arm(Fault::Kill, qEnvironmentVariableIntValue("TOLVARO_KILL_AT"));
    return history.store() ? 3 : 2; // 3: the write never came
}

} // namespace

class TestHistoryFaults : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

private slots:
    void initTestCase() { installFaultVfs(); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        disarm();
    }
    void cleanup() { disarm(); }

    // The import of the log cancelled from its progress: no history for this run, and none
    // asked for again by the meter's own uses (which would ask at every tick); the user's
    // asking (the History window) imports the log whole. A use from within the import's
    // progress (a tick while it draws) finds no history yet rather than a second import.
    void cancelledImportWaitsForTheUser() {
        TempProgramDir dir;
        settings = writeSettings(dir);
        dir.writeMeterFiles("7.56\r\n", "-7\r\n",
                            Header + "\r\n3/1/20269:00:00 AM - 9:15:00 AM Bill: Rs. 6.3\r\n"
                                     "3/1/20263:00:00 PM - 3:03:00 PM Bill: Rs. 1.26");
        TestServices boxes;
        FakeLink link;
        Meter meter(settings, meterFiles(), boxes, link);
        SessionHistory history(meter, boxes, historyWords);
        int reports = 0;
        bool goOn = false;
        bool nested = true;
        history.setImportProgress([&](int) {
            ++reports;
            nested = nested && history.store() == nullptr;
            return goOn;
        });
        QCOMPARE(history.store(), nullptr);
        QVERIFY(history.importCancelled());
        QCOMPARE(reports, 1);
        QCOMPARE(history.store(), nullptr);
        QCOMPARE(reports, 1); // not tried again on its own
        goOn = true;
        History::Store* store = history.storeForUser();
        QVERIFY(store);
        QVERIFY(!history.importCancelled());
        QVERIFY(nested);
        QCOMPARE(store->count(), 2);
        agreesWithTheLog(*store, dir, 7.56);
    }

    // A kill at every write of the history's first creation beside a log: the next opening
    // finds every session of the log in it, once.
    void killWhileCreatedBesideTheLog() {
        const QByteArray log = Header + "\r\n3/1/20269:00:00 AM - 9:15:00 AM Bill: Rs. 6.3\r\n"
                                        "3/1/20261:00:00 PM-- system crashed! Bill: Rs. 2.52\r\n"
                                        "3/1/20263:00:00 PM - 3:03:00 PM Bill: Rs. 1.26";
        int kills = 0;
        for (int at = 1;; ++at) {
            QVERIFY2(at < 500, "the creation never ended");
            TempProgramDir dir;
            settings = writeSettings(dir);
            dir.writeMeterFiles("10.08\r\n", "-7\r\n", log);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TOLVARO_CHILD_DIR", dir.path());
            env.insert("TOLVARO_KILL_AT", QString::number(at));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath());
            QVERIFY(child.waitForFinished(10000));
            QVERIFY2(child.exitCode() == Killed || child.exitCode() == 3,
                     child.readAllStandardError().constData());

            TestServices boxes;
            FakeLink link;
            Meter meter(settings, meterFiles(), boxes, link);
            SessionHistory history(meter, boxes, historyWords);
            History::Store* store = history.store();
            QVERIFY2(store, qPrintable(QStringLiteral("killed at write %1").arg(at)));
            agreesWithTheLog(*store, dir, 10.08);
            QVERIFY2(!QTest::currentTestFailed(),
                     qPrintable(QStringLiteral("killed at write %1").arg(at)));
            if (child.exitCode() == 3)
                break;
            ++kills;
        }
        QVERIFY(kills > 3);
    }

    // An I/O error or a full disk at each write of the history while two sessions are
    // recorded; then one more session (the next change) and a new opening (the next start).
    void writeErrorThenReconciled_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("I/O error") << int(Fault::IoError);
        QTest::newRow("full disk") << int(Fault::DiskFull);
    }
    void writeErrorThenReconciled() {
        QFETCH(int, fault);
        int writes = 0;
        for (int at = 1;; ++at) {
            QVERIFY2(at < 500, "the sessions never ended");
            const QString where = QStringLiteral("write %1").arg(at);
            TempProgramDir dir;
            settings = writeSettings(dir);
            dir.writeMeterFiles("10\r\n", "-7\r\n", Header);
            TestServices boxes;
            {
                FakeLink link;
                Meter meter(settings, meterFiles(), boxes, link);
                SessionHistory history(meter, boxes, historyWords);
                QVERIFY(history.store()); // made before the faults: they hit its use
                arm(Fault(fault), at);
                session(boxes, 1, 2.52);
                session(boxes, 2, 1.26);
                const bool hit = state.hit;
                writes = state.seen;
                disarm();
                if (!hit) {
                    QVERIFY(boxes.shown.isEmpty());
                    agreesWithTheLog(*history.store(), dir, 3.78);
                    break;
                }
                session(boxes, 3, 1.26);
                QVERIFY2(history.store(), qPrintable(where));
                agreesWithTheLog(*history.store(), dir, 5.04);
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(where));
                // Told once, as a write that failed, not as a file to repair.
                QCOMPARE(boxes.shown.size(), 1);
                QVERIFY2(!boxes.shown[0].text.contains("Repair"), qPrintable(boxes.shown[0].text));
            }
            FakeLink link;
            Meter meter(settings, meterFiles(), boxes, link);
            SessionHistory history(meter, boxes, historyWords);
            agreesWithTheLog(*history.store(), dir, 5.04);
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(where + QStringLiteral(", reopened")));
        }
        QVERIFY(writes > 4);
    }

    // Another program holding the history's write lock: told as busy, and the sessions missed
    // meanwhile are in the history after the next change.
    void lockedHistoryIsBusyThenReconciled() {
        TempProgramDir dir;
        settings = writeSettings(dir);
        dir.writeMeterFiles("10\r\n", "-7\r\n", Header);
        TestServices boxes;
        FakeLink link;
        Meter meter(settings, meterFiles(), boxes, link);
        SessionHistory history(meter, boxes, historyWords);
        QVERIFY(history.store());
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            other.setDatabaseName(History::databasePath(testFolders()));
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            session(boxes, 1, 2.52);
            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
            lock = QSqlQuery();
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(boxes.shown[0].text.contains("is busy") && !boxes.shown[0].text.contains("Repair"),
                 qPrintable(boxes.shown[0].text));
        session(boxes, 2, 1.26);
        agreesWithTheLog(*history.store(), dir, 3.78);
        QCOMPARE(boxes.shown.size(), 1);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TOLVARO_KILL_AT"))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestHistoryFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_historyfaults.moc"
