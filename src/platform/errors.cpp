#include "platform/errors.h"

#include <QCoreApplication>

namespace Platform {

QString errorText(int number) {
    switch (number) {
    case Overflow:
        return QCoreApplication::translate("Platform", "Overflow");
    case DivisionByZero:
        return QCoreApplication::translate("Platform", "Division by zero");
    case TypeMismatch:
        return QCoreApplication::translate("Platform", "Type mismatch");
    case FileNotFound:
        return QCoreApplication::translate("Platform", "File not found");
    case DiskFull:
        return QCoreApplication::translate("Platform", "Disk full");
    case InputPastEndOfFile:
        return QCoreApplication::translate("Platform", "Input past end of file");
    case PermissionDenied:
        return QCoreApplication::translate("Platform", "Permission denied");
    case PathFileAccessError:
        return QCoreApplication::translate("Platform", "Path/File access error");
    default:
        return QCoreApplication::translate("Platform",
                                           "Application-defined or object-defined error");
    }
}

QString errorDescription(int number, const QString& detail) {
    QString text = errorText(number);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return text;
}

} // namespace Platform
