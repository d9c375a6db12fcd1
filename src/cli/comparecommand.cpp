#include "cli/comparecommand.h"

#include "cli/quotecommand.h"
#include "files/numberrecord.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "history/options.h"
#include "history/statistics.h"
#include "history/tarifftexts.h"
#include "platform/platform.h"
#include "tariff/plancomparison.h"
#include "tariff/rulesetpricer.h"
#include "tariff/tariff.h"
#include "tariff/tariffchoice.h"
#include "texts/historytexts.h"
#include "texts/rulesettexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <algorithm>
#include <vector>

namespace {

CompareCommandOutput usage(const QString& problem) {
    return {2, QString(), QString(), problem};
}

std::optional<QDate> dateArgument(const QString& text) {
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

// The Settings dialog's tariff as a plan; the default settings where the file cannot be read.
ComparedPlan settingsPlan(const Locations::Folders& folders) {
    Settings record = SettingsFile::dialogDefaults();
    try {
        record = SettingsFile::readSettingsFile(folders, Tariff::fileChecks()).record;
    } catch (const Platform::RuntimeError&) {
        // the defaults meter when the file is missing
    }
    const double units = Tariff::unitsPerPulse(record).value_or(0);
    const double pulse = Tariff::pulseSeconds(record).value_or(0);
    ComparedPlan plan =
        pulsePlan(QCoreApplication::translate("CompareCommand", "Settings: %1 per %2 s")
                      .arg(NumberRecord::text(units), NumberRecord::text(std::nearbyint(pulse))),
                  units, pulse);
    return plan;
}

// A session priced again under the tariff it was metered with that does not give its recorded
// bill to the cent.
struct Differing {
    QDateTime start;
    double metered = 0;
    std::optional<double> repriced; // none when its tariff no longer reads
    QString why;
};

// The sessions priced again under the tariff each was metered with, and those that cannot be,
// counted by the reason.
struct Repricing {
    int checked = 0;
    QList<Differing> differing;
    QMap<QString, int> unchecked;
};

QString whyDiffering(const History::SessionRecord& record) {
    switch (record.ended) {
    case History::HowEnded::Declined:
        return QCoreApplication::translate("CompareCommand",
                                           "its bill was not recovered after a crash");
    case History::HowEnded::Recovered:
    case History::HowEnded::Damaged:
        return QCoreApplication::translate(
            "CompareCommand", "its bill was recovered after a crash as the crash file held it");
    default:
        return record.unitsPerPulse
                   ? QCoreApplication::translate(
                         "CompareCommand", "the Settings dialog's tariff was changed while it ran")
                   : QCoreApplication::translate(
                         "CompareCommand",
                         "the data volume of its billing period before it has changed "
                         "since, or the clock's time zone");
    }
}

// What the history tells of the session's tariff, for pricing it again.
struct SessionHistoryContext {
    const History::Store& history;
    const std::vector<History::SessionRecord>& all; // every row, by start
    qint64 longest = 0;                             // the longest span of a row, in seconds
    const QTimeZone& zone;
    int periodStartDay;
};

// The data volume the billing period of the session at `index` carried before it, as the meter
// asked the history for it at the session's start: each earlier row's share of its bytes within
// the period until then, summed in the order of the rows' starts.
qint64 periodBytesBefore(const SessionHistoryContext& context, std::size_t index) {
    const History::SessionRecord& session = context.all[index];
    const QDateTime start = session.start();
    const History::Period period =
        History::billingPeriodOf(start.date(), context.periodStartDay, context.zone);
    const qint64 from = period.startUtc;
    const qint64 to = start.toSecsSinceEpoch();
    const auto first = std::lower_bound(
        context.all.begin(), context.all.end(), from - context.longest,
        [](const History::SessionRecord& s, qint64 at) { return s.startUtc < at; });
    double received = 0, sent = 0;
    for (auto row = first; row != context.all.end() && row->startUtc < to; ++row) {
        if (row->id == session.id)
            continue;
        const History::Totals share = History::shareIn(*row, from, to);
        received += share.received;
        sent += share.sent;
    }
    return qint64(std::llround(received + sent));
}

// The bill under the ruleset whose kept text the row names, as the meter priced it: from the
// session's start, with the bytes its billing period carried before it, to its time online and
// bytes. A text missing or no longer read is the reason instead.
std::optional<double> rulesetBill(const History::SessionRecord& record, std::size_t index,
                                  const SessionHistoryContext& context, QString* problem) {
    const std::optional<QByteArray> text =
        History::keptTariffText(context.history.path(), record.tariffHash);
    if (!text) {
        *problem = QCoreApplication::translate(
            "CompareCommand", "metered by a ruleset whose kept text is missing or changed");
        return std::nullopt;
    }
    const RulesetRead read = readRuleset(*text, record.tariff);
    if (!read.ok()) {
        *problem =
            QCoreApplication::translate("CompareCommand", "its ruleset is no longer read: %1")
                .arg(Texts::rulesetRefusal(*read.refusal));
        return std::nullopt;
    }
    const QDateTime start = record.start();
    const qint64 periodBytes = read.ruleset.perVolume ? periodBytesBefore(context, index) : 0;
    const qint64 carried =
        record.bytesReceived && record.bytesSent
            ? qint64(std::min<quint64>(*record.bytesReceived + *record.bytesSent,
                                       quint64(std::numeric_limits<qint64>::max())))
            : 0;
    RulesetPricer pricer(read.ruleset, start, context.zone, periodBytes);
    return pricer.billAt(qint64(record.seconds), carried);
}

void reprice(std::size_t index, const SessionHistoryContext& context, Repricing& out) {
    const History::SessionRecord& record = context.all[index];
    if (record.imported) {
        ++out.unchecked[QCoreApplication::translate(
            "CompareCommand", "read from the log, which does not say the tariff")];
        return;
    }
    std::optional<double> repriced;
    if (record.unitsPerPulse && record.pulseSeconds) {
        repriced = pulseBill(*record.unitsPerPulse, *record.pulseSeconds, record.seconds);
    } else if (record.tariffHash.isEmpty()) {
        ++out.unchecked[QCoreApplication::translate(
            "CompareCommand", "metered by a ruleset whose text was not kept")];
        return;
    } else {
        QString problem;
        repriced = rulesetBill(record, index, context, &problem);
        if (!repriced) {
            ++out.checked;
            out.differing.append({record.start(), record.bill, std::nullopt, problem});
            return;
        }
    }
    ++out.checked;
    if (!sameToTheCent(*repriced, record.bill))
        out.differing.append({record.start(), record.bill, repriced, whyDiffering(record)});
}

struct Sessions {
    QList<ComparedSession> compared;
    int notPriced = 0; // running, or of an unknown time online
    Repricing repricing;
};

// The sessions of the history within the dates. With volumePriced (a plan prices by volume),
// each carries the volume its billing period had carried before it, from every row of the
// history: those before --since and those running over the period's start count as well.
Sessions historySessions(const Locations::Folders& folders, const std::optional<QDate>& since,
                         const std::optional<QDate>& until, const QTimeZone& zone,
                         int periodStartDay, bool volumePriced) {
    Sessions out;
    const QString database = History::databasePath(folders);
    if (!QFileInfo::exists(database))
        return out;
    const History::Store history(History::Store::ReadOnly::Yes, database);
    std::vector<History::SessionRecord> all;
    qint64 longest = 0;
    history.forEach(
        [&](const History::SessionRecord& record) {
            all.push_back(record);
            longest = std::max(longest, record.endUtc - record.startUtc);
        },
        History::Store::Keys::Left);
    const SessionHistoryContext context{history, all, longest, zone, periodStartDay};
    for (std::size_t index = 0; index < all.size(); ++index) {
        const History::SessionRecord& record = all[index];
        const QDateTime start = record.start();
        const QDate day = start.toTimeZone(zone).date();
        if ((since && day < *since) || (until && day > *until))
            continue;
        if (record.ended == History::HowEnded::Open || !record.endKnown) {
            ++out.notPriced;
            continue;
        }
        ComparedSession session;
        session.start = start;
        session.seconds = qint64(record.seconds);
        if (record.bytesReceived && record.bytesSent)
            session.bytes =
                qint64(std::min<quint64>(*record.bytesReceived + *record.bytesSent, quint64(9e18)));
        session.connection = record.connection;
        session.paid = record.bill;
        if (volumePriced)
            session.periodBytesBefore = periodBytesBefore(context, index);
        out.compared.append(session);
        reprice(index, context, out.repricing);
    }
    return out;
}

// An amount as JSON carries it: rounded as the number text is.
double money(double amount) {
    return NumberRecord::text(amount).toDouble();
}

QJsonObject sumsObject(const ComparedTotals& sums) {
    QJsonArray totals, savings;
    for (int plan = 0; plan < sums.totals.size(); ++plan) {
        totals.append(money(sums.totals[plan]));
        savings.append(money(sums.saving(plan)));
    }
    QJsonObject object;
    object[u"sessions"] = sums.sessions;
    object[u"bytes_unknown"] = sums.bytesUnknown;
    object[u"paid"] = money(sums.paid);
    object[u"totals"] = totals;
    object[u"savings"] = savings;
    object[u"cheapest"] = sums.cheapest >= 0 ? QJsonValue(sums.cheapest) : QJsonValue();
    return object;
}

QJsonObject repricingObject(const Repricing& repricing) {
    QJsonArray differing;
    for (const Differing& d : repricing.differing) {
        QJsonObject object;
        object[u"start"] = d.start.toString(Qt::ISODate);
        object[u"metered"] = money(d.metered);
        object[u"repriced"] = d.repriced ? QJsonValue(money(*d.repriced)) : QJsonValue();
        object[u"why"] = d.why;
        differing.append(object);
    }
    QJsonObject unchecked;
    for (auto reason = repricing.unchecked.cbegin(); reason != repricing.unchecked.cend(); ++reason)
        unchecked[reason.key()] = reason.value();
    QJsonObject object;
    object[u"checked"] = repricing.checked;
    object[u"differing"] = differing;
    object[u"unchecked"] = unchecked;
    return object;
}

QByteArray json(const PlanComparison& c, int startDay, const QStringList& refused,
                const Sessions& sessions) {
    QJsonArray plans;
    for (const ComparedPlan& plan : c.plans) {
        QJsonObject object;
        object[u"name"] = plan.name;
        object[u"file"] = plan.file.isEmpty() ? QJsonValue() : QJsonValue(plan.file);
        plans.append(object);
    }
    QJsonArray periods;
    for (const ComparedPeriod& period : c.periods) {
        QJsonObject object = sumsObject(period.sums);
        object[u"first"] = period.first.toString(Qt::ISODate);
        object[u"last"] = period.end.addDays(-1).toString(Qt::ISODate);
        periods.append(object);
    }
    QJsonArray years;
    for (const ComparedYear& year : c.years) {
        QJsonObject object = sumsObject(year.sums);
        object[u"year"] = year.year;
        years.append(object);
    }
    QJsonObject object;
    object[u"period_start_day"] = startDay;
    object[u"plans"] = plans;
    object[u"periods"] = periods;
    object[u"years"] = years;
    object[u"all"] = sumsObject(c.whole);
    object[u"not_priced"] = sessions.notPriced;
    object[u"refused"] = QJsonArray::fromStringList(refused);
    object[u"repriced"] = repricingObject(sessions.repricing);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString amount(double value) {
    return QString::number(value, 'f', 2);
}

// Rows of cells, each column as wide as its widest cell; the first column to the left, the
// others to the right.
QString table(const QList<QStringList>& rows) {
    QList<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i == 0 ? row[i].leftJustified(widths[i])
                           : QStringLiteral("  ") + row[i].rightJustified(widths[i]);
        out += line + u'\n';
    }
    return out;
}

QStringList sumsRow(const QString& label, const ComparedTotals& sums) {
    QStringList row{label, QString::number(sums.sessions), QString::number(sums.bytesUnknown),
                    amount(sums.paid)};
    for (int plan = 0; plan < sums.totals.size(); ++plan)
        row << amount(sums.totals[plan]) + (plan == sums.cheapest ? u'*' : u' ');
    row << (sums.cheapest >= 0 ? amount(sums.saving(sums.cheapest)) : QString());
    return row;
}

QString repricingText(const Repricing& repricing) {
    QString out =
        QCoreApplication::translate("CompareCommand",
                                    "Priced again under the tariff each was metered with: %1 "
                                    "sessions, %2 of them differing from their bill to the cent.\n")
            .arg(repricing.checked)
            .arg(repricing.differing.size());
    for (const Differing& d : repricing.differing)
        out += d.repriced ? QCoreApplication::translate("CompareCommand",
                                                        "  %1: metered %2, priced again %3: %4\n")
                                .arg(d.start.toString(Qt::ISODate), amount(d.metered),
                                     amount(*d.repriced), d.why)
                          : QCoreApplication::translate("CompareCommand",
                                                        "  %1: metered %2, not priced again: %3\n")
                                .arg(d.start.toString(Qt::ISODate), amount(d.metered), d.why);
    for (auto reason = repricing.unchecked.cbegin(); reason != repricing.unchecked.cend(); ++reason)
        out += QCoreApplication::translate("CompareCommand", "Sessions not priced again, %1: %2.\n")
                   .arg(reason.key())
                   .arg(reason.value());
    return out;
}

QString text(const PlanComparison& c, int startDay, const QStringList& refused,
             const Sessions& sessions) {
    const int notPriced = sessions.notPriced;
    QString out;
    for (int plan = 0; plan < c.plans.size(); ++plan)
        out += QCoreApplication::translate("CompareCommand", "Plan %1: %2%3\n")
                   .arg(plan + 1)
                   .arg(c.plans[plan].name, c.plans[plan].file.isEmpty()
                                                ? QString()
                                                : QStringLiteral(" (%1)").arg(c.plans[plan].file));
    for (const QString& message : refused)
        out += QCoreApplication::translate("CompareCommand", "Not compared: %1\n").arg(message);
    out += QCoreApplication::translate(
               "CompareCommand",
               "Billing periods begin on day %1 of the month. %2 sessions priced, %3 "
               "of them of unknown bytes, by time alone; %4 not priced (running, or "
               "of an unknown time online).\n")
               .arg(startDay)
               .arg(c.whole.sessions)
               .arg(c.whole.bytesUnknown)
               .arg(notPriced);
    QList<QStringList> rows;
    QStringList header{QCoreApplication::translate("CompareCommand", "Period"),
                       QCoreApplication::translate("CompareCommand", "Sessions"),
                       QCoreApplication::translate("CompareCommand", "Bytes unknown"),
                       QCoreApplication::translate("CompareCommand", "Paid")};
    for (int plan = 0; plan < c.plans.size(); ++plan)
        header << QCoreApplication::translate("CompareCommand", "Plan %1 ").arg(plan + 1);
    header << QCoreApplication::translate("CompareCommand", "Saving");
    rows << header;
    for (const ComparedPeriod& period : c.periods)
        rows << sumsRow(QCoreApplication::translate("CompareCommand", "%1 to %2")
                            .arg(period.first.toString(Qt::ISODate),
                                 period.end.addDays(-1).toString(Qt::ISODate)),
                        period.sums);
    for (const ComparedYear& year : c.years)
        rows << sumsRow(QString::number(year.year), year.sums);
    rows << sumsRow(QCoreApplication::translate("CompareCommand", "All"), c.whole);
    out += u'\n' + table(rows);
    out += QCoreApplication::translate(
        "CompareCommand", "\n* the cheapest plan; Saving: what it would have saved against what "
                          "was paid.\n\n");
    return out + repricingText(sessions.repricing);
}

// Reads --since and --until into since and until; returns the usage error of either.
std::optional<CompareCommandOutput>
readDates(const CompareCommand& command, std::optional<QDate>& since, std::optional<QDate>& until) {
    if (!command.since.isEmpty() && !(since = dateArgument(command.since)))
        return usage(QCoreApplication::translate(
                         "CompareCommand", "--since: \"%1\" is not a date of the form YYYY-MM-DD")
                         .arg(command.since));
    if (!command.until.isEmpty() && !(until = dateArgument(command.until)))
        return usage(QCoreApplication::translate(
                         "CompareCommand", "--until: \"%1\" is not a date of the form YYYY-MM-DD")
                         .arg(command.until));
    if (since && until && *until < *since)
        return usage(
            QCoreApplication::translate("CompareCommand", "--until: %1 comes before --since %2")
                .arg(command.until, command.since));
    return std::nullopt;
}

// The plans to compare: the files given, each of which must read, or else every tariff in
// Tariffs/ that reads (the refusals of the others are listed); the settings' own plan last.
std::optional<CompareCommandOutput> readPlans(const Locations::Folders& folders,
                                              const CompareCommand& command,
                                              QList<ComparedPlan>& plans, QStringList& refused) {
    if (!command.files.isEmpty()) {
        for (const QString& given : command.files) {
            const NamedTariff tariff = findTariff(folders, given);
            if (!tariff.problem.isEmpty())
                return CompareCommandOutput{1, QString(), tariff.problem + u'\n', QString()};
            if (!tariff.read.ok())
                return CompareCommandOutput{
                    1, QString(), Texts::rulesetRefusal(*tariff.read.refusal) + u'\n', QString()};
            plans.append({tariff.read.ruleset.name, given, tariff.read.ruleset});
        }
    } else {
        for (const TariffChoice::Listed& listed : TariffChoice::list(folders)) {
            if (listed.read.ok())
                plans.append({listed.read.ruleset.name,
                              QStringLiteral("Tariffs/") + listed.fileName, listed.read.ruleset});
            else
                refused << Texts::rulesetRefusal(*listed.read.refusal);
        }
    }
    plans.append(settingsPlan(folders));
    return std::nullopt;
}

} // namespace

CompareCommandOutput runCompareCommand(const Locations::Folders& folders,
                                       const CompareCommand& command, const QTimeZone& zone) {
    std::optional<QDate> since, until;
    if (std::optional<CompareCommandOutput> problem = readDates(command, since, until))
        return *problem;
    QList<ComparedPlan> plans;
    QStringList refused;
    if (std::optional<CompareCommandOutput> problem = readPlans(folders, command, plans, refused))
        return *problem;

    const int startDay =
        HistoryOptions::parseFile(HistoryOptions::optionsPath(folders)).options.periodStartDay;
    Sessions sessions;
    try {
        const bool volumePriced =
            std::any_of(plans.cbegin(), plans.cend(), [](const ComparedPlan& plan) {
                return plan.ruleset.perVolume.has_value();
            });
        sessions = historySessions(folders, since, until, zone, startDay, volumePriced);
    } catch (const Platform::RuntimeError& error) {
        return {1, QString(), Texts::errorDescription(error) + u'\n', QString()};
    }
    const PlanComparison comparison = comparePlans(sessions.compared, plans, startDay, zone);
    const QString out =
        command.json ? QString::fromUtf8(json(comparison, startDay, refused, sessions)) + u'\n'
                     : text(comparison, startDay, refused, sessions);
    return {0, out, QString(), QString()};
}
