#include "cli/quotecommand.h"

#include "tariff/rulesetquote.h"
#include "tariff/tariffchoice.h"

#include <QDir>
#include <QFileInfo>

namespace {

QuoteCommandOutput usage(const QString& problem) {
    return {
        2, QString(),
        QStringLiteral("Tolvaro: %1\nTry 'Tolvaro --help' for more information.\n").arg(problem)};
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

} // namespace

QuoteCommandOutput runQuoteCommand(const QuoteCommand& command, const QTimeZone& zone) {
    const QDateTime local =
        QDateTime::fromString(command.from, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const QDateTime start =
        local.isValid() ? QDateTime(local.date(), local.time(), zone) : QDateTime();
    if (!start.isValid() || start.toTimeZone(zone).time() != local.time())
        return usage(QStringLiteral("--from: \"%1\" is not a local date and time of the form "
                                    "YYYY-MM-DDTHH:MM:SS")
                         .arg(command.from));
    const std::optional<qint64> seconds = count(command.seconds);
    if (!seconds)
        return usage(
            QStringLiteral("--for: \"%1\" is not a number of seconds").arg(command.seconds));
    if (*seconds > LongestQuoteSeconds)
        return {1, QString(),
                QStringLiteral("Tolvaro: --for: %1 seconds is longer than 10 years (%2 seconds)\n")
                    .arg(*seconds)
                    .arg(LongestQuoteSeconds)};
    std::optional<qint64> bytes;
    if (!command.bytes.isEmpty()) {
        bytes = count(command.bytes);
        if (!bytes)
            return usage(
                QStringLiteral("--bytes: \"%1\" is not a number of bytes").arg(command.bytes));
    }

    // A name alone that is not a file here is looked for in the Tariffs folder.
    const bool inFolder = !command.file.contains(u'/') && !QFileInfo::exists(command.file);
    const RulesetRead read =
        inFolder ? TariffChoice::readFile(command.file) : TariffChoice::readPath(command.file);
    if (!read.ok())
        return {1, QString(), read.message() + u'\n'};
    const RulesetQuote quote = quoteSession(read.ruleset, start, zone, *seconds, bytes);
    const QString out =
        command.json ? QString::fromUtf8(quoteJson(read.ruleset, quote)) : quoteBillText(quote);
    return {0, out + u'\n', QString()};
}
