// The command line's quote: Tolvaro --quote TARIFF --from TIME --for SECONDS [--bytes N]
// [--json]. It prints the bill of such a session under the ruleset (local time), as the
// crash-protection file would hold it, or the whole quote as JSON; a file that cannot be read
// is one line on standard error naming the file, the line and the reason.
#pragma once

#include "files/locations.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

struct QuoteCommand {
    // A ruleset file's path; else the name of a file in the Tariffs folder, with or without
    // ".rst"; else the name of a tariff there, as the Tariffs window shows it.
    QString file;
    QString from; // YYYY-MM-DDTHH:MM:SS, YYYY-MM-DDTHH:MM, or "now"
    QString seconds;
    QString bytes; // empty: no data volume
    bool json = false;
};

struct QuoteCommandOutput {
    int exitCode = 0; // 0 priced, 1 the file refused, 2 an argument that does not read
    QString out;      // for standard output, each line ended
    QString err;      // for standard error, each line ended
    // With exit code 2: what is wrong with the command line, one line without its end, for
    // the command line's own error message.
    QString usage;
};

// The start "now" stands for is `now`; local times are of the zone. A tariff named without a
// folder is looked for in the Tariffs folder of the given folders.
QuoteCommandOutput runQuoteCommand(const Locations::Folders& folders, const QuoteCommand& command,
                                   const QTimeZone& zone, const QDateTime& now);
