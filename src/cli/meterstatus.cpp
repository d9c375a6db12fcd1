#include "cli/meterstatus.h"

#include "history/carrierstatus.h"
#include "texts/carriertexts.h"

#include "files/displaytext.h"
#include "files/filestamp.h"
#include "files/instancelock.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/safefile.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "platform/platform.h"
#include "tariff/tariff.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace MeterStatus {

namespace {

// The running session as the history's open row holds it: its start to the millisecond (the
// row's key is that instant), whatever locale the running copy writes its log's dates and times
// in, and its currency.
struct RunningSession {
    QDateTime start;
    std::optional<QString> symbol;
    bool symbolAfter = false;
    std::optional<History::SessionRecord> row; // the open row, when the history has one
};

// Without a history that can be read, the log's last record is a session's start ("date time",
// no stop part yet) while a session runs, in this locale's texts; the moment it names, or
// nothing.
std::optional<RunningSession> runningSession(const MeterStore& files) {
    const QString database = History::databasePath(files.folders());
    if (QFileInfo::exists(database)) {
        try {
            const History::Store history(History::Store::ReadOnly::Yes, database);
            if (const std::optional<History::SessionRecord> open = history.openSession()) {
                QDateTime start = QDateTime::fromString(open->key, Qt::ISODateWithMs);
                if (!start.isValid())
                    start = open->start();
                return RunningSession{start, open->symbol, open->symbolAfter, open};
            }
        } catch (const Platform::RuntimeError&) {
            // read on in the log
        }
    }
    // Only a regular file is opened: a FIFO in its place would block the open.
    qint64 size = 0;
    if (!SafeFile::size(files.logPath(), &size).ok())
        return std::nullopt;
    QFile log(files.logPath());
    if (!log.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qint64 tail = 4096; // a record is far shorter; the log may be long
    if (log.size() > tail)
        log.seek(log.size() - tail);
    const QString text = QString::fromUtf8(log.read(tail));
    const QString last = text.mid(text.lastIndexOf(QLatin1String("\r\n")) + 2);
    if (last.contains(QLatin1String(" - ")))
        return std::nullopt;
    const QDateTime start = Platform::dateTimeFromText(last);
    if (!start.isValid())
        return std::nullopt;
    return RunningSession{start, std::nullopt, false, std::nullopt};
}

Settings currentSettings(const MeterStore& files) {
    try {
        return SettingsFile::readSettingsFile(files.folders(), Tariff::fileChecks()).record;
    } catch (const Platform::RuntimeError&) {
        return SettingsFile::dialogDefaults();
    }
}

QString billText(const Status& s, double amount) {
    return MoneyText::billText(amount, s.billSymbol, s.billSuffix);
}
QString totalText(const Status& s) {
    return MoneyText::totalText(s.total(), s.currencySymbol, s.currencySuffix).trimmed();
}

// What a change of the meter files leaves when it is done, for a change whose intent record
// stands: its record holds every value it writes.
void applyDone(const MeterFiles::Transaction& t, Status& s) {
    using Kind = MeterFiles::Transaction::Kind;
    switch (t.kind) {
    case Kind::SessionStart:
        if (s.running) {
            s.session = true;
            s.bill = t.bill;
        } else {
            s.unrecoveredBill = t.bill;
        }
        return;
    case Kind::SessionStop:
    case Kind::CrashRecovered:
        s.storedTotal = QString::number(t.newTotal(), 'g', 15).toDouble();
        break;
    case Kind::Reset:
        s.storedTotal = 0;
        break;
    case Kind::CrashDeclined:
    case Kind::CrashDamaged:
        break;
    }
    s.session = false; // the crash file holds -7 again
    s.bill = 0;
    s.unrecoveredBill = 0;
}

// The bills of the total file and the crash file, as they stand before or after a change of
// the meter files, never between: a change whose intent record stands counts as done, and the
// files are read again when any of them changed while they were read (a change that began and
// ended in between). Throws the meter files' run-time errors.
void readBills(const MeterStore& files, Status& s) {
    const auto stamps = [&files] {
        return std::array{FileStamp::of(files.totalPath()), FileStamp::of(files.crashPath()),
                          FileStamp::of(files.pendingPath())};
    };
    for (int attempt = 0;; ++attempt) {
        const auto before = stamps();
        Status read = s;
        if (QFile::exists(files.totalPath()))
            read.storedTotal = files.readTotal().value();
        if (QFile::exists(files.crashPath())) {
            const MeterFiles::Field crash = files.readCrashValue();
            const bool holdsBill = crash.kind == MeterFiles::Field::Number && crash.number != 0 &&
                                   MeterFiles::isAmount(crash.number);
            if (holdsBill && read.running) {
                read.session = true;
                read.bill = crash.number;
            } else if (holdsBill) {
                read.unrecoveredBill = crash.number;
            }
        }
        const std::optional<MeterFiles::Transaction> pending = files.pendingTransaction();
        if (stamps() != before && attempt < 20)
            continue; // a change went on meanwhile: look again
        if (pending)
            applyDone(*pending, read);
        s = read;
        return;
    }
}

} // namespace

double Status::total() const {
    // Without the binary fractions' noise (25.2 + 2.52 in doubles), as the window's text shows it.
    if (billApart)
        return storedTotal;
    return QString::number(storedTotal + bill, 'g', 15).toDouble();
}

Result read(const MeterStore& files, Platform::Services& services, Status* status) {
    Status s;
    const Settings settings = currentSettings(files);
    s.currencySymbol = settings.CurrencySymbol;
    s.currencySuffix = settings.CurrencySuffix;
    QDateTime copyStarted; // when the running copy took the lock
    if (const Result failed = InstanceLock::held(files.folders(), &s.running, &copyStarted);
        !failed.ok())
        return failed;
    try {
        readBills(files, s);
    } catch (const Platform::RuntimeError& error) {
        // A status query shows no error box: the meter files' error is told by its text.
        return Failure{0, error.description};
    }
    s.billSymbol = s.currencySymbol;
    s.billSuffix = s.currencySuffix;
    if (s.session) {
        const std::optional<RunningSession> running = runningSession(files);
        if (running && copyStarted.isValid() && running->start < copyStarted) {
            // A session from before the running copy began: a crash cut it short, and its bill
            // waits for the crash question the copy asks now.
            s.session = false;
            s.unrecoveredBill = s.bill;
            s.bill = 0;
        } else if (running) {
            // The window counts the second begun: 00:00:01 from the session's first moment.
            const qint64 ms = running->start.msecsTo(services.now());
            if (ms >= 0)
                s.secondsOnline = ms / 1000 + 1;
            if (running->symbol) {
                s.billSymbol = *running->symbol;
                s.billSuffix = running->symbolAfter;
            }
            s.billApart =
                running->row && running->row->keptApartFrom(s.currencySymbol, s.currencySuffix);
        }
    }
    // The carrier's last reading, when the history can be read; it never fails the status.
    if (const QString database = History::databasePath(files.folders());
        QFileInfo::exists(database)) {
        try {
            const History::Store history(History::Store::ReadOnly::Yes, database);
            for (const CarrierStatus::Comparison& last : CarrierStatus::lastOfEachSim(history)) {
                QJsonObject carrier = CarrierStatus::json(last);
                carrier.insert(QLatin1String("text"), Texts::carrierComparison(last));
                s.carriers.append(carrier);
            }
            if (!s.carriers.isEmpty())
                s.carrier = s.carriers.first().toObject();
        } catch (const Platform::RuntimeError&) {
        }
    }
    *status = s;
    return {};
}

namespace {

// A text of the status line in the user's language, or as written: the JSON's tooltip is read
// by scripts and stays in English.
QString said(const char* source, bool translated) {
    return translated ? QCoreApplication::translate("MeterStatus", source)
                      : QString::fromUtf8(source);
}

QString sentence(const Status& s, bool translated) {
    QString state;
    if (s.session && s.secondsOnline)
        state = said(QT_TRANSLATE_NOOP("MeterStatus", "Tolvaro runs, online for %1, bill %2"),
                     translated)
                    .arg(formatDuration(double(*s.secondsOnline)), billText(s, s.bill));
    else if (s.session)
        state = said(QT_TRANSLATE_NOOP("MeterStatus", "Tolvaro runs, online, bill %1"), translated)
                    .arg(billText(s, s.bill));
    else if (s.running)
        state = said(QT_TRANSLATE_NOOP("MeterStatus", "Tolvaro runs, offline"), translated);
    else
        state = said(QT_TRANSLATE_NOOP("MeterStatus", "Tolvaro is not running"), translated);
    const QString line =
        said(QT_TRANSLATE_NOOP("MeterStatus", "%1; total %2"), translated).arg(state, totalText(s));
    if (s.unrecoveredBill == 0)
        return line;
    return said(QT_TRANSLATE_NOOP("MeterStatus",
                                  "%1; a bill of %2 waits for recovery at the next start"),
                translated)
        .arg(line, billText(s, s.unrecoveredBill));
}

} // namespace

QString sentence(const Status& s) {
    return sentence(s, true);
}

QByteArray json(const Status& s) {
    QJsonObject o;
    o[JsonKey::Version] = JsonVersion;
    o[JsonKey::Running] = s.running;
    o[JsonKey::Session] = s.session;
    o[JsonKey::Bill] = s.bill;
    o[JsonKey::BillText] = billText(s, s.bill);
    o[JsonKey::SecondsOnline] =
        s.secondsOnline ? QJsonValue(double(*s.secondsOnline)) : QJsonValue();
    o[JsonKey::TimeOnline] =
        s.secondsOnline ? QJsonValue(formatDuration(double(*s.secondsOnline))) : QJsonValue();
    o[JsonKey::Total] = s.total();
    o[JsonKey::StoredTotal] = s.storedTotal;
    o[JsonKey::TotalText] = totalText(s);
    o[JsonKey::UnrecoveredBill] = s.unrecoveredBill;
    o[JsonKey::CurrencySymbol] = s.currencySymbol;
    // Whole numbers up to 2^53 are exact in JSON's numbers: 9 PB.
    o[JsonKey::BytesReceived] =
        s.bytesReceived ? QJsonValue(double(*s.bytesReceived)) : QJsonValue();
    o[JsonKey::BytesSent] = s.bytesSent ? QJsonValue(double(*s.bytesSent)) : QJsonValue();
    o[JsonKey::Carrier] = s.carrier ? QJsonValue(*s.carrier) : QJsonValue();
    o[JsonKey::Carriers] = s.carriers;
    o[JsonKey::Text] = s.session ? billText(s, s.bill) : totalText(s);
    o[JsonKey::Tooltip] = sentence(s, false);
    o[JsonKey::Class] = s.session   ? JsonClass::Online
                        : s.running ? JsonClass::Offline
                                    : JsonClass::Stopped;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray errorJson(const QString& reason) {
    QJsonObject o;
    o[JsonKey::Version] = JsonVersion;
    o[JsonKey::Class] = JsonClass::Error;
    o[JsonKey::Text] = reason;
    o[JsonKey::Tooltip] = reason;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace MeterStatus
