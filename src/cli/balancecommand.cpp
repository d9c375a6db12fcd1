#include "cli/balancecommand.h"

#include "history/carrierstatus.h"
#include "platform/platform.h"
#include "texts/carriertexts.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <functional>

static QString kindName(CarrierReading::Kind kind) {
    switch (kind) {
    case CarrierReading::Kind::Balance:
        return QStringLiteral("balance");
    case CarrierReading::Kind::Menu:
        return QStringLiteral("menu");
    case CarrierReading::Kind::Error:
        return QStringLiteral("error");
    case CarrierReading::Kind::Notice:
        return QStringLiteral("notice");
    case CarrierReading::Kind::Advert:
        return QStringLiteral("advert");
    case CarrierReading::Kind::Unread:
        break;
    }
    return QStringLiteral("unread");
}

static QJsonObject readingObject(const ModemManagerClient::Reply& r) {
    QJsonObject o;
    o.insert("operator_code", r.operatorCode);
    o.insert("operator_name", r.operatorName);
    o.insert("sim", r.simHash.isEmpty() ? QJsonValue() : QJsonValue(r.simHash));
    o.insert("by", r.bySms ? "sms" : "ussd");
    o.insert("text", r.text);
    o.insert("kind", kindName(r.reading.kind));
    o.insert("balance", r.reading.isBalance());
    QJsonArray money;
    for (const CarrierMoney& m : r.reading.money)
        money.append(
            QJsonObject{{"amount", m.amount}, {"currency", m.currency}, {"text", m.text()}});
    o.insert("money", money);
    QJsonArray data;
    for (const qint64 bytes : r.reading.dataBytes)
        data.append(double(bytes));
    o.insert("data_bytes", data);
    o.insert("expiry", r.reading.expiry.isValid()
                           ? QJsonValue(r.reading.expiry.toString(Qt::ISODate))
                           : QJsonValue());
    o.insert("read", Texts::carrierReading(r.text, r.reading));
    return o;
}

QByteArray readingJson(const ModemManagerClient::Reply& reply) {
    return QJsonDocument(readingObject(reply)).toJson(QJsonDocument::Compact);
}

BalanceCommandOutput runBalanceCommand(const CarrierOptions::Options& options, bool json,
                                       const QString& busAddress, int timeoutMs,
                                       const BalanceRecording& recording) {
    BalanceCommandOutput output;
    ModemManagerClient client(busAddress);
    client.setSimSalt(options.salt);
    client.setUssdTimeoutMs(timeoutMs);
    QStringList errors;
    QEventLoop loop;
    // Runs the event loop until the condition holds, at most ms long.
    auto waitFor = [&](const std::function<bool()>& condition, int ms) {
        if (condition())
            return;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(ms);
        const QMetaObject::Connection heard =
            QObject::connect(&client, &ModemManagerClient::changed, &loop, [&] {
                if (condition())
                    loop.quit();
            });
        loop.exec();
        QObject::disconnect(heard);
    };
    // First the list of modems, then each SIM's hash, which follows it at once (a SIM without
    // an identifier never gets one, nor does any without a salt: the command goes on without).
    waitFor([&] { return client.listed(); }, timeoutMs);
    waitFor(
        [&] {
            for (const ModemManagerClient::Modem& m : client.modems())
                if (m.simHash.isEmpty() && !options.salt.isEmpty())
                    return false;
            return true;
        },
        2000);

    QJsonArray readings;
    auto fail = [&](const QString& text) {
        errors << text;
        output.exitCode = 1;
    };
    if (!client.listed())
        fail(QCoreApplication::translate("BalanceCommand", "ModemManager did not answer in time."));
    else if (!client.serviceRunning())
        fail(Texts::balanceFailure(ModemManagerClient::Failure::NoService, QString()));
    else if (client.modems().isEmpty())
        fail(Texts::balanceFailure(ModemManagerClient::Failure::NoModem, QString()));

    int asked = 0, answered = 0;
    QObject::connect(
        &client, &ModemManagerClient::balanceReplied, &loop,
        [&](const ModemManagerClient::Reply& r) {
            if (r.bySms)
                return;
            ++answered;
            const QString who = QStringLiteral("%1 (%2)").arg(r.operatorName, r.operatorCode);
            QJsonObject object = readingObject(r);
            QString line =
                QStringLiteral("%1: %2\n").arg(who, Texts::carrierReading(r.text, r.reading));
            if (recording.history) {
                const History::CarrierReadingRecord record{
                    recording.now(), r.simHash, r.operatorCode, r.operatorName,
                    r.bySms,         r.text,    r.reading};
                try {
                    recording.history->addReading(record);
                    const QString beside = Texts::carrierComparison(
                        CarrierStatus::Compare(*recording.history, record));
                    line += beside + '\n';
                    object.insert("side_by_side", beside);
                } catch (const Platform::RuntimeError& error) {
                    errors << QCoreApplication::translate("BalanceCommand",
                                                          "The reading is not kept: %1")
                                  .arg(Texts::errorDescription(error));
                }
            }
            if (json)
                readings.append(object);
            else
                output.out += line;
            if (answered == asked)
                loop.quit();
        });
    QObject::connect(
        &client, &ModemManagerClient::balanceFailed, &loop,
        [&](const QString& path, ModemManagerClient::Failure f, const QString& detail) {
            ++answered;
            QString who = path;
            for (const ModemManagerClient::Modem& m : client.modems())
                if (m.path == path)
                    who = QStringLiteral("%1 (%2)").arg(m.operatorName, m.operatorCode);
            fail(QStringLiteral("%1: %2").arg(who, Texts::balanceFailure(f, detail)));
            if (answered == asked)
                loop.quit();
        });
    if (output.exitCode == 0) {
        for (const ModemManagerClient::Modem& m : client.modems()) {
            const QString code = options.ussdCodes.value(m.operatorCode);
            if (code.isEmpty()) {
                fail(QCoreApplication::translate(
                         "BalanceCommand", "%1 (%2): no USSD code to ask the balance with; set "
                                           "[Carrier] Ussd\\%2 in Tolvaro.conf.")
                         .arg(m.operatorName, m.operatorCode));
                continue;
            }
            ++asked;
            client.checkBalance(m.path, code);
        }
        if (asked > 0) {
            QTimer deadline; // the client's own time-out answers first; this is the last resort
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            deadline.start(timeoutMs + 5000);
            loop.exec();
            if (answered < asked)
                fail(Texts::balanceFailure(ModemManagerClient::Failure::Timeout, QString()));
        }
    }
    for (const QString& e : errors)
        output.err += e + '\n';
    if (json) {
        QJsonObject o{{"version", 1}, {"readings", readings}};
        if (!errors.isEmpty())
            o.insert("errors", QJsonArray::fromStringList(errors));
        output.out = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) + '\n';
    }
    return output;
}
