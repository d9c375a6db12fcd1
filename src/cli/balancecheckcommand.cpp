#include "cli/balancecheck.h"
#include "cli/commands.h"

#include "cli/balancecommand.h"
#include "cli/output.h"
#include "files/locations.h"
#include "history/carrieroptions.h"
#include "history/historystore.h"
#include "history/options.h"
#include "platform/platform.h"
#include "texts/carriertexts.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

namespace Cli {

// The carrier's balance, asked of every modem now. A SIM is named by a salted hash only; the
// salt is made once and kept in Tolvaro.conf.
int checkBalance(bool json) {
    const Locations::Folders folders = ownFolders();
    const QString path = HistoryOptions::optionsPath(folders);
    CarrierOptions::ParseResult read = CarrierOptions::parseFile(path);
    for (const CarrierOptions::Problem& problem : std::as_const(read.problems))
        printError(QStringLiteral("%1: %2").arg(path, Texts::carrierOptionsProblem(problem)));
    // Without a code nothing is sent, and nothing needs a salt.
    if (!read.options.ussdCodes.isEmpty()) {
        if (const Result failed = CarrierOptions::ensureSalt(path, &read.options); !failed.ok()) {
            printError(failed->reason);
            return 1;
        }
    }
    // The readings go into the history when there is one (it is made by the meter, which
    // reads the log into it first).
    std::unique_ptr<History::Store> history;
    if (const QString database = History::databasePath(folders); QFileInfo::exists(database)) {
        try {
            history = std::make_unique<History::Store>(database);
        } catch (const Platform::RuntimeError& error) {
            printError(QCoreApplication::translate("BalanceCommand", "the reading is not kept: %1")
                           .arg(Texts::errorDescription(error)));
        }
    }
    BalanceRecording recording;
    recording.history = history.get();
    const BalanceCommandOutput output =
        runBalanceCommand(read.options, json, QString(), 30000, recording);
    const bool written = writeOut(stdout, output.out.toLocal8Bit());
    for (const QString& line : output.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        printError(line);
    return written ? output.exitCode : 1;
}

} // namespace Cli
