// Counts the running session's bytes on its link: the baseline at the start, a reading at the
// session's ticks, the last figures when the link is removed, and a final reading at the stop.
// While a session runs it keeps the state record (SessionBytesFile) up to date, rewriting it
// only when a segment begins or ends, so that a status query can count on by itself.
#pragma once

#include "engine/sessionbytes.h"
#include "link/linkcounters.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class SessionByteCounter {
public:
    // An empty path keeps no record.
    explicit SessionByteCounter(QString recordPath = QString());
    // Where the record goes from the next start on.
    void setRecordPath(const QString& path) { recordPath = path; }
    // What reads a link's counters (the meter's link); without one, a reader of its own asks
    // the kernel.
    void setCounterSource(std::function<std::optional<LinkCounters>(int index)> source) {
        counterSource = std::move(source);
    }

    // A session starts. `linkIndex` is the index of the link it runs on, 0 while that is not
    // known yet (the link's name may come a moment later); a quick start has no link at all.
    void start(int linkIndex, bool quickStart);
    // A tick of the running session; `linkIndex` is the session's link as the connection
    // sources know it now. Once the counted link has gone, a new one is counted from zero.
    void tick(int linkIndex);
    // Reads the counters at every n-th tick only (1: at every tick). The stop, a removed
    // link's last figures and a status query stay exact whatever it is; what waits is the
    // running count that the session's ticks carry.
    void setReadingInterval(int ticks) { readingInterval = qMax(1, ticks); }
    // Whether the next tick reads the counters, and so needs the link's index: a tick that
    // does not is spared asking the connection sources for it.
    bool nextTickReads() const {
        return sessionRunning &&
               (bytes.known() ? ticksSinceReading + 1 >= readingInterval : linkExpected);
    }
    // A link went away with these last figures.
    void linkRemoved(int index, LinkCounters last);
    // The kernel told of a change of a link (down, say) with its counters: a reading of the
    // counted link that costs nothing, and the last one when a hang-up takes the link down
    // before it removes it.
    void linkChanged(int index, LinkCounters now);
    // The session stops: a last reading, the record removed. Returns the session's bytes.
    std::optional<LinkCounters> stop(int linkIndex);

    bool running() const { return sessionRunning; }
    // The bytes so far, as of the last reading; none when the link is not known.
    std::optional<LinkCounters> total() const { return bytes.total(); }

private:
    void read(int linkIndex);
    std::optional<LinkCounters> countersOf(int linkIndex);
    void keepRecord();

    QString recordPath;
    LinkCounterReader reader;
    std::function<std::optional<LinkCounters>(int)> counterSource;
    SessionBytes bytes;
    bool sessionRunning = false;
    bool linkExpected = false; // the session's link is still to be learnt
    int readingInterval = 1;
    int ticksSinceReading = 0;
    std::optional<SessionBytes::State> recorded;
};
