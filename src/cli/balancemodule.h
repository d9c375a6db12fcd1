// The balance check as a module of its own (tolvaro-balance.so): it speaks D-Bus to
// ModemManager, and the D-Bus libraries it links would cost every other command's start (about
// a millisecond) if the program linked them. The one symbol it exports is the entry point below.
#pragma once

extern "C" {
// Cli::checkBalance, in the application object that the program has made; its exit code.
using TolvaroCheckBalance = int (*)(bool json);
__attribute__((visibility("default"))) int tolvaroCheckBalance(bool json);
}
