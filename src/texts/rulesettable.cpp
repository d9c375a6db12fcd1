#include "texts/rulesettable.h"

#include <QCoreApplication>

namespace {

const QString Dash = QStringLiteral("\u2013");
const QString Minus = QStringLiteral("\u2212");

// The money of a table: the ruleset's digits, and the symbol with one space on its side.
struct Money {
    const Ruleset& ruleset;
    const QString& symbol;
    bool suffix;
};

QString amount(const Money& money, double value) {
    const QString number = QString::number(value, 'f', money.ruleset.currencyDigits);
    return money.suffix ? number + u' ' + money.symbol : money.symbol + u' ' + number;
}

QString seconds(qint64 ms) {
    return QString::number(double(ms) / 1000, 'g', 12) + QStringLiteral(" s");
}

QString rate(const Money& money, const RulesetRate& rate) {
    if (rate.lengthMs == 0)
        return amount(money, rate.cost) +
               QCoreApplication::translate("RulesetTable", " once, then nothing more");
    return amount(money, rate.cost) + QCoreApplication::translate("RulesetTable", " per ") +
           seconds(rate.lengthMs);
}

// Runs of weekdays in the week's order, a run wrapping over the weekend kept whole: Mon–Fri,
// Fri–Mon, Sat, Sun.
QStringList weekdays(quint8 bits) {
    static constexpr const char* names[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const auto has = [bits](int day) { return bits & (1 << (day % 7)); };
    int first = 0; // a day not taken, so that no run is cut at the start
    while (first < 7 && has(first))
        ++first;
    QStringList out;
    for (int day = first + 1; day <= first + 7; ++day) {
        if (!has(day))
            continue;
        int last = day;
        while (last + 1 <= first + 7 && has(last + 1))
            ++last;
        const QString from = QLatin1String(names[day % 7]);
        const QString to = QLatin1String(names[last % 7]);
        if (last == day)
            out << from;
        else if (last == day + 1)
            out << from << to;
        else
            out << from + Dash + to;
        day = last;
    }
    return out;
}

QString monthDay(int value) {
    static constexpr const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2").arg(QLatin1String(months[value / 100 - 1])).arg(value % 100);
}

QString days(const RulesetDays& days) {
    if (days.everyDay())
        return QCoreApplication::translate("RulesetTable", "Every day");
    QStringList items = weekdays(days.weekdays);
    for (const RulesetDays::DateRange& range : days.dates) {
        if (range.from == range.to)
            items << monthDay(range.from);
        else if (range.from / 100 == range.to / 100 && range.from < range.to)
            items << monthDay(range.from) + Dash + QString::number(range.to % 100);
        else
            items << monthDay(range.from) + Dash + monthDay(range.to);
    }
    for (const int offset : days.easterOffsets) {
        if (offset == 0)
            items << QCoreApplication::translate("RulesetTable", "Easter Sunday");
        else
            items << QCoreApplication::translate("RulesetTable", "Easter Sunday %1 %2")
                         .arg(offset > 0 ? QStringLiteral("+") : Minus)
                         .arg(std::abs(offset));
    }
    return items.join(QStringLiteral(", "));
}

QString clock(int minute) {
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QString span(const RulesetSpan& span) {
    if (span.wholeDay())
        return QCoreApplication::translate("RulesetTable", "all day");
    const QString end =
        span.toMinute >= RulesetSpan::LastMinute ? QStringLiteral("24:00") : clock(span.toMinute);
    return clock(span.fromMinute) + Dash + end;
}

QString bytes(qint64 count) {
    static constexpr struct {
        qint64 size;
        const char* suffix;
    } units[] = {{1024LL * 1024 * 1024, "GiB"},
                 {1000LL * 1000 * 1000, "GB"},
                 {1024LL * 1024, "MiB"},
                 {1000LL * 1000, "MB"},
                 {1024, "KiB"},
                 {1000, "kB"}};
    for (const auto& unit : units)
        if (count >= unit.size && count % unit.size == 0)
            return QStringLiteral("%1 %2").arg(count / unit.size).arg(QLatin1String(unit.suffix));
    return QCoreApplication::translate("RulesetTable", "%1 bytes").arg(count);
}

} // namespace

QStringList rulesetTable(const Ruleset& ruleset, const QString& symbol, bool suffix) {
    const Money money{ruleset, symbol, suffix};
    QStringList lines;
    if (ruleset.perConnection > 0)
        lines << QCoreApplication::translate("RulesetTable", "Fee per connection: ") +
                     amount(money, ruleset.perConnection);
    if (ruleset.minimumCosts > 0)
        lines << QCoreApplication::translate("RulesetTable", "Minimum per session: ") +
                     amount(money, ruleset.minimumCosts);
    if (ruleset.flatInit)
        lines << QCoreApplication::translate("RulesetTable", "First %1: %2")
                     .arg(seconds(ruleset.flatInit->lengthMs),
                          amount(money, ruleset.flatInit->cost));
    for (auto rule = ruleset.rules.crbegin(); rule != ruleset.rules.crend(); ++rule) {
        QString line = days(rule->days) + u' ' + span(rule->span);
        if (rule->afterMs)
            line += QCoreApplication::translate("RulesetTable", ", from %1 connected")
                        .arg(seconds(*rule->afterMs));
        lines << line + QStringLiteral(": ") + rate(money, rule->rate);
    }
    // The defaults that ever price a unit, the first from the first second (free before the
    // earliest one when it waits).
    const QList<int> live = ruleset.liveDefaults();
    const bool fromStart = !live.isEmpty() && ruleset.defaults[live.front()].afterMs == 0;
    const QString otherwise = ruleset.rules.isEmpty() && fromStart && live.size() == 1
                                  ? QCoreApplication::translate("RulesetTable", "Always: ")
                                  : QCoreApplication::translate("RulesetTable", "Otherwise: ");
    if (!fromStart)
        lines << otherwise + QCoreApplication::translate("RulesetTable", "free");
    for (const int index : live) {
        const RulesetDefault& fallback = ruleset.defaults[index];
        if (fallback.afterMs == 0)
            lines << otherwise + rate(money, fallback.rate);
        else
            lines << QCoreApplication::translate("RulesetTable", "Otherwise, from %1 connected: %2")
                         .arg(seconds(fallback.afterMs), rate(money, fallback.rate));
    }
    if (ruleset.perVolume)
        lines << QCoreApplication::translate("RulesetTable", "Per %1 begun: %2")
                     .arg(bytes(ruleset.perVolume->blockBytes),
                          amount(money, ruleset.perVolume->cost));
    if (ruleset.volumeAllowance > 0)
        lines << QCoreApplication::translate("RulesetTable", "Free per billing period: ") +
                     bytes(ruleset.volumeAllowance);
    return lines;
}
