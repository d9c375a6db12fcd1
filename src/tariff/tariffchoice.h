// Where the ruleset tariffs live and which one prices a session. The files stand in the folder
// Tariffs/ beside Tolvaro.conf; the choice is the group [Tariffs] of Tolvaro.conf: Default=FILE
// (empty or missing: the Settings dialog's tariff), Connection\NAME=FILE for the connection
// of that name (a PPP link such as ppp0, or a NetworkManager connection id), and for a mobile
// modem's sessions Operator\MCCMNC=FILE by the carrier's code and Roaming=FILE while roaming.
#pragma once

#include "files/locations.h"
#include "files/result.h"
#include "tariff/ruleset.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace TariffChoice {

QString folder(const Locations::Folders& folders);
// The configuration file that holds the choice.
QString choicePath(const Locations::Folders& folders);

struct Choice {
    QString defaultFile;
    QMap<QString, QString> connections; // connection name -> file name
    QMap<QString, QString> operators;   // a carrier's MCC and MNC -> file name
    QString roamingFile;                // a modem's session while roaming
    // A modem's carrier as the session starts.
    struct Carrier {
        QString operatorCode;
        bool roaming = false;
    };
    // The file that prices a session: on a modem while roaming the roaming tariff, else its
    // operator's; else an automatic session's connection's; else the default. Empty for the
    // Settings dialog's tariff.
    QString fileFor(bool automatic, const QString& connection,
                    const std::optional<Carrier>& carrier = std::nullopt) const;
    bool operator==(const Choice&) const = default;
};

// The choice as the configuration file holds it; nothing chosen when the file is missing.
Choice load(const Locations::Folders& folders);
QByteArray groupBytes(const Choice& choice);
// Rewrites the group [Tariffs] of the configuration file, atomically, and keeps the rest.
// Fails, with the reason, when the file cannot be written.
Result save(const Locations::Folders& folders, const Choice& choice);

// The most of a ruleset file that is read: far more than any tariff needs.
inline constexpr qint64 FileReadLimit = 1024 * 1024;

// Reads the file of that name in the folder. A name that is not a plain file name, a file that
// cannot be read or is too large, and a file the reader refuses are refused alike: line 0 for
// a file that could not be read at all. The refusal names the file as Tariffs/NAME.
RulesetRead readFile(const Locations::Folders& folders, const QString& fileName);
// Reads any file, named in a refusal as given.
RulesetRead readPath(const QString& path);

// The files of the folder, by name (hidden files and editors' backups left out), each read.
struct Listed {
    QString fileName;
    RulesetRead read;
};
QList<Listed> list(const Locations::Folders& folders);

// What an import does with a file of the same name in the folder: refuses to touch it, replaces
// it, or keeps both, the new one under the first free name NAME-2.rst, NAME-3.rst ...
enum class ImportOver { Refuse, Replace, KeepBoth };

// Whether the folder holds a file of that name.
bool inFolder(const Locations::Folders& folders, const QString& fileName);

// Why an import failed, as a value: the reader refused the file (refusal), a file of its name
// is in the folder and is not to be touched (words: the name), the folder cannot be made
// (words: the folder), or the copy cannot be written (words: the files layer's reason).
struct ImportFailure {
    enum class Kind { Refused, NameTaken, FolderNotMade, NotWritten };
    Kind kind = Kind::Refused;
    QString words;
    RulesetRefusal refusal;
    bool operator==(const ImportFailure&) const = default;
};

// Reads the file and, when the reader takes it, copies it into the folder (made when missing)
// under its own name, or beside a file of that name as `over` says, and sets *name to the name
// it now has. The failure when the reader refuses it, a file of its name is there and is not
// to be touched, or it cannot be copied.
std::optional<ImportFailure> import(const Locations::Folders& folders, const QString& sourcePath,
                                    QString* name, ImportOver over = ImportOver::Refuse);

} // namespace TariffChoice
