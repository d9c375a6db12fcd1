// What every page of the History window shows from: the chosen month and its sessions, the
// running session as the meter follows it, and the sums of any period. The month's sessions
// alone are read; every other sum is the database's, with the running session's share added.
#pragma once

#include "history/session.h"
#include "history/statistics.h"
#include "historyview/moneypersymbol.h"
#include "historyview/sessiontable.h"
#include "platform/localzone.h"

#include <QDate>
#include <array>
#include <optional>
#include <vector>

namespace History {
class Store;
}
struct Settings;
namespace HistoryOptions {
class Reader;
}

// A sum of bytes; "unknown" where every session with a share in it has unknown bytes, so that
// it never reads as none carried.
QString dataText(const History::Totals& totals, double bytes);

class ShownMonth {
public:
    // The sums of a period: time online and sessions, and the money per currency symbol.
    struct Sums {
        History::Totals totals;
        MoneyPerSymbol money;
        Sums& operator+=(const Sums& other);
    };

    // Money without sessions is shown in the currency of the settings record; the pages read
    // the options through the given reader.
    ShownMonth(History::Store& store, const Settings& settings, HistoryOptions::Reader& options);
    const Settings& settings() const { return record; }
    HistoryOptions::Reader& options() const { return optionsFile; }
    // The local zone the pages' days, months and periods are worked out in: read again, if it
    // changed, when a month is read or the running session followed.
    const QTimeZone& zone() const { return localZone.zone(); }

    // Reads the sessions of the month the day lies in, the running one as it was last followed.
    void read(const QDate& anyDayOfMonth);
    QDate first() const { return firstDay; }
    // The month's sessions: every session that reaches into one of its days.
    const std::vector<History::SessionRecord>& sessions() const { return table.sessions(); }
    SessionTable* model() { return &table; }

    // The running session as the meter follows it: the history holds its row as it began
    // until it ends.
    void follow(const History::SessionRecord& running);
    // The day's or the month's period in the zone.
    History::Period dayOf(const QDate& day) const { return History::dayOf(day, zone()); }
    History::Period monthOf(const QDate& day) const { return History::monthOf(day, zone()); }
    // Forgets the running session and the year's sums: the stored rows may have changed.
    void forget();

    // The database's sums with the running session as the meter follows it.
    Sums sumsIn(const History::Period& period) const;
    Sums daySums(const QDate& dayOfShownMonth) const;
    // The months of the shown year, added up once for the year.
    Sums monthSums(int month);

private:
    // The running session's share of a period; nothing when none runs.
    Sums runningShare(const History::Period& period) const;
    void refreshZone();

    History::Store& store;
    const Settings& record;
    HistoryOptions::Reader& optionsFile;
    LocalZone localZone;
    QDate firstDay; // the first day of the chosen month
    SessionTable table;
    std::optional<History::SessionRecord> running;
    int monthSumsYear = 0;      // the year monthSumsCache holds, 0 for none
    qint64 monthSumsExcept = 0; // the running row the cache leaves out
    std::array<Sums, 12> monthSumsCache;
};
