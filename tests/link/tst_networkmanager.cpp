// The NetworkManager source against a bus daemon of the test's own, with python3-dbusmock's
// NetworkManager template as the service, driven through the mock's control methods.
#include "link/connectionsources.h"
#include "link/networkmanagerwatch.h"
#include "support/privatebus.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using ConnectionSettings = QMap<QString, QVariantMap>; // a{sa{sv}}
Q_DECLARE_METATYPE(ConnectionSettings)

namespace {

const QString nmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString activeInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// The mock NetworkManager on the private bus, and the test's own connection to drive it.
class MockNetworkManager {
public:
    MockNetworkManager(const QString& python, const QString& address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("test-driver"))) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The template puts itself on the system bus; here that is the private one.
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(python, {"-m", "dbusmock", "--template", "networkmanager"});
    }
    ~MockNetworkManager() {
        vanish();
        QDBusConnection::disconnectFromBus(QStringLiteral("test-driver"));
    }
    bool waitUntilOnBus() {
        bool found = false;
        waitUntil(
            [&] {
                found = bus.interface()->isServiceRegistered(nmService);
                return found || process.state() == QProcess::NotRunning;
            },
            10000);
        return found;
    }
    // A saved connection of the given type and an active connection for it on these devices;
    // returns the active connection's object path.
    QString activate(const QString& type, uint state, const QStringList& devices = {}) {
        ++count;
        const ConnectionSettings settings{
            {"connection", QVariantMap{{"id", QStringLiteral("c%1").arg(count)}, {"type", type}}}};
        QDBusMessage add = QDBusMessage::createMethodCall(nmService, nmPath + "/Settings",
                                                          "org.freedesktop.NetworkManager.Settings",
                                                          "AddConnection");
        add << QVariant::fromValue(settings);
        const QDBusReply<QDBusObjectPath> saved = bus.call(add);
        if (!saved.isValid()) {
            qWarning("AddConnection: %s", qPrintable(saved.error().message()));
            return {};
        }
        const QDBusReply<QString> active =
            mock("AddActiveConnection", {devices, saved.value().path(), QStringLiteral("/"),
                                         QStringLiteral("a%1").arg(count), state});
        return active.value();
    }
    // An activated Wi-Fi device with this interface name and NMMetered value; returns its path.
    QString addWiFiDevice(const QString& interfaceName, uint metered) {
        const QDBusReply<QString> device =
            mock("AddWiFiDevice", {QStringLiteral("dev%1").arg(++deviceCount), interfaceName, 100});
        mock("AddProperty",
             {deviceInterface, QStringLiteral("Metered"),
              QVariant::fromValue(QDBusVariant(metered))},
             device.value());
        return device.value();
    }
    void setMetered(const QString& devicePath, uint metered) {
        mock("SetProperty", {devicePath, deviceInterface, QStringLiteral("Metered"),
                             QVariant::fromValue(QDBusVariant(metered))});
    }
    void setState(const QString& activePath, uint state) {
        mock("SetProperty", {activePath, activeInterface, QStringLiteral("State"),
                             QVariant::fromValue(QDBusVariant(state))});
    }
    // Leaves the manager's list of active connections empty, as after a hang-up.
    void clearActiveConnections() {
        mock("SetProperty",
             {nmPath, nmService, QStringLiteral("ActiveConnections"),
              QVariant::fromValue(QDBusVariant(QVariant::fromValue(QList<QDBusObjectPath>())))});
    }
    void vanish() {
        process.kill();
        process.waitForFinished(3000);
    }

private:
    QDBusMessage mock(const QString& method, const QVariantList& arguments,
                      const QString& path = nmPath) {
        QDBusMessage call = QDBusMessage::createMethodCall(nmService, path, mockInterface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = bus.call(call);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qWarning("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        return reply;
    }
    QDBusConnection bus;
    QProcess process;
    int count = 0;
    int deviceCount = 0;
};

// The path of the dial-up connection that each change of the watch's answer names (empty for
// a change to no).
class NamedChanges : public QStringList {
public:
    explicit NamedChanges(NetworkManagerWatch& watch) {
        QObject::connect(&watch, &NetworkManagerWatch::changed, &watch,
                         [this, &watch] { append(watch.activeDialUp().path); });
    }
};

} // namespace

class TestNetworkManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void activeConnections_data();
    void activeConnections();
    void deactivation();
    void knownAtStart();
    void meteredConnections_data();
    void meteredConnections();
    void meteredChangesFollowed();
    void meteredConnectionStartsASessionOnlyWithTheOption();
    void serviceVanishesAndReturns();
    void noServiceNoBus();

private:
    QString python;
    std::unique_ptr<PrivateBus> privateBus;
    std::unique_ptr<MockNetworkManager> manager;
    std::unique_ptr<TestServices> boxes;
    bool startManager() {
        manager = std::make_unique<MockNetworkManager>(python, privateBus->address);
        return manager->waitUntilOnBus();
    }
    // A no cannot be waited for. Instead the manager activates one more dial-up connection: the
    // watch hears of it, and asks about it, after everything the manager did before, so the
    // next change it tells must be to yes, naming that connection. Returns its path.
    QString nothingElseChanged(const NamedChanges& changes) {
        const qsizetype before = changes.size();
        const QString fence = manager->activate("gsm", 2);
        [&] {
            QVERIFY(!fence.isEmpty());
            SOON_VERIFY(changes.size() > before);
            QCOMPARE(changes.mid(before), QStringList{fence});
        }();
        return fence;
    }
};

void TestNetworkManager::initTestCase() {
    qDBusRegisterMetaType<ConnectionSettings>();
    python = mockPython();
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        QSKIP("dbus-daemon is not installed");
}

void TestNetworkManager::init() {
    privateBus = std::make_unique<PrivateBus>();
    QVERIFY(!privateBus->address.isEmpty());
    boxes = std::make_unique<TestServices>();
}

void TestNetworkManager::cleanup() {
    if (boxes)
        QVERIFY(boxes->shown.isEmpty()); // NetworkManager's state is never an error
    boxes.reset();
    manager.reset();
    privateBus.reset();
}

void TestNetworkManager::activeConnections_data() {
    using Active = QList<QPair<QString, uint>>;
    QTest::addColumn<Active>("connections");
    QTest::addColumn<bool>("expected");
    QTest::newRow("gsm activated") << Active{{"gsm", 2}} << true;
    QTest::newRow("cdma activated") << Active{{"cdma", 2}} << true;
    QTest::newRow("pppoe activated") << Active{{"pppoe", 2}} << true;
    QTest::newRow("bluetooth activated") << Active{{"bluetooth", 2}} << true;
    QTest::newRow("adsl activated") << Active{{"adsl", 2}} << true;
    QTest::newRow("gsm activating") << Active{{"gsm", 1}} << false;
    QTest::newRow("gsm deactivating") << Active{{"gsm", 3}} << false;
    QTest::newRow("wireless activated") << Active{{"802-11-wireless", 2}} << false;
    QTest::newRow("ethernet activated") << Active{{"802-3-ethernet", 2}} << false;
    QTest::newRow("gsm behind wireless") << Active{{"802-11-wireless", 2}, {"gsm", 2}} << true;
}

void TestNetworkManager::activeConnections() {
    using Active = QList<QPair<QString, uint>>;
    QFETCH(Active, connections);
    QFETCH(bool, expected);
    NetworkManagerWatch watch(privateBus->address);
    const NamedChanges changes(watch);
    QVERIFY(startManager());
    for (const auto& [type, state] : connections)
        QVERIFY(!manager->activate(type, state).isEmpty());
    if (expected) {
        SOON_COMPARE(watch.dialUpActivated(), true);
    } else {
        nothingElseChanged(changes);
    }
}

// Each change of the answer is also told once by changed(); a change that leaves the answer
// as it was is not.
void TestNetworkManager::deactivation() {
    NetworkManagerWatch watch(privateBus->address);
    QSignalSpy changes(&watch, &NetworkManagerWatch::changed);
    const NamedChanges named(watch);
    QVERIFY(startManager());
    const QString gsm = manager->activate("gsm", 1);
    const QString fence = nothingElseChanged(named);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(changes.size(), 1);
    manager->setState(fence, 4);
    SOON_COMPARE(watch.dialUpActivated(), false);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(watch.activeDialUp().path, QString());
    manager->setState(gsm, 2);
    SOON_COMPARE(watch.dialUpActivated(), true);
    QCOMPARE(changes.size(), 3);
    // The session's link, by which the history names it and the budget can hang it up.
    QCOMPARE(watch.activeDialUp().path, gsm);
    QCOMPARE(watch.activeDialUp().id, QStringLiteral("c1"));
    manager->setState(gsm, 4);
    SOON_COMPARE(watch.dialUpActivated(), false);
    QCOMPARE(changes.size(), 4);
    manager->setState(gsm, 2);
    SOON_COMPARE(watch.dialUpActivated(), true);
    QCOMPARE(changes.size(), 5);
    // Gone from the manager's list: its last state no longer counts.
    manager->clearActiveConnections();
    SOON_COMPARE(watch.dialUpActivated(), false);
    QCOMPARE(changes.size(), 6);
    manager->setState(gsm, 2);
    nothingElseChanged(named);
    QCOMPARE(changes.size(), 7);
}

// A connection activated before the source started is found by its first look.
void TestNetworkManager::knownAtStart() {
    QVERIFY(startManager());
    manager->activate("gsm", 2);
    NetworkManagerWatch watch(privateBus->address);
    SOON_COMPARE(watch.dialUpActivated(), true);
}

void TestNetworkManager::meteredConnections_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<uint>("metered");      // the device's NMMetered
    QTest::addColumn<bool>("meterMetered"); // the option
    QTest::addColumn<QStringList>("names"); // further ids or interface names to meter
    QTest::addColumn<bool>("expected");
    const QString wifi = QStringLiteral("802-11-wireless");
    const QStringList none;
    QTest::newRow("metered, option off") << wifi << 1u << false << none << false;
    QTest::newRow("metered, option on") << wifi << 1u << true << none << true;
    QTest::newRow("guessed metered, option on") << wifi << 3u << true << none << true;
    QTest::newRow("not metered, option on") << wifi << 2u << true << none << false;
    QTest::newRow("guessed not metered, option on") << wifi << 4u << true << none << false;
    QTest::newRow("metered unknown, option on") << wifi << 0u << true << none << false;
    QTest::newRow("named by its id") << wifi << 2u << false << QStringList{"c1"} << true;
    QTest::newRow("named by its interface") << wifi << 2u << false << QStringList{"wlan0"} << true;
    QTest::newRow("other names") << wifi << 2u << false << QStringList{"eth7", "c9", " "} << false;
    QTest::newRow("dial-up kind, its interface told")
        << QStringLiteral("gsm") << 0u << false << none << true;
}

// A metered Wi-Fi connection is a metered line only with the option ticked, or named; the
// connection found says the interface whose bytes its session counts.
void TestNetworkManager::meteredConnections() {
    QFETCH(QString, type);
    QFETCH(uint, metered);
    QFETCH(bool, meterMetered);
    QFETCH(QStringList, names);
    QFETCH(bool, expected);
    NetworkManagerWatch watch(privateBus->address);
    watch.setMeterMetered(meterMetered);
    watch.setMeteredNames(names);
    const NamedChanges changes(watch);
    QVERIFY(startManager());
    const QString device = manager->addWiFiDevice(QStringLiteral("wlan0"), metered);
    QVERIFY(!device.isEmpty());
    const QString path = manager->activate(type, 2, {device});
    QVERIFY(!path.isEmpty());
    if (expected) {
        SOON_COMPARE(watch.dialUpActivated(), true);
        QCOMPARE(watch.activeDialUp().path, path);
        SOON_COMPARE(watch.activeDialUp().ipInterface, QStringLiteral("wlan0"));
    } else {
        nothingElseChanged(changes);
    }
}

// The device's mark, and the option, may change while the connection is up.
void TestNetworkManager::meteredChangesFollowed() {
    NetworkManagerWatch watch(privateBus->address);
    QSignalSpy changes(&watch, &NetworkManagerWatch::changed);
    watch.setMeterMetered(true);
    QVERIFY(startManager());
    const QString device = manager->addWiFiDevice(QStringLiteral("wlan0"), 2);
    const QString wifi = manager->activate(QStringLiteral("802-11-wireless"), 2, {device});
    const QString gsm = manager->activate(QStringLiteral("gsm"), 1);
    manager->setMetered(device, 3);
    SOON_COMPARE(watch.dialUpActivated(), true);
    QCOMPARE(watch.activeDialUp().path, wifi);
    // A dial-up kind comes first.
    manager->setState(gsm, 2);
    SOON_COMPARE(watch.activeDialUp().path, gsm);
    manager->setState(gsm, 4);
    SOON_COMPARE(watch.activeDialUp().path, wifi);
    QCOMPARE(changes.size(), 1);
    watch.setMeterMetered(false);
    QCOMPARE(watch.dialUpActivated(), false);
    QCOMPARE(changes.size(), 2);
    watch.setMeteredNames({QStringLiteral("wlan0")});
    QCOMPARE(watch.dialUpActivated(), true);
    QCOMPARE(changes.size(), 3);
    watch.setMeteredNames({});
    watch.setMeterMetered(true);
    manager->setMetered(device, 4);
    SOON_COMPARE(watch.dialUpActivated(), false);
}

// What the meter's poll asks: a metered Wi-Fi connection is a connection to meter only once
// the option is ticked, and then it names the session's link.
void TestNetworkManager::meteredConnectionStartsASessionOnlyWithTheOption() {
    ConnectionSources sources(nullptr, privateBus->address);
    QVERIFY(startManager());
    const QString device = manager->addWiFiDevice(QStringLiteral("wlan0"), 1);
    manager->activate(QStringLiteral("802-11-wireless"), 2, {device});
    // (Unticked, the watch does not count it: meteredConnections(metered, option off).)
    sources.setMeteredConnections(true, {});
    SOON_COMPARE(sources.isConnected().connected, true);
    QCOMPARE(sources.current().name, QStringLiteral("c1"));
    QVERIFY(!sources.current().hangUpId.isEmpty());
    // Unticked again, at once, and the poll is woken for it.
    QSignalSpy changes(&sources, &ConnectionSources::changed);
    sources.setMeteredConnections(false, {});
    QCOMPARE(sources.isConnected().connected, false);
    QCOMPARE(changes.size(), 1);
    sources.setMeteredConnections(false, {QStringLiteral("c1")}); // or named
    QCOMPARE(sources.isConnected().connected, true);
}

void TestNetworkManager::serviceVanishesAndReturns() {
    NetworkManagerWatch watch(privateBus->address);
    QVERIFY(startManager());
    manager->activate("gsm", 2);
    SOON_COMPARE(watch.dialUpActivated(), true);
    manager->vanish();
    SOON_COMPARE(watch.dialUpActivated(), false);
    // A new NetworkManager is followed from its start.
    QVERIFY(startManager());
    manager->activate("pppoe", 2);
    SOON_COMPARE(watch.dialUpActivated(), true);
}

void TestNetworkManager::noServiceNoBus() {
    NetworkManagerWatch noService(privateBus->address);
    const NamedChanges changes(noService);
    NetworkManagerWatch noBus(QStringLiteral("unix:path=/nonexistent/socket"));
    const NamedChanges noBusChanges(noBus);
    QCoreApplication::processEvents(); // both join their bus, or find none
    QCOMPARE(noService.dialUpActivated(), false);
    QCOMPARE(noBus.dialUpActivated(), false);
    // The bus answers the watch's question before it tells of a new manager.
    QVERIFY(startManager());
    nothingElseChanged(changes);
    QCOMPARE(noBus.dialUpActivated(), false);
    QVERIFY(noBusChanges.isEmpty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestNetworkManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkmanager.moc"
