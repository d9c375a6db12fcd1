#include "app/runningcopy.h"

#include "files/locations.h"
#include "window/mainwindow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QFile>

#include <unistd.h>

namespace {

// The running copy's name on the session bus, and its one method. One copy runs per folder of
// meter files (it holds their lock), so the name carries that folder: a second start asks the
// copy that keeps its files, not another one of the same user (a portable copy, say).
QString showService(const Locations::Folders& folders) {
    const QByteArray folder = QFile::encodeName(folders.data);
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
    explicit ShowWindowObject(MainWindow* shown) : QDBusVirtualObject(shown), window(shown) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\"/></interface>")
            .arg(ShowInterface, ShowMethod);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != ShowInterface || message.member() != ShowMethod)
            return false;
        const QDBusReply<uint> caller = connection.interface()->serviceUid(message.service());
        if (!caller.isValid() || caller.value() != ::getuid()) {
            connection.send(message.createErrorReply(
                QDBusError::AccessDenied,
                QCoreApplication::translate("RunningCopy", "Not this user's Tolvaro.")));
            return true;
        }
        QMetaObject::invokeMethod(window, &MainWindow::restoreWindow, Qt::QueuedConnection);
        connection.send(message.createReply());
        return true;
    }

private:
    MainWindow* window;
};

} // namespace

namespace RunningCopy {

void offerToShow(const Locations::Folders& folders, MainWindow& window) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (bus.registerVirtualObject(ShowPath, new ShowWindowObject(&window)))
        bus.registerService(showService(folders));
}

bool askToShow(const Locations::Folders& folders) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(showService(folders), ShowPath, ShowInterface, ShowMethod);
    return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

} // namespace RunningCopy
