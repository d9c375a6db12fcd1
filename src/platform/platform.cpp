#include "platform/platform.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace {
MessageBoxHook messageBoxHook;
int openMessageBoxes = 0;
std::function<void()> beepHook;
std::function<QDateTime()> nowHook;
std::function<qint64()> monotonicHook;
QString appPathOverride;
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

QString DateText() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Qt's short formats often carry a two-digit year; the log keeps all four.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(Now().date(), format);
}

QString TimeText() {
    const QString format = withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
    return QLocale().toString(Now().time(), format);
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
    return appPathOverride.isEmpty() ? QCoreApplication::applicationDirPath() : appPathOverride;
}
void SetAppPathForTesting(const QString& dir) {
    appPathOverride = dir;
}
QString AppFile(const QString& name) {
    return AppPath() + QLatin1Char('/') + name;
}

bool AnotherInstanceRunning() {
    static int lockFd = -2;
    if (lockFd == -2) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        // One lock per program directory: copies in other directories keep other files.
        const QByteArray id = QCryptographicHash::hash(QDir(AppPath()).canonicalPath().toUtf8(),
                                                       QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(16);
        const QByteArray path = QFile::encodeName(
            dir + QStringLiteral("/tolvaro-") + QString::fromLatin1(id) + QStringLiteral(".lock"));
        lockFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
            ::close(lockFd);
            lockFd = -1;
            return true;
        }
        // A lock file that cannot be opened at all does not keep the user from working.
        if (lockFd < 0)
            lockFd = -3;
    }
    return lockFd == -1;
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QString ErrorText(int number) {
    switch (number) {
    case DivisionByZero:
        return QStringLiteral("Division by zero");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    case FileNotFound:
        return QStringLiteral("File not found");
    case DiskFull:
        return QStringLiteral("Disk full");
    case InputPastEndOfFile:
        return QStringLiteral("Input past end of file");
    case PermissionDenied:
        return QStringLiteral("Permission denied");
    case PathFileAccessError:
        return QStringLiteral("Path/File access error");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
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
