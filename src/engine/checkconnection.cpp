#include "engine/checkconnection.h"

#include "engine/linkwatch.h"
#include "engine/networkmanagerwatch.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QPointer>

namespace CheckConnection {

namespace {

std::function<bool()> hook;

LinkWatch& links() {
    static LinkWatch watch;
    return watch;
}

// Made at the first call and kept as long as the application; it needs the application's
// event loop, so without an application there is no NetworkManager source.
const NetworkManagerWatch* networkManager() {
    static const QPointer<NetworkManagerWatch> watch =
        QCoreApplication::instance() ? new NetworkManagerWatch(QString(), qApp) : nullptr;
    return watch.data();
}

} // namespace

bool IsConnected() {
    if (hook)
        return hook();
    const NetworkManagerWatch* manager = networkManager();
    if (const int error = links().refresh()) {
        Platform::MsgBox(QStringLiteral("Error %1 Has Occured!").arg(error), Platform::Critical,
                         QStringLiteral("Error!"));
        return false;
    }
    return links().pppLinkRunning() || (manager && manager->dialUpActivated());
}

void SetIsConnectedHook(std::function<bool()> h) {
    hook = std::move(h);
}

} // namespace CheckConnection
