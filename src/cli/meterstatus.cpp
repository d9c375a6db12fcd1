#include "cli/meterstatus.h"

#include "files/displaytext.h"
#include "files/instancelock.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/safefile.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace MeterStatus {

namespace {

// The running session as the history's open row holds it: its start to the millisecond (the
// row's key is that instant), whatever locale the running copy writes its log's dates and times
// in, and its currency.
struct RunningSession {
    QDateTime start;
    std::optional<QString> symbol;
    bool symbolAfter = false;
};

// Without a history that can be read, the log's last record is a session's start ("date time",
// no stop part yet) while a session runs, in this locale's texts; the moment it names, or
// nothing.
std::optional<RunningSession> runningSession(const MeterStore& files) {
    const QString database = History::DatabasePath(files.folders());
    if (QFileInfo::exists(database)) {
        try {
            const History::Store history(History::Store::ReadOnly::Yes, database);
            if (const std::optional<History::SessionRecord> open = history.openSession()) {
                QDateTime start = QDateTime::fromString(open->key, Qt::ISODateWithMs);
                if (!start.isValid())
                    start = open->start();
                return RunningSession{start, open->symbol, open->symbolAfter};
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
    const QDateTime start = Platform::DateTimeFromText(last);
    if (!start.isValid())
        return std::nullopt;
    return RunningSession{start, std::nullopt, false};
}

Settings currentSettings(const MeterStore& files) {
    try {
        return SettingsFile::readSettingsFile(files.folders()).record;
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

// The bills of the total file and the crash file. Throws the meter files' run-time errors.
void readBills(const MeterStore& files, Status& s) {
    if (QFile::exists(files.totalPath()))
        s.storedTotal = files.readTotal().value();
    if (QFile::exists(files.crashPath())) {
        const MeterFiles::Field crash = files.readCrashValue();
        const bool holdsBill = crash.kind == MeterFiles::Field::Number && crash.number != 0 &&
                               MeterFiles::isAmount(crash.number);
        if (holdsBill && s.running) {
            s.session = true;
            s.bill = crash.number;
        } else if (holdsBill) {
            s.unrecoveredBill = crash.number;
        }
    }
}

} // namespace

double Status::total() const {
    // Without the binary fractions' noise (25.2 + 2.52 in doubles), as the window's text shows it.
    return QString::number(storedTotal + bill, 'g', 15).toDouble();
}

Result Read(const MeterStore& files, Platform::Services& services, Status* status) {
    Status s;
    const Settings settings = currentSettings(files);
    s.currencySymbol = settings.CurrencySymbol;
    s.currencySuffix = settings.CurrencySuffix;
    if (const Result failed = InstanceLock::held(files.folders(), &s.running); !failed.ok())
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
        if (const std::optional<RunningSession> running = runningSession(files)) {
            // The window counts the second begun: 00:00:01 from the session's first moment.
            const qint64 ms = running->start.msecsTo(services.now());
            if (ms >= 0)
                s.secondsOnline = ms / 1000 + 1;
            if (running->symbol) {
                s.billSymbol = *running->symbol;
                s.billSuffix = running->symbolAfter;
            }
        }
    }
    *status = s;
    return {};
}

QString Sentence(const Status& s) {
    QString state;
    if (s.session && s.secondsOnline)
        state = QStringLiteral("Tolvaro runs, online for %1, bill %2")
                    .arg(formatDuration(double(*s.secondsOnline)), billText(s, s.bill));
    else if (s.session)
        state = QStringLiteral("Tolvaro runs, online, bill %1").arg(billText(s, s.bill));
    else if (s.running)
        state = QStringLiteral("Tolvaro runs, offline");
    else
        state = QStringLiteral("Tolvaro is not running");
    const QString line = QStringLiteral("%1; total %2").arg(state, totalText(s));
    if (s.unrecoveredBill == 0)
        return line;
    return QStringLiteral("%1; a bill of %2 waits for recovery at the next start")
        .arg(line, billText(s, s.unrecoveredBill));
}

QByteArray Json(const Status& s) {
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
    o[JsonKey::Text] = s.session ? billText(s, s.bill) : totalText(s);
    o[JsonKey::Tooltip] = Sentence(s);
    o[JsonKey::Class] = s.session   ? JsonClass::Online
                        : s.running ? JsonClass::Offline
                                    : JsonClass::Stopped;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray ErrorJson(const QString& reason) {
    QJsonObject o;
    o[JsonKey::Version] = JsonVersion;
    o[JsonKey::Class] = JsonClass::Error;
    o[JsonKey::Text] = reason;
    o[JsonKey::Tooltip] = reason;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace MeterStatus
