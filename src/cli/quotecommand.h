// The command line's quote: Tolvaro --quote TARIFF --from TIME --for SECONDS [--bytes N]
// [--json]. It prints the bill of such a session under the ruleset (local time), as the
// crash-protection file would hold it, or the whole quote as JSON; a file that cannot be read
// is one line on standard error naming the file, the line and the reason.
#pragma once

#include "files/locations.h"
#include "tariff/ruleset.h"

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

// The longest session a quote prices: 10 years of 365 days.
constexpr qint64 LongestQuoteSeconds = 10LL * 365 * 24 * 60 * 60;

struct QuoteCommandOutput {
    // 0 priced, 1 the file refused or a session longer than LongestQuoteSeconds, 2 an argument
    // that does not read
    int exitCode = 0;
    QString out; // for standard output, each line ended
    QString err; // for standard error, each line ended
    // With exit code 2: what is wrong with the command line, one line without its end, for
    // the command line's own error message.
    QString usage;
};

// A tariff a command names: a file by its path; else a file of the Tariffs folder of the folders
// by its name, with or without ".rst"; else the tariff of that name in the folder (as the
// Tariffs window shows it, in any case when no name matches exactly).
struct NamedTariff {
    RulesetRead read;
    QString path;    // the file read, absolute; empty when none was found
    QString problem; // why no file was read, when it is not the reader's refusal
};
NamedTariff findTariff(const Locations::Folders& folders, const QString& given);

// The start "now" stands for is `now`; local times are of the zone. A tariff named without a
// folder is looked for in the Tariffs folder of the given folders.
QuoteCommandOutput runQuoteCommand(const Locations::Folders& folders, const QuoteCommand& command,
                                   const QTimeZone& zone, const QDateTime& now);
