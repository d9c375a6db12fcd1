#include "cli/commands.h"

#include "cli/output.h"
#include "files/locations.h"

namespace Cli {

int showHelp(const CommandLine& commandLine) {
    const Locations::Folders folders = ownFolders();
    QString text = commandLine.helpText();
    text += QStringLiteral("\nFiles in use (%1):\n")
                .arg(folders.portable ? QStringLiteral("beside the program")
                                      : QStringLiteral("per user"));
    text += QStringLiteral("  settings:     %1/ (%2, %3)\n")
                .arg(folders.settings, Locations::SettingsName, Locations::OptionsName);
    text += QStringLiteral("  meter files:  %1/ (%2, %3, %4, %5)\n")
                .arg(folders.data, Locations::CrashName, Locations::TotalName, Locations::LogName,
                     Locations::HistoryName);
    if (!folders.defaultSettings.isEmpty())
        text += QStringLiteral("  default settings: %1\n").arg(folders.defaultSettings);
    text += QStringLiteral("\nReport bugs to the project's issue tracker.\n");
    return writeOut(stdout, text.toLocal8Bit()) ? 0 : 1;
}

} // namespace Cli
