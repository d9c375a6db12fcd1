// Period totals in local time (Europe/Berlin, with its daylight-saving changes), sessions
// split by the second where they cross midnight or a billing period's first day, and the
// estimate for the running period.
#include "history/statistics.h"
#include "support/historysample.h"
#include "support/testsupport.h"

#include <QTest>

using namespace History;

namespace {
// The zone the test runs in (TZ), held as the program holds it.
const QTimeZone berlin("Europe/Berlin");
// A session whose time online is its span and whose bill is one unit per second, so that
// every share reads as seconds.
SessionRecord session(const QDateTime& start, const QDateTime& end) {
    const double seconds = double(start.secsTo(end));
    SessionRecord s = HistorySample::row(start, seconds, seconds);
    s.setEnd(end);
    s.symbol.clear();
    return s;
}
} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void periods_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("startDay");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<qint64>("seconds");

        QTest::newRow("day of the spring change: 23 hours")
            << "day" << QDate(2026, 3, 29) << 1 << at(2026, 3, 29, 0) << at(2026, 3, 30, 0)
            << 23 * 3600LL;
        QTest::newRow("day of the autumn change: 25 hours")
            << "day" << QDate(2026, 10, 25) << 1 << at(2026, 10, 25, 0) << at(2026, 10, 26, 0)
            << 25 * 3600LL;
        QTest::newRow("week from Monday")
            << "week" << QDate(2026, 12, 24) << 1 << at(2026, 12, 21, 0) << at(2026, 12, 28, 0)
            << 7 * 86400LL;
        QTest::newRow("month of February")
            << "month" << QDate(2026, 2, 10) << 1 << at(2026, 2, 1, 0) << at(2026, 3, 1, 0)
            << 28 * 86400LL;
        QTest::newRow("billing period from the 1st")
            << "billing" << QDate(2026, 3, 31) << 1 << at(2026, 3, 1, 0) << at(2026, 4, 1, 0)
            << 31 * 86400LL - 3600;
        QTest::newRow("billing period from the 15th, on the 15th")
            << "billing" << QDate(2026, 3, 15) << 15 << at(2026, 3, 15, 0) << at(2026, 4, 15, 0)
            << 31 * 86400LL - 3600;
        QTest::newRow("billing period from the 15th, on the 14th")
            << "billing" << QDate(2026, 3, 14) << 15 << at(2026, 2, 15, 0) << at(2026, 3, 15, 0)
            << 28 * 86400LL;
        QTest::newRow("billing period from the 15th across the new year")
            << "billing" << QDate(2027, 1, 3) << 15 << at(2026, 12, 15, 0) << at(2027, 1, 15, 0)
            << 31 * 86400LL;
        QTest::newRow("billing start day above 28 is held at 28")
            << "billing" << QDate(2026, 3, 30) << 31 << at(2026, 3, 28, 0) << at(2026, 4, 28, 0)
            << 31 * 86400LL - 3600;
    }
    void periods() {
        QFETCH(QString, kind);
        QFETCH(QDate, day);
        QFETCH(int, startDay);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(qint64, seconds);
        const Period p = kind == "day"     ? dayOf(day, berlin)
                         : kind == "week"  ? weekOf(day, berlin)
                         : kind == "month" ? monthOf(day, berlin)
                                           : billingPeriodOf(day, startDay, berlin);
        QCOMPARE(p.start, start);
        QCOMPARE(p.end, end);
        QCOMPARE(p.start.secsTo(p.end), seconds);
    }

    // A session over midnight and over the spring change: 28 March 23:00 to 30 March 01:00
    // is 25 hours, of which the 29th holds 23.
    void sessionSplitByTheSecond_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("startDay");
        QTest::addColumn<QList<double>>("shares"); // of the days, then of the two periods

        QTest::newRow("over two midnights and the spring change")
            << at(2026, 3, 28, 23) << at(2026, 3, 30, 1) << 1
            << QList<double>{3600, 23 * 3600, 3600, 25 * 3600, 0};
        QTest::newRow("over the first of the month, periods from the 1st")
            << at(2026, 3, 31, 23, 30) << at(2026, 4, 1, 0, 30) << 1
            << QList<double>{1800, 1800, 0, 1800, 1800};
        QTest::newRow("over the 15th, periods from the 15th")
            << at(2026, 3, 14, 23, 30) << at(2026, 3, 15, 0, 30) << 15
            << QList<double>{1800, 1800, 0, 1800, 1800};
    }
    void sessionSplitByTheSecond() {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, startDay);
        QFETCH(QList<double>, shares);
        const std::vector<SessionRecord> sessions{session(start, end)};
        QList<double> got;
        for (int d = 0; d < 3; ++d)
            got << totalsIn(sessions, dayOf(start.date().addDays(d), berlin)).money;
        const Period first = billingPeriodOf(start.date(), startDay, berlin);
        got << totalsIn(sessions, first).money
            << totalsIn(sessions, billingPeriodOf(first.end.date(), startDay, berlin)).money;
        QCOMPARE(got, shares);
        // Nothing is lost or counted twice: the shares add up to the whole.
        QCOMPARE(got[3] + got[4], double(start.secsTo(end)));
        QCOMPARE(totalsIn(sessions, dayOf(start.date(), berlin)).sessions, 1);
        QCOMPARE(totalsIn(sessions, dayOf(end.date(), berlin)).sessions, 0);
    }

    // The shares follow the span, the time online keeps its own measure.
    void timeOnlineSharedLikeTheBill() {
        SessionRecord s = session(at(2026, 5, 1, 23), at(2026, 5, 2, 1));
        s.seconds = 7000;
        s.bill = 10;
        const Totals t = totalsIn({s}, dayOf(QDate(2026, 5, 2), berlin));
        QCOMPARE(t.money, 5.0);
        QCOMPARE(t.seconds, 3500.0);
    }

    // Bytes are shared as the bill is; a session without known bytes is counted apart, so that
    // a sum over unknown bytes never reads as none carried.
    void bytesSharedLikeTheBill() {
        SessionRecord known = session(at(2026, 5, 1, 23), at(2026, 5, 2, 1));
        known.bytesReceived = 3'000'000'000;
        known.bytesSent = 1000;
        const SessionRecord unknown = session(at(2026, 5, 2, 8), at(2026, 5, 2, 9));
        Totals t = totalsIn({known, unknown}, dayOf(QDate(2026, 5, 2), berlin));
        QCOMPARE(t.received, 1'500'000'000.0);
        QCOMPARE(t.sent, 500.0);
        QCOMPARE(t.bytesKnown, 1);
        QCOMPARE(t.bytesUnknown, 1);
        t = totalsIn({unknown}, dayOf(QDate(2026, 5, 2), berlin));
        QCOMPARE(t.received, 0.0);
        QCOMPARE(t.bytesKnown, 0);
        QCOMPARE(t.bytesUnknown, 1);
        QCOMPARE(totalsIn({unknown}, dayOf(QDate(2026, 5, 3), berlin)).bytesUnknown, 0); // no share
        const Projection p = project({known}, monthOf(QDate(2026, 5, 1), berlin),
                                     at(2026, 5, 2, 12)); // 2 of 31 days
        QCOMPARE(p.projected.received, 3'000'000'000.0 * 31 / 2);
    }

    void sessionOfNoLengthCountsWhereItStarts() {
        SessionRecord s = session(at(2026, 5, 2, 0), at(2026, 5, 2, 0));
        s.bill = 2.52;
        QCOMPARE(totalsIn({s}, dayOf(QDate(2026, 5, 2), berlin)).money, 2.52);
        QCOMPARE(totalsIn({s}, dayOf(QDate(2026, 5, 1), berlin)).money, 0.0);
    }

    void projection_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("daysBegun");
        QTest::addColumn<double>("soFar");
        QTest::addColumn<double>("projected");
        // December, period from the 1st (31 days): 10 hours online on the 1st.
        QTest::newRow("first day") << at(2026, 12, 1, 20) << 1 << 36000.0 << 31 * 36000.0;
        QTest::newRow("tenth day") << at(2026, 12, 10, 12) << 10 << 36000.0 << 3.1 * 36000;
        QTest::newRow("last day") << at(2026, 12, 31, 23) << 31 << 36000.0 << 36000.0;
    }
    void projection() {
        QFETCH(QDateTime, now);
        QFETCH(int, daysBegun);
        QFETCH(double, soFar);
        QFETCH(double, projected);
        const std::vector<SessionRecord> sessions{
            session(at(2026, 12, 1, 8), at(2026, 12, 1, 18)),
            session(at(2027, 1, 1, 8), at(2027, 1, 1, 9)), // the next period
        };
        const Projection p = project(sessions, billingPeriodOf(now.date(), 1, berlin), now);
        QCOMPARE(p.days, 31);
        QCOMPARE(p.daysBegun, daysBegun);
        QCOMPARE(p.soFar.money, soFar);
        QCOMPARE(p.projected.money, projected);
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
