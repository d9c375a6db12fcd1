// What the main window and its tray icon say of the meter: the displays' texts, the window's
// caption and the tray icon's tooltip, made from the values the meter's signals carry. No
// widgets, so that a test of the meter can read its displays as the user does.
#pragma once

#include "engine/meter.h"

#include <QString>

namespace MeterTexts {

// The three displays' texts.
struct Displays {
    QString total, bill, time;
};
Displays displays(const Meter::Display& display);

// The window's caption and the tray icon's tooltip.
struct Title {
    QString caption, tooltip;
};
// Before the first session and after each one.
Title offline();
// At each tick: the bill in both when the settings ask for it.
Title metering(const Meter::Display& display, bool billInTitle);

} // namespace MeterTexts
