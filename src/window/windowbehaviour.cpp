// Hiding the window to the tray and bringing it back, the tray icon's events and menu, and
// the program's end.
#include "window/form1.h"

#include "data/autostart.h"
#include "data/settingsfile.h"
#include "engine/meter.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "window/systraydisplay.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>

void Form1::RestoreWindow() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    // Bring it to the front; the desktop may refuse, which changes nothing else.
    raise();
    activateWindow();
}

void Form1::hideToTray() {
    if (SysTrayDisplay::IconReachable())
        hide();
    else if (!isMinimized())
        setWindowState(windowState() | Qt::WindowMinimized); // the taskbar keeps it in reach
}

// Hides without minimising first: the result is the same, and Qt reports a hidden window's
// state late, so a minimise here could arrive after a quick restore and hide it again.
void Form1::btnSystray_Click() {
    hideToTray();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Form_Resize();
}

void Form1::Form_Resize() {
    if (!isMinimized())
        return;
    const Settings& s = SettingsFileCode::settings;
    if (s.MinimizeToTray != 1)
        return; // an ordinary minimise to the taskbar
    // Hidden unless it is to show while online and is online; ShowWhenOnline values other
    // than 0 and 1 leave it on the taskbar.
    if (s.ShowWhenOnline == 0 || (s.ShowWhenOnline == 1 && !engine->connected()))
        hideToTray();
}

void Form1::trayActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        RestoreWindow();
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

void Form1::mPopRestore_Click() {
    RestoreWindow();
}

void Form1::mPopSettings_Click() {
    btnSettings_Click();
}

void Form1::mPopExit_Click() {
    Form_Unload();
}

void Form1::mPopLogin_Click(bool startAtLogin) {
    QString reason;
    if (!Autostart::SetEnabled(startAtLogin, &reason))
        Platform::MsgBox(QStringLiteral("Tolvaro cannot change whether it starts at login:\n") +
                             reason,
                         Platform::Critical, QStringLiteral("Tolvaro"));
    showStartAtLogin();
}

void Form1::showStartAtLogin() {
    mPopLogin->setChecked(Autostart::Enabled());
}

void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
    Form_Unload();
}

void Form1::Form_Unload() {
    SysTrayDisplay::TrayDeleteIcon();
    // The end skips every destructor; the history's database is closed first, so that no
    // journal files stay beside it.
    sessions->close();
    Platform::End(0);
}
