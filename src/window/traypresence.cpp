#include "window/traypresence.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>

namespace {
// The X11 events that an XEmbed tray's coming and going sends: the tray announces itself to
// the root window with a client message, and the toolkit watches the tray's window for its
// destruction. An xcb event's first byte is its type; the top bit marks a sent event.
constexpr quint8 XcbDestroyNotify = 17;
constexpr quint8 XcbClientMessage = 33;
} // namespace

TrayPresence::TrayPresence(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    // A StatusNotifier tray is a watcher service on the session bus.
    statusNotifierWatch = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                  QDBusConnection::sessionBus(),
                                                  QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(statusNotifierWatch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &TrayPresence::mayHaveChanged);
}

TrayPresence::~TrayPresence() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const quint8 type = *static_cast<const quint8*>(message) & 0x7f;
    if (type == XcbDestroyNotify || type == XcbClientMessage)
        emit mayHaveChanged();
    return false; // only looked at: the toolkit handles every event as before
}
