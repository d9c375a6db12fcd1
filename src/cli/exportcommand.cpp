#include "cli/commands.h"

#include "cli/output.h"
#include "files/meterfiles.h"
#include "history/csvexport.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace Cli {

// The history as CSV; without a history yet, the header alone (nothing is created for it).
int exportHistory(const QString& to) {
    QByteArray bytes;
    try {
        bytes = QFileInfo::exists(History::DatabasePath()) ? History::CsvBytes(History::Store())
                                                           : History::CsvHeader();
    } catch (const Platform::RuntimeError& error) { // the history cannot be read
        printError(error.description);
        return 1;
    }
    if (to == QLatin1String("-"))
        return writeOut(stdout, bytes) ? 0 : 1;
    if (const Result failed = MeterFiles::TryWriteWholeFile(to, bytes)) {
        printError(failed->reason);
        return 1;
    }
    return 0;
}

} // namespace Cli
