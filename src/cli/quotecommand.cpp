#include "cli/quotecommand.h"

#include "tariff/rulesetquote.h"
#include "tariff/tariffchoice.h"
#include "texts/rulesettexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QuoteCommandOutput usage(const QString& problem) {
    QuoteCommandOutput output;
    output.exitCode = 2;
    output.usage = problem;
    return output;
}

// A whole number of at most 18 digits, nothing else.
std::optional<qint64> count(const QString& text) {
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
    return text.toLongLong();
}

// The local date and time the text gives, to the minute or the second; invalid when it is
// neither.
QDateTime localDateTime(const QString& text) {
    for (const QString& format :
         {QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm")}) {
        const QDateTime local = QDateTime::fromString(text, format);
        if (local.isValid())
            return local;
    }
    return QDateTime();
}

struct Start {
    QDateTime at;
    QString problem; // why there is none
};

Start startOf(const QString& text, const QTimeZone& zone, const QDateTime& now) {
    if (text == u"now") {
        const QDateTime here = now.toTimeZone(zone);
        return {here.addMSecs(-here.time().msec()), QString()};
    }
    const QDateTime local = localDateTime(text);
    if (!local.isValid())
        return {QDateTime(),
                QCoreApplication::translate("QuoteCommand",
                                            "--from: \"%1\" is not a local date and time of the "
                                            "form YYYY-MM-DDTHH:MM[:SS], nor now")
                    .arg(text)};
    const QDateTime start(local.date(), local.time(), zone);
    // A time the clocks skip (the hour the clocks go forward) is moved past the gap: it is
    // no time here.
    if (!start.isValid() || start.toTimeZone(zone).time() != local.time())
        return {QDateTime(),
                QCoreApplication::translate("QuoteCommand",
                                            "--from: %1 does not exist in the local time zone: "
                                            "the clocks skip it")
                    .arg(text)};
    return {start, QString()};
}

} // namespace

NamedTariff findTariff(const Locations::Folders& folders, const QString& given) {
    if (given.contains(u'/') || QFileInfo::exists(given))
        return {TariffChoice::readPath(given), QFileInfo(given).absoluteFilePath(), QString()};
    const QDir folder(TariffChoice::folder(folders));
    for (const QString& name : {given, given + QStringLiteral(".rst")})
        if (!name.startsWith(u'.') && QFileInfo::exists(folder.filePath(name)))
            return {TariffChoice::readFile(folders, name), folder.absoluteFilePath(name),
                    QString()};
    const QList<TariffChoice::Listed> listed = TariffChoice::list(folders);
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QStringList files;
        const TariffChoice::Listed* found = nullptr;
        for (const TariffChoice::Listed& l : listed) {
            if (l.read.ok() && l.read.ruleset.name.compare(given, cs) == 0) {
                found = &l;
                files << l.fileName;
            }
        }
        if (files.size() == 1)
            return {found->read, folder.absoluteFilePath(found->fileName), QString()};
        if (files.size() > 1)
            return {{},
                    QString(),
                    QCoreApplication::translate(
                        "QuoteCommand", "\"%1\" is the name of %2 tariffs in Tariffs/ (%3): give "
                                        "the file instead")
                        .arg(given)
                        .arg(files.size())
                        .arg(files.join(QStringLiteral(", ")))};
    }
    // A file name that is nowhere: the reader says so, naming it as the folder's.
    if (given.endsWith(QStringLiteral(".rst")))
        return {TariffChoice::readFile(folders, given), QString(), QString()};
    return {{},
            QString(),
            QCoreApplication::translate(
                "QuoteCommand", "\"%1\" is no file, neither here nor in Tariffs/ (with or without "
                                ".rst), nor the name of a tariff there")
                .arg(given)};
}

QuoteCommandOutput runQuoteCommand(const Locations::Folders& folders, const QuoteCommand& command,
                                   const QTimeZone& zone, const QDateTime& now) {
    const Start start = startOf(command.from, zone, now);
    if (!start.at.isValid())
        return usage(start.problem);
    const std::optional<qint64> seconds = count(command.seconds);
    if (!seconds)
        return usage(
            QCoreApplication::translate("QuoteCommand", "--for: \"%1\" is not a number of seconds")
                .arg(command.seconds));
    if (*seconds > LongestQuoteSeconds)
        return {1, QString(),
                QCoreApplication::translate(
                    "QuoteCommand", "--for: %1 seconds is longer than 10 years (%2 seconds)\n")
                    .arg(*seconds)
                    .arg(LongestQuoteSeconds),
                QString()};
    std::optional<qint64> bytes;
    if (!command.bytes.isEmpty()) {
        bytes = count(command.bytes);
        if (!bytes)
            return usage(QCoreApplication::translate("QuoteCommand",
                                                     "--bytes: \"%1\" is not a number of bytes")
                             .arg(command.bytes));
    }

    const NamedTariff tariff = findTariff(folders, command.file);
    if (!tariff.problem.isEmpty())
        return {1, QString(), tariff.problem + u'\n', QString()};
    if (!tariff.read.ok())
        return {1, QString(), Texts::rulesetRefusal(*tariff.read.refusal) + u'\n', QString()};
    const RulesetQuote quote = quoteSession(tariff.read.ruleset, start.at, zone, *seconds, bytes);
    if (!command.json)
        return {0, quoteBillText(quote) + u'\n', QString(), QString()};
    // Which file priced it, beside the quote: a name may stand for any file of the folder.
    QJsonObject object = QJsonDocument::fromJson(quoteJson(tariff.read.ruleset, quote)).object();
    object[u"file"] = tariff.path;
    return {0, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n',
            QString(), QString()};
}
