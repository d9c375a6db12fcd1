// A link of the test's own in place of the machine's: what isConnected() and current() answer
// and what the kernel's counters read are set by the test, and a hang-up is recorded and
// answered as the test says. Nothing here touches the host's network or buses.
#pragma once

#include "link/link.h"

#include <QHash>
#include <QStringList>
#include <functional>

class FakeLink : public Link {
    Q_OBJECT
public:
    using Link::Link;

    // isConnected(): the script's answer when there is one, else `up` with `error`.
    std::function<Answer()> script;
    bool up = false;
    int error = 0;
    // Sets the answer and tells the meter, as the machine's sources do when a link comes or
    // goes.
    void setUp(bool on) {
        up = on;
        emit changed();
    }

    Connection connection;           // what current() answers
    QHash<int, LinkCounters> kernel; // what counters() reads, by link index

    // The last metered-connection choice handed in.
    bool meterMetered = false;
    QStringList meteredNames;

    // Each hangUp() asked, in order; each is answered from the event loop with `hangUpEnds`,
    // unless `answerHangUps` is off (a connection manager that never answers).
    QStringList hangUpsAsked;
    bool answerHangUps = true;
    bool hangUpEnds = true;

    Answer isConnected() override;
    Connection current() const override { return connection; }
    std::optional<Carrier> carrierNow; // what carrier() answers: a modem's, or none
    std::optional<Carrier> carrier() const override { return carrierNow; }
    std::optional<LinkCounters> counters(int index) override;
    void setMeteredConnections(bool metered, const QStringList& names) override;
    void hangUp(const QString& hangUpId) override;
};
