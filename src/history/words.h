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

namespace History {

struct Reconciliation;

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
};

} // namespace History
