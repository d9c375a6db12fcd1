#include "files/locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Locations {

namespace {

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// The program can keep its files in dir: it can create files there and change each of them.
// When it cannot, why names the folder or file and the reason.
bool canKeepFilesIn(const QString& dir, QString* why = nullptr) {
    const auto refused = [why](const QString& path) {
        if (why)
            *why = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    if (!writable(dir))
        return refused(dir);
    for (const QString& name :
         {SettingsName, CrashName, TotalName, LogName, HistoryName, OptionsName}) {
        const QString file = dir + QLatin1Char('/') + name;
        if (QFileInfo::exists(file) && !writable(file))
            return refused(file);
    }
    return true;
}

bool holdsMeterFile(const QString& dir, bool all) {
    int found = 0;
    for (const QString& name : {CrashName, TotalName, LogName})
        found += QFileInfo::exists(dir + QLatin1Char('/') + name) ? 1 : 0;
    return all ? found == 3 : found > 0;
}

// An XDG base directory: the variable when it holds an absolute path, else the fallback
// under the home folder.
QString baseDirectory(const QString& variable, const QString& home, const char* fallback) {
    if (QDir::isAbsolutePath(variable))
        return QDir::cleanPath(variable);
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(fallback));
}

// Why another user could change what is kept in the folder, or empty: it, or a link in its
// place, is another user's, or others may write to it (its group only when that is not the
// user's own), or to the folder it stands in, which could then put another folder in its
// place (unless that folder is sticky, as /tmp is).
QString notPrivate(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {
    }, folder{}, parent{};
    if (::lstat(name.constData(), &link) != 0 || ::stat(name.constData(), &folder) != 0)
        return QStringLiteral("it cannot be looked at (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    const uid_t me = ::geteuid();
    if (S_ISLNK(link.st_mode) && link.st_uid != me)
        return QStringLiteral("it is a symbolic link of another user (uid %1)").arg(link.st_uid);
    if (folder.st_uid != me)
        return QStringLiteral("it belongs to another user (uid %1)").arg(folder.st_uid);
    if ((folder.st_mode & S_IWOTH) || ((folder.st_mode & S_IWGRP) && folder.st_gid != ::getegid()))
        return QStringLiteral("other users can write to it");
    const QByteArray above = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(above.constData(), &parent) == 0 && !(parent.st_mode & S_ISVTX) &&
        ((parent.st_mode & S_IWOTH) ||
         (parent.st_uid != me && parent.st_uid != 0 && (parent.st_mode & S_IWUSR))))
        return QStringLiteral("other users can replace it: %1 is theirs to write to")
            .arg(QFileInfo(path).absolutePath());
    return {};
}

Result makePrivateFolder(const QString& path) {
    if (!QFileInfo(path).isDir()) {
        // Parents are made as mkdir -p does; the folder itself is the user's alone.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
            (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)) {
            const int savedErrno = errno;
            return Failure{savedErrno,
                           QStringLiteral("cannot create %1 (%2)")
                               .arg(path, QString::fromLocal8Bit(std::strerror(savedErrno)))};
        }
    }
    // A folder made beforehand by someone else (a shared XDG folder) is not used: its owner
    // could put links in it that send the meter files' writes to files of this user's.
    if (const QString why = notPrivate(path); !why.isEmpty())
        return Failure{EACCES, QStringLiteral("%1 is not used: %2").arg(path, why)};
    return {};
}

} // namespace

Inputs inputsFromEnvironment(const QString& programDir) {
    return {programDir, qEnvironmentVariable("HOME", QDir::homePath()),
            qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_DATA_HOME")};
}

Folders decide(const Inputs& in) {
    const QString programDir = QDir::cleanPath(in.programDir);
    const QString ownSettings = programDir + QLatin1Char('/') + SettingsName;
    const QString sharedSettings =
        QDir::cleanPath(programDir + QStringLiteral("/../share/tolvaro/") + SettingsName);
    const bool hasOwnSettings = QFileInfo::exists(ownSettings);
    const bool systemLayout = !hasOwnSettings && QFileInfo::exists(sharedSettings);

    if (!systemLayout && canKeepFilesIn(programDir))
        return {programDir, programDir, programDir, true, {}};

    Folders f;
    f.programDir = programDir;
    f.settings = baseDirectory(in.xdgConfigHome, in.home, ".config") + QStringLiteral("/Tolvaro");
    f.data = baseDirectory(in.xdgDataHome, in.home, ".local/share") + QStringLiteral("/Tolvaro");
    f.portable = false;
    if (hasOwnSettings)
        f.defaultSettings = ownSettings;
    else if (systemLayout)
        f.defaultSettings = sharedSettings;
    return f;
}

QString programDir() {
    return QCoreApplication::applicationDirPath();
}

Folders forProgramDir(const QString& dir) {
    return decide(inputsFromEnvironment(dir));
}

QString userConfigHome() {
    const Inputs in = inputsFromEnvironment(QString());
    return baseDirectory(in.xdgConfigHome, in.home, ".config");
}

QString unusedMeterFilesNotice(const Folders& f) {
    const QString dir = f.programDir;
    QString why;
    if (f.portable || !holdsMeterFile(dir, false) || holdsMeterFile(f.data, true) ||
        canKeepFilesIn(dir, &why))
        return {};
    return QStringLiteral("The meter files beside the program, in\n"
                          "%1\n"
                          "are not used, because Tolvaro cannot write there:\n"
                          "%2.\n"
                          "Tolvaro keeps its files in\n"
                          "%3\n"
                          "instead, and starts a new meter there.\n"
                          "The files beside the program stay as they are.")
        .arg(dir, why, f.data);
}

Result makeFolders(const Folders& f) {
    if (f.portable)
        return {};
    if (Result failed = makePrivateFolder(f.settings); !failed.ok())
        return failed;
    return makePrivateFolder(f.data);
}

} // namespace Locations
