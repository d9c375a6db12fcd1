#include "files/instancelock.h"

#include "files/locations.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock on the whole file, owned by the open file description: the kernel drops it with the
// last descriptor, that is when the process ends however it ends.
struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

QString lockPath(const Locations::Folders& folders) {
    return folders.dataFile(Locations::LockName);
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
int openLock(const QString& path, int flags, QString* why, bool* missing = nullptr) {
    const int fd = ::open(QFile::encodeName(path).constData(),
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
    return {0, Platform::errorDescription(Platform::PathFileAccessError, detail)};
}

Failure cannotTell(const QString& path, const QString& why) {
    return unusable(
        QStringLiteral("cannot tell whether Tolvaro runs: %1 cannot be used (%2)").arg(path, why));
}
} // namespace

InstanceLock::InstanceLock(const Locations::Folders& folders) : path(lockPath(folders)) {}

InstanceLock::~InstanceLock() {
    if (fd >= 0)
        ::close(fd);
}

Result InstanceLock::anotherInstanceRunning(bool* running) {
    if (state == State::NotTried) {
        // Only a write lock excludes every other copy, whoever runs it: a lock file this user
        // cannot write (another user's, in a shared folder) refuses the start instead.
        state = State::Unusable;
        if (const int opened = openLock(path, O_RDWR | O_CREAT, &problem); opened >= 0) {
            struct flock lock = wholeFile(F_WRLCK);
            if (::fcntl(opened, F_OFD_SETLK, &lock) == 0) {
                state = State::Held;
                fd = opened; // open as long as this object lives
                // The file's time tells when the copy that holds it started: a status query
                // tells a session this copy meters from one a crash left before it began.
                static_cast<void>(::futimens(opened, nullptr));
            } else {
                if (errno == EAGAIN || errno == EACCES)
                    state = State::HeldByAnother;
                else
                    problem = errnoText(errno);
                ::close(opened);
            }
        }
    }
    if (state == State::Unusable)
        return unusable(QStringLiteral("cannot lock %1 (%2)").arg(path, problem));
    *running = state == State::HeldByAnother;
    return {};
}

Result InstanceLock::held(const Locations::Folders& folders, bool* held, QDateTime* since) {
    const QString path = lockPath(folders);
    QString problem;
    bool missing = false;
    const int fd = openLock(path, O_RDONLY, &problem, &missing);
    if (missing) {
        *held = false; // no copy has run on these files
        return {};
    }
    if (fd < 0)
        return cannotTell(path, problem);
    struct flock lock = wholeFile(F_WRLCK);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    const int savedErrno = errno;
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!asked)
        return cannotTell(path, errnoText(savedErrno));
    *held = lock.l_type != F_UNLCK;
    if (since)
        *since = *held && stated ? QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                                                  st.st_mtim.tv_nsec / 1000000)
                                 : QDateTime();
    return {};
}
