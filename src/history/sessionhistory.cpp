#include "history/sessionhistory.h"

#include "data/meterfiles.h"
#include "engine/checkconnection.h"
#include "engine/moneytext.h"
#include "history/logimport.h"
#include "history/options.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QPointer>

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

// "Session ended: 00:12:03, Rs. 5.04", as the main window shows the time and the bill.
QString sessionEndText(const Meter::Session& session) {
    return QStringLiteral("Session ended: %1, %2")
        .arg(Meter::FormatDuration(session.seconds), MoneyText::BillText(session.bill));
}

} // namespace

SessionHistory::SessionHistory(Meter& m, QObject* parent) : QObject(parent), meter(m) {
    // Steps are registered for the program's life; one of a history that is gone does nothing.
    MeterFiles::AddTransactionStep(
        QStringLiteral("history"),
        [self = QPointer<SessionHistory>(this)](const MeterFiles::Transaction& transaction) {
            if (self)
                self->takePart(transaction);
        });
    connect(&meter, &Meter::ticked, this, &SessionHistory::ticked);
    connect(&meter, &Meter::sessionStopped, this, &SessionHistory::stopped);
}

SessionHistory::~SessionHistory() = default;

History::Store* SessionHistory::store() {
    if (!db && problem.isEmpty()) {
        guarded([this] {
            auto opened = std::make_unique<History::Store>(History::DatabasePath());
            // A log whose newest session is still being written is not read halfway; start-up
            // opens the history before any session begins.
            if (opened->created() && !meter.sessionRunning())
                History::ImportLogInto(*opened, MeterFiles::LogPath());
            db = std::move(opened);
            rows = std::make_unique<History::Recorder>(*db);
            // Start-up opens the history before the crash check changes the crash file.
            rows->setLastAlive(QFileInfo(MeterFiles::CrashPath()).lastModified());
            watch = std::make_unique<BudgetWatch>(*db, notices);
        });
    }
    return db.get();
}

template <class Write> void SessionHistory::guarded(Write&& write) {
    try {
        write();
    } catch (const Platform::RuntimeError& error) {
        giveUp(error);
    }
}

void SessionHistory::giveUp(const Platform::RuntimeError& error) {
    watch.reset();
    rows.reset();
    db.reset();
    problem = error.description;
    // Told after the transaction or tick that failed has run to its end, never inside it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!told)
                tellProblem();
        },
        Qt::QueuedConnection);
}

void SessionHistory::tellProblem() {
    told = true;
    Platform::MsgBox(
        QStringLiteral("The session history cannot be used, so sessions are not recorded in it "
                       "until Tolvaro starts again. The meter, the total and the log work as "
                       "always.\n%1\nRepair the file or move it away; the next start then "
                       "begins a new history.")
            .arg(problem),
        Platform::Exclamation, QStringLiteral("Tolvaro"));
}

void SessionHistory::takePart(const MeterFiles::Transaction& t) {
    using Kind = MeterFiles::Transaction::Kind;
    if (!store())
        return;
    guarded([&] {
        switch (t.kind) {
        case Kind::SessionStart: {
            // Live, the meter knows how the session began and on which link; a replay at the next
            // start-up has only the key, the instant of the start.
            const bool live = meter.sessionRunning() && meter.sessionKey() == t.sessionKey;
            QDateTime at = live ? meter.session().started
                                : QDateTime::fromString(t.sessionKey, Qt::ISODateWithMs);
            if (!at.isValid())
                at = Platform::Now();
            const ConnectionSources::Link link =
                live ? meter.connection().CurrentLink() : ConnectionSources::Link{};
            rows->started(at, live ? howStarted(meter.session().how) : History::HowStarted::Unknown,
                          link.name, t.sessionKey, t.bill);
            if (live)
                watch->sessionStarted(link.activeConnection);
            break;
        }
        case Kind::SessionStop:
            if (rows->running() && rows->current().key == t.sessionKey)
                rows->stopped(Platform::Now(), meter.session().seconds, t.bill);
            else
                rows->completeStopped(t.sessionKey, t.bill);
            break;
        case Kind::CrashRecovered:
            rows->completeOpen(History::HowEnded::Recovered, t.bill);
            break;
        case Kind::CrashDeclined:
            rows->completeOpen(History::HowEnded::Declined, 0);
            break;
        case Kind::CrashDamaged:
            rows->completeOpen(History::HowEnded::Damaged, 0);
            break;
        case Kind::Reset: // Reset Log leaves the history alone
            break;
        }
    });
}

void SessionHistory::ticked(const Meter::Session& session) {
    if (!rows || !rows->running())
        return;
    guarded([&] {
        rows->ticked(Platform::Now(), session.seconds, session.bill);
        watch->check(rows->current());
    });
}

void SessionHistory::stopped(const Meter::Session& session) {
    if (!watch)
        return;
    guarded([this] { watch->sessionStopped(); });
    if (HistoryOptions::Load().notifyAtSessionEnd)
        notices.notify(sessionEndText(session), QString());
}
