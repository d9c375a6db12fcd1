// Whether another copy of the program runs on the same meter files.
#pragma once

namespace InstanceLock {

// The first call takes a lock on a file in the folder of the meter files; it lasts as long as
// this process, and the kernel drops it when the process dies, so a killed copy never leaves
// it stuck. Any two processes on the same files exclude each other, whoever they run as.
bool AnotherInstanceRunning();
// Whether some process holds that lock, without taking it (for a status query beside a
// running copy).
bool Held();

} // namespace InstanceLock
