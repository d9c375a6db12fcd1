// Sums of money, time online and data over days, weeks, months and billing periods, and the
// estimate for the running billing period.
//
// A session that spans a boundary (midnight, a period's first day) is split by the second:
// each side gets the share of its time online, of its bill and of its bytes that matches the
// share of the session's seconds on that side. A session of no length counts where it starts.
#pragma once

#include "history/session.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <vector>

namespace History {

struct Totals {
    double money = 0;
    double seconds = 0;
    int sessions = 0; // sessions that start inside the range
    // The bytes of the sessions whose bytes are known, and how many sessions with known and
    // with unknown bytes have a share in the range.
    double received = 0;
    double sent = 0;
    int bytesKnown = 0;
    int bytesUnknown = 0;

    Totals& operator+=(const Totals& other);
};

// A stretch of local time, [start, end), with its instants worked out once: a sum over many
// sessions compares each with them.
struct Period {
    Period() = default;
    Period(const QDateTime& from, const QDateTime& to)
        : start(from), end(to), startUtc(from.toSecsSinceEpoch()), endUtc(to.toSecsSinceEpoch()) {}
    QDateTime start;
    QDateTime end;
    qint64 startUtc = 0; // seconds since the epoch
    qint64 endUtc = 0;
    bool contains(const QDateTime& at) const { return at >= start && at < end; }
    int days() const { return int(start.date().daysTo(end.date())); }
};

// The periods' midnights are those of the zone given (the local one, as a LocalZone holds it).
Period dayOf(const QDate& day, const QTimeZone& zone);
Period weekOf(const QDate& day, const QTimeZone& zone); // Monday to Sunday
Period monthOf(const QDate& day, const QTimeZone& zone);
// The billing period that holds the day: from the start day (1 to 28) of its month, or of
// the month before when the day comes earlier, to the same day a month later.
Period billingPeriodOf(const QDate& day, int startDay, const QTimeZone& zone);

// What the sessions add up to inside the period.
Totals totalsIn(const std::vector<SessionRecord>& sessions, const Period& period);
Totals shareIn(const SessionRecord& session, const Period& period);
// The same over [fromUtc, toUtc), in seconds since the epoch.
Totals shareIn(const SessionRecord& session, qint64 fromUtc, qint64 toUtc);

// The period so far and where it will end at the same pace: the sum so far divided by the
// days begun (today counts as begun) times the days of the period. An estimate, no more.
struct Projection {
    Totals soFar;
    Totals projected;
    int daysBegun = 0;
    int days = 0;
};
Projection project(const std::vector<SessionRecord>& sessions, const Period& period,
                   const QDateTime& now);
// The same from the sum so far, the sessions' share of [period.start, soFarEnd(period, now)).
QDateTime soFarEnd(const Period& period, const QDateTime& now);
Projection project(const Totals& soFar, const Period& period, const QDateTime& now);

} // namespace History
