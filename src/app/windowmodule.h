// The window as a module of its own (tolvaro-window.so): the program proper maps Qt Core and
// SQL only, so that its commands start without the GUI libraries, and loads this module when it
// opens its window (cli/programmodule.h). The one symbol it exports is the entry point below.
#pragma once

extern "C" {
// WindowStart::run: the window (hidden in the tray when minimized) and the event loop; the
// program's exit code.
using TolvaroRunWindow = int (*)(int* argc, char** argv, bool minimized);
__attribute__((visibility("default"))) int tolvaroRunWindow(int* argc, char** argv, bool minimized);
}
