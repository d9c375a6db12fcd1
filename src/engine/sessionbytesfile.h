// The running session's byte count where another process can take it up: the state of its
// count (its link, the present segment's beginning, the segments before it) in a small file
// of one line, rewritten only when a segment begins or ends. A status query reads it and the
// kernel's counters of that link, and so knows the session's bytes to the moment without
// asking the running copy.
#pragma once

#include "engine/sessionbytes.h"
#include "files/safefile.h"
#include "link/linkcounters.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace SessionBytesFile {

// "bytes INDEX BASE_RECEIVED BASE_SENT ENDED_RECEIVED ENDED_SENT" and a line feed.
QByteArray format(const SessionBytes::State& state);
// None unless the bytes are exactly such a line.
std::optional<SessionBytes::State> parse(const QByteArray& bytes);

Result write(const QString& path, const SessionBytes::State& state);
// None when the file is missing, unreadable or not such a line.
std::optional<SessionBytes::State> read(const QString& path);

// The bytes the session has carried by now: the state's segments and what the kernel counts
// for its link since. A link that has gone leaves the segments before it, until the running
// copy records its last figures.
LinkCounters now(const SessionBytes::State& state, LinkCounterReader& reader);

} // namespace SessionBytesFile
