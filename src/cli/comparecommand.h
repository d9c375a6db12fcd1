// The command line's comparison of plans: Tolvaro --compare [FILE...] [--since YYYY-MM-DD]
// [--until YYYY-MM-DD] [--json]. Every ended session of the history (within the dates, by its
// local start) priced under each ruleset named, or each of the Tariffs folder when none is, and
// under the Settings dialog's tariff; per billing period (the history options' start day) and
// per year the total of each plan, the cheapest, and what each would have saved against what
// was paid. As a table, or as one JSON object and nothing else on standard output.
#pragma once

#include "files/locations.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

struct CompareCommand {
    QStringList files; // paths, or names of files in the Tariffs folder; none: all of its files
    QString since;     // the first local date of the sessions compared; empty: from the first
    QString until;     // the last local date; empty: to the last
    bool json = false;
};

struct CompareCommandOutput {
    int exitCode = 0; // 0 compared, 1 a file or the history that cannot be read, 2 an argument
    QString out;      // for standard output, each line ended
    QString err;      // for standard error, each line ended
    // With exit code 2: what is wrong with the command line, one line without its end, for
    // the command line's own error message.
    QString usage;
};

// The history, the settings, the options and the Tariffs folder are those of the folders.
CompareCommandOutput runCompareCommand(const Locations::Folders& folders,
                                       const CompareCommand& command, const QTimeZone& zone);
