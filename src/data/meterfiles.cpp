#include "data/meterfiles.h"

#include "data/locations.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MeterFiles {

namespace {

bool failWrites = false;
const QByteArray LineEnd = "\r\n";

QByteArray numberRecord(double value) {
    return NumberText(value).toLatin1() + LineEnd;
}

// The error number for a failed write: disk full, permission denied, or a path/file access
// error for everything else.
[[noreturn]] void raiseWriteError(const QString& path, QFileDevice::FileError error, int savedErrno,
                                  const QString& reason) {
    int number = Platform::PathFileAccessError;
    if (savedErrno == ENOSPC || savedErrno == EDQUOT || error == QFileDevice::ResourceError)
        number = Platform::DiskFull;
    else if (savedErrno == EACCES || savedErrno == EPERM || savedErrno == EROFS ||
             error == QFileDevice::PermissionsError)
        number = Platform::PermissionDenied;
    Platform::Raise(number, QStringLiteral("cannot write %1 (%2)").arg(path, reason));
}

// Makes a rename durable: the directory entry itself is synced.
void syncDirectory(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.exists())
        Platform::Raise(Platform::FileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        Platform::Raise(file.error() == QFileDevice::PermissionsError
                            ? Platform::PermissionDenied
                            : Platform::PathFileAccessError,
                        QStringLiteral("cannot read %1 (%2)").arg(path, file.errorString()));
    return file.readAll();
}

QByteArray headerRecord() {
    return (QStringLiteral("--- Log started on ") + Platform::DateText() + QStringLiteral(" at ") +
            Platform::TimeText() + QStringLiteral(" ---"))
               .toUtf8() +
           LineEnd;
}

} // namespace

QString CrashPath() {
    return Locations::DataFile(Locations::CrashName);
}
QString TotalPath() {
    return Locations::DataFile(Locations::TotalName);
}
QString LogPath() {
    return Locations::DataFile(Locations::LogName);
}

QString NumberText(double value) {
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

double Field::value() const {
    if (kind == Text)
        Platform::Raise(Platform::TypeMismatch, QStringLiteral("\"%1\" is not a number").arg(text));
    return number;
}

Field FirstField(const QByteArray& bytes, const QString& path) {
    if (bytes.isEmpty())
        Platform::Raise(Platform::InputPastEndOfFile, path);
    QString s = QString::fromUtf8(bytes);
    qsizetype pos = 0;
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
    qsizetype end = pos;
    while (end < s.size() && s[end] != u',' && s[end] != u'\r' && s[end] != u'\n')
        ++end;
    Field field;
    field.text = s.mid(pos, end - pos).trimmed();
    if (field.text.isEmpty()) {
        field.kind = Field::Empty;
        return field;
    }
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    bool ok = false;
    const double value = field.text.toDouble(&ok);
    if (number.match(field.text).hasMatch() && ok) {
        field.kind = Field::Number;
        field.number = value;
    } else {
        field.kind = Field::Text;
    }
    return field;
}

bool AnyMissing() {
    return !QFile::exists(TotalPath()) || !QFile::exists(LogPath()) || !QFile::exists(CrashPath());
}

void CreateMissing() {
    if (!QFile::exists(TotalPath()))
        WriteWholeFile(TotalPath(), numberRecord(0));
    if (!QFile::exists(LogPath()))
        WriteWholeFile(LogPath(), headerRecord());
    if (!QFile::exists(CrashPath()))
        WriteWholeFile(CrashPath(), numberRecord(IdleMarker));
}

void Reset() {
    WriteWholeFile(LogPath(), headerRecord());
    WriteWholeFile(TotalPath(), numberRecord(0));
    WriteWholeFile(CrashPath(), numberRecord(IdleMarker));
}

void StoreRunningBill(double bill) {
    WriteWholeFile(CrashPath(), numberRecord(bill));
}
void ClearCrashFile() {
    WriteWholeFile(CrashPath(), numberRecord(IdleMarker));
}

Field ReadCrashValue() {
    return FirstField(readAll(CrashPath()), CrashPath());
}
Field ReadTotal() {
    return FirstField(readAll(TotalPath()), TotalPath());
}

void AddToTotal(double amount) {
    const double total = ReadTotal().value();
    WriteWholeFile(TotalPath(), numberRecord(total + amount));
}

void AppendSessionStart() {
    const QString date = Platform::DateText(); // the date first, then the time
    const QString time = Platform::TimeText();
    AppendToFile(LogPath(), LineEnd + (date + time).toUtf8());
}

void AppendSessionStop(const QString& billText) {
    AppendToFile(LogPath(), (QStringLiteral(" - ") + Platform::TimeText() +
                             QStringLiteral(" Bill: ") + billText)
                                .toUtf8());
}

void AppendCrashRecovered(const QString& recoveredBillText) {
    AppendToFile(LogPath(),
                 (QStringLiteral("-- system crashed! Bill: ") + recoveredBillText).toUtf8() +
                     LineEnd);
}

void AppendCrashDeclined() {
    AppendToFile(LogPath(), "-- system crashed, user chose not to recover." + LineEnd);
}

void AppendCrashDamaged() {
    AppendToFile(LogPath(), "-- system crashed, could not recover bill due to damaged "
                            "protection file." +
                                LineEnd);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (failWrites)
        raiseWriteError(path, QFileDevice::ResourceError, ENOSPC,
                        QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // Written by hand rather than with QSaveFile: Qt 6.4's QSaveFile commits a file whose
    // buffered write failed with ENOSPC, replacing the old content with an empty file.
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int saved = errno;
        raiseWriteError(path, QFileDevice::OpenError, saved,
                        QString::fromLocal8Bit(std::strerror(saved)));
    }
    const auto abandon = [&](int saved) {
        ::close(fd);
        ::unlink(temporary.constData());
        raiseWriteError(path, QFileDevice::WriteError, saved,
                        QString::fromLocal8Bit(std::strerror(saved)));
    };
    // Keep the permissions the old file had; a new file gets the usual 0644 less the umask.
    struct stat old {};
    mode_t mode = 0666;
    if (::stat(target.constData(), &old) == 0)
        mode = old.st_mode & 07777;
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            abandon(n < 0 ? errno : ENOSPC);
        done += n;
    }
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temporary.constData());
        raiseWriteError(path, QFileDevice::WriteError, saved,
                        QString::fromLocal8Bit(std::strerror(saved)));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(temporary.constData());
        raiseWriteError(path, QFileDevice::RenameError, saved,
                        QString::fromLocal8Bit(std::strerror(saved)));
    }
    syncDirectory(path);
}

void AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        raiseWriteError(path, file.error(), errno, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        raiseWriteError(path, file.error(), errno, file.errorString());
}

void SetWriteFailureForTesting(bool fail) {
    failWrites = fail;
}

} // namespace MeterFiles
