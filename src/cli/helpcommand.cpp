#include "cli/commands.h"

#include "cli/output.h"
#include "files/locations.h"

namespace Cli {

int showHelp(const CommandLine& commandLine) {
    const Locations::Folders folders = ownFolders();
    QString text = commandLine.helpText();
    text += QCoreApplication::translate("Cli", "\nFiles in use (%1):\n")
                .arg(folders.portable ? QCoreApplication::translate("Cli", "beside the program")
                                      : QCoreApplication::translate("Cli", "per user"));
    text += QCoreApplication::translate("Cli", "  settings:     %1/ (%2, %3)\n")
                .arg(folders.settings, Locations::SettingsName, Locations::OptionsName);
    text += QCoreApplication::translate("Cli", "  meter files:  %1/ (%2, %3, %4, %5)\n")
                .arg(folders.data, Locations::CrashName, Locations::TotalName, Locations::LogName,
                     Locations::HistoryName);
    if (!folders.defaultSettings.isEmpty())
        text += QCoreApplication::translate("Cli", "  default settings: %1\n")
                    .arg(folders.defaultSettings);
    text += QCoreApplication::translate("Cli", "\nReport bugs to the project's issue tracker.\n");
    return writeOut(stdout, text.toLocal8Bit()) ? 0 : 1;
}

} // namespace Cli
