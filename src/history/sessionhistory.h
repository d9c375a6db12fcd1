// The history's part in the running program. Its row of a session is written inside the
// meter files' transactions (the start, the stop, the crash recovery), so that a kill never
// leaves a session in the history twice or not at all; the ticks bring the row up to date. It
// watches the budget at every tick and tells the end of a session when the user asks for that.
//
// Start-up opens the database once the meter files have been found, and a history created
// beside an existing log takes in the log's sessions.
#pragma once

#include "data/meterfiles.h"
#include "engine/meter.h"
#include "history/budget.h"
#include "history/historystore.h"
#include "history/notifier.h"
#include "history/recorder.h"
#include "platform/platform.h"

#include <QObject>
#include <memory>

class SessionHistory : public QObject {
    Q_OBJECT
public:
    explicit SessionHistory(Meter& meter, QObject* parent = nullptr);
    ~SessionHistory() override;

    // Opens the database on the first call; null when it cannot be used. The meter never
    // waits on the history: the meter files hold the money, the history only describes it, so
    // a history that cannot be opened or written is told once and left alone for the run.
    History::Store* store();
    // Why the history cannot be used, shown at once (for a user who asked for the history).
    void tellProblem();

private:
    // The history's step in each transaction of the meter files, live or replayed.
    void takePart(const MeterFiles::Transaction& transaction);
    void ticked(const Meter::Session& session);
    void stopped(const Meter::Session& session);
    // Runs a history write, giving the history up for the run when it fails.
    template <class Write> void guarded(Write&& write);
    void giveUp(const Platform::RuntimeError& error);

    Meter& meter;
    Notifier notices;
    std::unique_ptr<History::Store> db;
    std::unique_ptr<History::Recorder> rows;
    std::unique_ptr<BudgetWatch> watch;
    QString problem; // set once the history has been given up
    bool told = false;
};
