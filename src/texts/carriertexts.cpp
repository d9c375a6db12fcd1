#include "texts/carriertexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace Texts {

QString balanceFailure(ModemManagerClient::Failure failure, const QString& detail) {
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

QString carrierReading(const QString& replyText, const CarrierReading& reading) {
    if (!reading.isBalance())
        return QCoreApplication::translate("CarrierStatus", "%1 (not a balance)")
            .arg(replyText.simplified());
    QStringList parts;
    for (const CarrierMoney& money : reading.money)
        //: An amount of money the carrier says is left, such as "12.40 EUR".
        parts << QCoreApplication::translate("CarrierStatus", "%1 left").arg(money.text());
    for (const qint64 bytes : reading.dataBytes)
        parts << QCoreApplication::translate("CarrierStatus", "%1 MB of data")
                     .arg(QString::number(double(bytes) / 1e6, 'g', 15));
    if (reading.expiry.isValid())
        parts << QCoreApplication::translate("CarrierStatus", "until %1")
                     .arg(reading.expiry.toString(Qt::ISODate));
    return parts.join(QStringLiteral(", "));
}

namespace {

// A time of day when it is on the reference's day, else with its date.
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

QString megabytes(double bytes) {
    return QString::number(bytes / 1e6, 'f', 1);
}

} // namespace

QString carrierComparison(const CarrierStatus::Comparison& c) {
    const History::CarrierReadingRecord& last = c.last;
    const QString when = clock(last.at, last.at);
    if (!last.reading.isBalance())
        return QCoreApplication::translate("CarrierStatus", "Carrier: not a balance (read %1): %2")
            .arg(when, last.text.simplified());
    const QString text = QCoreApplication::translate("CarrierStatus", "Carrier: %1 (read %2).")
                             .arg(carrierReading(last.text, last.reading), when);
    if (!c.previous)
        return text;
    QStringList since;
    if (c.carrierMoney) {
        const CarrierMoney& now = last.reading.money.first();
        since << QCoreApplication::translate("CarrierStatus", "carrier %1, Tolvaro %2")
                     .arg(moneyText(*c.carrierMoney, now), moneyText(c.tolvaroMoney, now));
    }
    if (c.carrierBytes)
        since << (c.bytesKnown
                      ? QCoreApplication::translate("CarrierStatus", "carrier %1 MB, Tolvaro %2 MB")
                            .arg(megabytes(*c.carrierBytes), megabytes(c.tolvaroBytes))
                      : QCoreApplication::translate("CarrierStatus",
                                                    "carrier %1 MB, Tolvaro unknown")
                            .arg(megabytes(*c.carrierBytes)));
    if (since.isEmpty())
        return text;
    // The sentence ends with the figures, without a full stop, as the window shows it.
    return QCoreApplication::translate("CarrierStatus", "%1 Since %2: %3")
        .arg(text, clock(c.previous->at, last.at), since.join(QStringLiteral("; ")));
}

QString carrierOptionsProblem(const CarrierOptions::Problem& problem) {
    using K = CarrierOptions::Problem::Kind;
    switch (problem.kind) {
    case K::NotOperatorCode:
        return QCoreApplication::translate("CarrierOptions",
                                           "%1: %2 is not an operator code (MCC and MNC)")
            .arg(problem.key, problem.value);
    case K::NotUssdCode:
        return QCoreApplication::translate("CarrierOptions",
                                           "%1: \"%2\" is not a USSD code (only digits, * and #)")
            .arg(problem.key, problem.value);
    case K::NotHours:
        break;
    }
    return QCoreApplication::translate("CarrierOptions",
                                       "CheckHours: \"%1\" is not a number of hours")
        .arg(problem.value);
}

} // namespace Texts
