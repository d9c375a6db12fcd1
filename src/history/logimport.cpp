#include "history/logimport.h"

#include "data/meterfiles.h"

#include "platform/platform.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace History {

namespace {

// A date text, as each supported locale writes it (the year always with four digits).
std::optional<QDate> readDate(const QString& text) {
    static const std::pair<QLocale, QString> formats[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yyyy")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("d.M.yyyy")},
        {QLocale::c(), QStringLiteral("d MMM yyyy")},
    };
    for (const auto& [locale, format] : formats) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

std::optional<QTime> readTime(const QString& text) {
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

QDateTime local(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::LocalTime);
}

std::optional<SessionRecord> readLine(const QString& line) {
    static const QRegularExpression start(QStringLiteral("^(.+?\\d{4})(%1)(.*)$").arg(timePattern));
    static const QRegularExpression stop(QStringLiteral("^ - (%1) Bill: (.*)$").arg(timePattern));
    static const QRegularExpression recovered(QStringLiteral("^-- system crashed! Bill: (.*)$"));
    const QRegularExpressionMatch m = start.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const auto date = readDate(m.captured(1));
    const auto time = readTime(m.captured(2));
    if (!date || !time)
        return std::nullopt;
    SessionRecord s;
    s.imported = true;
    s.how = HowStarted::Unknown;
    const QDateTime begin = local(*date, *time);
    s.setStart(begin);
    s.setEnd(begin);
    const QString rest = m.captured(3);
    if (const QRegularExpressionMatch t = stop.match(rest); t.hasMatch()) {
        const auto end = readTime(t.captured(1));
        if (!end || !readBill(t.captured(2), s))
            return std::nullopt;
        // The stop has only a time: a stop earlier in the day than the start is the next day.
        QDateTime finish = local(*date, *end);
        if (finish < begin)
            finish = local(date->addDays(1), *end);
        s.setEnd(finish);
        s.seconds = double(begin.secsTo(finish));
        s.ended = HowEnded::Stopped;
    } else if (const QRegularExpressionMatch r = recovered.match(rest); r.hasMatch()) {
        if (!readBill(r.captured(1), s))
            return std::nullopt;
        s.symbolAfter = false; // the recovered text always puts the symbol first
        s.ended = HowEnded::Recovered;
    } else if (rest == QLatin1String("-- system crashed, user chose not to recover.")) {
        s.ended = HowEnded::Declined;
    } else if (rest == QLatin1String("-- system crashed, could not recover bill due to damaged "
                                     "protection file.")) {
        s.ended = HowEnded::Damaged;
    } else {
        return std::nullopt;
    }
    return s;
}

} // namespace

LogImport ParseLog(const QByteArray& bytes) {
    LogImport result;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("--- Log started on ")))
            continue;
        if (auto s = readLine(line))
            result.sessions.push_back(*s);
        else
            ++result.unreadable;
    }
    return result;
}

QString ImportLogInto(Store& store, const QString& logPath) {
    if (!QFileInfo::exists(logPath))
        return {};
    QByteArray bytes;
    try {
        bytes = MeterFiles::ReadFileHead(logPath, ImportLimit + 1);
    } catch (const Platform::RuntimeError&) {
        return {}; // start-up reports a log it cannot use
    }
    // Far beyond what years of sessions write: not a log to read through at start-up.
    // It is not worth a box at start-up; the History window tells of it.
    if (bytes.size() > ImportLimit) {
        store.setValue(QStringLiteral("import"), QStringLiteral("skipped: the log is too large"));
        store.setValue(QStringLiteral("skipped-log"),
                       QString::number(QFileInfo(logPath).size()) + u' ' + logPath);
        return {};
    }
    const LogImport parsed = ParseLog(bytes);
    store.addAll(parsed.sessions);
    if (parsed.sessions.empty() && parsed.unreadable == 0)
        return {};
    const size_t n = parsed.sessions.size();
    QString text = n == 0 ? QStringLiteral("No session could be read from the log.")
                   : n == 1
                       ? QStringLiteral("The history now holds the one session of the log.")
                       : QStringLiteral("The history now holds the %1 sessions of the log.").arg(n);
    if (parsed.unreadable > 0)
        text += QStringLiteral("\nLines of the log that could not be read and were left out: %1.")
                    .arg(parsed.unreadable);
    return text;
}

QString SkippedLogNote(const Store& store) {
    const QString skipped = store.value(QStringLiteral("skipped-log"));
    const qsizetype space = skipped.indexOf(u' ');
    if (space < 0)
        return {};
    const QString size = QLocale().formattedDataSize(skipped.left(space).toLongLong(), 1,
                                                     QLocale::DataSizeTraditionalFormat);
    return QStringLiteral("The log %1 (%2) was too large to read when the history was created: "
                          "its sessions were not imported, and the totals, charts and budget "
                          "here leave them out.")
        .arg(skipped.mid(space + 1), size);
}

} // namespace History
