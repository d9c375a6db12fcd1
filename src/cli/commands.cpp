#include "cli/commands.h"

#include "cli/output.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <cstdio>

namespace Cli {

int refuse(const CommandLine& commandLine) {
    printError(QStringLiteral("%1\nTry '%2 --help' for more information.")
                   .arg(commandLine.errorText(), commandName()));
    return 2;
}

int run(int& argc, char** argv, const CommandLine& commandLine) {
    QCoreApplication core(argc, argv); // the program's own folder, no display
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
    case Request::Window:
        break;
    }
    return 0;
}

int printQuote(const QuoteCommand& command) {
    const QuoteCommandOutput output = runQuoteCommand(command, QTimeZone::systemTimeZone());
    std::fputs(output.out.toLocal8Bit().constData(), stdout);
    std::fputs(output.err.toLocal8Bit().constData(), stderr);
    return output.exitCode;
}

} // namespace Cli
