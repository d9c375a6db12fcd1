// The user's twelve settings and their file Tolvaro.ini.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MeterStore;
namespace Locations {
struct Folders;
}
namespace Platform {
class Services;
}

// The record is owned by the program (and by each test) and passed by reference to whoever
// reads it; its fields are read at the moment of use, so that a change applies at once. The
// fields keep the names of the settings file's twelve items (CurrencySymbol, AutoDetect, ...),
// not Qt's style: they are the names the file's documentation, the settings dialog's controls
// and users' reports of a damaged line use, and one name for each item in all of them is what
// lets a reader match a field to its line.
struct Settings {
    QString CurrencySymbol;
    bool CurrencySuffix = false;
    QString UnitsPerPulse; // text as typed, a number where it is used
    QString PulseLength;   // text as typed, seconds or minutes
    bool PulseInMinutes = false;
    qint16 AutoDetect = 0;
    qint16 CrashRecovery = 0;
    qint16 AutoResetLogs = 0;
    qint16 BillInTitle = 0;
    qint16 MinimizeToTray = 0;
    qint16 ShowWhenOnline = 0;
    qint16 BeepOnIncrease = 0;

    bool operator==(const Settings&) const = default;
};

namespace SettingsFile {

// What lines 3 to 5 must hold to be a tariff the meter can bill with. Whether they do is the
// tariff room's to say (Tariff::fileChecks()); the reader, below it, is handed its checks and
// marks a line that fails them damaged. Each check takes the record as read so far.
struct TariffChecks {
    bool (*unitsAreNumber)(const Settings& record); // line 3
    bool (*pulseUsable)(const Settings& record);    // line 4, in the unit of line 5
    // Line 3 once lines 3 and 4 are numbers: 0 or more, with bills the meter files can hold.
    bool (*unitsUsable)(const Settings& record);
};

// The control states of the settings dialog as it is built: the values of a new file and of
// any item of a damaged file.
Settings dialogDefaults();

// Reads the file of the store's folders into the record (its first 64 KiB; a file that is not valid
// UTF-8 is read as Windows-1252). A file that is not a regular file throws. A missing file is
// created with dialogDefaults(). A damaged file's damaged items take dialogDefaults(), the good
// ones keep their values, and the file is left as it is; the returned warning names the file, each
// damaged line and what was expected (empty when nothing was damaged), for the caller to show.
// Lines 3 to 5 are damaged, too, when they fail the tariff's checks.
QString loadSettings(MeterStore& files, Settings& record, const TariffChecks& checks);
// Shows a warning of LoadSettings in the services' message box; nothing when it is empty.
void showLoadWarning(Platform::Services& services, const QString& warning);
// Writes the record, twelve lines, atomically. Throws Platform::RuntimeError when the file
// cannot be written; the old file then stays as it was.
void saveSettings(MeterStore& files, const Settings& record);

// The file's bytes for a record, and the reading of a file's bytes into a record. Parsing
// reports what was damaged (empty when nothing was).
QByteArray settingsFileBytes(const Settings& record);
struct ParseResult {
    Settings record;
    QStringList problems; // "line N: expected ..." for each damaged item; empty when none
};
ParseResult parseSettingsFile(const QByteArray& bytes, const TariffChecks& checks);
// The settings file as it stands, read (its first 64 KiB) and parsed; nothing is created or
// shown. Throws Platform::RuntimeError for a file that is missing or not a regular file.
ParseResult readSettingsFile(const Locations::Folders& folders, const TariffChecks& checks);

} // namespace SettingsFile
