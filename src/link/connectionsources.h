// The link as this machine knows it: a kernel PPP link that is up and running, or a
// NetworkManager dial-up connection (mobile broadband, PPPoE, Bluetooth, DSL) that is
// activated. Fresh at every call, and cheap enough to ask at every poll. A NetworkManager
// connection is hung up through NetworkManager; a bare kernel link cannot be hung up from here.
#pragma once

#include "link/link.h"
#include "link/linkcounters.h"

#include <QString>
#include <QStringList>
#include <memory>

class LinkWatch;
class NetworkManagerWatch;

class ConnectionSources : public Link {
    Q_OBJECT
public:
    // An empty address means NetworkManager on the system bus. Without an application there is
    // no event loop to hear NetworkManager, and only the kernel's links count.
    explicit ConnectionSources(QObject* parent = nullptr,
                               const QString& networkManagerBus = QString());
    ~ConnectionSources() override;

    Answer isConnected() override;
    // For NetworkManager's connection, its hangUpId is the active connection's object path.
    Connection current() const override;
    std::optional<LinkCounters> counters(int index) override;
    void setMeteredConnections(bool meterMetered, const QStringList& names) override;
    // Deactivates a NetworkManager active connection (its object path).
    void hangUp(const QString& hangUpId) override;

private:
    std::unique_ptr<LinkWatch> links;
    NetworkManagerWatch* manager = nullptr;
    LinkCounterReader reader;
    bool metered = false;
    QStringList meteredNames;
};
