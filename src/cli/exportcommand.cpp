#include "cli/commands.h"

#include "cli/output.h"
#include "files/meterstore.h"
#include "history/csvexport.h"
#include "history/logimport.h"
#include "platform/platform.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

namespace Cli {

namespace {

// Without a history yet, the sessions of the log, as the window's first history takes them in:
// read into a history in memory, so that nothing is created beside a running copy. What the
// log's import leaves out is told on standard error.
std::unique_ptr<History::Store> logHistory(const QString& logPath) {
    std::optional<History::Reconciliation> import;
    auto store =
        std::make_unique<History::Store>(QStringLiteral(":memory:"), [&](History::Store& fresh) {
            import = History::reconcile(fresh, logPath);
        });
    if (import && import->unreadable > 0)
        printError(QCoreApplication::translate(
                       "Cli", "%1: lines that could not be read and were left out of the "
                              "export: %2.")
                       .arg(logPath)
                       .arg(import->unreadable));
    if (const qint64 size = QFileInfo(logPath).size(); size > History::ImportLimit)
        printError(QCoreApplication::translate(
                       "Cli", "%1 is too large to read (%2 bytes, at most %3): its sessions "
                              "are left out of the export.")
                       .arg(logPath)
                       .arg(size)
                       .arg(History::ImportLimit));
    return store;
}

} // namespace

// The history as CSV: the history's own file, else the sessions of the log, else the header
// alone. The rows are written as they are read: into a temporary file beside the file named,
// renamed over it once complete, or straight to standard output.
int exportHistory(const QString& to) {
    const MeterStore files(ownFolders());
    const QString database = History::databasePath(files.folders());
    try {
        std::unique_ptr<History::Store> store;
        if (QFileInfo::exists(database))
            store = std::make_unique<History::Store>(database);
        else if (QFileInfo(files.logPath()).isFile())
            store = logHistory(files.logPath());
        const auto produce = [&store](const SafeFile::Sink& sink) {
            return store ? History::writeCsv(*store, sink) : sink(History::csvHeader());
        };
        if (to == QLatin1String("-")) {
            const Result written = produce([](QByteArrayView part) {
                if (writeOut(stdout, part.toByteArray()))
                    return Result();
                return Result(Failure{errno, QString()}); // told by writeOut
            });
            return written.ok() ? 0 : 1;
        }
        if (const Result failed = MeterFiles::tryWriteWholeFile(to, produce); !failed.ok()) {
            printError(failed->reason);
            return 1;
        }
    } catch (const Platform::RuntimeError& error) { // the history cannot be read
        printError(Texts::errorDescription(error));
        return 1;
    }
    return 0;
}

} // namespace Cli
