// The carrier's last reading beside Tolvaro's own count: the balance the carrier gave last,
// when it was read, and since the reading before it (of the same SIM, in the same currency)
// how much the carrier's figure fell against what Tolvaro metered in that time. The command
// line and the windows say it in the same words, so the sentence is made here, below both.
#pragma once

#include "history/historystore.h"
#include "link/modemmanagerclient.h"

#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

// The message for a failed request, as the command line and the windows say it.
QString balanceFailureText(ModemManagerClient::Failure failure, const QString& detail);
// What a reading says, in one line: "12.40 EUR left, 1500 MB of data, until 2027-01-31", or the
// carrier's text on one line followed by "(not a balance)".
QString readingText(const QString& replyText, const CarrierReading& reading);

namespace CarrierStatus {

struct Comparison {
    History::CarrierReadingRecord last;
    std::optional<History::CarrierReadingRecord> previous; // the balance before it, if any
    double tolvaroMoney = 0; // the sessions' bills between the two readings
    double tolvaroBytes = 0; // and their bytes (received and sent)
    bool bytesKnown = false; // every such session's bytes are known
};

// The newest reading and, for a balance, the balance read before it of the same SIM. Throws
// the history's run-time errors.
std::optional<Comparison> Last(const History::Store& history);
// The same for each SIM's newest reading, the newest first.
std::vector<Comparison> LastOfEachSim(const History::Store& history);
// The comparison for this reading, as if it were the newest.
Comparison Compare(const History::Store& history, const History::CarrierReadingRecord& last);

// "Carrier: 12.40 EUR left (read 10:02). Since 08:15: carrier 1.75 EUR, Tolvaro 1.60 EUR"
QString Text(const Comparison& comparison);
// The same facts for --status --json.
QJsonObject Json(const Comparison& comparison);

} // namespace CarrierStatus
