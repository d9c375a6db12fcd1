// The words of what the history tells the user itself, in its boxes and notifications: it
// holds values only and asks these for the sentences. The texts room says them
// (Texts::HistoryWords); whoever makes the history hands them in.
#pragma once

#include "platform/platform.h"

#include <QString>

namespace History {

class Words {
public:
    virtual ~Words() = default;
    // The description of a run-time error the history met: a StoreError's problem in words,
    // any other error's own description.
    virtual QString errorText(const Platform::RuntimeError& error) const = 0;
};

} // namespace History
