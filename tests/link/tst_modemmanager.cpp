// The ModemManager client against a bus daemon of the test's own: a mock of ModemManager's
// objects (mockmodemmanager.py, a python3-dbusmock template) driven through its control
// interface, and Debian's real ModemManager started on that bus with no modem.
#include "link/connectionsources.h"
#include "link/linkcounters.h"
#include "link/modemmanagerclient.h"
#include "support/privatebus.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

const QString mmService = QStringLiteral("org.freedesktop.ModemManager1");
const QString mmPath = QStringLiteral("/org/freedesktop/ModemManager1");
const QString control = QStringLiteral("org.tolvaro.MockModemManager");

QString templatePath() {
    return qEnvironmentVariable("TOLVARO_SOURCE_DIR") + "/tests/link/mockmodemmanager.py";
}

// The mock on the private bus and the test's own connection to drive it.
class MockModemManager {
public:
    MockModemManager(const QString& python, const QString& address)
        : service(python, address, templatePath(), mmService),
          bus(QDBusConnection::connectToBus(address, QStringLiteral("mm-driver"))) {}
    ~MockModemManager() { QDBusConnection::disconnectFromBus(QStringLiteral("mm-driver")); }
    bool waitUntilOnBus() { return service.waitUntilOnBus(); }
    QString addModem(const QVariantMap& options = {}) {
        return call("AddModem", {options}).value<QDBusObjectPath>().path();
    }
    void removeModem(const QString& modem) { call("RemoveModem", {path(modem)}); }
    // mode: reply, menu, never or error (then text is the error's name)
    void setUssd(const QString& modem, const QString& mode, const QString& text, uint delayMs = 0) {
        call("SetUssd", {path(modem), mode, text, delayMs});
    }
    void setRegistration(const QString& modem, uint state, const QString& code,
                         const QString& name) {
        call("SetRegistration", {path(modem), state, code, name});
    }
    QString connectBearer(const QString& modem, const QString& interface) {
        return call("ConnectBearer", {path(modem), interface}).value<QDBusObjectPath>().path();
    }
    void setBearerConnected(const QString& bearer, bool connected) {
        call("SetBearerConnected", {path(bearer), connected});
    }
    QString receiveSms(const QString& modem, const QString& number, const QString& text,
                       uint state = 3) {
        return call("ReceiveSms", {path(modem), number, text, state})
            .value<QDBusObjectPath>()
            .path();
    }
    void completeSms(const QString& sms) { call("CompleteSms", {path(sms)}); }
    // The calls the mock received, one a line.
    QString log() const { return service.log(); }
    void vanish() { service.stop(); }

private:
    static QVariant path(const QString& p) { return QVariant::fromValue(QDBusObjectPath(p)); }
    QVariant call(const QString& method, const QVariantList& arguments) {
        QDBusMessage m = QDBusMessage::createMethodCall(mmService, mmPath, control, method);
        m.setArguments(arguments);
        const QDBusMessage reply = bus.call(m);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qWarning("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        return reply.arguments().value(0);
    }
    MockService service;
    QDBusConnection bus;
};

// The answers of the client's balance checks, each as one line.
class Answers : public QStringList {
public:
    explicit Answers(ModemManagerClient& client) {
        QObject::connect(&client, &ModemManagerClient::balanceReplied, &client,
                         [this](const ModemManagerClient::Reply& r) {
                             replies << r;
                             append((r.bySms ? "sms: " : "ussd: ") + r.text);
                         });
        QObject::connect(&client, &ModemManagerClient::balanceFailed, &client,
                         [this](const QString&, ModemManagerClient::Failure f, const QString&) {
                             failures << f;
                             append(QStringLiteral("failed %1").arg(int(f)));
                         });
    }
    QList<ModemManagerClient::Reply> replies;
    QList<ModemManagerClient::Failure> failures;
};

} // namespace

class TestModemManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modemListed();
    void modemComesAndGoes();
    void registrationChanges();
    void bearerGivesTheInterface();
    void bearerIsAConnectionToMeter();
    void ussd_data();
    void ussd();
    void menuIsClosedNeverAnswered();
    void secondCheckWhileOneRuns();
    void checkWithoutModemOrService();
    void pendingCheckWhenTheServiceGoes();
    void smsFromTheNamedSenderOnly();
    void smsStillArriving();
    void serviceVanishesAndReturns();
    void realDaemonWithoutModems();

private:
    QString python;
    std::unique_ptr<PrivateBus> privateBus;
    std::unique_ptr<MockModemManager> mock;
    bool startMock() {
        mock = std::make_unique<MockModemManager>(python, privateBus->address);
        return mock->waitUntilOnBus();
    }
};

void TestModemManager::initTestCase() {
    python = mockPython();
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(QFileInfo::exists(templatePath()));
}

void TestModemManager::init() {
    privateBus = std::make_unique<PrivateBus>();
    QVERIFY(!privateBus->address.isEmpty());
}

void TestModemManager::cleanup() {
    mock.reset();
    privateBus.reset();
}

void TestModemManager::modemListed() {
    QVERIFY(startMock());
    const QString path = mock->addModem({{"OperatorCode", "26201"},
                                         {"OperatorName", "Mock Telecom"},
                                         {"SimIdentifier", "8949100000000000001"}});
    ModemManagerClient client(privateBus->address);
    client.setSimSalt("salt one");
    SOON_VERIFY(client.modems().size() == 1 && !client.modems()[0].simHash.isEmpty());
    QVERIFY(client.serviceRunning());
    const ModemManagerClient::Modem modem = client.modems()[0];
    QCOMPARE(modem.path, path);
    QCOMPARE(modem.operatorCode, QStringLiteral("26201"));
    QCOMPARE(modem.operatorName, QStringLiteral("Mock Telecom"));
    QCOMPARE(modem.registration, 1u);
    QVERIFY(!modem.roaming());
    QVERIFY(modem.ussd && modem.messaging);
    QVERIFY(!modem.connected());
    // The SIM is told apart by a hash that neither shows its identifier nor stays the same
    // under another salt.
    QCOMPARE(modem.simHash.size(), 16);
    QVERIFY(!modem.simHash.contains("8949"));
    const QString first = modem.simHash;
    client.setSimSalt("salt two");
    SOON_VERIFY(client.modems()[0].simHash != first);
}

void TestModemManager::modemComesAndGoes() {
    QVERIFY(startMock());
    ModemManagerClient client(privateBus->address);
    SOON_VERIFY(client.listed());
    QVERIFY(client.serviceRunning());
    QVERIFY(client.modems().isEmpty());
    QSignalSpy changes(&client, &ModemManagerClient::changed);
    const QString path = mock->addModem({{"Ussd", false}, {"Messaging", false}});
    SOON_COMPARE(client.modems().size(), 1);
    QVERIFY(!client.modems()[0].ussd);
    QVERIFY(!client.modems()[0].messaging);
    QVERIFY(changes.count() >= 1);
    mock->removeModem(path);
    SOON_VERIFY(client.modems().isEmpty());
}

// A change of registration is heard from ModemManager's signal, within moments.
void TestModemManager::registrationChanges() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    ModemManagerClient client(privateBus->address);
    SOON_COMPARE(client.modems().size(), 1);
    QElapsedTimer took;
    took.start();
    mock->setRegistration(path, 5, "23415", "Roam UK");
    SOON_VERIFY(client.modems()[0].roaming());
    qInfo("registration change heard after %lld ms", took.elapsed());
    QCOMPARE(client.modems()[0].operatorCode, QStringLiteral("23415"));
    QCOMPARE(client.modems()[0].operatorName, QStringLiteral("Roam UK"));
    mock->setRegistration(path, 1, "26201", "Mock Telecom");
    SOON_VERIFY(!client.modems()[0].roaming());
}

void TestModemManager::bearerGivesTheInterface() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    ModemManagerClient client(privateBus->address);
    SOON_COMPARE(client.modems().size(), 1);
    QVERIFY(client.connectedModem().path.isEmpty());
    const QString bearer = mock->connectBearer(path, "wwan0");
    SOON_COMPARE(client.connectedModem().bearerInterface, QStringLiteral("wwan0"));
    QCOMPARE(client.connectedModem().path, path);
    mock->setBearerConnected(bearer, false);
    SOON_VERIFY(client.connectedModem().path.isEmpty());
    QVERIFY(!client.modems()[0].connected());
}

// A connected bearer makes the line up, named by the operator, with the bytes of its
// interface (here the loopback link, which every network namespace has).
void TestModemManager::bearerIsAConnectionToMeter() {
    QVERIFY(startMock());
    const QString path = mock->addModem({{"OperatorName", "Mock Telecom"}});
    ConnectionSources sources(nullptr, privateBus->address);
    QSignalSpy changes(&sources, &Link::changed);
    QVERIFY(!sources.isConnected().connected);
    const QString bearer = mock->connectBearer(path, "lo");
    SOON_VERIFY(sources.isConnected().connected);
    QCOMPARE(changes.count(), 1); // the bearer came: no other change is told
    const Link::Connection line = sources.current();
    QCOMPARE(line.name, QStringLiteral("Mock Telecom"));
    QCOMPARE(line.index, LinkCounterReader::indexOf("lo"));
    QVERIFY(line.index > 0);
    QVERIFY(sources.counters(line.index).has_value());
    // The carrier goes with the line, and follows the registration.
    QVERIFY(sources.carrier());
    QCOMPARE(sources.carrier()->operatorCode, QStringLiteral("26201"));
    QVERIFY(!sources.carrier()->roaming);
    QElapsedTimer took;
    took.start();
    mock->setRegistration(path, 5, "23415", "Roam UK");
    SOON_VERIFY(changes.count() == 2); // told, so that the meter splits the session at once
    qInfo("roaming told by the line %lld ms after the registration changed", took.elapsed());
    QVERIFY(sources.carrier() && sources.carrier()->roaming);
    QCOMPARE(sources.carrier()->operatorName, QStringLiteral("Roam UK"));
    mock->setBearerConnected(bearer, false);
    SOON_VERIFY(!sources.isConnected().connected);
    QCOMPARE(changes.count(), 3);
    QVERIFY(!sources.carrier());
}

void TestModemManager::ussd_data() {
    QTest::addColumn<QVariantMap>("modem");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("delayMs");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("read");

    const QString balance = QStringLiteral("Ihr Guthaben beträgt 12,40 EUR.");
    QTest::newRow("balance") << QVariantMap() << "reply" << balance << 0u << "*100#"
                             << "ussd: " + balance << "money 12.40 EUR";
    QTest::newRow("late") << QVariantMap() << "reply" << balance << 1200u << "*100#"
                          << "ussd: " + balance << "money 12.40 EUR";
    QTest::newRow("not a balance") << QVariantMap() << "reply"
                                   << "Connection problem or invalid MMI code." << 0u << "*100#"
                                   << "ussd: Connection problem or invalid MMI code."
                                   << "error";
    QTest::newRow("never")
        << QVariantMap() << "never"
        << "" << 0u << "*100#"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::Timeout)) << "";
    QTest::newRow("unsupported")
        << QVariantMap() << "error"
        << "org.freedesktop.ModemManager1.Error.Core.Unsupported" << 0u << "*100#"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::NotSupported)) << "";
    QTest::newRow("held")
        << QVariantMap() << "error"
        << "org.freedesktop.ModemManager1.Error.Core.InProgress" << 0u << "*100#"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::ModemBusy)) << "";
    QTest::newRow("refused")
        << QVariantMap() << "error"
        << "org.freedesktop.ModemManager1.Error.MobileEquipment.Unknown" << 0u << "*100#"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::Failed)) << "";
    QTest::newRow("no USSD")
        << QVariantMap{{"Ussd", false}} << "reply" << balance << 0u << "*100#"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::NotSupported)) << "";
    QTest::newRow("not a code")
        << QVariantMap() << "reply" << balance << 0u << "*100#;reboot"
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::BadCode)) << "";
    QTest::newRow("empty code")
        << QVariantMap() << "reply" << balance << 0u << ""
        << QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::BadCode)) << "";
}

void TestModemManager::ussd() {
    QFETCH(QVariantMap, modem);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    QFETCH(uint, delayMs);
    QFETCH(QString, code);
    QFETCH(QString, answer);
    QFETCH(QString, read);
    QVERIFY(startMock());
    const QString path = mock->addModem(modem);
    mock->setUssd(path, mode, text, delayMs);
    ModemManagerClient client(privateBus->address);
    client.setUssdTimeoutMs(2500);
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    client.checkBalance(path, code);
    QVERIFY(answers.isEmpty()); // never answered while the caller waits
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers[0], answer);
    if (!read.isEmpty()) {
        QCOMPARE(answers.replies[0].reading.summary(), read);
        QCOMPARE(answers.replies[0].operatorCode, QStringLiteral("26201"));
    }
    // A code that is not one is never sent.
    if (!ModemManagerClient::validUssdCode(code))
        QVERIFY(!mock->log().contains("Initiate"));
    QCoreApplication::processEvents();
    QCOMPARE(answers.size(), 1);
}

void TestModemManager::menuIsClosedNeverAnswered() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    const QString menu = QStringLiteral("1. Balance\n2. Offers\n3. Help");
    mock->setUssd(path, "menu", menu);
    ModemManagerClient client(privateBus->address);
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    client.checkBalance(path, "*100#");
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers[0], "ussd: " + menu);
    QCOMPARE(answers.replies[0].reading.kind, CarrierReading::Kind::Menu);
    SOON_VERIFY(mock->log().contains("Cancel"));
    QVERIFY(!mock->log().contains("Respond"));
}

void TestModemManager::secondCheckWhileOneRuns() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    mock->setUssd(path, "reply", "Your balance is 5.00 EUR.", 1000);
    ModemManagerClient client(privateBus->address);
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    client.checkBalance(path, "*100#");
    client.checkBalance(path, "*100#");
    SOON_COMPARE(answers.size(), 2);
    QCOMPARE(answers[0],
             QStringLiteral("failed %1").arg(int(ModemManagerClient::Failure::ModemBusy)));
    QCOMPARE(answers[1], QStringLiteral("ussd: Your balance is 5.00 EUR."));
    QCOMPARE(mock->log().count("Initiate"), 1);
}

void TestModemManager::checkWithoutModemOrService() {
    {
        // That there is nothing to list is told as a change, as a list would be.
        ModemManagerClient client(privateBus->address);
        QSignalSpy changes(&client, &ModemManagerClient::changed);
        SOON_VERIFY(changes.count() == 1);
        QVERIFY(client.listed());
        QVERIFY(!client.serviceRunning());
        const Answers answers(client);
        client.checkBalance(QString(), "*100#");
        SOON_COMPARE(answers.size(), 1);
        QCOMPARE(answers.failures, QList{ModemManagerClient::Failure::NoService});
    }
    QVERIFY(startMock());
    ModemManagerClient client(privateBus->address);
    SOON_VERIFY(client.listed());
    QVERIFY(client.serviceRunning());
    const Answers answers(client);
    client.checkBalance(QString(), "*100#");
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers.failures, QList{ModemManagerClient::Failure::NoModem});
}

// A request that ModemManager never answers fails as soon as ModemManager goes, not at its
// time-out.
void TestModemManager::pendingCheckWhenTheServiceGoes() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    mock->setUssd(path, "never", QString());
    ModemManagerClient client(privateBus->address);
    client.setUssdTimeoutMs(60000);
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    client.checkBalance(path, "*100#");
    SOON_VERIFY(mock->log().contains("Initiate"));
    mock->vanish();
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers.failures, QList{ModemManagerClient::Failure::NoService});
    SOON_VERIFY(client.modems().isEmpty());
}

void TestModemManager::smsFromTheNamedSenderOnly() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    ModemManagerClient client(privateBus->address);
    client.setSmsSenders({{"26201", "Guthaben"}});
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    const QString other =
        mock->receiveSms(path, "+4915112345678", "Your code is 4711, balance 9.99 EUR");
    const QString carrier = mock->receiveSms(path, "GUTHABEN", "Ihr Guthaben beträgt 12,40 EUR.");
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers[0], QStringLiteral("sms: Ihr Guthaben beträgt 12,40 EUR."));
    QCOMPARE(answers.replies[0].reading.summary(), QStringLiteral("money 12.40 EUR"));
    // The other message was asked for its sender and nothing more: every GetAll on it is the
    // one that the mock's Get makes itself.
    const QString log = mock->log();
    QCOMPARE(log.count("Get " + other + " org.freedesktop.ModemManager1.Sms.Number"), 1);
    QCOMPARE(log.count("GetAll " + other), 1);
    QVERIFY(log.count("GetAll " + carrier) >= 2);
}

void TestModemManager::smsStillArriving() {
    QVERIFY(startMock());
    const QString path = mock->addModem();
    ModemManagerClient client(privateBus->address);
    client.setSmsSenders({{"26201", "22000"}});
    SOON_COMPARE(client.modems().size(), 1);
    const Answers answers(client);
    const QString sms = mock->receiveSms(path, "+22000", "Balance: 3.00 EUR", 2);
    SOON_VERIFY(mock->log().count("GetAll " + sms) >= 2);
    QVERIFY(answers.isEmpty());
    mock->completeSms(sms);
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers.replies[0].reading.summary(), QStringLiteral("money 3.00 EUR"));
}

void TestModemManager::serviceVanishesAndReturns() {
    QVERIFY(startMock());
    mock->addModem();
    ModemManagerClient client(privateBus->address);
    SOON_COMPARE(client.modems().size(), 1);
    mock->vanish();
    SOON_VERIFY(!client.serviceRunning());
    QVERIFY(client.modems().isEmpty());
    QVERIFY(startMock());
    mock->addModem({{"OperatorCode", "26202"}});
    SOON_COMPARE(client.modems().size(), 1);
    QCOMPARE(client.modems()[0].operatorCode, QStringLiteral("26202"));
}

// Debian's ModemManager on the private bus, with no modem: the client hears it come, list no
// modems, and go.
void TestModemManager::realDaemonWithoutModems() {
    QString daemon = QStandardPaths::findExecutable("ModemManager");
    if (daemon.isEmpty())
        daemon = QStandardPaths::findExecutable("ModemManager", {"/usr/sbin", "/sbin"});
    if (daemon.isEmpty())
        QSKIP("ModemManager is not installed (Debian's modemmanager package)");
    ModemManagerClient client(privateBus->address);
    SOON_VERIFY(client.listed());
    QVERIFY(!client.serviceRunning());

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", privateBus->address);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(daemon, {"--debug"});
    QDBusConnection bus = QDBusConnection::connectToBus(privateBus->address, "mm-real");
    const bool onBus = waitUntil(
                           [&] {
                               return bus.interface()->isServiceRegistered(mmService) ||
                                      process.state() == QProcess::NotRunning;
                           },
                           20000) &&
                       bus.interface()->isServiceRegistered(mmService);
    QDBusConnection::disconnectFromBus("mm-real");
    if (!onBus) {
        const QByteArray output = process.readAll();
        process.kill();
        process.waitForFinished(3000);
        QSKIP(qPrintable("ModemManager did not start here: " +
                         QString::fromUtf8(output.right(400)).simplified()));
    }
    SOON_VERIFY(client.serviceRunning());
    QVERIFY(client.modems().isEmpty());
    const Answers answers(client);
    client.checkBalance(QString(), "*100#");
    SOON_COMPARE(answers.size(), 1);
    QCOMPARE(answers.failures, QList{ModemManagerClient::Failure::NoModem});

    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    SOON_VERIFY(!client.serviceRunning());
    QVERIFY(client.modems().isEmpty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestModemManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modemmanager.moc"
