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
#include <optional>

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

namespace {

// One run of the balance check: the client, the loop that waits on it, and what has been
// asked, answered and written so far.
struct BalanceRun {
    BalanceRun(const CarrierOptions::Options& carrierOptions, bool asJson,
               const QString& busAddress, int timeout, const BalanceRecording& kept)
        : options(carrierOptions), json(asJson), timeoutMs(timeout), recording(kept),
          client(busAddress) {
        client.setSimSalt(options.salt);
        client.setUssdTimeoutMs(timeoutMs);
    }

    const CarrierOptions::Options& options;
    const bool json;
    const int timeoutMs;
    const BalanceRecording& recording;
    ModemManagerClient client;
    QEventLoop loop;
    BalanceCommandOutput output;
    QStringList errors;
    QJsonArray readings;
    int asked = 0;
    int answered = 0;

    void fail(const QString& text) {
        errors << text;
        output.exitCode = 1;
    }

    // Runs the event loop until the condition holds, at most ms long.
    void waitFor(const std::function<bool()>& condition, int ms) {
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
    }

    // First the list of modems, then each SIM's hash, which follows it at once (a SIM without
    // an identifier never gets one, nor does any without a salt: the command goes on without).
    void waitForModems() {
        waitFor([&] { return client.listed(); }, timeoutMs);
        waitFor(
            [&] {
                for (const ModemManagerClient::Modem& m : client.modems())
                    if (m.simHash.isEmpty() && !options.salt.isEmpty())
                        return false;
                return true;
            },
            2000);
    }

    void checkModemsFound() {
        if (!client.listed())
            fail(QCoreApplication::translate("BalanceCommand",
                                             "ModemManager did not answer in time."));
        else if (!client.serviceRunning())
            fail(Texts::balanceFailure(ModemManagerClient::Failure::NoService, QString()));
        else if (client.modems().isEmpty())
            fail(Texts::balanceFailure(ModemManagerClient::Failure::NoModem, QString()));
    }

    void answerCounted() {
        ++answered;
        if (answered == asked)
            loop.quit();
    }

    // Keeps the reading in the history, when there is one, and returns the carrier's figures
    // beside Tolvaro's (nothing when it is not kept).
    std::optional<QString> recordReading(const ModemManagerClient::Reply& r) {
        const History::CarrierReadingRecord record{
            recording.now(), r.simHash, r.operatorCode, r.operatorName, r.bySms, r.text, r.reading};
        try {
            recording.history->addReading(record);
            return Texts::carrierComparison(CarrierStatus::compare(*recording.history, record));
        } catch (const Platform::RuntimeError& error) {
            errors << QCoreApplication::translate("BalanceCommand", "The reading is not kept: %1")
                          .arg(Texts::errorDescription(error));
        }
        return std::nullopt;
    }

    void replied(const ModemManagerClient::Reply& r) {
        if (r.bySms)
            return;
        const QString who = QStringLiteral("%1 (%2)").arg(r.operatorName, r.operatorCode);
        QJsonObject object = readingObject(r);
        QString line =
            QStringLiteral("%1: %2\n").arg(who, Texts::carrierReading(r.text, r.reading));
        if (recording.history) {
            if (const std::optional<QString> beside = recordReading(r)) {
                line += *beside + '\n';
                object.insert("side_by_side", *beside);
            }
        }
        if (json)
            readings.append(object);
        else
            output.out += line;
        answerCounted();
    }

    void failed(const QString& path, ModemManagerClient::Failure f, const QString& detail) {
        QString who = path;
        for (const ModemManagerClient::Modem& m : client.modems())
            if (m.path == path)
                who = QStringLiteral("%1 (%2)").arg(m.operatorName, m.operatorCode);
        fail(QStringLiteral("%1: %2").arg(who, Texts::balanceFailure(f, detail)));
        answerCounted();
    }

    // Asks each modem that has a code, then waits for all of them.
    void askEachModem() {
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
        if (asked == 0)
            return;
        QTimer deadline; // the client's own time-out answers first; this is the last resort
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(timeoutMs + 5000);
        loop.exec();
        if (answered < asked)
            fail(Texts::balanceFailure(ModemManagerClient::Failure::Timeout, QString()));
    }

    void writeOutput() {
        for (const QString& e : errors)
            output.err += e + '\n';
        if (json) {
            QJsonObject o{{"version", 1}, {"readings", readings}};
            if (!errors.isEmpty())
                o.insert("errors", QJsonArray::fromStringList(errors));
            output.out = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) + '\n';
        }
    }
};

} // namespace

BalanceCommandOutput runBalanceCommand(const CarrierOptions::Options& options, bool json,
                                       const QString& busAddress, int timeoutMs,
                                       const BalanceRecording& recording) {
    BalanceRun run(options, json, busAddress, timeoutMs, recording);
    run.waitForModems();
    run.checkModemsFound();
    QObject::connect(&run.client, &ModemManagerClient::balanceReplied, &run.loop,
                     [&](const ModemManagerClient::Reply& r) { run.replied(r); });
    QObject::connect(&run.client, &ModemManagerClient::balanceFailed, &run.loop,
                     [&](const QString& path, ModemManagerClient::Failure f,
                         const QString& detail) { run.failed(path, f, detail); });
    if (run.output.exitCode == 0)
        run.askEachModem();
    run.writeOutput();
    return run.output;
}
