// The budget's warnings and hang-up against a bus of the test's own, with python3-dbusmock's
// notification daemon and NetworkManager templates as the services, and a scripted clock: each
// level once per billing period, a new period rearming them, the hang-up after its notice or
// put off with "Not now", the tray's message where no notification service answers, and the
// notification at a session's end.
#include "engine/meter.h"
#include "files/settingsfile.h"
#include "history/budget.h"
#include "history/notifier.h"
#include "history/options.h"
#include "history/sessionhistory.h"
#include "link/connectionsources.h"
#include "platform/platform.h"
#include "support/fakelink.h"
#include "support/historysample.h"
#include "support/privatebus.h"
#include "support/testsupport.h"
#include "tariff/tariff.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>

using namespace History;

// Whether the watch has a hang-up pending, which the program only ever waits for.
struct BudgetWatchProbe {
    static bool hangUpPending(const BudgetWatch& watch) { return watch.hangUpTimer.isActive(); }
};

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

const QString notifications = QStringLiteral("org.freedesktop.Notifications");
const QString activePath = QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/7");

// Moments of 2026, the year of these budgets.
QDateTime at(int month, int day, int hour) {
    return ::at(2026, month, day, hour);
}

SessionRecord session(const QDateTime& start, double seconds, double bill) {
    return HistorySample::row(start, seconds, bill);
}

// The running session's row, open, as the start wrote it.
SessionRecord openRow(Store& store, const QDateTime& start, double bill) {
    SessionRecord s = session(start, 0, bill);
    s.ended = HowEnded::Open;
    s.id = store.add(s);
    return s;
}

// The summaries of the notifications the mock daemon was asked to show, in order.
QStringList summaries(const MockService& daemon) {
    QStringList out;
    for (const QString& line : daemon.log().split(u'\n'))
        if (const qsizetype at = line.indexOf(QLatin1String(" Notify \"Tolvaro\" ")); at >= 0)
            out << line.section(u'"', 5, 5);
    return out;
}

// Runs what the event loop holds, then waits for the notification daemon's answer to a call
// of its own: the bus keeps one sender's calls in order, so every call sent before has reached
// the daemon's log.
bool daemonCaughtUp() {
    QCoreApplication::processEvents();
    const QDBusMessage call = QDBusMessage::createMethodCall(
        notifications, QStringLiteral("/org/freedesktop/Notifications"), notifications,
        QStringLiteral("GetServerInformation"));
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type() ==
           QDBusMessage::ReplyMessage;
}

} // namespace

// NetworkManager's hang-up call, on a connection of its own to the bus, taken and left
// unanswered until the test answers it. It lives on the test's GUI thread, so it sees the call
// only while that thread's event loop runs.
class SilentManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
public:
    explicit SilentManager(const QString& address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("silent-manager"))) {
        registered = bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), this,
                                        QDBusConnection::ExportScriptableSlots) &&
                     bus.registerService(QStringLiteral("org.freedesktop.NetworkManager"));
    }
    ~SilentManager() override {
        bus.unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
        QDBusConnection::disconnectFromBus(QStringLiteral("silent-manager"));
    }
    // Answers the calls taken so far: done, or NetworkManager's refusal.
    void answer(bool done) {
        for (const QDBusMessage& call : std::exchange(unanswered, {}))
            bus.send(done ? call.createReply()
                          : call.createErrorReply(
                                QStringLiteral("org.freedesktop.NetworkManager.UnknownConnection"),
                                QStringLiteral("Not active")));
    }

    bool registered = false;
    QStringList asked; // the active connections it was asked to deactivate
    QList<QDBusMessage> unanswered;

public slots:
    Q_SCRIPTABLE void DeactivateConnection(const QDBusObjectPath& connection) {
        asked << connection.path();
        setDelayedReply(true);
        unanswered << message();
    }

private:
    QDBusConnection bus;
};

class TestBudget : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads
private slots:
    void initTestCase() {
        python = mockPython();
        if (python.isEmpty())
            QSKIP("python3-dbusmock is not installed");
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        bus = std::make_unique<PrivateBus>();
        QVERIFY(!bus->address.isEmpty());
        // Before anything opens a bus: both of them are the test's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address.toUtf8());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus->address.toUtf8());
    }
    void init() {
        program = std::make_unique<TempProgramDir>();
        program->writeDefaultSettings();
        program->writeMeterFiles();
        SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks());
        now = at(3, 20, 12);
        services.emplace();
        options.emplace(testFolders(), *services, historyWords);
        services->wallClock = [this] { return now; };
        trayMessages.clear();
    }
    void cleanup() {
        options.reset();
        services.reset();
        program.reset();
    }

    // The larger share counts when both budgets are set.
    void usedShare_data() {
        QTest::addColumn<double>("money");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("share");
        QTest::newRow("money alone") << 10.0 << 0.0 << 0.5;
        QTest::newRow("time alone") << 0.0 << 2.0 << 0.25;
        QTest::newRow("both, money nearer") << 10.0 << 2.0 << 0.5;
        QTest::newRow("both, time nearer") << 100.0 << 1.0 << 0.5;
    }
    void usedShare() {
        QFETCH(double, money);
        QFETCH(double, hours);
        HistoryOptions::Options o;
        if (money > 0)
            o.moneyBudget = money;
        if (hours > 0)
            o.hoursBudget = hours;
        QTEST(*Budget::usedShare({5, 1800, 1}, o), "share");
        QVERIFY(!Budget::usedShare({5, 1800, 1}, {}));
    }

    // Data counts received and sent together, as an allowance does; unknown bytes count
    // nothing towards it.
    void volumeShare() {
        HistoryOptions::Options o;
        o.volumeBudget = 2'000'000'000;
        Totals used{5, 1800, 1};
        used.received = 600e6;
        used.sent = 400e6;
        QCOMPARE(*Budget::usedShare(used, o), 0.5);
        o.moneyBudget = 4; // nearer its end
        QCOMPARE(*Budget::usedShare(used, o), 1.25);
        HistoryOptions::Options volumeOnly;
        volumeOnly.volumeBudget = 1000;
        QCOMPARE(*Budget::usedShare({5, 1800, 1}, volumeOnly), 0.0);
    }

    // The options' groups are rewritten in place; the tariffs' group of the same file stays.
    void optionsKeepOtherGroups() {
        program->write("Tolvaro.conf", "[Tariffs]\nDefault=evening.rst\n");
        HistoryOptions::Options o;
        o.volumeBudget = 5'000'000'000;
        o.meteredNames = QStringList{"usb0"};
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        o.meterMeteredConnections = true;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        const QByteArray file = program->read("Tolvaro.conf");
        QVERIFY2(file.startsWith("[Tariffs]\nDefault=evening.rst\n"), file.constData());
        QCOMPARE(file.count("[History]"), 1);
        QCOMPARE(file.count("[Connections]"), 1);
        QCOMPARE(HistoryOptions::parseFile(HistoryOptions::optionsPath(testFolders())).options, o);
    }

    // The options' metered connections reach the meter's link once the event loop runs after
    // the history is made, and again whenever the options are applied.
    void meteredConnectionsReachTheLink() {
        HistoryOptions::Options o;
        o.meterMeteredConnections = true;
        o.meteredNames = QStringList{"usb0", "Phone hotspot"};
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        TestServices boxes(&*services);
        FakeLink link;
        Meter meter(settings, meterFiles(), boxes, link);
        SessionHistory history(meter, boxes, historyWords);
        SOON_COMPARE(link.meteredNames, o.meteredNames);
        QVERIFY(link.meterMetered);
        o.meterMeteredConnections = false;
        o.meteredNames = QStringList{"wwan0"};
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        history.applyOptions();
        QCOMPARE(link.meteredNames, QStringList{"wwan0"});
        QVERIFY(!link.meterMetered);
    }

    // A damaged options file is told once, in the box of the reader's own services, however
    // often the options are read; a change of the damage is told again.
    void damagedOptionsToldOnce() {
        program->write("Tolvaro.conf", "[History]\nWarnPercent=abc\n");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(options->load().warnPercent, 80);
        QCOMPARE(services->titles(), QStringList{QStringLiteral("Tolvaro")});
        QVERIFY2(services->shown[0].text.contains(
                     "WarnPercent: expected a whole number from 1 to 99, found \"abc\""),
                 qPrintable(services->shown[0].text));
        program->write("Tolvaro.conf", "[History]\nWarnPercent=abc\nPeriodStartDay=0\n");
        QCOMPARE(options->load().periodStartDay, 1);
        QCOMPARE(services->shown.size(), 2);
    }

    // A file that is not options at all (junk, or far too large) is told as damaged like a
    // damaged key, and its options take their starting values; the file is left as it is.
    void unreadableOptionsFileTold_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QByteArray junk;
        for (int i = 0; i < 4096; ++i)
            junk += char((i * 131 + 7) % 256);
        QTest::newRow("binary junk") << junk << "the file is not text";
        QTest::newRow("5 MB") << "[History]\nWarnPercent=50\n" + QByteArray(5 << 20, ' ')
                              << "the file is larger than 1 MB";
        QTest::newRow("a line of prose")
            << QByteArray("[History]\nWarnPercent=50\nthis is not an option\n")
            << "line 3 is neither a [group] nor a key=value line";
    }
    void unreadableOptionsFileTold() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        program->write("Tolvaro.conf", bytes);
        QCOMPARE(options->load().warnPercent, 80);
        QCOMPARE(services->shown.size(), 1);
        QVERIFY2(services->shown[0].text.contains(problem), qPrintable(services->shown[0].text));
        QCOMPARE(program->read("Tolvaro.conf"), bytes);
    }

    // 80 % and 100 % once each however many ticks follow; the next period warns again.
    void warningsOncePerPeriod() {
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        QVERIFY(daemon.waitUntilOnBus());
        HistoryOptions::Options o;
        o.moneyBudget = 10;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        store.add(session(at(3, 10, 9), 3000, 7)); // earlier in the period
        store.add(session(at(2, 27, 9), 3000, 9)); // the period before
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        FakeLink link;
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        QSignalSpy warned(&watch, &BudgetWatch::warned);

        SessionRecord running = openRow(store, now, 0);
        watch.sessionStarted({});
        for (double bill : {0.5, 0.9, 1.0, 1.5, 2.9, 3.0, 3.5, 4.0}) {
            running.bill = bill;
            watch.check(running);
        }
        QCOMPARE(warned.size(), 2);
        QCOMPARE(warned[0][0].toInt(), 80);
        QCOMPARE(warned[1][0].toInt(), 100);
        // A restart in the same period remembers what was said.
        BudgetWatch again(store, notifier, settings, *options, *services, link, historyWords);
        again.check(running);
        SOON_COMPARE(summaries(daemon),
                     (QStringList{"80 % of the budget used", "The budget is spent"}));

        now = at(4, 2, 8); // the next period
        SessionRecord april = openRow(store, now, 8.5);
        watch.sessionStarted({});
        watch.check(april);
        watch.check(april);
        QCOMPARE(warned.size(), 3);
        QCOMPARE(warned[2][0].toInt(), 80);
        QVERIFY(trayMessages.isEmpty());
    }

    // A budget in data alone warns as one in money does, with the data spent.
    void dataBudgetAloneWarns() {
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        QVERIFY(daemon.waitUntilOnBus());
        HistoryOptions::Options o;
        o.volumeBudget = 1'000'000'000;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        SessionRecord before = session(at(3, 10, 9), 3000, 7);
        before.bytesReceived = 700'000'000;
        before.bytesSent = 100'000'000;
        store.add(before);
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        FakeLink link;
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        QSignalSpy warned(&watch, &BudgetWatch::warned);
        SessionRecord running = openRow(store, now, 0.5);
        running.bytesReceived = 50'000'000;
        running.bytesSent = 0;
        watch.sessionStarted({});
        watch.check(running);
        QCOMPARE(warned.size(), 1);
        SOON_COMPARE(summaries(daemon), QStringList{"85 % of the budget used"});
    }

    // The data left as the carrier counts it: its last reading of data left on the session's
    // SIM, less what that SIM's sessions carried since. The readings and sessions of 20 March:
    // 1 GB left at 09:00 on SIM "aa" (after 2 GB at 08:00), a session of 100 MB on it before
    // that, 200 MB after, and 300 MB on SIM "bb" after; the running session on "aa" since
    // 11:00 has carried 50 MB by noon.
    void carrierDataLeft_data() {
        QTest::addColumn<QString>("sim");       // the running session's
        QTest::addColumn<QStringList>("later"); // more readings of "aa" at 10:00, 10:30, ...
        QTest::addColumn<double>("left");       // -1: none
        QTest::newRow("since the reading, on its SIM")
            << "aa" << QStringList{} << 1e9 - 200e6 - 50e6;
        QTest::newRow("a later reading of money alone")
            << "aa" << QStringList{"Your balance is 5.00 EUR."} << 1e9 - 200e6 - 50e6;
        QTest::newRow("a later reply that is not a balance")
            << "aa" << QStringList{"Get 5 GB for 2 EUR!"} << 1e9 - 200e6 - 50e6;
        QTest::newRow("a later reading, after the session before it")
            << "aa" << QStringList{"Balance: 900 MB left"} << 900e6 - 50e6;
        QTest::newRow("counted beyond what was left")
            << "aa" << QStringList{"Balance: 20 MB left"} << 0.0;
        QTest::newRow("no reading of its SIM") << "cc" << QStringList{} << -1.0;
        QTest::newRow("its SIM not known") << "" << QStringList{} << -1.0;
    }
    void carrierDataLeft() {
        QFETCH(QString, sim);
        QFETCH(QStringList, later);
        Store store(historyPath());
        auto reading = [&](const QDateTime& when, const QString& of, const QString& text) {
            store.addReading(
                {when, of, "26201", "Mock Telecom", false, text, readCarrierReply(text)});
        };
        auto carried = [&](const QDateTime& start, const QString& on, quint64 bytes) {
            SessionRecord s = session(start, 600, 1);
            s.bytesReceived = bytes - 1000;
            s.bytesSent = 1000;
            s.sim = on;
            store.add(s);
        };
        reading(at(3, 20, 8), "aa", "Balance: 2 GB left");
        carried(at(3, 20, 8).addSecs(600), "aa", 100'000'000);
        reading(at(3, 20, 9), "aa", "Balance: 1 GB left");
        reading(at(3, 20, 9).addSecs(60), "bb", "Balance: 4 GB left");
        carried(at(3, 20, 9).addSecs(600), "aa", 200'000'000);
        carried(at(3, 20, 9).addSecs(1200), "bb", 300'000'000);
        for (int i = 0; i < later.size(); ++i)
            reading(at(3, 20, 10).addSecs(1800 * i), "aa", later[i]);
        SessionRecord running = openRow(store, at(3, 20, 11), 0.5);
        running.setEnd(now);
        running.bytesReceived = 50'000'000;
        running.bytesSent = 0;
        running.sim = sim;
        QTEST(Budget::carrierDataLeft(store, running, now).value_or(-1), "left");
    }

    // Following the carrier, the data budget warns by what the carrier's data left leaves of
    // it; without the option the period's own data, far from the budget, warns of nothing.
    void dataBudgetFollowsTheCarrier_data() {
        QTest::addColumn<bool>("follow");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("follows") << true << QStringList{"90 % of the budget used"};
        QTest::newRow("does not") << false << QStringList{};
    }
    void dataBudgetFollowsTheCarrier() {
        QFETCH(bool, follow);
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        QVERIFY(daemon.waitUntilOnBus());
        HistoryOptions::Options o;
        o.volumeBudget = 1'000'000'000;
        o.volumeFollowsCarrier = follow;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        const QString text = QStringLiteral("Balance: 150 MB left");
        store.addReading(
            {at(3, 20, 9), "aa", "26201", "Mock Telecom", false, text, readCarrierReply(text)});
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        FakeLink link;
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        SessionRecord running = openRow(store, at(3, 20, 11), 0.5);
        running.setEnd(now);
        running.bytesReceived = 50'000'000;
        running.bytesSent = 0;
        running.sim = QStringLiteral("aa");
        watch.sessionStarted({});
        watch.check(running);
        QVERIFY(daemonCaughtUp());
        QTEST(summaries(daemon), "warnings");
    }

    // The billing period's start day decides what belongs to the period.
    void periodStartDay() {
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        QVERIFY(daemon.waitUntilOnBus());
        HistoryOptions::Options o;
        o.moneyBudget = 10;
        o.periodStartDay = 15;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        store.add(session(at(3, 10, 9), 3000, 7)); // before the 15th: the period before
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        FakeLink link;
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        QSignalSpy warned(&watch, &BudgetWatch::warned);
        SessionRecord running = openRow(store, now, 7.9);
        watch.check(running);
        QCOMPARE(warned.size(), 0);
        running.bill = 8;
        watch.check(running);
        QCOMPARE(warned.size(), 1);
    }

    // Without a notification service the tray icon's message tells instead.
    void trayWithoutService() {
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        QCOMPARE(notifier.notify(QStringLiteral("Hello"), QStringLiteral("there")), 0u);
        QCOMPARE(trayMessages, QStringList{QStringLiteral("Hello")});
    }

    // Spent, with the hang-up asked for: a notice with "Not now", then the deactivation of the
    // session's connection by NetworkManager; "Not now" puts it off for the session; a link
    // that is not NetworkManager's is said to be beyond reach.
    void hangUp_data() {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("notNow");
        QTest::addColumn<bool>("deactivated");
        QTest::newRow("hung up after the notice") << activePath << false << true;
        QTest::newRow("not now") << activePath << true << false;
        QTest::newRow("not NetworkManager's link") << QString() << false << false;
    }
    void hangUp() {
        QFETCH(QString, connection);
        QFETCH(bool, notNow);
        QFETCH(bool, deactivated);
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        MockService manager(python, bus->address, "networkmanager",
                            QStringLiteral("org.freedesktop.NetworkManager"));
        QVERIFY(daemon.waitUntilOnBus());
        QVERIFY(manager.waitUntilOnBus());
        HistoryOptions::Options o;
        o.moneyBudget = 10;
        o.hangUpWhenSpent = true;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        ConnectionSources link(nullptr, bus->address);
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        watch.setHangUpNoticeMs(500);
        QSignalSpy hungUp(&watch, &BudgetWatch::hungUp);
        SessionRecord running = openRow(store, now, 10);
        watch.sessionStarted(connection);
        watch.check(running);
        QCOMPARE(BudgetWatchProbe::hangUpPending(watch), !connection.isEmpty());
        if (notNow) {
            // The daemon tells that the user pressed the notice's button.
            SOON_VERIFY(summaries(daemon).contains(QStringLiteral("Hanging up in 60 seconds")));
            // The mock numbers its notifications from 1 in the order asked.
            const uint notice =
                uint(summaries(daemon).indexOf(QStringLiteral("Hanging up in 60 seconds")) + 1);
            QDBusMessage press =
                QDBusMessage::createMethodCall(notifications, "/org/freedesktop/Notifications",
                                               "org.freedesktop.DBus.Mock", "EmitSignal");
            press << notifications << QStringLiteral("ActionInvoked") << QStringLiteral("us")
                  << QVariantList{notice, QStringLiteral("not-now")};
            QCOMPARE(QDBusConnection::sessionBus().call(press).type(), QDBusMessage::ReplyMessage);
            SOON_VERIFY(!BudgetWatchProbe::hangUpPending(watch));
        }
        // The notice's timer has fired or was stopped; it is the only way to a hang-up.
        SOON_VERIFY(!BudgetWatchProbe::hangUpPending(watch));
        watch.check(running); // later ticks: no second notice
        QVERIFY(!BudgetWatchProbe::hangUpPending(watch));
        QVERIFY(daemonCaughtUp());
        SOON_COMPARE(hungUp.size(), deactivated ? 1 : 0); // NetworkManager's answer
        QCOMPARE(
            manager.log().contains(QStringLiteral("DeactivateConnection \"%1\"").arg(activePath)),
            deactivated);
        const QStringList shown = summaries(daemon);
        QCOMPARE(shown.count(QStringLiteral("Hanging up in 60 seconds")),
                 connection.isEmpty() ? 0 : 1);
        if (connection.isEmpty())
            QVERIFY2(daemon.log().contains(QStringLiteral("cannot hang up")),
                     qPrintable(daemon.log()));
    }

    // NetworkManager takes its time over the hang-up: the call goes out, the GUI thread goes on
    // (here it serves the call itself), and the hang-up is told once NetworkManager answers
    // that it is done; a refusal tells nothing, and is not asked again.
    void hangUpWaitsForNobody_data() {
        QTest::addColumn<bool>("done");
        QTest::newRow("deactivated") << true;
        QTest::newRow("refused") << false;
    }
    void hangUpWaitsForNobody() {
        QFETCH(bool, done);
        SilentManager manager(bus->address);
        QVERIFY(manager.registered);
        HistoryOptions::Options o;
        o.moneyBudget = 10;
        o.hangUpWhenSpent = true;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        Store store(historyPath());
        Notifier notifier;
        notifier.setFallback(trayBalloon());
        ConnectionSources link(nullptr, bus->address);
        BudgetWatch watch(store, notifier, settings, *options, *services, link, historyWords);
        watch.setHangUpNoticeMs(0);
        QSignalSpy hungUp(&watch, &BudgetWatch::hungUp);
        SessionRecord running = openRow(store, now, 10);
        watch.sessionStarted(activePath);
        watch.check(running);
        // A call that waited for its answer would hold the GUI thread, and the service with
        // it, until the call had given up.
        SOON_COMPARE(manager.asked, QStringList{activePath});
        QVERIFY(hungUp.isEmpty());
        QSignalSpy finished(&link, &Link::hangUpFinished);
        manager.answer(done);
        SOON_COMPARE(finished.size(), 1);
        QCOMPARE(finished[0], (QVariantList{activePath, done}));
        QCOMPARE(hungUp.size(), done ? 1 : 0);
        watch.check(running); // once per session
        QVERIFY(!BudgetWatchProbe::hangUpPending(watch));
        QCOMPARE(manager.asked.size(), 1);
    }

    // A running session of the meter: the budget watched at its ticks, and the notification at
    // its end when asked for, with the time and the bill as the main window shows them.
    void sessionEnd_data() {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("budget"); // 0: none
        QTest::addColumn<QStringList>("expected");
        const QString ended = QStringLiteral("Session ended: 00:00:01, Rs. 1.26");
        QTest::newRow("asked for") << true << 0.0 << QStringList{ended};
        QTest::newRow("not asked for") << false << 0.0 << QStringList();
        QTest::newRow("spent at the first tick: the higher warning alone")
            << true << 1.0 << QStringList{QStringLiteral("The budget is spent"), ended};
        // Warned at 80 %, it says what is spent: 1.26 of 1.5.
        QTest::newRow("the early warning at the first tick")
            << false << 1.5 << QStringList{QStringLiteral("84 % of the budget used")};
    }
    void sessionEnd() {
        QFETCH(bool, asked);
        QFETCH(double, budget);
        QFETCH(QStringList, expected);
        MockService daemon(python, bus->address, "notification_daemon", notifications);
        QVERIFY(daemon.waitUntilOnBus());
        HistoryOptions::Options o;
        o.notifyAtSessionEnd = asked;
        if (budget > 0)
            o.moneyBudget = budget;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        TestServices boxes(&*services);
        FakeLink link;
        Meter meter(settings, meterFiles(), boxes, link);
        SessionHistory history(meter, boxes, historyWords);
        QVERIFY(history.store());
        meter.startPolling();
        meter.toggleQuickStart(); // a quick start, and the same again ends it
        meter.toggleQuickStart();
        SOON_COMPARE(summaries(daemon), expected);
        QVERIFY(daemonCaughtUp()); // nothing more comes
        QCOMPARE(summaries(daemon), expected);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(history.store()->count(), 1);
    }

private:
    QString python;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<TempProgramDir> program;
    QDateTime now;
    // Where no notification service answers: the tray's balloon, as the window installs it.
    Notifier::Fallback trayBalloon() {
        return [this](const QString& summary, const QString&) { trayMessages << summary; };
    }
    std::optional<TestServices> services; // its wall clock reads now
    std::optional<HistoryOptions::Reader> options;
    QStringList trayMessages;
};

QTEST_GUILESS_MAIN(TestBudget)
#include "tst_budget.moc"
