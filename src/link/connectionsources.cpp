#include "link/connectionsources.h"

#include "link/linkwatch.h"
#include "link/modemmanagerclient.h"
#include "link/networkmanagerwatch.h"

#include <QCoreApplication>
#include <QList>
#include <QTimer>

ConnectionSources::ConnectionSources(QObject* parent, const QString& networkManagerBus)
    : Link(parent), links(std::make_unique<LinkWatch>()) {
    connect(links.get(), &LinkWatch::changed, this, &ConnectionSources::changed);
    connect(links.get(), &LinkWatch::linkRemoved, this, &ConnectionSources::linkRemoved);
    connect(links.get(), &LinkWatch::linkChanged, this, &ConnectionSources::linkChanged);
    if (QCoreApplication::instance()) {
        manager = new NetworkManagerWatch(networkManagerBus, this);
        connect(manager, &NetworkManagerWatch::changed, this, &ConnectionSources::changed);
        connect(manager, &NetworkManagerWatch::deactivated, this,
                &ConnectionSources::hangUpFinished);
        modems = new ModemManagerClient(networkManagerBus, this);
        // Only a bearer coming, going or moving to another interface changes the answer, and
        // its modem's roaming the carrier.
        connect(modems, &ModemManagerClient::changed, this, [this] {
            const ModemManagerClient::Modem modem = modems->connectedModem();
            if (modem.bearerInterface != modemInterface || modem.roaming() != modemRoaming) {
                modemInterface = modem.bearerInterface;
                modemRoaming = modem.roaming();
                emit changed();
            }
        });
    }
}

ConnectionSources::~ConnectionSources() = default;

Link::Answer ConnectionSources::isConnected() {
    if (const int error = links->refresh())
        return {false, error};
    return {links->pppLinkRunning() || (manager && manager->dialUpActivated()) ||
            (modems && modems->connectedModem().connected())};
}

Link::Connection ConnectionSources::current() const {
    if (manager) {
        const NetworkManagerWatch::DialUp dialUp = manager->activeDialUp();
        if (!dialUp.path.isEmpty()) {
            const int index = dialUp.ipInterface.isEmpty()
                                  ? 0
                                  : LinkCounterReader::indexOf(dialUp.ipInterface.toLocal8Bit());
            return {dialUp.id, dialUp.path, index};
        }
    }
    // A running link of the kernel's comes before a modem's bearer.
    if (links->runningLinkName().empty() && modems) {
        const ModemManagerClient::Modem modem = modems->connectedModem();
        if (modem.connected())
            return {modem.operatorName.isEmpty() ? modem.bearerInterface : modem.operatorName,
                    {},
                    LinkCounterReader::indexOf(modem.bearerInterface.toLocal8Bit())};
    }
    return {QString::fromStdString(links->runningLinkName()), {}, links->runningLinkIndex()};
}

std::optional<Link::Carrier> ConnectionSources::carrier() const {
    if (!modems)
        return std::nullopt;
    const ModemManagerClient::Modem modem = modems->connectedModem();
    if (!modem.connected())
        return std::nullopt;
    return Carrier{modem.operatorName, modem.operatorCode, modem.roaming(), modem.simHash};
}

std::optional<LinkCounters> ConnectionSources::counters(int index) {
    return reader.read(index);
}

void ConnectionSources::setMeteredConnections(bool meterMetered, const QStringList& names) {
    if (names == meteredNames && meterMetered == metered)
        return;
    metered = meterMetered;
    meteredNames = names;
    std::vector<std::string> linkNames;
    for (const QString& name : names)
        linkNames.push_back(name.toStdString());
    links->setMeteredNames(std::move(linkNames));
    if (manager) {
        manager->setMeterMetered(meterMetered);
        manager->setMeteredNames(names);
    }
}

void ConnectionSources::hangUp(const QString& hangUpId) {
    if (manager && !hangUpId.isEmpty()) {
        manager->deactivate(hangUpId);
        return;
    }
    // Nothing to ask: refused, from the event loop as an answer would come.
    QTimer::singleShot(0, this, [this, hangUpId] { emit hangUpFinished(hangUpId, false); });
}
