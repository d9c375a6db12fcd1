// Keeps the history's row of the running session: written when the session starts, followed
// in memory at every tick, completed when it stops, and completed at the next start-up when
// the program did not live to stop it.
#pragma once

#include "history/historystore.h"
#include "history/words.h"

struct Settings;

namespace History {

class Recorder {
public:
    // The settings record gives a new row the tariff of the Settings dialog; the words name it
    // where it stands in for a ruleset that could not be read.
    Recorder(Store& sessions, const Settings& settings, const Words& said)
        : store(sessions), record(settings), words(said) {}

    // The row of a new session, with the tariff of the settings record as it is now. A start
    // that runs again under the same key (a replay after a kill) takes up the row it made. A
    // row left open before it (a kill with crash recovery off) is completed as declined.
    void started(const QDateTime& at, HowStarted how, const QString& connection,
                 const QString& key = {}, double firstBill = 0, const SessionTariff& tariff = {},
                 const SessionCarrier& carrier = {});
    // Follows the session in memory only: the disk sees the row at the start and at the end,
    // so that a session writes nothing to the history between the two.
    void ticked(const QDateTime& now, double seconds, double bill,
                std::optional<quint64> bytesReceived = {}, std::optional<quint64> bytesSent = {});
    void stopped(const QDateTime& now, double seconds, double bill,
                 std::optional<quint64> bytesReceived = {}, std::optional<quint64> bytesSent = {});
    // The running session's SIM has become known after its start (its hash came later than the
    // bearer): kept in memory, and written with the stop. A SIM known at the start stays.
    void simKnown(const QString& sim);

    // The last moment a session that the program did not live to stop is known to have run:
    // the crash file's last write, which every pulse makes. Rows completed at start-up end
    // there; without it they end where their last write left them.

    // Start-up, after the crash question: the row that a killed program left open is
    // completed with the question's outcome; the bill is what went into the total (0 when
    // the user declined or the crash file was damaged). Returns the completed row's id, 0
    // when none was open.
    qint64 completeOpen(HowEnded how, double bill);
    // A stop that a kill cut short, finished at the next start-up: the row of the key (else
    // the newest open one) ends at the last tick it saw, with the stop's bill.
    qint64 completeStopped(const QString& key, double bill);

    bool running() const { return session.id != 0 && session.ended == HowEnded::Open; }
    const SessionRecord& current() const { return session; }

private:
    Store& store;
    const Settings& record;
    const Words& words;
    SessionRecord session;
    bool simLearnt = false; // the session's SIM became known after its row was written
    // Ends a row a kill left open: at the last moment the program is known to have run, or
    // with its end unknown when nothing tells it.
    void completeKilled(const SessionRecord& open, HowEnded how, double bill);
};

} // namespace History
