// The command line's balance check: Tolvaro --balance [--json]. It asks each modem's operator,
// by the USSD code Tolvaro.conf names for it ([Carrier] Ussd\MCCMNC), and prints what was read
// or the carrier's text with "not a balance". No ModemManager, no modem, no code for any modem,
// or a request that fails is a clear line on standard error and exit code 1.
#pragma once

#include "history/carrieroptions.h"
#include "history/historystore.h"
#include "link/modemmanagerclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

struct BalanceCommandOutput {
    int exitCode = 0;
    QString out; // each line ended
    QString err; // each line ended
};

// Where the readings go: the history, when there is one, and the clock that stamps them.
struct BalanceRecording {
    History::Store* history = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

// Runs the check on the bus at busAddress (empty: the system bus) and waits for every answer
// or the time-out. Each reply is kept in the history, when one is given, and its line is
// followed by the carrier's figures beside Tolvaro's since the reading before. Needs a
// QCoreApplication.
BalanceCommandOutput runBalanceCommand(const CarrierOptions::Options& options, bool json,
                                       const QString& busAddress = QString(), int timeoutMs = 30000,
                                       const BalanceRecording& recording = {});
