// The application icon: a white clock face with black hour marks and hands and a red second
// hand, on a transparent background.
#pragma once

#include <QIcon>
#include <QPixmap>

// The icon for the window and the tray: drawn on the pixel grid at 16 to 32 px (16, 20, 22, 24,
// 32: the sizes of title bars and trays), and at 48 and 64 px for task switchers. Every size
// goes to the window manager with the window, so it stops there; desktops that want a larger
// one take the icon files of share/icons, which show the same clock.
QIcon appIcon();
// One image drawn on the pixel grid: 16 px pixel by pixel, 20 px and up from the clock's layout.
QPixmap appIconPixmap(int size);
