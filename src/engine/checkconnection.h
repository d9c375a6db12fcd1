// Whether a dial-up connection is up: a kernel PPP link that is up and running, or a
// NetworkManager dial-up connection (mobile broadband, PPPoE, Bluetooth, DSL) that is
// activated. Fresh at every call, and cheap enough for a poll ten times a second.
#pragma once

#include <functional>

namespace CheckConnection {

bool IsConnected();

// Test seam: scripted answers in place of the system's.
void SetIsConnectedHook(std::function<bool()> hook);

} // namespace CheckConnection
