#include "historyview/shownmonth.h"

#include "files/displaytext.h"
#include "history/historystore.h"

#include <cmath>

QString dataText(const History::Totals& t, double bytes) {
    if (t.bytesKnown == 0 && t.bytesUnknown > 0)
        return QStringLiteral("unknown");
    return BytesText::text(quint64(std::llround(bytes)));
}

ShownMonth::Sums& ShownMonth::Sums::operator+=(const Sums& other) {
    totals += other.totals;
    money += other.money;
    return *this;
}

ShownMonth::ShownMonth(History::Store& s, const Settings& settings, HistoryOptions::Reader& options)
    : store(s), record(settings), optionsFile(options) {}

void ShownMonth::refreshZone() {
    if (localZone.refresh())
        monthSumsYear = 0; // the months' midnights moved
}

void ShownMonth::read(const QDate& day) {
    refreshZone();
    firstDay = QDate(day.year(), day.month(), 1);
    const History::Period month = monthOf(firstDay);
    std::vector<History::SessionRecord> sessions = store.overlapping(month.startUtc, month.endUtc);
    if (running)
        for (History::SessionRecord& s : sessions)
            if (s.id == running->id && s.ended == History::HowEnded::Open)
                s = *running;
    table.setSessions(std::move(sessions));
}

void ShownMonth::follow(const History::SessionRecord& session) {
    refreshZone();
    running = session;
    table.updateSession(session);
}

void ShownMonth::forget() {
    monthSumsYear = 0;
    running.reset(); // the stored row may have ended; the next tick tells again
}

ShownMonth::Sums ShownMonth::runningShare(const History::Period& period) const {
    Sums s;
    if (running) {
        s.totals = History::shareIn(*running, period);
        s.money.add(running->symbol, running->symbolAfter, s.totals.money);
    }
    return s;
}

ShownMonth::Sums ShownMonth::sumsIn(const History::Period& period) const {
    const qint64 except = running ? running->id : 0;
    Sums s;
    s.totals = store.totalsIn(period.startUtc, period.endUtc, except);
    for (const History::Store::SymbolMoney& m :
         store.moneyBySymbol(period.startUtc, period.endUtc, except))
        s.money.add(m.symbol, m.after, m.money);
    s += runningShare(period);
    return s;
}

ShownMonth::Sums ShownMonth::daySums(const QDate& day) const {
    // The shown month's sessions hold every session that reaches into one of its days.
    const History::Period period = dayOf(day);
    Sums s;
    for (const History::SessionRecord& session : sessions()) {
        const History::Totals share = History::shareIn(session, period);
        s.totals += share;
        if (share.money != 0 || share.sessions)
            s.money.add(session.symbol, session.symbolAfter, share.money);
    }
    return s;
}

ShownMonth::Sums ShownMonth::monthSums(int month) {
    const qint64 except = running ? running->id : 0;
    if (monthSumsYear != firstDay.year() || monthSumsExcept != except) {
        for (int m = 1; m <= 12; ++m) {
            const History::Period p = monthOf(QDate(firstDay.year(), m, 1));
            monthSumsCache[size_t(m - 1)].totals = store.totalsIn(p.startUtc, p.endUtc, except);
            MoneyPerSymbol money;
            for (const History::Store::SymbolMoney& sum :
                 store.moneyBySymbol(p.startUtc, p.endUtc, except))
                money.add(sum.symbol, sum.after, sum.money);
            monthSumsCache[size_t(m - 1)].money = money;
        }
        monthSumsYear = firstDay.year();
        monthSumsExcept = except;
    }
    Sums s = monthSumsCache[size_t(month - 1)];
    s += runningShare(monthOf(QDate(firstDay.year(), month, 1)));
    return s;
}
