// The running copy's window, reachable over the user's session bus: a second start asks the
// copy that runs to show its window instead of running twice.
#pragma once

class MainWindow;
namespace Locations {
struct Folders;
}

namespace RunningCopy {

// Takes the name on the session bus through which a second start shows this window. Without a
// session bus it does nothing: a second start then only says that one runs. The name is that of
// the copy that keeps its files in the given folders.
void offerToShow(const Locations::Folders& folders, MainWindow& window);

// A second start's request: asks the copy that runs to show its window. False when no copy
// answers.
bool askToShow(const Locations::Folders& folders);

} // namespace RunningCopy
