#include "history/statistics.h"

#include "tariff/plancomparison.h"

#include <algorithm>

namespace History {

namespace {
QDateTime midnight(const QDate& day, const QTimeZone& zone) {
    return QDateTime(day, QTime(0, 0), zone);
}
Period between(const QDate& first, const QDate& next, const QTimeZone& zone) {
    return {midnight(first, zone), midnight(next, zone)};
}
} // namespace

Totals& Totals::operator+=(const Totals& other) {
    money += other.money;
    seconds += other.seconds;
    sessions += other.sessions;
    received += other.received;
    sent += other.sent;
    bytesKnown += other.bytesKnown;
    bytesUnknown += other.bytesUnknown;
    return *this;
}

Period dayOf(const QDate& day, const QTimeZone& zone) {
    return between(day, day.addDays(1), zone);
}

Period weekOf(const QDate& day, const QTimeZone& zone) {
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    return between(monday, monday.addDays(7), zone);
}

Period monthOf(const QDate& day, const QTimeZone& zone) {
    const QDate first(day.year(), day.month(), 1);
    return between(first, first.addMonths(1), zone);
}

Period billingPeriodOf(const QDate& day, int startDay, const QTimeZone& zone) {
    const auto [first, next] = ::billingPeriodOf(day, startDay); // the days, as plans compare them
    return between(first, next, zone);
}

Totals shareIn(const SessionRecord& s, const Period& period) {
    return shareIn(s, period.startUtc, period.endUtc);
}

Totals shareIn(const SessionRecord& s, qint64 from, qint64 to) {
    Totals t;
    if (s.startUtc >= from && s.startUtc < to)
        t.sessions = 1;
    const qint64 span = s.endUtc - s.startUtc;
    double share = 0;
    if (span <= 0) {
        if (!t.sessions)
            return t;
        share = 1;
    } else {
        const qint64 inside = std::min(s.endUtc, to) - std::max(s.startUtc, from);
        if (inside <= 0)
            return t;
        share = double(inside) / double(span);
    }
    t.money = span <= 0 ? s.bill : s.bill * share;
    t.seconds = span <= 0 ? s.seconds : s.seconds * share;
    if (s.bytesReceived && s.bytesSent) {
        t.received = double(*s.bytesReceived) * share;
        t.sent = double(*s.bytesSent) * share;
        t.bytesKnown = 1;
    } else {
        t.bytesUnknown = 1;
    }
    return t;
}

Totals totalsIn(const std::vector<SessionRecord>& sessions, const Period& period) {
    Totals t;
    for (const SessionRecord& s : sessions)
        t += shareIn(s, period.startUtc, period.endUtc);
    return t;
}

QDateTime soFarEnd(const Period& period, const QDateTime& now) {
    return std::min(std::max(now, period.start), period.end);
}

Projection project(const std::vector<SessionRecord>& sessions, const Period& period,
                   const QDateTime& now) {
    return project(totalsIn(sessions, {period.start, soFarEnd(period, now)}), period, now);
}

Projection project(const Totals& soFar, const Period& period, const QDateTime& now) {
    Projection p;
    p.days = period.days();
    p.soFar = soFar;
    p.daysBegun = std::clamp(int(period.start.date().daysTo(now.date())) + 1, 1, p.days);
    const double scale = double(p.days) / p.daysBegun;
    p.projected.money = p.soFar.money * scale;
    p.projected.seconds = p.soFar.seconds * scale;
    p.projected.received = p.soFar.received * scale;
    p.projected.sent = p.soFar.sent * scale;
    p.projected.bytesKnown = p.soFar.bytesKnown;
    p.projected.bytesUnknown = p.soFar.bytesUnknown;
    return p;
}

} // namespace History
