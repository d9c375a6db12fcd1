#include "platform/platform.h"

#include "data/locations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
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
    static InstanceLock state = InstanceLock::NotTried;
    if (state == InstanceLock::NotTried) {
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
            state = InstanceLock::Unavailable;
        else if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            state = InstanceLock::Held; // fd stays open for the life of the process
        else {
            state = (errno == EAGAIN || errno == EACCES) ? InstanceLock::HeldByAnother
                                                         : InstanceLock::Unavailable;
            ::close(fd);
        }
    }
    return state == InstanceLock::HeldByAnother;
}

bool InstanceLockHeld() {
    const int fd = ::open(lockPath().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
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
