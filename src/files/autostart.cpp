#include "files/autostart.h"

#include "files/locations.h"
#include "files/meterstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Autostart {

namespace {

// A path as one argument of a desktop entry's Exec: in double quotes, with the characters
// that are special inside them escaped, and then the backslashes doubled once more, since the
// value is also a desktop-entry string; a "%" doubled, or it would start a field code.
QString quotedArgument(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A path as a desktop-entry string, such as TryExec takes: a backslash is its one escape.
QString entryString(QString path) {
    return path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

} // namespace

QString entryPath() {
    return Locations::userConfigHome() + QStringLiteral("/autostart/Tolvaro.desktop");
}

bool enabled() {
    return QFileInfo::exists(entryPath());
}

QString programPathProblem(const QString& programPath) {
    QString shown = programPath;
    bool control = false;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
            control = true;
        }
    }
    if (!control)
        return {};
    return QStringLiteral("the program's path %1 holds a line break or another control "
                          "character, which a start-at-login entry cannot hold")
        .arg(shown);
}

// TryExec makes the desktop skip the entry once the program is gone (a removed copy, a purged
// package) instead of failing to start it at every login.
QByteArray entryBytes(const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tolvaro\n"
                          "Comment=Meters what the time-billed connection costs\n"
                          "TryExec=%1\n"
                          "Exec=%2 --minimized\n"
                          "Icon=tolvaro\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(entryString(programPath), quotedArgument(programPath))
        .toUtf8();
}

Result setEnabled(bool enabled) {
    const QString path = entryPath();
    if (!enabled) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return {};
        return Failure{0, QStringLiteral("cannot remove %1 (%2)").arg(path, file.errorString())};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Failure{0,
                       QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).path())};
    const QString program = QCoreApplication::applicationFilePath();
    if (const QString problem = programPathProblem(program); !problem.isEmpty())
        return Failure{0, problem};
    return MeterFiles::tryWriteWholeFile(path, entryBytes(program));
}

} // namespace Autostart
