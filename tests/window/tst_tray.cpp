// The tray icon on a real tray: Xvfb as the display, openbox as the window manager and
// trayer as the XEmbed tray, the desktop support/xdesktop.py brings up for this test. xdotool
// clicks the icon as a user does. Each step waits for what it changes, never for a fixed time.
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/meterprobe.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "support/windowfixture.h"
#include "ui/platformui.h"
#include "window/mainwindow.h"
#include "window/trayicon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace {

const int SkipCode = 77;

// The window that has the keyboard focus on the display. Qt's own idea of the active window can
// lag behind it: when the focus leaves a hidden window and comes back to it as it is shown again,
// Qt sees no change and leaves QApplication::activeWindow() empty.
WId xFocus() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {"getwindowfocus"});
    xdotool.waitForFinished(5000);
    return WId(xdotool.readAllStandardOutput().trimmed().toULongLong());
}

// Moves the pointer away, so that no tooltip or hover stays behind.
void pointerAway() {
    xdotool({"mousemove", "10", "10"});
}

} // namespace

class TestTray : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    // The program's services: the boxes the real ones on the screen while `respond` says so,
    // else scripted.
    PlatformUi::Services desktop;
    TestServices services;

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<WindowFixture> program;
    MainWindow* form = nullptr; // program's window
    QStringList boxTitles;

    // Back to visible-normal, managed by the window manager again, and with the focus: the
    // window manager has also done the activation, which would undo a minimise that came first.
    void restore() {
        form->restoreWindow();
        SOON_VERIFY(form->isVisible() && !form->isMinimized());
        SOON_VERIFY(wmState(form->winId()) == "Normal");
        SOON_VERIFY(xFocus() == form->winId());
    }
    // A right click on the icon, the button held until the menu is on the screen and takes keys.
    bool openMenu() {
        const QMenu* menu = control<QMenu>(*form, "mPopupSys");
        return clickIcon(form->trayIcon().icon(), 3, 1,
                         [menu] { return menu->isVisible() && menu->windowHandle()->isExposed(); });
    }
    // btnSystray, and the window manager has let go of the window.
    void hideToTray() {
        form->on_btnSystray_clicked();
        SOON_VERIFY(!form->isVisible());
        SOON_VERIFY(wmState(form->winId()) != "Normal" && wmState(form->winId()) != "Iconic");
        QGuiApplication::sync(); // and this program has seen it too
    }

private slots:
    // The real start-up with a crash to recover: the crash question is shown on the screen
    // and answered No.
    void initTestCase() {
        // The real boxes, answered by the watcher below.
        services.respond = [this](const TestServices::Shown& box) {
            return desktop.messageBox(box.text, box.title, box.buttons, box.icon);
        };
        const auto scripted = qScopeGuard([this] {
            services.respond = {};
            services.shown.clear();
        });
        dir = std::make_unique<TempProgramDir>();
        dir->write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
        dir->writeMeterFiles("12.6\r\n", "2.52\r\n");
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxTitles << box->windowTitle();
            if (box->windowTitle() == QLatin1String("Attention!"))
                box->button(QMessageBox::No)->click();
            else
                box->button(QMessageBox::Ok)->click();
        });
        watcher.start(20);
        // The poll sees a link exactly while the test says the program is online, so that it
        // neither starts nor stops sessions behind the tests' backs.
        program = std::make_unique<WindowFixture>(settings, services);
        form = &program->form;
        program->link.script = [this] { return Link::Answer(form->meter().connected()); };
        program->startUp();
        watcher.stop();
        QCOMPARE(boxTitles, QStringList{"Attention!"});
        QVERIFY(pollTimer(form->meter())->isActive());
        QVERIFY(form->trayIcon().icon());
        // On the screen and managed by the window manager before any test hides it.
        SOON_VERIFY(wmState(form->winId()) == "Normal");
    }
    void cleanupTestCase() {
        form = nullptr;
        program.reset();
        dir.reset();
    }
    void cleanup() {
        if (control<QMenu>(*form, "mPopupSys")->isVisible())
            control<QMenu>(*form, "mPopupSys")->close();
        pointerAway();
        restore();
    }

    void tooltipAfterStartup() {
        QSystemTrayIcon* icon = form->trayIcon().icon();
        QCOMPARE(icon->toolTip(), QStringLiteral("Tolvaro (Offline)"));
        QVERIFY(icon->isVisible());
        SOON_VERIFY(icon->geometry().isValid()); // embedded into the tray
        QVERIFY(form->trayIcon().reachable());
        // A new tooltip reaches the icon; the record and the icon agree.
        form->trayIcon().setTip(QStringLiteral("Current Bill: Rs. 2.52"));
        QCOMPARE(icon->toolTip(), QStringLiteral("Current Bill: Rs. 2.52"));
        form->trayIcon().setTip(QStringLiteral("Tolvaro (Offline)"));
        QCOMPARE(icon->toolTip(), QStringLiteral("Tolvaro (Offline)"));
    }

    void leftClickRestores_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("click") << 1;
        QTest::newRow("double click") << 2;
    }
    void leftClickRestores() {
        QFETCH(int, clicks);
        hideToTray();
        QVERIFY(clickIcon(form->trayIcon().icon(), 1, clicks));
        SOON_VERIFY(form->isVisible());
        SOON_VERIFY(!form->isMinimized());
        SOON_VERIFY(xFocus() == form->winId());
    }

    // A right click on the icon of a hidden window opens the menu at the pointer; "St&art"
    // does what the Start button does and then reads as the button does, "&Show Window" brings
    // the window back in its normal state.
    void rightClickMenu() {
        hideToTray();
        QVERIFY(openMenu());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->isVisible());
        QVERIFY(control<QMenu>(*form, "mPopupSys")
                    ->geometry()
                    .adjusted(-2, -2, 2, 2)
                    .contains(QCursor::pos()));
        QVERIFY(!form->isVisible());
        SOON_VERIFY(
            control<QMenu>(*form, "mPopupSys")->windowHandle()->isExposed()); // it takes keys now

        {
            services.answer(Platform::Answer::Yes); // offline: the start asks first
            QVERIFY(xdotool({"key", "a"}));         // St&art
            SOON_VERIFY(!control<QMenu>(*form, "mPopupSys")->isVisible());
            SOON_VERIFY(form->meter().sessionRunning());
            QCOMPARE(services.shown.size(), 1);
            QCOMPARE(services.shown[0].title, QStringLiteral("Confirmation"));
            services.shown.clear();
        }
        QVERIFY(!form->isVisible());
        QCOMPARE(control<QPushButton>(*form, "btnStart")->text(), QStringLiteral("&Stop"));
        QVERIFY(openMenu());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->isVisible());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->windowHandle()->isExposed());
        QVERIFY(xdotool({"key", "o"})); // St&op: offline, it stops without a question
        SOON_VERIFY(!control<QMenu>(*form, "mPopupSys")->isVisible());
        SOON_VERIFY(!form->meter().sessionRunning());
        QCOMPARE(control<QPushButton>(*form, "btnStart")->text(), QStringLiteral("&Start"));

        QVERIFY(openMenu());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->isVisible());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->windowHandle()->isExposed());
        QVERIFY(xdotool({"key", "s"})); // &Show Window
        SOON_VERIFY(form->isVisible());
        SOON_VERIFY(!form->isMinimized());
    }

    // The right click brings a visible window forward before the menu opens.
    void rightClickOnVisibleWindow() {
        auto other = std::make_unique<QWidget>();
        other->setGeometry(150, 120, 300, 200);
        other->show();
        other->activateWindow();
        SOON_VERIFY(other->isActiveWindow());
        SOON_VERIFY(xFocus() == other->winId());
        QVERIFY(openMenu());
        SOON_VERIFY(control<QMenu>(*form, "mPopupSys")->isVisible());
        control<QMenu>(*form, "mPopupSys")->close();
        // The display's focus, not Qt's idea of it: the focus moved while the menu held the
        // keyboard, and Qt may learn of it late or not at all (see xFocus).
        SOON_VERIFY(xFocus() == form->winId());
    }

    // "Start at login" chosen in the real menu with the mouse: ticked, the autostart entry is
    // there and the next menu shows the tick; chosen again, the entry is gone.
    void startAtLogin() {
        TempConfigHome config;
        const QString entry = config.file("autostart/Tolvaro.desktop");
        QMenu* menu = control<QMenu>(*form, "mPopupSys");
        QAction* login = control<QAction>(*form, "mPopLogin");
        const auto chooseLogin = [&] {
            const QPoint at = menu->mapToGlobal(menu->actionGeometry(login).center());
            return xdotool(
                {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        };

        hideToTray();
        for (const bool ticked : {false, true}) {
            QVERIFY(openMenu());
            SOON_VERIFY(menu->isVisible() && menu->windowHandle()->isExposed());
            QCOMPARE(login->isChecked(), ticked);
            QVERIFY(chooseLogin());
            SOON_VERIFY(!menu->isVisible());
            QCOMPARE(QFile::exists(entry), !ticked);
            QCOMPARE(login->isChecked(), !ticked);
        }
    }

    // The window manager's minimise under each setting of the tray option and of "shown when
    // online"; btnSystray hides whatever they say.
    void minimiseRules_data() {
        QTest::addColumn<int>("minimizeToTray");
        QTest::addColumn<int>("showWhenOnline");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("tray option, offline") << 1 << 0 << false << true;
        QTest::newRow("tray option, online") << 1 << 0 << true << true;
        QTest::newRow("tray option, shown when online, online") << 1 << 1 << true << false;
        QTest::newRow("tray option, shown when online, offline") << 1 << 1 << false << true;
        QTest::newRow("no tray option") << 0 << 0 << false << false;
        QTest::newRow("no tray option, shown when online, online") << 0 << 1 << true << false;
        QTest::newRow("tray option, shown when online neither 0 nor 1") << 1 << 2 << false << false;
    }
    void minimiseRules() {
        QFETCH(int, minimizeToTray);
        QFETCH(int, showWhenOnline);
        QFETCH(bool, connected);
        QFETCH(bool, hidden);
        Settings& s = settings;
        s.MinimizeToTray = qint16(minimizeToTray);
        s.ShowWhenOnline = qint16(showWhenOnline);
        MeterProbe::setConnected(form->meter(), connected);
        // The window hides on the window-state change itself, so the answer stands as soon as
        // the window is minimised or hidden. A request the window manager has not acted on
        // within a quarter of a second (one that came while it still dealt with the restore)
        // is given again, as a click is: a second one for a window already minimised or
        // hidden changes nothing.
        const auto minimisedOrHidden = [&] { return form->isMinimized() || !form->isVisible(); };
        bool done = false;
        QElapsedTimer asking; // as long as a busy machine needs, asked again every 250 ms
        asking.start();
        while (!done && asking.elapsed() < SoonMs) {
            QVERIFY(xdotool({"windowminimize", QString::number(form->winId())}));
            done = waitUntil(minimisedOrHidden, 250);
        }
        QVERIFY(done);
        QCOMPARE(!form->isVisible(), hidden);
        if (!hidden)
            QVERIFY(form->isMinimized());
        restore();
        hideToTray();
        MeterProbe::setConnected(form->meter(), false);
    }

    // A link that comes up while the window is hidden and to show when online brings it back
    // minimised, on the taskbar, whichever way it was hidden: by btnSystray, or by the window
    // manager's minimise with the tray option (the window then still counts as minimised).
    void shownMinimisedWhenOnline_data() {
        QTest::addColumn<int>("minimizeToTray");
        QTest::addColumn<bool>("byMinimise");
        QTest::newRow("hidden by btnSystray") << 0 << false;
        QTest::newRow("tray option, hidden by btnSystray") << 1 << false;
        QTest::newRow("tray option, hidden by the minimise") << 1 << true;
    }
    void shownMinimisedWhenOnline() {
        QFETCH(int, minimizeToTray);
        QFETCH(bool, byMinimise);
        const Settings before = settings;
        restore();
        settings.MinimizeToTray = qint16(minimizeToTray);
        settings.ShowWhenOnline = 1;
        if (byMinimise) {
            bool hidden = false;
            QElapsedTimer asking; // as long as a busy machine needs, asked again every 250 ms
            asking.start();
            while (!hidden && asking.elapsed() < SoonMs) {
                QVERIFY(xdotool({"windowminimize", QString::number(form->winId())}));
                hidden = waitUntil([&] { return !form->isVisible(); }, 250);
            }
            QVERIFY(hidden);
            SOON_VERIFY(wmState(form->winId()) != "Normal" && wmState(form->winId()) != "Iconic");
        } else {
            hideToTray();
        }
        MeterProbe::setConnected(form->meter(), true);
        emit form->meter().showMinimizedRequested();
        // Right is iconic; wrong is a window that the window manager maps and leaves normal.
        SOON_VERIFY(wmState(form->winId()) == "Iconic");
        SOON_VERIFY(form->isMinimized());
        // The settings of before first: under them a late report of the minimise, arriving
        // after the restore below, cannot hide the window again.
        settings = before;
        MeterProbe::setConnected(form->meter(), false);
        restore();
        hideToTray();
    }

    // "&Close" in the menu of a second program's icon ends that program at once: exit code 0,
    // the bill of its running session left in the crash file, nothing logged or added.
    void closeFromMenu() {
        TempProgramDir other;
        other.write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
        const QByteArray log = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";
        other.writeMeterFiles("10\r\n", "-7\r\n", log);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVARO_TRAY_CHILD"), other.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath());
        QByteArray output;
        const auto saw = [&](const char* line) {
            output += child.readAllStandardOutput();
            return output.contains(line);
        };
        SOON_VERIFY(saw("ICON "));
        // Where the icon is now: the tray may move it as it lays its icons out anew.
        const auto icon = [&]() -> std::optional<QPoint> {
            saw("ICON ");
            const QList<QByteArray> at =
                output.mid(output.lastIndexOf("ICON ") + 5).split('\n').first().split(' ');
            return QPoint(at.value(0).toInt(), at.value(1).toInt());
        };
        const auto presses = [&] {
            saw("PRESS");
            return int(output.count("PRESS"));
        };
        QVERIFY(clickUntilArrived(
            {icon, [&] { return saw("CLICK"); }, presses, [&] { return saw("MENU"); }, {}}, 3));
        QVERIFY(xdotool({"key", "c"})); // &Close
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(other.read("Crash.qvx"), QByteArray("3.78\r\n"));
        QCOMPARE(other.read("Total.txt"), QByteArray("10\r\n"));
        QCOMPARE(other.read("Log.txt"), log);
    }
};

// The second program of closeFromMenu: start-up in the directory it is given, a running bill
// as a tick leaves it, then on its output the position of its tray icon for the parent to click
// (again whenever the icon moves), "PRESS" for each mouse-button press at its windows, "CLICK" when
// the icon is clicked and "MENU" once its menu is on the screen.
int trayChild(int argc, char** argv, const QString& dir) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TempProgramDir programDir(dir);
    TestServices boxes;
    Settings settings; // start-up reads the file into it
    WindowFixture f(settings, boxes);
    MainWindow& form = f.form;
    f.startUp();
    meterFiles().storeRunningBill(3.78);
    QSystemTrayIcon* icon = form.trayIcon().icon();
    if (!icon)
        return 2;
    const auto say = [](const QByteArray& line) {
        printf("%s\n", line.constData());
        fflush(stdout);
    };
    QObject::connect(icon, &QSystemTrayIcon::activated, [&] { say("CLICK"); });
    Presses presses;
    int pressesSaid = 0;
    QPoint at;
    bool menuSaid = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (icon->geometry().isValid() && icon->geometry().center() != at) {
            at = icon->geometry().center();
            say("ICON " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()));
        }
        for (; pressesSaid < presses.count; ++pressesSaid)
            say("PRESS");
        const QMenu* menu = control<QMenu>(form, "mPopupSys");
        if (!menuSaid && menu->isVisible() && menu->windowHandle()->isExposed()) {
            say("MENU");
            menuSaid = true;
        }
    });
    watch.start(20);
    return app.exec();
}

int main(int argc, char** argv) {
    const QString childDir = qEnvironmentVariable("TOLVARO_TRAY_CHILD");
    if (!childDir.isEmpty())
        return trayChild(argc, argv, childDir);
    // Listing what the test holds needs no desktop (and Qt Test ends the process after it).
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-functions") == 0 || qstrcmp(argv[i], "-datatags") == 0) {
            TestTray test;
            return QTest::qExec(&test, argc, argv);
        }
    // It moves the pointer and types: only on a desktop of its own, never on a person's.
    if (qgetenv("DISPLAY").isEmpty() || qgetenv("DISPLAY") != qgetenv("TOLVARO_XDESKTOP")) {
        printf("FAIL: run on a desktop of its own: tests/support/xdesktop.py --tray 80x28 -- %s\n",
               argv[0]);
        return 1;
    }
    for (const char* tool : {"xdotool", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            printf("SKIP: %s is not installed\n", tool);
            return SkipCode;
        }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS"); // the XEmbed tray of the display, not a D-Bus one

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        printf("SKIP: no tray on %s\n", qgetenv("DISPLAY").constData());
        return SkipCode;
    }
    TestTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray.moc"
