#include "cli/commands.h"

#include "cli/output.h"
#include "files/meterstore.h"
#include "history/csvexport.h"
#include "history/logimport.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Cli {

namespace {

// Without a history yet, the sessions of the log, as the window's first history takes them in:
// read into a history in memory, so that nothing is created beside a running copy. What the
// log's import leaves out is told on standard error.
QByteArray logCsv(const QString& logPath) {
    std::optional<History::Reconciliation> import;
    const History::Store store(QStringLiteral(":memory:"), [&](History::Store& fresh) {
        import = History::Reconcile(fresh, logPath);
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
    return History::CsvBytes(store);
}

} // namespace

// The history as CSV: the history's own file, else the sessions of the log, else the header
// alone.
int exportHistory(const QString& to) {
    QByteArray bytes;
    const MeterStore files(ownFolders());
    const QString database = History::DatabasePath(files.folders());
    try {
        if (QFileInfo::exists(database))
            bytes = History::CsvBytes(History::Store(database));
        else if (QFileInfo(files.logPath()).isFile())
            bytes = logCsv(files.logPath());
        else
            bytes = History::CsvHeader();
    } catch (const Platform::RuntimeError& error) { // the history cannot be read
        printError(error.description);
        return 1;
    }
    if (to == QLatin1String("-"))
        return writeOut(stdout, bytes) ? 0 : 1;
    if (const Result failed = MeterFiles::tryWriteWholeFile(to, bytes); !failed.ok()) {
        printError(failed->reason);
        return 1;
    }
    return 0;
}

} // namespace Cli
