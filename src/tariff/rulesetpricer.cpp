#include "tariff/rulesetpricer.h"

#include <algorithm>

namespace {
constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;
const qint64 EpochJulianDay = QDate(1970, 1, 1).toJulianDay();

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
} // namespace

void RulesetPricer::LocalClock::localTime(qint64 utcMs, QDate& date, qint64& msOfDay) {
    if (utcMs < validFromMs || utcMs >= validUntilMs) {
        validFromMs = utcMs;
        validUntilMs = NoMoreUnits;
        offsetSeconds = 0;
        if (zone.isValid()) {
            const QDateTime instant = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC);
            offsetSeconds = zone.offsetFromUtc(instant);
            const QTimeZone::OffsetData next = zone.nextTransition(instant);
            if (next.atUtc.isValid())
                validUntilMs = next.atUtc.toMSecsSinceEpoch();
        }
    }
    const qint64 local = utcMs + qint64(offsetSeconds) * 1000;
    const qint64 days = floorDiv(local, MsPerDay);
    msOfDay = local - days * MsPerDay;
    date = QDate::fromJulianDay(EpochJulianDay + days);
}

RulesetPricer::RulesetPricer(const Ruleset& ruleset, const QDateTime& start, const QTimeZone& zone,
                             qint64 periodBytesBefore)
    : rules(ruleset), clock{zone}, startUtcMs(start.toMSecsSinceEpoch()),
      periodBefore(periodBytesBefore) {
    for (const RulesetRule& rule : rules.rules)
        if (rule.afterMs)
            afterTimes.append(*rule.afterMs);
    for (const RulesetDefault& fallback : rules.defaults)
        if (fallback.afterMs > 0)
            afterTimes.append(fallback.afterMs);
    std::sort(afterTimes.begin(), afterTimes.end());
    update();
}

double RulesetPricer::billAt(qint64 seconds, qint64 sessionBytes) {
    constexpr qint64 Longest = NoMoreUnits / 1000 - 1;
    const qint64 ms = std::min(seconds, Longest) * 1000;
    const bool moreUnits = nextBeginMs <= ms;
    if (moreUnits)
        advance(ms);
    const bool moreBytes = sessionBytes > bytes;
    if (moreBytes) {
        bytes = sessionBytes;
        blocks = rulesetVolumeBlocks(rules, bytes, periodBefore);
    }
    if (moreUnits || moreBytes)
        update();
    return total;
}

double RulesetPricer::volumeCost() const {
    return rules.perVolume ? rules.perVolume->cost * double(blocks) : 0;
}

void RulesetPricer::advance(qint64 ms) {
    if (begun == 0 && rules.flatInit) {
        ++priced[chargeFor(Charge::Source::FlatInit, -1, *rules.flatInit)].units;
        ++begun;
        nextBeginMs = rules.flatInit->lengthMs;
    }
    while (nextBeginMs <= ms) {
        if (nextBeginMs >= answerUntilMs)
            lookUp(nextBeginMs);
        if (answer < 0) {
            // Free until the answer may change; the next unit begins at the first whole
            // connected second from then on that a rule or a default prices.
            nextBeginMs = (answerUntilMs + 999) / 1000 * 1000;
            continue;
        }
        Charge& charge = priced[answer];
        const qint64 length = charge.rate.lengthMs;
        if (length == 0) {
            ++charge.units;
            ++begun;
            nextBeginMs = NoMoreUnits;
            return;
        }
        // Every unit that begins before the answer runs out or after ms is priced alike.
        const qint64 end = std::min(answerUntilMs, ms + 1);
        const qint64 units = (end - nextBeginMs + length - 1) / length;
        charge.units += units;
        begun += units;
        nextBeginMs += units * length;
    }
}

void RulesetPricer::lookUp(qint64 at) {
    QDate date;
    qint64 msOfDay = 0;
    clock.localTime(startUtcMs + at, date, msOfDay);
    if (date != day)
        learnDay(date);
    answer = -1;
    for (auto index = dayRules.crbegin(); index != dayRules.crend(); ++index) {
        const RulesetRule& rule = rules.rules[*index];
        if ((!rule.afterMs || at >= *rule.afterMs) && rule.span.covers(msOfDay)) {
            answer = chargeFor(Charge::Source::Rule, *index, rule.rate);
            break;
        }
    }
    if (answer < 0) {
        const int fallback = rules.defaultAt(at);
        if (fallback >= 0)
            answer = chargeFor(Charge::Source::Default, fallback, rules.defaults[fallback].rate);
    }

    // The answer holds until the next span boundary of the day, the next AFTER time or the
    // zone's next change of offset, whichever comes first.
    const qint64 boundary =
        *std::upper_bound(dayBoundaries.cbegin(), dayBoundaries.cend(), msOfDay);
    answerUntilMs = at + (boundary - msOfDay);
    const auto after = std::upper_bound(afterTimes.cbegin(), afterTimes.cend(), at);
    if (after != afterTimes.cend())
        answerUntilMs = std::min(answerUntilMs, *after);
    if (clock.validUntilMs != NoMoreUnits)
        answerUntilMs = std::min(answerUntilMs, clock.validUntilMs - startUtcMs);
}

void RulesetPricer::learnDay(const QDate& date) {
    day = date;
    dayRules.clear();
    dayBoundaries = {MsPerDay};
    const RulesetMoment moment = RulesetMoment::at(date, 0, 0);
    for (int i = 0; i < rules.rules.size(); ++i) {
        const RulesetRule& rule = rules.rules[i];
        if (!rule.days.covers(moment))
            continue;
        dayRules.append(i);
        dayBoundaries.append(rule.span.fromMs());
        dayBoundaries.append(rule.span.untilMs());
    }
    std::sort(dayBoundaries.begin(), dayBoundaries.end());
}

int RulesetPricer::chargeFor(Charge::Source source, int rule, const RulesetRate& rate) {
    for (int i = 0; i < priced.size(); ++i)
        if (priced[i].source == source && priced[i].rule == rule)
            return i;
    priced.append(Charge{source, rule, rate, 0});
    return int(priced.size() - 1);
}

// Each charge's amount is its cost times its units, so that a ruleset of one rate gives the
// same figures as the pulse arithmetic's units per pulse times pulses begun.
void RulesetPricer::update() {
    unitsAmount = 0;
    for (const Charge& c : priced)
        unitsAmount += c.amount();
    const double sum = rules.perConnection + unitsAmount + volumeCost();
    minimumUsed = sum < rules.minimumCosts;
    total = std::max(sum, rules.minimumCosts);
}

qint64 rulesetVolumeBlocks(const Ruleset& ruleset, qint64 sessionBytes, qint64 periodBytesBefore) {
    if (!ruleset.perVolume || sessionBytes <= 0)
        return 0;
    const qint64 allowanceLeft = std::max<qint64>(0, ruleset.volumeAllowance - periodBytesBefore);
    const qint64 beyond = sessionBytes - allowanceLeft;
    if (beyond <= 0)
        return 0;
    return (beyond - 1) / ruleset.perVolume->blockBytes + 1;
}
