// What tells one version of a file from another without reading it: which file it is (device
// and inode; a whole-file replacement is a new file), its size, and its modification and status
// change times to the nanosecond the file system keeps. A writer cannot set the status change
// time back, so an in-place rewrite shows even when it restores the modification time.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp&) const = default;

    // The file as it stands, following symbolic links; nullopt when it cannot be looked at.
    static std::optional<FileStamp> of(const QString& path);
};
