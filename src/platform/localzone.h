// The local time zone, read once and held: converting with a QTimeZone looks at no file,
// whereas every conversion in Qt::LocalTime has the C library check /etc/localtime again when
// TZ is unset (a stat at each, hundreds of thousands for a month of a large history). Its
// owner asks refresh() at the moments it works out local times anew (a window's refresh, a
// budget's check); the zone is read again only when TZ or /etc/localtime has changed.
#pragma once

#include <QByteArray>
#include <QTimeZone>
#include <sys/types.h>

class LocalZone {
public:
    LocalZone();
    const QTimeZone& zone() const { return current; }
    // Reads the zone again if TZ or /etc/localtime changed since it was read; true if so.
    bool refresh();

private:
    struct Source {
        bool tzSet = false;
        QByteArray tz;
        ino_t link = 0, file = 0; // /etc/localtime itself (a link, usually) and what it names
        qint64 linkChanged = 0, fileChanged = 0, fileSize = 0;
        bool operator==(const Source&) const = default;
    };
    static Source source();
    static QTimeZone read();
    Source seen;
    QTimeZone current;
};
