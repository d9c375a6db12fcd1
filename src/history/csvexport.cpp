#include "history/csvexport.h"

#include "files/meterfiles.h"
#include "files/numberrecord.h"
#include "platform/platform.h"

#include <charconv>
#include <cmath>

namespace History {

namespace {

// A text cell that a spreadsheet would read as a formula (=, +, -, @, or a tab or carriage
// return before one) gets a leading apostrophe, which the spreadsheet shows as text.
bool readAsFormula(QByteArrayView text) {
    return !text.isEmpty() && QByteArrayView("=+-@\t\r").contains(text.front());
}

bool needsQuotes(QByteArrayView bytes) {
    for (const char c : bytes)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

void twoDigits(char* out, int value) {
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

struct Text {
    QString text;
    QByteArray bytes;
};

// One row, cell by cell, written straight into the file's bytes: a large history's export
// makes millions of cells.
class Row {
public:
    explicit Row(QByteArray& bytes) : out(bytes) {}
    ~Row() { out += "\r\n"; }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    void empty() { comma(); }
    // The program's own words, which never need quotes.
    void word(QByteArrayView bytes) {
        comma();
        out += bytes;
    }
    // A text the user gave (the currency symbol, a connection's name). The last one's bytes
    // are kept: row after row holds the same few.
    void text(const QString& value, Text& last) {
        comma();
        if (value != last.text)
            last = {value, value.toUtf8()};
        const QByteArray& bytes = last.bytes;
        const bool quoted = needsQuotes(bytes);
        if (quoted)
            out += '"';
        if (readAsFormula(bytes))
            out += '\'';
        if (quoted) {
            for (const char c : bytes) {
                if (c == '"')
                    out += '"';
                out += c;
            }
            out += '"';
        } else {
            out += bytes;
        }
    }
    // A number record's text (NumberRecord::text), made without a QString where it is plain.
    void number(double value) {
        comma();
        const double magnitude = std::abs(value);
        if (value != 0 && magnitude >= 1e-4 && magnitude < 1e15) {
            char digits[32];
            const auto made = std::to_chars(digits, digits + sizeof digits, value,
                                            std::chars_format::general, 15);
            out.append(digits, made.ptr - digits);
        } else {
            out += NumberRecord::text(value).toLatin1();
        }
    }
    void number(const std::optional<double>& value) {
        if (value)
            number(*value);
        else
            empty();
    }
    // A count of bytes, empty when unknown.
    void count(const std::optional<quint64>& value) {
        comma();
        if (value)
            out += QByteArray::number(*value);
    }
    // The local time of an instant as ISO 8601 with its offset ("2026-01-05T09:00:01+01:00",
    // or "Z" for UTC), as QDateTime writes it, without a look at the time zone.
    void time(qint64 utc, int offset) {
        comma();
        const qint64 local = utc + offset;
        qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        const int seconds = int(local - days * 86400);
        // The civil date of a day count since 1970-01-01 (proleptic Gregorian).
        days += 719468;
        const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
        const int dayOfEra = int(days - era * 146097);
        const int yearOfEra =
            (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const int mp = (5 * dayOfYear + 2) / 153;
        const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
        const int month = mp < 10 ? mp + 3 : mp - 9;
        const qint64 year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
        if (year < 0 || year > 9999) { // beyond four digits: as Qt writes it
            out += QDateTime::fromSecsSinceEpoch(utc, Qt::OffsetFromUTC, offset)
                       .toString(Qt::ISODate)
                       .toLatin1();
            return;
        }
        char text[25];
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
            text[length] = offset < 0 ? '-' : '+';
            twoDigits(text + length + 1, east / 60);
            text[length + 3] = ':';
            twoDigits(text + length + 4, east % 60);
            length += 6;
        }
        out.append(text, length);
    }

private:
    void comma() {
        if (!first)
            out += ',';
        first = false;
    }
    QByteArray& out;
    bool first = true;
};

// The texts of the row before.
struct LastTexts {
    Text symbol;
    Text connection;
    Text tariff;
};

void appendRow(QByteArray& out, const SessionRecord& s, LastTexts& last) {
    Row row(out);
    row.time(s.startUtc, s.startOffset);
    // A running session's row holds its start only: its end, time online and bill are known
    // when it ends, and are left empty rather than read as a finished session's. A session the
    // log has only the crash record of has a bill but no known end.
    const bool open = s.ended == HowEnded::Open;
    if (!open && s.endKnown) {
        row.time(s.endUtc, s.endOffset);
        row.number(s.seconds);
    } else {
        row.empty();
        row.empty();
    }
    if (open)
        row.empty();
    else
        row.number(s.bill);
    row.text(s.symbol, last.symbol);
    row.word(s.symbolAfter ? "after" : "before");
    row.number(s.unitsPerPulse);
    row.number(s.pulseSeconds);
    row.word(WordText(s.how));
    row.text(s.connection, last.connection);
    row.word(s.ended == HowEnded::Open ? "running" : WordText(s.ended));
    row.word(s.imported ? "yes" : "no");
    row.text(s.tariff, last.tariff);
    // A running session's bytes are known when it ends, as its bill is.
    row.count(open ? std::nullopt : s.bytesReceived);
    row.count(open ? std::nullopt : s.bytesSent);
}

} // namespace

QByteArray CsvHeader() {
    return "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
           "pulse_seconds,started,connection,ended,imported,tariff,bytes_received,bytes_sent\r\n";
}

QByteArray CsvRow(const SessionRecord& s) {
    QByteArray line;
    LastTexts none;
    appendRow(line, s, none);
    return line;
}

QByteArray CsvBytes(const Store& store) {
    QByteArray bytes = CsvHeader();
    bytes.reserve(qsizetype(store.count()) * 110);
    LastTexts last;
    store.forEach([&](const SessionRecord& s) { appendRow(bytes, s, last); }, Store::Keys::Left);
    return bytes;
}

Result ExportCsv(const Store& store, const QString& path) {
    QByteArray bytes;
    try {
        bytes = CsvBytes(store);
    } catch (const Platform::RuntimeError& error) {
        return Failure{0, error.description}; // the history cannot be read
    }
    return MeterFiles::tryWriteWholeFile(path, bytes);
}

} // namespace History
