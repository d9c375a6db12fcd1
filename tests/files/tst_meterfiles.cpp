#include "cli/meterstatus.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/numberrecord.h"
#include "files/safefile.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "platform/platform.h"
#include "support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace MeterFiles;

namespace {
const QDateTime Noon(QDate(2026, 12, 6), QTime(14, 23, 34));
const QByteArray Header = "--- Log started on 12/6/2026 at 2:23:34 PM ---\r\n";

// Runs body, expecting a run-time error with the given number; returns its text.
template <class F> QString expectError(int number, F body) {
    try {
        body();
    } catch (const Platform::RuntimeError& e) {
        if (e.number != number)
            qWarning("error %d (%s), expected %d", e.number, qPrintable(e.description), number);
        return e.number == number ? e.description : QString();
    }
    return QString();
}

// The lock on the program's files held, as a running copy in another process holds it.
// The copy's start, as the lock file's time tells it: a day before the tests' clock unless given.
struct HeldLock {
    int fd;
    explicit HeldLock(const TempProgramDir& dir, const QDateTime& started = Noon.addDays(-1))
        : fd(::open(QFile::encodeName(dir.file("Tolvaro.lock")).constData(),
                    O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        held = ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
        const qint64 ms = started.toMSecsSinceEpoch();
        const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000},
                                          {ms / 1000, (ms % 1000) * 1000000}};
        held = held && ::futimens(fd, times) == 0;
    }
    ~HeldLock() { ::close(fd); }
    bool held = false;
};
} // namespace

class TestMeterFiles : public QObject {
    Q_OBJECT

    std::optional<TestServices> services; // the wall clock at Noon

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        services.emplace();
        services->wallClock = [] { return Noon; };
    }
    void cleanup() { services.reset(); }

    void dateAndTimeTexts() {
        QCOMPARE(Platform::dateText(services->now()), QString("12/6/2026"));
        QCOMPARE(Platform::timeText(services->now()), QString("2:23:34 PM"));
    }

    void firstRunCreatesAllThree() {
        TempProgramDir dir;
        QVERIFY(meterFiles().anyMissing());
        meterFiles().createMissing(*services);
        QVERIFY(!meterFiles().anyMissing());
        QCOMPARE(dir.read("Total.txt"), QByteArray("0\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
    }

    void firstRunKeepsFilesThatExist() {
        TempProgramDir dir;
        dir.write("Total.txt", "25.2\r\n");
        dir.write("Crash.qvx", "2.52\r\n");
        meterFiles().createMissing(*services);
        QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("2.52\r\n"));
        QCOMPARE(dir.read("Log.txt"), Header);
    }

    void operationsWriteExactBytes() {
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "-7\r\n", "old log\r\n");
        meterFiles().reset(*services);
        QCOMPARE(dir.read("Log.txt"), Header);
        QCOMPARE(dir.read("Total.txt"), QByteArray("0\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));

        meterFiles().storeRunningBill(3 * 1.26);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("3.78\r\n"));
        // A stop marks the crash file idle and adds the bill to the total.
        dir.write("Total.txt", "25.2\r\n");
        meterFiles().stopSession(*services, "2.52", 2.52);
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
        // A negative bill, or one that would take the total below 0, cannot be right.
        QVERIFY(!expectError(Platform::Overflow, [this] {
                     meterFiles().stopSession(*services, "-30", -30);
                 }).isEmpty());
        QVERIFY(!expectError(Platform::Overflow, [this] {
                     meterFiles().stopSession(*services, "-1", -1);
                 }).isEmpty());
        QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
    }

    void logRecords() {
        TempProgramDir dir;
        meterFiles().createMissing(*services);
        meterFiles().startSession(*services, 1.26);
        meterFiles().stopSession(*services, "Rs. 6.3", 6.3);
        meterFiles().startSession(*services, 1.26);
        meterFiles().recoverCrash(2.52, "Rs. 2.52");
        meterFiles().startSession(*services, 1.26);
        meterFiles().declineCrash();
        meterFiles().startSession(*services, 1.26);
        meterFiles().repairDamagedCrash();
        const QByteArray start = "12/6/20262:23:34 PM";
        QCOMPARE(dir.read("Log.txt"),
                 Header + "\r\n" + start + " - 2:23:34 PM Bill: Rs. 6.3" + "\r\n" + start +
                     "-- system crashed! Bill: Rs. 2.52\r\n" + "\r\n" + start +
                     "-- system crashed, user chose not to recover.\r\n" + "\r\n" + start +
                     "-- system crashed, could not recover bill due to damaged protection "
                     "file.\r\n");
        QCOMPARE(dir.read("Total.txt"), QByteArray("8.82\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QVERIFY(!dir.exists("Pending.txt"));
    }

    void appendCreatesAMissingLog() {
        TempProgramDir dir;
        meterFiles().startSession(*services, 1.26);
        QCOMPARE(dir.read("Log.txt"), QByteArray("\r\n12/6/20262:23:34 PM"));
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << -7.0 << "-7";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("3 x 1.26") << 3 * 1.26 << "3.78";
        QTest::newRow("25.2 + 2.52") << 25.2 + 2.52 << "27.72";
        QTest::newRow("fraction") << 0.5 << "0.5";
        QTest::newRow("large") << 123456789012.5 << "123456789012.5";
        // 15 digits would round up to a text that reads as too large.
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.7976931348623157e+308";
        QTest::newRow("most negative") << -1.7976931348623157e308 << "-1.7976931348623157e+308";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(NumberRecord::text(value), text);
        QCOMPARE(MeterFiles::firstField(text.toLatin1() + "\r\n", "f").value(),
                 value == 0 ? 0.0 : value);
    }

    void firstField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("-7") << QByteArray("-7\r\n") << int(Field::Number) << -7.0;
        QTest::newRow("-7.0") << QByteArray("-7.0\r\n") << int(Field::Number) << -7.0;
        QTest::newRow("0") << QByteArray("0\r\n") << int(Field::Number) << 0.0;
        QTest::newRow("empty first line") << QByteArray("\r\n") << int(Field::Empty) << 0.0;
        QTest::newRow("blanks then number")
            << QByteArray("  2.52\r\n") << int(Field::Number) << 2.52;
        QTest::newRow("no line end") << QByteArray("12.5") << int(Field::Number) << 12.5;
        QTest::newRow(".5") << QByteArray(".5\r\n") << int(Field::Number) << 0.5;
        QTest::newRow("0.5") << QByteArray("0.5\r\n") << int(Field::Number) << 0.5;
        QTest::newRow("comma ends the field") << QByteArray("3,x\r\n") << int(Field::Number) << 3.0;
        QTest::newRow("decimal comma is damaged, not cut")
            << QByteArray("2,52\r\n") << int(Field::Text) << 0.0;
        QTest::newRow("thousands comma is damaged")
            << QByteArray("1,000.5") << int(Field::Text) << 0.0;
        QTest::newRow("garbage") << QByteArray("abc\r\n") << int(Field::Text) << 0.0;
        QTest::newRow("binary") << QByteArray("\x01\x02\xff") << int(Field::Text) << 0.0;
    }
    void firstField() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(double, value);
        const Field field = MeterFiles::firstField(bytes, "f");
        QCOMPARE(int(field.kind), kind);
        if (kind == Field::Text)
            QVERIFY(!expectError(Platform::TypeMismatch, [&] { field.value(); }).isEmpty());
        else
            QCOMPARE(field.value(), value);
    }

    void readErrors() {
        TempProgramDir dir;
        QVERIFY(expectError(Platform::FileNotFound, [] {
                    meterFiles().readTotal();
                }).contains("Total.txt"));
        dir.write("Total.txt", "");
        QVERIFY(expectError(Platform::InputPastEndOfFile, [] {
                    meterFiles().readTotal();
                }).contains("Total.txt"));
        dir.write("Total.txt", "oops\r\n");
        QVERIFY(!expectError(Platform::TypeMismatch, [this] {
                     meterFiles().stopSession(*services, "1", 1);
                 }).isEmpty());
        QCOMPARE(dir.read("Total.txt"), QByteArray("oops\r\n"));
    }

    void parseNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // NaN: not a number
        const double no = qQNaN();
        QTest::newRow("integer") << "25" << 25.0;
        QTest::newRow("signs") << "+2.5" << 2.5;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("leading point, negative") << "-.5" << -0.5;
        QTest::newRow("exponent") << "1.5E+3" << 1500.0;
        QTest::newRow("point alone") << "." << no;
        QTest::newRow("sign alone") << "-" << no;
        QTest::newRow("two signs") << "--1" << no;
        QTest::newRow("exponent without digits") << "1e" << no;
        QTest::newRow("exponent alone") << "e5" << no;
        QTest::newRow("blank inside") << "1 2" << no;
        QTest::newRow("hexadecimal") << "0x10" << no;
        QTest::newRow("inf") << "inf" << no;
        QTest::newRow("nan") << "nan" << no;
        QTest::newRow("overflows") << "1e309" << no;
        QTest::newRow("largest") << "1.7976931348623157e308" << 1.7976931348623157e308;
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0661") << no;
    }
    void parseNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const std::optional<double> parsed = NumberRecord::parse(text);
        if (qIsNaN(value))
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(qQNaN()), value);
    }

    // No bill or total that cannot be right (not finite, negative, at or past the limit of 10^13
    // that keeps the cents in 15 digits) is ever written: the running bill, a session's start
    // and stop and a recovery refuse it, and the files keep their old bytes. Just below the limit,
    // the cents survive the round trip.
    void amountsThatCannotBeRightAreNotWritten_data() {
        QTest::addColumn<QByteArray>("total"); // Total.txt before
        QTest::addColumn<double>("bill");
        QTest::addColumn<QString>("refused"); // "all", "sum": only what adds it to the total
        QTest::newRow("infinite") << QByteArray("25.2") << qInf() << "all";
        QTest::newRow("not a number") << QByteArray("25.2") << qQNaN() << "all";
        QTest::newRow("1.7e308") << QByteArray("25.2") << 1.7e308 << "all";
        QTest::newRow("1e308") << QByteArray("25.2") << 1e308 << "all";
        QTest::newRow("negative") << QByteArray("25.2") << -5.04 << "all";
        QTest::newRow("at the limit") << QByteArray("0") << 1e13 << "all";
        QTest::newRow("the sum at the limit") << QByteArray("9999999999999") << 1.0 << "sum";
        QTest::newRow("just below the limit") << QByteArray("0") << 9999999999999.99 << "";
    }
    void amountsThatCannotBeRightAreNotWritten() {
        QFETCH(QByteArray, total);
        QFETCH(double, bill);
        QFETCH(QString, refused);
        TempProgramDir dir;
        const QByteArray log = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";
        dir.writeMeterFiles(total + "\r\n", "2.52\r\n", log);
        if (refused.isEmpty()) {
            meterFiles().stopSession(*services, "Rs. x", bill);
            QCOMPARE(meterFiles().readTotal().value(), bill);
            QCOMPARE(dir.read("Total.txt"), QByteArray("9999999999999.99\r\n"));
            meterFiles().storeRunningBill(bill);
            QCOMPARE(meterFiles().readCrashValue().value(), bill);
            return;
        }
        if (refused == "all") {
            QVERIFY(!expectError(Platform::Overflow, [&] {
                         meterFiles().storeRunningBill(bill);
                     }).isEmpty());
            QVERIFY(!expectError(Platform::Overflow, [&] {
                         meterFiles().startSession(*services, bill);
                     }).isEmpty());
        }
        QVERIFY(!expectError(Platform::Overflow, [&] {
                     meterFiles().stopSession(*services, "Rs. x", bill);
                 }).isEmpty());
        QVERIFY(!expectError(Platform::Overflow, [&] {
                     meterFiles().recoverCrash(bill, "Rs. x");
                 }).isEmpty());
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("2.52\r\n"));
        QCOMPARE(dir.read("Total.txt"), total + "\r\n");
        QCOMPARE(dir.read("Log.txt"), log);
        QVERIFY(!dir.exists("Pending.txt"));
    }

    // A total that cannot be right is a damaged record: reading it throws naming the file and
    // the text, and nothing is added to it; a decimal comma is not cut to the number before it,
    // nor a record longer than any number to the part that is read.
    void damagedTotal_data() {
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("shown"); // the text the message quotes, when not the total
        const QString range = "which is not a total a meter can hold (from 0 to below "
                              "10000000000000)";
        const QString notANumber = "which is not a number";
        QTest::newRow("negative") << QByteArray("-5.04") << range << QString();
        QTest::newRow("1e308") << QByteArray("1e308") << range << QString();
        QTest::newRow("at the limit") << QByteArray("1e13") << range << QString();
        QTest::newRow("inf") << QByteArray("inf") << notANumber << QString();
        QTest::newRow("nan") << QByteArray("nan") << notANumber << QString();
        QTest::newRow("too large for a double") << QByteArray("1e309") << notANumber << QString();
        QTest::newRow("decimal comma") << QByteArray("2,52") << notANumber << QString();
        QTest::newRow("4096 zeros and a 7")
            << QByteArray(4096, '0') + "7" << notANumber
            << QString(20, u'0') + "... (a record of more than 4096 bytes)";
    }
    void damagedTotal() {
        QFETCH(QByteArray, total);
        QFETCH(QString, why);
        QFETCH(QString, shown);
        TempProgramDir dir;
        dir.writeMeterFiles(total + "\r\n", "-7\r\n");
        const QString expected =
            QStringLiteral("Type mismatch: %1 holds \"%2\", %3")
                .arg(dir.file("Total.txt"), shown.isEmpty() ? QString::fromLatin1(total) : shown,
                     why);
        QCOMPARE(expectError(Platform::TypeMismatch, [] { meterFiles().readTotal().value(); }),
                 expected);
        QCOMPARE(expectError(Platform::TypeMismatch,
                             [this] { meterFiles().stopSession(*services, "Rs. 2.52", 2.52); }),
                 expected);
        QCOMPARE(expectError(Platform::TypeMismatch,
                             [] { meterFiles().recoverCrash(2.52, "Rs. 2.52"); }),
                 expected);
        QCOMPARE(dir.read("Total.txt"), total + "\r\n");
        QVERIFY(!dir.exists("Pending.txt"));
    }

    // A meter file that is a symbolic link stays one: writes go to the file it names.
    void writesGoThroughSymbolicLinks() {
        TempProgramDir dir;
        QTemporaryDir elsewhere;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log\r\n");
        for (const char* name : {"Total.txt", "Crash.qvx", "Log.txt"}) {
            QVERIFY(QFile::rename(dir.file(name), elsewhere.filePath(name)));
            // A relative link, resolved from the link's own folder.
            QVERIFY(QFile::link(QDir(dir.path()).relativeFilePath(elsewhere.filePath(name)),
                                dir.file(name)));
        }
        meterFiles().stopSession(*services, "Rs. 2.52", 2.52);
        for (const char* name : {"Total.txt", "Crash.qvx", "Log.txt"})
            QVERIFY2(QFileInfo(dir.file(name)).isSymLink(), name);
        QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(dir.read("Log.txt"), QByteArray("log\r\n - 2:23:34 PM Bill: Rs. 2.52"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files).size(), 3);
    }

    // A link in a sticky, world-writable folder is followed only when the writer or the
    // folder's owner owns it, as the kernel's protection of such links has it (whether or not
    // that is on: here it may be off). Users are made up by their ids; changing owners takes
    // root.
    void sharedFolderLinks_data() {
        QTest::addColumn<QString>("folderMode"); // octal
        QTest::addColumn<QString>("linkOwner");  // "me", "folder" or "other"
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's, in a sticky shared folder") << "1777"
                                                                   << "other" << false;
        QTest::newRow("the folder owner's") << "1777"
                                            << "folder" << true;
        QTest::newRow("my own") << "1777"
                                << "me" << true;
        QTest::newRow("another user's, not sticky") << "0777"
                                                    << "other" << true;
        QTest::newRow("another user's, not world-writable") << "1775"
                                                            << "other" << true;
    }
    void sharedFolderLinks() {
        QFETCH(QString, folderMode);
        QFETCH(QString, linkOwner);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("making files of other users takes root");
        constexpr uid_t FolderOwner = 4242, Other = 4343;
        QTemporaryDir top;
        const QString shared = top.filePath("shared");
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chown(QFile::encodeName(shared).constData(), FolderOwner, FolderOwner) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(),
                        mode_t(folderMode.toInt(nullptr, 8))) == 0);
        const QString victim = top.filePath("victim.txt");
        for (const bool append : {false, true}) {
            QFile v(victim);
            QVERIFY(v.open(QIODevice::WriteOnly | QIODevice::Truncate) && v.write("mine") == 4);
            v.close();
            const QString link = shared + (append ? "/out.log" : "/out.csv");
            QVERIFY(QFile::link(victim, link));
            const uid_t owner = linkOwner == "me"       ? ::geteuid()
                                : linkOwner == "folder" ? FolderOwner
                                                        : Other;
            QVERIFY(::lchown(QFile::encodeName(link).constData(), owner, owner) == 0);
            const Result result =
                append ? SafeFile::append(link, "new") : SafeFile::replace(link, "new");
            QVERIFY(QFileInfo(link).isSymLink());
            QFile check(victim);
            QVERIFY(check.open(QIODevice::ReadOnly));
            if (followed) {
                QVERIFY2(result.ok(), qPrintable(result.ok() ? QString() : result->reason));
                QCOMPARE(check.readAll(), QByteArray(append ? "minenew" : "new"));
            } else {
                QVERIFY(!result.ok());
                QCOMPARE(result->savedErrno, EACCES);
                QVERIFY2(
                    result->reason.contains("symbolic link of another user in a shared folder"),
                    qPrintable(result->reason));
                QCOMPARE(check.readAll(), QByteArray("mine"));
            }
        }
        if (!followed) {
            // And through the meter files' writer, as --export and every meter file write it.
            MeterStore files(Locations::forProgramDir(top.path()));
            const QString message = expectError(Platform::PermissionDenied, [&] {
                files.writeWholeFile(shared + "/out.csv", "x");
            });
            QVERIFY2(message.contains(shared + "/out.csv"), qPrintable(message));
        }
    }

    // Start-up removes what killed writes left: regular files named as the writer names its
    // temporaries, beside the files it writes, and nothing else.
    void leftoversRemoved() {
        TempProgramDir dir;
        dir.writeMeterFiles();
        const QStringList removed{"Crash.qvx.a1B2c3",   "Total.txt.XXXXXX",   "Log.txt.000000",
                                  "Tolvaro.ini.qwErty", "Pending.txt.Zz9Zz9", "Log.txt.backu9"};
        // Six small letters: a user's own copy, never one of the writer's names.
        const QStringList kept{"Crash.qvx.a1B2c",  "Crash.qvx.a1B2c3d", "Crash.qvx.a1-2c3",
                               "Notes.txt.abcdef", "crash.qvx.abcdef",  "Total.txtXabcdef",
                               "Log.txt.backup",   "Total.txt.before",  "Tolvaro.ini.qwerty"};
        for (const QString& name : removed + kept)
            dir.write(name, "x");
        QVERIFY(QDir(dir.path()).mkdir("Log.txt.dirdir"));
        QVERIFY(QFile::link(dir.file("Notes.txt.abcdef"), dir.file("Total.txt.link00")));
        QCOMPARE(meterFiles().removeLeftovers(), removed.size());
        for (const QString& name : removed)
            QVERIFY2(!dir.exists(name), qPrintable(name));
        for (const QString& name : kept + QStringList{"Log.txt.dirdir", "Total.txt.link00"})
            QVERIFY2(QFileInfo::exists(dir.file(name)) || QFileInfo(dir.file(name)).isSymLink(),
                     qPrintable(name));
    }

    // Another subsystem's step takes part in the transaction: when it fails the intent record
    // stays, the next transaction first finishes the old one, and the step then sees both.
    void addedStepThatFailsIsTriedAgain() {
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log");
        QStringList seen;
        bool fail = true;
        meterFiles().addTransactionStep("other", [&](const Transaction& t) {
            seen << kindName(t.kind) + u' ' + NumberRecord::text(t.bill) + u' ' +
                        NumberRecord::text(t.oldTotal) + u' ' + t.sessionKey + u'|' + t.logRecord;
            if (fail)
                Platform::raise(Platform::DiskFull, "other");
        });
        QVERIFY(!expectError(Platform::DiskFull, [this] {
                     meterFiles().stopSession(*services, "Rs. 2.52", 2.52, "2026-12-06T14:00:00");
                 }).isEmpty());
        QVERIFY(dir.exists("Pending.txt"));
        QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
        fail = false;
        meterFiles().storeRunningBill(1.26);
        meterFiles().stopSession(*services, "Rs. 1.26", 1.26, "second");
        QVERIFY(!dir.exists("Pending.txt"));
        QCOMPARE(dir.read("Total.txt"), QByteArray("28.98\r\n"));
        QCOMPARE(dir.read("Log.txt"),
                 QByteArray("log - 2:23:34 PM Bill: Rs. 2.52 - 2:23:34 PM Bill: Rs. 1.26"));
        const QString first = "stop 2.52 25.2 2026-12-06T14:00:00| - 2:23:34 PM Bill: Rs. 2.52";
        QCOMPARE(seen, (QStringList{first, first,
                                    "stop 1.26 27.72 second| - 2:23:34 PM Bill: Rs. 1.26"}));
        QCOMPARE(meterFiles().finishPending().outcome, Pending::None);
    }

    // A leftover intent record that cannot be carried out as it stands (damaged by hand, not a
    // regular file, or one whose replay would cut off more of the log than a partial copy of
    // its own text) is set aside under a free name, whole, and nothing of it is carried out;
    // one that an editor saved with CR LF line ends is carried out as written.
    void leftoverIntentRecord_data() {
        QTest::addColumn<QByteArray>("record"); // "fifo", "directory": that in its place
        QTest::addColumn<QByteArray>("log");    // Log.txt before
        QTest::addColumn<bool>("finished");     // else set aside
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("asideName"); // "Pending.txt.damaged-2": with an earlier one
        const auto stop = [](const QByteArray& bill, const QByteArray& total,
                             const QByteArray& logSize) {
            return "Tolvaro pending change\nkind stop\nbill " + bill + "\ntotal " + total +
                   "\nlog-size " + logSize + "\nlog " +
                   QByteArray(" - 2:23:34 PM Bill: Rs. 2.52").toBase64() + "\nkey \n";
        };
        const QString aside = "Pending.txt.damaged";
        const QString logMismatch = "a log size that does not match the log";
        QTest::newRow("CR LF line ends") << stop("2.52", "25.2", "3").replace("\n", "\r\n")
                                         << QByteArray("log") << true << QString() << QString();
        QTest::newRow("cut short") << QByteArray("Tolvaro pending change\nkind stop\nbill x\n")
                                   << QByteArray("log") << false << "no total" << aside;
        QTest::newRow("garbage") << QByteArray("\x7f\xff\0garbage", 10) << QByteArray("log")
                                 << false << "no heading" << aside;
        QTest::newRow("bill not a number") << stop("x", "25.2", "3") << QByteArray("log") << false
                                           << "a number that is not one" << aside;
        QTest::newRow("log size overflows")
            << stop("2.52", "25.2", "99999999999999999999") << QByteArray("log") << false
            << "a number that is not one" << aside;
        QTest::newRow("log size negative") << stop("2.52", "25.2", "-1") << QByteArray("log")
                                           << false << "a number that is not one" << aside;
        QTest::newRow("total overflows") << stop("1e308", "1e308", "3") << QByteArray("log")
                                         << false << "a total too large to store" << aside;
        QTest::newRow("total past the limit") << stop("1e308", "0", "3") << QByteArray("log")
                                              << false << "a total too large to store" << aside;
        const QString wrongAmount = "an amount that cannot be right";
        QTest::newRow("bill -1000")
            << stop("-1000", "25.2", "3") << QByteArray("log") << false << wrongAmount << aside;
        QTest::newRow("old total -5.04")
            << stop("2.52", "-5.04", "3") << QByteArray("log") << false << wrongAmount << aside;
        QTest::newRow("bill inf") << stop("inf", "25.2", "3") << QByteArray("log") << false
                                  << "a number that is not one" << aside;
        QTest::newRow("bill with a decimal comma") << stop("2,52", "25.2", "3") << QByteArray("log")
                                                   << false << "a number that is not one" << aside;
        QTest::newRow("log size 0 would cut the log")
            << stop("2.52", "25.2", "0") << QByteArray("log") << false
            << "the log ends with other text" << aside;
        QTest::newRow("log size past the log's end")
            << stop("2.52", "25.2", "10") << QByteArray("log") << false << logMismatch << aside;
        QTest::newRow("other text after the log size")
            << stop("2.52", "25.2", "3") << QByteArray("log - 2:2X") << false
            << "the log ends with other text" << aside;
        QTest::newRow("an earlier one set aside stays")
            << QByteArray("damaged") << QByteArray("log") << false << "no heading"
            << "Pending.txt.damaged-2";
        QTest::newRow("FIFO") << QByteArray("fifo") << QByteArray("log") << false
                              << "not a regular file" << aside;
        QTest::newRow("directory")
            << QByteArray("directory") << QByteArray("log") << false << "Is a directory" << aside;
    }
    void leftoverIntentRecord() {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, log);
        QFETCH(bool, finished);
        QFETCH(QString, problem);
        QFETCH(QString, asideName);
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", log);
        if (isHostileKind(QString::fromLatin1(record)))
            QVERIFY(makeHostileFile(dir.file("Pending.txt"), QString::fromLatin1(record)));
        else
            dir.write("Pending.txt", record);
        if (asideName.endsWith("-2"))
            dir.write("Pending.txt.damaged", "earlier");
        const Pending pending = meterFiles().finishPending();
        QVERIFY(!QFileInfo(dir.file("Pending.txt")).exists());
        if (finished) {
            QCOMPARE(pending.outcome, Pending::Finished);
            QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
            QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
            QCOMPARE(dir.read("Log.txt"), log + " - 2:23:34 PM Bill: Rs. 2.52");
            return;
        }
        QCOMPARE(pending.outcome, Pending::SetAside);
        QCOMPARE(pending.problem, problem);
        QCOMPARE(pending.asidePath, dir.file(asideName));
        const QFileInfo aside(pending.asidePath);
        if (record == "fifo" || record == "directory")
            QVERIFY(!aside.isFile() && aside.exists());
        else
            QCOMPARE(dir.read(asideName), record);
        if (asideName.endsWith("-2"))
            QCOMPARE(dir.read("Pending.txt.damaged"), QByteArray("earlier"));
        QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("2.52\r\n"));
        QCOMPARE(dir.read("Log.txt"), log);
        QCOMPARE(meterFiles().removeLeftovers(), 0); // the name set aside is not a temporary's
        QVERIFY(aside.exists());
    }

    // A record that can be neither carried out nor set aside (every name for it is taken) is
    // reported with both reasons, and stays where it is.
    void intentRecordThatCannotBeSetAsideIsReported() {
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log");
        dir.write("Pending.txt", "garbage");
        dir.write("Pending.txt.damaged", "earlier");
        for (int n = 2; n <= 100; ++n)
            dir.write(QStringLiteral("Pending.txt.damaged-%1").arg(n), "earlier");
        const QString text =
            expectError(Platform::PathFileAccessError, [] { meterFiles().finishPending(); });
        QVERIFY2(text.contains(dir.file("Pending.txt")) && text.contains("no heading") &&
                     text.contains(QString::fromLocal8Bit(std::strerror(EEXIST))),
                 qPrintable(text));
        QCOMPARE(dir.read("Pending.txt"), QByteArray("garbage"));
        QCOMPARE(dir.read("Pending.txt.damaged-100"), QByteArray("earlier"));
    }

    // A replayed log append writes its record once, whatever part of it a cut-short try left.
    void replayedAppendWritesOnce() {
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log");
        meterFiles().stopSession(*services, "Rs. 2.52", 2.52);
        const QByteArray done = dir.read("Log.txt");
        // The same transaction again, as a kill during its log append leaves it: half a record.
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log - 2:2");
        dir.write("Pending.txt", "Tolvaro pending change\nkind stop\nbill 2.52\ntotal 25.2\n"
                                 "log-size 3\nlog " +
                                     QByteArray(" - 2:23:34 PM Bill: Rs. 2.52").toBase64() +
                                     "\nkey \n");
        QCOMPARE(meterFiles().finishPending().outcome, Pending::Finished);
        QCOMPARE(dir.read("Log.txt"), done);
        QCOMPARE(dir.read("Total.txt"), QByteArray("27.72\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
    }

    // The status a command line asks for beside a running session never waits on a file that is
    // not a regular file: a FIFO in place of the settings file or the log is passed over at once.
    void statusPassesOverFifos_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("settings file") << "Tolvaro.ini";
        QTest::newRow("log") << "Log.txt";
    }
    void statusPassesOverFifos() {
        QFETCH(QString, name);
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        const HeldLock lock(dir);
        QVERIFY(lock.held);
        QFile::remove(dir.file(name));
        QVERIFY(makeHostileFile(dir.file(name), QStringLiteral("fifo")));
        QElapsedTimer clock;
        clock.start();
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(status.storedTotal, 25.2);
        QVERIFY(status.session);
        QCOMPARE(status.bill, 2.52);
    }

    // The status's total is the window's: during a session the stored total and the running
    // bill; a bill that waits for recovery is not in it.
    void statusTotal_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QByteArray>("crash");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("lineEnd"); // of the line a person reads
        QTest::newRow("in a session")
            << true << QByteArray("2.52\r\n") << 27.72 << ", bill Rs. 2.52; total Rs. 27.72";
        QTest::newRow("between sessions")
            << true << QByteArray("-7\r\n") << 25.2 << "offline; total Rs. 25.2";
        QTest::newRow("a bill to recover")
            << false << QByteArray("2.52\r\n") << 25.2
            << "not running; total Rs. 25.2; a bill of Rs. 2.52 waits for recovery at the next "
               "start";
    }
    void statusTotal() {
        QFETCH(bool, running);
        QFETCH(QByteArray, crash);
        QFETCH(double, total);
        QFETCH(QString, lineEnd);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("25.2\r\n", crash);
        std::optional<HeldLock> lock;
        if (running)
            lock.emplace(dir);
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        QCOMPARE(status.total(), total);
        const QJsonObject json = QJsonDocument::fromJson(MeterStatus::json(status)).object();
        QCOMPARE(json[QStringLiteral("total")].toDouble(), total);
        QCOMPARE(json[QStringLiteral("stored_total")].toDouble(), 25.2);
        QCOMPARE(json[QStringLiteral("total_text")].toString(),
                 QStringLiteral("Rs. ") + QString::number(total));
        QVERIFY2(MeterStatus::sentence(status).endsWith(lineEnd),
                 qPrintable(MeterStatus::sentence(status)));
    }

    // A copy that runs the crash question after a kill meters no session yet: the bill in the
    // crash file is the killed session's, which started before the copy did. It waits for
    // recovery, and the total does not hold it.
    void statusDuringTheCrashQuestion() {
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        {
            History::Store store(History::databasePath(meterFiles().folders()));
            History::SessionRecord open;
            open.setStart(Noon.addSecs(-600)); // the killed session
            open.setEnd(open.start());
            open.key = open.start().toString(Qt::ISODateWithMs);
            open.symbol = QStringLiteral("Rs.");
            store.add(open);
        }
        const HeldLock lock(dir, Noon.addSecs(-5)); // the copy started since
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        const QJsonObject json = QJsonDocument::fromJson(MeterStatus::json(status)).object();
        QCOMPARE(json.value("class").toString(), QStringLiteral("offline"));
        QCOMPARE(json.value("session").toBool(true), false);
        QCOMPARE(json.value("total").toDouble(), 25.2);
        QCOMPARE(json.value("unrecovered_bill").toDouble(), 2.52);
    }

    // During a session kept apart from the total (its ruleset bills in another currency than
    // the settings', as its open row says), the status tells its bill in its own currency and
    // the total without it; a ruleset in the settings' currency counts in the total.
    void statusOfASessionKeptApart_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("after");
        QTest::addColumn<QString>("tariff");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("billText");
        QTest::newRow("ruleset in EUR") << "EUR" << true << "Evening" << 25.2 << "2.52 EUR";
        QTest::newRow("ruleset in Rs., after") << "Rs." << true << "Evening" << 25.2 << "2.52 Rs.";
        QTest::newRow("ruleset in Rs.") << "Rs." << false << "Evening" << 27.72 << "Rs. 2.52";
        QTest::newRow("Settings tariff") << "Rs." << false << "" << 27.72 << "Rs. 2.52";
    }
    void statusOfASessionKeptApart() {
        QFETCH(QString, symbol);
        QFETCH(bool, after);
        QFETCH(QString, tariff);
        QFETCH(double, total);
        QFETCH(QString, billText);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        {
            History::Store store(History::databasePath(meterFiles().folders()));
            History::SessionRecord open;
            open.setStart(Noon.addSecs(-600));
            open.setEnd(open.start());
            open.key = open.start().toString(Qt::ISODateWithMs);
            open.symbol = symbol;
            open.symbolAfter = after;
            open.tariff = tariff;
            store.add(open);
        }
        const HeldLock lock(dir, Noon.addSecs(-700)); // the copy started before the session
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        const QJsonObject json = QJsonDocument::fromJson(MeterStatus::json(status)).object();
        QCOMPARE(json.value("session").toBool(), true);
        QCOMPARE(json.value("bill").toDouble(), 2.52);
        QCOMPARE(json.value("bill_text").toString(), billText);
        QCOMPARE(json.value("total").toDouble(), total);
        QCOMPARE(json.value("total_text").toString(),
                 QStringLiteral("Rs. ") + QString::number(total));
    }

    // A stop or a recovery of a session kept apart from the total records its bill and adds
    // nothing: the intent record holds the amount added where it differs from the bill, and a
    // record without it (as older versions wrote them) adds the bill. An added amount that is
    // neither the bill nor 0 cannot be a session's, and the record is set aside.
    void addedAmountInTheIntentRecord_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("added"); // the added line, or none
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QByteArray>("total"); // Total.txt after it
        QTest::addColumn<QString>("problem");
        QTest::newRow("stop, none: the bill")
            << QByteArray("stop") << QByteArray() << true << QByteArray("27.72\r\n") << QString();
        QTest::newRow("stop, 0") << QByteArray("stop") << QByteArray("added 0\n") << true
                                 << QByteArray("25.2\r\n") << QString();
        QTest::newRow("stop, the bill") << QByteArray("stop") << QByteArray("added 2.52\n") << true
                                        << QByteArray("27.72\r\n") << QString();
        QTest::newRow("recovered, none: the bill") << QByteArray("recovered") << QByteArray()
                                                   << true << QByteArray("27.72\r\n") << QString();
        QTest::newRow("recovered, 0") << QByteArray("recovered") << QByteArray("added 0\n") << true
                                      << QByteArray("25.2\r\n") << QString();
        QTest::newRow("stop, not a number")
            << QByteArray("stop") << QByteArray("added x\n") << false << QByteArray("25.2\r\n")
            << "a number that is not one";
        QTest::newRow("stop, another amount")
            << QByteArray("stop") << QByteArray("added 1.26\n") << false << QByteArray("25.2\r\n")
            << "an amount that cannot be right";
        QTest::newRow("stop, negative")
            << QByteArray("stop") << QByteArray("added -2.52\n") << false << QByteArray("25.2\r\n")
            << "an amount that cannot be right";
    }
    void addedAmountInTheIntentRecord() {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, added);
        QFETCH(bool, finished);
        QFETCH(QByteArray, total);
        QFETCH(QString, problem);
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n", "log");
        const QByteArray record = " Bill: 2.52 EUR";
        dir.write("Pending.txt", "Tolvaro pending change\nkind " + kind +
                                     "\nbill 2.52\ntotal 25.2\nlog-size 3\nlog " +
                                     record.toBase64() + "\nkey \n" + added);
        const Pending pending = meterFiles().finishPending();
        QCOMPARE(pending.outcome, finished ? Pending::Finished : Pending::SetAside);
        QCOMPARE(pending.problem, problem);
        QCOMPARE(dir.read("Total.txt"), total);
        QCOMPARE(dir.read("Log.txt"), finished ? "log" + record : QByteArray("log"));
    }

    // The stop and the recovery of a session kept apart write the added amount 0 into the
    // intent record, which a status read in the middle of the change follows; one that counts
    // in the total writes the record as older versions did.
    void keptApartInTheIntentRecord_data() {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<bool>("apart");
        QTest::newRow("stop") << false << false;
        QTest::newRow("stop kept apart") << false << true;
        QTest::newRow("recovery") << true << false;
        QTest::newRow("recovery kept apart") << true << true;
    }
    void keptApartInTheIntentRecord() {
        QFETCH(bool, recovery);
        QFETCH(bool, apart);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        const HeldLock lock(dir);
        QByteArray record;
        double statusTotal = 0;
        meterFiles().setStepHookForTesting([&](const QString& step, bool done) {
            if (done && step == "intent") {
                record = dir.read("Pending.txt");
                MeterStatus::Status status;
                QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
                statusTotal = status.total();
            }
        });
        const MeterStore::Total how =
            apart ? MeterStore::Total::KeepsApart : MeterStore::Total::Adds;
        if (recovery)
            meterFiles().recoverCrash(2.52, "EUR 2.52", {}, how);
        else
            meterFiles().stopSession(*services, "2.52 EUR", 2.52, {}, how);
        meterFiles().setStepHookForTesting({});
        QCOMPARE(record.endsWith("\nkey \nadded 0\n"), apart);
        QVERIFY(record.endsWith(apart ? "\nadded 0\n" : "\nkey \n"));
        QCOMPARE(statusTotal, apart ? 25.2 : 27.72);
        QCOMPARE(dir.read("Total.txt"), QByteArray(apart ? "25.2\r\n" : "27.72\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("-7\r\n"));
        QVERIFY(!dir.exists("Pending.txt"));
    }

    // A status read while a change of the meter files is under way sees the files as the
    // change leaves them, never between: a stop cut short after the crash file's -7 and
    // before the total holds the bill still tells the total with the bill.
    void statusInTheMiddleOfAChange_data() {
        QTest::addColumn<QString>("cutBefore"); // the step the change stops before
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("session");
        QTest::newRow("a stop, before the crash file") << "crash" << 27.72 << false;
        QTest::newRow("a stop, before the total") << "total" << 27.72 << false;
        QTest::newRow("a stop, before the record goes") << "done" << 27.72 << false;
    }
    void statusInTheMiddleOfAChange() {
        QFETCH(QString, cutBefore);
        QFETCH(double, total);
        QFETCH(bool, session);
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        const HeldLock lock(dir);
        struct Cut {};
        meterFiles().setStepHookForTesting([&](const QString& step, bool done) {
            if (!done && step == cutBefore)
                throw Cut{};
        });
        try {
            meterFiles().stopSession(*services, "Rs. 2.52", 2.52);
            QFAIL("the change was not cut short");
        } catch (const Cut&) {
        }
        meterFiles().setStepHookForTesting({});
        QVERIFY(dir.exists("Pending.txt"));
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        QCOMPARE(status.total(), total);
        QCOMPARE(status.session, session);
    }

    // The status cannot tell whether a copy runs when the lock file is not a regular file of its
    // own: it says so, naming the file, instead of saying that none runs.
    void statusWithAnUnusableLock_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a directory") << "directory"
                                     << "not a regular file";
        QTest::newRow("a dangling symbolic link") << "dangling"
                                                  << "it is a symbolic link";
        QTest::newRow("a FIFO") << "fifo"
                                << "not a regular file";
    }
    void statusWithAnUnusableLock() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "-7\r\n");
        const QString lock = dir.file("Tolvaro.lock");
        QVERIFY(makeHostileFile(lock, kind));
        QElapsedTimer clock;
        clock.start();
        MeterStatus::Status status;
        const Result failed = MeterStatus::read(meterFiles(), *services, &status);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!failed.ok());
        QVERIFY2(failed->reason.contains(lock) && failed->reason.contains(reason),
                 qPrintable(failed->reason));
        QVERIFY(!QFileInfo::exists(dir.file("nowhere")));
    }

    // The time online of the running session comes from its open row in the history, so
    // that a status asked for in another locale than the running copy's (whose log then
    // holds texts this one cannot read) still tells it. It is the time the window shows, which
    // counts the second begun (00:00:01 from the first moment), from the start to the
    // millisecond where the row's key holds it. The bill is in the session's own currency.
    void statusTimeOnline_data() {
        QTest::addColumn<QByteArray>("start"); // the log's start record
        QTest::addColumn<int>("historyMs");    // an open row this long before now; -1: none
        QTest::addColumn<bool>("keyed");       // the row's key holds its start to the ms
        QTest::addColumn<QString>("symbol");   // a ruleset's currency, "" for the Settings'
        QTest::addColumn<int>("seconds");      // -1: unknown
        QTest::addColumn<QString>("billText");
        QTest::newRow("a log of another locale, the history's row")
            << QByteArray("6.12.202614:20:22") << 192000 << false << "" << 193 << "Rs. 2.52";
        QTest::newRow("a log of this locale, no history")
            << QByteArray("12/6/20262:20:22 PM") << -1 << false << "" << 193 << "Rs. 2.52";
        QTest::newRow("a log of another locale, no history")
            << QByteArray("6.12.202614:20:22") << -1 << false << "" << -1 << "Rs. 2.52";
        QTest::newRow("the first second") << QByteArray() << 300 << true << "" << 1 << "Rs. 2.52";
        QTest::newRow("the start to the millisecond")
            << QByteArray() << 2999 << true << "" << 3 << "Rs. 2.52";
        QTest::newRow("a ruleset's currency")
            << QByteArray() << 60000 << true << "EUR" << 61 << "2.52 EUR";
    }
    void statusTimeOnline() {
        QFETCH(QByteArray, start);
        QFETCH(int, historyMs);
        QFETCH(bool, keyed);
        QFETCH(QString, symbol);
        QFETCH(int, seconds);
        QFETCH(QString, billText);
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n",
                            "--- Log started on 1/1/2026 at 0:00:00 ---\r\n\r\n" + start);
        Settings rupees = SettingsFile::dialogDefaults();
        rupees.CurrencySymbol = QStringLiteral("Rs.");
        dir.write("Tolvaro.ini", SettingsFile::settingsFileBytes(rupees));
        if (historyMs >= 0) {
            History::Store store(historyPath());
            History::SessionRecord open;
            const QDateTime started = Noon.addMSecs(-historyMs);
            open.setStart(started);
            open.setEnd(open.start());
            if (keyed)
                open.key = started.toString(Qt::ISODateWithMs);
            // The currency the session is metered in, as the meter records it.
            open.symbol = symbol.isEmpty() ? QStringLiteral("Rs.") : symbol;
            open.symbolAfter = !symbol.isEmpty();
            store.add(open);
        }
        const HeldLock lock(dir);
        MeterStatus::Status status;
        QVERIFY(MeterStatus::read(meterFiles(), *services, &status).ok());
        QVERIFY(status.session);
        QCOMPARE(status.secondsOnline.value_or(-1), seconds);
        const QJsonObject json = QJsonDocument::fromJson(MeterStatus::json(status)).object();
        QCOMPARE(json.value("bill_text").toString(), billText);
        QCOMPARE(json.value("total_text").toString(), QStringLiteral("Rs. 27.72"));
    }

    // A failing write reports its error and leaves the old bytes.
    void failedWriteKeepsOldBytes() {
        TempProgramDir dir;
        dir.writeMeterFiles("25.2\r\n", "2.52\r\n");
        meterFiles().setWriteFailureForTesting(true);
        const QString text = expectError(Platform::DiskFull,
                                         [this] { meterFiles().stopSession(*services, "1", 1); });
        QVERIFY(expectError(Platform::DiskFull, [] {
                    meterFiles().storeRunningBill(5);
                }).contains("Crash.qvx"));
        meterFiles().setWriteFailureForTesting(false);
        QVERIFY2(text.contains(dir.file("Pending.txt")), qPrintable(text));
        QCOMPARE(dir.read("Total.txt"), QByteArray("25.2\r\n"));
        QCOMPARE(dir.read("Crash.qvx"), QByteArray("2.52\r\n"));
    }

    // A whole-file write whose failure is told as a message (the history's options, the
    // start-at-login entry) says what the raised run-time error says, and keeps the old file.
    void toldWriteFailureReadsAsRaised_data() {
        QTest::addColumn<bool>("fullDisk");   // the write failure of the tests, else a real one
        QTest::addColumn<QString>("because"); // what the message gives as the reason
        QTest::newRow("a full disk") << true << "Disk full: cannot write ";
        QTest::newRow("a directory in its place")
            << false << "Path/File access error: cannot write ";
    }
    void toldWriteFailureReadsAsRaised() {
        QFETCH(bool, fullDisk);
        QFETCH(QString, because);
        TempProgramDir dir;
        const QString path = dir.file("Tolvaro.conf");
        if (fullDisk)
            dir.write("Tolvaro.conf", "old");
        else
            QVERIFY(QDir().mkdir(path));
        meterFiles().setWriteFailureForTesting(fullDisk);
        const Result told = meterFiles().tryWriteWholeFile(path, "new");
        QString raised;
        try {
            meterFiles().writeWholeFile(path, "new");
        } catch (const Platform::RuntimeError& e) {
            raised = e.description;
        }
        meterFiles().setWriteFailureForTesting(false);
        QVERIFY(!told.ok());
        QCOMPARE(told->reason, raised);
        QVERIFY2(raised.startsWith(because + path), qPrintable(raised));
        if (fullDisk)
            QCOMPARE(dir.read("Tolvaro.conf"), QByteArray("old"));
        else
            QVERIFY(QFileInfo(path).isDir());
    }

    // The same on a real full file system: a small tmpfs mounted in a private mount namespace.
    void fullDiskKeepsOldBytes() {
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        if (unshare(CLONE_NEWNS) != 0 ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("no private mount namespace here");
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        QVERIFY(mount("tolvaro-test", where.constData(), "tmpfs", 0, "size=64k") == 0);
        struct Unmount {
            QByteArray where;
            ~Unmount() { umount(where.constData()); }
        } unmount{where};
        TempProgramDir program(mountPoint.path());
        QFile total(mountPoint.filePath("Total.txt"));
        QVERIFY(total.open(QIODevice::WriteOnly));
        total.write("25.2\r\n");
        total.close();
        // Fill the file system to the last byte.
        QFile filler(mountPoint.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        filler.close();
        const QString text = expectError(Platform::DiskFull, [this] {
            meterFiles().stopSession(*services, "123456.79", 123456.789);
        });
        QVERIFY2(text.contains("Pending.txt"), qPrintable(text));
        QFile check(mountPoint.filePath("Total.txt"));
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("25.2\r\n"));
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files).size(), 2); // no temporary left
    }
};

QTEST_GUILESS_MAIN(TestMeterFiles)
#include "tst_meterfiles.moc"
