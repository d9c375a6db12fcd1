// The price of one session under a ruleset, kept up to date as the session runs.
//
// A session is a sequence of units: the first begins at connected second 0, each next one when
// the one before ends, and each is charged when it begins. A unit's cost and length are those of
// the last rule matching the local wall-clock time of its beginning and the connected time then,
// else the last default whose AFTER has passed; the first unit is the flat one when the ruleset
// has it. Where neither a rule nor a default matches, the time is free and the next unit begins
// at the first whole connected second at which one does. Lengths run in elapsed time, so a
// daylight-saving change moves no unit. A unit without length ends the charging. The bill is the
// fee per connection, the units and the blocks of data volume beyond the period's allowance, never
// below the minimum.
//
// The meter asks for the bill at every tick; the rules are consulted only when a unit begins at
// a moment where their answer may have changed since the last unit: at a span's start or end,
// a new date, a connected time one of them waits for, or a change of the zone's offset. Between
// two such moments a run of equal units is counted in one step, however long it is, and a free
// stretch is stepped over whole.
#pragma once

#include "tariff/ruleset.h"

#include <QDateTime>
#include <QTimeZone>
#include <limits>

class RulesetPricer {
public:
    // What priced some of the session's units: the flat first unit, a rule (by its place in the
    // ruleset's rules) or a default (by its place in the ruleset's defaults).
    struct Charge {
        enum class Source { FlatInit, Rule, Default };
        Source source = Source::Default;
        int rule = -1; // the rule's or the default's index; -1 for Source::FlatInit
        RulesetRate rate;
        qint64 units = 0;
        double amount() const { return rate.cost * double(units); }
    };

    // A session under the ruleset (kept as it is now) that began at the instant start, whose
    // wall-clock times are those of zone; periodBytesBefore is the data volume of the billing
    // period before the session.
    RulesetPricer(const Ruleset& ruleset, const QDateTime& start, const QTimeZone& zone,
                  qint64 periodBytesBefore = 0);

    // The bill once the session has been connected the given seconds and has carried the given
    // bytes. Neither ever goes back: a smaller value prices nothing anew.
    double billAt(qint64 seconds, qint64 sessionBytes = 0);
    double bill() const { return total; }

    const Ruleset& ruleset() const { return rules; }
    double fee() const { return rules.perConnection; }
    bool minimumApplied() const { return minimumUsed; }
    double unitsCost() const { return unitsAmount; }
    qint64 volumeBlocks() const { return blocks; }
    double volumeCost() const;
    // The units by what priced them, in the order each first priced one.
    const QList<Charge>& charges() const { return priced; }
    // Where the next unit would begin when none will.
    static constexpr qint64 NoMoreUnits = std::numeric_limits<qint64>::max();

private:
    // The wall-clock time of instants in a zone, the zone's offset looked up again only when an
    // instant leaves the stretch between two of its transitions.
    struct LocalClock {
        QTimeZone zone;
        qint64 validFromMs = 1;
        qint64 validUntilMs = 0;
        int offsetSeconds = 0;
        void localTime(qint64 utcMs, QDate& date, qint64& msOfDay);
    };

    // Prices every unit that begins by the connected time ms.
    void advance(qint64 ms);
    // Which charge prices a unit beginning at the connected time at, or -1 for none, and until
    // when that answer holds.
    void lookUp(qint64 at);
    // The rules whose days cover a date, and the times of that day where a span begins or ends.
    void learnDay(const QDate& date);
    int chargeFor(Charge::Source source, int rule, const RulesetRate& rate);
    void update();

    Ruleset rules;
    LocalClock clock;
    QList<qint64> afterTimes; // the rules' AFTER times, sorted
    QDate day;
    QList<int> dayRules;         // in the file's order
    QList<qint64> dayBoundaries; // sorted, ending with the day's end
    qint64 startUtcMs = 0;
    qint64 periodBefore = 0;
    qint64 nextBeginMs = 0;
    int answer = -1;          // the charge of the last lookup
    qint64 answerUntilMs = 0; // the connected time from which it needs looking up again
    qint64 begun = 0;
    qint64 bytes = 0;
    qint64 blocks = 0;
    QList<Charge> priced;
    double unitsAmount = 0;
    double total = 0;
    bool minimumUsed = false;
};

// The blocks of data volume a session's bytes begin beyond what is left of the period's
// allowance once periodBytesBefore have been used; 0 without a price by volume.
qint64 rulesetVolumeBlocks(const Ruleset& ruleset, qint64 sessionBytes, qint64 periodBytesBefore);
