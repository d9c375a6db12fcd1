#include "data/instancelock.h"

#include "data/locations.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace InstanceLock {

namespace {
enum class State {
    NotTried,      // no call yet
    Held,          // this process holds the lock
    HeldByAnother, // another process held it when this one asked
    Unavailable,   // the lock file cannot be opened; the user is not kept from working
};

// A lock on the whole file, owned by the open file description: the kernel drops it with the
// last descriptor, that is when the process ends however it ends.
struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

QByteArray lockPath() {
    return QFile::encodeName(Locations::DataFile(Locations::LockName));
}
} // namespace

bool AnotherInstanceRunning() {
    static State state = State::NotTried;
    if (state == State::NotTried) {
        const QByteArray path = lockPath();
        // A user who may not write the lock file (another user's, shared) still takes a read
        // lock, which excludes the other's write lock just the same.
        short type = F_WRLCK;
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EACCES) {
            type = F_RDLCK;
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        }
        struct flock lock = wholeFile(type);
        if (fd < 0)
            state = State::Unavailable;
        else if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            state = State::Held; // fd stays open for the life of the process
        else {
            state =
                (errno == EAGAIN || errno == EACCES) ? State::HeldByAnother : State::Unavailable;
            ::close(fd);
        }
    }
    return state == State::HeldByAnother;
}

bool Held() {
    const int fd = ::open(lockPath().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace InstanceLock
