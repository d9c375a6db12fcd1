#include "platform/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>

#include <cstdlib>

namespace Platform {

namespace {
MessageBoxHook messageBoxHook;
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

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    if (messageBoxHook)
        return messageBoxHook(text, title, buttons, icon);
    if (userInterface.messageBox)
        return userInterface.messageBox(text, title, buttons, icon);
    // No user interface: the text goes where a person running the program from a terminal
    // reads it, and a question takes its safe answer.
    qWarning("%s: %s", qPrintable(title), qPrintable(text));
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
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

bool StartDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

RuntimeError::RuntimeError(int errorNumber, QString text, QString raisedBy)
    : std::runtime_error(text.toStdString()), number(errorNumber), description(std::move(text)),
      source(std::move(raisedBy)) {}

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
           Buttons::Ok, Icon::Critical, QStringLiteral("Tolvaro"));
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
