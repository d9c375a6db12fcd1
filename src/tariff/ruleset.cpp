#include "tariff/ruleset.h"

#include "files/numberrecord.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace {

// Bounds that keep every sum of a session finite and every length countable.
constexpr double MaxCost = 1e12;
constexpr double MaxSeconds = 1e9;
constexpr double MaxBytes = 9e15;
constexpr int MaxEasterOffset = 366;
constexpr int MaxCurrencyDigits = 10;
using Kind = RulesetProblem::Kind;
using Form = RulesetProblem::Form;

// Windows-1252 from 0x80 to 0x9f; the five unassigned bytes stand for themselves.
constexpr char16_t Windows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

QString decode(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xef\xbb\xbf"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(view);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<uchar>(c);
        text += byte >= 0x80 && byte < 0xa0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString withoutBlanks(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* end = out.data();
    for (const QChar c : text)
        if (!isBlank(c))
            *end++ = c;
    out.truncate(end - out.constData());
    return out;
}

QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// One entry, with the number of the line it begins on.
struct Entry {
    int line = 0;
    QString text;
};

// The file's entries: comments and blank lines dropped, continued lines joined. A comment
// line ends where it stands, even with a trailing backslash, so that no entry is lost to it.
QList<Entry> entries(const QString& text, int& lineCount) {
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    lineCount = int(lines.size());
    QList<Entry> out;
    Entry pending;
    bool continuing = false;
    for (int i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!continuing) {
            const QStringView trimmed = trimmedBlanks(line);
            if (trimmed.isEmpty() || trimmed.front() == u'#')
                continue;
            pending = Entry{i + 1, QString()};
        }
        QStringView end = line;
        while (!end.isEmpty() && isBlank(end.back()))
            end.chop(1);
        continuing = end.endsWith(u'\\');
        pending.text += continuing ? end.chopped(1) : line;
        if (!continuing)
            out.append(pending);
    }
    if (continuing && !trimmedBlanks(pending.text).isEmpty())
        out.append(pending);
    return out;
}

// Reads one file; every step returns false with the problem set when it cannot go on.
class Reader {
public:
    Ruleset ruleset;
    std::optional<RulesetProblem> problem;

    bool entry(const Entry& entry);

private:
    bool fail(Kind kind, QStringView words = {}, Form form = Form::Rate) {
        problem = RulesetProblem{kind, words.toString(), form};
        return false;
    }

    bool rule(int line, const QString& text);
    bool days(QStringView text, RulesetDays& days);
    bool weekday(QStringView text, int& day) const;
    bool date(QStringView text, int& monthDay);
    bool easter(QStringView text, int& offset);
    bool span(QStringView text, RulesetSpan& span);
    bool minute(QStringView text, int& minute);
    bool list(QStringView text, QList<QStringView>& items, int least, int most, Form form);
    bool values(QStringView inner, QList<QStringView>& items, int least, int most, Form form);
    bool cost(QStringView text, double& cost);
    bool seconds(QStringView text, qint64& ms, bool unit);
    bool bytes(QStringView text, qint64& bytes);
    bool rate(QStringView text, RulesetRate& rate);
    bool rateAfter(const QList<QStringView>& items, RulesetRate& rate,
                   std::optional<qint64>& afterMs);
    bool defaultRate(int line, const QString& value);
    bool currencyPosition(const QString& value);
    bool currencyDigits(const QString& value);
    bool perVolume(const QString& value);
};

bool Reader::entry(const Entry& entry) {
    const QString bare = withoutBlanks(entry.text);
    if (bare.startsWith(u"on("))
        return rule(entry.line, bare);
    const qsizetype eq = entry.text.indexOf(u'=');
    if (eq < 0)
        return fail(Kind::NotAnEntry, trimmedBlanks(entry.text));
    const QString key = withoutBlanks(QStringView(entry.text).first(eq));
    const QStringView rawValue = QStringView(entry.text).sliced(eq + 1);
    if (key == u"name") {
        ruleset.name = trimmedBlanks(rawValue).toString();
        return true;
    }
    if (key == u"currency_symbol") {
        ruleset.currencySymbol = trimmedBlanks(rawValue).toString();
        return true;
    }
    const QString value = withoutBlanks(rawValue);
    if (key == u"currency_position")
        return currencyPosition(value);
    if (key == u"currency_digits")
        return currencyDigits(value);
    if (key == u"per_connection")
        return cost(value, ruleset.perConnection);
    if (key == u"minimum_costs")
        return cost(value, ruleset.minimumCosts);
    if (key == u"flat_init_costs") {
        RulesetRate flat;
        if (!rate(value, flat))
            return false;
        ruleset.flatInit = flat.lengthMs > 0 ? std::optional(flat) : std::nullopt;
        ruleset.flatInitLine = flat.lengthMs > 0 ? entry.line : 0;
        return true;
    }
    if (key == u"default")
        return defaultRate(entry.line, value);
    if (key == u"per_volume")
        return perVolume(value);
    if (key == u"volume_allowance")
        return bytes(value, ruleset.volumeAllowance);
    return fail(Kind::UnknownEntry, key);
}

bool Reader::currencyPosition(const QString& value) {
    if (value != u"left" && value != u"right")
        return fail(Kind::CurrencyPosition, value);
    ruleset.currencySuffix = value == u"right";
    return true;
}

bool Reader::currencyDigits(const QString& value) {
    bool ok = false;
    const int digits = value.toInt(&ok);
    if (!ok || value.isEmpty() || !value.front().isDigit() || digits > MaxCurrencyDigits)
        return fail(Kind::CurrencyDigits, value);
    ruleset.currencyDigits = digits;
    return true;
}

// (COST,BYTES): the cost of each block of BYTES begun.
bool Reader::perVolume(const QString& value) {
    QList<QStringView> items;
    RulesetVolumeRate volume;
    if (!list(value, items, 2, 2, Form::CostBytes) || !cost(items[0], volume.cost) ||
        !bytes(items[1], volume.blockBytes))
        return false;
    if (volume.blockBytes < 1)
        return fail(Kind::EmptyVolumeBlock);
    ruleset.perVolume = volume;
    return true;
}

// on(DAYS)between(TIMES)use(COST,SECONDS[,AFTER]), blanks already removed.
bool Reader::rule(int line, const QString& text) {
    RulesetRule rule;
    rule.line = line;
    rule.text = text;
    QStringView rest(text);
    QStringView parts[3];
    const char16_t* const openings[3] = {u"on(", u"between(", u"use("};
    for (int i = 0; i < 3; ++i) {
        if (!rest.startsWith(openings[i]))
            return fail(i == 1 ? Kind::BetweenMissing : Kind::UseMissing);
        rest = rest.sliced(QStringView(openings[i]).size());
        const qsizetype close = rest.indexOf(u')');
        if (close < 0)
            return fail(Kind::ParenthesisMissing);
        parts[i] = rest.first(close);
        rest = rest.sliced(close + 1);
    }
    if (!rest.isEmpty())
        return fail(Kind::AfterRule, rest);
    if (!days(parts[0], rule.days) || !span(parts[1], rule.span))
        return false;
    QList<QStringView> items;
    if (!values(parts[2], items, 2, 3, Form::Rate) || !rateAfter(items, rule.rate, rule.afterMs))
        return false;
    // Every day, all day, from the first second: a default where it stands.
    if (rule.days.everyDay() && rule.span.wholeDay() && !rule.afterMs) {
        ruleset.defaults.append({line, rule.rate, 0});
    } else {
        ruleset.rules.append(std::move(rule));
    }
    return true;
}

bool Reader::days(QStringView text, RulesetDays& days) {
    bool anyItem = false;
    for (const QStringView item : text.split(u',')) {
        if (item.isEmpty())
            continue;
        anyItem = true;
        const qsizetype dots = item.indexOf(u"..");
        if (dots >= 0) {
            const QStringView from = item.first(dots);
            const QStringView to = item.sliced(dots + 2);
            int first = 0, last = 0;
            if (weekday(from, first) && weekday(to, last)) {
                for (int day = first;; day = (day + 1) % 7) {
                    days.weekdays |= quint8(1 << day);
                    if (day == last)
                        break;
                }
            } else if (date(from, first) && date(to, last)) {
                days.dates.append({first, last});
            } else {
                if (!problem) // else a date of that form that does not exist
                    fail(Kind::NotADayRange, item);
                return false;
            }
            continue;
        }
        int value = 0;
        if (weekday(item, value)) {
            days.weekdays |= quint8(1 << value);
        } else if (item.startsWith(u"easter")) {
            if (!easter(item, value))
                return false;
            days.easterOffsets.append(value);
        } else if (date(item, value)) {
            days.dates.append({value, value});
        } else {
            if (!problem) // else a date of that form that does not exist
                fail(Kind::NotADay, item);
            return false;
        }
    }
    if (!anyItem)
        days.weekdays = RulesetDays::AllWeekdays;
    return true;
}

bool Reader::weekday(QStringView text, int& day) const {
    static constexpr const char16_t* names[7] = {u"monday", u"tuesday",  u"wednesday", u"thursday",
                                                 u"friday", u"saturday", u"sunday"};
    for (int i = 0; i < 7; ++i) {
        if (text == QStringView(names[i])) {
            day = i;
            return true;
        }
    }
    return false;
}

// MM/DD or DD.MM, one or two digits each; false without a reason for text of another form,
// with one for a date of that form that does not exist.
bool Reader::date(QStringView text, int& monthDay) {
    const qsizetype slash = text.indexOf(u'/');
    const qsizetype dot = text.indexOf(u'.');
    const qsizetype at = slash >= 0 ? slash : dot;
    if (at < 1 || at > 2 || text.size() - at - 1 < 1 || text.size() - at - 1 > 2 ||
        (slash >= 0 && dot >= 0))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (i != at && !text[i].isDigit())
            return false;
    const int first = text.first(at).toInt();
    const int second = text.sliced(at + 1).toInt();
    const int month = slash >= 0 ? first : second;
    const int day = slash >= 0 ? second : first;
    if (!QDate(2000, month, day).isValid()) // a leap year: 02/29 exists
        return fail(Kind::NoSuchDate, text);
    monthDay = month * 100 + day;
    return true;
}

bool Reader::easter(QStringView text, int& offset) {
    const QStringView rest = text.sliced(6);
    offset = 0;
    if (rest.isEmpty())
        return true;
    const QStringView digits = rest.sliced(1);
    bool ok =
        (rest.front() == u'+' || rest.front() == u'-') && !digits.isEmpty() && digits.size() <= 3;
    for (const QChar c : digits)
        ok = ok && c.isDigit();
    if (!ok || digits.toInt() > MaxEasterOffset)
        return fail(Kind::NotADayFromEaster, text);
    offset = rest.front() == u'-' ? -digits.toInt() : digits.toInt();
    return true;
}

bool Reader::span(QStringView text, RulesetSpan& span) {
    if (text.isEmpty())
        return true;
    const qsizetype dots = text.indexOf(u"..");
    if (dots < 0)
        return fail(Kind::NotATimeSpan, text);
    const QStringView from = text.first(dots);
    if (!minute(from, span.fromMinute) || !minute(text.sliced(dots + 2), span.toMinute))
        return false;
    if (span.fromMinute == RulesetSpan::DayEnd)
        return fail(Kind::SpanFromDayEnd, from);
    return true;
}

// H:MM or HH:MM from 0:00 to 24:00; 24:00 is the end of the day.
bool Reader::minute(QStringView text, int& minute) {
    const qsizetype colon = text.indexOf(u':');
    bool ok =
        colon >= 1 && colon <= 2 && text.size() - colon - 1 >= 1 && text.size() - colon - 1 <= 2;
    for (qsizetype i = 0; ok && i < text.size(); ++i)
        ok = i == colon || text[i].isDigit();
    const int hours = ok ? text.first(colon).toInt() : 0;
    const int minutes = ok ? text.sliced(colon + 1).toInt() : 0;
    if (!ok || minutes > 59 || hours * 60 + minutes > RulesetSpan::DayEnd)
        return fail(Kind::NotATimeOfDay, text);
    minute = hours * 60 + minutes;
    return true;
}

// "(a,b...)" with least to most items.
bool Reader::list(QStringView text, QList<QStringView>& items, int least, int most, Form form) {
    if (!text.startsWith(u'('))
        return fail(Kind::NotOfTheForm, text, form);
    const qsizetype close = text.indexOf(u')');
    if (close < 0)
        return fail(Kind::ParenthesisMissing);
    if (close != text.size() - 1)
        return fail(Kind::AfterParenthesis, text.sliced(close + 1));
    return values(text.sliced(1, close - 1), items, least, most, form);
}

// The values between a pair of parentheses.
bool Reader::values(QStringView inner, QList<QStringView>& items, int least, int most, Form form) {
    items = inner.split(u',');
    if (items.size() < least || items.size() > most)
        return fail(Kind::NotOfTheForm, QString(u'(' + inner.toString() + u')'), form);
    return true;
}

bool Reader::cost(QStringView text, double& cost) {
    const std::optional<double> value = NumberRecord::parse(text);
    if (!value || *value < 0 || *value > MaxCost)
        return fail(Kind::NotACost, text);
    cost = *value;
    return true;
}

bool Reader::seconds(QStringView text, qint64& ms, bool unit) {
    const std::optional<double> value = NumberRecord::parse(text);
    if (!value || *value < 0 || *value > MaxSeconds)
        return fail(Kind::NotSeconds, text);
    if (unit && *value > 0 && *value < 1)
        return fail(Kind::UnitUnderASecond, text);
    ms = std::llround(*value * 1000);
    return true;
}

// A number of bytes, with kB, MB, GB (powers of 1000) or KiB, MiB, GiB (of 1024).
bool Reader::bytes(QStringView text, qint64& bytes) {
    static const struct {
        const char16_t* suffix;
        double factor;
    } units[] = {{u"KiB", 1024.0},
                 {u"MiB", 1024.0 * 1024},
                 {u"GiB", 1024.0 * 1024 * 1024},
                 {u"kB", 1e3},
                 {u"MB", 1e6},
                 {u"GB", 1e9}};
    QStringView number = text;
    double factor = 1;
    for (const auto& unit : units) {
        if (text.endsWith(QStringView(unit.suffix))) {
            number = text.chopped(QStringView(unit.suffix).size());
            factor = unit.factor;
            break;
        }
    }
    const std::optional<double> value = NumberRecord::parse(number);
    const double count = value ? *value * factor : -1;
    if (!value || count < 0 || count > MaxBytes || std::abs(count - std::round(count)) > 1e-6)
        return fail(Kind::NotBytes, text);
    bytes = std::llround(count);
    return true;
}

bool Reader::rate(QStringView text, RulesetRate& rate) {
    QList<QStringView> items;
    return list(text, items, 2, 2, Form::CostSeconds) && cost(items[0], rate.cost) &&
           seconds(items[1], rate.lengthMs, true);
}

// The rate of a rule or a default: COST,SECONDS[,AFTER] as items.
bool Reader::rateAfter(const QList<QStringView>& items, RulesetRate& rate,
                       std::optional<qint64>& afterMs) {
    if (!cost(items[0], rate.cost) || !seconds(items[1], rate.lengthMs, true))
        return false;
    if (items.size() == 3) {
        qint64 after = 0;
        if (!seconds(items[2], after, false))
            return false;
        afterMs = after;
    }
    return true;
}

// default=(COST,SECONDS[,AFTER]).
bool Reader::defaultRate(int line, const QString& value) {
    QList<QStringView> items;
    RulesetDefault fallback;
    fallback.line = line;
    std::optional<qint64> after;
    if (!list(value, items, 2, 3, Form::Rate) || !rateAfter(items, fallback.rate, after))
        return false;
    fallback.afterMs = after.value_or(0);
    ruleset.defaults.append(fallback);
    return true;
}

} // namespace

QString rulesetHash(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QDate easterSunday(int year) {
    // The anonymous Gregorian computus.
    const int a = year % 19, b = year / 100, c = year % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool RulesetDays::covers(const RulesetMoment& moment) const {
    if (weekdays & (1 << (moment.date.dayOfWeek() - 1)))
        return true;
    if (!dates.isEmpty()) {
        const int monthDay = moment.date.month() * 100 + moment.date.day();
        for (const DateRange& range : dates) {
            const bool inside = range.from <= range.to
                                    ? monthDay >= range.from && monthDay <= range.to
                                    : monthDay >= range.from || monthDay <= range.to;
            if (inside)
                return true;
        }
    }
    return easterOffsets.contains(moment.daysFromEaster);
}

qint64 RulesetSpan::untilMs() const {
    if (toMinute % 60 == 59 || toMinute == DayEnd)
        return qint64(toMinute + (toMinute == DayEnd ? 0 : 1)) * 60000;
    return qint64(toMinute) * 60000 + 1000;
}

bool RulesetSpan::covers(qint64 msOfDay) const {
    const qint64 from = fromMs();
    const qint64 until = untilMs();
    return wraps() ? msOfDay >= from || msOfDay < until : msOfDay >= from && msOfDay < until;
}

int Ruleset::defaultAt(qint64 connectedMs) const {
    for (qsizetype i = defaults.size() - 1; i >= 0; --i)
        if (connectedMs >= defaults[i].afterMs)
            return int(i);
    return -1;
}

QList<int> Ruleset::liveDefaults() const {
    QList<int> live;
    for (qsizetype i = defaults.size() - 1; i >= 0; --i)
        if (live.isEmpty() || defaults[i].afterMs < defaults[live.front()].afterMs)
            live.prepend(int(i));
    return live;
}

RulesetMoment RulesetMoment::at(const QDate& date, qint64 msOfDay, qint64 connectedMs) {
    return {date, msOfDay, int(date.toJulianDay() - easterSunday(date.year()).toJulianDay()),
            connectedMs};
}

RulesetRead readRuleset(const QByteArray& bytes, const QString& fileName) {
    RulesetRead read;
    int lineCount = 0;
    Reader reader;
    for (const Entry& entry : entries(decode(bytes), lineCount)) {
        if (!reader.entry(entry)) {
            read.refusal = RulesetRefusal{fileName, entry.line, *reader.problem};
            return read;
        }
    }
    if (reader.ruleset.rules.isEmpty() && reader.ruleset.defaults.isEmpty()) {
        read.refusal = RulesetRefusal{fileName, lineCount, {Kind::NoRates, {}, Form::Rate}};
        return read;
    }
    read.ruleset = reader.ruleset;
    read.bytes = bytes;
    if (read.ruleset.name.isEmpty()) {
        const QFileInfo file(fileName);
        read.ruleset.name =
            file.completeBaseName().isEmpty() ? file.fileName() : file.completeBaseName();
    }
    return read;
}
