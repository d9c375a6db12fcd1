// NetworkManager's side of the connection test: whether it has a dial-up kind of connection
// (mobile broadband, PPPoE, Bluetooth, DSL) activated. Modern modems are often driven without
// any PPP link the kernel could report.
//
// On request it also counts connections of other kinds as metered lines: those whose device
// NetworkManager marks as metered (a phone's hotspot), and those named by their connection id
// or their device's interface name. Both are off unless asked for.
//
// The answer is kept up to date from NetworkManager's D-Bus signals as the event loop
// delivers them, so asking costs nothing and never waits on the bus. No NetworkManager, or
// NetworkManager going away, is simply no dial-up connection.
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;

class NetworkManagerWatch : public QObject {
    Q_OBJECT
public:
    // An empty address means the system bus. The bus is joined once the event loop runs.
    explicit NetworkManagerWatch(const QString& busAddress = QString(), QObject* parent = nullptr);
    ~NetworkManagerWatch() override;

    // Whether a connection to be metered is activated: one of a dial-up kind, or one that the
    // options below add.
    bool dialUpActivated() const { return dialUp; }
    // That connection (a dial-up kind first): its object path, its id (the connection's name)
    // and the interface its traffic goes through, once NetworkManager has told it.
    struct DialUp {
        QString path;
        QString id;
        QString ipInterface;
    };
    DialUp activeDialUp() const;

    // Also meter connections whose device NetworkManager marks as metered (yes or guessed yes).
    void setMeterMetered(bool on);
    // Also meter the connections with these ids or device interface names.
    void setMeteredNames(const QStringList& names);

    // Asks NetworkManager to deactivate the active connection with this object path, and
    // returns at once: deactivated() tells the answer, or that none came.
    void deactivate(const QString& activeConnection);

signals:
    // dialUpActivated() has changed.
    void changed();
    // NetworkManager's answer to deactivate(): done, or refused (an error, no answer, no bus).
    void deactivated(const QString& activeConnection, bool done);

private slots:
    void joinBus();
    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
    void follow(const QString& newOwner);
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated, const QDBusMessage& message);
    void legacyPropertiesChanged(const QVariantMap& changed, const QDBusMessage& message);

private:
    struct ActiveConnection {
        QString type;
        QString id;
        uint state = 0;
        QStringList devices; // object paths
    };
    struct Device {
        uint metered = 0; // NMMetered
        QString ipInterface;
    };
    bool counts(const ActiveConnection& connection, bool dialUpKind) const;
    bool metered(const ActiveConnection& connection) const;
    QString ipInterfaceOf(const ActiveConnection& connection) const;
    void forgetAll();
    void fetchAll();
    void fetchActiveConnection(const QString& path);
    void fetchDevice(const QString& path);
    void setDevices(ActiveConnection& connection, const QStringList& paths);
    void takeChanges(const QString& path, const QString& interface, const QVariantMap& changed);
    void setActiveConnections(const QStringList& paths);
    void updateDialUp();

    QString address;
    QString connectionName;
    QDBusConnection bus{QString()};
    QHash<QString, ActiveConnection> active; // by object path
    QHash<QString, Device> devices;          // of the active connections, by object path
    bool meterMetered = false;
    QStringList meteredNames;
    int generation = 0; // counts the service's owners, so a late reply of an old one is ignored
    QString owner;      // the unique name of the service's owner, empty while none runs
    bool dialUp = false;
};
