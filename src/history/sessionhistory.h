// The history's part in the running program: it records every session of the meter from the
// meter's signals, completes the row that a killed run left open, watches the budget at every
// tick and tells the end of a session when the user asks for that.
//
// Start-up opens the database once the meter files have been found, and a history created
// beside an existing log takes in the log's sessions.
#pragma once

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
    // An empty path means History.sqlite beside the meter files.
    explicit SessionHistory(Meter& meter, const QString& databasePath = {},
                            QObject* parent = nullptr);
    ~SessionHistory() override;

    // Opens the database on the first call. Throws Platform::RuntimeError.
    History::Store& store();
    BudgetWatch& budget();
    Notifier& notifier() { return notices; }
    const History::Recorder* recorder() const { return rows.get(); }

    // The row a killed run left open gets the outcome of the crash question: recovered with
    // the bill that went into the total, declined, or a damaged crash file (no bill).
    void completeCrashedSession(History::HowEnded how, double bill);

    static QString SessionEndText(const Meter::Session& session);

private:
    void started(const Meter::Session& session);
    void ticked(const Meter::Session& session);
    void stopped(const Meter::Session& session);

    Meter& meter;
    QString path;
    Notifier notices;
    std::unique_ptr<History::Store> db;
    std::unique_ptr<History::Recorder> rows;
    std::unique_ptr<BudgetWatch> watch;
};
