// Where the programs keep their files. A copy in a folder of the user's own keeps everything
// beside itself; an installation the user cannot write to keeps the files per user, in the
// XDG base directories. Both programs (the meter and fix) ask this one rule, so that they
// always agree on the files. Qt Core only: fix links it and nothing else of the meter.
#pragma once

#include "files/result.h"

#include <QString>

namespace Locations {

// The names of the files the programs keep.
inline const QString SettingsName = QStringLiteral("Tolvaro.ini");
inline const QString CrashName = QStringLiteral("Crash.qvx");
inline const QString TotalName = QStringLiteral("Total.txt");
inline const QString LogName = QStringLiteral("Log.txt");
inline const QString PendingName = QStringLiteral("Pending.txt"); // a change cut short
inline const QString LockName = QStringLiteral("Tolvaro.lock");
inline const QString HistoryName = QStringLiteral("History.sqlite"); // with the meter files
inline const QString OptionsName = QStringLiteral("Tolvaro.conf");   // with Tolvaro.ini
// The running session's byte count, for a status query; gone when no session runs.
inline const QString SessionBytesName = QStringLiteral("Bytes.txt");

// What the rule looks at: the program directory and the user's environment.
struct Inputs {
    QString programDir;
    QString home;          // $HOME
    QString xdgConfigHome; // $XDG_CONFIG_HOME as set (empty when unset)
    QString xdgDataHome;   // $XDG_DATA_HOME as set (empty when unset)
};
Inputs inputsFromEnvironment(const QString& programDir);

// Where one copy of the program keeps its files, as the rule decided them. The program makes
// it once at its start and hands it down; nothing asks the environment for it again, so that a
// file that changes its permissions in the middle of a run cannot move the meter to other files.
struct Folders {
    QString programDir; // the program directory the rule looked at
    QString settings;   // holds Tolvaro.ini
    QString data;       // holds the meter files, the lock and any file added later
    bool portable = false;
    // The shipped settings file a per-user Tolvaro.ini is first made from; empty when none.
    QString defaultSettings;
    bool operator==(const Folders&) const = default;

    QString settingsFile() const { return settingsFolderFile(SettingsName); }
    QString settingsFolderFile(const QString& name) const {
        return settings + QLatin1Char('/') + name;
    }
    QString dataFile(const QString& name) const { return data + QLatin1Char('/') + name; }
};

// The rule. The program directory when the program can write there: the folder is writable
// and so is each of the four files it holds. Otherwise, and always for an installation by the
// file-system hierarchy (a bin/ folder beside share/tolvaro/ and no settings file of its own),
// $XDG_CONFIG_HOME/Tolvaro for the settings and $XDG_DATA_HOME/Tolvaro for the rest; an unset
// or relative XDG variable means ~/.config or ~/.local/share, as the XDG base directories say.
Folders decide(const Inputs& inputs);

// The running program's folder.
QString programDir();
// The rule for a program directory and the environment of this process: what the programs use,
// for their own folder, and what a test uses for a temporary one.
Folders forProgramDir(const QString& programDir);

// $XDG_CONFIG_HOME, or ~/.config when it is unset or relative.
QString userConfigHome();

// What to tell the user before a new meter is begun in the per-user folder although the
// program directory holds meter files: they cannot be written (the folder, the reason, the
// folder used instead). Empty when the program directory holds none, its files are used, or
// the per-user folder holds a meter already (the user was told when it was begun).
QString unusedMeterFilesNotice(const Folders& folders);

// Creates the per-user folders when the rule chose them (private to the user, as the XDG
// base directories ask). Fails, with the reason, when one cannot be made.
Result makeFolders(const Folders& folders);

} // namespace Locations
