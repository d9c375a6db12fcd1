// The three meter files in the program directory: Crash.qvx (the running bill or the idle
// marker -7), Total.txt (the running total) and Log.txt (the session log).
//
// Every whole-file rewrite is atomic (a temporary file, synced, renamed over the old one), so
// a crash or a full disk leaves the old content or the new, never a half file. The log is
// appended to. A failing operation throws Platform::RuntimeError naming the path and reason.
#pragma once

#include <QByteArray>
#include <QString>

namespace MeterFiles {

inline constexpr double IdleMarker = -7;

QString CrashPath();
QString TotalPath();
QString LogPath();

// A number record's text: plain decimal, "." as the decimal point, at most 15 significant
// digits, trailing zeros dropped (2.52, -7, 27.72).
QString NumberText(double value);

// The first field of a file, as read.
struct Field {
    enum Kind { Number, Empty, Text } kind = Empty;
    double number = 0; // Number: the value; Empty: 0
    QString text;      // the field as it stands
    // The value where it is compared with or added to a number; throws a type mismatch (13)
    // for text that is not a number.
    double value() const;
};
// Parses a file's first field; throws input past end of file (62) for zero bytes.
Field FirstField(const QByteArray& bytes, const QString& path);

// Which of the three files are missing.
bool AnyMissing();
// First run: creates each missing file with its initial content (Total 0, Log header, Crash
// -7), in that order, and leaves the files that exist alone.
void CreateMissing();
// Reset: Log to its header, Total to 0, Crash to -7.
void Reset();

void StoreRunningBill(double bill);
void ClearCrashFile();
Field ReadCrashValue();
Field ReadTotal();
// Total.txt <- old total + amount.
void AddToTotal(double amount);

void AppendSessionStart();                       // CR LF, date, time
void AppendSessionStop(const QString& billText); // " - ", time, " Bill: ", bill text
void AppendCrashRecovered(const QString& recoveredBillText);
void AppendCrashDeclined();
void AppendCrashDamaged();

// Replaces a whole file atomically, syncing file and directory. Throws on failure, leaving
// the old file intact.
void WriteWholeFile(const QString& path, const QByteArray& bytes);
// Appends to a file, creating it when missing.
void AppendToFile(const QString& path, const QByteArray& bytes);

// Test seam: when set, the next whole-file writes fail as a full disk would.
void SetWriteFailureForTesting(bool fail);

} // namespace MeterFiles
