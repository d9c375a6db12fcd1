#include "support/historysample.h"

#include <QRandomGenerator>
#include <cmath>

namespace HistorySample {

History::SessionRecord row(const QDateTime& start, double seconds, double bill) {
    History::SessionRecord s;
    s.setStart(start);
    s.setEnd(start.addSecs(qint64(seconds)));
    s.seconds = seconds;
    s.bill = bill;
    s.symbol = QStringLiteral("Rs.");
    s.ended = History::HowEnded::Stopped;
    return s;
}

std::vector<History::SessionRecord> sessions(int count, const QDateTime& end, int days,
                                             quint32 seed) {
    QRandomGenerator random(seed);
    std::vector<History::SessionRecord> sessions;
    sessions.reserve(size_t(count));
    const qint64 span = qint64(days) * 86400;
    const qint64 first = end.toSecsSinceEpoch() - span;
    // Spread over the whole span: a rounded step would leave the last days empty (at a
    // million sessions over ten years, 315 s instead of 315.36 s ends 4.2 days early).
    const qint64 step = std::max<qint64>(span / std::max(count, 1), 1);
    const History::HowStarted kinds[] = {History::HowStarted::Automatic,
                                         History::HowStarted::ByHand,
                                         History::HowStarted::QuickStart};
    for (int i = 0; i < count; ++i) {
        History::SessionRecord s;
        const qint64 start =
            first + span * i / std::max(count, 1) + random.bounded(qint64(step / 2 + 1));
        const int seconds = 300 + int(random.bounded(85 * 60));
        s.setStart(QDateTime::fromSecsSinceEpoch(start));
        s.setEnd(QDateTime::fromSecsSinceEpoch(start + seconds));
        s.seconds = seconds;
        s.bill = 1.26 * std::ceil(seconds / 180.0);
        s.unitsPerPulse = 1.26;
        s.pulseSeconds = 180;
        s.symbol = QStringLiteral("Rs.");
        s.how = kinds[random.bounded(3)];
        s.connection =
            random.bounded(4) == 0 ? QStringLiteral("Mobile broadband") : QStringLiteral("ppp0");
        s.ended = History::HowEnded::Stopped;
        sessions.push_back(s);
    }
    return sessions;
}

void fill(History::Store& store, int count, const QDateTime& end, int days, quint32 seed) {
    store.addAll(sessions(count, end, days, seed));
}

} // namespace HistorySample
