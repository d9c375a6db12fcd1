// The progress of reading a long log into a new history: a window with a bar and a Cancel
// button, which comes up only when the import takes longer than a moment, keeps the program's
// windows drawn while it runs, and holds the user's input to them until it is done.
#pragma once

#include "history/logimport.h"

// One such window for each import; shown once the import has taken showAfterMs.
History::ImportProgress importProgressWindow(int showAfterMs = 500);
