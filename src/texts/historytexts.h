// The sentences the user reads for what the history reports as values: its database's
// failures, the import of the log, the options file's damage; and the words of the history's
// own boxes and notifications (HistoryWords), which the program hands the history.
#pragma once

#include "history/budget.h"
#include "history/logimport.h"
#include "history/options.h"
#include "history/problem.h"
#include "history/words.h"
#include "platform/platform.h"

#include <QString>

namespace Texts {

// A failure of the history database as a path/file access error's description: "Path/File
// access error: /home/asha/History.sqlite cannot be read: disk I/O error".
QString historyProblem(const History::Problem& problem);
// The description of a run-time error: a history's problem in those words, any other error's
// own description.
QString errorDescription(const Platform::RuntimeError& error);
// The same error with that description, for the default error report.
Platform::RuntimeError described(const Platform::RuntimeError& error);

// What an import of the log into an empty history tells (how many sessions, how many lines
// could not be read); empty when there is nothing to tell or it was no import.
QString importText(const History::Reconciliation& import);
// What the History window says of a log that was too large to import: its name, its size and
// that its sessions are not in the history. Empty when none was skipped.
QString skippedLogNote(const History::Store& store);

// What is wrong with the options file or one of its keys: "WarnPercent: expected a whole
// number from 1 to 99, found "abc"".
QString optionsDamage(const HistoryOptions::Damage& damage);

// What the history tells the user itself, in these words.
class HistoryWords : public History::Words {
public:
    QString errorText(const Platform::RuntimeError& error) const override;
    QString importText(const History::Reconciliation& import) const override;
    QString settingsTariffName(const QString& problem) const override;
    QString optionsDamageText(const QString& path,
                              const QList<HistoryOptions::Damage>& damage) const override;
    QString importSummary() const override;
    QString sessionEndText(double seconds, const QString& bill) const override;
    QString endingText() const override;
    QString troubleText(Trouble trouble, const QString& problem) const override;
    History::Notice budgetWarning(const Budget::Warning& warning) const override;
    History::Notice hangUpNotice() const override;
    QString notNowLabel() const override;
};

} // namespace Texts
