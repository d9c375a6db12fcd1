#include "engine/sessionbytecounter.h"

#include "engine/sessionbytesfile.h"
#include "files/safefile.h"

#include <utility>

SessionByteCounter::SessionByteCounter(QString path) : recordPath(std::move(path)) {}

void SessionByteCounter::start(int linkIndex, bool quickStart) {
    bytes.clear();
    recorded.reset();
    sessionRunning = true;
    linkExpected = !quickStart;
    // A record of an earlier session that the program did not live to stop goes first (the
    // record is only a help to the status query: a failure to remove it is not told). The
    // session's start, in the same folder, syncs the folder right after.
    if (!recordPath.isEmpty())
        static_cast<void>(SafeFile::remove(recordPath, SafeFile::Sync::None));
    read(linkIndex);
}

void SessionByteCounter::tick(int linkIndex) {
    if (!sessionRunning)
        return;
    if (bytes.known() && ++ticksSinceReading < readingInterval)
        return;
    read(linkIndex);
}

void SessionByteCounter::linkRemoved(int index, LinkCounters last) {
    if (!sessionRunning)
        return;
    bytes.linkRemoved(index, last);
    keepRecord();
}

void SessionByteCounter::linkChanged(int index, LinkCounters now) {
    if (!sessionRunning || !bytes.known() || index != bytes.linkIndex())
        return;
    bytes.take(index, now);
    keepRecord();
}

std::optional<LinkCounters> SessionByteCounter::stop(int linkIndex) {
    if (!sessionRunning)
        return bytes.total();
    read(linkIndex);
    sessionRunning = false;
    linkExpected = false;
    // The stop's transaction, in the same folder, syncs the folder right after.
    if (!recordPath.isEmpty())
        static_cast<void>(SafeFile::remove(recordPath, SafeFile::Sync::None));
    recorded.reset();
    return bytes.total();
}

void SessionByteCounter::read(int linkIndex) {
    ticksSinceReading = 0;
    if (!bytes.known()) {
        if (!linkExpected || linkIndex <= 0)
            return;
        // The baseline: what the link carried before the session is not the session's.
        if (const std::optional<LinkCounters> now = countersOf(linkIndex)) {
            bytes.start(linkIndex, *now);
            linkExpected = false;
            keepRecord();
        }
        return;
    }
    // The counted link as long as it is there; only once it has gone, the link the sources
    // name now (made anew), whose counters began at zero.
    if (bytes.linkIndex() > 0) {
        if (const std::optional<LinkCounters> now = countersOf(bytes.linkIndex())) {
            bytes.take(bytes.linkIndex(), *now);
            keepRecord();
            return;
        }
    }
    if (linkIndex > 0 && linkIndex != bytes.linkIndex()) {
        if (const std::optional<LinkCounters> now = countersOf(linkIndex))
            bytes.take(linkIndex, *now);
    }
    keepRecord();
}

std::optional<LinkCounters> SessionByteCounter::countersOf(int linkIndex) {
    return counterSource ? counterSource(linkIndex) : reader.read(linkIndex);
}

void SessionByteCounter::keepRecord() {
    const std::optional<SessionBytes::State> state = bytes.state();
    if (recordPath.isEmpty() || !state || state == recorded)
        return;
    // A record that cannot be written leaves the status query without the bytes, not wrong.
    if (!SessionBytesFile::write(recordPath, *state).ok())
        static_cast<void>(SafeFile::remove(recordPath, SafeFile::Sync::None));
    else
        recorded = state;
}
