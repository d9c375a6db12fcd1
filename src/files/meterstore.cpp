#include "files/meterstore.h"

#include "files/logformat.h"
#include "files/meterfileformat.h"
#include "files/numberrecord.h"
#include "files/safefile.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace MeterFiles {

namespace {

using MeterFileFormat::LineEnd;
using MeterFileFormat::PendingHeading;
// An intent record holds a log record or two and a few numbers.
constexpr qint64 PendingReadLimit = 64 * 1024;

QByteArray numberRecord(double value) {
    if (!std::isfinite(value))
        Platform::raise(Platform::Overflow,
                        QStringLiteral("%1 is not a number that can be stored").arg(value));
    return NumberRecord::text(value).toLatin1() + LineEnd;
}

// A bill or a total as its number record; throws an overflow for one that is not an amount.
QByteArray amountRecord(double value) {
    if (!isAmount(value))
        Platform::raise(Platform::Overflow,
                        QStringLiteral("%1 is not an amount a meter can hold (from 0 to below %2)")
                            .arg(value)
                            .arg(NumberRecord::text(AmountLimit)));
    return numberRecord(value);
}

QString writeErrorText(const QString& path, const Failure& failure) {
    return QStringLiteral("cannot write %1 (%2)").arg(path, failure.reason);
}

[[noreturn]] void raiseWriteError(const QString& path, const Failure& failure) {
    Platform::raise(SafeFile::errorNumber(failure.savedErrno), writeErrorText(path, failure));
}

// A failed write as a run-time error words it, with its number's text.
Result worded(const QString& path, const Result& failed) {
    if (failed.ok())
        return failed;
    return Failure{failed->savedErrno,
                   Platform::errorDescription(SafeFile::errorNumber(failed->savedErrno),
                                              writeErrorText(path, *failed))};
}

// A number file's first field. A first record longer than the read limit is damaged as a whole:
// cut there, it could read as another number (4096 zeros and then a 7 as 0).
Field readNumberField(const QString& path) {
    const QByteArray bytes = readFileHead(path, NumberFileReadLimit + 1);
    const QByteArray head = bytes.left(NumberFileReadLimit);
    Field field = firstField(head, path);
    const bool recordEnds = head.contains('\r') || head.contains('\n') || head.contains(',');
    if (bytes.size() > NumberFileReadLimit && !recordEnds) {
        field.kind = Field::Text;
        field.text = QStringLiteral("%1... (a record of more than %2 bytes)")
                         .arg(field.text.left(20))
                         .arg(NumberFileReadLimit);
    }
    return field;
}

QByteArray headerRecord(Platform::Services& clock) {
    const QDateTime now = clock.now();
    return (LogFormat::HeaderStart + Platform::dateText(now) + LogFormat::HeaderAt +
            Platform::timeText(now) + LogFormat::HeaderEnd)
               .toUtf8() +
           LineEnd;
}

// ---- the intent record ----------------------------------------------------------------------
//
// Text lines "name value": the kind, the numbers as number records, the texts in Base64 (they
// may hold any character), and the log's size before the change.

} // namespace

struct Intent {
    Transaction transaction;
    qint64 logSize = 0;
};

namespace {

bool addsToTotal(Transaction::Kind kind) {
    return kind == Transaction::SessionStop || kind == Transaction::CrashRecovered;
}

QByteArray intentBytes(const Intent& intent) {
    const Transaction& t = intent.transaction;
    QByteArray out = PendingHeading + '\n';
    using namespace MeterFileFormat;
    const QByteArray values[IntentFieldCount] = {kindName(t.kind).toLatin1(),
                                                 NumberRecord::text(t.bill).toLatin1(),
                                                 NumberRecord::text(t.oldTotal).toLatin1(),
                                                 QByteArray::number(intent.logSize),
                                                 t.logRecord.toUtf8().toBase64(),
                                                 t.sessionKey.toUtf8().toBase64()};
    for (int i = 0; i < IntentFieldCount; ++i)
        out += QByteArray(IntentFieldNames[i]) + ' ' + values[i] + '\n';
    // Only where it differs: a record that adds the bill stays as older versions wrote it.
    if (addsToTotal(t.kind) && t.added != t.bill)
        out += QByteArray(AddedFieldName) + ' ' + NumberRecord::text(t.added).toLatin1() + '\n';
    return out;
}

using IntentValues = std::array<QByteArray, MeterFileFormat::IntentFieldCount>;

// The values of the record's fields after its heading, or nothing when a field's line is not
// where it belongs; *why names that field.
std::optional<IntentValues> fieldValues(const QList<QByteArray>& lines, QString* why) {
    const auto& names = MeterFileFormat::IntentFieldNames;
    IntentValues values;
    for (int i = 0; i < MeterFileFormat::IntentFieldCount; ++i) {
        const QByteArray line = lines.value(i + 1);
        const QByteArray name = QByteArray(names[i]) + ' ';
        if (!line.startsWith(name)) {
            *why = QStringLiteral("no %1").arg(QLatin1String(names[i]));
            return std::nullopt;
        }
        values[i] = line.mid(name.size());
    }
    return values;
}

std::optional<Transaction::Kind> kindNamed(const QByteArray& name) {
    for (Transaction::Kind kind :
         {Transaction::SessionStart, Transaction::SessionStop, Transaction::CrashRecovered,
          Transaction::CrashDeclined, Transaction::CrashDamaged, Transaction::Reset}) {
        if (name == kindName(kind).toLatin1())
            return kind;
    }
    return std::nullopt;
}

// The line after the fields that says what a stop or a recovery adds to the total, where that
// is not its bill. Returns what is wrong with it, or an empty text.
QString readAdded(const QByteArray& line, Transaction& t) {
    const QByteArray added = QByteArray(MeterFileFormat::AddedFieldName) + ' ';
    if (!line.startsWith(added))
        return {};
    const std::optional<double> value =
        NumberRecord::parse(QString::fromLatin1(line.mid(added.size())));
    if (!value)
        return QStringLiteral("a number that is not one");
    // Either the bill or nothing: any other amount is not a session's.
    if (*value != t.bill && *value != 0)
        return QStringLiteral("an amount that cannot be right");
    t.added = *value;
    return {};
}

// Reads the record's numbers into the intent, its kind already known. Returns what is wrong with
// them, or an empty text.
QString readNumbers(const IntentValues& values, const QByteArray& addedLine, Intent& intent) {
    Transaction& t = intent.transaction;
    const std::optional<double> bill =
        NumberRecord::parse(QString::fromLatin1(values[MeterFileFormat::Bill]));
    const std::optional<double> total =
        NumberRecord::parse(QString::fromLatin1(values[MeterFileFormat::Total]));
    bool sizeOk = false;
    intent.logSize = values[MeterFileFormat::LogSize].toLongLong(&sizeOk);
    if (!bill || !total || !sizeOk || intent.logSize < 0)
        return QStringLiteral("a number that is not one");
    t.bill = *bill;
    t.oldTotal = *total;
    t.added = addsToTotal(t.kind) ? t.bill : 0;
    if (addsToTotal(t.kind)) {
        if (const QString problem = readAdded(addedLine, t); !problem.isEmpty())
            return problem;
        if (!(t.newTotal() < AmountLimit))
            return QStringLiteral("a total too large to store");
    }
    if (!isAmount(t.bill) || !isAmount(t.oldTotal))
        return QStringLiteral("an amount that cannot be right");
    return {};
}

bool fromBase64(const QByteArray& base64, QString* out) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    *out = QString::fromUtf8(*decoded);
    return bool(decoded);
}

// Parses an intent record; on damage returns nothing and says why. CR LF line ends (an editor's)
// read as LF.
std::optional<Intent> parseIntent(QByteArray bytes, QString* why) {
    const auto damaged = [why](const QString& text) {
        *why = text;
        return std::nullopt;
    };
    const QList<QByteArray> lines = bytes.replace("\r\n", "\n").split('\n');
    if (lines.value(0) != PendingHeading)
        return damaged(QStringLiteral("no heading"));
    const std::optional<IntentValues> values = fieldValues(lines, why);
    if (!values)
        return std::nullopt;
    Intent intent;
    Transaction& t = intent.transaction;
    const std::optional<Transaction::Kind> kind = kindNamed((*values)[MeterFileFormat::Kind]);
    if (!kind)
        return damaged(QStringLiteral("unknown kind"));
    t.kind = *kind;
    const QByteArray addedLine = lines.value(MeterFileFormat::IntentFieldCount + 1);
    if (const QString problem = readNumbers(*values, addedLine, intent); !problem.isEmpty())
        return damaged(problem);
    if (!fromBase64((*values)[MeterFileFormat::Log], &t.logRecord) ||
        !fromBase64((*values)[MeterFileFormat::Key], &t.sessionKey))
        return damaged(QStringLiteral("a text that is not Base64"));
    return intent;
}

} // namespace

bool isAmount(double value) {
    return value >= 0 && value < AmountLimit; // false for NaN too
}

double Field::value() const {
    if (kind == Text)
        Platform::raise(Platform::TypeMismatch,
                        QStringLiteral("%1 holds \"%2\", which is not a number").arg(path, text));
    return number;
}

Field firstField(const QByteArray& bytes, const QString& path) {
    if (bytes.isEmpty())
        Platform::raise(Platform::InputPastEndOfFile, path);
    const QString s = QString::fromUtf8(bytes);
    qsizetype pos = 0;
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
    qsizetype end = pos;
    while (end < s.size() && s[end] != u',' && s[end] != u'\r' && s[end] != u'\n')
        ++end;
    Field field;
    field.path = path;
    if (end + 1 < s.size() && s[end] == u',' && s[end + 1] >= u'0' && s[end + 1] <= u'9') {
        // A decimal comma: the number is damaged as a whole, not cut at the comma.
        while (end < s.size() && s[end] != u'\r' && s[end] != u'\n')
            ++end;
    }
    field.text = s.mid(pos, end - pos).trimmed();
    if (field.text.isEmpty()) {
        field.kind = Field::Empty;
        return field;
    }
    if (const std::optional<double> value = NumberRecord::parse(field.text)) {
        field.kind = Field::Number;
        field.number = *value;
    } else {
        field.kind = Field::Text;
    }
    return field;
}

QString kindName(Transaction::Kind kind) {
    switch (kind) {
    case Transaction::SessionStart:
        return QStringLiteral("start");
    case Transaction::SessionStop:
        return QStringLiteral("stop");
    case Transaction::CrashRecovered:
        return QStringLiteral("recovered");
    case Transaction::CrashDeclined:
        return QStringLiteral("declined");
    case Transaction::CrashDamaged:
        return QStringLiteral("damaged");
    case Transaction::Reset:
        break;
    }
    return QStringLiteral("reset");
}

Result tryWriteWholeFile(const QString& path, const QByteArray& bytes) {
    return worded(path, SafeFile::replace(path, bytes));
}

Result tryWriteWholeFile(const QString& path,
                         const std::function<Result(const SafeFile::Sink&)>& produce) {
    return worded(path, SafeFile::replace(path, produce));
}

QByteArray readFileHead(const QString& path, qint64 maxBytes) {
    QByteArray bytes;
    if (Result failed = SafeFile::readHead(path, maxBytes, &bytes); !failed.ok()) {
        if (failed->savedErrno == ENOENT)
            Platform::raise(Platform::FileNotFound, path);
        Platform::raise(SafeFile::errorNumber(failed->savedErrno),
                        QStringLiteral("cannot read %1 (%2)").arg(path, failed->reason));
    }
    return bytes;
}

} // namespace MeterFiles

using namespace MeterFiles;

MeterStore::MeterStore(Locations::Folders folders) : where(std::move(folders)) {}

QString MeterStore::crashPath() const {
    return where.dataFile(Locations::CrashName);
}
QString MeterStore::totalPath() const {
    return where.dataFile(Locations::TotalName);
}
QString MeterStore::logPath() const {
    return where.dataFile(Locations::LogName);
}
QString MeterStore::pendingPath() const {
    return where.dataFile(Locations::PendingName);
}
QString MeterStore::settingsPath() const {
    return where.settingsFile();
}

Result MeterStore::replaceWholeFile(const QString& path, const QByteArray& bytes,
                                    SafeFile::Sync sync) {
    if (failWrites)
        return Failure{ENOSPC, QString::fromLocal8Bit(std::strerror(ENOSPC))};
    return SafeFile::replace(path, bytes, sync);
}

void MeterStore::writeChange(const QString& path, const QByteArray& bytes) {
    if (const Result failed = replaceWholeFile(path, bytes, SafeFile::Sync::FileOnly); !failed.ok())
        raiseWriteError(path, *failed);
}

void MeterStore::syncFolder() {
    const QString folder = QFileInfo(pendingPath()).absolutePath();
    if (const Result failed = SafeFile::syncDirectory(folder); !failed.ok())
        raiseWriteError(folder, *failed);
}

void MeterStore::appendToFile(const QString& path, const QByteArray& bytes, qint64 keepFirst) {
    if (Result failed = SafeFile::append(path, bytes, keepFirst); !failed.ok())
        raiseWriteError(path, *failed);
}

// Why the log rules out a replay of the record's append, or nothing. The replay cuts the log
// back to its size before the change, and that may only take off a partial copy of the
// record's own text: any other bytes there are the user's, and the record is not this log's.
std::optional<QString> MeterStore::logProblem(const Intent& intent) {
    if (intent.transaction.kind == Transaction::Reset)
        return {}; // a whole new log
    qint64 size = 0;
    if (Result failed = SafeFile::size(logPath(), &size);
        !failed.ok() && failed->savedErrno != ENOENT)
        raiseWriteError(logPath(), *failed);
    const QByteArray log = intent.transaction.logRecord.toUtf8();
    if (size < intent.logSize || size - intent.logSize > log.size())
        return QStringLiteral("a log size that does not match the log");
    QByteArray tail;
    if (Result failed = SafeFile::readPart(logPath(), intent.logSize, log.size(), &tail);
        !failed.ok())
        raiseWriteError(logPath(), *failed);
    if (!log.startsWith(tail))
        return QStringLiteral("the log ends with other text");
    return {};
}

void MeterStore::writeCrashStep(double value) {
    runStep(QStringLiteral("crash"), [&] {
        writeChange(crashPath(),
                    value == IdleMarker ? numberRecord(IdleMarker) : amountRecord(value));
    });
}

void MeterStore::writeTotalStep(double total) {
    runStep(QStringLiteral("total"), [&] { writeChange(totalPath(), amountRecord(total)); });
}

// The folder's sync, then the log cut back to its size before the change and appended to.
void MeterStore::appendLogStep(const Intent& intent) {
    const QByteArray log = intent.transaction.logRecord.toUtf8();
    syncFolder();
    runStep(QStringLiteral("log"), [&] { appendToFile(logPath(), log, intent.logSize); });
}

// The whole files first, then one sync of the folder for them and the intent record, then
// the log's append: no change lasts through a power cut without the intent record.
void MeterStore::carryOutFiles(const Intent& intent) {
    const Transaction& t = intent.transaction;
    switch (t.kind) {
    case Transaction::SessionStart:
        writeCrashStep(t.bill);
        appendLogStep(intent);
        break;
    case Transaction::SessionStop:
        writeCrashStep(IdleMarker);
        writeTotalStep(t.newTotal());
        appendLogStep(intent);
        break;
    case Transaction::CrashRecovered:
        writeTotalStep(t.newTotal());
        writeCrashStep(IdleMarker);
        appendLogStep(intent);
        break;
    case Transaction::CrashDeclined:
    case Transaction::CrashDamaged:
        writeCrashStep(IdleMarker);
        appendLogStep(intent);
        break;
    case Transaction::Reset: {
        const QByteArray log = t.logRecord.toUtf8();
        runStep(QStringLiteral("log"), [&] { writeChange(logPath(), log); });
        writeTotalStep(0);
        writeCrashStep(IdleMarker);
        syncFolder();
        break;
    }
    }
}

// The file steps of a transaction, then the added steps, then the removal of the intent
// record. Every step writes what the intent record says, so a second run gives the same files.
void MeterStore::carryOut(const Intent& intent) {
    carryOutFiles(intent);
    for (const Step& step : steps)
        runStep(step.name, [&] { step.run(intent.transaction); });
    // Left to the folder's next sync: should a power cut bring the record back, carrying it
    // out again writes the same files.
    runStep(QStringLiteral("done"), [this] {
        if (Result failed = SafeFile::remove(pendingPath(), SafeFile::Sync::None); !failed.ok())
            raiseWriteError(pendingPath(), *failed);
    });
}

void MeterStore::transact(Transaction transaction) {
    finishPending();
    Intent intent;
    if (addsToTotal(transaction.kind)) {
        transaction.oldTotal = readTotal().value();
        amountRecord(transaction.newTotal()); // refuses a sum past the limit
    } else {
        transaction.added = 0;
    }
    amountRecord(transaction.bill); // refuses a bill that cannot be right
    if (transaction.kind != Transaction::Reset) {
        qint64 size = 0;
        if (Result failed = SafeFile::size(logPath(), &size);
            !failed.ok() && failed->savedErrno != ENOENT)
            raiseWriteError(logPath(), *failed);
        intent.logSize = size;
    }
    intent.transaction = std::move(transaction);
    for (const Step& step : steps)
        if (step.beforeChange)
            step.beforeChange();
    const QByteArray bytes = intentBytes(intent);
    runStep(QStringLiteral("intent"), [&] { writeChange(pendingPath(), bytes); });
    // Carried out from the record as written, so that a replay after a kill sees the same
    // values (the bill and the total with the digits they are stored with).
    QString unused;
    carryOut(*parseIntent(bytes, &unused));
}

bool MeterStore::anyMissing() const {
    return !QFile::exists(totalPath()) || !QFile::exists(logPath()) || !QFile::exists(crashPath());
}

void MeterStore::createMissing(Platform::Services& clock) {
    if (!QFile::exists(totalPath()))
        writeWholeFile(totalPath(), numberRecord(0));
    if (!QFile::exists(logPath()))
        writeWholeFile(logPath(), headerRecord(clock));
    if (!QFile::exists(crashPath()))
        writeWholeFile(crashPath(), numberRecord(IdleMarker));
}

void MeterStore::checkUsable() {
    readFileHead(totalPath(), 0);
    if (!QFile::exists(logPath()))
        Platform::raise(Platform::FileNotFound, logPath());
    appendToFile(logPath(), {});
    readFileHead(crashPath(), 0);
}

void MeterStore::storeRunningBill(double bill) {
    writeWholeFile(crashPath(), amountRecord(bill));
}

Field MeterStore::readCrashValue() const {
    return readNumberField(crashPath());
}
Field MeterStore::readTotal() const {
    Field field = readNumberField(totalPath());
    if (field.kind == Field::Number && !isAmount(field.number))
        Platform::raise(Platform::TypeMismatch,
                        QStringLiteral("%1 holds \"%2\", which is not a total a meter can hold "
                                       "(from 0 to below %3)")
                            .arg(field.path, field.text, NumberRecord::text(AmountLimit)));
    return field;
}

void MeterStore::startSession(Platform::Services& clock, double firstBill,
                              const QString& sessionKey) {
    const QDateTime now = clock.now();
    const QString record =
        QString::fromLatin1(LineEnd) + Platform::dateText(now) + Platform::timeText(now);
    transact({Transaction::SessionStart, firstBill, 0, record, sessionKey});
}

void MeterStore::stopSession(Platform::Services& clock, const QString& billText, double bill,
                             const QString& sessionKey, Total total) {
    const QString record =
        LogFormat::StopMark + Platform::timeText(clock.now()) + LogFormat::BillMark + billText;
    transact(
        {Transaction::SessionStop, bill, 0, record, sessionKey, total == Total::Adds ? bill : 0});
}

void MeterStore::recoverCrash(double bill, const QString& recoveredBillText,
                              const QString& sessionKey, Total total) {
    transact({Transaction::CrashRecovered, bill, 0,
              LogFormat::CrashRecovered + recoveredBillText + QString::fromLatin1(LineEnd),
              sessionKey, total == Total::Adds ? bill : 0});
}

void MeterStore::declineCrash(const QString& sessionKey) {
    transact({Transaction::CrashDeclined, 0, 0,
              LogFormat::CrashDeclined + QString::fromLatin1(LineEnd), sessionKey});
}

void MeterStore::repairDamagedCrash(const QString& sessionKey) {
    transact({Transaction::CrashDamaged, 0, 0,
              LogFormat::CrashDamaged + QString::fromLatin1(LineEnd), sessionKey});
}

void MeterStore::reset(Platform::Services& clock) {
    transact({Transaction::Reset, 0, 0, QString::fromUtf8(headerRecord(clock)), {}});
}

std::optional<Transaction> MeterStore::pendingTransaction() const {
    QByteArray bytes;
    if (!SafeFile::readHead(pendingPath(), PendingReadLimit, &bytes).ok() || bytes.isEmpty())
        return std::nullopt;
    QString unused;
    const std::optional<Intent> intent = parseIntent(bytes, &unused);
    if (!intent)
        return std::nullopt;
    return intent->transaction;
}

Pending MeterStore::finishPending() {
    QByteArray bytes;
    Pending pending;
    if (Result failed = SafeFile::readHead(pendingPath(), PendingReadLimit, &bytes); !failed.ok()) {
        if (failed->savedErrno == ENOENT)
            return pending;
        pending.problem = failed->reason; // not a regular file, say
    } else if (const std::optional<Intent> intent = parseIntent(bytes, &pending.problem)) {
        if (const std::optional<QString> problem = logProblem(*intent)) {
            pending.problem = *problem;
        } else {
            carryOut(*intent);
            pending.outcome = Pending::Finished;
            return pending;
        }
    }
    // A record that cannot be carried out would stop every start: it goes out of the way,
    // kept for the user to look at, and nothing of it is carried out.
    if (Result failed =
            SafeFile::setAside(pendingPath(), QStringLiteral(".damaged"), &pending.asidePath);
        !failed.ok())
        Platform::raise(SafeFile::errorNumber(failed->savedErrno),
                        QStringLiteral("%1 cannot be used (%2) nor set aside (%3)")
                            .arg(pendingPath(), pending.problem, failed->reason));
    pending.outcome = Pending::SetAside;
    return pending;
}

int MeterStore::removeLeftovers() {
    int removed = 0;
    for (const QString& path : {crashPath(), totalPath(), logPath(), pendingPath(), settingsPath()})
        removed += SafeFile::removeLeftovers(path);
    return removed;
}

int MeterStore::addTransactionStep(const QString& name, TransactionStep step,
                                   std::function<void()> beforeChange) {
    steps.append({++lastStep, name, std::move(step), std::move(beforeChange)});
    return lastStep;
}
void MeterStore::removeTransactionStep(int number) {
    steps.removeIf([number](const Step& step) { return step.number == number; });
}

Result MeterStore::tryWriteWholeFile(const QString& path, const QByteArray& bytes) {
    return worded(path, replaceWholeFile(path, bytes));
}

Result MeterStore::tryWriteWholeFile(const QString& path,
                                     const std::function<Result(const SafeFile::Sink&)>& produce) {
    if (failWrites)
        return worded(path, Failure{ENOSPC, QString::fromLocal8Bit(std::strerror(ENOSPC))});
    return worded(path, SafeFile::replace(path, produce));
}

void MeterStore::writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (const Result failed = replaceWholeFile(path, bytes); !failed.ok())
        raiseWriteError(path, *failed);
}

void MeterStore::runStep(const QString& step, const std::function<void()>& body) {
    if (stepHook)
        stepHook(step, false);
    body();
    if (stepHook)
        stepHook(step, true);
}
