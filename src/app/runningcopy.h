// The running copy's window, reachable over the user's session bus: a second start asks the
// copy that runs to show its window instead of running twice.
#pragma once

class MainWindow;

namespace RunningCopy {

// Takes the name on the session bus through which a second start shows this window. Without a
// session bus it does nothing: a second start then only says that one runs.
void offerToShow(MainWindow& window);

// A second start's request: asks the copy that runs to show its window. False when no copy
// answers.
bool askToShow();

} // namespace RunningCopy
