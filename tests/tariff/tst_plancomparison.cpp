// The comparison of plans: a small history priced under three plans by hand, summed per
// billing period and per year, with the cheapest plan and the savings; the period's allowance
// of volume shared by its sessions in the order they began; sessions of unknown bytes.
#include "support/testsupport.h"
#include "tariff/plancomparison.h"
#include "tariff/tariff.h"

#include <QTest>

namespace {

const QTimeZone Berlin("Europe/Berlin");

QDateTime berlin(const char* local) {
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(local), Qt::ISODate);
    return QDateTime(at.date(), at.time(), Berlin);
}

ComparedPlan plan(const char* name, const QByteArray& text) {
    const RulesetRead read = readRuleset(text, QString::fromLatin1(name) + QStringLiteral(".rst"));
    if (!read.ok())
        qFatal("%s", qPrintable(refusalText(read)));
    return {QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral(".rst"),
            read.ruleset};
}

// Per minute begun; a fee, half that and 1 per MB begun beyond 1 MB a period; the Settings
// dialog's 2 every 180 seconds.
QList<ComparedPlan> plans() {
    return {plan("minute", "default=(1,60)"),
            plan("volume", "per_connection=0.5\ndefault=(0.5,60)\nvolume_allowance=1MB\n"
                           "per_volume=(1,1MB)"),
            pulsePlan(QStringLiteral("Settings"), 2, 180)};
}

// Given out of order: the comparison sorts them. With the period starting on the 15th:
// the first in November's period, the next three in December's, the last in January's.
QList<ComparedSession> history() {
    return {
        {berlin("2027-01-10T10:00:00"), 180, std::nullopt, QStringLiteral("ppp0"), 4, {}},
        {berlin("2026-12-20T10:00:00"), 600, 800000, QStringLiteral("ppp0"), 11, {}},
        {berlin("2026-12-14T10:00:00"), 120, 600000, QStringLiteral("ppp0"), 3, {}},
        {berlin("2027-01-15T00:00:00"), 0, 2000001, QStringLiteral("Phone"), 1, {}},
        {berlin("2026-12-15T10:00:00"), 59, 700000, QStringLiteral("ppp0"), 1, {}},
    };
}

} // namespace

class TestPlanComparison : public QObject {
    Q_OBJECT

    static void compareSums(const ComparedTotals& sums, int sessions, int unknown, double paid,
                            const QList<double>& totals, int cheapest) {
        QCOMPARE(sums.sessions, sessions);
        QCOMPARE(sums.bytesUnknown, unknown);
        QCOMPARE(sums.paid, paid);
        QCOMPARE(sums.totals, totals);
        QCOMPARE(sums.cheapest, cheapest);
    }

private slots:
    void handComputed() {
        const PlanComparison c = comparePlans(history(), plans(), 15, Berlin);
        QVERIFY(!c.cancelled);
        QCOMPARE(c.plans.size(), 3);
        QCOMPARE(c.periods.size(), 3);
        QCOMPARE(c.periods[0].first, QDate(2026, 11, 15));
        QCOMPARE(c.periods[0].end, QDate(2026, 12, 15));
        // minute: 3 units; volume: 0.5 + 3 x 0.5; pulse: one pulse. The first of equal wins.
        compareSums(c.periods[0].sums, 1, 0, 3, {3, 2, 2}, 1);
        QCOMPARE(c.periods[1].first, QDate(2026, 12, 15));
        QCOMPARE(c.periods[1].end, QDate(2027, 1, 15));
        // minute: 1 + 11 + 4. volume: 1 + (0.5 + 5.5 + one block: 700 kB of the allowance were
        // used on the 15th, the 20th's 800 kB go 500 kB beyond it) + 2.5 priced by time alone.
        // pulse: 2 + 8 + 4.
        compareSums(c.periods[1].sums, 3, 1, 16, {16, 10.5, 14}, 1);
        QCOMPARE(c.periods[1].sums.saving(1), 5.5);
        QCOMPARE(c.periods[1].sums.saving(0), 0.0);
        // A new allowance: 2 MB and a byte are two blocks beyond it.
        QCOMPARE(c.periods[2].first, QDate(2027, 1, 15));
        compareSums(c.periods[2].sums, 1, 0, 1, {1, 3, 2}, 0);
        QCOMPARE(c.periods[2].sums.saving(1), -2.0);

        QCOMPARE(c.years.size(), 2);
        QCOMPARE(c.years[0].year, 2026);
        compareSums(c.years[0].sums, 4, 1, 19, {19, 12.5, 16}, 1);
        QCOMPARE(c.years[1].year, 2027);
        compareSums(c.years[1].sums, 1, 0, 1, {1, 3, 2}, 0);
        compareSums(c.whole, 5, 1, 20, {20, 15.5, 18}, 1);
        QCOMPARE(c.whole.saving(1), 4.5);
    }

    void nothingToCompare() {
        const PlanComparison c = comparePlans({}, plans(), 1, Berlin);
        QVERIFY(c.periods.isEmpty());
        compareSums(c.whole, 0, 0, 0, {0, 0, 0}, 0);
        const PlanComparison none = comparePlans(history(), {}, 1, Berlin);
        QCOMPARE(none.periods.size(), 2); // December and January
        QCOMPARE(none.whole.cheapest, -1);
        QCOMPARE(none.whole.paid, 20.0);
    }

    // A period starting on the 1st holds the calendar month; the local date decides, not UTC's.
    void periodsByLocalDate() {
        const QList<ComparedSession> sessions = {
            {berlin("2026-12-31T23:30:00"), 60, 0, QString(), 2, {}},
            {berlin("2027-01-01T00:30:00"), 60, 0, QString(), 2, {}},
        };
        const PlanComparison c = comparePlans(sessions, plans(), 1, Berlin);
        QCOMPARE(c.periods.size(), 2);
        QCOMPARE(c.periods[0].first, QDate(2026, 12, 1));
        QCOMPARE(c.periods[1].first, QDate(2027, 1, 1));
        QCOMPARE(c.years.size(), 2);
    }

    void progressAndCancel() {
        QList<ComparedSession> many;
        for (int i = 0; i < 1000; ++i)
            many.append({berlin("2026-12-01T10:00:00").addSecs(i * 3600), 60, 0, QString(), 1, {}});
        QList<qsizetype> told;
        const PlanComparison done =
            comparePlans(many, plans(), 1, Berlin, [&](qsizetype priced, qsizetype all) {
                told.append(priced);
                return all == 1000;
            });
        QVERIFY(!done.cancelled);
        QCOMPARE(told.front(), 0);
        QCOMPARE(told.back(), 1000);
        QCOMPARE(done.whole.sessions, 1000);

        const PlanComparison stopped = comparePlans(
            many, plans(), 1, Berlin, [](qsizetype priced, qsizetype) { return priced < 500; });
        QVERIFY(stopped.cancelled);
        QVERIFY(stopped.periods.isEmpty());
        QCOMPARE(stopped.whole.sessions, 0);
    }

    // A session under the Settings dialog's pulse is priced again as the bill tick priced it:
    // its counter, the time online and one pulse, integer-divided by the pulse. Pulses of half
    // seconds round to the even neighbour, and the counter with them.
    void pulseBillIsTheTicks() {
        for (const double pulse : {180.0, 1.0, 2.5, 3.5, 60.0, 7.5}) {
            for (double seconds = 0; seconds <= 1000; ++seconds) {
                const double tick = 1.26 * Tariff::integerDivide(seconds + pulse, pulse);
                if (pulseBill(1.26, pulse, seconds) != tick)
                    QFAIL(qPrintable(QStringLiteral("pulse %1, %2 s").arg(pulse).arg(seconds)));
            }
        }
        QVERIFY(sameToTheCent(2.52, 1.26 * 2));
        QVERIFY(sameToTheCent(2.524, 2.52));
        QVERIFY(!sameToTheCent(2.53, 2.52));
    }

    // The pulse's length rounded as the bill tick rounds it, halves to the even neighbour.
    void pulseRounding_data() {
        QTest::addColumn<double>("pulse");
        QTest::addColumn<qint64>("lengthMs");
        QTest::newRow("whole") << 180.0 << qint64(180000);
        QTest::newRow("2.5 to 2") << 2.5 << qint64(2000);
        QTest::newRow("3.5 to 4") << 3.5 << qint64(4000);
        QTest::newRow("0.4: once") << 0.4 << qint64(0);
    }
    void pulseRounding() {
        QFETCH(double, pulse);
        QFETCH(qint64, lengthMs);
        const ComparedPlan p = pulsePlan(QStringLiteral("Settings"), 1.26, pulse);
        QCOMPARE(p.ruleset.defaults.size(), 1);
        QCOMPARE(p.ruleset.defaults[0].rate, (RulesetRate{1.26, lengthMs}));
        QVERIFY(p.file.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlanComparison)
#include "tst_plancomparison.moc"
