// Hiding the window to the tray and bringing it back, the tray icon's events and menu, and
// the program's end.
#include "window/form1.h"

#include "data/autostart.h"
#include "data/locations.h"
#include "data/settingsfile.h"
#include "engine/meter.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "window/systraydisplay.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMenu>
#include <QTimer>

#include <unistd.h>

namespace {

// The running copy's name on the session bus, and its one method. One copy runs per folder of
// meter files (it holds their lock), so the name carries that folder: a second start asks the
// copy that keeps its files, not another one of the same user (a portable copy, say).
QString showService() {
    const QByteArray folder = QFile::encodeName(Locations::Current().data);
    return QStringLiteral("org.tolvaro.Tolvaro.f") +
           QString::fromLatin1(
               QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
}
const QString ShowPath = QStringLiteral("/org/tolvaro/Tolvaro");
const QString ShowInterface = QStringLiteral("org.tolvaro.Tolvaro");
const QString ShowMethod = QStringLiteral("ShowWindow");

// Answers ShowWindow by bringing the window back. The session bus admits its own user only;
// the caller's user is asked for all the same, so that a bus shared with others shows nothing.
class ShowWindowObject : public QDBusVirtualObject {
public:
    explicit ShowWindowObject(Form1* window) : QDBusVirtualObject(window), window(window) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\"/></interface>")
            .arg(ShowInterface, ShowMethod);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != ShowInterface || message.member() != ShowMethod)
            return false;
        const QDBusReply<uint> caller = connection.interface()->serviceUid(message.service());
        if (!caller.isValid() || caller.value() != ::getuid()) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("Not this user's Tolvaro.")));
            return true;
        }
        QMetaObject::invokeMethod(window, &Form1::RestoreWindow, Qt::QueuedConnection);
        connection.send(message.createReply());
        return true;
    }

private:
    Form1* window;
};

} // namespace

void Form1::RestoreWindow() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    // Bring it to the front; the desktop may refuse, which changes nothing else.
    raise();
    activateWindow();
}

void Form1::hideToTray() {
    if (SysTrayDisplay::IconReachable()) {
        hide();
        if (!trayWatch) {
            trayWatch = new QTimer(this);
            trayWatch->setInterval(1000);
            connect(trayWatch, &QTimer::timeout, this, &Form1::checkTrayWhileHidden);
        }
        trayWatch->start();
    } else if (!isMinimized()) {
        setWindowState(windowState() | Qt::WindowMinimized); // the taskbar keeps it in reach
    }
}

// A tray that ends (it crashed, the desktop changed) takes the hidden window's only way back
// with it: the window then comes back minimised, on the taskbar.
void Form1::checkTrayWhileHidden() {
    if (isVisible()) {
        trayWatch->stop();
    } else if (!SysTrayDisplay::IconReachable()) {
        trayWatch->stop();
        showMinimizedWhenOnline();
    }
}

void Form1::offerShowWindow() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return; // no session bus: a second start only says that one runs
    if (bus.registerVirtualObject(ShowPath, new ShowWindowObject(this)))
        bus.registerService(showService());
}

bool Form1::AskRunningCopyToShow() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(showService(), ShowPath, ShowInterface, ShowMethod);
    return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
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
