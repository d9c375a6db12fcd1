#include "history/notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

Notifier::Notifier(QObject* parent) : QObject(parent) {}

uint Notifier::notify(const QString& summary, const QString& body, const QStringList& actions) {
    // Only a notification of ours can be answered, so the answers are listened for from the
    // first one on: joining the session bus earlier would hold up the program's start.
    if (!listening)
        listening = QDBusConnection::sessionBus().connect(service, path, interface,
                                                          QStringLiteral("ActionInvoked"), this,
                                                          SLOT(onActionInvoked(uint, QString)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call << QStringLiteral("Tolvaro") << uint(0) << QStringLiteral("tolvaro") << summary << body
         << actions << QVariantMap() << int(-1);
    // A missing service answers at once; a hung one must not hold the meter for long.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return reply.arguments().constFirst().toUInt();
    if (fallback)
        fallback(summary, body);
    return 0;
}

void Notifier::close(uint id) {
    if (id == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().send(call);
}

void Notifier::onActionInvoked(uint id, const QString& action) {
    emit actionInvoked(id, action);
}
