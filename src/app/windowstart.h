// The start of the window: the application object on the display, the meter and its windows,
// and the event loop until the program ends.
#pragma once

namespace WindowStart {

// Runs the program with its window (hidden in the tray when minimized) and returns its exit
// code. Without a display to open it says so in one line and ends the process with 1.
int run(int& argc, char** argv, bool minimized);

} // namespace WindowStart
