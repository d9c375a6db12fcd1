// How the code below the windows reports a failure. A function that can fail returns a
// Result: ok() when it is done, else the Failure with its message, which names what failed and
// why, ready to be shown as it is. A value the function makes comes through an out parameter.
// Dropping a Result unlooked-at is a compiler warning. A Result does not convert to bool, so
// that no test of it can be read the wrong way round: ask ok().
//
// Platform::RuntimeError, which carries a run-time error number, is thrown only where a failure
// can end in a numbered run-time error box: the meter files, the settings file, the tariff's
// numbers, and the history database (a failing query of the History window reaches the default
// error report). A caller that tells such an error in a message of its own catches it where it
// calls. Everything else returns a Result.
#pragma once

#include <QString>
#include <optional>
#include <utility>

struct Failure {
    int savedErrno = 0; // the errno of the system call that failed, where callers need it
    QString reason;
};

class [[nodiscard]] Result {
public:
    Result() = default; // done
    Result(Failure failure) : failed(std::move(failure)) {}

    bool ok() const { return !failed.has_value(); }
    // The failure; only when !ok().
    const Failure& failure() const { return *failed; }
    const Failure& operator*() const { return *failed; }
    const Failure* operator->() const { return &*failed; }

private:
    std::optional<Failure> failed;
};
