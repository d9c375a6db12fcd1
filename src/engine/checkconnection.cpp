#include "engine/checkconnection.h"

namespace CheckConnection {

namespace {
std::function<bool()> hook;
}

bool IsConnected() {
    if (hook)
        return hook();
    return false;
}

void SetIsConnectedHook(std::function<bool()> h) {
    hook = std::move(h);
}

} // namespace CheckConnection
