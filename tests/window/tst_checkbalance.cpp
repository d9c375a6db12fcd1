// Check balance from the tray menu and the History window, against the mock of ModemManager's
// objects (tests/link/mockmodemmanager.py) on a bus of the test's own: the answer is a
// notification, never a box over the running meter, and each reading goes into the history.
#include "files/settingsfile.h"
#include "history/sessionhistory.h"
#include "support/privatebus.h"
#include "support/testsupport.h"
#include "support/windowfixture.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

const QByteArray Header = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";

QVariant mockCall(const QString& address, const QString& method, const QVariantList& arguments) {
    QDBusConnection bus = QDBusConnection::connectToBus(address, "balance-window-driver");
    QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.ModemManager1",
                                                    "/org/freedesktop/ModemManager1",
                                                    "org.tolvaro.MockModemManager", method);
    m.setArguments(arguments);
    return bus.call(m).arguments().value(0);
}

} // namespace

class TestCheckBalance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void fromTheHistoryWindow();

private:
    QString python;
};

void TestCheckBalance::initTestCase() {
    python = mockPython();
    if (python.isEmpty())
        QSKIP("python3-dbusmock is not installed");
}

void TestCheckBalance::answers_data() {
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("notice"); // %1: the time of the reading, 10:02
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("read"); // as the Carrier tab says it
    QTest::newRow("balance") << QByteArray("[Carrier]\nUssd\\26201=*100#\n")
                             << "Ihr Guthaben beträgt 12,40 EUR."
                             << "Carrier: 12.40 EUR left (read %1)." << 1 << "12.40 EUR left";
    QTest::newRow("not a balance")
        << QByteArray("[Carrier]\nUssd\\26201=*100#\n") << "1. Guthaben\n2. Angebote"
        << "Carrier: not a balance (read %1): 1. Guthaben 2. Angebote" << 1 << "not a balance";
    QTest::newRow("no code") << QByteArray() << QString()
                             << "No USSD code asks the balance of Mock Telecom (26201): set "
                                "[Carrier] Ussd\\26201 in Tolvaro.conf."
                             << 0 << "";
}

void TestCheckBalance::answers() {
    QFETCH(QByteArray, conf);
    QFETCH(QString, reply);
    QFETCH(QString, notice);
    QFETCH(int, kept);
    QFETCH(QString, read);
    TempProgramDir dir;
    dir.write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
    dir.writeMeterFiles("0\r\n", "-7\r\n", Header);
    if (!conf.isEmpty())
        dir.write("Tolvaro.conf", conf);
    PrivateBus bus;
    MockService mm(python, bus.address,
                   qEnvironmentVariable("TOLVARO_SOURCE_DIR") + "/tests/link/mockmodemmanager.py",
                   "org.freedesktop.ModemManager1");
    QVERIFY(mm.waitUntilOnBus());
    const QString modem =
        mockCall(bus.address, "AddModem", {QVariantMap{{"OperatorName", "Mock Telecom"}}})
            .value<QDBusObjectPath>()
            .path();
    mockCall(bus.address, "SetUssd",
             {QVariant::fromValue(QDBusObjectPath(modem)), "reply", reply, 0u});
    QDBusConnection::disconnectFromBus("balance-window-driver");

    TestServices boxes;
    boxes.wallClock = [] { return QDateTime(QDate(2027, 1, 4), QTime(10, 2)); };
    Settings settings = SettingsFile::dialogDefaults();
    WindowFixture f(settings, boxes);
    f.startUp();
    f.form.carrierCheck().setBusAddress(bus.address);
    QList<QPair<QString, QString>> notes;
    f.form.history().notifier().setFallback([&](const QString& summary, const QString& body) {
        notes.append({summary, body});
    });
    QAction* check = f.form.findChild<QAction*>("mPopBalance");
    QVERIFY(check);
    QCOMPARE(check->text(), QStringLiteral("Check &balance"));
    check->trigger();
    SOON_COMPARE(notes.size(), 1);
    QCOMPARE(notes[0].first, QStringLiteral("Carrier balance"));
    QCOMPARE(notes[0].second, notice.arg("10:02"));
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(f.form.history().store());
    QCOMPARE(int(f.form.history().store()->readings(5).size()), kept);
    // The History window's Carrier tab lists what was kept, with what was read.
    f.form.on_mPopHistory_triggered();
    QTableWidget* table = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!table)
            table = w->findChild<QTableWidget*>("carrierReadings");
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kept);
    if (kept)
        QCOMPARE(table->item(0, 4)->text(), read);
}

void TestCheckBalance::fromTheHistoryWindow() {
    TempProgramDir dir;
    dir.write("Tolvaro.ini", SettingsFile::settingsFileBytes(SettingsFile::dialogDefaults()));
    dir.writeMeterFiles("0\r\n", "-7\r\n", Header);
    PrivateBus bus; // no ModemManager on it
    TestServices boxes;
    Settings settings = SettingsFile::dialogDefaults();
    WindowFixture f(settings, boxes);
    f.startUp();
    f.form.carrierCheck().setBusAddress(bus.address);
    QList<QString> notes;
    f.form.history().notifier().setFallback(
        [&](const QString&, const QString& body) { notes.append(body); });
    f.form.on_mPopHistory_triggered();
    QPushButton* button = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!button)
            button = w->findChild<QPushButton*>("btnCheckBalance");
    QVERIFY(button);
    button->click();
    SOON_COMPARE(notes.size(), 1);
    QCOMPARE(notes[0], QStringLiteral("ModemManager is not running, so no modem can be asked."));
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(TestCheckBalance)
#include "tst_checkbalance.moc"
