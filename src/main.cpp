// Tolvaro: with a command on its command line it runs that command without a display;
// without one it opens its window, which a module of its own holds (app/windowmodule.h), so
// that the commands map no GUI library.
#include "app/windowmodule.h"
#include "cli/commandline.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/programmodule.h"
#include "platform/languages.h"

#include <QCoreApplication>

namespace {

int runWindow(int& argc, char** argv, bool minimized) {
    const QString name = QStringLiteral(TOLVARO_WINDOW_MODULE);
    const ProgramModule::Entry module = ProgramModule::entry(name, "tolvaroRunWindow");
    if (module.function) // the module stays loaded to the end
        return reinterpret_cast<TolvaroRunWindow>(module.function)(&argc, argv, minimized);
    if (module.error.isEmpty())
        Cli::printError(
            QCoreApplication::translate("Cli", "the window cannot be opened: %1 is in none of %2.")
                .arg(name, ProgramModule::places().join(QStringLiteral(", "))));
    else
        Cli::printError(QCoreApplication::translate("Cli", "the window cannot be opened: %1")
                            .arg(module.error));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tolvaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVARO_VERSION));
    // The window makes an application object of its own, with a display; so whether the
    // window is asked for is read before any application object exists.
    CommandLine asked;
    const bool read = asked.parse(argc, argv);
    if (read && asked.request.action == Request::Window)
        return runWindow(argc, argv, asked.request.minimized);
    // Nothing of GLib runs in a command, so Qt's own event dispatcher serves it: it is made in
    // a fraction of the time a GLib main context takes, a tenth of a millisecond of every
    // command's start. A QT_NO_GLIB of the user's own stands; ours is not passed on.
    const bool noGlibGiven = qEnvironmentVariableIsSet("QT_NO_GLIB");
    if (!noGlibGiven)
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication core(argc, argv); // the program's own folder, no display
    if (!noGlibGiven)
        qunsetenv("QT_NO_GLIB");
    // JSON is read by scripts: it stays in English, its texts and its errors alike, so the
    // command line as read above stands.
    if (read && asked.request.json)
        return Cli::run(asked);
    Languages::install(core);
    // Read again in the user's language: the help, the options and the refusals.
    CommandLine commandLine;
    if (!commandLine.parse(argc, argv))
        return Cli::refuse(commandLine);
    return Cli::run(commandLine);
}
