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

// A time span of the day, from the start of one minute to its end minute. An end of 24:00 is the
// end of the day; an end whose minute is 59 covers that whole minute (06:59 runs to 06:59:59, and
// 23:59 so to the end of the day); any other end covers only the first second of its minute
// (18:00 covers 18:00:00, not 18:00:01), so that spans written as 0:00..06:59, 07:00..18:59,
// 19:00..23:59 tile the day. Every edge is a whole second of the clock: where in its second a
// session began never changes which rule prices a unit. A start later than the end wraps over
// midnight.
struct RulesetSpan {
    static constexpr int LastMinute = 23 * 60 + 59;
    static constexpr int DayEnd = 24 * 60; // 24:00, only as an end
    static constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;
    int fromMinute = 0;
    int toMinute = LastMinute;
    qint64 fromMs() const { return qint64(fromMinute) * 60000; }
    // The first millisecond of the day after the span's end.
    qint64 untilMs() const;
    bool wholeDay() const { return fromMinute == 0 && untilMs() == MsPerDay; }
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

// A default rate: where no rule matches, the last default of the file whose AFTER has passed
// prices the unit. A rule of every day, all day, without AFTER is a default where it stands.
struct RulesetDefault {
    int line = 0; // the line that set it
    RulesetRate rate;
    qint64 afterMs = 0; // applies once connected that long
    bool operator==(const RulesetDefault&) const = default;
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
    QList<RulesetDefault> defaults; // in the file's order
    QList<RulesetRule> rules;
    std::optional<RulesetVolumeRate> perVolume;
    qint64 volumeAllowance = 0;
    bool operator==(const Ruleset&) const = default;

    // The index of the default that prices a unit no rule matches once connected that long, or
    // -1 when none does: that time is free.
    int defaultAt(qint64 connectedMs) const;
    // The defaults that ever price a unit (no later one starts as early), by their AFTER.
    QList<int> liveDefaults() const;
};

// What is wrong with a ruleset file, as a value: the kind of fault and the words of the file
// it concerns, as written (blanks removed where the reader removes them). The words the user
// reads are made of it above (texts/rulesettexts.h).
struct RulesetProblem {
    enum class Kind {
        NotAnEntry,         // words: the line, trimmed
        UnknownEntry,       // words: the key
        CurrencyPosition,   // words: the value, neither left nor right
        CurrencyDigits,     // words: the value
        EmptyVolumeBlock,   // a block of volume of no bytes
        BetweenMissing,     // a rule's "between (" after its days
        UseMissing,         // a rule's "use (" after its times
        ParenthesisMissing, // a closing parenthesis
        AfterRule,          // words: what follows the rule's closing parenthesis
        AfterParenthesis,   // words: what follows an entry's closing parenthesis
        NotADayRange,       // words: the range
        NotADay,            // words: the item
        NoSuchDate,         // words: the date
        NotADayFromEaster,  // words: the item
        NotATimeSpan,       // words: the span
        SpanFromDayEnd,     // words: the span's start, 24:00
        NotATimeOfDay,      // words: the time
        NotOfTheForm,       // words: the list as written; form: the one expected
        NotACost,           // words: the number
        NotSeconds,         // words: the number
        UnitUnderASecond,   // words: the number of seconds
        NotBytes,           // words: the size
        NoRates,            // the file has neither a rule nor a default
        NotAFileName,       // a name that is not a plain file name in the folder
        Unreadable,         // words: the files layer's reason
        TooLarge,           // the file is larger than the most that is read
    };
    // The forms of a list the reader expects.
    enum class Form { CostSeconds, CostBytes, Rate };
    Kind kind = Kind::NotAnEntry;
    QString words;
    Form form = Form::Rate;
    bool operator==(const RulesetProblem&) const = default;
};

// Why a file was refused: the file as the refusal names it, the line at fault (0 for a file
// that could not be read at all) and what is wrong there.
struct RulesetRefusal {
    QString fileName;
    int line = 0;
    RulesetProblem problem;
    bool operator==(const RulesetRefusal&) const = default;
};

// A file read: the ruleset, or why it was refused.
struct RulesetRead {
    Ruleset ruleset;  // as read; empty when refused
    QByteArray bytes; // the file's bytes it was read from; empty when refused
    std::optional<RulesetRefusal> refusal;
    bool ok() const { return !refusal; }
};

// Reads a ruleset file's bytes (UTF-8, else Windows-1252). A file without a name is named after
// fileName, which the refusal also names.
RulesetRead readRuleset(const QByteArray& bytes, const QString& fileName);

// The name by which the history keeps the text of a ruleset a session was metered with: the
// SHA-256 of its bytes, in hexadecimal.
QString rulesetHash(const QByteArray& bytes);

// The Gregorian Easter Sunday of a year.
QDate easterSunday(int year);
