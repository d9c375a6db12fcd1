#include "cli/balancemodule.h"

#include "cli/balancecheck.h"

int tolvaroCheckBalance(bool json) {
    return Cli::checkBalance(json);
}
