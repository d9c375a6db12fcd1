// The carrier's last reading beside Tolvaro's own count: the balance the carrier gave last,
// when it was read, and since the reading before it (of the same SIM, in the same currency)
// how much the carrier's figure fell against what Tolvaro metered on that SIM in that time.
// These are the values; texts/carriertexts.h says them in words.
#pragma once

#include "history/historystore.h"

#include <QJsonObject>
#include <optional>
#include <vector>

namespace CarrierStatus {

struct Comparison {
    History::CarrierReadingRecord last;
    std::optional<History::CarrierReadingRecord> previous; // the balance before it, if any
    double tolvaroMoney = 0; // the sessions' bills between the two readings
    double tolvaroBytes = 0; // and their bytes (received and sent)
    bool bytesKnown = false; // every such session's bytes are known
    // The carrier's own change since the previous reading, where both readings have it: the
    // money its figure fell by (in the last one's currency) and the data used.
    std::optional<double> carrierMoney;
    std::optional<double> carrierBytes;
};

// The newest reading and, for a balance, the balance read before it of the same SIM. Throws
// the history's run-time errors.
std::optional<Comparison> last(const History::Store& history);
// The same for each SIM's newest reading, the newest first.
std::vector<Comparison> lastOfEachSim(const History::Store& history);
// The comparison for this reading, as if it were the newest.
Comparison compare(const History::Store& history, const History::CarrierReadingRecord& last);

// The facts for --status --json (the sentence, `text`, is the caller's to add).
QJsonObject json(const Comparison& comparison);

} // namespace CarrierStatus
