#include "texts/historytexts.h"

#include "files/displaytext.h"
#include "history/historystore.h"

#include <QCoreApplication>
#include <QLocale>

namespace Texts {

namespace {

using Kind = History::Problem::Kind;

// What is wrong with the file, after its path.
QString whatFailed(const History::Problem& problem) {
    switch (problem.kind) {
    case Kind::NoSuchFile:
    case Kind::CannotBeOpened:
        return QCoreApplication::translate("History", "cannot be opened");
    case Kind::OtherVersion:
        return QCoreApplication::translate("History", "is of another version");
    case Kind::NotADatabase:
        return QCoreApplication::translate("History", "is not a database");
    case Kind::AnotherProgram:
        //: Follows the history file's path in an error message; %1 is what it holds.
        return QCoreApplication::translate("History", "is not Tolvaro's history: it holds %1")
            .arg(problem.tables.isEmpty()
                     ? QCoreApplication::translate("History", "no sessions")
                     : QCoreApplication::translate("History", "the tables %1 of another "
                                                              "program")
                           .arg(problem.tables.join(QStringLiteral(", "))));
    case Kind::NewerVersion:
        return QCoreApplication::translate("History", "is of a newer version");
    case Kind::Busy:
        return QCoreApplication::translate("History", "is busy");
    case Kind::CannotBeUsed:
        return QCoreApplication::translate("History", "cannot be used");
    case Kind::CannotBeMigrated:
        return QCoreApplication::translate("History", "cannot be migrated");
    case Kind::CannotBeWritten:
        return QCoreApplication::translate("History", "cannot be written");
    case Kind::CannotBeRead:
        break;
    }
    return QCoreApplication::translate("History", "cannot be read");
}

// Why, after a colon: what the program knows of it, else the driver's own message.
QString why(const History::Problem& problem) {
    if (problem.leftAsItIs)
        return QCoreApplication::translate("History", "it is left as it is");
    switch (problem.kind) {
    case Kind::NoSuchFile:
        return QCoreApplication::translate("History", "there is no such file");
    case Kind::OtherVersion:
        return QCoreApplication::translate("History", "this program reads schema %1")
            .arg(History::Store::SchemaVersion);
    case Kind::NewerVersion:
        return QCoreApplication::translate("History", "schema %1, this program knows up to %2")
            .arg(problem.version)
            .arg(History::Store::SchemaVersion);
    case Kind::Busy:
        return QCoreApplication::translate("History", "another program is writing to it (%1)")
            .arg(problem.driverMessage);
    default:
        return problem.driverMessage;
    }
}

} // namespace

QString historyProblem(const History::Problem& problem) {
    return Platform::errorDescription(
        Platform::PathFileAccessError,
        QStringLiteral("%1 %2: %3").arg(problem.path, whatFailed(problem), why(problem)));
}

QString errorDescription(const Platform::RuntimeError& error) {
    if (const auto* failed = dynamic_cast<const History::StoreError*>(&error))
        return historyProblem(failed->problem);
    return error.description;
}

Platform::RuntimeError described(const Platform::RuntimeError& error) {
    return {error.number, errorDescription(error), error.source};
}

QString importText(const History::Reconciliation& r) {
    if (!r.fromStart || !r.intoEmpty || (r.sessions == 0 && r.unreadable == 0))
        return {};
    const size_t n = r.sessions;
    QString text =
        n == 0   ? QCoreApplication::translate("History", "No session could be read from the log.")
        : n == 1 ? QCoreApplication::translate("History",
                                               "The history now holds the one session of the log.")
                 : QCoreApplication::translate("History",
                                               "The history now holds the %1 sessions of the log.")
                       .arg(n);
    if (r.unreadable > 0)
        text += QCoreApplication::translate(
                    "History", "\nLines of the log that could not be read and were left out: %1.")
                    .arg(r.unreadable);
    return text;
}

QString skippedLogNote(const History::Store& store) {
    const std::optional<History::SkippedLog> skipped = History::skippedLogOf(store);
    if (!skipped)
        return {};
    const QString size =
        QLocale().formattedDataSize(skipped->bytes, 1, QLocale::DataSizeTraditionalFormat);
    return QCoreApplication::translate(
               "History", "The log %1 (%2) was too large to read when the history was created: "
                          "its sessions were not imported, and the totals, charts and budget "
                          "here leave them out.")
        .arg(skipped->path, size);
}

QString optionsDamage(const HistoryOptions::Damage& damage) {
    using DamageKind = HistoryOptions::Damage::Kind;
    QString expected;
    switch (damage.kind) {
    case DamageKind::Unreadable:
        return QCoreApplication::translate("HistoryOptions", "the file cannot be read (%1)")
            .arg(damage.reason);
    case DamageKind::TooLarge:
        return QCoreApplication::translate("HistoryOptions", "the file is larger than %1 MB")
            .arg(HistoryOptions::LargestFile >> 20);
    case DamageKind::NotText:
        return QCoreApplication::translate("HistoryOptions", "the file is not text");
    case DamageKind::StrayLine:
        return QCoreApplication::translate("HistoryOptions",
                                           "line %1 is neither a [group] nor a key=value line")
            .arg(damage.line);
    case DamageKind::NotIni:
        return QCoreApplication::translate("HistoryOptions", "the file is not in the INI format");
    case DamageKind::WholeNumber:
        expected = QCoreApplication::translate("HistoryOptions", "a whole number from %1 to %2")
                       .arg(damage.low)
                       .arg(damage.high);
        break;
    case DamageKind::Amount:
        expected = QCoreApplication::translate("HistoryOptions", "an amount above 0, or nothing");
        break;
    case DamageKind::Bytes:
        expected =
            QCoreApplication::translate("HistoryOptions", "a number of bytes above 0, or nothing");
        break;
    case DamageKind::TrueOrFalse:
        expected = QCoreApplication::translate("HistoryOptions", "true or false");
        break;
    }
    return QCoreApplication::translate("HistoryOptions", "%1: expected %2, found \"%3\"")
        .arg(damage.key, expected, damage.found);
}

QString HistoryWords::errorText(const Platform::RuntimeError& error) const {
    return errorDescription(error);
}

QString HistoryWords::importText(const History::Reconciliation& import) const {
    return Texts::importText(import);
}

QString HistoryWords::optionsDamageText(const QString& path,
                                        const QList<HistoryOptions::Damage>& damage) const {
    QStringList lines;
    for (const HistoryOptions::Damage& each : damage)
        lines << optionsDamage(each);
    return QCoreApplication::translate(
               "HistoryOptions",
               "The options file %1 is damaged:\n%2\n\nThose options have been set "
               "to their starting values. The file will be rewritten when you "
               "change an option in the History window.")
        .arg(path, lines.join(QLatin1Char('\n')));
}

QString HistoryWords::settingsTariffName(const QString& problem) const {
    return QCoreApplication::translate("History", "(Settings tariff: %1)").arg(problem);
}

// The session history's own words, under its name.
QString HistoryWords::importSummary() const {
    return QCoreApplication::translate("SessionHistory", "History");
}

// "Session ended: 00:12:03, Rs. 5.04"
QString HistoryWords::sessionEndText(double seconds, const QString& bill) const {
    return QCoreApplication::translate("SessionHistory", "Session ended: %1, %2")
        .arg(formatDuration(seconds), bill);
}

QString HistoryWords::endingText() const {
    return QCoreApplication::translate("SessionHistory", "Tolvaro is ending.");
}

QString HistoryWords::troubleText(Trouble trouble, const QString& problem) const {
    switch (trouble) {
    case Trouble::Busy:
        return QCoreApplication::translate("SessionHistory",
                                           "The session history is busy: another program is "
                                           "writing to it. Tolvaro tries again at the next change "
                                           "and then adds what it missed from the log. The meter, "
                                           "the total and the log work as always.\n%1")
            .arg(problem);
    case Trouble::NotWritten:
        return QCoreApplication::translate(
                   "SessionHistory", "The session history could not be written. Tolvaro tries "
                                     "again at the next change and then adds what it missed "
                                     "from the log. The meter, the total and the log work as "
                                     "always.\n%1")
            .arg(problem);
    case Trouble::Unusable:
        break;
    }
    return QCoreApplication::translate(
               "SessionHistory",
               "The session history cannot be used, so sessions are not recorded in it "
               "until Tolvaro starts again. The meter, the total and the log work as "
               "always.\n%1\nRepair the file or move it away; the next start then "
               "begins a new history.")
        .arg(problem);
}

// The budget's words, under the name of the watch that gives them.
History::Notice HistoryWords::budgetWarning(const Budget::Warning& w) const {
    const HistoryOptions::Options& o = w.options;
    QStringList parts;
    if (o.moneyBudget)
        parts << QCoreApplication::translate("BudgetWatch", "%1 of %2")
                     .arg(Budget::amountText(w.used.money, w.currencySymbol, w.currencySuffix),
                          Budget::amountText(*o.moneyBudget, w.currencySymbol, w.currencySuffix));
    if (o.hoursBudget)
        parts << QCoreApplication::translate("BudgetWatch", "%1 of %2 online")
                     .arg(Budget::durationText(w.used.seconds),
                          Budget::durationText(*o.hoursBudget * 3600));
    if (o.volumeBudget)
        parts << QCoreApplication::translate("BudgetWatch", "%1 of %2 of data")
                     .arg(BytesText::text(quint64(w.used.received + w.used.sent)),
                          BytesText::text(*o.volumeBudget));
    QString body = QCoreApplication::translate("BudgetWatch", "Billing period from %1: %2.")
                       .arg(QLocale().toString(w.periodStart, QLocale::ShortFormat),
                            parts.join(QStringLiteral(", ")));
    if (w.cannotHangUp)
        body += QCoreApplication::translate("BudgetWatch",
                                            " Tolvaro cannot hang up this connection: it is not "
                                            "one of NetworkManager's.");
    return {w.spent ? QCoreApplication::translate("BudgetWatch", "The budget is spent")
                    : QCoreApplication::translate("BudgetWatch", "%1 % of the budget used")
                          .arg(w.spentPercent),
            body};
}

History::Notice HistoryWords::hangUpNotice() const {
    return {
        QCoreApplication::translate("BudgetWatch", "Hanging up in 60 seconds"),
        QCoreApplication::translate("BudgetWatch", "The budget of this billing period is spent.")};
}

QString HistoryWords::notNowLabel() const {
    return QCoreApplication::translate("BudgetWatch", "Not now");
}

} // namespace Texts
