// Test helpers for the windows: a dark colour scheme, what a screen reader hears.
#pragma once

#include "support/testsupport.h"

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
