// The command that the balance module (balancemodule.h) runs, apart from the others
// (commands.h): the program proper does not link it, for it speaks D-Bus.
#pragma once

namespace Cli {

// --balance [--json]: each modem's carrier asked for the balance now.
int checkBalance(bool json);

} // namespace Cli
