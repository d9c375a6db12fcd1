#include "history/csvline.h"

#include "files/numberrecord.h"

#include <QDateTime>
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

} // namespace

void CsvLine::comma() {
    if (cell > 0)
        out += ',';
    ++cell;
}

void CsvLine::word(QByteArrayView bytes) {
    comma();
    out += bytes;
}

void CsvLine::text(const QString& value) {
    comma();
    if (texts.cells.size() < cell)
        texts.cells.resize(cell);
    CsvTexts::Text& last = texts.cells[cell - 1];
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

void CsvLine::number(double value) {
    comma();
    const double magnitude = std::abs(value);
    if (value != 0 && magnitude >= 1e-4 && magnitude < 1e15) {
        char digits[32];
        const auto made =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
        out.append(digits, made.ptr - digits);
    } else {
        out += NumberRecord::text(value).toLatin1();
    }
}

void CsvLine::number(const std::optional<double>& value) {
    if (value)
        number(*value);
    else
        empty();
}

void CsvLine::count(const std::optional<quint64>& value) {
    comma();
    if (value)
        out += QByteArray::number(*value);
}

void CsvLine::time(qint64 utc, int offset) {
    comma();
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

} // namespace History
