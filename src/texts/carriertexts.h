// The sentences the user reads for what the carrier said and what the balance check met: a
// reading in one line, the reading beside Tolvaro's own count, a request that failed, and the
// problems of the [Carrier] options. The history room hands the values (the reading, the
// figures, the failure); the command line and the windows say them in these same words.
#pragma once

#include "history/carrieroptions.h"
#include "history/carrierstatus.h"
#include "link/carrierreply.h"
#include "link/modemmanagerclient.h"

#include <QString>

namespace Texts {

// The message for a failed request.
QString balanceFailure(ModemManagerClient::Failure failure, const QString& detail);
// What a reading says, in one line: "12.40 EUR left, 1500 MB of data, until 2027-01-31", or the
// carrier's text on one line followed by "(not a balance)".
QString carrierReading(const QString& replyText, const CarrierReading& reading);
// "Carrier: 12.40 EUR left (read 10:02). Since 08:15: carrier 1.75 EUR, Tolvaro 1.60 EUR"
QString carrierComparison(const CarrierStatus::Comparison& comparison);
// "Ussd\26201: "*100#abc" is not a USSD code (only digits, * and #)"
QString carrierOptionsProblem(const CarrierOptions::Problem& problem);

} // namespace Texts
