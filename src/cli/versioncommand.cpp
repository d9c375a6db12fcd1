#include "cli/commands.h"

#include "cli/output.h"

namespace Cli {

int showVersion() {
    return printLine(stdout, commandName() + QLatin1Char(' ') + QStringLiteral(TOLVARO_VERSION))
               ? 0
               : 1;
}

} // namespace Cli
