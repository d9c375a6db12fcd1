// The run-time error numbers and their texts, shared by the meter and the fix tool.
#pragma once

#include <QString>

namespace Platform {

enum ErrorNumber : int {
    Overflow = 6,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
};
QString errorText(int number);
// The text of a run-time error: its number's text, then ": " and the detail when there is one.
// A failure that is told as a message, not raised, uses it too, so that it reads the same.
QString errorDescription(int number, const QString& detail);

} // namespace Platform
