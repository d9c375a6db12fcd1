// The fix tool: "&Begin >>" resets Crash.qvx to the idle marker whatever it held, "&OK",
// "Cancel" and the close button end without writing, and a write that fails reports its error
// and leaves the old file as it was.
#include "files/meterstore.h"
#include "fixicon.h"
#include "fixwindow.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Crash = QStringLiteral("Crash.qvx");
const QByteArray Missing("<missing>"); // what TempProgramDir::read gives for no file

// Set by main: the test runs as root in a mount namespace of its own, so it may mount small
// tmpfs file systems without touching the host's mounts.
bool privateMounts = false;

bool enterPrivateMountNamespace() {
    if (::geteuid() != 0)
        return false;
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A FixWindow whose message box and end of program are recorded instead of happening.
struct ScriptedCorrector {
    explicit ScriptedCorrector(MeterStore& files) : window(files) {
        window.showError = [this](const QString& text, const QString& title) {
            errors << text;
            errorTitle = title;
        };
        window.endProgram = [this](int code) { endCodes << code; };
    }
    FixWindow window;
    QStringList errors;
    QString errorTitle;
    QList<int> endCodes;
};

// The directory entries other than the crash file: the atomic write leaves no temporary file.
QStringList strayFiles(const QString& dir) {
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    files.removeAll(Crash);
    return files;
}

} // namespace

class TestFix : public QObject {
    Q_OBJECT
private slots:
    // A change cut short (Pending.txt) is left for the start to finish, and the user is told.
    void beginResetsTheCrashFile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("pending"); // Pending.txt; "fifo": a FIFO in its place
        QTest::newRow("a running bill") << QByteArray("12.5\r\n") << Missing;
        QTest::newRow("garbage") << QByteArray("x\xff#,\r\n\"Rs.\"\r\n-7 and more") << Missing;
        QTest::newRow("damaged: zero") << QByteArray("0\r\n") << Missing;
        QTest::newRow("empty file") << QByteArray() << Missing;
        QTest::newRow("no file") << Missing << Missing;
        QTest::newRow("a change cut short") << QByteArray("12.5\r\n") << QByteArray("damaged");
        QTest::newRow("a FIFO for the change") << Missing << QByteArray("fifo");
    }
    void beginResetsTheCrashFile() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, pending);
        TempProgramDir dir;
        if (before != Missing)
            dir.write(Crash, before);
        const QString pendingPath = dir.file("Pending.txt");
        if (pending == "fifo")
            QVERIFY(makeHostileFile(pendingPath, QStringLiteral("fifo")));
        else if (pending != Missing)
            dir.write("Pending.txt", pending);
        ScriptedCorrector fix(dir.files());

        control<QPushButton>(fix.window, "Command1")->click();

        QCOMPARE(dir.read(Crash), QByteArray("\x2D\x37\x0D\x0A", 4));
        QCOMPARE(control<QPushButton>(fix.window, "Command1")->text(), FixWindow::OkCaption);
        QCOMPARE(control<QLabel>(fix.window, "Label2")->text(),
                 pending == Missing ? FixWindow::SuccessText : FixWindow::PendingText);
        QVERIFY(fix.errors.isEmpty());
        QVERIFY(fix.endCodes.isEmpty());
        QStringList stray = strayFiles(dir.path());
        if (pending != Missing)
            QVERIFY(stray.removeOne("Pending.txt") || pending == "fifo");
        QCOMPARE(stray, QStringList());
        if (pending == "fifo")
            QVERIFY(QFileInfo(pendingPath).exists());
        else if (pending != Missing)
            QCOMPARE(dir.read("Pending.txt"), pending);
        // The meter at its next start reads the idle marker: no crash to report.
        const MeterFiles::Field field = meterFiles().readCrashValue();
        QCOMPARE(field.kind, MeterFiles::Field::Number);
        QCOMPARE(field.value(), MeterFiles::IdleMarker);
    }

    void okEndsWithoutWritingAgain() {
        TempProgramDir dir;
        dir.write(Crash, "4.2\r\n");
        ScriptedCorrector fix(dir.files());
        control<QPushButton>(fix.window, "Command1")->click();
        QCOMPARE(dir.read(Crash), QByteArray("-7\r\n"));
        // The meter wrote a new bill since; "&OK" must leave it alone.
        dir.write(Crash, "0.63\r\n");

        control<QPushButton>(fix.window, "Command1")->click();

        QCOMPARE(fix.endCodes, QList<int>{0});
        QCOMPARE(dir.read(Crash), QByteArray("0.63\r\n"));
    }

    void leavingInTheReadyStateWritesNothing_data() {
        QTest::addColumn<bool>("byCloseButton");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("Cancel, a bill") << false << QByteArray("12.5\r\n");
        QTest::newRow("Cancel, no file") << false << Missing;
        QTest::newRow("close button, a bill") << true << QByteArray("12.5\r\n");
        QTest::newRow("close button, no file") << true << Missing;
    }
    void leavingInTheReadyStateWritesNothing() {
        QFETCH(bool, byCloseButton);
        QFETCH(QByteArray, before);
        TempProgramDir dir;
        if (before != Missing)
            dir.write(Crash, before);
        ScriptedCorrector fix(dir.files());
        fix.window.show();

        if (byCloseButton)
            QVERIFY(fix.window.close());
        else
            control<QPushButton>(fix.window, "Command2")->click();

        QCOMPARE(fix.endCodes, QList<int>{0});
        QCOMPARE(dir.read(Crash), before);
        QCOMPARE(strayFiles(dir.path()), QStringList());
    }

    void aFailedWriteReportsAndKeepsTheOldFile_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("read-only directory") << false << 70 << QStringLiteral("Permission denied");
        QTest::newRow("full disk") << true << 61 << QStringLiteral("Disk full");
    }
    void aFailedWriteReportsAndKeepsTheOldFile() {
        QFETCH(bool, fullDisk);
        QFETCH(int, errorNumber);
        QFETCH(QString, errorText);
        const QByteArray old("12.5\r\n");

        QTemporaryDir base;
        const QString dir = base.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkdir(dir));
        const QByteArray mountPoint = QFile::encodeName(dir);
        const bool useMount = fullDisk || ::geteuid() == 0; // root writes anywhere else
        if (useMount) {
            if (!privateMounts)
                QSKIP("needs root in a private mount namespace to mount a small tmpfs");
            QVERIFY(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") == 0);
        }
        struct Cleanup {
            QByteArray mountPoint;
            bool mounted;
            ~Cleanup() {
                QFile::setPermissions(QString::fromLocal8Bit(mountPoint),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                if (mounted)
                    ::umount2(mountPoint.constData(), MNT_DETACH);
            }
        } cleanup{mountPoint, useMount};

        QFile oldFile(dir + QLatin1Char('/') + Crash);
        QVERIFY(oldFile.open(QIODevice::WriteOnly));
        QCOMPARE(oldFile.write(old), old.size());
        oldFile.close();
        if (fullDisk) {
            // Fill what is left of the file system.
            QFile filler(dir + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            filler.close();
        } else if (useMount) {
            QVERIFY(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                            nullptr) == 0);
        } else {
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        }

        // The files of that folder, which the rule would not choose now that it is not writable.
        MeterStore files(Locations::Folders{dir, dir, dir, true, {}});
        ScriptedCorrector fix(files);
        control<QPushButton>(fix.window, "Command1")->click();

        QCOMPARE(fix.errors.size(), 1);
        QVERIFY2(fix.errors[0].startsWith(
                     QStringLiteral("Run-time error '%1':\n\n%2").arg(errorNumber).arg(errorText)),
                 qPrintable(fix.errors[0]));
        QCOMPARE(fix.errorTitle, QStringLiteral("fix"));
        QCOMPARE(fix.endCodes, QList<int>{1});
        QCOMPARE(control<QPushButton>(fix.window, "Command1")->text(), FixWindow::BeginCaption);
        QCOMPARE(control<QLabel>(fix.window, "Label2")->text(), FixWindow::InstructionText);
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        QCOMPARE(oldFile.readAll(), old);
        QStringList left = strayFiles(dir);
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList());
    }

    // Crash.qvx that is not a file the tool can replace: the report names the true reason, and
    // what stands there is left alone.
    void aCrashFileThatIsNotAFileIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("directory") << "directory"
                                   << "(Is a directory)";
        QTest::newRow("link to /dev/zero") << "devzero"
                                           << "(not a regular file)";
    }
    void aCrashFileThatIsNotAFileIsReported() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempProgramDir dir;
        QVERIFY(makeHostileFile(dir.file(Crash), kind));
        ScriptedCorrector fix(dir.files());
        control<QPushButton>(fix.window, "Command1")->click();
        QCOMPARE(fix.errors.size(), 1);
        QVERIFY2(fix.errors[0].startsWith("Run-time error '75':\n\nPath/File access error: "
                                          "cannot write " +
                                          dir.file(Crash)) &&
                     fix.errors[0].endsWith(reason),
                 qPrintable(fix.errors[0]));
        QCOMPARE(fix.endCodes, QList<int>{1});
        QCOMPARE(QFileInfo(dir.file(Crash)).isDir(), kind == "directory");
        QCOMPARE(QFileInfo(dir.file(Crash)).isSymLink(), kind == "devzero");
        QCOMPARE(strayFiles(dir.path()), QStringList());
    }

    void theWindowAsGiven() {
        TempProgramDir dir;
        FixWindow window(dir.files());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tolvaro2.5 - [Crash-Detection Error Fix]"));
        QCOMPARE(window.size(), QSize(358, 230));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(window.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Welcome!"));
        QVERIFY(control<QLabel>(window, "Label2")->wordWrap());
        QVERIFY(FixWindow::InstructionText.contains(QStringLiteral("click \"Begin\" below.")));
        for (QLabel* label :
             {control<QLabel>(window, "Label1"), control<QLabel>(window, "Label2")}) {
            QCOMPARE(label->font().family(), QStringLiteral("Trebuchet MS"));
            QCOMPARE(label->font().pointSize(), 9);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        }
    }

    // Under a dark colour scheme the blue texts still read: the window keeps the light face
    // they were chosen for.
    void textsReadableUnderDarkScheme() {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(darkPalette());
        TempProgramDir dir;
        FixWindow window(dir.files());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor face = window.grab().toImage().pixelColor(2, 2);
        for (QLabel* label :
             {control<QLabel>(window, "Label1"), control<QLabel>(window, "Label2")}) {
            const QColor text = label->palette().color(QPalette::WindowText);
            QCOMPARE(label->palette().color(QPalette::Window), face);
            QVERIFY2(contrastRatio(text, face) >= 4.5,
                     qPrintable(text.name() + QStringLiteral(" on ") + face.name()));
        }
        QApplication::setPalette(desktop);
    }

    void theIconIsABlackTickOnTransparent_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void theIconIsABlackTickOnTransparent() {
        QFETCH(int, size);
        const QIcon icon = fixIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        int solidBlack = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                QVERIFY2(c.red() == 0 && c.green() == 0 && c.blue() == 0,
                         qPrintable(QStringLiteral("pixel %1,%2 is not black").arg(x).arg(y)));
                solidBlack += c.alpha() == 255;
            }
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(size - 1, size - 1).alpha(), 0);
        QVERIFY(solidBlack >= size); // a stroke, not a speck
    }
};

int main(int argc, char** argv) {
    // Before Qt starts any thread: a namespace of its own is only granted to a single thread.
    privateMounts = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    TestFix test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fix.moc"
