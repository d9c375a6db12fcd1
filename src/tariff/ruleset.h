// A tariff as a ruleset file states it: rates by weekday, date, Easter and time of day, a fee per
// connection, a minimum, a flat first unit, cheaper rates after a connected time, and prices by
// data volume; and the reader of that plain-text format. The reader takes a file whole or not
// at all: any line it cannot read refuses the file, naming the line and what is wrong.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// COST for every unit of the length begun; a length of 0 charges COST once and nothing more.
struct RulesetRate {
    double cost = 0;
    qint64 lengthMs = 0;
    bool operator==(const RulesetRate&) const = default;
};

// A local moment as the rules test it.
struct RulesetMoment {
    QDate date;
    qint64 msOfDay = 0;     // wall-clock time since the date's midnight
    int daysFromEaster = 0; // the date less the Easter Sunday of its own year
    qint64 connectedMs = 0; // how long the session has been connected then
    static RulesetMoment at(const QDate& date, qint64 msOfDay, qint64 connectedMs);
};

// The dates a rule covers: the union of weekdays, dates and date ranges, and days from Easter.
struct RulesetDays {
    // A month and a day as month * 100 + day; a range whose end comes before its start wraps
    // over the new year. A single date is a range of one day.
    struct DateRange {
        int from = 0;
        int to = 0;
        bool operator==(const DateRange&) const = default;
    };
    quint8 weekdays = 0; // bit 0 Monday ... bit 6 Sunday
    QList<DateRange> dates;
    QList<int> easterOffsets;

    static constexpr quint8 AllWeekdays = 0x7f;
    bool everyDay() const { return weekdays == AllWeekdays; }
    bool covers(const RulesetMoment& moment) const;
    bool operator==(const RulesetDays&) const = default;
};

// A time span from the start of one minute to the start of another, both included; an end of
// 23:59 covers the rest of the day, and a start later than the end wraps over midnight.
struct RulesetSpan {
    static constexpr int LastMinute = 23 * 60 + 59;
    int fromMinute = 0;
    int toMinute = LastMinute;
    bool wholeDay() const { return fromMinute == 0 && toMinute == LastMinute; }
    bool wraps() const { return fromMinute > toMinute; }
    bool covers(qint64 msOfDay) const;
    bool operator==(const RulesetSpan&) const = default;
};

struct RulesetRule {
    int line = 0;
    QString text; // the rule as written, blanks removed
    RulesetDays days;
    RulesetSpan span;
    RulesetRate rate;
    std::optional<qint64> afterMs; // applies once connected that long
    bool operator==(const RulesetRule&) const = default;
};

// COST for every block of BYTES begun beyond the allowance of the billing period.
struct RulesetVolumeRate {
    double cost = 0;
    qint64 blockBytes = 1;
    bool operator==(const RulesetVolumeRate&) const = default;
};

struct Ruleset {
    QString name;
    std::optional<QString> currencySymbol;
    std::optional<bool> currencySuffix; // currency_position=right
    int currencyDigits = 2;
    double perConnection = 0;
    double minimumCosts = 0;
    std::optional<RulesetRate> flatInit; // the first unit, whatever the rules say
    int flatInitLine = 0;
    std::optional<RulesetRate> defaultRate;
    int defaultLine = 0; // the line that set the default
    QList<RulesetRule> rules;
    std::optional<RulesetVolumeRate> perVolume;
    qint64 volumeAllowance = 0;
    bool operator==(const Ruleset&) const = default;
};

// A file read: the ruleset, or the line and the reason it was refused for.
struct RulesetRead {
    Ruleset ruleset; // as read; empty when refused
    QString fileName;
    int errorLine = 0; // the line at fault; 0 when read, or for a file not read at all
    QString error;     // what is wrong; empty when read
    bool ok() const { return error.isEmpty(); }
    // "FILE, line N: REASON" ("FILE: REASON" without a line), the one line naming a refusal.
    QString message() const;
};

// Reads a ruleset file's bytes (UTF-8, else Windows-1252). A file without a name is named after
// fileName, which the refusal also names.
RulesetRead readRuleset(const QByteArray& bytes, const QString& fileName);

// The Gregorian Easter Sunday of a year.
QDate easterSunday(int year);
