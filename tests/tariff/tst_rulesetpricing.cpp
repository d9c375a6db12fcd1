// Pricing sessions by rulesets: which rule prices each unit, when units begin, and what the
// bill adds up to. Every session runs in Berlin's zone, whose daylight-saving changes are known.
#include "referencepricing.h"
#include "support/testsupport.h"
#include "tariff/rulesetpricer.h"
#include "tariff/rulesetquote.h"
#include "tariff/tariff.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QTimeZone Berlin("Europe/Berlin");

Ruleset rulesetOf(const QByteArray& text) {
    const RulesetRead read = readRuleset(text, QStringLiteral("test.rst"));
    if (!read.ok())
        qFatal("%s", qPrintable(refusalText(read)));
    return read.ruleset;
}

QDateTime berlin(const QString& local) {
    return QDateTime(QDate::fromString(local.left(10), Qt::ISODate),
                     QTime::fromString(local.mid(11), Qt::ISODate), Berlin);
}

// A ruleset of a few rules drawn at random: weekdays, dates and days from Easter, spans that
// wrap, end at HH:59 or 24:00, AFTER times, units of 1 s to 7 min and some once-only rates;
// defaults that wait, or none at all.
QByteArray randomRuleset(QRandomGenerator& random) {
    const auto pick = [&random](int below) { return int(random.bounded(below)); };
    const auto rate = [&](bool after) {
        QByteArray text = "(" + QByteArray::number(1 + pick(30)) + "," +
                          QByteArray::number(pick(12) == 0 ? 0 : 1 + pick(pick(2) ? 7 : 420));
        if (after)
            text += "," + QByteArray::number(pick(3) == 0 ? 0.5 + pick(4000) : pick(4000));
        return text + ")";
    };
    const auto minute = [&](bool end) {
        if (end && pick(6) == 0)
            return QByteArray("24:00");
        const int hour = pick(24);
        const int minutes = pick(3) == 0 ? 59 : pick(60);
        return QByteArray::number(hour) + ":" + QByteArray::number(minutes).rightJustified(2, '0');
    };
    static const char* const days[] = {
        "",           "monday",           "friday..monday", "saturday",
        "12/24..1/1", "easter, easter+1", "tuesday, 10/4"};
    QByteArray text;
    if (pick(3) == 0)
        text += "per_connection=0.5\n";
    if (pick(4) == 0)
        text += "flat_init_costs=" + rate(false) + "\n";
    const int rules = 1 + pick(6);
    for (int i = 0; i < rules; ++i) {
        if (pick(4) == 0) {
            text += "default=" + rate(pick(2)) + "\n";
            continue;
        }
        const QByteArray span = pick(5) == 0 ? QByteArray() : minute(false) + ".." + minute(true);
        text += QByteArray("on (") + days[pick(7)] + ") between (" + span + ") use " +
                rate(pick(3) == 0) + "\n";
    }
    return text;
}

// Rates that tell the rules apart: the default costs 1 a minute, a matching rule costs 2.
const QByteArray Weekend = "default=(1,60)\non (saturday..sunday) between () use (2,60)\n";

} // namespace

class TestRulesetPricing : public QObject {
    Q_OBJECT

    static void row(const char* name, const QByteArray& ruleset, const char* start, qint64 seconds,
                    double bill, qint64 bytes = 0, qint64 before = 0) {
        QTest::newRow(name) << ruleset << QString::fromLatin1(start) << seconds << bytes << before
                            << bill;
    }

private slots:
    void bill_data() {
        QTest::addColumn<QByteArray>("ruleset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("before");
        QTest::addColumn<double>("bill");

        // Units begin at 0, P, 2P ...; each is charged from its first second.
        const QByteArray pulse = "default=(1.26,180)";
        row("default: first second", pulse, "2026-12-25T10:00:00", 0, 1.26);
        row("default: last second of a unit", pulse, "2026-12-25T10:00:00", 179, 1.26);
        row("default: a unit begins", pulse, "2026-12-25T10:00:00", 180, 2.52);
        row("default: third unit", pulse, "2026-12-25T10:00:00", 360, 3.78);

        const QByteArray wednesday = "default=(1,60)\non (wednesday) between () use (2,60)";
        row("weekday: that day", wednesday, "2026-12-23T10:00:00", 0, 2);
        row("weekday: another day", wednesday, "2026-12-24T10:00:00", 0, 1);
        const QByteArray workdays = "default=(1,60)\non (monday..friday) between () use (2,60)";
        row("weekday range: inside", workdays, "2026-12-25T10:00:00", 0, 2);
        row("weekday range: outside", workdays, "2026-12-26T10:00:00", 0, 1);
        const QByteArray longWeekend = "default=(1,60)\non (friday..monday) between () use (2,60)";
        row("weekday range wrapping: Saturday", longWeekend, "2026-12-26T10:00:00", 0, 2);
        row("weekday range wrapping: Monday", longWeekend, "2026-12-28T10:00:00", 0, 2);
        row("weekday range wrapping: Tuesday", longWeekend, "2026-12-29T10:00:00", 0, 1);
        row("weekday list", "default=(1,60)\non (tuesday, thursday,) between () use (2,60)",
            "2026-12-24T10:00:00", 0, 2);

        row("date MM/DD", "default=(1,60)\non (12/24) between () use (2,60)", "2026-12-24T10:00:00",
            0, 2);
        row("date MM/DD, the day after", "default=(1,60)\non (12/24) between () use (2,60)",
            "2026-12-25T10:00:00", 0, 1);
        row("date DD.MM", "default=(1,60)\non (24.12) between () use (2,60)", "2026-12-24T10:00:00",
            0, 2);
        row("date one-digit parts", "default=(1,60)\non (1/6) between () use (2,60)",
            "2027-01-06T10:00:00", 0, 2);
        const QByteArray christmas = "default=(1,60)\non (12/24..12/26) between () use (2,60)";
        row("date range: last day", christmas, "2026-12-26T23:59:59", 0, 2);
        row("date range: day after", christmas, "2026-12-27T00:00:00", 0, 1);
        const QByteArray newYear = "default=(1,60)\non (31.12..2.1) between () use (2,60)";
        row("date range over the new year: Dec 31", newYear, "2026-12-31T10:00:00", 0, 2);
        row("date range over the new year: Jan 1", newYear, "2027-01-01T10:00:00", 0, 2);
        row("date range over the new year: Jan 3", newYear, "2027-01-03T10:00:00", 0, 1);
        row("date range over the new year: Dec 30", newYear, "2026-12-30T10:00:00", 0, 1);
        row("unit beginning in the new year", newYear, "2027-01-02T23:59:00", 60, 3);

        const QByteArray easter =
            "default=(1,60)\non (easter-2, easter, easter+1, easter+50) between () use (2,60)";
        row("Easter Sunday 2026", easter, "2026-04-05T10:00:00", 0, 2);
        row("Easter Monday 2026", easter, "2026-04-06T10:00:00", 0, 2);
        row("Good Friday 2026", easter, "2026-04-03T10:00:00", 0, 2);
        row("Easter Saturday 2026", easter, "2026-04-04T10:00:00", 0, 1);
        row("Easter Monday 2027", easter, "2027-03-29T10:00:00", 0, 2);
        row("2026's Easter Monday in 2027", easter, "2027-04-06T10:00:00", 0, 1);
        row("Good Friday 2025", easter, "2025-04-18T10:00:00", 0, 2);
        row("Whit Monday 2024", easter, "2024-05-20T10:00:00", 0, 2);
        row("Easter Monday 2038", easter, "2038-04-26T10:00:00", 0, 2);

        // a <= T <= b, both at the start of their minute.
        const QByteArray office = "default=(1,60)\non () between (8:00..18:00) use (2,60)";
        row("span: its first second", office, "2026-12-25T08:00:00", 0, 2);
        row("span: the second before", office, "2026-12-25T07:59:59", 0, 1);
        row("span: its end minute's start", office, "2026-12-25T18:00:00", 0, 2);
        row("span: a second after its end", office, "2026-12-25T18:00:01", 0, 1);
        const QByteArray evening = "default=(1,60)\non () between (20:00..23:59) use (2,60)";
        row("span ending 23:59: the last second", evening, "2026-12-25T23:59:59", 0, 2);
        row("span ending 23:58: a second after",
            "default=(1,60)\non () between "
            "(20:00..23:58) use (2,60)",
            "2026-12-25T23:58:01", 0, 1);
        const QByteArray nights =
            "default=(1,60)\non (monday..friday) between (21:00..05:00) use (2,60)";
        row("span over midnight: Monday morning", nights, "2026-12-28T00:30:00", 0, 2);
        row("span over midnight: its end", nights, "2026-12-28T05:00:00", 0, 2);
        row("span over midnight: after its end", nights, "2026-12-28T05:00:01", 0, 1);
        row("span over midnight: Friday night", nights, "2026-12-25T22:00:00", 0, 2);
        row("span over midnight: not Saturday morning", nights, "2026-12-26T00:30:00", 0, 1);
        row("span over midnight: the day before its start", nights, "2026-12-29T20:59:59", 0, 1);
        // Friday 23:59, 00:00 Saturday (default), 00:01 Saturday (default): 2 + 1 + 1.
        row("session into Saturday", nights, "2026-12-25T23:59:00", 120, 4);

        // An end whose minute is 59 covers that whole minute, so that spans tile the day;
        // 24:00 is the end of the day.
        const QByteArray tiled = "on () between (0:00..06:59) use (2,60)\n"
                                 "on () between (07:00..18:59) use (3,60)\n"
                                 "on () between (19:00..23:59) use (4,60)";
        row("tiled: 06:59:59", tiled, "2026-12-25T06:59:59", 0, 2);
        row("tiled: 07:00:00", tiled, "2026-12-25T07:00:00", 0, 3);
        row("tiled: 18:59:59", tiled, "2026-12-25T18:59:59", 0, 3);
        row("tiled: 19:00:00", tiled, "2026-12-25T19:00:00", 0, 4);
        row("tiled: 23:59:59", tiled, "2026-12-25T23:59:59", 0, 4);
        row("tiled: 00:00:00", tiled, "2026-12-26T00:00:00", 0, 2);
        // 06:59:30 (2), 07:00:30 (3), 07:01:30 (3).
        row("tiled: a session over the edge", tiled, "2026-12-25T06:59:30", 120, 8);
        const QByteArray midnight = "default=(1,60)\non () between (18:00..24:00) use (2,60)";
        row("24:00: 18:00:00", midnight, "2026-12-25T18:00:00", 0, 2);
        row("24:00: 17:59:59", midnight, "2026-12-25T17:59:59", 0, 1);
        row("24:00: 23:59:59", midnight, "2026-12-25T23:59:59", 0, 2);
        row("24:00: the next day", midnight, "2026-12-26T00:00:00", 0, 1);
        row("24:00: a session over midnight", midnight, "2026-12-25T23:59:30", 60, 3);
        row("24:00 over midnight",
            "default=(1,60)\non (friday) between (22:00..24:00) use (2,60)\n"
            "on (saturday) between (0:00..1:00) use (3,60)",
            "2026-12-25T23:59:00", 60, 5);

        // The default is the last one of the file whose AFTER has passed; rules win over all.
        const QByteArray halved = "default=(1,60)\ndefault=(0.5,60,3600)";
        row("defaults: before the hour", halved, "2026-12-25T10:00:00", 3599, 60);
        row("defaults: at the hour", halved, "2026-12-25T10:00:00", 3600, 60.5);
        row("defaults: two hours", halved, "2026-12-25T10:00:00", 7200, 90.5);
        row("defaults: the later one first", "default=(0.5,60,120)\ndefault=(1,60)",
            "2026-12-25T10:00:00", 240, 5);
        const QByteArray ruled =
            "default=(1,60)\ndefault=(0.5,60,120)\non () between (10:00..11:00) use (3,60)";
        row("defaults with a rule: into the rule", ruled, "2026-12-25T09:58:00", 240, 11);
        // 10:58, 10:59, 11:00 by the rule, then the later default from 11:01.
        row("defaults with a rule: out of it", ruled, "2026-12-25T10:58:00", 300, 10.5);
        row("defaults: three, out of order",
            "default=(1,60)\ndefault=(0.25,60,240)\ndefault=(0.5,60,120)", "2026-12-25T10:00:00",
            300, 4);

        // Where neither a rule nor a default matches the time is free; the next unit begins at
        // the first second one matches again.
        row("free until the rule's span", "on (monday) between (8:00..18:00) use (0.10,60)",
            "2026-12-28T07:59:30", 3600, 6);
        const QByteArray twoSpans =
            "on () between (8:00..8:59) use (1,60)\non () between (10:00..10:59) use (2,60)";
        // 08:58:30, 08:59:30, free from 09:00:30, 10:00:00 ... 10:05:00 (connected 3990).
        row("free between two spans", twoSpans, "2026-12-25T08:58:30", 4000, 14);
        row("free between two spans: not yet resumed", twoSpans, "2026-12-25T08:58:30", 3689, 2);
        row("free between two spans: resumed", twoSpans, "2026-12-25T08:58:30", 3690, 4);
        row("free until the next day", "on (friday) between () use (1,60)", "2026-12-24T23:59:00",
            120, 2);
        row("free until a default's AFTER", "default=(1,60,300)", "2026-12-25T10:00:00", 360, 2);
        row("free after the flat first unit",
            "flat_init_costs=(0.2,90)\non () between (10:00..10:59) use (1,60)",
            "2026-12-25T09:57:00", 240, 2.2);
        const QByteArray fractional = "default=(1,60,90.5)";
        row("free: resumes at a whole second, not before", fractional, "2026-12-25T10:00:00", 90,
            0);
        row("free: resumes at a whole second", fractional, "2026-12-25T10:00:00", 91, 1);
        row("free: and runs on from there", fractional, "2026-12-25T10:00:00", 151, 2);

        // The rule applies to units beginning once connected that long.
        const QByteArray cheaper = "default=(1,60)\non () between () use (0.5,60,120)";
        row("after: before the threshold", cheaper, "2026-12-25T10:00:00", 60, 2);
        row("after: at the threshold", cheaper, "2026-12-25T10:00:00", 120, 2.5);
        row("after: beyond", cheaper, "2026-12-25T10:00:00", 180, 3);
        row("after: between unit beginnings", "default=(1,60)\non () between () use (0.5,60,90)",
            "2026-12-25T10:00:00", 120, 2.5);
        row("after: in a span", "default=(1,60)\non () between (8:00..9:00) use (0.5,60,60)",
            "2026-12-25T08:58:00", 180, 3); // 08:58 default, 08:59 rule, 09:00 rule, 09:01

        const QByteArray flat = "flat_init_costs=(0.2,180)\ndefault=(1,60)";
        row("flat first unit", flat, "2026-12-25T10:00:00", 179, 0.2);
        row("flat first unit: the next", flat, "2026-12-25T10:00:00", 180, 1.2);
        row("flat first unit: two more", flat, "2026-12-25T10:00:00", 240, 2.2);
        row("flat first unit over the rules",
            "flat_init_costs=(0.2,180)\ndefault=(1,60)\non (friday) between () use (2,60)",
            "2026-12-25T10:00:00", 180, 2.2);
        row("flat first unit of zero seconds: none", "flat_init_costs=(0.2,0)\ndefault=(1,60)",
            "2026-12-25T10:00:00", 0, 1);

        row("fee at the first second", "per_connection=0.5\ndefault=(1,60)", "2026-12-25T10:00:00",
            0, 1.5);
        row("fee once", "per_connection=0.5\ndefault=(1,60)", "2026-12-25T10:00:00", 60, 2.5);
        row("minimum", "minimum_costs=3\ndefault=(1,60)", "2026-12-25T10:00:00", 0, 3);
        row("minimum exceeded", "minimum_costs=3\ndefault=(1,60)", "2026-12-25T10:00:00", 180, 4);
        row("minimum with the fee", "per_connection=0.5\nminimum_costs=2\ndefault=(1,60)",
            "2026-12-25T10:00:00", 60, 2.5);

        // A unit keeps the rate it began with: the 09:55 unit runs to 10:05 at the default.
        const QByteArray change = "default=(1,600)\non () between (10:00..23:59) use (2,60)";
        row("rule change inside a unit", change, "2026-12-25T09:55:00", 599, 1);
        row("rule change: the next unit", change, "2026-12-25T09:55:00", 600, 3);

        row("once: the default", "default=(5,0)", "2026-12-25T10:00:00", 100000, 5);
        row("once: a rule", "default=(1,60)\non (friday) between () use (3,0)",
            "2026-12-25T10:00:00", 100000, 3);
        row("once: after some units", "default=(1,60)\non () between () use (10,0,120)",
            "2026-12-25T10:00:00", 100000, 12);
        row("nothing matches and no default", "on (friday) between () use (1,60)",
            "2026-12-25T23:58:00", 3600, 2);
        row("nothing matches at the start", "on (friday) between () use (1,60)",
            "2026-12-26T10:00:00", 3600, 0);
        row("nothing matches: the fee stays",
            "per_connection=0.5\non (friday) between () "
            "use (1,60)",
            "2026-12-26T10:00:00", 3600, 0.5);

        // Units run in elapsed time; the wall clock picks their rule. Berlin goes from 02:00
        // to 03:00 on 29 March 2026: 01:58, 01:59 at the default, then 03:00.
        const QByteArray three = "default=(1,60)\non () between (3:00..3:59) use (2,60)";
        row("clocks go forward", three, "2026-03-29T01:58:00", 120, 4);
        // and from 03:00 back to 02:00 on 25 October: 01:30, 02:30 summer and winter time, 03:30.
        const QByteArray two = "default=(1,3600)\non () between (2:00..2:59) use (2,3600)";
        row("clocks go back", two, "2026-10-25T01:30:00", 3 * 3600, 6);

        // The last matching rule wins; an every-day, all-day rule is the default wherever it
        // stands.
        row("last match: the later rule",
            "default=(1,60)\non (friday) between () use (2,60)\n"
            "on () between (10:00..12:00) use (3,60)",
            "2026-12-25T11:00:00", 0, 3);
        row("last match: the order reversed",
            "default=(1,60)\non () between (10:00..12:00) use (3,60)\n"
            "on (friday) between () use (2,60)",
            "2026-12-25T11:00:00", 0, 2);
        row("a default rule last", "on (friday) between () use (2,60)\non () between () use (1,60)",
            "2026-12-25T11:00:00", 0, 2);
        row("a default rule over the week",
            "on (friday) between () use (2,60)\non (monday..sunday) between (0:00..23:59) use "
            "(1,60)",
            "2026-12-26T11:00:00", 0, 1);
        row("an every-day rule with AFTER is a rule",
            "on (friday) between () use (2,60)\non () between () use (1,60,0)",
            "2026-12-25T11:00:00", 0, 1);

        // Blocks of volume begun beyond the allowance left in the billing period.
        const QByteArray blocks = "default=(0,0)\nper_volume=(0.1,100kB)";
        row("volume: nothing carried", blocks, "2026-12-25T10:00:00", 60, 0, 0);
        row("volume: the first byte", blocks, "2026-12-25T10:00:00", 60, 0.1, 1);
        row("volume: a whole block", blocks, "2026-12-25T10:00:00", 60, 0.1, 100000);
        row("volume: one byte more", blocks, "2026-12-25T10:00:00", 60, 0.2, 100001);
        row("volume on top of time", "default=(1,60)\nper_volume=(0.1,100kB)",
            "2026-12-25T10:00:00", 60, 2.1, 50000);
        const QByteArray allowance = "default=(0,0)\nvolume_allowance=1MB\nper_volume=(0.1,100kB)";
        row("allowance: all of it", allowance, "2026-12-25T10:00:00", 60, 0, 1000000);
        row("allowance: a byte beyond", allowance, "2026-12-25T10:00:00", 60, 0.1, 1000001);
        row("allowance: second session of the period", allowance, "2026-12-25T10:00:00", 60, 0.1,
            150000, 900000);
        row("allowance: used up before", allowance, "2026-12-25T10:00:00", 60, 0.2, 150000,
            1000000);
        row("allowance: overspent before", allowance, "2026-12-25T10:00:00", 60, 0.2, 150000,
            5000000);
        row("allowance: next period", allowance, "2026-12-25T10:00:00", 60, 0, 150000, 0);
        row("volume: KiB", "default=(0,0)\nper_volume=(1,1KiB)", "2026-12-25T10:00:00", 0, 2, 1025);
        row("volume: MiB", "default=(0,0)\nper_volume=(1,1MiB)", "2026-12-25T10:00:00", 0, 1,
            1048576);
        row("volume: GiB allowance", "default=(0,0)\nvolume_allowance=1GiB\nper_volume=(1,1GB)",
            "2026-12-25T10:00:00", 0, 1, 1073741825);
        row("volume: decimal MB", "default=(0,0)\nper_volume=(1,0.5MB)", "2026-12-25T10:00:00", 0,
            3, 1000001);
        row("volume under the minimum", "minimum_costs=1\ndefault=(0,0)\nper_volume=(0.1,1kB)",
            "2026-12-25T10:00:00", 0, 1, 3000);
    }
    void bill() {
        QFETCH(QByteArray, ruleset);
        QFETCH(QString, start);
        QFETCH(qint64, seconds);
        QFETCH(qint64, bytes);
        QFETCH(qint64, before);
        QFETCH(double, bill);
        const Ruleset rules = rulesetOf(ruleset);
        RulesetPricer pricer(rules, berlin(start), Berlin, before);
        QCOMPARE(pricer.billAt(seconds, bytes), bill);
        QCOMPARE(referenceBill(rules, berlin(start), Berlin, seconds, bytes, before), bill);
    }

    // Ticking second by second gives, at every second, the bill of a session priced afresh,
    // and both are the plain pricing's.
    void incrementalEqualsAfresh_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("charges");
        QTest::newRow("rules over midnight")
            << QByteArray("per_connection=0.3\nflat_init_costs=(0.5,90)\ndefault=(1,60)\n"
                          "on (friday..sunday) between (23:58..0:03) use (2,7)\n"
                          "on () between (0:01..0:02) use (3,13,200)\n")
            << 4;
        QTest::newRow("free stretches and a default that waits")
            << QByteArray("flat_init_costs=(0.5,90)\ndefault=(1,60,600)\n"
                          "on (friday) between (23:58..23:59) use (2,7)\n"
                          "on () between (0:02..0:03) use (3,13)\n")
            << 4;
    }
    void incrementalEqualsAfresh() {
        QFETCH(QByteArray, text);
        QFETCH(int, charges);
        const Ruleset ruleset = rulesetOf(text);
        const QDateTime start = berlin(QStringLiteral("2026-12-25T23:57:00"));
        RulesetPricer ticking(ruleset, start, Berlin);
        for (qint64 s = 0; s <= 900; ++s) {
            const double bill = ticking.billAt(s);
            RulesetPricer afresh(ruleset, start, Berlin);
            QCOMPARE(bill, afresh.billAt(s));
            QCOMPARE(bill, referenceBill(ruleset, start, Berlin, s));
        }
        QCOMPARE(ticking.charges().size(), charges);
    }

    // Runs of equal units counted in one step and free stretches stepped over whole give the
    // bill of the plain unit-by-unit pricing, on sessions drawn at random: starts all over the
    // year (the clocks' changes among them), lengths up to half a day.
    void closedFormEqualsUnitWalk() {
        QRandomGenerator random(20270104);
        const QDateTime yearStart = berlin(QStringLiteral("2026-01-01T00:00:00"));
        const QDateTime changes[] = {berlin(QStringLiteral("2026-03-29T01:00:00")),
                                     berlin(QStringLiteral("2026-10-25T01:00:00"))};
        for (int round = 0; round < 300; ++round) {
            const QByteArray text = randomRuleset(random);
            const RulesetRead read = readRuleset(text, QStringLiteral("random.rst"));
            if (!read.ok())
                QFAIL(qPrintable(refusalText(read) + u'\n' + QString::fromUtf8(text)));
            const QDateTime start = round % 5 == 0
                                        ? changes[round % 2].addSecs(random.bounded(4 * 3600))
                                        : yearStart.addSecs(random.bounded(365 * 86400));
            const qint64 seconds = random.bounded(round % 3 == 0 ? 43200 : 3600);
            RulesetPricer pricer(read.ruleset, start, Berlin);
            const double bill = pricer.billAt(seconds);
            const double expected = referenceBill(read.ruleset, start, Berlin, seconds);
            if (bill != expected)
                QFAIL(qPrintable(QStringLiteral("%1 for %2 s: %3, not %4, under\n%5")
                                     .arg(start.toString(Qt::ISODate))
                                     .arg(seconds)
                                     .arg(bill, 0, 'g', 17)
                                     .arg(expected, 0, 'g', 17)
                                     .arg(QString::fromUtf8(text))));
        }
    }

    // The history keeps a session's start to the second: where in its second the session
    // began changes no bill, so that it can be priced again from the history exactly.
    void fractionOfTheStartSecond_data() {
        QTest::addColumn<QByteArray>("ruleset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("a unit at an end's first second")
            << QByteArray("default=(1,60)\non () between (8:00..18:00) use (2,60)")
            << "2026-12-25T17:59:00" << qint64(120);
        QTest::newRow("a unit at a span's first second")
            << QByteArray("default=(1,60)\non () between (8:00..18:00) use (2,60)")
            << "2026-12-25T07:59:00" << qint64(120);
        QTest::newRow("an end at HH:59")
            << QByteArray("default=(1,60)\non () between (8:00..18:59) use (2,60)")
            << "2026-12-25T18:58:59" << qint64(120);
        QTest::newRow("free until a span") << QByteArray("on () between (8:00..18:00) use (2,60)")
                                           << "2026-12-25T07:58:30" << qint64(180);
        QTest::newRow("midnight") << QByteArray(Weekend) << "2026-12-25T23:59:00" << qint64(120);
    }
    void fractionOfTheStartSecond() {
        QFETCH(QByteArray, ruleset);
        QFETCH(QString, start);
        QFETCH(qint64, seconds);
        const Ruleset rules = rulesetOf(ruleset);
        RulesetPricer whole(rules, berlin(start), Berlin);
        const double bill = whole.billAt(seconds);
        for (const int ms : {1, 400, 999}) {
            RulesetPricer later(rules, berlin(start).addMSecs(ms), Berlin);
            QCOMPARE(later.billAt(seconds), bill);
        }
    }

    // With a default alone the bill is the pulse arithmetic's, to the last bit: units per pulse
    // times pulses begun, 1 + seconds shown integer-divided by the pulse.
    void defaultAloneIsThePulse_data() {
        QTest::addColumn<QByteArray>("cost");
        QTest::addColumn<int>("pulse");
        QTest::newRow("1.26 per 180 s") << QByteArray("1.26") << 180;
        QTest::newRow("0.1 per second") << QByteArray("0.1") << 1;
        QTest::newRow("0.07 per 7 s") << QByteArray("0.07") << 7;
        QTest::newRow("2.3 per hour") << QByteArray("2.3") << 3600;
    }
    void defaultAloneIsThePulse() {
        QFETCH(QByteArray, cost);
        QFETCH(int, pulse);
        const Ruleset ruleset =
            rulesetOf("default=(" + cost + ',' + QByteArray::number(pulse) + ')');
        RulesetPricer pricer(ruleset, berlin(QStringLiteral("2026-12-25T10:00:00")), Berlin);
        const double units = cost.toDouble();
        for (int shown = 1; shown <= 20000; ++shown) {
            const double pulses = 1 + Tariff::integerDivide(shown, pulse);
            const double bill = pricer.billAt(shown);
            if (bill != units * pulses)
                QFAIL(qPrintable(QStringLiteral("%1 s: %2, not %3")
                                     .arg(shown)
                                     .arg(bill, 0, 'g', 17)
                                     .arg(units * pulses, 0, 'g', 17)));
        }
    }

    void quote() {
        const Ruleset ruleset = rulesetOf("name=Evenings\nper_connection=0.5\nminimum_costs=2\n"
                                          "default=(1.26,180)\n"
                                          "on () between (18:00..23:59) use (0.5,60)\n");
        const QDateTime start = berlin(QStringLiteral("2026-12-25T17:55:00"));
        const RulesetQuote quote = quoteSession(ruleset, start, Berlin, 600);
        // 17:55 and 17:58 at the default, 18:01 ... 18:05 by the rule.
        QCOMPARE(quoteBillText(quote), QStringLiteral("5.52"));
        QCOMPARE(quote.charges.size(), 2);
        QCOMPARE(quote.charges[0].units, 2);
        QCOMPARE(quote.charges[1].units, 5);
        QCOMPARE(quoteJson(ruleset, quote),
                 QByteArray("{\"bill\":5.52,\"bytes\":null,\"fee\":0.5,"
                            "\"from\":\"2026-12-25T17:55:00+01:00\",\"minimum_applied\":false,"
                            "\"seconds\":600,\"tariff\":\"Evenings\",\"units\":["
                            "{\"amount\":2.52,\"cost\":1.26,\"line\":4,\"priced_by\":\"default\","
                            "\"seconds\":180,\"units\":2},"
                            "{\"amount\":2.5,\"cost\":0.5,\"line\":5,\"priced_by\":\"rule\","
                            "\"rule\":\"on()between(18:00..23:59)use(0.5,60)\",\"seconds\":60,"
                            "\"units\":5}],\"volume_blocks\":0,\"volume_cost\":0}"));
        const RulesetQuote shortOne = quoteSession(ruleset, start, Berlin, 0);
        QVERIFY(shortOne.minimumApplied);
        QCOMPARE(quoteBillText(shortOne), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(TestRulesetPricing)
#include "tst_rulesetpricing.moc"
