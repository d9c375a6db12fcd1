#include "history/recorder.h"

#include "files/settingsfile.h"
#include "history/tarifftexts.h"
#include "tariff/tariff.h"

#include <utility>

namespace History {

void Recorder::started(const QDateTime& at, HowStarted how, const QString& connection,
                       const QString& key, double firstBill, const SessionTariff& tariff,
                       const SessionCarrier& carrier) {
    if (std::optional<SessionRecord> made = store.sessionByKey(key)) {
        session = *made;
        return;
    }
    // A row still open belongs to a session that a kill ended while crash recovery was off:
    // its bill never reached the total, and so it counts as not recovered.
    while (const std::optional<SessionRecord> orphan = store.openSession())
        completeKilled(*orphan, HowEnded::Declined, 0);
    const Settings& settings = record;
    session = {};
    session.key = key;
    session.bill = firstBill;
    session.setStart(at);
    session.setEnd(at);
    if (tariff.ruleset) {
        // A ruleset has no pulse: the units per pulse and its length stay unknown.
        session.symbol = tariff.symbol;
        session.symbolAfter = tariff.symbolAfter;
        session.tariff = tariff.name;
        // Kept before the row that names it; a text that cannot be written leaves the row
        // without it, and the session is metered all the same.
        QString hash;
        if (!tariff.text.isEmpty() && keepTariffText(store.path(), tariff.text, &hash).ok())
            session.tariffHash = hash;
    } else {
        session.unitsPerPulse = Tariff::unitsPerPulse(settings);
        session.pulseSeconds = Tariff::pulseSeconds(settings);
        session.symbol = settings.CurrencySymbol;
        session.symbolAfter = settings.CurrencySuffix;
        if (!tariff.problem.isEmpty())
            session.tariff = words.settingsTariffName(tariff.problem);
    }
    session.how = how;
    session.connection = connection;
    session.operatorName = carrier.operatorName;
    session.operatorCode = carrier.operatorCode;
    session.roaming = carrier.roaming;
    session.sim = carrier.sim;
    simLearnt = false;
    // Not synced: the start record in the log is, and a history that a power cut took the row
    // from gets it back from the log when it is next opened. The stop's write syncs it.
    session.id = store.add(session, Store::Commit::Unsynced);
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
    const auto complete = [&] {
        store.complete(session.id, now, seconds, bill, HowEnded::Stopped, bytesReceived, bytesSent);
    };
    if (!std::exchange(simLearnt, false))
        return complete();
    store.transaction([&] {
        complete();
        store.setSim(session.id, session.sim);
    });
}

void Recorder::simKnown(const QString& sim) {
    if (!running() || !session.sim.isEmpty() || sim.isEmpty())
        return;
    session.sim = sim;
    simLearnt = true;
}

qint64 Recorder::completeOpen(HowEnded how, double bill) {
    const std::optional<SessionRecord> open = store.openSession();
    if (!open)
        return 0;
    completeKilled(*open, how, bill);
    return open->id;
}

qint64 Recorder::completeStopped(const QString& key, double bill) {
    std::optional<SessionRecord> row = store.sessionByKey(key);
    if (!row)
        row = store.openSession();
    if (!row)
        return 0;
    completeKilled(*row, HowEnded::Stopped, bill);
    return row->id;
}

void Recorder::completeKilled(const SessionRecord& open, HowEnded how, double bill) {
    // A kill leaves no record of when the session ended: its row holds its start, and the
    // crash file's time tells only when the bill last grew, up to a pulse before the end. Both
    // the end and the time online are so unknown, never a made-up figure.
    SessionRecord ended = open;
    ended.ended = how;
    ended.bill = bill;
    ended.setEnd(open.start());
    ended.endKnown = false;
    ended.seconds = 0;
    store.completeAs(ended);
}

} // namespace History
