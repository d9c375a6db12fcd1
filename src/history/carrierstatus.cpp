#include "history/carrierstatus.h"

#include <QCoreApplication>
#include <QJsonArray>

QString balanceFailureText(ModemManagerClient::Failure failure, const QString& detail) {
    using F = ModemManagerClient::Failure;
    switch (failure) {
    case F::NoService:
        return QCoreApplication::translate(
            "CarrierStatus", "ModemManager is not running, so no modem can be asked.");
    case F::NoModem:
        return QCoreApplication::translate("CarrierStatus", "No mobile modem is there to ask.");
    case F::ModemBusy:
        return QCoreApplication::translate(
            "CarrierStatus", "The modem is busy: another program or request holds it.");
    case F::NotSupported:
        return QCoreApplication::translate(
            "CarrierStatus", "The modem or its network offers no USSD, so the balance cannot "
                             "be asked.");
    case F::Timeout:
        return QCoreApplication::translate("CarrierStatus", "The carrier did not answer in time.");
    case F::BadCode:
        return QCoreApplication::translate(
            "CarrierStatus", "The USSD code is not one: only digits, * and # may be in it.");
    case F::Failed:
        break;
    }
    return QCoreApplication::translate("CarrierStatus", "The modem refused the request: %1")
        .arg(detail);
}

QString readingText(const QString& replyText, const CarrierReading& reading) {
    if (!reading.isBalance())
        return QCoreApplication::translate("CarrierStatus", "%1 (not a balance)")
            .arg(replyText.simplified());
    QStringList parts;
    for (const CarrierMoney& money : reading.money)
        parts << QStringLiteral("%1 left").arg(money.text());
    for (const qint64 bytes : reading.dataBytes)
        parts << QCoreApplication::translate("CarrierStatus", "%1 MB of data")
                     .arg(QString::number(double(bytes) / 1e6, 'g', 15));
    if (reading.expiry.isValid())
        parts << QCoreApplication::translate("CarrierStatus", "until %1")
                     .arg(reading.expiry.toString(Qt::ISODate));
    return parts.join(QStringLiteral(", "));
}

namespace CarrierStatus {

namespace {

bool hasMoney(const History::CarrierReadingRecord& r) {
    return r.reading.isBalance() && !r.reading.money.isEmpty();
}

QString clock(const QDateTime& at, const QDateTime& reference) {
    const QDateTime local = at.toLocalTime();
    return local.date() == reference.toLocalTime().date()
               ? local.toString(QStringLiteral("HH:mm"))
               : local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString moneyText(double amount, const CarrierMoney& like) {
    CarrierMoney m = like;
    m.amount = amount;
    return m.text();
}

} // namespace

Comparison Compare(const History::Store& history, const History::CarrierReadingRecord& last) {
    Comparison c;
    c.last = last;
    if (!hasMoney(last) && (last.reading.dataBytes.isEmpty() || !last.reading.isBalance()))
        return c;
    for (const History::CarrierReadingRecord& r : history.readings(50, last.sim)) {
        if (r.at.toSecsSinceEpoch() >= last.at.toSecsSinceEpoch() || !r.reading.isBalance())
            continue;
        const bool sameMoney =
            hasMoney(r) && hasMoney(last) &&
            r.reading.money.first().currency == last.reading.money.first().currency;
        const bool sameData = !r.reading.dataBytes.isEmpty() && !last.reading.dataBytes.isEmpty();
        if (sameMoney || sameData) {
            c.previous = r;
            break;
        }
    }
    if (c.previous) {
        // Only the sessions on this SIM: another SIM's are another carrier's figures.
        const History::Totals t = history.totalsIn(c.previous->at.toSecsSinceEpoch(),
                                                   last.at.toSecsSinceEpoch(), 0, last.sim);
        c.tolvaroMoney = t.money;
        c.tolvaroBytes = t.received + t.sent;
        c.bytesKnown = t.bytesUnknown == 0;
    }
    return c;
}

std::optional<Comparison> Last(const History::Store& history) {
    const std::vector<History::CarrierReadingRecord> newest = history.readings(1);
    if (newest.empty())
        return std::nullopt;
    return Compare(history, newest.front());
}

std::vector<Comparison> LastOfEachSim(const History::Store& history) {
    std::vector<Comparison> out;
    for (const History::CarrierReadingRecord& r : history.lastReadingOfEachSim())
        out.push_back(Compare(history, r));
    return out;
}

QString Text(const Comparison& c) {
    const History::CarrierReadingRecord& last = c.last;
    const QString when = clock(last.at, last.at);
    if (!last.reading.isBalance())
        return QCoreApplication::translate("CarrierStatus", "Carrier: not a balance (read %1): %2")
            .arg(when, last.text.simplified());
    QString text = QCoreApplication::translate("CarrierStatus", "Carrier: %1 (read %2).")
                       .arg(readingText(last.text, last.reading), when);
    if (!c.previous)
        return text;
    QStringList since;
    if (hasMoney(last) && hasMoney(*c.previous) &&
        c.previous->reading.money.first().currency == last.reading.money.first().currency) {
        const CarrierMoney& now = last.reading.money.first();
        const double spent = c.previous->reading.money.first().amount - now.amount;
        since << QCoreApplication::translate("CarrierStatus", "carrier %1, Tolvaro %2")
                     .arg(moneyText(spent, now), moneyText(c.tolvaroMoney, now));
    }
    if (!last.reading.dataBytes.isEmpty() && !c.previous->reading.dataBytes.isEmpty()) {
        const double used =
            double(c.previous->reading.dataBytes.first() - last.reading.dataBytes.first());
        since << (c.bytesKnown
                      ? QCoreApplication::translate("CarrierStatus", "carrier %1 MB, Tolvaro %2 MB")
                            .arg(QString::number(used / 1e6, 'f', 1),
                                 QString::number(c.tolvaroBytes / 1e6, 'f', 1))
                      : QCoreApplication::translate("CarrierStatus",
                                                    "carrier %1 MB, Tolvaro unknown")
                            .arg(QString::number(used / 1e6, 'f', 1)));
    }
    if (since.isEmpty())
        return text;
    // The sentence ends with the figures, without a full stop, as the window shows it.
    return QCoreApplication::translate("CarrierStatus", "%1 Since %2: %3")
        .arg(text, clock(c.previous->at, last.at), since.join(QStringLiteral("; ")));
}

QJsonObject Json(const Comparison& c) {
    const History::CarrierReadingRecord& last = c.last;
    QJsonObject o;
    o.insert("read_at", last.at.toString(Qt::ISODate));
    o.insert("operator_code", last.operatorCode);
    o.insert("operator_name", last.operatorName);
    o.insert("sim", last.sim.isEmpty() ? QJsonValue() : QJsonValue(last.sim));
    o.insert("by", last.bySms ? "sms" : "ussd");
    o.insert("raw_text", last.text);
    o.insert("balance", last.reading.isBalance());
    const bool money = hasMoney(last);
    o.insert("money", money ? QJsonValue(last.reading.money.first().amount) : QJsonValue());
    o.insert("currency", money ? QJsonValue(last.reading.money.first().currency) : QJsonValue());
    o.insert("data_bytes", last.reading.dataBytes.isEmpty()
                               ? QJsonValue()
                               : QJsonValue(double(last.reading.dataBytes.first())));
    o.insert("expiry", last.reading.expiry.isValid()
                           ? QJsonValue(last.reading.expiry.toString(Qt::ISODate))
                           : QJsonValue());
    o.insert("previous_at",
             c.previous ? QJsonValue(c.previous->at.toString(Qt::ISODate)) : QJsonValue());
    o.insert("tolvaro_money_since", c.previous ? QJsonValue(c.tolvaroMoney) : QJsonValue());
    o.insert("text", Text(c));
    return o;
}

} // namespace CarrierStatus
