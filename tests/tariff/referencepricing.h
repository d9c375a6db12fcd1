// The pricing of a session as plainly as it can be said, for checking the pricer's shortcuts:
// every unit's local time converted afresh and every rule tested, the last match winning, then
// every default, the last whose AFTER has passed winning; where none matches, every whole
// connected second tested in turn until one does.
// Its sums are grouped as the pricer's are, so that the two agree to the last bit.
#pragma once

#include "tariff/rulesetpricer.h"

#include <algorithm>

inline double referenceBill(const Ruleset& ruleset, const QDateTime& start, const QTimeZone& zone,
                            qint64 seconds, qint64 bytes = 0, qint64 periodBytesBefore = 0) {
    enum { FlatInit = -2, NoMatch = -1, FirstDefault = -3 }; // defaults count down from -3
    struct Group {
        int key;
        double cost;
        qint64 units;
    };
    QList<Group> groups;
    for (qint64 at = 0; at <= seconds * 1000;) {
        RulesetRate rate;
        int key = NoMatch;
        if (at == 0 && ruleset.flatInit) {
            key = FlatInit;
            rate = *ruleset.flatInit;
        } else {
            const QDateTime local = start.addMSecs(at).toTimeZone(zone);
            const RulesetMoment moment =
                RulesetMoment::at(local.date(), local.time().msecsSinceStartOfDay(), at);
            for (int i = int(ruleset.rules.size()) - 1; i >= 0 && key == NoMatch; --i) {
                const RulesetRule& rule = ruleset.rules[i];
                if ((!rule.afterMs || at >= *rule.afterMs) && rule.span.covers(moment.msOfDay) &&
                    rule.days.covers(moment)) {
                    key = i;
                    rate = rule.rate;
                }
            }
            for (int i = int(ruleset.defaults.size()) - 1; i >= 0 && key == NoMatch; --i) {
                if (at >= ruleset.defaults[i].afterMs) {
                    key = FirstDefault - i;
                    rate = ruleset.defaults[i].rate;
                }
            }
        }
        if (key == NoMatch) {
            at = (at / 1000 + 1) * 1000;
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [key](const Group& g) { return g.key == key; });
        if (group == groups.end())
            groups.append({key, rate.cost, 1});
        else
            ++group->units;
        if (rate.lengthMs == 0)
            break;
        at += rate.lengthMs;
    }
    double units = 0;
    for (const Group& g : groups)
        units += g.cost * double(g.units);
    const double volume = ruleset.perVolume
                              ? ruleset.perVolume->cost *
                                    double(rulesetVolumeBlocks(ruleset, bytes, periodBytesBefore))
                              : 0;
    return std::max(ruleset.perConnection + units + volume, ruleset.minimumCosts);
}
