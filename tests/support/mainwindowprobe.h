// What the tests reach inside the main window and the program never asks of it from outside: the
// windows it has opened (the Settings dialog, the About box, the History window).
#pragma once

#include "window/mainwindow.h"

struct MainWindowProbe {
    static OpenWindows& openWindows(MainWindow& window) { return window.windows; }
};
