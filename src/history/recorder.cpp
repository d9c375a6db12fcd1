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
    while (const std::optional<SessionRecord> orphan = store.openSession()) {
        const auto [end, seconds] = endOf(*orphan);
        store.complete(orphan->id, end, seconds, 0, HowEnded::Declined);
    }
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
}

void Recorder::ticked(const QDateTime& now, double seconds, double bill,
                      std::optional<quint64> bytesReceived, std::optional<quint64> bytesSent) {
    if (!running())
        return;
    session.setEnd(now);
    session.seconds = seconds;
    session.bill = bill;
    session.bytesReceived = bytesReceived;
    session.bytesSent = bytesSent;
}

void Recorder::stopped(const QDateTime& now, double seconds, double bill,
                       std::optional<quint64> bytesReceived, std::optional<quint64> bytesSent) {
    if (!running())
        return;
    session.setEnd(now);
    session.seconds = seconds;
    session.bill = bill;
    session.bytesReceived = bytesReceived;
    session.bytesSent = bytesSent;
    session.ended = HowEnded::Stopped;
    store.complete(session.id, now, seconds, bill, HowEnded::Stopped, bytesReceived, bytesSent);
}

qint64 Recorder::completeOpen(HowEnded how, double bill) {
    const std::optional<SessionRecord> open = store.openSession();
    if (!open)
        return 0;
    const auto [end, seconds] = endOf(*open);
    store.complete(open->id, end, seconds, bill, how);
    return open->id;
}

qint64 Recorder::completeStopped(const QString& key, double bill) {
    std::optional<SessionRecord> row = store.sessionByKey(key);
    if (!row)
        row = store.openSession();
    if (!row)
        return 0;
    const auto [end, seconds] = endOf(*row);
    store.complete(row->id, end, seconds, bill, HowEnded::Stopped);
    return row->id;
}

std::pair<QDateTime, double> Recorder::endOf(const SessionRecord& open) const {
    if (lastAlive.isValid() && lastAlive > open.end())
        return {lastAlive, double(open.start().secsTo(lastAlive))};
    return {open.end(), open.seconds};
}

} // namespace History
