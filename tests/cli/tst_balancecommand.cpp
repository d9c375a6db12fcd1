// The carrier's options in Tolvaro.conf and the command line's balance check, against the mock
// of ModemManager's objects (tests/link/mockmodemmanager.py) on a bus of the test's own.
#include "cli/balancecommand.h"
#include "history/carrieroptions.h"
#include "support/privatebus.h"
#include "support/testsupport.h"
#include "texts/carriertexts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The mock ModemManager and the calls that set it up.
class Mock {
public:
    Mock(const QString& python, const QString& address)
        : service(python, address,
                  qEnvironmentVariable("TOLVARO_SOURCE_DIR") + "/tests/link/mockmodemmanager.py",
                  "org.freedesktop.ModemManager1"),
          bus(QDBusConnection::connectToBus(address, "balance-driver")) {}
    ~Mock() { QDBusConnection::disconnectFromBus("balance-driver"); }
    bool up() { return service.waitUntilOnBus(); }
    QString addModem(const QVariantMap& options) {
        return call("AddModem", {options}).value<QDBusObjectPath>().path();
    }
    void setUssd(const QString& modem, const QString& mode, const QString& text) {
        call("SetUssd", {QVariant::fromValue(QDBusObjectPath(modem)), mode, text, 0u});
    }
    QString log() const { return service.log(); }

private:
    QVariant call(const QString& method, const QVariantList& arguments) {
        QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.ModemManager1",
                                                        "/org/freedesktop/ModemManager1",
                                                        "org.tolvaro.MockModemManager", method);
        m.setArguments(arguments);
        return bus.call(m).arguments().value(0);
    }
    MockService service;
    QDBusConnection bus;
};

} // namespace

class TestBalanceCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void options_data();
    void options();
    void saltIsAddedAndTheRestKept();
    void balancePrinted();
    void balanceAsJson();
    void notABalance();
    void readingsKeptWithTheCountBeside();
    void errors_data();
    void errors();

private:
    QString python;
    std::unique_ptr<PrivateBus> privateBus;
    std::unique_ptr<Mock> mock;
    CarrierOptions::Options withCode() {
        CarrierOptions::Options o;
        o.ussdCodes.insert("26201", "*100#");
        o.salt = QByteArray(32, 'x');
        return o;
    }
};

void TestBalanceCommand::initTestCase() {
    python = mockPython();
}

void TestBalanceCommand::init() {
    privateBus = std::make_unique<PrivateBus>();
}

void TestBalanceCommand::cleanup() {
    mock.reset();
    privateBus.reset();
}

void TestBalanceCommand::options_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("senders");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("none") << QByteArray("[History]\nPeriodStartDay=1\n") << ""
                          << "" << QStringList();
    QTest::newRow("code and sender")
        << QByteArray("[Carrier]\nUssd\\26201=*100#\nSms\\26201=Guthaben\n") << "26201=*100#"
        << "26201=Guthaben" << QStringList();
    QTest::newRow("two operators")
        << QByteArray("[Carrier]\nUssd\\26201=*100#\nUssd\\310260=#225#\n")
        << "26201=*100#,310260=#225#"
        << "" << QStringList();
    QTest::newRow("not a USSD code")
        << QByteArray("[Carrier]\nUssd\\26201=*100#abc\nUssd\\26202=*101#\n") << "26202=*101#"
        << "" << QStringList{"Ussd\\26201: \"*100#abc\" is not a USSD code (only digits, * and #)"};
    QTest::newRow("not an operator code")
        << QByteArray("[Carrier]\nUssd\\Telekom=*100#\n") << ""
        << "" << QStringList{"Ussd\\Telekom: Telekom is not an operator code (MCC and MNC)"};
    QTest::newRow("not a number of hours")
        << QByteArray("[Carrier]\nCheckAfterSession=true\nCheckHours=six\n") << ""
        << "" << QStringList{"CheckHours: \"six\" is not a number of hours"};
}

void TestBalanceCommand::options() {
    QFETCH(QByteArray, file);
    QFETCH(QString, codes);
    QFETCH(QString, senders);
    QFETCH(QStringList, problems);
    QTemporaryDir dir;
    QFile out(dir.filePath("Tolvaro.conf"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const CarrierOptions::ParseResult read = CarrierOptions::parseFile(out.fileName());
    auto joined = [](const QHash<QString, QString>& map) {
        QStringList items;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items << it.key() + '=' + it.value();
        items.sort();
        return items.join(',');
    };
    QCOMPARE(joined(read.options.ussdCodes), codes);
    QCOMPARE(joined(read.options.smsSenders), senders);
    QStringList told;
    for (const CarrierOptions::Problem& problem : read.problems)
        told << Texts::carrierOptionsProblem(problem);
    QCOMPARE(told, problems);
}

void TestBalanceCommand::saltIsAddedAndTheRestKept() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tolvaro.conf");
    const QByteArray before = "[History]\nPeriodStartDay=3\n\n[Carrier]\nUssd\\26201=*100#;x\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    CarrierOptions::Options options = CarrierOptions::parseFile(path).options;
    QVERIFY(options.salt.isEmpty());
    QVERIFY(CarrierOptions::ensureSalt(path, &options).ok());
    QCOMPARE(options.salt.size(), 32);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    QCOMPARE(after, "[History]\nPeriodStartDay=3\n\n[Carrier]\nSalt=" + options.salt.toHex() +
                        "\nUssd\\26201=*100#;x\n");
    // The same salt is read back, and kept.
    CarrierOptions::Options again = CarrierOptions::parseFile(path).options;
    QCOMPARE(again.salt, options.salt);
    QVERIFY(CarrierOptions::ensureSalt(path, &again).ok());
    QCOMPARE(again.salt, options.salt);
}

void TestBalanceCommand::balancePrinted() {
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    mock = std::make_unique<Mock>(python, privateBus->address);
    QVERIFY(mock->up());
    const QString modem = mock->addModem({{"OperatorName", "Mock Telecom"}});
    mock->setUssd(modem, "reply", "Ihr Guthaben beträgt 12,40 EUR. Gültig bis 31.01.2027.");
    const BalanceCommandOutput out = runBalanceCommand(withCode(), false, privateBus->address);
    QCOMPARE(out.err, QString());
    QCOMPARE(out.out, QStringLiteral("Mock Telecom (26201): 12.40 EUR left, until 2027-01-31\n"));
    QCOMPARE(out.exitCode, 0);
    QVERIFY(mock->log().contains("Initiate \"*100#\"") || mock->log().contains("Initiate *100#"));
}

void TestBalanceCommand::balanceAsJson() {
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    mock = std::make_unique<Mock>(python, privateBus->address);
    QVERIFY(mock->up());
    const QString modem = mock->addModem({{"SimIdentifier", "8949100000000000042"}});
    mock->setUssd(modem, "reply", "Balance: 5.00 EUR, 1.5 GB left");
    const BalanceCommandOutput out = runBalanceCommand(withCode(), true, privateBus->address);
    QCOMPARE(out.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(out.out.toUtf8()).object();
    QCOMPARE(o.value("version").toInt(), 1);
    const QJsonObject r = o.value("readings").toArray().at(0).toObject();
    QCOMPARE(r.value("operator_code").toString(), QStringLiteral("26201"));
    QCOMPARE(r.value("kind").toString(), QStringLiteral("balance"));
    QCOMPARE(r.value("money").toArray().at(0).toObject().value("amount").toDouble(), 5.0);
    QCOMPARE(r.value("money").toArray().at(0).toObject().value("currency").toString(),
             QStringLiteral("EUR"));
    QCOMPARE(r.value("data_bytes").toArray().at(0).toDouble(), 1.5e9);
    // The SIM is there by its hash alone.
    QCOMPARE(r.value("sim").toString().size(), 16);
    QVERIFY(!out.out.contains("8949100000000000042"));
}

void TestBalanceCommand::notABalance() {
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    mock = std::make_unique<Mock>(python, privateBus->address);
    QVERIFY(mock->up());
    const QString modem = mock->addModem({{"OperatorName", "Mock Telecom"}});
    mock->setUssd(modem, "reply", "Get 5 GB for only\n9.99 EUR!");
    const BalanceCommandOutput out = runBalanceCommand(withCode(), false, privateBus->address);
    QCOMPARE(out.out,
             QStringLiteral("Mock Telecom (26201): Get 5 GB for only 9.99 EUR! (not a balance)\n"));
    QCOMPARE(out.exitCode, 0);
}

// Each reply goes into the history; the second is shown beside what Tolvaro metered since the
// first.
void TestBalanceCommand::readingsKeptWithTheCountBeside() {
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    mock = std::make_unique<Mock>(python, privateBus->address);
    QVERIFY(mock->up());
    const QString modem = mock->addModem({{"OperatorName", "Mock Telecom"}});
    QTemporaryDir dir;
    History::Store history(dir.filePath("History.sqlite"));
    const QDateTime first = QDateTime::currentDateTime().addSecs(-3600);
    BalanceRecording recording;
    recording.history = &history;
    recording.now = [&] { return first; };
    mock->setUssd(modem, "reply", "Your balance is 14.15 EUR.");
    QCOMPARE(runBalanceCommand(withCode(), false, privateBus->address, 30000, recording).out,
             "Mock Telecom (26201): 14.15 EUR left\nCarrier: 14.15 EUR left (read " +
                 first.toString("HH:mm") + ").\n");
    recording.now = [&] { return first.addSecs(1800); };
    mock->setUssd(modem, "reply", "Your balance is 12.40 EUR.");
    const BalanceCommandOutput out =
        runBalanceCommand(withCode(), true, privateBus->address, 30000, recording);
    const QJsonObject r = QJsonDocument::fromJson(out.out.toUtf8())
                              .object()
                              .value("readings")
                              .toArray()[0]
                              .toObject();
    QVERIFY2(
        r.value("side_by_side")
            .toString()
            .endsWith("Since " + first.toString("HH:mm") + ": carrier 1.75 EUR, Tolvaro 0.00 EUR"),
        qPrintable(r.value("side_by_side").toString()));
    QCOMPARE(history.readings(5).size(), size_t(2));
}

void TestBalanceCommand::errors_data() {
    QTest::addColumn<bool>("service");
    QTest::addColumn<QVariantMap>("modem"); // empty: no modem
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("err");
    QTest::newRow("no ModemManager") << false << QVariantMap() << "*100#"
                                     << "ModemManager is not running, so no modem can be asked.\n";
    QTest::newRow("no modem") << true << QVariantMap() << "*100#"
                              << "No mobile modem is there to ask.\n";
    QTest::newRow("no code for the operator")
        << true << QVariantMap{{"OperatorCode", "23415"}, {"OperatorName", "Roam UK"}} << "*100#"
        << "Roam UK (23415): no USSD code to ask the balance with; set [Carrier] Ussd\\23415 in "
           "Tolvaro.conf.\n";
    QTest::newRow("no USSD")
        << true << QVariantMap{{"Ussd", false}, {"OperatorName", "Mock Telecom"}} << "*100#"
        << "Mock Telecom (26201): The modem or its network offers no USSD, so the balance "
           "cannot be asked.\n";
}

void TestBalanceCommand::errors() {
    QFETCH(bool, service);
    QFETCH(QVariantMap, modem);
    QFETCH(QString, code);
    QFETCH(QString, err);
    if (service) {
        if (python.isEmpty())
            QSKIP("python3-dbusmock is not installed");
        mock = std::make_unique<Mock>(python, privateBus->address);
        QVERIFY(mock->up());
        if (!modem.isEmpty())
            mock->addModem(modem);
    }
    CarrierOptions::Options options = withCode();
    options.ussdCodes["26201"] = code;
    const BalanceCommandOutput out = runBalanceCommand(options, false, privateBus->address);
    QCOMPARE(out.err, err);
    QCOMPARE(out.out, QString());
    QCOMPARE(out.exitCode, 1);
    const BalanceCommandOutput json = runBalanceCommand(options, true, privateBus->address);
    QCOMPARE(json.exitCode, 1);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(o.value("errors").toArray().at(0).toString() + '\n', err);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestBalanceCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_balancecommand.moc"
