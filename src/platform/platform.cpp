#include "platform/platform.h"

#include "data/locations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {
MessageBoxHook messageBoxHook;
int openMessageBoxes = 0;
std::function<void()> beepHook;
std::function<QDateTime()> nowHook;
std::function<qint64()> monotonicHook;
UserInterface userInterface;
std::function<void(int)> endHook;
bool ending = false;

// Removes the time-zone field ("t") of a time format; the log shows the time of day only.
QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.simplified();
}
} // namespace

int MsgBox(const QString& text, int style, const QString& title) {
    ++openMessageBoxes;
    struct Closed {
        ~Closed() { --openMessageBoxes; }
    } closed;
    if (messageBoxHook)
        return messageBoxHook(text, title, style);
    if (userInterface.messageBox)
        return userInterface.messageBox(text, title, style);
    // No user interface: the text goes where a person running the program from a terminal
    // reads it, and a question takes its safe answer.
    qWarning("%s: %s", qPrintable(title), qPrintable(text));
    return (style & 0x0F) == YesNo ? IdNo : IdOk;
}

bool MessageBoxOpen() {
    return openMessageBoxes > 0;
}
void SetMessageBoxHook(MessageBoxHook hook) {
    messageBoxHook = std::move(hook);
}

void Beep() {
    if (beepHook)
        beepHook();
    else if (userInterface.beep)
        userInterface.beep();
}
void SetBeepHook(std::function<void()> hook) {
    beepHook = std::move(hook);
}
void InstallUserInterface(UserInterface ui) {
    userInterface = std::move(ui);
}

QDateTime Now() {
    return nowHook ? nowHook() : QDateTime::currentDateTime();
}
void SetNowHook(std::function<QDateTime()> hook) {
    nowHook = std::move(hook);
}

namespace {
QString dateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Qt's short formats often carry a two-digit year; the log keeps all four.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
QString timeFormat() {
    return withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
}
} // namespace

QString DateText() {
    return QLocale().toString(Now().date(), dateFormat());
}

QString TimeText() {
    return QLocale().toString(Now().time(), timeFormat());
}

QDateTime DateTimeFromText(const QString& dateThenTime) {
    return QLocale().toDateTime(dateThenTime, dateFormat() + timeFormat());
}

qint64 MonotonicMs() {
    if (monotonicHook)
        return monotonicHook();
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
void SetMonotonicHook(std::function<qint64()> hook) {
    monotonicHook = std::move(hook);
}

QString AppPath() {
    return Locations::ProgramDir();
}
void SetAppPathForTesting(const QString& dir) {
    Locations::SetProgramDirForTesting(dir);
}

namespace {
enum class InstanceLock {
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
    return Locations::DataFile(Locations::LockName);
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

[[noreturn]] void raiseCannotTell(const QString& why) {
    Raise(PathFileAccessError,
          QStringLiteral("cannot tell whether Tolvaro runs: %1 cannot be used (%2)")
              .arg(lockPath(), why));
}
} // namespace

bool AnotherInstanceRunning() {
    static InstanceLock state = InstanceLock::NotTried;
    static QString problem;
    if (state == InstanceLock::NotTried) {
        // Only a write lock excludes every other copy, whoever runs it: a lock file this user
        // cannot write (another user's, in a shared folder) refuses the start instead.
        state = InstanceLock::Unusable;
        if (const int fd = openLock(O_RDWR | O_CREAT, &problem); fd >= 0) {
            struct flock lock = wholeFile(F_WRLCK);
            if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
                state = InstanceLock::Held; // fd stays open for the life of the process
            } else {
                if (errno == EAGAIN || errno == EACCES)
                    state = InstanceLock::HeldByAnother;
                else
                    problem = errnoText(errno);
                ::close(fd);
            }
        }
    }
    if (state == InstanceLock::Unusable)
        Raise(PathFileAccessError, QStringLiteral("cannot lock %1 (%2)").arg(lockPath(), problem));
    return state == InstanceLock::HeldByAnother;
}

bool InstanceLockHeld() {
    QString problem;
    bool missing = false;
    const int fd = openLock(O_RDONLY, &problem, &missing);
    if (missing)
        return false; // no copy has run on these files
    if (fd < 0)
        raiseCannotTell(problem);
    struct flock lock = wholeFile(F_WRLCK);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!asked)
        raiseCannotTell(errnoText(savedErrno));
    return lock.l_type != F_UNLCK;
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

RuntimeError::RuntimeError(int number, QString description, QString source)
    : std::runtime_error(description.toStdString()), number(number),
      description(std::move(description)), source(std::move(source)) {}

void Raise(int number, const QString& detail, const QString& source) {
    QString text = ErrorText(number);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    throw RuntimeError(number, text, source);
}

bool Ending() {
    return ending;
}

void ReportRuntimeError(const RuntimeError& error) {
    ending = true;
    MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number).arg(error.description),
           Critical, QStringLiteral("Tolvaro"));
    End(1);
}

void End(int code) {
    if (endHook) {
        ending = false; // the test goes on
        endHook(code);  // a test's hook throws ProgramEnded
    }
    std::_Exit(code);
}
void SetEndHook(std::function<void(int)> hook) {
    endHook = std::move(hook);
}

} // namespace Platform
