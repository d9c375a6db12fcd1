#include "history/budget.h"

#include "files/displaytext.h"
#include "files/settingsfile.h"
#include "history/notifier.h"
#include "platform/platform.h"

#include <cmath>
#include <utility>

namespace Budget {

std::optional<double> usedShare(const History::Totals& used, const HistoryOptions::Options& o) {
    std::optional<double> share;
    if (o.moneyBudget)
        share = used.money / *o.moneyBudget;
    if (o.hoursBudget)
        share = std::max(share.value_or(0), used.seconds / (*o.hoursBudget * 3600));
    if (o.volumeBudget)
        share = std::max(share.value_or(0), (used.received + used.sent) / double(*o.volumeBudget));
    return share;
}

std::optional<double> carrierDataLeft(const History::Store& store,
                                      const History::SessionRecord& running, const QDateTime& now) {
    if (running.sim.isEmpty())
        return std::nullopt;
    for (const History::CarrierReadingRecord& r : store.readings(50, running.sim)) {
        if (!r.reading.isBalance() || r.reading.dataBytes.isEmpty())
            continue;
        const qint64 from = r.at.toSecsSinceEpoch(), to = now.toSecsSinceEpoch() + 1;
        History::Totals since = store.totalsIn(from, to, running.id, running.sim);
        since += History::shareIn(running, from, to);
        return std::max(0.0, double(r.reading.dataBytes.first()) - (since.received + since.sent));
    }
    return std::nullopt;
}

} // namespace Budget

namespace {

const QString notNow = QStringLiteral("not-now");

} // namespace

BudgetWatch::BudgetWatch(History::Store& s, Notifier& n, const Settings& settings,
                         HistoryOptions::Reader& optionsFile, Platform::Services& host, Link& link,
                         const History::Words& said, QObject* parent)
    : QObject(parent), store(s), notifier(n), record(settings), options(optionsFile),
      services(host), line(link), words(said) {
    hangUpTimer.setSingleShot(true);
    hangUpTimer.setInterval(HangUpNoticeMs);
    connect(&hangUpTimer, &QTimer::timeout, this, &BudgetWatch::hangUpNow);
    connect(&notifier, &Notifier::actionInvoked, this, &BudgetWatch::onAction);
    connect(&line, &Link::hangUpFinished, this, &BudgetWatch::hangUpFinished);
}

void BudgetWatch::sessionStarted(const QString& connection) {
    activeConnection = connection;
    hangUpPutOff = false;
    cachedPeriod = {};
}

void BudgetWatch::sessionStopped() {
    hangUpTimer.stop();
    notifier.close(hangUpNotice);
    hangUpNotice = 0;
    cachedPeriod = {};
}

History::Totals BudgetWatch::finishedIn(const History::Period& period, qint64 runningId) {
    if (cachedPeriod != period.start) {
        cachedTotals = store.totalsIn(period.startUtc, period.endUtc, runningId);
        cachedPeriod = period.start;
    }
    return cachedTotals;
}

void BudgetWatch::check(const History::SessionRecord& running) {
    const HistoryOptions::Options o = options.load();
    if (!o.moneyBudget && !o.hoursBudget && !o.volumeBudget)
        return; // no budget: nothing to add up
    localZone.refresh();
    const History::Period period =
        History::billingPeriodOf(services.now().date(), o.periodStartDay, localZone.zone());
    History::Totals used = finishedIn(period, running.id);
    used += History::shareIn(running, period);
    // Following the carrier, the data used is what its data left leaves of the budget.
    if (o.volumeBudget && o.volumeFollowsCarrier)
        if (const std::optional<double> left =
                Budget::carrierDataLeft(store, running, services.now())) {
            used.received = std::max(0.0, double(*o.volumeBudget) - *left);
            used.sent = 0;
        }
    const std::optional<double> share = Budget::usedShare(used, o);
    if (!share)
        return;
    // Each level once per period: the period's first day is kept with the level it warned.
    // Both reached at once (a long first session, a budget lowered) give the higher alone.
    const QString periodKey = period.start.date().toString(Qt::ISODate);
    bool warnedHigher = false;
    for (const auto& [key, percent] : {std::pair{QStringLiteral("warned-spent"), 100},
                                       std::pair{QStringLiteral("warned-early"), o.warnPercent}}) {
        if (*share * 100 < percent || store.value(key) == periodKey)
            continue;
        store.setValue(key, periodKey);
        if (!std::exchange(warnedHigher, true))
            warn(percent, int(std::floor(*share * 100)), used, o, period);
    }
    if (*share >= 1 && o.hangUpWhenSpent && !hangUpPutOff && !hangUpTimer.isActive() &&
        !activeConnection.isEmpty())
        announceHangUp();
}

void BudgetWatch::warn(int percent, int spentPercent, const History::Totals& used,
                       const HistoryOptions::Options& o, const History::Period& period) {
    const bool spent = percent >= 100;
    const History::Notice notice = words.budgetWarning(
        {.spent = spent,
         .spentPercent = spentPercent,
         .used = used,
         .options = o,
         .periodStart = period.start.date(),
         .currencySymbol = record.CurrencySymbol,
         .currencySuffix = record.CurrencySuffix,
         .cannotHangUp = spent && o.hangUpWhenSpent && activeConnection.isEmpty()});
    notifier.notify(notice.summary, notice.body);
    emit warned(percent);
}

void BudgetWatch::announceHangUp() {
    const History::Notice notice = words.hangUpNotice();
    hangUpNotice = notifier.notify(notice.summary, notice.body, {notNow, words.notNowLabel()});
    hangUpTimer.start();
}

void BudgetWatch::onAction(uint id, const QString& action) {
    if (id != hangUpNotice || action != notNow)
        return;
    hangUpTimer.stop();
    hangUpPutOff = true;
    hangUpNotice = 0;
}

void BudgetWatch::hangUpNow() {
    hangUpNotice = 0;
    hangUpPutOff = true; // once per session
    // The link answers later; meanwhile the meter and the windows go on.
    hangUpAsked = activeConnection;
    line.hangUp(activeConnection);
}

void BudgetWatch::hangUpFinished(const QString& hangUpId, bool ended) {
    if (hangUpAsked.isEmpty() || hangUpId != hangUpAsked)
        return; // someone else's hang-up
    hangUpAsked.clear();
    if (ended)
        emit hungUp();
}
