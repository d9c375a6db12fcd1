#include "history/recorder.h"

#include "data/settingsfile.h"

namespace History {

void Recorder::started(const QDateTime& at, HowStarted how, const QString& connection,
                       const QString& key, double firstBill) {
    if (std::optional<SessionRecord> made = store.sessionByKey(key)) {
        session = *made;
        return;
    }
    // A row still open belongs to a session that a kill ended while crash recovery was off:
    // its bill never reached the total, and so it counts as not recovered.
    while (const std::optional<SessionRecord> orphan = store.openSession())
        store.complete(orphan->id, orphan->end(), orphan->seconds, 0, HowEnded::Declined);
    const Settings& settings = SettingsFileCode::settings;
    session = {};
    session.key = key;
    session.bill = firstBill;
    session.setStart(at);
    session.setEnd(at);
    session.unitsPerPulse = SettingsFileCode::ToNumber(settings.UnitsPerPulse);
    session.pulseSeconds = SettingsFileCode::PulseSeconds(settings);
    session.symbol = settings.CurrencySymbol;
    session.symbolAfter = settings.CurrencySuffix;
    session.how = how;
    session.connection = connection;
    session.id = store.add(session);
    written = session.startUtc;
}

void Recorder::ticked(const QDateTime& now, double seconds, double bill) {
    if (!running())
        return;
    const bool billChanged = bill != session.bill;
    session.setEnd(now);
    session.seconds = seconds;
    session.bill = bill;
    // The row follows each new bill, and the time online at least once a minute: a crash loses
    // no more than that of a row the crash file's bill completes anyway.
    if (billChanged || now.toSecsSinceEpoch() - written >= WriteEverySeconds) {
        store.update(session.id, now, seconds, bill);
        written = now.toSecsSinceEpoch();
    }
}

void Recorder::stopped(const QDateTime& now, double seconds, double bill) {
    if (!running())
        return;
    session.setEnd(now);
    session.seconds = seconds;
    session.bill = bill;
    session.ended = HowEnded::Stopped;
    store.complete(session.id, now, seconds, bill, HowEnded::Stopped);
}

qint64 Recorder::completeOpen(HowEnded how, double bill) {
    const std::optional<SessionRecord> open = store.openSession();
    if (!open)
        return 0;
    // The last tick the row saw is as near to the crash as the history knows.
    store.complete(open->id, open->end(), open->seconds, bill, how);
    return open->id;
}

qint64 Recorder::completeStopped(const QString& key, double bill) {
    std::optional<SessionRecord> row = store.sessionByKey(key);
    if (!row)
        row = store.openSession();
    if (!row)
        return 0;
    store.complete(row->id, row->end(), row->seconds, bill, HowEnded::Stopped);
    return row->id;
}

} // namespace History
