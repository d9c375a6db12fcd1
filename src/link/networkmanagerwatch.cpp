#include "link/networkmanagerwatch.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr uint activated = 2;                       // NM_ACTIVE_CONNECTION_STATE_ACTIVATED
constexpr uint meteredYes = 1, meteredGuessYes = 3; // NMMetered

bool isDialUpType(const QString& type) {
    static const QStringList dialUpTypes{QStringLiteral("gsm"), QStringLiteral("cdma"),
                                         QStringLiteral("pppoe"), QStringLiteral("bluetooth"),
                                         QStringLiteral("adsl")};
    return dialUpTypes.contains(type);
}

// An "ao" value as it comes out of a property map.
QStringList objectPaths(const QVariant& value) {
    QList<QDBusObjectPath> paths;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> paths;
    else
        paths = value.value<QList<QDBusObjectPath>>();
    QStringList out;
    for (const QDBusObjectPath& p : paths)
        out << p.path();
    return out;
}

} // namespace

NetworkManagerWatch::NetworkManagerWatch(const QString& busAddress, QObject* parent)
    : QObject(parent), address(busAddress) {
    // Joining a bus waits for its answer, so it is left to the event loop.
    QTimer::singleShot(0, this, &NetworkManagerWatch::joinBus);
}

NetworkManagerWatch::~NetworkManagerWatch() {
    if (!address.isEmpty() && !connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName);
}

void NetworkManagerWatch::joinBus() {
    if (address.isEmpty()) {
        bus = QDBusConnection::systemBus();
    } else {
        connectionName = QStringLiteral("tolvaro-networkmanager-%1")
                             .arg(reinterpret_cast<quintptr>(this), 0, 16);
        bus = QDBusConnection::connectToBus(address, connectionName);
    }
    if (!bus.isConnected())
        return; // no bus: no NetworkManager either

    auto* watcher =
        new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NetworkManagerWatch::ownerChanged);
    // Who owns the name now, asked without waiting; a service that starts meanwhile is told
    // by the watcher.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << service;
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QString> reply = *w;
        if (!reply.isError() && owner.isEmpty())
            follow(reply.value());
    });
}

// The signals are asked of the owner's own name, not of the well-known one: a signal matched
// by the well-known name is dropped while the bus library has not yet learnt who owns it, which
// lost an activation that a just-started NetworkManager announced at once. The owner's signals
// are matched before its state is asked for, so that nothing falls between the two.
void NetworkManagerWatch::follow(const QString& newOwner) {
    if (newOwner == owner)
        return;
    const auto signalsOf = [this](const QString& sender, bool on) {
        const auto link = [&](const QString& interface, const char* slot) {
            if (on)
                bus.connect(sender, QString(), interface, QStringLiteral("PropertiesChanged"), this,
                            slot);
            else
                bus.disconnect(sender, QString(), interface, QStringLiteral("PropertiesChanged"),
                               this, slot);
        };
        // Any object path: the manager and each of its active connections.
        link(propertiesInterface,
             SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
        // Older NetworkManagers announce changes with a signal of each interface instead.
        for (const QString& interface : {managerInterface, activeInterface})
            link(interface, SLOT(legacyPropertiesChanged(QVariantMap, QDBusMessage)));
    };
    if (!owner.isEmpty())
        signalsOf(owner, false);
    owner = newOwner;
    forgetAll();
    if (!owner.isEmpty()) {
        signalsOf(owner, true);
        fetchAll();
    }
}

void NetworkManagerWatch::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    follow(newOwner);
}

void NetworkManagerWatch::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                            const QStringList&, const QDBusMessage& message) {
    takeChanges(message.path(), interface, changed);
}

void NetworkManagerWatch::legacyPropertiesChanged(const QVariantMap& changed,
                                                  const QDBusMessage& message) {
    takeChanges(message.path(), message.interface(), changed);
}

void NetworkManagerWatch::forgetAll() {
    ++generation;
    active.clear();
    devices.clear();
    updateDialUp();
}

void NetworkManagerWatch::setMeterMetered(bool on) {
    meterMetered = on;
    updateDialUp();
}

void NetworkManagerWatch::setMeteredNames(const QStringList& names) {
    meteredNames.clear();
    for (const QString& name : names)
        if (!name.trimmed().isEmpty())
            meteredNames << name.trimmed();
    updateDialUp();
}

// Asks for all properties of an object without waiting; the answer is taken in when it comes.
// Never starts NetworkManager when it is not running.
static void getAll(QDBusConnection& bus, QObject* context, const QString& path,
                   const QString& interface, std::function<void(const QVariantMap&)> take) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, propertiesInterface,
                                                       QStringLiteral("GetAll"));
    call << interface;
    call.setAutoStartService(false);
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, context,
                     [take = std::move(take)](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         const QDBusPendingReply<QVariantMap> reply = *w;
                         if (!reply.isError())
                             take(reply.value());
                     });
}

void NetworkManagerWatch::fetchAll() {
    const int asked = generation;
    getAll(bus, this, managerPath, managerInterface, [this, asked](const QVariantMap& properties) {
        if (asked == generation)
            takeChanges(managerPath, managerInterface, properties);
    });
}

void NetworkManagerWatch::fetchActiveConnection(const QString& path) {
    const int asked = generation;
    getAll(bus, this, path, activeInterface, [this, asked, path](const QVariantMap& properties) {
        if (asked == generation)
            takeChanges(path, activeInterface, properties);
    });
}

void NetworkManagerWatch::fetchDevice(const QString& path) {
    const int asked = generation;
    getAll(bus, this, path, deviceInterface, [this, asked, path](const QVariantMap& properties) {
        if (asked == generation)
            takeChanges(path, deviceInterface, properties);
    });
}

void NetworkManagerWatch::takeChanges(const QString& path, const QString& interface,
                                      const QVariantMap& changed) {
    if (interface == managerInterface && path == managerPath) {
        const auto list = changed.constFind(QStringLiteral("ActiveConnections"));
        if (list != changed.constEnd())
            setActiveConnections(objectPaths(*list));
    } else if (interface == activeInterface) {
        const auto known = active.find(path);
        if (known == active.end())
            return; // not (or no longer) in the manager's list
        const auto type = changed.constFind(QStringLiteral("Type"));
        if (type != changed.constEnd())
            known->type = type->toString();
        const auto id = changed.constFind(QStringLiteral("Id"));
        if (id != changed.constEnd())
            known->id = id->toString();
        const auto state = changed.constFind(QStringLiteral("State"));
        if (state != changed.constEnd())
            known->state = state->toUInt();
        const auto list = changed.constFind(QStringLiteral("Devices"));
        if (list != changed.constEnd())
            setDevices(*known, objectPaths(*list));
        updateDialUp();
    } else if (interface == deviceInterface) {
        const auto known = devices.find(path);
        if (known == devices.end())
            return; // of no active connection
        const auto meteredValue = changed.constFind(QStringLiteral("Metered"));
        if (meteredValue != changed.constEnd())
            known->metered = meteredValue->toUInt();
        const auto ipInterface = changed.constFind(QStringLiteral("IpInterface"));
        if (ipInterface != changed.constEnd())
            known->ipInterface = ipInterface->toString();
        updateDialUp();
    }
}

// The devices of the active connections are followed: their interface names say whose bytes
// a session counts, and whether they are metered may make their connection count.
void NetworkManagerWatch::setDevices(ActiveConnection& connection, const QStringList& paths) {
    connection.devices = paths;
    for (const QString& path : paths) {
        if (!devices.contains(path)) {
            devices.insert(path, Device{});
            fetchDevice(path);
        }
    }
}

void NetworkManagerWatch::setActiveConnections(const QStringList& paths) {
    for (auto it = active.begin(); it != active.end();) {
        if (paths.contains(it.key()))
            ++it;
        else
            it = active.erase(it);
    }
    for (auto it = devices.begin(); it != devices.end();) {
        const bool used = std::any_of(active.cbegin(), active.cend(),
                                      [&](const auto& c) { return c.devices.contains(it.key()); });
        it = used ? std::next(it) : devices.erase(it);
    }
    for (const QString& path : paths) {
        if (!active.contains(path)) {
            active.insert(path, ActiveConnection{});
            fetchActiveConnection(path);
        }
    }
    updateDialUp();
}

void NetworkManagerWatch::updateDialUp() {
    const bool before = dialUp;
    dialUp = !activeDialUp().path.isEmpty();
    if (dialUp != before)
        emit changed();
}

bool NetworkManagerWatch::metered(const ActiveConnection& connection) const {
    return std::any_of(connection.devices.cbegin(), connection.devices.cend(),
                       [&](const QString& path) {
                           const uint m = devices.value(path).metered;
                           return m == meteredYes || m == meteredGuessYes;
                       });
}

QString NetworkManagerWatch::ipInterfaceOf(const ActiveConnection& connection) const {
    for (const QString& path : connection.devices) {
        const QString name = devices.value(path).ipInterface;
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// Whether an activated connection is metered: a dial-up kind, or (when dialUpKind is false)
// one the options add.
bool NetworkManagerWatch::counts(const ActiveConnection& connection, bool dialUpKind) const {
    if (connection.state != activated)
        return false;
    if (dialUpKind)
        return isDialUpType(connection.type);
    return (meterMetered && metered(connection)) || meteredNames.contains(connection.id) ||
           meteredNames.contains(ipInterfaceOf(connection));
}

NetworkManagerWatch::DialUp NetworkManagerWatch::activeDialUp() const {
    for (const bool dialUpKind : {true, false})
        for (auto it = active.cbegin(); it != active.cend(); ++it)
            if (counts(*it, dialUpKind))
                return {it.key(), it->id, ipInterfaceOf(*it)};
    return {};
}

void NetworkManagerWatch::deactivate(const QString& activeConnection) {
    if (!bus.isConnected()) {
        QTimer::singleShot(0, this,
                           [this, activeConnection] { emit deactivated(activeConnection, false); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, managerPath, managerInterface,
                                                       QStringLiteral("DeactivateConnection"));
    call << QVariant::fromValue(QDBusObjectPath(activeConnection));
    // NetworkManager may take its time or never answer: the reply is waited for by the event
    // loop, never by the caller, and given up after five seconds.
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, activeConnection](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                emit deactivated(activeConnection, !w->isError());
            });
}
