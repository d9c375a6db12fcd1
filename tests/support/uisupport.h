// Test helpers for the windows: a dark colour scheme, what a screen reader hears, the window
// manager's state of a window.
#pragma once

#include "support/testsupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QColor;
class QPalette;
class QSystemTrayIcon;
class QWidget;

// A dark colour scheme as desktops ship it: light text on dark windows, fields and buttons.
QPalette darkPalette();

// What a screen reader hears for a control: its accessible name, as Qt's accessibility
// bridge reports it.
QString accessibleName(QWidget* widget);

// The contrast ratio of two colours, 1 to 21, by their relative luminance (the measure of the
// web's accessibility guidelines: 4.5 for text, 3 for large text).
double contrastRatio(const QColor& a, const QColor& b);

// The window manager's state of a top-level window on an X display, as xprop reads it:
// "Normal", "Iconic", or "Withdrawn" or empty once it has let go of a hidden window. A click
// meant for a window (or its tray icon) waits for the state it needs: the window manager acts
// on a show or hide of its own time, after the toolkit has reported it done.
QByteArray wmState(WId window);

// Runs xdotool with these arguments on the display; whether it ran and succeeded.
bool xdotool(const QStringList& arguments);

// Counts the mouse-button presses that reach this program's windows while it lives.
class Presses : public QObject {
public:
    Presses() { qApp->installEventFilter(this); }
    int count = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
            ++count;
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType())
            ++releases;
        return false;
    }
};

// A click on a target with a mouse button, once or twice, as the tests give it.
struct Click {
    std::function<std::optional<QPoint>()> where; // where the target is now, once it is there
    std::function<bool()> arrived;                // whether the click has reached it
    std::function<int()> presses; // the presses that have reached the target's program
    // With `held`, the button is pressed, held until the click has arrived and `held` says
    // that what it opens is up, and only then let go.
    std::function<bool()> held;
    // The releases that have reached the target's program, when it is this one: then what
    // `held` says is up must still be up once the release has come.
    std::function<int()> releases;
};

// Clicks until the click has arrived. The click waits until the target is there (the tray
// has embedded the icon) and goes where it is then; asking the display where it is also makes
// the display finish what this program asked of it before, such as letting go of a popup
// menu's pointer grab. The pointer moves and presses at once: resting on the icon first would
// bring up its tooltip, which can take the press. Once the click's presses have reached the
// target's program without the click having arrived, it is known lost and given again (the
// first press after a popup menu closed by a key reaches the icon's window but not the icon);
// so is one that went nowhere because the tray moved the icon away as it laid its icons out
// anew. A click that is merely slow to arrive is waited for, never repeated: a second right
// click would close the menu the first one opened. A right click's menu opens on the press,
// and a release that comes before the menu is up can close it again at once, which is why a
// click that opens something holds the button until it is up, as a person's slower hand does.
bool clickUntilArrived(const Click& click, int button, int repeat = 1);

// Clicks this program's tray icon with a mouse button, once or twice; see Click for `held`.
bool clickIcon(QSystemTrayIcon* icon, int button, int repeat = 1,
               const std::function<bool()>& held = {});
