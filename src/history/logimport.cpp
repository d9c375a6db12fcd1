#include "history/logimport.h"

#include "files/logformat.h"
#include "files/meterstore.h"
#include "files/safefile.h"

#include "platform/localzone.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace History {

namespace {

// How many lines or rows an import takes between two reports of its progress.
constexpr qsizetype ProgressLines = 2048;

// A date text, read in the form it was written in: the locale's short date first (as the log
// writes it now), then the forms other locales write. A text that several forms read
// differently (04/01/2027: 1 April or 4 January) is so taken in the current locale's form.
std::optional<QDate> readDate(const QString& text) {
    const QDate own = QLocale().toDate(text, Platform::dateFormat());
    if (own.isValid())
        return own;
    static const std::pair<QLocale, QString> others[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy")},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("d/M/yyyy")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("d.M.yyyy")},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("d-M-yyyy")},
        {QLocale::c(), QStringLiteral("d MMM yyyy")},
    };
    for (const auto& [locale, format] : others) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

std::optional<QTime> readTime(const QString& text) {
    const QTime own = QLocale().toTime(text, Platform::timeFormat());
    if (own.isValid())
        return own;
    for (const char* format : {"h:mm:ss AP", "h:mm:ss ap", "H:mm:ss"}) {
        const QTime time = QLocale::c().toTime(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

const QString timePattern = QStringLiteral(R"(\d{1,2}:\d{2}:\d{2}(?: [AaPp][Mm])?)");

// An amount as the log writes it: the locale's decimal separator, no thousands separator.
std::optional<double> readAmount(QString text) {
    static const QRegularExpression amount(QStringLiteral(R"(^-?(\d+([.,]\d*)?|[.,]\d+)$)"));
    if (!amount.match(text).hasMatch())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

// "Rs. 6.3" or "6.3 Rs." (or a bare amount when the symbol is empty).
bool readBill(const QString& text, SessionRecord& s) {
    const qsizetype first = text.indexOf(QLatin1Char(' '));
    const qsizetype last = text.lastIndexOf(QLatin1Char(' '));
    if (first > 0) {
        if (const auto a = readAmount(text.left(first))) {
            s.bill = *a;
            s.symbol = text.mid(first + 1);
            s.symbolAfter = true;
            return true;
        }
    }
    if (last >= 0) {
        if (const auto a = readAmount(text.mid(last + 1))) {
            s.bill = *a;
            s.symbol = text.left(last);
            return true;
        }
    }
    if (const auto a = readAmount(text)) {
        s.bill = *a;
        return true;
    }
    return false;
}

// The texts of one log read once each: a log of years holds each day's date on every line of
// that day and the same times of day again and again, and reading a text in a locale's form
// costs far more than looking it up. So is each day's offset from UTC: the local zone, read
// once for the whole reading, is asked once a day, not at every time of it.
struct Memo {
    LocalZone localZone;
    QHash<QString, std::optional<QDate>> dates;
    QHash<QString, std::optional<QTime>> times;
    QHash<QDate, std::optional<int>> offsets; // none on a day the clocks change
    QDateTime local(const QDate& date, const QTime& time) {
        const QTimeZone& zone = localZone.zone();
        auto known = offsets.constFind(date);
        if (known == offsets.cend()) {
            const int first = QDateTime(date, QTime(0, 0), zone).offsetFromUtc();
            const int last = QDateTime(date, QTime(23, 59, 59), zone).offsetFromUtc();
            known = offsets.insert(date, first == last ? std::optional<int>(first) : std::nullopt);
        }
        if (*known)
            return QDateTime(date, time, Qt::OffsetFromUTC, **known);
        return QDateTime(date, time, zone);
    }
    std::optional<QDate> date(const QString& text) {
        auto known = dates.constFind(text);
        if (known == dates.cend())
            known = dates.insert(text, readDate(text));
        return *known;
    }
    std::optional<QTime> time(const QString& text) {
        auto known = times.constFind(text);
        if (known == times.cend())
            known = times.insert(text, readTime(text));
        return *known;
    }
};

std::optional<SessionRecord> readLine(const QString& line, Memo& memo) {
    static const QRegularExpression start(QStringLiteral("^(.+?\\d{4})(%1)(.*)$").arg(timePattern));
    static const QRegularExpression stop(QStringLiteral("^%1(%2)%3(.*)$")
                                             .arg(QRegularExpression::escape(LogFormat::StopMark),
                                                  timePattern,
                                                  QRegularExpression::escape(LogFormat::BillMark)));
    static const QRegularExpression recovered(
        QStringLiteral("^%1(.*)$").arg(QRegularExpression::escape(LogFormat::CrashRecovered)));
    const QRegularExpressionMatch m = start.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const auto date = memo.date(m.captured(1));
    const auto time = memo.time(m.captured(2));
    if (!date || !time)
        return std::nullopt;
    SessionRecord s;
    s.imported = true;
    s.how = HowStarted::Unknown;
    const QDateTime begin = memo.local(*date, *time);
    s.setStart(begin);
    s.setEnd(begin);
    const QString rest = m.captured(3);
    if (const QRegularExpressionMatch t = stop.match(rest); t.hasMatch()) {
        const auto end = memo.time(t.captured(1));
        if (!end || !readBill(t.captured(2), s))
            return std::nullopt;
        // The stop has only a time: a stop earlier in the day than the start is the next day.
        QDateTime finish = memo.local(*date, *end);
        if (finish < begin)
            finish = memo.local(date->addDays(1), *end);
        s.setEnd(finish);
        s.seconds = double(begin.secsTo(finish));
        s.ended = HowEnded::Stopped;
    } else if (const QRegularExpressionMatch r = recovered.match(rest); r.hasMatch()) {
        if (!readBill(r.captured(1), s))
            return std::nullopt;
        s.symbolAfter = false; // the recovered text always puts the symbol first
        s.ended = HowEnded::Recovered;
    } else if (rest == LogFormat::CrashDeclined) {
        s.ended = HowEnded::Declined;
    } else if (rest == LogFormat::CrashDamaged) {
        s.ended = HowEnded::Damaged;
    } else {
        return std::nullopt;
    }
    // A crash record tells the bill, not when the session ended.
    s.endKnown = s.ended == HowEnded::Stopped;
    return s;
}

} // namespace

LogImport parseLog(const QByteArray& bytes, const ImportProgress& progress) {
    LogImport result;
    Memo memo;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress && i % ProgressLines == 0 && !progress(int(i * 50 / lines.size())))
            throw ImportCancelled();
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(LogFormat::HeaderStart))
            continue;
        if (auto s = readLine(line, memo))
            result.sessions.push_back(*s);
        else
            ++result.unreadable;
    }
    return result;
}

namespace {

const QString CheckedKey = QStringLiteral("log-checked");
constexpr qint64 HeadLength = 256; // enough of the first line to tell one log from another
constexpr qint64 SlackSeconds = 1; // the log's start text and the row's start may straddle a second
constexpr qint64 LastLineLimit = 4096; // a line of the log is far shorter

// Where the history last read the log to: "<offset> <first line in hex>".
struct Checked {
    qint64 offset = 0;
    QByteArray head;
};
std::optional<Checked> checkedFrom(const QString& value) {
    const QStringList parts = value.split(u' ');
    bool ok = false;
    Checked c;
    c.offset = parts.value(0).toLongLong(&ok);
    if (!ok || parts.size() != 2 || c.offset < 0)
        return std::nullopt;
    c.head = QByteArray::fromHex(parts[1].toLatin1());
    return c;
}
QString checkedText(qint64 offset, const QByteArray& head) {
    return QString::number(offset) + u' ' + QString::fromLatin1(head.toHex());
}

QByteArray firstLine(const QByteArray& head) {
    const qsizetype end = head.indexOf('\n');
    return end < 0 ? head : head.left(end + 1);
}

// Where the last line of the part [from, from + bytes) begins.
qint64 lastLineStart(qint64 from, const QByteArray& bytes) {
    return from + bytes.lastIndexOf('\n') + 1;
}

// Far beyond what years of sessions write: not a log to read through at start-up. It is not
// worth a box; the History window tells of it. Its last line is read on.
void skipTooLargeLog(Store& store, const QString& logPath, qint64 size, const QByteArray& head) {
    store.transaction([&] {
        // The history's own note, never shown: in English whatever the language.
        store.setValue(QStringLiteral("import"), QStringLiteral("skipped: the log is too large"));
        store.setValue(QStringLiteral("skipped-log"), QString::number(size) + u' ' + logPath);
        QByteArray tail;
        const qint64 tailFrom = std::max<qint64>(0, size - LastLineLimit);
        if (SafeFile::readPart(logPath, tailFrom, LastLineLimit, &tail).ok())
            store.setValue(CheckedKey, checkedText(lastLineStart(tailFrom, tail), head));
    });
}

// Each row stands for one session of the log: two sessions begun in the same second (a start
// and stop within it) take one row each. A session the history lacks is added; one it holds as
// still open is completed from the log.
void addOrComplete(Store& store, const std::vector<SessionRecord>& sessions, bool empty,
                   Reconciliation& result, const ImportProgress& progress) {
    QSet<qint64> matched;
    for (size_t i = 0; i < sessions.size(); ++i) {
        if (progress && i % ProgressLines == 0 &&
            !progress(50 + int(qint64(i) * 50 / qint64(sessions.size()))))
            throw ImportCancelled();
        const SessionRecord& session = sessions[i];
        // Nothing to look for in an empty history: the import of a large log takes no query
        // per session.
        std::optional<SessionRecord> row;
        if (!empty)
            for (const SessionRecord& near :
                 store.sessionsStartedNear(session.startUtc, SlackSeconds))
                if (!matched.contains(near.id)) {
                    row = near;
                    matched.insert(near.id);
                    break;
                }
        if (!row) {
            matched.insert(store.add(session));
            ++result.added;
        } else if (row->ended == HowEnded::Open) {
            SessionRecord ended = session;
            ended.id = row->id;
            ended.startUtc = row->startUtc;
            if (!ended.endKnown)
                ended.setEnd(row->start());
            store.completeAs(ended);
            ++result.completed;
        }
    }
}

} // namespace

Reconciliation reconcile(Store& store, const QString& logPath, const ImportProgress& progress) {
    Reconciliation result;
    qint64 size = 0;
    QByteArray head;
    try {
        if (!QFileInfo::exists(logPath))
            return result;
        head = firstLine(MeterFiles::readFileHead(logPath, HeadLength));
        if (!SafeFile::size(logPath, &size).ok())
            return result;
    } catch (const Platform::RuntimeError&) {
        return result; // start-up reports a log it cannot use
    }
    const bool empty = store.isEmpty();
    qint64 from = 0;
    if (const auto checked = checkedFrom(store.value(CheckedKey));
        checked && !empty && checked->head == head && checked->offset <= size)
        from = checked->offset;
    result.fromStart = from == 0;
    result.intoEmpty = empty;
    QByteArray bytes;
    if (from == 0 && size > ImportLimit) {
        skipTooLargeLog(store, logPath, size, head);
        result.fromStart = false;
        return result;
    }
    if (!SafeFile::readPart(logPath, from, ImportLimit, &bytes).ok())
        return result;
    const LogImport parsed = parseLog(bytes, progress);
    result.sessions = parsed.sessions.size();
    result.unreadable = parsed.unreadable;
    store.transaction([&] {
        addOrComplete(store, parsed.sessions, empty, result, progress);
        store.setValue(CheckedKey, checkedText(lastLineStart(from, bytes), head));
    });
    if (progress)
        progress(100);
    return result;
}

std::optional<SkippedLog> skippedLogOf(const Store& store) {
    const QString skipped = store.value(QStringLiteral("skipped-log"));
    const qsizetype space = skipped.indexOf(u' ');
    if (space < 0)
        return std::nullopt;
    return SkippedLog{skipped.mid(space + 1), skipped.left(space).toLongLong()};
}

} // namespace History
