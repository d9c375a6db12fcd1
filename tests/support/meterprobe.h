// What the tests reach inside a Meter and the program itself never asks of it: the connection it
// believes in, set without a link, and whether a quick start has been used.
#pragma once

#include "engine/meter.h"

struct MeterProbe {
    // Believed up or down; a session started or stopped while connected asks no question.
    static void setConnected(Meter& meter, bool connected) { meter.setConnected(connected); }
    static bool quickStartUsed(const Meter& meter) { return meter.quickStartWasUsed; }
};
