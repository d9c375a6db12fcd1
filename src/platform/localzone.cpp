#include "platform/localzone.h"

#include <QDateTime>
#include <sys/stat.h>

namespace {
const char LocaltimePath[] = "/etc/localtime";

qint64 changedNs(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}
} // namespace

LocalZone::LocalZone() : seen(source()), current(read()) {}

LocalZone::Source LocalZone::source() {
    Source s;
    s.tzSet = qEnvironmentVariableIsSet("TZ");
    s.tz = qgetenv("TZ");
    struct stat st {};
    if (::lstat(LocaltimePath, &st) == 0) {
        s.link = st.st_ino;
        s.linkChanged = changedNs(st);
    }
    if (::stat(LocaltimePath, &st) == 0) {
        s.file = st.st_ino;
        s.fileChanged = changedNs(st);
        s.fileSize = qint64(st.st_size);
    }
    return s;
}

QTimeZone LocalZone::read() {
    QTimeZone zone = QTimeZone::systemTimeZone();
    if (zone.isValid())
        return zone;
    // A TZ that names no zone Qt knows: the offset the C library gives now, for lack of its
    // rules, rather than no valid time at all.
    return QTimeZone(QDateTime::currentDateTime().offsetFromUtc());
}

bool LocalZone::refresh() {
    Source now = source();
    if (now == seen)
        return false;
    seen = std::move(now);
    current = read();
    return true;
}
