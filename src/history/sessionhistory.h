// The history's part in the running program. Its row of a session is written inside the
// meter files' transactions (the start, the stop, the crash recovery), so that a kill never
// leaves a session in the history twice or not at all; the ticks bring the row up to date. It
// watches the budget at every tick and tells the end of a session when the user asks for that.
//
// The database is opened at its first use, not at start-up: by the first transaction of the
// meter files (a kill's replay, the crash question's answer, a session's start, Reset Log) or
// by the History window; so a run that meters nothing never loads SQLite. A history created
// beside an existing log takes in the log's sessions in the transaction that creates it.
//
// Each opening, and the next change after any failed write of the history (a full disk, an
// I/O error, another program holding its write lock), brings the history up to date with the
// log (History::reconcile): the meter files hold the money, and the history follows them.
#pragma once

#include "engine/meter.h"
#include "files/meterstore.h"
#include "history/budget.h"
#include "history/historystore.h"
#include "history/logimport.h"
#include "history/notifier.h"
#include "history/recorder.h"
#include "history/words.h"
#include "platform/localzone.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class SessionHistory : public QObject {
    Q_OBJECT
public:
    // Where the history's notices go.
    Notifier& notifier() { return notices; }
    // The options file, as every reader of the options follows it.
    HistoryOptions::Reader& options() { return optionsFile; }
    // The history of the meter's sessions, beside its meter files and a part of their
    // transactions while it lives; the services give its clock and message boxes, the words
    // what those say.
    SessionHistory(Meter& meter, Platform::Services& services, const History::Words& words,
                   QObject* parent = nullptr);
    ~SessionHistory() override;

    // Opens the database on the first call; null when it cannot be used. The meter never
    // waits on the history: the meter files hold the money, the history only describes it, so
    // a history that cannot be opened or written is told once, and tried again (and brought up
    // to date from the log) at the next change.
    History::Store* store();
    // The same, asked for by the user (the History window): a history whose import of the log
    // was cancelled in this run is tried again, with the import.
    History::Store* storeForUser();
    // Told how the import of a long log into a new history goes, and asked whether to go on
    // (a window with a Cancel button). A cancelled import leaves no history for this run but
    // for the user's asking again; the sessions are in the log, and the next import reads them.
    void setImportProgress(History::ImportProgress progress) {
        importProgress = std::move(progress);
    }
    // How a row names the ruleset refused at its session's start, in the user's words (which
    // the history holds none of); a row keeps no reason without it.
    void setRefusalText(std::function<QString(const RulesetRefusal&)> text) {
        refusalText = std::move(text);
    }
    // Whether the import was cancelled and the history is so not open.
    bool importCancelled() const { return cancelled; }
    // The running session's row as it is followed at every tick; null when none runs.
    const History::SessionRecord* runningSession() const;
    // Why the history cannot be used, shown at once (for a user who asked for the history).
    void tellProblem();
    // The program's clean end: the database is closed, which writes its journal back into the
    // file and removes the journal's files. Nothing is recorded after this.
    void close();
    // The options of Tolvaro.conf that the meter follows: which connections are metered, and
    // how often the bytes are read (at every tick under a budget by volume).
    void applyOptions();

private:
    // The history's step in each transaction of the meter files, live or replayed.
    void takePart(const MeterFiles::Transaction& transaction);
    // A session's start and stop as rows: live from the meter, or replayed from the key alone.
    void recordStart(const MeterFiles::Transaction& transaction);
    void recordStop(const MeterFiles::Transaction& transaction);
    void completeKilled(History::HowEnded how, double bill);
    void ticked(const Meter::Session& session);
    void stopped(const Meter::Session& session);
    // Runs a history write; when it fails, the history is brought up to date at the next change.
    template <class Write> void guarded(Write&& write);
    // Opens the history, creating it (and reading the log into it) where there is none yet.
    void open();
    // Brings the history up to date with the log, after a failure.
    void reconcile();
    // Shows what the log's import has to say once the running code is done.
    void tellLater(const QString& imported);
    void failed(const Platform::RuntimeError& error);

    Meter& meter;
    Platform::Services& services;
    const History::Words& words;
    HistoryOptions::Reader optionsFile{meter.meterFiles().folders(), services, words};
    LocalZone localZone;     // the billing period's midnights, checked again at each session
    int transactionStep = 0; // the number of this history's step in the meter files' transactions
    Notifier notices;
    std::unique_ptr<History::Store> db;
    std::unique_ptr<History::Recorder> rows;
    std::unique_ptr<BudgetWatch> watch;
    std::function<QString(const RulesetRefusal&)> refusalText;
    QString problem;     // why the history could not be opened or written, until it works again
    bool behind = false; // a write failed: the history lacks what the log holds
    bool recheckAfter = false; // ... and the change now made may complete it, once in the log
    bool busy = false;         // ... because another program holds its write lock
    bool told = false;
    History::ImportProgress importProgress;
    bool opening = false;   // the import runs: the history is not there yet for anyone else
    bool refused = false;   // ... and was asked for meanwhile: what was left out is in the log
    bool cancelled = false; // the import was cancelled: not opened again unless asked for
};
