#include "engine/sessionbytesfile.h"

#include <QList>
#include <algorithm>
#include <limits>

namespace SessionBytesFile {

QByteArray format(const SessionBytes::State& s) {
    return "bytes " + QByteArray::number(s.index) + ' ' + QByteArray::number(s.base.received) +
           ' ' + QByteArray::number(s.base.sent) + ' ' + QByteArray::number(s.ended.received) +
           ' ' + QByteArray::number(s.ended.sent) + '\n';
}

std::optional<SessionBytes::State> parse(const QByteArray& bytes) {
    if (!bytes.endsWith('\n'))
        return {};
    const QList<QByteArray> fields = bytes.chopped(1).split(' ');
    if (fields.size() != 6 || fields[0] != "bytes")
        return {};
    bool ok = true;
    const auto number = [&](const QByteArray& field) {
        // Plain digits only, as the writer writes them: no sign, no blanks, no leading zeros.
        const bool digits =
            !field.isEmpty() && (field.size() == 1 || field.front() != '0') &&
            std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
        bool inRange = false;
        const quint64 value = field.toULongLong(&inRange);
        ok = ok && digits && inRange;
        return value;
    };
    SessionBytes::State s;
    const quint64 index = number(fields[1]);
    s.base = {number(fields[2]), number(fields[3])};
    s.ended = {number(fields[4]), number(fields[5])};
    if (!ok || index > quint64(std::numeric_limits<int>::max()))
        return {};
    s.index = int(index);
    return s;
}

Result write(const QString& path, const SessionBytes::State& state) {
    // Not synced: a help to the status query, which a power cut may cost (it then reads as no
    // record) but a kill never leaves half written.
    return SafeFile::replace(path, format(state), SafeFile::Sync::None);
}

std::optional<SessionBytes::State> read(const QString& path) {
    QByteArray bytes;
    if (!SafeFile::readHead(path, 256, &bytes).ok())
        return {};
    return parse(bytes);
}

LinkCounters now(const SessionBytes::State& state, LinkCounterReader& reader) {
    SessionBytes bytes = SessionBytes::resumed(state);
    if (const std::optional<LinkCounters> now = reader.read(state.index))
        bytes.take(state.index, *now);
    return bytes.total().value_or(state.ended);
}

} // namespace SessionBytesFile
