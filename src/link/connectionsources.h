// The link as this machine knows it: a kernel PPP link that is up and running, a
// NetworkManager dial-up connection (mobile broadband, PPPoE, Bluetooth, DSL) that is
// activated, or a mobile modem's bearer that ModemManager says is connected (its network
// interface gives the bytes). Fresh at every call, and cheap enough to ask at every poll. A
// NetworkManager connection is hung up through NetworkManager; a bare kernel link cannot be hung up
// from here.
#pragma once

#include "link/link.h"
#include "link/linkcounters.h"

#include <QString>
#include <QStringList>
#include <memory>

class LinkWatch;
class ModemManagerClient;
class NetworkManagerWatch;

class ConnectionSources : public Link {
    Q_OBJECT
public:
    // An empty address means NetworkManager on the system bus; ModemManager is asked on the
    // same bus as NetworkManager. Without an application there is no event loop to hear them,
    // and only the kernel's links count.
    explicit ConnectionSources(QObject* parent = nullptr,
                               const QString& networkManagerBus = QString());
    ~ConnectionSources() override;

    Answer isConnected() override;
    // For NetworkManager's connection, its hangUpId is the active connection's object path; a
    // modem's bearer is named by its operator (its interface where the operator is not known)
    // and cannot be hung up from here.
    Connection current() const override;
    // The modem's carrier while its bearer is the connection.
    std::optional<Carrier> carrier() const override;
    ModemManagerClient* modemManager() override { return modems; }
    std::optional<LinkCounters> counters(int index) override;
    void setMeteredConnections(bool meterMetered, const QStringList& names) override;
    // Deactivates a NetworkManager active connection (its object path).
    void hangUp(const QString& hangUpId) override;

private:
    std::unique_ptr<LinkWatch> links;
    NetworkManagerWatch* manager = nullptr;
    ModemManagerClient* modems = nullptr;
    QString modemInterface; // of the connected bearer, as last told
    bool modemRoaming = false;
    LinkCounterReader reader;
    bool metered = false;
    QStringList meteredNames;
};
