// The command line's balance check: Tolvaro --balance [--json]. It asks each modem's operator,
// by the USSD code Tolvaro.conf names for it ([Carrier] Ussd\MCCMNC), and prints what was read
// or the carrier's text with "not a balance". No ModemManager, no modem, no code for any modem,
// or a request that fails is a clear line on standard error and exit code 1.
#pragma once

#include "history/carrieroptions.h"
#include "link/modemmanagerclient.h"

#include <QByteArray>
#include <QString>

struct BalanceCommandOutput {
    int exitCode = 0;
    QString out; // each line ended
    QString err; // each line ended
};

// The message for a failed request, as the command line and the windows say it.
QString balanceFailureText(ModemManagerClient::Failure failure, const QString& detail);
// What a reading says, in one line: "12.40 EUR left, 1500 MB of data, until 2027-01-31", or the
// carrier's text on one line followed by "(not a balance)".
QString readingText(const QString& replyText, const CarrierReading& reading);
// The reading as a JSON object: the raw text, the kind, and the figures.
QByteArray readingJson(const ModemManagerClient::Reply& reply);

// Runs the check on the bus at busAddress (empty: the system bus) and waits for every answer
// or the time-out. Needs a QCoreApplication.
BalanceCommandOutput runBalanceCommand(const CarrierOptions::Options& options, bool json,
                                       const QString& busAddress = QString(),
                                       int timeoutMs = 30000);
