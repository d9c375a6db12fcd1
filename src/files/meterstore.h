// The three meter files in the folder of the meter files: Crash.qvx (the running bill or the idle
// marker -7), Total.txt (the running total) and Log.txt (the session log).
//
// Every whole-file rewrite is atomic (SafeFile::replace) and every log append is synced, so a
// kill or a full disk leaves each file old or new, never half written. A file that is not a
// regular file (a FIFO, a device, a directory) is refused, and of a number file only the first
// few KiB are read. A failing operation throws Platform::RuntimeError naming the path and the
// reason.
//
// The changes that span files are transactions: a session start (start record, the first
// bill), a session stop (stop record, -7, the total), a crash recovery (crash record, the total,
// -7), a declined or damaged crash (crash record, -7) and a reset (header, 0, -7). Each first
// writes an intent record, Pending.txt, with everything it is about to write (the log text, the
// log's size before it, the old total, the bill), atomically; then makes its changes, each of
// which can be made again with the same result; then removes the intent record. The syncs are
// laid out so that a power cut finds the intent record wherever a change has lasted: the intent
// record and the whole-file changes are each synced, renamed into place in that order and made
// to last by one sync of the folder; the log's append, synced, comes after it; the intent
// record's removal is left to the folder's next sync (carried out again, it changes nothing).
// A start so syncs four times, a stop five. A kill at
// any moment leaves either no intent record (nothing changed yet, or everything done) or one that
// finishPending(), the first thing a start does, carries out to its end without asking and without
// logging anything twice (or, when it cannot be carried out as it stands, sets aside).
#pragma once

#include "files/locations.h"
#include "files/result.h"
#include "files/safefile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Platform {
class Services;
}

namespace MeterFiles {

inline constexpr double IdleMarker = -7;
// Every bill and total is below this: a number record keeps 15 significant digits, so an
// amount of up to 13 digits before the point still has its cents (9999999999999.99). An
// amount that is negative, not finite or at least this large cannot be right: read, it is a
// damaged record; about to be written, it is refused.
inline constexpr double AmountLimit = 1e13;
bool isAmount(double value);
// The most of a number file that is read: its first field stands in its first line.
inline constexpr qint64 NumberFileReadLimit = 4096;

// The first field of a file, as read.
struct Field {
    enum Kind { Number, Empty, Text } kind = Empty;
    double number = 0; // Number: the value; Empty: 0
    QString text;      // the field as it stands
    QString path;      // the file it was read from
    // The value where it is compared with or added to a number; throws a type mismatch (13)
    // naming the file for text that is not a number.
    double value() const;
};
// Parses a file's first field; throws input past end of file (62) for zero bytes. A comma right
// before a digit is a decimal comma ("2,52"): the field is then the text up to the line end, not
// the number before the comma.
Field firstField(const QByteArray& bytes, const QString& path);

// A change that spans files, as its intent record holds it.
struct Transaction {
    enum Kind {
        SessionStart,
        SessionStop,
        CrashRecovered,
        CrashDeclined,
        CrashDamaged,
        Reset
    } kind = Reset;
    // SessionStart: the first bill, stored as the running bill; SessionStop, CrashRecovered:
    // the session's bill
    double bill = 0;
    double oldTotal = 0; // SessionStop, CrashRecovered: the total before it
    QString logRecord;   // the text it puts in the log: a record appended, or the new header
    QString sessionKey;  // the caller's name for the session (e.g. its start instant), or empty
    // SessionStop, CrashRecovered: what it adds to the total; the bill, or 0 for a session kept
    // apart from the total (billed in another currency than the total's)
    double added = 0;
    // The total once it is done.
    double newTotal() const { return oldTotal + added; }
};
// "start", "stop", "recovered", "declined", "damaged", "reset".
QString kindName(Transaction::Kind kind);

// What became of the intent record a kill left.
struct Pending {
    enum Outcome {
        None,     // there was none
        Finished, // carried out to its end
        SetAside  // damaged, or not this log's: renamed, nothing of it carried out
    } outcome = None;
    QString problem;   // SetAside: why it could not be carried out
    QString asidePath; // SetAside: its new name (Pending.txt.damaged, or -2, -3, ... after it)
};
// Replaces a whole file atomically (SafeFile::replace). On failure the old file stays intact
// and the failure names the file, worded as the run-time error of its errno.
Result tryWriteWholeFile(const QString& path, const QByteArray& bytes);
// The same for bytes made as they are written (SafeFile's streamed replacement).
Result tryWriteWholeFile(const QString& path,
                         const std::function<Result(const SafeFile::Sink&)>& produce);
// Reads at most maxBytes from the start of a regular file; throws file not found (53) when it
// is missing and a path/file access error (75) or permission denied (70) otherwise.
QByteArray readFileHead(const QString& path, qint64 maxBytes);

// A step of another subsystem in every transaction (see MeterStore::addTransactionStep).
using TransactionStep = std::function<void(const Transaction& transaction)>;
// The test seam told around each write step (see MeterStore::setStepHookForTesting).
using StepHook = std::function<void(const QString& step, bool done)>;

struct Intent; // a transaction as its intent record holds it

} // namespace MeterFiles

// The meter files of one folder, and the writes of the settings file beside them: the object the
// program makes once and hands to whoever reads or changes them, holding the folders, the steps
// other subsystems add to every transaction, and the test seams. The log's records take their
// date and time from the clock each call is handed.
class MeterStore {
public:
    explicit MeterStore(Locations::Folders folders);
    MeterStore(const MeterStore&) = delete;
    MeterStore& operator=(const MeterStore&) = delete;

    const Locations::Folders& folders() const { return where; }
    QString crashPath() const;
    QString totalPath() const;
    QString logPath() const;
    // The intent record of a transaction that has not finished.
    QString pendingPath() const;
    QString settingsPath() const;

    // Which of the three files are missing.
    bool anyMissing() const;
    // First run: creates each missing file with its initial content (Total 0, Log header, Crash
    // -7), in that order, and leaves the files that exist alone. The header is dated by clock.
    void createMissing(Platform::Services& clock);
    // Throws unless the total and the crash file can be read and the log appended to: each
    // exists and is a regular file open to the program.
    void checkUsable();

    // Crash.qvx <- the running bill. Throws an overflow (6) for a bill that is not an amount.
    void storeRunningBill(double bill);
    MeterFiles::Field readCrashValue() const;
    // Throws a type mismatch (13) naming the file for a number that is not an amount.
    MeterFiles::Field readTotal() const;

    // A session's start: the start record (CR LF, date, time of clock's now) and its first bill
    // in Crash.qvx, so that a session in the log always has a running bill to recover. Every
    // transaction throws an overflow (6), before it changes anything, for a bill or a new total
    // that is not an amount.
    void startSession(Platform::Services& clock, double firstBill, const QString& sessionKey = {});
    // Whether a session's bill goes into the total: not one billed in another currency.
    enum class Total { Adds, KeepsApart };
    // A session's stop: the stop record (" - ", the time of clock's now, " Bill: ", the bill
    // text), Crash.qvx -7, the bill added to the total (unless kept apart).
    void stopSession(Platform::Services& clock, const QString& billText, double bill,
                     const QString& sessionKey = {}, Total total = Total::Adds);
    // Start-up's crash handling: the recovered record and the bill added to the total (unless
    // kept apart), the declined record, or the damaged record; then Crash.qvx -7.
    void recoverCrash(double bill, const QString& recoveredBillText, const QString& sessionKey = {},
                      Total total = Total::Adds);
    void declineCrash(const QString& sessionKey = {});
    void repairDamagedCrash(const QString& sessionKey = {});
    // Log to its header (dated by clock), Total to 0, Crash to -7.
    void reset(Platform::Services& clock);

    // Carries out the transaction whose intent record a kill left, if any. A record that cannot
    // be carried out (damaged by hand, an amount that is not one, not a regular file, a log size
    // that would cut off more than a partial copy of its own log text) is set aside instead, and
    // throws only when that fails. Every transaction calls it before it begins, and a start
    // calls it before anything else.
    MeterFiles::Pending finishPending();
    // The transaction whose intent record stands now, as it holds it, for a reader that must
    // see the files as they are before or after a change, never between (a status query);
    // nothing when there is none, or when it cannot be read.
    std::optional<MeterFiles::Transaction> pendingTransaction() const;
    // Removes the temporary files that killed writes left beside the meter files and the
    // settings file; returns how many.
    int removeLeftovers();

    // Another subsystem's part in every transaction: a step that runs after the file steps and
    // before the intent record is removed, both when the transaction is made and when a later
    // start finishes it after a kill. It gets the transaction's values as the intent record
    // holds them. A step must give the same result when it runs again on the same values (a
    // kill may cut it short or come right after it, before the intent record is gone), and
    // throws Platform::RuntimeError to fail: the intent record then stays and the next start
    // tries again. Add steps before the start-up runs. The name labels the step for the test
    // seam. beforeChange, if given, runs when a transaction is made, before it changes any file
    // (not when a start finishes one after a kill): a subsystem that reads the meter files
    // itself reads them there as they stood before the transaction. It must not throw.
    // Returns the step's number, which removes it again: whoever adds a step removes it before
    // it goes.
    int addTransactionStep(const QString& name, MeterFiles::TransactionStep step,
                           std::function<void()> beforeChange = {});
    void removeTransactionStep(int number);

    // MeterFiles::tryWriteWholeFile, under the test seam below.
    Result tryWriteWholeFile(const QString& path, const QByteArray& bytes);
    Result tryWriteWholeFile(const QString& path,
                             const std::function<Result(const SafeFile::Sink&)>& produce);
    // The same for the meter files and the settings file, whose failure is a run-time error:
    // throws it, with the number of the failure's errno.
    void writeWholeFile(const QString& path, const QByteArray& bytes);

    // Test seams. With write failure set, the next whole-file writes fail as a full disk would.
    // The step hook is called right before (done = false) and right after (done = true) each
    // write step of a transaction ("intent", "log", "crash", "total", then each added step by
    // its name, then "done" for the removal of the intent record), and around the settings
    // file's write ("settings").
    void setWriteFailureForTesting(bool fail) { failWrites = fail; }
    void setStepHookForTesting(MeterFiles::StepHook hook) { stepHook = std::move(hook); }
    // Calls the step hook around body.
    void runStep(const QString& step, const std::function<void()>& body);

private:
    struct Step {
        int number;
        QString name;
        MeterFiles::TransactionStep run;
        std::function<void()> beforeChange;
    };
    Result replaceWholeFile(const QString& path, const QByteArray& bytes,
                            SafeFile::Sync sync = SafeFile::Sync::Folder);
    // A transaction's whole-file write: synced, the folder's sync left for syncFolder().
    void writeChange(const QString& path, const QByteArray& bytes);
    void syncFolder();
    void appendToFile(const QString& path, const QByteArray& bytes, qint64 keepFirst = -1);
    std::optional<QString> logProblem(const MeterFiles::Intent& intent);
    void carryOut(const MeterFiles::Intent& intent);
    void carryOutFiles(const MeterFiles::Intent& intent);
    void writeCrashStep(double value);
    void writeTotalStep(double total);
    void appendLogStep(const MeterFiles::Intent& intent);
    void transact(MeterFiles::Transaction transaction);

    Locations::Folders where;
    QList<Step> steps;
    int lastStep = 0;
    bool failWrites = false;
    MeterFiles::StepHook stepHook;
};
