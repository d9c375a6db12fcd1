#include "window/form1.h"

// Stand-in until the metering engine's tariff check is linked in: every tariff counts as
// usable. Weak, so the engine's definition takes its place without a clash.
__attribute__((weak)) bool Form1::refuseUnusableTariff() {
    return false;
}
