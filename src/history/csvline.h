// One row of the history's CSV file, cell by cell, written straight into the file's bytes: a
// large history's export makes millions of cells. Fields are quoted where they hold a comma, a
// quote or a line end; a text the user gave that a spreadsheet would read as a formula gets a
// leading "'".
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace History {

// The texts of the row before, cell by cell: row after row holds the same few, and their bytes
// are made once.
struct CsvTexts {
    struct Text {
        QString text;
        QByteArray bytes;
    };
    std::vector<Text> cells;
};

class CsvLine {
public:
    CsvLine(QByteArray& bytes, CsvTexts& last) : out(bytes), texts(last) {}
    ~CsvLine() { out += "\r\n"; }
    CsvLine(const CsvLine&) = delete;
    CsvLine& operator=(const CsvLine&) = delete;

    void empty() { comma(); }
    // The program's own words, which never need quotes.
    void word(QByteArrayView bytes);
    // A text the user gave (the currency symbol, a connection's name).
    void text(const QString& value);
    // A number record's text (NumberRecord::text), made without a QString where it is plain.
    void number(double value);
    void number(const std::optional<double>& value);
    // A count of bytes, empty when unknown.
    void count(const std::optional<quint64>& value);
    // The local time of an instant as ISO 8601 with its offset ("2026-01-05T09:00:01+01:00",
    // or "Z" for UTC), as QDateTime writes it, without a look at the time zone.
    void time(qint64 utc, int offset);

private:
    void comma();
    QByteArray& out;
    CsvTexts& texts;
    size_t cell = 0; // the cells written so far
};

} // namespace History
