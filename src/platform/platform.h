// The runtime services the program leans on: message boxes, the beep, date and time texts,
// starting other programs, and the run-time error that ends the program.
//
// This half has no widgets. The message box and the beep are the user interface's: it makes its
// own services (PlatformUi::Services) and hands them down; without them a box only goes to the
// error stream.
#pragma once

#include "platform/errors.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <stdexcept>

namespace Platform {

// A message box's buttons, its icon, and the answer it returns. The values are the style
// numbers and answer codes the boxes' texts were written for.
enum class Buttons : int { Ok = 0, YesNoCancel = 3, YesNo = 4 };
enum class Icon : int {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64
};
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class RuntimeError;

// The services the program takes from its host: the message box, the beep, the wall clock, a
// monotonic clock, the run-time error report and the end of the program. One object holds
// them and is handed to everything that needs them; the user interface makes its own (message
// box and beep on the desktop), a test hands in a scripted one. The base class is the host
// without a user interface: a box's text goes to the error stream and a question takes its
// safe answer; the beep is silent.
class Services {
public:
    Services() { clock.start(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons,
                              Icon icon);
    virtual void beep() {}
    // Wall-clock time for the log's date and time texts.
    virtual QDateTime now();
    // Milliseconds on a monotonic clock, for counting the seconds of a session.
    virtual qint64 monotonicMs();
    // Ends the program at once; a test's services throw ProgramEnded instead of returning.
    virtual void end(int code);
    // What the program calls to end: end(), and the process's own exit should end() return.
    [[noreturn]] void endProgram(int code);

    // The default error report: "Run-time error 'N':", the text, then the program ends.
    [[noreturn]] void reportRuntimeError(const RuntimeError& error);
    // True while the report is shown: the program is about to end, and no handler may run
    // behind the box (a timer would raise the same error again and stack its reports).
    bool ending() const { return reporting; }

private:
    QElapsedTimer clock;
    bool reporting = false;
};

// The short date (with a four-digit year) and long time of day of the locale (the system's,
// unless a default was set), without time zone, of an instant (a clock's now).
QString dateText(const QDateTime& at);
QString timeText(const QDateTime& at);
// The formats of those texts, for reading them back.
QString dateFormat();
QString timeFormat();
// The moment a date text directly followed by a time text stands for (as a session's start
// record in the log holds them); invalid when the text is not of that form.
QDateTime dateTimeFromText(const QString& dateThenTime);

// Starts a program detached, its arguments as a list (never through a shell).
bool startDetached(const QString& program, const QStringList& arguments);

// A run-time error: its number (platform/errors.h), its text and the component that raised it.

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, QString description, QString source = QStringLiteral("Tolvaro"));
    int number;
    QString description;
    QString source;
};
[[noreturn]] void raise(int number, const QString& detail = {},
                        const QString& source = QStringLiteral("Tolvaro"));

// What a test's services throw for the end of the program.
struct ProgramEnded {
    int code;
};

// Runs a handler's body; a run-time error escaping it reaches the services' error report.
// While that report is up the body does not run.
template <class F> void guard(Services& services, F&& body) {
    if (services.ending())
        return;
    try {
        body();
    } catch (const RuntimeError& error) {
        services.reportRuntimeError(error);
    }
}

} // namespace Platform
