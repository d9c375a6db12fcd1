#include "history/sessionhistory.h"

#include "files/displaytext.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/logimport.h"
#include "history/options.h"
#include "history/statistics.h"
#include "link/link.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <cmath>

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

// The bill as the main window shows it: in the ruleset's currency for a session kept apart
// from the total.
QString billText(const Meter::Session& session, const Settings& settings) {
    return session.apart
               ? MoneyText::billText(session.bill, session.tariffSymbol, session.tariffSymbolAfter)
               : MoneyText::billText(session.bill, settings.CurrencySymbol,
                                     settings.CurrencySuffix);
}

} // namespace

SessionHistory::SessionHistory(Meter& m, Platform::Services& host, const History::Words& said,
                               QObject* parent)
    : QObject(parent), meter(m), services(host), words(said) {
    // The step lasts as long as this history. The history is opened before a transaction
    // changes the log, so that a history created then takes in the log as it stood.
    transactionStep = meter.meterFiles().addTransactionStep(
        QStringLiteral("history"),
        [this](const MeterFiles::Transaction& transaction) { takePart(transaction); },
        [this] { store(); });
    connect(&meter, &Meter::ticked, this, &SessionHistory::ticked);
    connect(&meter, &Meter::sessionStopped, this, &SessionHistory::stopped);
    // A ruleset's allowance by volume is for the billing period of the budget: what the
    // period's earlier sessions carried is used of it.
    meter.setPeriodBytesSource([this](const QDateTime& start) -> qint64 {
        History::Store* history = store();
        if (!history)
            return 0;
        localZone.refresh();
        const History::Period period = History::billingPeriodOf(
            start.date(), optionsFile.load().periodStartDay, localZone.zone());
        // A history that cannot be read is told as any other failure: the session is metered
        // all the same, as if the period had carried nothing before it.
        qint64 used = 0;
        guarded([&] {
            const History::Totals before =
                history->totalsIn(period.startUtc, start.toSecsSinceEpoch());
            used = qint64(std::llround(before.received + before.sent));
        });
        return used;
    });
    // Once the event loop runs, after start-up: a damaged options file is told then, as at a
    // tick, not in the middle of start-up.
    QTimer::singleShot(0, this, &SessionHistory::applyOptions);
}

void SessionHistory::applyOptions() {
    if (!QFileInfo::exists(HistoryOptions::optionsPath(meter.meterFiles().folders())))
        return; // the defaults, as the meter has them
    const HistoryOptions::Options o = optionsFile.load();
    meter.connection().setMeteredConnections(o.meterMeteredConnections, o.meteredNames);
    // A budget by volume is checked at every tick, and needs the bytes as of that tick.
    meter.setByteReadingInterval(o.volumeBudget ? 1 : Meter::DefaultByteReadingInterval);
}

SessionHistory::~SessionHistory() {
    meter.meterFiles().removeTransactionStep(transactionStep);
}

History::Store* SessionHistory::storeForUser() {
    cancelled = false;
    return store();
}

History::Store* SessionHistory::store() {
    if (opening) {
        // Asked for again while the import's progress draws (a tick, a session's start): the
        // change is in the log, from which the history is brought up to date once open.
        refused = true;
        return nullptr;
    }
    if (!db && !cancelled) {
        opening = true;
        const auto opened = qScopeGuard([this] {
            opening = false;
            if (db && std::exchange(refused, false))
                behind = true;
        });
        try {
            open();
        } catch (const History::ImportCancelled&) {
            cancelled = true; // the history is as it was: without the log's sessions, or none
        }
    } else if (db && behind) {
        reconcile();
    }
    return db.get();
}

void SessionHistory::open() {
    guarded([this] {
        // First used before a transaction changes the log (or by the History window, when
        // no session runs: a session's start opens it), a history opened now reads the
        // log with no session of this run half-written in it. A new one takes in the log
        // in the transaction that makes it; any other is brought up to date with it.
        std::optional<History::Reconciliation> import;
        auto opened = std::make_unique<History::Store>(
            History::databasePath(meter.meterFiles().folders()),
            [this, &import](History::Store& fresh) {
                import = History::reconcile(fresh, meter.meterFiles().logPath(), importProgress);
            });
        if (!import)
            import = History::reconcile(*opened, meter.meterFiles().logPath(), importProgress);
        tellLater(words.importText(*import));
        db = std::move(opened);
        rows = std::make_unique<History::Recorder>(*db, meter.settings(), words);
        watch = std::make_unique<BudgetWatch>(*db, notices, meter.settings(), optionsFile, services,
                                              meter.connection(), words);
        problem.clear();
    });
}

void SessionHistory::reconcile() {
    guarded([this] {
        History::reconcile(*db, meter.meterFiles().logPath());
        behind = false;
        recheckAfter = true;
    });
}

const History::SessionRecord* SessionHistory::runningSession() const {
    return rows && rows->running() ? &rows->current() : nullptr;
}

void SessionHistory::tellLater(const QString& imported) {
    // A notification, after the transaction or tick that opened the history: a box would hold
    // the session's start up, and the whole program while it stands.
    if (!imported.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, imported] { notices.notify(words.importSummary(), imported); },
            Qt::QueuedConnection);
}

void SessionHistory::close() {
    watch.reset();
    rows.reset();
    db.reset();
    problem = words.endingText();
}

template <class Write> void SessionHistory::guarded(Write&& write) {
    try {
        write();
    } catch (const Platform::RuntimeError& error) {
        failed(error);
    }
}

void SessionHistory::failed(const Platform::RuntimeError& error) {
    // An open history stays open (the History window may show it): what the failed write left
    // out is taken from the log at the next change.
    behind = db != nullptr;
    problem = words.errorText(error);
    busy = History::isBusy(error);
    // Told after the transaction or tick that failed has run to its end, never inside it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!told && !problem.isEmpty())
                tellProblem();
        },
        Qt::QueuedConnection);
}

void SessionHistory::tellProblem() {
    told = true;
    using Trouble = History::Words::Trouble;
    const Trouble trouble = busy ? Trouble::Busy : db ? Trouble::NotWritten : Trouble::Unusable;
    services.messageBox(words.troubleText(trouble, problem), QStringLiteral("Tolvaro"),
                        Platform::Buttons::Ok, Platform::Icon::Exclamation);
}

static History::SessionCarrier carrierOf(const std::optional<Link::Carrier>& carrier) {
    if (!carrier)
        return {};
    return {carrier->operatorName, carrier->operatorCode, carrier->roaming, carrier->simHash};
}

void SessionHistory::recordStart(const MeterFiles::Transaction& t) {
    // Live, the meter knows how the session began and on which link; a replay at the next
    // start-up has only the key, the instant of the start.
    const bool live = meter.sessionRunning() && meter.sessionKey() == t.sessionKey;
    QDateTime at =
        live ? meter.session().started : QDateTime::fromString(t.sessionKey, Qt::ISODateWithMs);
    if (!at.isValid())
        at = services.now();
    const Link::Connection link = live ? meter.connection().current() : Link::Connection{};
    History::SessionTariff tariff;
    if (live) {
        const Meter::Session& s = meter.session();
        const QString why =
            s.tariffRefusal && refusalText ? refusalText(*s.tariffRefusal) : QString();
        tariff = {!s.tariff.isEmpty(), s.tariff, s.tariffSymbol,
                  s.tariffSymbolAfter, why,      s.tariffText};
    }
    rows->started(at, live ? howStarted(meter.session().how) : History::HowStarted::Unknown,
                  link.name, t.sessionKey, t.bill, tariff,
                  carrierOf(live ? meter.connection().carrier() : std::nullopt));
    if (live)
        watch->sessionStarted(link.hangUpId);
}

void SessionHistory::recordStop(const MeterFiles::Transaction& t) {
    if (rows->running() && rows->current().key == t.sessionKey)
        rows->stopped(services.now(), meter.session().seconds, t.bill,
                      meter.session().bytesReceived, meter.session().bytesSent);
    else
        rows->completeStopped(t.sessionKey, t.bill);
}

void SessionHistory::completeKilled(History::HowEnded how, double bill) {
    // A history made just now, for this very answer, took in the log before the crash record
    // was written: it has no row of the killed session to complete, and the log's record
    // brings it in once written.
    if (rows->completeOpen(how, bill) == 0)
        recheckAfter = true;
}

void SessionHistory::takePart(const MeterFiles::Transaction& t) {
    using Kind = MeterFiles::Transaction::Kind;
    if (!store() || behind)
        return;
    guarded([&] {
        switch (t.kind) {
        case Kind::SessionStart:
            recordStart(t);
            break;
        case Kind::SessionStop:
            recordStop(t);
            break;
        case Kind::CrashRecovered:
            completeKilled(History::HowEnded::Recovered, t.bill);
            break;
        case Kind::CrashDeclined:
            completeKilled(History::HowEnded::Declined, 0);
            break;
        case Kind::CrashDamaged:
            completeKilled(History::HowEnded::Damaged, 0);
            break;
        case Kind::Reset: // Reset Log leaves the history alone
            break;
        }
    });
    // After a failure, what this change wrote to the log may be what completes a session the
    // history missed (the stop of one whose start it lacks).
    if (recheckAfter && !behind && t.kind != Kind::Reset) {
        recheckAfter = false;
        reconcile();
        recheckAfter = false;
    }
}

void SessionHistory::ticked(const Meter::Session& session) {
    if (!rows || !rows->running())
        return;
    guarded([&] {
        rows->ticked(services.now(), session.seconds, session.bill, session.bytesReceived,
                     session.bytesSent);
        if (rows->current().sim.isEmpty())
            if (const std::optional<Link::Carrier> carrier = meter.connection().carrier())
                rows->simKnown(carrier->simHash);
        watch->check(rows->current());
    });
}

void SessionHistory::stopped(const Meter::Session& session) {
    if (!watch)
        return;
    guarded([this] { watch->sessionStopped(); });
    if (optionsFile.load().notifyAtSessionEnd)
        notices.notify(words.sessionEndText(session.seconds, billText(session, meter.settings())),
                       QString());
}
