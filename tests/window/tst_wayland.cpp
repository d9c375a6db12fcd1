// The window on a Wayland desktop without a tray: a headless Weston as the compositor and a
// session bus of the test's own, both started by the test itself; skipped without Weston or
// Qt's Wayland platform.
#include "files/locations.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/privatebus.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "window/mainwindow.h"
#include "window/trayicon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <memory>

// Under LeakSanitizer: Qt's Wayland platform and the EGL it loads keep objects of the display
// connection to the process's end. Whole stacks, so that the suppressions find those libraries
// in them; a leak of this program's own code still fails the test.
extern "C" const char* __lsan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WaylandClient.so\nleak:libwayland-client.so\nleak:libEGL_mesa.so\n";
}

namespace {

const int SkipCode = 77;

// A second start in the program directory it is given: the "already running" box is
// answered, and start-up ends the program.
int secondStart(int argc, char** argv, const QString& dir) {
    QApplication app(argc, argv);
    TempProgramDir programDir(dir);
    TestServices boxes;
    boxes.respond = [](const TestServices::Shown& box) {
        std::printf("BOX %s\n", qPrintable(box.title));
        std::fflush(stdout);
        return Platform::Answer::Ok;
    };
    Settings settings; // start-up reads the file into it
    WindowFixture f(settings, boxes);
    f.startUp();
    return 3; // start-up went on: no copy was running
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;
    std::unique_ptr<WindowFixture> program;
    MainWindow* form = nullptr; // program's window

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        dir = std::make_unique<TempProgramDir>();
        dir->write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
        dir->writeMeterFiles();
        boxes = std::make_unique<TestServices>();
        program = std::make_unique<WindowFixture>(settings, *boxes);
        form = &program->form;
        program->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(boxes->shown.isEmpty());
    }
    void cleanupTestCase() {
        form = nullptr;
        program.reset();
        boxes.reset();
        dir.reset();
    }
    void cleanup() {
        form->restoreWindow();
        SOON_VERIFY(form->isVisible() && !form->isMinimized());
    }

    // No tray on this desktop: "_", a minimise under the tray option and a start in the tray
    // all leave the window where the desktop keeps it, never hidden.
    void hideWithoutTray_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("minimise with the tray option") << "minimise";
    }
    void hideWithoutTray() {
        QFETCH(QString, how);
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(form->trayIcon().icon());
        QVERIFY(!form->trayIcon().reachable());
        settings.MinimizeToTray = 1;
        settings.ShowWhenOnline = 0;
        if (how == u"button")
            form->on_btnSystray_clicked();
        else
            form->showMinimized();
        QTest::qWait(300); // the time in which the window would have gone
        QVERIFY(form->isVisible());
        QVERIFY(form->windowHandle()->isVisible());
    }

    // A window hidden where nothing brings it back (as by a tray that has gone): a second start
    // says that one copy runs, and the running copy shows its window.
    void secondStartShowsTheWindow() {
        form->hide();
        SOON_VERIFY(!form->isVisible());
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVARO_SECOND_START"), dir->path());
        second.setProcessEnvironment(env);
        second.start(QCoreApplication::applicationFilePath());
        QVERIFY(second.waitForStarted(5000));
        SOON_VERIFY(second.state() == QProcess::NotRunning);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray("BOX Can't do it!\n"));
        SOON_VERIFY(form->isVisible() && !form->isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
};

namespace {

bool waylandPlatformInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty();
}

void stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

int main(int argc, char** argv) {
    const QString secondDir = qEnvironmentVariable("TOLVARO_SECOND_START");
    if (!secondDir.isEmpty())
        return secondStart(argc, argv, secondDir);
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-functions") == 0 || qstrcmp(argv[i], "-datatags") == 0) {
            TestWayland test;
            return QTest::qExec(&test, argc, argv);
        }
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) {
        std::printf("SKIP: weston is not installed\n");
        return SkipCode;
    }
    if (!waylandPlatformInstalled()) {
        std::printf("SKIP: Qt's Wayland platform is not installed\n");
        return SkipCode;
    }

    // A runtime folder of the test's own holds the compositor's socket.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString socket = QStringLiteral("tolvaro-test");
    QProcess weston;
    weston.setProcessChannelMode(QProcess::MergedChannels);
    weston.setStandardOutputFile(runtime.filePath(QStringLiteral("weston.log")));
    weston.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--socket=" + socket,
                                            "--idle-time=0", "--width=1024", "--height=768"});
    // Until its socket is there; no event loop yet, as the application needs the socket first.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(runtime.filePath(socket)) && !deadline.hasExpired() &&
           weston.state() != QProcess::NotRunning)
        QThread::msleep(20);
    if (!QFile::exists(runtime.filePath(socket))) {
        std::printf("FAIL: weston did not start\n");
        stop(weston);
        return 1;
    }
    PrivateBus bus; // no tray on it: no StatusNotifier watcher
    if (bus.address.isEmpty()) {
        std::printf("SKIP: no dbus-daemon for a bus of the test's own\n");
        stop(weston);
        return SkipCode;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    qputenv("WAYLAND_DISPLAY", socket.toUtf8());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORMTHEME");

    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        TestWayland test;
        result = QTest::qExec(&test, argc, argv);
    }
    stop(weston);
    return result;
}

#include "tst_wayland.moc"
