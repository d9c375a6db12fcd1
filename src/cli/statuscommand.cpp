#include "cli/commands.h"

#include "cli/meterstatus.h"
#include "cli/output.h"
#include "engine/sessionbytesfile.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "link/linkcounters.h"
#include "platform/platform.h"

namespace Cli {

int showStatus(bool json) {
    MeterStatus::Status status;
    Platform::Services host; // no user interface: a box would go to the error stream
    const MeterStore files(ownFolders());
    if (const Result failed = MeterStatus::read(files, host, &status); !failed.ok()) {
        printError(failed->reason);
        // A status bar shows what is wrong instead of going blank.
        if (json)
            writeOut(stdout, MeterStatus::errorJson(failed->reason) + '\n');
        return 1;
    }
    // The running copy keeps where its session's count stands; the kernel's counters of
    // that link give the bytes to this moment, without asking the running copy.
    if (status.session) {
        if (const std::optional<SessionBytes::State> state =
                SessionBytesFile::read(files.folders().dataFile(Locations::SessionBytesName))) {
            LinkCounterReader reader;
            const LinkCounters now = SessionBytesFile::now(*state, reader);
            status.bytesReceived = now.received;
            status.bytesSent = now.sent;
        }
    }
    const bool written = json ? writeOut(stdout, MeterStatus::json(status) + '\n')
                              : printLine(stdout, MeterStatus::sentence(status));
    return written ? 0 : 1;
}

} // namespace Cli
