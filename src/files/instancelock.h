// Whether another copy of the program runs on the same meter files.
#pragma once

#include "files/result.h"

namespace InstanceLock {

// The first call takes a lock on a file in the folder of the meter files; it lasts as long as
// this process, and the kernel drops it when the process dies, so a killed copy never leaves
// it stuck. Any two processes on the same files exclude each other, whoever they run as.
// Sets *running to whether another copy holds the lock. Fails, naming the lock file and the
// reason, when the lock cannot be taken for writing (the file is a directory, a symbolic link,
// another user's read-only file, ...): the program must not run then.
Result anotherInstanceRunning(bool* running);
// Sets *held to whether some process holds that lock, without taking it (for a status query
// beside a running copy). Fails, naming the file, when a lock file is there but cannot be
// asked.
Result held(bool* held);

} // namespace InstanceLock
