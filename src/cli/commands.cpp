#include "cli/commands.h"

#include "cli/balancemodule.h"
#include "cli/output.h"
#include "cli/programmodule.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace Cli {

namespace {

// A command line that does not read: what is wrong, and where to read how it goes.
int usageError(const QString& problem) {
    printError(QCoreApplication::translate("Cli", "%1\nTry '%2 --help' for more information.")
                   .arg(problem, commandName()));
    return 2;
}

// --balance from its module, which brings the D-Bus libraries with it.
int checkBalanceInModule(bool json) {
    const QString name = QStringLiteral(TOLVARO_BALANCE_MODULE);
    const ProgramModule::Entry module = ProgramModule::entry(name, "tolvaroCheckBalance");
    if (module.function)
        return reinterpret_cast<TolvaroCheckBalance>(module.function)(json);
    if (module.error.isEmpty())
        printError(QCoreApplication::translate(
                       "Cli", "the balance cannot be checked: %1 is in none of %2.")
                       .arg(name, ProgramModule::places().join(QStringLiteral(", "))));
    else
        printError(QCoreApplication::translate("Cli", "the balance cannot be checked: %1")
                       .arg(module.error));
    return 1;
}

} // namespace

int refuse(const CommandLine& commandLine) {
    return usageError(commandLine.errorText());
}

int run(const CommandLine& commandLine) {
    const Request& request = commandLine.request;
    switch (request.action) {
    case Request::Help:
        return showHelp(commandLine);
    case Request::Version:
        return showVersion();
    case Request::Status:
        return showStatus(request.json);
    case Request::Export:
        return exportHistory(request.exportTo);
    case Request::Quote:
        return printQuote(request.quote);
    case Request::Compare:
        return printComparison(request.compare);
    case Request::Balance:
        return checkBalanceInModule(request.json);
    case Request::Window:
        break;
    }
    return 0;
}

Locations::Folders ownFolders() {
    return Locations::forProgramDir(Locations::programDir());
}

int printQuote(const QuoteCommand& command) {
    const QuoteCommandOutput output = runQuoteCommand(
        ownFolders(), command, QTimeZone::systemTimeZone(), QDateTime::currentDateTime());
    if (output.exitCode == 2)
        return usageError(output.usage);
    writeOut(stderr, output.err.toLocal8Bit());
    if (!writeOut(stdout, output.out.toLocal8Bit()))
        return 1;
    return output.exitCode;
}

int printComparison(const CompareCommand& command) {
    const CompareCommandOutput output =
        runCompareCommand(ownFolders(), command, QTimeZone::systemTimeZone());
    if (output.exitCode == 2)
        return usageError(output.usage);
    writeOut(stderr, output.err.toLocal8Bit());
    if (!writeOut(stdout, output.out.toLocal8Bit()))
        return 1;
    return output.exitCode;
}

} // namespace Cli
