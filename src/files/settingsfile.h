// The user's twelve settings, their file Tolvaro.ini, and the conversion of the tariff texts.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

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

// The control states of the settings dialog as it is built: the values of a new file and of
// any item of a damaged file.
Settings dialogDefaults();

// Reads the file of the store's folders into the record (its first 64 KiB; a file that is not valid
// UTF-8 is read as Windows-1252). A file that is not a regular file throws. A missing file is
// created with dialogDefaults(). A damaged file's damaged items take dialogDefaults(), the good
// ones keep their values, and the file is left as it is; the returned warning names the file, each
// damaged line and what was expected (empty when nothing was damaged), for the caller to show.
QString loadSettings(MeterStore& files, Settings& record);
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
ParseResult parseSettingsFile(const QByteArray& bytes);
// The settings file as it stands, read (its first 64 KiB) and parsed; nothing is created or
// shown. Throws Platform::RuntimeError for a file that is missing or not a regular file.
ParseResult readSettingsFile(const Locations::Folders& folders);

// A tariff text as a number: blanks around it allowed, "." or "," (or the locale's decimal
// separator) as the decimal point under every locale, no thousands separators. nullopt for
// anything else.
std::optional<double> toNumber(const QString& text);

// PulseLength in seconds (times 60 when it counts minutes); nullopt when it is not a number.
std::optional<double> pulseSeconds(const Settings& record);

// Why a record cannot be metered with, or empty: a unit count or pulse length that is not a
// number, a pulse of 0.5 second or less, a pulse too large to calculate, a bill of a 1000-day
// session past what the meter files hold (MeterFiles::AmountLimit), a negative unit count, a
// text the file cannot hold as one item.
QString tariffProblem(const Settings& record);

} // namespace SettingsFile
