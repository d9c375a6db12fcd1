// The commands of the command line, each run without a display: each writes what it has to
// say and returns the program's exit code (0 done, 1 failed, 2 a command line that does not
// read).
#pragma once

#include "cli/commandline.h"
#include "files/locations.h"

#include <QString>

namespace Cli {

// Says why the command line was refused and where to read how it goes; exit code 2.
int refuse(const CommandLine& commandLine);
// Runs the command the command line asks for, in the application object (no display) that
// main() has made;
// the window is not one of them.
int run(const CommandLine& commandLine);

// Where this copy keeps its files: decided when a command asks, once in a run.
Locations::Folders ownFolders();

// --help: the options and the folders in use.
int showHelp(const CommandLine& commandLine);
// --version
int showVersion();
// --status [--json]: the meter's state read from its files and the kernel's counters.
int showStatus(bool json);
// --export FILE|-: the history as CSV.
int exportHistory(const QString& to);
// --quote FILE --from ... --for ...: the bill of such a session.
int printQuote(const QuoteCommand& command);
// --compare [TARIFF...] [--since ...] [--until ...] [--json]: the history under every plan.
int printComparison(const CompareCommand& command);
// --balance [--json] is the balance module's (balancecheck.h): run() loads that module for it.

} // namespace Cli
