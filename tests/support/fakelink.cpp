#include "support/fakelink.h"

#include <QTimer>

Link::Answer FakeLink::isConnected() {
    return script ? script() : Answer(up, error);
}

std::optional<LinkCounters> FakeLink::counters(int index) {
    const auto found = kernel.constFind(index);
    if (found == kernel.constEnd())
        return std::nullopt;
    return *found;
}

void FakeLink::setMeteredConnections(bool metered, const QStringList& names) {
    meterMetered = metered;
    meteredNames = names;
}

void FakeLink::hangUp(const QString& hangUpId) {
    hangUpsAsked << hangUpId;
    if (answerHangUps)
        QTimer::singleShot(0, this, [this, hangUpId, ended = hangUpEnds] {
            emit hangUpFinished(hangUpId, ended);
        });
}
