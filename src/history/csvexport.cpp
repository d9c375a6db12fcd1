#include "history/csvexport.h"

#include "data/meterfiles.h"
#include "data/numberrecord.h"

#include <cstdlib>

namespace History {

namespace {

// A text cell that a spreadsheet would read as a formula (=, +, -, @, or a tab or carriage
// return before one) gets a leading apostrophe, which the spreadsheet shows as text.
bool readAsFormula(const QByteArray& text) {
    return !text.isEmpty() && QByteArrayView("=+-@\t\r").contains(text.front());
}

void append(QByteArray& line, const QByteArray& bytes) {
    if (!line.isEmpty())
        line += ',';
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
        bytes.contains('\n')) {
        QByteArray quoted = bytes;
        quoted.replace("\"", "\"\"");
        line += '"' + quoted + '"';
    } else {
        line += bytes;
    }
}

// A cell of the program's own words, times or numbers.
void field(QByteArray& line, const QString& text) {
    append(line, text.toUtf8());
}

// A cell of text the user gave (the currency symbol, a connection's name).
void textField(QByteArray& line, const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (readAsFormula(bytes))
        bytes.prepend('\'');
    append(line, bytes);
}

QString number(const std::optional<double>& value) {
    return value ? NumberRecord::Text(*value) : QString();
}

void twoDigits(char* out, int value) {
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

// The local time of an instant as ISO 8601 with its offset ("2026-01-05T09:00:01+01:00", or
// "Z" for UTC), as QDateTime writes it, without a look at the time zone: the export writes
// two for every row.
QString isoTime(qint64 utc, int offset) {
    const qint64 local = utc + offset;
    qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const int seconds = int(local - days * 86400);
    // The civil date of a day count since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = int(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const qint64 year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) // beyond what four digits hold: as Qt writes it
        return QDateTime::fromSecsSinceEpoch(utc, Qt::OffsetFromUTC, offset).toString(Qt::ISODate);
    char text[26];
    twoDigits(text, int(year / 100));
    twoDigits(text + 2, int(year % 100));
    text[4] = '-';
    twoDigits(text + 5, month);
    text[7] = '-';
    twoDigits(text + 8, day);
    text[10] = 'T';
    twoDigits(text + 11, seconds / 3600);
    text[13] = ':';
    twoDigits(text + 14, seconds / 60 % 60);
    text[16] = ':';
    twoDigits(text + 17, seconds % 60);
    int length = 19;
    if (offset == 0) {
        text[length++] = 'Z';
    } else {
        const int east = std::abs(offset) / 60;
        text[length++] = offset < 0 ? '-' : '+';
        twoDigits(text + length, east / 60);
        text[length + 2] = ':';
        twoDigits(text + length + 3, east % 60);
        length += 5;
    }
    return QString::fromLatin1(text, length);
}

} // namespace

QByteArray CsvHeader() {
    return "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
           "pulse_seconds,started,connection,ended,imported\r\n";
}

QByteArray CsvRow(const SessionRecord& s) {
    QByteArray line;
    field(line, isoTime(s.startUtc, s.startOffset));
    // A running session's row holds its start only: its end, time online and bill are known
    // when it ends, and are left empty rather than read as a finished session's. A session the
    // log has only the crash record of has a bill but no known end.
    const bool open = s.ended == HowEnded::Open;
    const bool endKnown = !open && s.endKnown;
    field(line, endKnown ? isoTime(s.endUtc, s.endOffset) : QString());
    field(line, endKnown ? NumberRecord::Text(s.seconds) : QString());
    field(line, open ? QString() : NumberRecord::Text(s.bill));
    textField(line, s.symbol);
    field(line, s.symbolAfter ? QStringLiteral("after") : QStringLiteral("before"));
    field(line, number(s.unitsPerPulse));
    field(line, number(s.pulseSeconds));
    field(line, Word(s.how));
    textField(line, s.connection);
    field(line, s.ended == HowEnded::Open ? QStringLiteral("running") : Word(s.ended));
    field(line, s.imported ? QStringLiteral("yes") : QStringLiteral("no"));
    return line + "\r\n";
}

QByteArray CsvBytes(const Store& store) {
    QByteArray bytes = CsvHeader();
    bytes.reserve(int(store.count()) * 140);
    store.forEach([&](const SessionRecord& s) { bytes += CsvRow(s); });
    return bytes;
}

void ExportCsv(const Store& store, const QString& path) {
    MeterFiles::WriteWholeFile(path, CsvBytes(store));
}

} // namespace History
