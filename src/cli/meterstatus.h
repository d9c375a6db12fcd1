// What the files and the lock tell about the meter, for a status query from the command line
// that runs beside a running copy without disturbing it: nothing is written, no lock taken.
#pragma once

#include "files/meterstore.h"
#include "files/result.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace Platform {
class Services;
}

namespace MeterStatus {

struct Status {
    bool running = false; // a copy of the program holds the lock on these files
    bool session = false; // that copy meters a session
    double bill = 0;      // the session's bill while one runs, else 0
    // The seconds the window shows: those begun since the session's start (its open row in the
    // history, else its start record in the log), the one begun now included; unknown when
    // neither can be read.
    std::optional<qint64> secondsOnline;
    double storedTotal = 0; // Total.txt: the finished sessions, the running bill not in it
    // A bill Crash.qvx holds while no copy runs: the next start offers to recover it.
    double unrecoveredBill = 0;
    // The running session's bytes as the kernel counts them on its link now; unknown without
    // a session, without a known link (a quick start), or without its record. Filled in by
    // whoever reads the kernel's counters (the data layer does not).
    std::optional<quint64> bytesReceived;
    std::optional<quint64> bytesSent;
    QString currencySymbol; // the Settings dialog's, which the total is counted in
    bool currencySuffix = false;
    // The running session's own currency, as the window shows its bill (a ruleset's may be
    // another); the Settings dialog's where the session's row does not tell it.
    QString billSymbol;
    bool billSuffix = false;
    // The running session is kept apart from the total: billed in another currency, its bill
    // is not in the total.
    bool billApart = false;
    // The carrier's last reading beside Tolvaro's count (CarrierStatus::json), when the
    // history holds one; and each SIM's last reading the same way, the newest first.
    std::optional<QJsonObject> carrier;
    QJsonArray carriers;

    // The total the window shows: the stored total and the running session's bill, unless the
    // session is kept apart.
    double total() const;
};

// Reads the status into *status, the time online by the services' clock. Fails, with the
// reason, when a file that is there cannot be read.
Result read(const MeterStore& files, Platform::Services& services, Status* status);

// The format of the JSON objects below; it grows by one at every change that could break a
// reader of them.
inline constexpr int JsonVersion = 1;
// Their members' names and the values of "class": the format that status bars and scripts read,
// which no language changes.
namespace JsonKey {
inline constexpr QLatin1StringView Version{"version"};
inline constexpr QLatin1StringView Running{"running"};
inline constexpr QLatin1StringView Session{"session"};
inline constexpr QLatin1StringView Bill{"bill"};
inline constexpr QLatin1StringView BillText{"bill_text"};
inline constexpr QLatin1StringView SecondsOnline{"seconds_online"};
inline constexpr QLatin1StringView TimeOnline{"time_online"};
inline constexpr QLatin1StringView Total{"total"};
inline constexpr QLatin1StringView StoredTotal{"stored_total"};
inline constexpr QLatin1StringView TotalText{"total_text"};
inline constexpr QLatin1StringView UnrecoveredBill{"unrecovered_bill"};
inline constexpr QLatin1StringView CurrencySymbol{"currency_symbol"};
inline constexpr QLatin1StringView BytesReceived{"bytes_received"};
inline constexpr QLatin1StringView BytesSent{"bytes_sent"};
inline constexpr QLatin1StringView Carrier{"carrier"};
inline constexpr QLatin1StringView Carriers{"carriers"};
inline constexpr QLatin1StringView Text{"text"};
inline constexpr QLatin1StringView Tooltip{"tooltip"};
inline constexpr QLatin1StringView Class{"class"};
} // namespace JsonKey
namespace JsonClass {
inline constexpr QLatin1StringView Online{"online"};
inline constexpr QLatin1StringView Offline{"offline"};
inline constexpr QLatin1StringView Stopped{"stopped"};
inline constexpr QLatin1StringView Error{"error"};
} // namespace JsonClass

// One line a person reads, in the user's money texts.
QString sentence(const Status& status);
// The same facts as numbers and texts, one JSON object on one line; it also carries the
// "text", "tooltip" and "class" members that status bars show as they are.
QByteArray json(const Status& status);
// What a status bar shows when the status cannot be read: "class" "error", the reason as its
// "text" and "tooltip".
QByteArray errorJson(const QString& reason);

} // namespace MeterStatus
