// Tolvaro: with a command on its command line it runs that command without a display;
// without one it opens its window.
#include "app/windowstart.h"
#include "cli/commandline.h"
#include "cli/commands.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tolvaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    CommandLine commandLine;
    if (!commandLine.parse(argc, argv))
        return Cli::refuse(commandLine);
    if (commandLine.request.action == Request::Window)
        return WindowStart::run(argc, argv, commandLine.request.minimized);
    return Cli::run(argc, argv, commandLine);
}
