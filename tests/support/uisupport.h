// Test helpers for the windows: a dark colour scheme, what a screen reader hears, the window
// manager's state of a window.
#pragma once

#include "support/testsupport.h"

#include <QByteArray>
#include <QWidget>

class QColor;
class QPalette;
class QWidget;

// A dark colour scheme as desktops ship it: light text on dark windows, fields and buttons.
QPalette DarkPalette();

// What a screen reader hears for a control: its accessible name, as Qt's accessibility
// bridge reports it.
QString AccessibleName(QWidget* widget);

// The contrast ratio of two colours, 1 to 21, by their relative luminance (the measure of the
// web's accessibility guidelines: 4.5 for text, 3 for large text).
double ContrastRatio(const QColor& a, const QColor& b);

// The window manager's state of a top-level window on an X display, as xprop reads it:
// "Normal", "Iconic", or "Withdrawn" or empty once it has let go of a hidden window. A click
// meant for a window (or its tray icon) waits for the state it needs: the window manager acts
// on a show or hide of its own time, after the toolkit has reported it done.
QByteArray WmState(WId window);
