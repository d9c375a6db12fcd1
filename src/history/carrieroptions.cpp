#include "history/carrieroptions.h"

#include "files/safefile.h"
#include "link/modemmanagerclient.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>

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

ParseResult ParseFile(const QString& path) {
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
                result.problems << QCoreApplication::translate(
                                       "CarrierOptions",
                                       "%1: %2 is not an operator code (MCC and MNC)")
                                       .arg(key, code);
            } else if (kind == QLatin1String("Ussd")) {
                if (ModemManagerClient::validUssdCode(value))
                    result.options.ussdCodes.insert(code, value);
                else
                    result.problems << QCoreApplication::translate(
                                           "CarrierOptions", "%1: \"%2\" is not a USSD code (only "
                                                             "digits, * and #)")
                                           .arg(key, value);
            } else if (!value.isEmpty()) {
                result.options.smsSenders.insert(code, value);
            }
        }
        file.endGroup();
    }
    const QByteArray salt = QByteArray::fromHex(file.value(QStringLiteral("Salt")).toByteArray());
    if (salt.size() >= 16)
        result.options.salt = salt;
    return result;
}

Result EnsureSalt(const QString& path, Options* options) {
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
