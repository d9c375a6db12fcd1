// Which plan would have been cheapest: sessions as they were (their start, time online, bytes
// and what was paid for them) priced again under each of several plans, summed per billing
// period and per year, the cheapest plan of each marked, and the saving of every plan against
// what was actually paid.
//
// A session belongs to the billing period in which it began. Within a period the sessions are
// priced in the order they began, each under a plan's allowance of data volume less what the
// period's earlier sessions carried. A session whose bytes are unknown is priced by its time
// alone (no block of volume charged) and counted, so that a total that may be too low says so.
#pragma once

#include "tariff/ruleset.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <functional>
#include <optional>

struct ComparedSession {
    QDateTime start;             // the instant it began
    qint64 seconds = 0;          // time online
    std::optional<qint64> bytes; // received and sent together; unknown when not counted
    QString connection;
    double paid = 0; // the bill it was metered with
    // The data volume its billing period carried before it, where the caller knows it better
    // (sessions left out of the comparison, or running over the period's start, count);
    // otherwise that of the compared sessions of its period that began before it.
    std::optional<qint64> periodBytesBefore;
};

struct ComparedPlan {
    QString name;
    QString file; // the ruleset's file; empty for the Settings dialog's tariff
    Ruleset ruleset;
};

// The Settings dialog's tariff as a plan: units per pulse for every pulse begun, the pulse's
// length rounded to whole seconds as the bill tick rounds it. A pulse that rounds to no length
// charges its units once.
ComparedPlan pulsePlan(const QString& name, double unitsPerPulse, double pulseSeconds);

// Sums over a stretch of sessions: what was paid, and each plan's total in the plans' order.
struct ComparedTotals {
    int sessions = 0;
    int bytesUnknown = 0; // sessions priced by time alone
    double paid = 0;
    QList<double> totals;
    int cheapest = -1; // the plan of the lowest total (the first of equal ones); -1 without plans
    // What the plan would have saved against what was paid; negative where it costs more.
    double saving(int plan) const { return paid - totals[plan]; }
};

struct ComparedPeriod {
    QDate first; // the billing period's first day
    QDate end;   // the first day of the next period
    ComparedTotals sums;
};

struct ComparedYear {
    int year = 0; // the year in which its billing periods begin
    ComparedTotals sums;
};

struct PlanComparison {
    QList<ComparedPlan> plans;
    QList<ComparedPeriod> periods; // the periods that hold a session, in time order
    QList<ComparedYear> years;
    ComparedTotals whole;
    bool cancelled = false;
};

// The bill of a session of seconds online under the Settings dialog's pulse, as the bill tick
// works it out: its counter (the time online and one pulse) integer-divided by the pulse, both
// rounded to whole seconds, times the units per pulse. 0 for a pulse that rounds to nothing.
double pulseBill(double unitsPerPulse, double pulseSeconds, double seconds);

// Whether two bills are the same to the cent.
bool sameToTheCent(double a, double b);

// The billing period that holds a day: from the start day (1 to 28) of its month, or of the
// month before when the day comes earlier, to the same day a month later.
std::pair<QDate, QDate> billingPeriodOf(const QDate& day, int periodStartDay);

// Prices every session under every plan, wall-clock times in zone. progress, when given, is
// told the sessions priced so far and how many there are, now and then; it returns false to
// stop, which leaves the comparison cancelled and empty.
PlanComparison comparePlans(QList<ComparedSession> sessions, const QList<ComparedPlan>& plans,
                            int periodStartDay, const QTimeZone& zone,
                            const std::function<bool(qsizetype, qsizetype)>& progress = {});
