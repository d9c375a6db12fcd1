// SIGTERM, which the session sends at logout and the system at shutdown, ended the program at
// once by default: the history's database stayed open and left its journal files beside it.
// This turns the signal into a call on the event loop, where the program ends as the window's
// close ends it.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TerminationSignal : public QObject {
public:
    // From now until this object goes, SIGTERM calls onSignal on this thread's event loop
    // (modal boxes' loops included). Only one may exist at a time.
    explicit TerminationSignal(std::function<void()> onSignal);
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;
    // SIGTERM ends the program at once again.
    ~TerminationSignal() override;

private:
    std::function<void()> callback;
    QSocketNotifier* notifier = nullptr;
};
