#include "files/instancelock.h"

#include "files/locations.h"
#include "platform/errors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InstanceLock {

namespace {
enum class State {
    NotTried,      // no call yet
    Held,          // this process holds the lock
    HeldByAnother, // another process held it when this one asked
    Unusable,      // the lock file cannot be made, opened for writing or write-locked
};

// A lock on the whole file, owned by the open file description: the kernel drops it with the
// last descriptor, that is when the process ends however it ends.
struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

QString lockPath() {
    return Locations::dataFile(Locations::LockName);
}

QString errnoText(int savedErrno) {
    // open() with O_NOFOLLOW says ELOOP for a symbolic link of any kind.
    if (savedErrno == ELOOP)
        return QStringLiteral("it is a symbolic link");
    return QString::fromLocal8Bit(std::strerror(savedErrno));
}

// Opens the lock file: never through a symbolic link (a dangling one would create a file
// wherever it points), never waiting on a FIFO, and only a regular file. -1 with the reason,
// and missing set when there is no such file.
int openLock(int flags, QString* why, bool* missing = nullptr) {
    const int fd = ::open(QFile::encodeName(lockPath()).constData(),
                          flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT;
        *why = errnoText(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QStringLiteral("not a regular file");
        ::close(fd);
        return -1;
    }
    return fd;
}

// Worded as a path/file access error, as the meter files' failures are.
Failure unusable(const QString& detail) {
    return {0, Platform::ErrorDescription(Platform::PathFileAccessError, detail)};
}

Failure cannotTell(const QString& why) {
    return unusable(QStringLiteral("cannot tell whether Tolvaro runs: %1 cannot be used (%2)")
                        .arg(lockPath(), why));
}
} // namespace

Result anotherInstanceRunning(bool* running) {
    // The lock is the process's: the open file description holding it stays open to the end,
    // and asking again gives the first answer.
    static State state = State::NotTried;
    static QString problem;
    if (state == State::NotTried) {
        // Only a write lock excludes every other copy, whoever runs it: a lock file this user
        // cannot write (another user's, in a shared folder) refuses the start instead.
        state = State::Unusable;
        if (const int fd = openLock(O_RDWR | O_CREAT, &problem); fd >= 0) {
            struct flock lock = wholeFile(F_WRLCK);
            if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
                state = State::Held; // fd stays open for the life of the process
            } else {
                if (errno == EAGAIN || errno == EACCES)
                    state = State::HeldByAnother;
                else
                    problem = errnoText(errno);
                ::close(fd);
            }
        }
    }
    if (state == State::Unusable)
        return unusable(QStringLiteral("cannot lock %1 (%2)").arg(lockPath(), problem));
    *running = state == State::HeldByAnother;
    return {};
}

Result held(bool* held) {
    QString problem;
    bool missing = false;
    const int fd = openLock(O_RDONLY, &problem, &missing);
    if (missing) {
        *held = false; // no copy has run on these files
        return {};
    }
    if (fd < 0)
        return cannotTell(problem);
    struct flock lock = wholeFile(F_WRLCK);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!asked)
        return cannotTell(errnoText(savedErrno));
    *held = lock.l_type != F_UNLCK;
    return {};
}

} // namespace InstanceLock
