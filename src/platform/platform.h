// The runtime services the program leans on: message boxes, the beep, date and time texts,
// the program directory, the single-instance lock, starting other programs, and the run-time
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

// Message-box style values: buttons plus icon, added together.
enum MsgBoxStyle : int {
    OkOnly = 0,
    YesNo = 4,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
// Answers a message box returns.
constexpr int IdOk = 1;
constexpr int IdYes = 6;
constexpr int IdNo = 7;

// Shows a modal message box and returns the button pressed (IdOk, IdYes, IdNo).
int MsgBox(const QString& text, int style, const QString& title);
// True while one of the program's message boxes waits for its answer.
bool MessageBoxOpen();
using MessageBoxHook = std::function<int(const QString& text, const QString& title, int style)>;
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

// The program directory: where the programs are, and where their files live when they can
// be written there (Locations decides).
QString AppPath();
void SetAppPathForTesting(const QString& dir); // empty restores the real one

// Whether another copy of the program runs on the same meter files. The first call takes a
// lock on a file in the folder of the meter files; it lasts as long as this process, and the
// kernel drops it when the process dies, so a killed copy never leaves it stuck. Any two
// processes on the same files exclude each other, whoever they run as. Throws a
// RuntimeError naming the lock file and the reason when the lock cannot be taken for writing
// (the file is a directory, a symbolic link, another user's read-only file, ...): the program
// must not run then.
bool AnotherInstanceRunning();
// Whether some process holds that lock, without taking it (for a status query beside a
// running copy). Throws, naming the file, when a lock file is there but cannot be asked.
bool InstanceLockHeld();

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
