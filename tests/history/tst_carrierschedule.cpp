// The scheduled balance check against the ModemManager mock on a bus of the test's own, on a
// scripted clock: a code goes to the modem after a session's stop only when Tolvaro.conf turns
// the schedule on, and no sooner than its hours after the last check or reading.
#include "history/carriercheck.h"
#include "history/historystore.h"
#include "support/privatebus.h"
#include "support/testsupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString mmService = QStringLiteral("org.freedesktop.ModemManager1");
const QByteArray Start = "2027-01-04T08:00:00Z";

QString templatePath() {
    return qEnvironmentVariable("TOLVARO_SOURCE_DIR") + "/tests/link/mockmodemmanager.py";
}

} // namespace

class TestCarrierSchedule : public QObject {
    Q_OBJECT

    QString python;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<MockService> mock;
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> services;
    QDateTime clock;

    QVariant control(const QString& method, const QVariantList& arguments) {
        QDBusConnection driver = QDBusConnection::connectToBus(bus->address, "schedule-driver");
        QDBusMessage m = QDBusMessage::createMethodCall(mmService, "/org/freedesktop/ModemManager1",
                                                        "org.tolvaro.MockModemManager", method);
        m.setArguments(arguments);
        const QDBusMessage reply = driver.call(m);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qWarning("%s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        return reply.arguments().value(0);
    }
    // The USSD requests the modem received.
    int requests() const { return int(mock->log().count(QStringLiteral("Initiate"))); }

private slots:
    void initTestCase() {
        python = mockPython();
        if (python.isEmpty())
            QSKIP("python3-dbusmock is not installed");
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(QFileInfo::exists(templatePath()));
    }
    void init() {
        bus = std::make_unique<PrivateBus>();
        QVERIFY(!bus->address.isEmpty());
        mock = std::make_unique<MockService>(python, bus->address, templatePath(), mmService);
        QVERIFY(mock->waitUntilOnBus());
        const QString modem = control("AddModem", {QVariantMap{{"OperatorCode", "26201"}}})
                                  .value<QDBusObjectPath>()
                                  .path();
        control("SetUssd",
                {QVariant::fromValue(QDBusObjectPath(modem)), "reply", "Balance: 12.40 EUR", 0u});
        dir = std::make_unique<TempProgramDir>();
        services = std::make_unique<TestServices>();
        clock = QDateTime::fromString(QString::fromLatin1(Start), Qt::ISODate);
        services->wallClock = [this] { return clock; };
    }
    void cleanup() {
        QDBusConnection::disconnectFromBus("schedule-driver");
        mock.reset();
        bus.reset();
        services.reset();
        dir.reset();
    }

    // Stops at these hours after the start (negative: a check by the user at that hour), under
    // these [Carrier] options: the USSD requests sent after each.
    void checksAfterStopsAtMostEveryHours_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QList<double>>("stops");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("off by default") << QByteArray() << QList<double>{0, 7} << QList<int>{0, 0};
        QTest::newRow("turned off") << QByteArray("CheckAfterSession=false\nCheckHours=1\n")
                                    << QList<double>{0, 7} << QList<int>{0, 0};
        QTest::newRow("after every stop")
            << QByteArray("CheckAfterSession=true\n") << QList<double>{0, 0.1} << QList<int>{1, 2};
        QTest::newRow("at most every 6 hours")
            << QByteArray("CheckAfterSession=true\nCheckHours=6\n")
            << QList<double>{0, 1, 5.99, 6, 6.5, 12.1} << QList<int>{1, 1, 1, 2, 2, 3};
        QTest::newRow("a check by the user counts")
            << QByteArray("CheckAfterSession=true\nCheckHours=6\n") << QList<double>{-1, 2, 7}
            << QList<int>{1, 1, 2};
    }
    void checksAfterStopsAtMostEveryHours() {
        QFETCH(QByteArray, options);
        QFETCH(QList<double>, stops);
        QFETCH(QList<int>, sent);
        dir->write("Tolvaro.conf", "[Carrier]\nUssd\\26201=*100#\n" + options);
        CarrierCheck check(dir->folders(), {}, *services, bus->address);
        QSignalSpy answered(&check, &CarrierCheck::answered);
        const QDateTime start = clock;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            clock = start.addSecs(qint64(std::abs(stops[i]) * 3600));
            const int before = int(answered.size());
            bool checked = true;
            if (stops[i] < 0)
                check.check();
            else
                checked = check.checkAfterSession();
            if (checked)
                SOON_COMPARE(int(answered.size()), before + 1);
            QCOMPARE(requests(), sent[i]);
        }
    }

    // A reading of an earlier run, kept in the history, sets the pace as a check of this run.
    void readingInTheHistoryCounts() {
        dir->write("Tolvaro.conf", "[Carrier]\nUssd\\26201=*100#\nCheckAfterSession=true\n"
                                   "CheckHours=6\n");
        History::Store store(History::databasePath(dir->folders()));
        History::CarrierReadingRecord earlier;
        earlier.at = clock.addSecs(-3600);
        earlier.sim = "63b7afdd6d8c1ea5";
        earlier.operatorCode = "26201";
        earlier.operatorName = "Mock Telecom";
        earlier.text = "Balance: 13.00 EUR";
        store.addReading(earlier);
        CarrierCheck check(
            dir->folders(), [&store] { return &store; }, *services, bus->address);
        QVERIFY(!check.checkAfterSession());
        clock = clock.addSecs(5 * 3600);
        QSignalSpy answered(&check, &CarrierCheck::answered);
        QVERIFY(check.checkAfterSession());
        SOON_COMPARE(int(answered.size()), 1);
        QCOMPARE(requests(), 1);
    }

    // Following the link's client, an SMS of the named sender that comes before any check is
    // kept as a reading of the modem's SIM and answered as one, without a code being sent;
    // one of another sender is left alone. The SIM's hash is made under a salt made when the
    // modem showed, kept in Tolvaro.conf; the sender is the one Tolvaro.conf names when the
    // SMS comes, named after the start here.
    void smsBeforeAnyCheckIsKept() {
        History::Store store(History::databasePath(dir->folders()));
        ModemManagerClient modems(bus->address);
        CarrierCheck check(
            dir->folders(), [&store] { return &store; }, *services);
        check.follow(modems);
        QSignalSpy answered(&check, &CarrierCheck::answered);
        SOON_VERIFY(modems.modems().size() == 1 && !modems.modems()[0].simHash.isEmpty());
        QByteArray conf = dir->read("Tolvaro.conf");
        QVERIFY(conf.contains("\nSalt="));
        dir->write("Tolvaro.conf", conf + "Sms\\26201=Guthaben\n");
        const QVariant modem = QVariant::fromValue(QDBusObjectPath(modems.modems()[0].path));
        control("ReceiveSms", {modem, "+4915112345678", "Your balance is 1.00 EUR", 3u});
        control("ReceiveSms", {modem, "Guthaben", "Ihr Guthaben: 12,40 EUR", 3u});
        SOON_COMPARE(int(answered.size()), 1);
        const std::vector<History::CarrierReadingRecord> kept = store.readings(5);
        QCOMPARE(kept.size(), size_t(1));
        QVERIFY(kept[0].bySms);
        QCOMPARE(kept[0].text, QStringLiteral("Ihr Guthaben: 12,40 EUR"));
        QCOMPARE(kept[0].sim, modems.modems()[0].simHash);
        const CarrierCheck::Outcome outcome = answered[0][0].value<CarrierCheck::Outcome>();
        QVERIFY(outcome.comparison);
        QCOMPARE(outcome.comparison->last.reading.summary(), QStringLiteral("money 12.40 EUR"));
        QCOMPARE(requests(), 0);
    }
};

QTEST_MAIN(TestCarrierSchedule)
#include "tst_carrierschedule.moc"
