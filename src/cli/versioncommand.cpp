#include "cli/commands.h"

#include "cli/output.h"

namespace Cli {

int showVersion() {
    const QString text =
        QCoreApplication::translate(
            "Cli", "%1 %2\n"
                   "License GPLv3+: GNU GPL version 3 or later "
                   "<https://gnu.org/licenses/gpl.html>.\n"
                   "This is free software: you are free to change and redistribute it. "
                   "There is NO WARRANTY, to the extent permitted by law.\n")
            .arg(commandName(), QStringLiteral(TOLVARO_VERSION));
    return writeOut(stdout, text.toLocal8Bit()) ? 0 : 1;
}

} // namespace Cli
