// The words of what the history tells the user itself, in its boxes and notifications: it
// holds values only and asks these for the sentences. The texts room says them
// (Texts::HistoryWords); whoever makes the history hands them in.
#pragma once

#include "platform/platform.h"

#include <QList>
#include <QString>

namespace HistoryOptions {
struct Damage;
}
namespace Budget {
struct Warning;
}

namespace History {

struct Reconciliation;

// A desktop notification's two lines.
struct Notice {
    QString summary;
    QString body;
};

class Words {
public:
    virtual ~Words() = default;
    // The description of a run-time error the history met: a StoreError's problem in words,
    // any other error's own description.
    virtual QString errorText(const Platform::RuntimeError& error) const = 0;
    // What an import of the log into an empty history tells; empty when there is nothing to
    // tell.
    virtual QString importText(const Reconciliation& import) const = 0;
    // The name a session's row gives the Settings dialog's tariff where it stood in for a
    // ruleset that could not be read, and why.
    virtual QString settingsTariffName(const QString& problem) const = 0;
    // The box that tells of a damaged options file (path) and what is wrong with it.
    virtual QString optionsDamageText(const QString& path,
                                      const QList<HistoryOptions::Damage>& damage) const = 0;

    // The summary of the notification that tells of the import.
    virtual QString importSummary() const = 0;
    // The notification at a session's end: its time online and bill, as the main window shows
    // them.
    virtual QString sessionEndText(double seconds, const QString& bill) const = 0;
    // Why nothing more is recorded once the program is ending.
    virtual QString endingText() const = 0;
    // The box that tells why the history is not kept (problem: errorText's words).
    enum class Trouble {
        Busy,       // another program holds the write lock
        NotWritten, // a write failed; the history stays open
        Unusable,   // it cannot be opened at all
    };
    virtual QString troubleText(Trouble trouble, const QString& problem) const = 0;

    // The budget's warning at a level reached.
    virtual Notice budgetWarning(const Budget::Warning& warning) const = 0;
    // The notice before the budget's hang-up, and its button that puts it off.
    virtual Notice hangUpNotice() const = 0;
    virtual QString notNowLabel() const = 0;
};

} // namespace History
