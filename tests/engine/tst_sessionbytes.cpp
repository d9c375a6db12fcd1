// A session's byte count from the readings of its link's counters: segments across resets and
// links made anew, the final figures of a removed link, and unknown without a link.
#include "engine/sessionbytes.h"
#include "engine/sessionbytesfile.h"

#include <QTest>

namespace QTest {
template <> char* toString(const std::optional<LinkCounters>& c) {
    return c ? qstrdup(QByteArray::number(c->received) + " received, " +
                       QByteArray::number(c->sent) + " sent")
             : qstrdup("unknown");
}
} // namespace QTest

// One step: a reading ("take") or the removal of a link ("removed"), with its counters.
struct Step {
    QString what;
    int index;
    quint64 received;
    quint64 sent;
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Steps)

class TestSessionBytes : public QObject {
    Q_OBJECT
private slots:
    void segments_data();
    void segments();
    void unknownWithoutLink();
    void takenUpFromItsState();
    void stateRecord_data();
    void stateRecord();
};

void TestSessionBytes::segments_data() {
    QTest::addColumn<Steps>("steps"); // after a start on link 5 at 1000 received, 500 sent
    QTest::addColumn<quint64>("received");
    QTest::addColumn<quint64>("sent");
    QTest::newRow("no reading yet") << Steps{} << quint64(0) << quint64(0);
    QTest::newRow("counted from the start")
        << Steps{{"take", 5, 1500, 600}, {"take", 5, 4000, 900}} << quint64(3000) << quint64(400);
    QTest::newRow("same reading twice")
        << Steps{{"take", 5, 1500, 600}, {"take", 5, 1500, 600}} << quint64(500) << quint64(100);
    QTest::newRow("counters reset")
        << Steps{{"take", 5, 1500, 600}, {"take", 5, 200, 30}} << quint64(700) << quint64(130);
    QTest::newRow("one counter lower is a reset of both")
        << Steps{{"take", 5, 1500, 600}, {"take", 5, 1600, 10}} << quint64(2100) << quint64(110);
    QTest::newRow("reset twice") << Steps{{"take", 5, 2000, 500},
                                          {"take", 5, 100, 100},
                                          {"take", 5, 50, 50}}
                                 << quint64(1150) << quint64(150);
    QTest::newRow("link made anew")
        << Steps{{"take", 5, 1500, 600}, {"take", 9, 40, 20}, {"take", 9, 80, 30}} << quint64(580)
        << quint64(130);
    QTest::newRow("link removed with its last figures")
        << Steps{{"take", 5, 1500, 600}, {"removed", 5, 1700, 650}} << quint64(700) << quint64(150);
    QTest::newRow("stale reading after removal")
        << Steps{{"removed", 5, 1700, 650}, {"take", 5, 1800, 700}} << quint64(700) << quint64(150);
    QTest::newRow("another link's removal")
        << Steps{{"take", 5, 1500, 600}, {"removed", 7, 99999, 99999}} << quint64(500)
        << quint64(100);
    QTest::newRow("removed, then made anew")
        << Steps{{"removed", 5, 1700, 650}, {"take", 6, 300, 100}, {"removed", 6, 400, 120}}
        << quint64(1100) << quint64(270);
    QTest::newRow("64-bit counters") << Steps{{"take", 5, 6'000'000'000'000, 5'000'000'000}}
                                     << quint64(5'999'999'999'000) << quint64(4'999'999'500);
}

void TestSessionBytes::segments() {
    QFETCH(Steps, steps);
    QFETCH(quint64, received);
    QFETCH(quint64, sent);
    SessionBytes session;
    session.start(5, {1000, 500});
    LinkCounters seen{};
    for (const Step& step : steps) {
        if (step.what == "take")
            session.take(step.index, {step.received, step.sent});
        else
            session.linkRemoved(step.index, {step.received, step.sent});
        // Never backwards.
        QVERIFY(session.total()->received >= seen.received && session.total()->sent >= seen.sent);
        seen = *session.total();
    }
    QCOMPARE(session.total(), (std::optional<LinkCounters>{{received, sent}}));
}

void TestSessionBytes::unknownWithoutLink() {
    SessionBytes session;
    QVERIFY(!session.known());
    session.take(5, {100, 100});
    session.linkRemoved(5, {100, 100});
    QCOMPARE(session.total(), std::nullopt);
    session.start(5, {100, 100});
    QCOMPARE(session.total(), (std::optional<LinkCounters>{{0, 0}}));
    session.clear();
    QCOMPARE(session.total(), std::nullopt);
}

// Another process takes the count up from its state and counts on as the session would.
void TestSessionBytes::takenUpFromItsState() {
    SessionBytes session;
    QCOMPARE(session.state(), std::nullopt);
    session.start(5, {1000, 500});
    session.take(5, {1500, 600});
    const SessionBytes::State atStart{5, {1000, 500}, {}};
    QCOMPARE(session.state(), atStart); // readings within a segment leave it as it was
    session.take(5, {200, 30});         // a reset: a new segment
    const SessionBytes::State afterReset{5, {}, {500, 100}};
    QCOMPARE(session.state(), afterReset);
    session.take(5, {400, 60});
    SessionBytes resumed = SessionBytes::resumed(*session.state());
    resumed.take(5, {400, 60});
    QCOMPARE(resumed.total(), session.total());
    session.linkRemoved(5, {450, 70});
    QCOMPARE(session.state(), (SessionBytes::State{0, {}, {950, 170}}));
}

void TestSessionBytes::stateRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a state") << QByteArray("bytes 7 100 200 300 400\n") << true;
    QTest::newRow("no link") << QByteArray("bytes 0 0 0 300 400\n") << true;
    QTest::newRow("64-bit figures") << QByteArray("bytes 3 18446744073709551615 1 2 3\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no line end") << QByteArray("bytes 7 100 200 300 400") << false;
    QTest::newRow("a field short") << QByteArray("bytes 7 100 200 300\n") << false;
    QTest::newRow("a field more") << QByteArray("bytes 7 100 200 300 400 5\n") << false;
    QTest::newRow("other word") << QByteArray("bites 7 100 200 300 400\n") << false;
    QTest::newRow("negative") << QByteArray("bytes 7 -100 200 300 400\n") << false;
    QTest::newRow("plus sign") << QByteArray("bytes 7 +100 200 300 400\n") << false;
    QTest::newRow("not a number") << QByteArray("bytes 7 1e3 200 300 400\n") << false;
    QTest::newRow("beyond 64 bits") << QByteArray("bytes 3 18446744073709551616 1 2 3\n") << false;
    QTest::newRow("index too large") << QByteArray("bytes 2147483648 1 2 3 4\n") << false;
    QTest::newRow("leading zero") << QByteArray("bytes 7 0100 200 300 400\n") << false;
    QTest::newRow("two blanks") << QByteArray("bytes 7  100 200 300 400\n") << false;
    QTest::newRow("carriage return") << QByteArray("bytes 7 100 200 300 400\r\n") << false;
}

// The record's one line, read back exactly, and anything else refused rather than misread.
void TestSessionBytes::stateRecord() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const std::optional<SessionBytes::State> state = SessionBytesFile::parse(bytes);
    QCOMPARE(state.has_value(), valid);
    if (valid)
        QCOMPARE(SessionBytesFile::format(*state), bytes);
}

QTEST_APPLESS_MAIN(TestSessionBytes)
#include "tst_sessionbytes.moc"
