// Whether another copy of the program runs on the same meter files.
#pragma once

#include "files/result.h"

#include <QDateTime>
#include <QString>

namespace Locations {
struct Folders;
}

// The lock on a file in the folder of the meter files that one running copy holds. The program
// makes one and keeps it as long as it runs; the kernel drops the lock when the object goes or
// the process dies, so a killed copy never leaves it stuck. Any two processes on the same files
// exclude each other, whoever they run as.
class InstanceLock {
public:
    explicit InstanceLock(const Locations::Folders& folders);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // The first call takes the lock; asking again gives the first answer. Sets *running to
    // whether another copy holds the lock. Fails, naming the lock file and the reason, when the
    // lock cannot be taken for writing (the file is a directory, a symbolic link, another
    // user's read-only file, ...): the program must not run then.
    Result anotherInstanceRunning(bool* running);

    // Sets *held to whether some process holds the lock of those folders, without taking it
    // (for a status query beside a running copy), and *since, where given, to when that copy
    // took it (invalid when none holds it). Fails, naming the file, when a lock file is there
    // but cannot be asked.
    static Result held(const Locations::Folders& folders, bool* held, QDateTime* since = nullptr);

private:
    enum class State {
        NotTried,      // no call yet
        Held,          // this object holds the lock
        HeldByAnother, // another process held it when this one asked
        Unusable,      // the lock file cannot be made, opened for writing or write-locked
    };
    QString path;
    State state = State::NotTried;
    QString problem; // Unusable: why
    int fd = -1;     // Held: the open file description that holds the lock
};
