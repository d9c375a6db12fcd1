#include "engine/rulesetpricer.h"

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
    update();
}

double RulesetPricer::billAt(qint64 seconds, qint64 sessionBytes) {
    constexpr qint64 Longest = NoMoreUnits / 1000 - 1;
    const qint64 ms = std::min(seconds, Longest) * 1000;
    const bool moreUnits = nextBeginMs <= ms;
    while (nextBeginMs <= ms)
        beginUnit();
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

void RulesetPricer::beginUnit() {
    const qint64 at = nextBeginMs;
    if (begun == 0 && rules.flatInit) {
        charge(Charge::Source::FlatInit, -1, *rules.flatInit);
    } else {
        QDate date;
        qint64 msOfDay = 0;
        clock.localTime(startUtcMs + at, date, msOfDay);
        const RulesetMoment moment = RulesetMoment::at(date, msOfDay, at);
        if (const RulesetRule* rule = rules.lastMatch(moment)) {
            charge(Charge::Source::Rule, int(rule - rules.rules.constData()), rule->rate);
        } else if (rules.defaultRate) {
            charge(Charge::Source::Default, -1, *rules.defaultRate);
        } else {
            nextBeginMs = NoMoreUnits;
            return;
        }
    }
    const qint64 length = priced[lastCharge].rate.lengthMs;
    nextBeginMs = length > 0 ? at + length : NoMoreUnits;
}

void RulesetPricer::charge(Charge::Source source, int rule, const RulesetRate& rate) {
    ++begun;
    const auto same = [&](const Charge& c) { return c.source == source && c.rule == rule; };
    if (lastCharge < 0 || !same(priced[lastCharge])) {
        const auto found = std::find_if(priced.cbegin(), priced.cend(), same);
        lastCharge = int(found - priced.cbegin());
        if (found == priced.cend())
            priced.append(Charge{source, rule, rate, 0});
    }
    ++priced[lastCharge].units;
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
