#include "tariff/plancomparison.h"

#include "tariff/rulesetpricer.h"

#include <algorithm>
#include <cmath>

namespace {

// How many sessions are priced between two calls of the progress function.
constexpr qsizetype ProgressStep = 256;

void markCheapest(ComparedTotals& sums) {
    sums.cheapest = -1;
    for (int plan = 0; plan < sums.totals.size(); ++plan)
        if (sums.cheapest < 0 || sums.totals[plan] < sums.totals[sums.cheapest])
            sums.cheapest = plan;
}

void add(ComparedTotals& to, const ComparedTotals& from) {
    to.sessions += from.sessions;
    to.bytesUnknown += from.bytesUnknown;
    to.paid += from.paid;
    for (int plan = 0; plan < from.totals.size(); ++plan)
        to.totals[plan] += from.totals[plan];
}

} // namespace

ComparedPlan pulsePlan(const QString& name, double unitsPerPulse, double pulseSeconds) {
    ComparedPlan plan;
    plan.name = name;
    // Under the default rounding mode nearbyint rounds halves to the even neighbour, as the
    // bill tick's integer division does.
    const double seconds = std::max(0.0, std::nearbyint(pulseSeconds));
    plan.ruleset.name = name;
    plan.ruleset.defaults.append({0, {unitsPerPulse, qint64(seconds) * 1000}, 0});
    return plan;
}

double pulseBill(double unitsPerPulse, double pulseSeconds, double seconds) {
    const double pulse = std::nearbyint(pulseSeconds);
    if (pulse == 0)
        return 0;
    return unitsPerPulse * std::trunc(std::nearbyint(seconds + pulseSeconds) / pulse);
}

bool sameToTheCent(double a, double b) {
    return std::abs(a - b) < 0.005;
}

std::pair<QDate, QDate> billingPeriodOf(const QDate& day, int periodStartDay) {
    QDate first(day.year(), day.month(), std::clamp(periodStartDay, 1, 28));
    if (day < first)
        first = first.addMonths(-1);
    return {first, first.addMonths(1)};
}

PlanComparison comparePlans(QList<ComparedSession> sessions, const QList<ComparedPlan>& plans,
                            int periodStartDay, const QTimeZone& zone,
                            const std::function<bool(qsizetype, qsizetype)>& progress) {
    PlanComparison comparison;
    comparison.plans = plans;
    std::stable_sort(
        sessions.begin(), sessions.end(),
        [](const ComparedSession& a, const ComparedSession& b) { return a.start < b.start; });
    const ComparedTotals empty{0, 0, 0, QList<double>(plans.size(), 0.0), -1};
    comparison.whole = empty;
    qint64 periodBytes = 0; // what the period's sessions so far have carried
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (progress && i % ProgressStep == 0 && !progress(i, sessions.size()))
            return PlanComparison{plans, {}, {}, empty, true};
        const ComparedSession& session = sessions[i];
        const QDate day = session.start.toTimeZone(zone).date();
        if (comparison.periods.isEmpty() || day >= comparison.periods.back().end) {
            const auto [first, end] = billingPeriodOf(day, periodStartDay);
            comparison.periods.append({first, end, empty});
            periodBytes = 0;
        }
        ComparedTotals& sums = comparison.periods.back().sums;
        ++sums.sessions;
        sums.paid += session.paid;
        if (!session.bytes)
            ++sums.bytesUnknown;
        const qint64 bytes = session.bytes.value_or(0);
        for (int plan = 0; plan < plans.size(); ++plan) {
            const Ruleset& ruleset = plans[plan].ruleset;
            const qint64 before = session.periodBytesBefore.value_or(periodBytes);
            RulesetPricer pricer(ruleset, session.start, zone, ruleset.perVolume ? before : 0);
            sums.totals[plan] += pricer.billAt(session.seconds, bytes);
        }
        periodBytes += bytes;
    }
    if (progress && !progress(sessions.size(), sessions.size()))
        return PlanComparison{plans, {}, {}, empty, true};

    for (ComparedPeriod& period : comparison.periods) {
        markCheapest(period.sums);
        add(comparison.whole, period.sums);
        if (comparison.years.isEmpty() || comparison.years.back().year != period.first.year())
            comparison.years.append({period.first.year(), empty});
        add(comparison.years.back().sums, period.sums);
    }
    for (ComparedYear& year : comparison.years)
        markCheapest(year.sums);
    markCheapest(comparison.whole);
    return comparison;
}
