// Test helpers for the windows: a dark colour scheme, what a screen reader hears.
#pragma once

#include "support/testsupport.h"

class QPalette;
class QWidget;

// A dark colour scheme as desktops ship it: light text on dark windows, fields and buttons.
QPalette DarkPalette();

// What a screen reader hears for a control: its accessible name, as Qt's accessibility
// bridge reports it.
QString AccessibleName(QWidget* widget);
