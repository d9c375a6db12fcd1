// NetworkManager's side of the connection test: whether it has a dial-up kind of connection
// (mobile broadband, PPPoE, Bluetooth, DSL) activated. Modern modems are often driven without
// any PPP link the kernel could report.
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

    bool dialUpActivated() const { return dialUp; }
    // An activated dial-up connection: its object path and its id (the connection's name).
    struct DialUp {
        QString path;
        QString id;
    };
    DialUp activeDialUp() const;

signals:
    // dialUpActivated() has changed.
    void changed();

private slots:
    void joinBus();
    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated, const QDBusMessage& message);
    void legacyPropertiesChanged(const QVariantMap& changed, const QDBusMessage& message);

private:
    struct ActiveConnection {
        QString type;
        QString id;
        uint state = 0;
    };
    void forgetAll();
    void fetchAll();
    void fetchActiveConnection(const QString& path);
    void takeChanges(const QString& path, const QString& interface, const QVariantMap& changed);
    void setActiveConnections(const QStringList& paths);
    void updateDialUp();

    QString address;
    QString connectionName;
    QDBusConnection bus{QString()};
    QHash<QString, ActiveConnection> active; // by object path
    int generation = 0; // counts the service's owners, so a late reply of an old one is ignored
    bool dialUp = false;
};
