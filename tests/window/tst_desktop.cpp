// The windows on a real X display with a window manager, at QT_SCALE_FACTOR=2 on a 1280x800
// screen (support/xdesktop.py): where they open, a tray that starts after the program, and
// pictures of the windows under a dark colour scheme, for a person to look at.
#include "about/aboutbox.h"
#include "dialog/settingsdialog.h"
#include "history/options.h"
#include "historyview/historywindow.h"
#include "support/historysample.h"
#include "support/uisupport.h"
#include "support/windowfixture.h"
#include "texts/historytexts.h"
#include "window/mainwindow.h"
#include "window/openwindows.h"
#include "window/trayicon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

bool run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The frame as the native window knows it from the window manager; the widget's own frame
// geometry is brought up to date only when the window next moves.
QMargins frameOf(const QWidget* window) {
    return window->windowHandle()->frameMargins();
}

QRect frameGeometry(const QWidget* window) {
    return window->windowHandle()->frameGeometry();
}

// Shown, and framed by the window manager.
void waitFramed(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A frame on every side: until the window manager has told its extents, Qt's frame
    // geometry can be empty.
    SOON_VERIFY(frameOf(window).top() > 0 && frameOf(window).left() >= 0 &&
                frameOf(window).right() >= 0 && frameOf(window).bottom() >= 0);
    // The window manager's last moves (a dialog placed anew, a large window fitted to the
    // screen) come within some tens of milliseconds of the frame. Nothing tells when they are
    // over, so the window counts as placed once it has stood still for 150 ms.
    QRect last = frameGeometry(window);
    QElapsedTimer still;
    still.start();
    const auto placed = [&] {
        if (frameGeometry(window) != last) {
            last = frameGeometry(window);
            still.restart();
        }
        return still.elapsed() >= 150;
    };
    QVERIFY2(waitUntil(placed), "the window did not stand still");
}

// Where the window's client area must stand on one axis: as stated when the frame fits there,
// else with the frame's edge on the area's nearer edge.
int expected(int stated, int size, int before, int after, int areaStart, int areaEnd) {
    if (stated - before < areaStart)
        return areaStart + before;
    if (stated + size + after > areaEnd)
        return areaEnd - after - size;
    return stated;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    Settings settings;                             // the record the program under test reads
    std::optional<HistoryOptions::Reader> options; // the program's, which the windows read

    std::unique_ptr<OpenWindows> windows; // over the run's double

    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;
    std::unique_ptr<History::Store> history;
    std::unique_ptr<WindowFixture> program;
    MainWindow* form = nullptr; // program's window
    QProcess tray;
    QString shots = qEnvironmentVariable("SCREENSHOT_DIR");

    void picture(const QString& name, const QWidget* window) {
        if (shots.isEmpty())
            return;
        const QString file = shots + u'/' + name + QStringLiteral(".png");
        QVERIFY(run(QStringLiteral("import"), {"-window", "root", file}));
        const qreal scale = window->devicePixelRatio();
        const QRect frame = frameGeometry(window);
        const QRect onScreen(frame.topLeft() * scale, frame.size() * scale);
        QVERIFY(QImage(file).copy(onScreen).save(file));
    }

    // An XEmbed tray at the screen's bottom right.
    void startTray() {
        tray.setStandardOutputFile(QProcess::nullDevice());
        tray.start(QStringLiteral("trayer"),
                   {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "80",
                    "--heighttype", "pixel", "--height", "28", "--SetDockType", "true",
                    "--SetPartialStrut", "true", "--transparent", "false"});
    }

private slots:
    void initTestCase() {
        dir = std::make_unique<TempProgramDir>();
        boxes = std::make_unique<TestServices>();
        options.emplace(dir->folders(), *boxes, historyWords);
        dir->writeDefaultSettings();
        dir->writeMeterFiles("123456.78\r\n");
        windows = std::make_unique<OpenWindows>(meterFiles(), *boxes);
        history = std::make_unique<History::Store>(historyPath());
        HistorySample::fill(*history, 40, QDateTime::currentDateTime(), 60);
        qInfo("screen %s, available %s, scale %g",
              qPrintable(QStringLiteral("%1x%2")
                             .arg(QGuiApplication::primaryScreen()->geometry().width())
                             .arg(QGuiApplication::primaryScreen()->geometry().height())),
              qPrintable(QStringLiteral("%1x%2")
                             .arg(QGuiApplication::primaryScreen()->availableGeometry().width())
                             .arg(QGuiApplication::primaryScreen()->availableGeometry().height())),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }
    void cleanupTestCase() {
        form = nullptr;
        program.reset();
        history.reset();
        tray.terminate();
        tray.waitForFinished(3000);
        windows.reset();
        boxes.reset();
        dir.reset();
    }

    // Each window opens at its stated place where it fits on the screen's available area,
    // and otherwise moves just enough to lie wholly on it, frame and all; one that can be
    // resized is first made no larger than that area. Every button lies inside its window.
    void placement_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("stated");
        QTest::newRow("main window") << "Form1" << QRect(206, 145, 234, 140);
        QTest::newRow("settings") << "Dialog" << QRect(184, 250, 480, 214);
        QTest::newRow("about") << "frmAbout" << QRect(156, 129, 331, 228);
        QTest::newRow("history") << "HistoryWindow" << QRect(120, 80, 760, 520);
    }
    void placement() {
        QFETCH(QString, window);
        QFETCH(QRect, stated);
        std::unique_ptr<WindowFixture> mainProgram;
        MainWindow* main = nullptr; // mainProgram's window
        QWidget* shown = nullptr;
        if (window == u"Form1") {
            mainProgram = std::make_unique<WindowFixture>(settings, *boxes);
            main = &mainProgram->form;
            main->show();
            shown = main;
        } else if (window == u"Dialog") {
            shown = windows->showSettings(settings);
        } else if (window == u"frmAbout") {
            shown = windows->showAbout();
        } else {
            shown = windows->showHistory(*history, settings, *options);
        }
        waitFramed(shown);
        const QRect area = shown->screen()->availableGeometry();
        const QMargins frame = frameOf(shown);
        const QRect at = shown->geometry();
        const QString where = QStringLiteral("at %1,%2 %3x%4, frame %5,%6,%7,%8")
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(frame.left())
                                  .arg(frame.top())
                                  .arg(frame.right())
                                  .arg(frame.bottom());
        QVERIFY2(area.contains(frameGeometry(shown)), qPrintable(where));
        QSize size = stated.size();
        if (shown->minimumSize() != shown->maximumSize())
            size = size.boundedTo(QSize(area.width() - frame.left() - frame.right(),
                                        area.height() - frame.top() - frame.bottom()));
        QCOMPARE(at.size(), size);
        QCOMPARE(at.x(), expected(stated.x(), size.width(), frame.left(), frame.right(),
                                  area.left(), area.right() + 1));
        QCOMPARE(at.y(), expected(stated.y(), size.height(), frame.top(), frame.bottom(),
                                  area.top(), area.bottom() + 1));
        for (const QPushButton* button : shown->findChildren<QPushButton*>())
            if (button->isVisibleTo(shown) && button->window() == shown)
                QVERIFY2(
                    shown->rect().contains(QRect(button->mapTo(shown, QPoint()), button->size())),
                    qPrintable(button->objectName()));
        if (window != u"Form1")
            shown->close();
    }

    // Started before any tray, as at login: the window stays in reach on the taskbar, and the
    // icon comes when the tray does.
    void trayStartedLater() {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        program = std::make_unique<WindowFixture>(settings, *boxes);
        form = &program->form;
        program->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(!form->trayIcon().reachable());
        form->on_btnSystray_clicked();
        SOON_VERIFY(form->isMinimized());
        QVERIFY(form->isVisible()); // on the taskbar, not hidden
        form->restoreWindow();
        SOON_VERIFY(!form->isMinimized());

        startTray();
        QVERIFY(tray.waitForStarted(5000));
        SOON_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        QSystemTrayIcon* icon = form->trayIcon().icon();
        QVERIFY(icon);
        SOON_VERIFY(icon->geometry().isValid()); // embedded in the tray
        QVERIFY(form->trayIcon().reachable());
        QCOMPARE(icon->toolTip(), QStringLiteral("Tolvaro (Offline)"));

        form->on_btnSystray_clicked();
        SOON_VERIFY(!form->isVisible());
        // and the window manager has let go of it: a click that restores it before then is
        // undone by the window manager's late withdrawal.
        SOON_VERIFY(wmState(form->winId()) != "Normal" && wmState(form->winId()) != "Iconic");
        QVERIFY(clickIcon(icon, 1)); // where the tray has it now, which it may still change
        SOON_VERIFY(form->isVisible() && !form->isMinimized());
    }

    // A window hidden to a tray that then ends comes back minimised, on the taskbar; with no
    // tray, the button minimises instead of hiding.
    void trayEndsWhileHidden() {
        if (!form) { // run on its own
            program = std::make_unique<WindowFixture>(settings, *boxes);
            form = &program->form;
            program->startUp();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        if (tray.state() == QProcess::NotRunning) {
            startTray();
            QVERIFY(tray.waitForStarted(5000));
        }
        SOON_VERIFY(form->trayIcon().reachable());
        SOON_VERIFY(form->trayIcon().icon()->geometry().isValid());
        form->on_btnSystray_clicked();
        SOON_VERIFY(!form->isVisible());
        // The window manager has let go of the window, and this program has seen it: its late
        // word on the hide would otherwise undo the minimise that follows the tray's end.
        SOON_VERIFY(wmState(form->winId()) != "Normal" && wmState(form->winId()) != "Iconic");
        QGuiApplication::sync();
        tray.terminate();
        QVERIFY(tray.waitForFinished(3000));
        SOON_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        SOON_VERIFY(form->isVisible());
        SOON_VERIFY(form->isMinimized());
        form->restoreWindow();
        SOON_VERIFY(form->isVisible() && !form->isMinimized());
        form->on_btnSystray_clicked();
        SOON_VERIFY(form->isMinimized());
        QVERIFY(form->isVisible());
        form->restoreWindow();
        SOON_VERIFY(!form->isMinimized());
    }

    // The windows under a dark scheme, in Fusion as desktops with a dark Qt theme show
    // them; the pictures go to SCREENSHOT_DIR.
    void darkScheme() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        if (!form) {
            program = std::make_unique<WindowFixture>(settings, *boxes);
            form = &program->form;
            program->startUp();
        }
        form->restoreWindow();
        waitFramed(form);
        picture(QStringLiteral("main-window-dark-scale2"), form);

        windows->showSettings(settings);
        waitFramed(windows->settings());
        picture(QStringLiteral("settings-dialog-dark-scale2"), windows->settings());
        windows->settings()->close();

        windows->showAbout();
        waitFramed(windows->about());
        picture(QStringLiteral("about-box-dark-scale2"), windows->about());
        windows->about()->close();

        // Opened beside the main window, whose frame stands in for its own until it is framed.
        HistoryWindow* shown = windows->showHistory(*history, settings, *options);
        waitFramed(shown);
        QVERIFY(shown->screen()->availableGeometry().contains(frameGeometry(shown)));
        picture(QStringLiteral("history-dark-scale2"), shown);
        control<QTabWidget>(*shown, "tabs")->setCurrentIndex(HistoryWindow::ChartTab);
        QTest::qWait(300); // the chart drawn, for the picture: nothing tells when it is
        picture(QStringLiteral("history-chart-dark-scale2"), shown);
        shown->close();
    }
};

int main(int argc, char** argv) {
    // The XEmbed tray of the display, not one on a session bus.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    for (const char* tool : {"trayer", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            printf("SKIP: %s is not installed\n", tool);
            return 77;
        }
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
