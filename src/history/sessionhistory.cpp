#include "history/sessionhistory.h"

#include "data/meterfiles.h"
#include "engine/checkconnection.h"
#include "engine/moneytext.h"
#include "history/logimport.h"
#include "history/options.h"
#include "platform/platform.h"

namespace {

History::HowStarted howStarted(Meter::StartKind kind) {
    switch (kind) {
    case Meter::StartKind::Automatic:
        return History::HowStarted::Automatic;
    case Meter::StartKind::QuickStart:
        return History::HowStarted::QuickStart;
    case Meter::StartKind::ByHand:
        break;
    }
    return History::HowStarted::ByHand;
}

} // namespace

SessionHistory::SessionHistory(Meter& m, const QString& databasePath, QObject* parent)
    : QObject(parent), meter(m), path(databasePath) {
    connect(&meter, &Meter::sessionStarted, this, &SessionHistory::started);
    connect(&meter, &Meter::ticked, this, &SessionHistory::ticked);
    connect(&meter, &Meter::sessionStopped, this, &SessionHistory::stopped);
}

SessionHistory::~SessionHistory() = default;

History::Store& SessionHistory::store() {
    if (!db) {
        auto opened =
            std::make_unique<History::Store>(path.isEmpty() ? History::DatabasePath() : path);
        // A log whose newest session is still being written is not read halfway; start-up
        // opens the history before any session begins.
        if (opened->created() && !meter.sessionRunning())
            History::ImportLogInto(*opened, MeterFiles::LogPath());
        db = std::move(opened);
        rows = std::make_unique<History::Recorder>(*db);
        watch = std::make_unique<BudgetWatch>(*db, notices);
    }
    return *db;
}

BudgetWatch& SessionHistory::budget() {
    store();
    return *watch;
}

void SessionHistory::completeCrashedSession(History::HowEnded how, double bill) {
    store();
    rows->completeOpen(how, bill);
}

QString SessionHistory::SessionEndText(const Meter::Session& session) {
    return QStringLiteral("Session ended: %1, %2")
        .arg(Meter::FormatDuration(session.seconds), MoneyText::BillText(session.bill));
}

void SessionHistory::started(const Meter::Session& session) {
    const ConnectionSources::Link link = meter.connection().CurrentLink();
    store();
    rows->started(session.started, howStarted(session.how), link.name);
    watch->sessionStarted(link.activeConnection);
    ticked(session);
}

void SessionHistory::ticked(const Meter::Session& session) {
    if (!rows || !rows->running())
        return;
    rows->ticked(Platform::Now(), session.seconds, session.bill);
    watch->check(rows->current());
}

void SessionHistory::stopped(const Meter::Session& session) {
    if (!rows || !rows->running())
        return;
    rows->stopped(Platform::Now(), session.seconds, session.bill);
    watch->sessionStopped();
    if (HistoryOptions::Load().notifyAtSessionEnd)
        notices.notify(SessionEndText(session), QString());
}
