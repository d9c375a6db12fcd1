#include "history/carrieroptions.h"

#include "files/inigroup.h"
#include "files/safefile.h"
#include "link/modemmanagerclient.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace CarrierOptions {

namespace {

const QString group = QStringLiteral("Carrier");

bool isOperatorCode(const QString& code) {
    static const QRegularExpression mccmnc(QStringLiteral("^[0-9]{5,6}$"));
    return mccmnc.match(code).hasMatch();
}

// The file with a Salt line put first into its [Carrier] group (the group added when there is
// none); every other line kept exactly as it stands, a code Tolvaro does not send included.
QByteArray withSalt(const QByteArray& file, const QByteArray& salt) {
    const QByteArray line = "Salt=" + salt.toHex() + "\n";
    QList<QByteArray> lines = file.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == "[" + group.toUtf8() + "]") {
            lines.insert(i + 1, line.chopped(1));
            return lines.join('\n');
        }
    }
    QByteArray out = file;
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += '\n';
    if (!out.isEmpty())
        out += '\n';
    return out + "[" + group.toUtf8() + "]\n" + line;
}

} // namespace

ParseResult parseFile(const QString& path) {
    ParseResult result;
    if (!QFileInfo::exists(path))
        return result;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(group);
    for (const QString& kind : {QStringLiteral("Ussd"), QStringLiteral("Sms")}) {
        file.beginGroup(kind);
        for (const QString& code : file.childKeys()) {
            const QString value = file.value(code).toString().trimmed();
            const QString key = kind + '\\' + code;
            if (!isOperatorCode(code)) {
                result.problems << Problem{Problem::Kind::NotOperatorCode, key, code};
            } else if (kind == QLatin1String("Ussd")) {
                if (ModemManagerClient::validUssdCode(value))
                    result.options.ussdCodes.insert(code, value);
                else
                    result.problems << Problem{Problem::Kind::NotUssdCode, key, value};
            } else if (!value.isEmpty()) {
                result.options.smsSenders.insert(code, value);
            }
        }
        file.endGroup();
    }
    result.options.checkAfterSession = file.value(QStringLiteral("CheckAfterSession")).toBool();
    if (file.contains(QStringLiteral("CheckHours"))) {
        bool number = false;
        const int hours =
            file.value(QStringLiteral("CheckHours")).toString().trimmed().toInt(&number);
        if (number && hours >= 0)
            result.options.checkHours = hours;
        else
            result.problems << Problem{Problem::Kind::NotHours, QStringLiteral("CheckHours"),
                                       file.value(QStringLiteral("CheckHours")).toString()};
    }
    const QByteArray salt = QByteArray::fromHex(file.value(QStringLiteral("Salt")).toByteArray());
    if (salt.size() >= 16)
        result.options.salt = salt;
    return result;
}

// The group as QSettings writes it, in a folder of its own, so that a sender's name comes back
// as it went in whatever characters it holds.
QByteArray groupBytes(const Options& options) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("group.conf"));
    {
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(group);
        if (!options.salt.isEmpty())
            file.setValue(QStringLiteral("Salt"), QString::fromLatin1(options.salt.toHex()));
        if (options.checkAfterSession)
            file.setValue(QStringLiteral("CheckAfterSession"), true);
        if (options.checkHours > 0)
            file.setValue(QStringLiteral("CheckHours"), options.checkHours);
        for (auto c = options.ussdCodes.cbegin(); c != options.ussdCodes.cend(); ++c)
            file.setValue(QStringLiteral("Ussd/") + c.key(), c.value());
        for (auto s = options.smsSenders.cbegin(); s != options.smsSenders.cend(); ++s)
            file.setValue(QStringLiteral("Sms/") + s.key(), s.value());
        file.endGroup();
    }
    QByteArray bytes;
    static_cast<void>(SafeFile::readHead(path, 1024 * 1024, &bytes)); // written just now
    return bytes;
}

Result save(const QString& path, const Options& options) {
    const QStringList codes = options.ussdCodes.keys() + options.smsSenders.keys();
    for (const QString& code : std::as_const(codes))
        if (!isOperatorCode(code))
            return Failure{0, QStringLiteral("%1 is not an operator code (MCC and MNC, 5 or 6 "
                                             "digits)")
                                  .arg(code)};
    for (auto c = options.ussdCodes.cbegin(); c != options.ussdCodes.cend(); ++c)
        if (!ModemManagerClient::validUssdCode(c.value()))
            return Failure{
                0,
                QStringLiteral("\"%1\" is not a USSD code (only digits, * and #)").arg(c.value())};
    QByteArray old;
    if (const Result failed = SafeFile::readHead(path, 1024 * 1024, &old);
        !failed.ok() && failed->savedErrno != ENOENT)
        return failed;
    return SafeFile::replace(path, IniGroup::replaced(old, group, groupBytes(options)));
}

Result ensureSalt(const QString& path, Options* options) {
    if (!options->salt.isEmpty())
        return {};
    QByteArray salt(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    Options with = *options;
    with.salt = salt;
    QByteArray old;
    static_cast<void>(SafeFile::readHead(path, 1024 * 1024, &old));
    if (const Result failed = SafeFile::replace(path, withSalt(old, salt)); !failed.ok())
        return failed;
    *options = with;
    return {};
}

} // namespace CarrierOptions
