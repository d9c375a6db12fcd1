// The file operations under the meter files, the settings file and the fix tool: whole-file
// replacement that a kill or a full disk cannot leave half done, synced appends, and reads
// that never block and never read more than asked. Qt Core only, so that the fix tool can
// share it without anything else of the meter.
//
// Every operation refuses a file that is not a regular file (a FIFO, a device, a directory)
// instead of blocking on it or reading it without end, and follows a symbolic link to the file
// it names, so that a linked file stays linked. A write never follows a link that the kernel's
// protection of shared folders (fs.protected_symlinks) would refuse, whether or not that
// protection is on: one in a sticky world-writable folder (such as /tmp) whose owner is
// neither the writer nor the folder's owner. It fails with EACCES and says why.
#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Each operation returns a Result (files/result.h): its Failure holds the errno of the call that
// failed and its text.
namespace SafeFile {

// The run-time error number a failure reports: disk full (61), permission denied (70), or a
// path/file access error (75) for everything else.
int errorNumber(int savedErrno);

// The file that a write of `path` changes: `path` itself, or the file at the end of its chain of
// symbolic links.
QString writeTarget(const QString& path);
// The same, refusing a link of another user in a shared folder (see above).
Result resolveForWrite(const QString& path, QString* target);

// Replaces the file's bytes: a temporary file beside it (named after it plus "." and six
// characters), written, synced, renamed over the old file, the directory synced. On failure the
// old file stays as it was and no temporary file is left. A new file gets 0666 less the umask,
// an old one keeps its permissions.
//
// How far a replacement or a removal is synced. Folder: the file's bytes and the folder's entry
// (a power loss keeps the change). FileOnly: the bytes, the folder's entry left for one sync of
// the folder after several changes in it (syncDirectory), which a caller that needs the change
// to last makes. None: nothing, for a file whose loss in a power cut costs nothing; a kill
// still finds the old file or the new one, whole.
enum class Sync { Folder, FileOnly, None };
Result replace(const QString& path, const QByteArray& bytes, Sync sync = Sync::Folder);

// Takes bytes of a replacement as they are made, written to the temporary file at once.
using Sink = std::function<Result(QByteArrayView bytes)>;
// The same replacement for bytes too many to hold at once: `produce` hands them to the sink
// piece by piece and returns the first failure, the sink's or its own. On a failure, or an
// exception out of `produce`, the old file stays as it was and no temporary file is left.
Result replace(const QString& path, const std::function<Result(const Sink&)>& produce);

// Appends bytes and syncs the file, creating it when missing (and then syncing its directory). With
// keepFirst >= 0, a file that has grown beyond keepFirst bytes is cut back to them first (a
// replayed append writes its bytes once, whatever part of them an interrupted try left).
Result append(const QString& path, const QByteArray& bytes, qint64 keepFirst = -1);

// Reads at most maxBytes from the start of the file. ENOENT when the file is missing.
Result readHead(const QString& path, qint64 maxBytes, QByteArray* bytes);

// Reads at most maxBytes from byte `offset` on; nothing when the file is no longer than that.
Result readPart(const QString& path, qint64 offset, qint64 maxBytes, QByteArray* bytes);

// The size of an existing regular file; ENOENT when missing.
Result size(const QString& path, qint64* size);

// Removes the file (a missing one counts as removed) and syncs its directory, unless nothing was
// removed or `sync` leaves it (FileOnly and None alike).
Result remove(const QString& path, Sync sync = Sync::Folder);

// Syncs a directory, so that renames and removals in it last through a power loss. A file
// system that cannot sync directories (EINVAL) has nothing to sync.
Result syncDirectory(const QString& dir);

// Renames a file of any type (a FIFO, a directory too) out of the way, to the first free name of
// path + suffix, path + suffix + "-2", and so on, never replacing a file, and syncs the
// directory. `aside` gets the name it now has.
Result setAside(const QString& path, const QString& suffix, QString* aside);

// Removes what killed writes of the file left behind: regular files named like Replace's
// temporaries for it (six random letters and digits, at least one of them a digit or a capital).
// Returns how many were removed.
int removeLeftovers(const QString& path);

} // namespace SafeFile
