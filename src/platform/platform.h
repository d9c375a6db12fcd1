// The runtime services the program leans on: message boxes, the beep, date and time texts,
// starting other programs, and the run-time
// error that ends the program. Each service has a hook so that a test can script it.
//
// This half has no widgets. The message box and the beep are the user interface's: it installs
// them (PlatformUi::Install); until then a box only goes to the error stream.
#pragma once

#include "platform/errors.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <stdexcept>

namespace Platform {

// A message box's buttons, its icon, and the answer it returns. The values are the style
// numbers and answer codes the boxes' texts were written for.
enum class Buttons : int { Ok = 0, YesNo = 4 };
enum class Icon : int {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64
};
enum class Answer : int { Ok = 1, Yes = 6, No = 7 };

// Shows a modal message box and returns the button pressed.
Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title);
using MessageBoxHook =
    std::function<Answer(const QString& text, const QString& title, Buttons buttons, Icon icon)>;
void SetMessageBoxHook(MessageBoxHook hook); // an empty hook restores the real box

void Beep();
void SetBeepHook(std::function<void()> hook);

// The real message box and beep, supplied by the user interface.
struct UserInterface {
    MessageBoxHook messageBox;
    std::function<void()> beep;
};
void InstallUserInterface(UserInterface ui);

// Wall-clock time for the log's date and time texts.
QDateTime Now();
void SetNowHook(std::function<QDateTime()> hook);
// The short date (with a four-digit year) and long time of day of the locale (the system's,
// unless a default was set), without time zone.
QString DateText();
QString TimeText();
// The moment a date text directly followed by a time text stands for (as a session's start
// record in the log holds them); invalid when the text is not of that form.
QDateTime DateTimeFromText(const QString& dateThenTime);

// Milliseconds on a monotonic clock, for counting the seconds of a session.
qint64 MonotonicMs();
void SetMonotonicHook(std::function<qint64()> hook);

// Starts a program detached, its arguments as a list (never through a shell).
bool StartDetached(const QString& program, const QStringList& arguments);

// A run-time error: its number (platform/errors.h), its text and the component that raised it.

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, QString description, QString source = QStringLiteral("Tolvaro"));
    int number;
    QString description;
    QString source;
};
[[noreturn]] void Raise(int number, const QString& detail = {},
                        const QString& source = QStringLiteral("Tolvaro"));

// The default error report: "Run-time error 'N':", the text, then the program ends.
[[noreturn]] void ReportRuntimeError(const RuntimeError& error);

// Ends the program at once. Tests install a hook that throws ProgramEnded instead.
struct ProgramEnded {
    int code;
};
[[noreturn]] void End(int code = 0);
void SetEndHook(std::function<void(int)> hook);

// True while the default error report is shown: the program is about to end, and no handler
// may run behind the box (a timer would raise the same error again and stack its reports).
bool Ending();

// Runs a handler's body; a run-time error escaping it reaches the default error report.
template <class F> void Guard(F&& body) {
    if (Ending())
        return;
    try {
        body();
    } catch (const RuntimeError& error) {
        ReportRuntimeError(error);
    }
}

} // namespace Platform
