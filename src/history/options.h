// The history's options, in Tolvaro.conf (Qt's INI format, in the folder of Tolvaro.ini;
// the 12-line settings file stays as it is). Read at the moment of use.
#pragma once

#include "files/filestamp.h"
#include "files/locations.h"
#include "files/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Platform {
class Services;
}
namespace History {
class Words;
}

namespace HistoryOptions {

struct Options {
    int periodStartDay = 1; // the day of the month on which a billing period begins, 1 to 28
    std::optional<double> moneyBudget;   // per billing period, in currency units
    std::optional<double> hoursBudget;   // per billing period, hours online
    std::optional<quint64> volumeBudget; // per billing period, bytes received and sent
    // The data budget's remaining data is the carrier's last reading of data left on the
    // session's SIM less what Tolvaro counted on it since, rather than the budget less the
    // period's data.
    bool volumeFollowsCarrier = false;
    int warnPercent = 80; // the early warning, besides the one at 100 %
    bool hangUpWhenSpent = false;
    bool notifyAtSessionEnd = false;
    // Which connections are metered besides the dial-up ones: those NetworkManager marks as
    // metered, and those of these interface names or NetworkManager connection ids.
    bool meterMeteredConnections = false;
    QStringList meteredNames;

    bool operator==(const Options&) const = default;
};

QString optionsPath(const Locations::Folders& folders);

// Writes the file atomically. Fails, with the reason, when it cannot be written.
Result save(const Locations::Folders& folders, const Options& options);

QByteArray fileBytes(const Options& options);

// Years of tariffs and options fill a few kilobytes; a larger file is not this one.
inline constexpr qint64 LargestFile = 1024 * 1024;

// What is wrong with the file, or with one key of it; the texts room says it in words.
struct Damage {
    enum class Kind {
        Unreadable,  // the file cannot be read (reason)
        TooLarge,    // larger than LargestFile
        NotText,     // not UTF-8 text
        StrayLine,   // a line (line) that is neither a [group] nor a key=value line
        NotIni,      // not in Qt's INI format
        WholeNumber, // the key's value (found) is not a whole number from low to high
        Amount,      // ... not an amount above 0, nor empty
        Bytes,       // ... not a number of bytes above 0, nor empty
        TrueOrFalse, // ... neither true nor false
    };
    Kind kind = Kind::NotIni;
    QString key = {};
    QString found = {};
    QString reason = {}; // why the file cannot be read
    int line = 0;
    int low = 0;
    int high = 0;

    bool operator==(const Damage&) const = default;
};

struct ParseResult {
    Options options;
    QList<Damage> problems;
};
ParseResult parseFile(const QString& path);

// The options file as the program follows it. Asked at every tick of a session, it reads the
// file again only when it has changed. The program has one, which every reader of the options
// is handed, so that a damaged file is told once for the same damage.
class Reader {
public:
    Reader(const Locations::Folders& folders, Platform::Services& host, const History::Words& said)
        : services(host), words(said), where(folders), path(optionsPath(folders)) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The options in the file; a missing file gives the defaults. A damaged file is reported in
    // one message box of the services, in the words given, naming the file and each damaged
    // key; damaged keys take their defaults, the file is left as it is until the options are
    // saved.
    Options load();
    // The folders the file is in.
    const Locations::Folders& folders() const { return where; }

private:
    Platform::Services& services;
    const History::Words& words;
    Locations::Folders where;
    QString path;
    std::optional<FileStamp> lastStamp;
    ParseResult last;
    bool loaded = false;
};

} // namespace HistoryOptions
