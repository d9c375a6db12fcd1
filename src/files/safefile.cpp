#include "files/safefile.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

constexpr int RandomTailLength = 6; // a temporary's name is "<file>." and six of them
constexpr int MaxLinkDepth = 40;    // as the kernel's own limit for a path
constexpr int MaxAsideNames = 100;

Failure failure(int savedErrno) {
    return {savedErrno, QString::fromLocal8Bit(std::strerror(savedErrno))};
}
Failure notRegular() {
    return {EINVAL, QStringLiteral("not a regular file")};
}

// A file that exists and is not a regular file cannot be one of our text files.
Result checkRegular(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return failure(EISDIR);
    return notRegular();
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    // Closes now, reporting what close reports (a deferred write error).
    int release() {
        const int rc = ::close(fd);
        fd = -1;
        return rc;
    }

private:
    int fd;
};

Result writeAll(int fd, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(errno);
        if (n == 0)
            return failure(ENOSPC);
        done += n;
    }
    return {};
}

// Whether the last six characters of a name look like mkostemp's random letters and digits:
// only letters and digits, and at least one digit or capital, so that a user's own
// "Log.txt.backup" is never taken for one. Replace makes only names that pass.
bool randomTail(const QString& name) {
    const qsizetype tail = RandomTailLength;
    bool digitOrCapital = false;
    for (qsizetype i = name.size() - tail; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool strong = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!strong && !(c >= u'a' && c <= u'z'))
            return false;
        digitOrCapital = digitOrCapital || strong;
    }
    return digitOrCapital;
}

bool temporaryNameOf(const QString& name, const QString& base) {
    const qsizetype tail = RandomTailLength;
    return name.size() == base.size() + 1 + tail && name.startsWith(base + QLatin1Char('.')) &&
           randomTail(name);
}

// A new temporary file beside `name`, with a name that RemoveLeftovers recognises from the
// moment it exists: six random letters and digits, one of them a digit, so that a kill right
// after the file is made still leaves a name the next start-up clears away.
int makeTemporary(const QByteArray& name, QByteArray* temporary) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator* random = QRandomGenerator::global();
    for (;;) {
        QByteArray tail(RandomTailLength, '0');
        for (char& c : tail)
            c = Letters[random->bounded(int(sizeof Letters - 1))];
        tail[random->bounded(int(tail.size()))] = char('0' + random->bounded(10));
        *temporary = name + '.' + tail;
        const int fd = ::open(temporary->constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

} // namespace

int errorNumber(int savedErrno) {
    switch (savedErrno) {
    case ENOSPC:
    case EDQUOT:
        return Platform::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Platform::PermissionDenied;
    default:
        return Platform::PathFileAccessError;
    }
}

namespace {

// The kernel's rule for following a link in a sticky, world-writable folder: only a link of
// the follower's own or of the folder's owner is followed there, so that nobody can aim a
// program at a file of its user's through a shared folder.
bool sharedFolderRefuses(const QString& link, const struct stat& linkStat) {
    if (linkStat.st_uid == ::geteuid())
        return false;
    struct stat folder {};
    if (::stat(encoded(QFileInfo(link).absolutePath()).constData(), &folder) != 0)
        return false; // the write fails on the folder with the kernel's own error
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && linkStat.st_uid != folder.st_uid;
}

// Walks the path a name at a time, as the kernel does, and follows each symbolic link on the
// way, a folder's as well as the file's: a link of another user in a shared folder is refused
// wherever it stands in the path (with checkShared), not only as its last name.
Result resolve(const QString& path, bool checkShared, QString* target) {
    QStringList pending = QFileInfo(path).absoluteFilePath().split(u'/', Qt::SkipEmptyParts);
    QString done; // the names walked so far, none of them a link; empty for the root
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            done.truncate(qMax<qsizetype>(0, done.lastIndexOf(u'/')));
            continue;
        }
        const QString next = done + u'/' + name;
        const QByteArray encodedNext = encoded(next);
        struct stat st {};
        if (links >= MaxLinkDepth || ::lstat(encodedNext.constData(), &st) != 0 ||
            !S_ISLNK(st.st_mode)) {
            done = next; // a name that is not there yet, or a loop: the kernel tells of it
            continue;
        }
        if (checkShared && sharedFolderRefuses(next, st))
            return Failure{
                EACCES, (next == QFileInfo(path).absoluteFilePath() ? QStringLiteral("it") : next) +
                            QStringLiteral(" is a symbolic link of another user in a "
                                           "shared folder, which is not followed")};
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(encodedNext.constData(), buffer, sizeof buffer - 1);
        if (n < 0) {
            done = next;
            continue;
        }
        ++links;
        const QString linked = QFile::decodeName(QByteArray(buffer, n));
        if (linked.startsWith(u'/'))
            done.clear();
        pending = linked.split(u'/', Qt::SkipEmptyParts) + pending;
    }
    *target = done.isEmpty() ? QStringLiteral("/") : done;
    return {};
}

} // namespace

QString writeTarget(const QString& path) {
    QString target;
    static_cast<void>(resolve(path, false, &target)); // never fails without the shared check
    return target;
}

Result resolveForWrite(const QString& path, QString* target) {
    return resolve(path, true, target);
}

namespace {
Result replaceSynced(const QString& path, const std::function<Result(const Sink&)>& produce,
                     Sync sync);
}

Result replace(const QString& path, const QByteArray& bytes, Sync sync) {
    return replaceSynced(
        path, [&bytes](const Sink& sink) { return sink(bytes); }, sync);
}

Result replace(const QString& path, const std::function<Result(const Sink&)>& produce) {
    return replaceSynced(path, produce, Sync::Folder);
}

namespace {
// Why the temporary file beside target could not be made. The file is replaced by a new one
// beside it; a folder that exists but takes no new files (/proc, say) answers "no such file",
// which would read as if the file were missing.
Failure temporaryFailure(int savedErrno, const QString& target) {
    Failure why = failure(savedErrno);
    const QString folder = QFileInfo(target).absolutePath();
    if (why.savedErrno == ENOENT && QFileInfo(folder).isDir())
        why.reason = QStringLiteral("the folder %1 does not take new files, and the file is "
                                    "written as a new file beside the old one")
                         .arg(folder);
    return why;
}

// The replacement keeps the old file's permissions; a new file takes those the umask leaves.
mode_t newFileMode(bool exists, const struct stat& old) {
    if (exists)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode_t(0666) & ~mask;
}

// Removed on every way out but the rename, an exception out of `produce` included.
struct TemporaryFile {
    const QByteArray& name;
    bool kept = false;
    ~TemporaryFile() {
        if (!kept)
            ::unlink(name.constData());
    }
};

Result replaceSynced(const QString& path, const std::function<Result(const Sink&)>& produce,
                     Sync sync) {
    QString target;
    if (Result refused = resolveForWrite(path, &target); !refused.ok())
        return refused;
    const QByteArray name = encoded(target);
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists) {
        if (Result bad = checkRegular(old); !bad.ok())
            return bad;
    }
    QByteArray temporary;
    Descriptor fd(makeTemporary(name, &temporary));
    if (fd.get() < 0)
        return temporaryFailure(errno, target);
    TemporaryFile left{temporary};
    if (::fchmod(fd.get(), newFileMode(exists, old)) != 0)
        return failure(errno);
    const Sink sink = [&fd](QByteArrayView bytes) { return writeAll(fd.get(), bytes); };
    if (Result bad = produce(sink); !bad.ok())
        return *bad;
    if (sync != Sync::None && ::fsync(fd.get()) != 0)
        return failure(errno);
    if (fd.release() != 0)
        return failure(errno);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return failure(errno);
    left.kept = true;
    if (sync != Sync::Folder)
        return {};
    return syncDirectory(QFileInfo(target).absolutePath());
}
} // namespace

Result append(const QString& path, const QByteArray& bytes, qint64 keepFirst) {
    QString target;
    if (Result refused = resolveForWrite(path, &target); !refused.ok())
        return refused;
    const QByteArray name = encoded(target);
    struct stat st {};
    const bool existed = ::stat(name.constData(), &st) == 0;
    if (existed) {
        if (Result bad = checkRegular(st); !bad.ok())
            return bad;
    }
    // Non-blocking, so that a FIFO put in the file's place between the check and the open
    // fails at once instead of waiting for a reader; the links were followed above, so a link
    // put in its place then is not.
    Descriptor fd(::open(
        name.constData(),
        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666));
    if (fd.get() < 0)
        return failure(errno);
    if (::fstat(fd.get(), &st) != 0)
        return failure(errno);
    if (Result bad = checkRegular(st); !bad.ok())
        return bad;
    if (keepFirst >= 0 && st.st_size > keepFirst && ::ftruncate(fd.get(), keepFirst) != 0)
        return failure(errno);
    if (Result bad = writeAll(fd.get(), bytes); !bad.ok())
        return bad;
    if (::fsync(fd.get()) != 0)
        return failure(errno);
    if (fd.release() != 0)
        return failure(errno);
    // A file made here lasts through a power loss only with its directory entry.
    return existed ? Result{} : syncDirectory(QFileInfo(target).absolutePath());
}

Result readHead(const QString& path, qint64 maxBytes, QByteArray* bytes) {
    return readPart(path, 0, maxBytes, bytes);
}

Result readPart(const QString& path, qint64 offset, qint64 maxBytes, QByteArray* bytes) {
    bytes->clear();
    Descriptor fd(::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failure(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return failure(errno);
    if (Result bad = checkRegular(st); !bad.ok())
        return bad;
    bytes->resize(qsizetype(qBound<qint64>(0, st.st_size - offset, maxBytes)));
    qsizetype done = 0;
    while (done < bytes->size()) {
        const ssize_t n = ::pread(fd.get(), bytes->data() + done, size_t(bytes->size() - done),
                                  off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(errno);
        if (n == 0)
            break; // the file shrank meanwhile
        done += n;
    }
    bytes->truncate(done);
    return {};
}

Result size(const QString& path, qint64* size) {
    struct stat st {};
    if (::stat(encoded(path).constData(), &st) != 0)
        return failure(errno);
    if (Result bad = checkRegular(st); !bad.ok())
        return bad;
    *size = st.st_size;
    return {};
}

Result remove(const QString& path, Sync sync) {
    if (::unlink(encoded(path).constData()) != 0)
        return errno == ENOENT ? Result() : Result(failure(errno)); // nothing changed: no sync
    if (sync != Sync::Folder)
        return {};
    return syncDirectory(QFileInfo(path).absolutePath());
}

Result syncDirectory(const QString& dir) {
    Descriptor fd(::open(encoded(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return failure(errno);
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        return failure(errno);
    return {};
}

Result setAside(const QString& path, const QString& suffix, QString* aside) {
    const QByteArray from = encoded(path);
    // A free name: the first of "<path><suffix>", "<path><suffix>-2", ... that does not exist.
    // The rename never replaces a file, so an earlier one set aside stays.
    for (int n = 1; n <= MaxAsideNames; ++n) {
        *aside = path + suffix + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        const QByteArray to = encoded(*aside);
        int rc =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && errno == EINVAL) { // a file system without RENAME_NOREPLACE
            struct stat st {};
            if (::lstat(to.constData(), &st) == 0)
                continue;
            rc = ::rename(from.constData(), to.constData());
        }
        if (rc == 0)
            return syncDirectory(QFileInfo(path).absolutePath());
        if (errno != EEXIST)
            return failure(errno);
    }
    return failure(EEXIST);
}

int removeLeftovers(const QString& path) {
    const QFileInfo target(writeTarget(path));
    const QString base = target.fileName();
    const QDir dir = target.dir();
    int removed = 0;
    // Every name of the folder, told apart by temporaryNameOf: a wildcard filter would compile
    // a regular expression, which costs the start-up about 0.4 MB of memory for nothing.
    const QStringList candidates = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        if (!temporaryNameOf(name, base))
            continue;
        const QByteArray full = encoded(dir.filePath(name));
        struct stat st {};
        if (::lstat(full.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::unlink(full.constData()) == 0)
            ++removed;
    }
    if (removed > 0)
        static_cast<void>(syncDirectory(dir.absolutePath())); // they are gone either way
    return removed;
}

} // namespace SafeFile
