// Hiding the window to the tray and bringing it back, the tray icon's events and menu, and
// the program's end.
#include "window/mainwindow.h"

#include "data/autostart.h"
#include "data/settingsfile.h"
#include "engine/meter.h"
#include "platform/platform.h"
#include "window/trayicon.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>

void MainWindow::restoreWindow() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    // Bring it to the front; the desktop may refuse, which changes nothing else.
    raise();
    activateWindow();
}

void MainWindow::hideToTray() {
    if (TrayIcon::IconReachable())
        hide();
    else if (!isMinimized())
        setWindowState(windowState() | Qt::WindowMinimized); // the taskbar keeps it in reach
}

// Hides without minimising first: the result is the same, and Qt reports a hidden window's
// state late, so a minimise here could arrive after a quick restore and hide it again.
void MainWindow::on_btnSystray_clicked() {
    hideToTray();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        applyMinimizeRules();
}

void MainWindow::applyMinimizeRules() {
    if (!isMinimized())
        return;
    const Settings& s = SettingsFile::settings;
    if (s.MinimizeToTray != 1)
        return; // an ordinary minimise to the taskbar
    // Hidden unless it is to show while online and is online; ShowWhenOnline values other
    // than 0 and 1 leave it on the taskbar.
    if (s.ShowWhenOnline == 0 || (s.ShowWhenOnline == 1 && !engine->connected()))
        hideToTray();
}

void MainWindow::trayActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        restoreWindow();
        break;
    case QSystemTrayIcon::Context:
        if (isVisible()) {
            raise();
            activateWindow();
        }
        mPopupSys->popup(QCursor::pos());
        break;
    default:
        break;
    }
}

void MainWindow::on_mPopRestore_triggered() {
    restoreWindow();
}

void MainWindow::on_mPopSettings_triggered() {
    on_btnSettings_clicked();
}

void MainWindow::on_mPopExit_triggered() {
    endAtOnce();
}

void MainWindow::on_mPopLogin_triggered(bool startAtLogin) {
    QString reason;
    if (!Autostart::SetEnabled(startAtLogin, &reason))
        Platform::MsgBox(
            QStringLiteral("Tolvaro cannot change whether it starts at login:\n") + reason,
            Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Tolvaro"));
    showStartAtLogin();
}

void MainWindow::showStartAtLogin() {
    mPopLogin->setChecked(Autostart::Enabled());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    endAtOnce();
}

void MainWindow::endAtOnce() {
    TrayIcon::TrayDeleteIcon();
    Platform::End(0);
}
