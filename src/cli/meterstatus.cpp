#include "cli/meterstatus.h"

#include "files/durationtext.h"
#include "files/instancelock.h"
#include "files/locations.h"
#include "files/meterfiles.h"
#include "files/moneytext.h"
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
std::optional<RunningSession> runningSession() {
    if (QFileInfo::exists(History::DatabasePath())) {
        try {
            const History::Store history(History::Store::ReadOnly::Yes);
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
    if (!SafeFile::size(MeterFiles::logPath(), &size).ok())
        return std::nullopt;
    QFile log(MeterFiles::logPath());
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

Settings currentSettings() {
    try {
        return SettingsFile::readSettingsFile().record;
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
void readBills(Status& s) {
    if (QFile::exists(MeterFiles::totalPath()))
        s.storedTotal = MeterFiles::readTotal().value();
    if (QFile::exists(MeterFiles::crashPath())) {
        const MeterFiles::Field crash = MeterFiles::readCrashValue();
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

Result Read(Platform::Services& services, Status* status) {
    Status s;
    const Settings settings = currentSettings();
    s.currencySymbol = settings.CurrencySymbol;
    s.currencySuffix = settings.CurrencySuffix;
    if (const Result failed = InstanceLock::held(&s.running); !failed.ok())
        return failed;
    try {
        readBills(s);
    } catch (const Platform::RuntimeError& error) {
        // A status query shows no error box: the meter files' error is told by its text.
        return Failure{0, error.description};
    }
    s.billSymbol = s.currencySymbol;
    s.billSuffix = s.currencySuffix;
    if (s.session) {
        if (const std::optional<RunningSession> running = runningSession()) {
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
    QString line;
    if (s.session) {
        line = QStringLiteral("Tolvaro runs, online");
        if (s.secondsOnline)
            line += QStringLiteral(" for ") + formatDuration(double(*s.secondsOnline));
        line += QStringLiteral(", bill ") + billText(s, s.bill);
    } else if (s.running) {
        line = QStringLiteral("Tolvaro runs, offline");
    } else {
        line = QStringLiteral("Tolvaro is not running");
    }
    line += QStringLiteral("; total ") + totalText(s);
    if (s.unrecoveredBill != 0)
        line += QStringLiteral("; a bill of %1 waits for recovery at the next start")
                    .arg(billText(s, s.unrecoveredBill));
    return line;
}

QByteArray Json(const Status& s) {
    QJsonObject o;
    o[QStringLiteral("version")] = JsonVersion;
    o[QStringLiteral("running")] = s.running;
    o[QStringLiteral("session")] = s.session;
    o[QStringLiteral("bill")] = s.bill;
    o[QStringLiteral("bill_text")] = billText(s, s.bill);
    o[QStringLiteral("seconds_online")] =
        s.secondsOnline ? QJsonValue(double(*s.secondsOnline)) : QJsonValue();
    o[QStringLiteral("time_online")] =
        s.secondsOnline ? QJsonValue(formatDuration(double(*s.secondsOnline))) : QJsonValue();
    o[QStringLiteral("total")] = s.total();
    o[QStringLiteral("stored_total")] = s.storedTotal;
    o[QStringLiteral("total_text")] = totalText(s);
    o[QStringLiteral("unrecovered_bill")] = s.unrecoveredBill;
    o[QStringLiteral("currency_symbol")] = s.currencySymbol;
    // Whole numbers up to 2^53 are exact in JSON's numbers: 9 PB.
    o[QStringLiteral("bytes_received")] =
        s.bytesReceived ? QJsonValue(double(*s.bytesReceived)) : QJsonValue();
    o[QStringLiteral("bytes_sent")] = s.bytesSent ? QJsonValue(double(*s.bytesSent)) : QJsonValue();
    o[QStringLiteral("text")] = s.session ? billText(s, s.bill) : totalText(s);
    o[QStringLiteral("tooltip")] = Sentence(s);
    o[QStringLiteral("class")] = s.session   ? QStringLiteral("online")
                                 : s.running ? QStringLiteral("offline")
                                             : QStringLiteral("stopped");
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray ErrorJson(const QString& reason) {
    QJsonObject o;
    o[QStringLiteral("version")] = JsonVersion;
    o[QStringLiteral("class")] = QStringLiteral("error");
    o[QStringLiteral("text")] = reason;
    o[QStringLiteral("tooltip")] = reason;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace MeterStatus
