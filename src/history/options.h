// The history's options, in Tolvaro.conf (Qt's INI format, in the folder of Tolvaro.ini;
// the 12-line settings file stays as it is). Read at the moment of use.
#pragma once

#include "files/filestamp.h"
#include "files/locations.h"
#include "files/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Platform {
class Services;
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

QString OptionsPath(const Locations::Folders& folders);

// Writes the file atomically. Fails, with the reason, when it cannot be written.
Result Save(const Locations::Folders& folders, const Options& options);

QByteArray FileBytes(const Options& options);
struct ParseResult {
    Options options;
    QStringList problems; // "Key: expected ..., found ..."
};
ParseResult ParseFile(const QString& path);

// The options file as the program follows it. Asked at every tick of a session, it reads the
// file again only when it has changed. The program has one, which every reader of the options
// is handed, so that a damaged file is told once for the same damage.
class Reader {
public:
    Reader(const Locations::Folders& folders, Platform::Services& host)
        : services(host), where(folders), path(OptionsPath(folders)) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The options in the file; a missing file gives the defaults. A damaged file is reported in
    // one message box of the services naming the file and each damaged key; damaged keys take
    // their defaults, the file is left as it is until the options are saved.
    Options load();
    // The folders the file is in.
    const Locations::Folders& folders() const { return where; }

private:
    Platform::Services& services;
    Locations::Folders where;
    QString path;
    std::optional<FileStamp> lastStamp;
    ParseResult last;
    bool loaded = false;
};

} // namespace HistoryOptions
