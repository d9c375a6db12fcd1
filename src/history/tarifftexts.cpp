#include "history/tarifftexts.h"

#include "files/safefile.h"
#include "tariff/ruleset.h"

#include <QDir>
#include <QFileInfo>

namespace History {

namespace {

// Far more than any ruleset file that is read (TariffChoice::FileReadLimit).
constexpr qint64 TextLimit = 2 * 1024 * 1024;

QString textPath(const QString& databasePath, const QString& hash) {
    return QDir(tariffTextsFolder(databasePath)).filePath(hash + QStringLiteral(".rst"));
}

bool plainHash(const QString& hash) {
    if (hash.size() != 64)
        return false;
    for (const QChar c : hash)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

QString tariffTextsFolder(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("History.tariffs"));
}

Result keepTariffText(const QString& databasePath, const QByteArray& text, QString* hash) {
    *hash = rulesetHash(text);
    if (keptTariffText(databasePath, *hash))
        return {};
    if (!QDir().mkpath(tariffTextsFolder(databasePath)))
        return Failure{
            0, QStringLiteral("the folder %1 cannot be made").arg(tariffTextsFolder(databasePath))};
    return SafeFile::replace(textPath(databasePath, *hash), text);
}

std::optional<QByteArray> keptTariffText(const QString& databasePath, const QString& hash) {
    if (!plainHash(hash))
        return std::nullopt;
    const QString path = textPath(databasePath, hash);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QByteArray text;
    if (!SafeFile::readHead(path, TextLimit, &text).ok() || rulesetHash(text) != hash)
        return std::nullopt;
    return text;
}

} // namespace History
