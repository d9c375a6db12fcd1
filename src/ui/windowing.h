// What the windows share about the desktop they run on: fonts that fall back sensibly, captions
// that fit their buttons, and windows that open where they can be reached. Their layout units,
// tab order and colour pairs come from ui/windowbasics.h.
#pragma once

#include "ui/windowbasics.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QPushButton;
class QWidget;

namespace Windowing {

// A family that shows proportional text: the desktop's own sans-serif face, or, where that is a
// monospaced face (a machine with few fonts), the first proportional face installed.
QString desktopSansFamily();
// The named font at a size, falling back to its metric-compatible twin (Liberation Sans for
// Arial), then to the desktop's sans-serif; never to a monospaced face. The windows' fixed
// geometry is made for the named face's widths: where neither it nor its twin is installed,
// the face shown instead is made as much smaller as it is wider, so that every text still
// fits the room it was given.
QFont namedFont(const QString& family, qreal points, bool bold = false, bool italic = false);
// The desktop's font for controls, with a proportional face in place of a monospaced one.
QFont desktopFont();
// Gives the button the font, made smaller where its caption would not fit inside the button
// in the button's style. Runs again after every change of caption.
void fitCaption(QPushButton* button, const QFont& font);
// Whether the caption, in the button's font and style, lies wholly inside the button.
bool captionFits(const QPushButton* button);

// The property of a control that lists the other texts it shows in turn ("&Start", "&Stop"),
// which the window is made wide enough for too.
inline constexpr char OtherTexts[] = "otherTexts";
// The property of a control that holds the width it was given, where it has since been widened
// to its text.
inline constexpr char GivenWidth[] = "givenWidth";

// How much wider than given the control must be to show its text whole (and each of its other
// texts): 1 where it fits.
qreal widthFactor(const QWidget* control);
// Under a translation, the window of fixed geometry made as much wider, controls and all, as its
// most crowded control needs for its text (the widths and left edges scaled alike, so that the
// order and the alignment stay), and mirrored for a language written from right to left. In
// English it is left as it is: its geometry is the English layout. Runs once, after the texts
// are set; returns the factor applied.
qreal fitTexts(QWidget* window);

// A spin box, date field or drop-down that takes the mouse wheel only once it has the focus
// (which a click or Tab gives it): a wheel turned to scroll the page over it scrolls the page
// (the scroll area the field is in) and changes nothing.
void wheelOnlyWithFocus(QWidget* field);

// Gives a top-level window its client geometry and keeps it reachable: each time it is shown
// it stands at that place when it fits, otherwise it moves just enough, frame included, to lie
// wholly on the available area of its screen. A window that can be resized is made smaller
// where it is larger than that area.
void placeOnScreen(QWidget* window, const QRect& client);

} // namespace Windowing
