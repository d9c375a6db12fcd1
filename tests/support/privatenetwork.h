// A network namespace of the process's own, so that tests and benchmarks can make and remove
// links without touching the machine's.
#pragma once

#include <QString>

// Moves the process into a network namespace of its own (with a user namespace of its own when
// it is not root). Must run while the process has a single thread. Returns why it could not,
// or empty.
QString enterPrivateNetworkNamespace();
