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

#include <QObject>
#include <memory>

class SessionHistory : public QObject {
    Q_OBJECT
public:
    explicit SessionHistory(Meter& meter, QObject* parent = nullptr);
    ~SessionHistory() override;

    // Opens the database on the first call. Throws Platform::RuntimeError.
    History::Store& store();

private:
    // The history's step in each transaction of the meter files, live or replayed.
    void takePart(const MeterFiles::Transaction& transaction);
    void ticked(const Meter::Session& session);
    void stopped(const Meter::Session& session);

    Meter& meter;
    Notifier notices;
    std::unique_ptr<History::Store> db;
    std::unique_ptr<History::Recorder> rows;
    std::unique_ptr<BudgetWatch> watch;
};
