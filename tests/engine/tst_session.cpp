// Starting and stopping a metering session with the Start button: the questions, the log's
// records, the crash and total files, the captions, the tooltip and the quick-start button.
#include "enginefixture.h"

#include "files/settingsfile.h"
#include "platform/platform.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QByteArray Header = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n";
const QString StartQuestion = QStringLiteral(
    "You are currently not online. Do you still want to start the bill calculations?");
const QString StopQuestion =
    QStringLiteral("You are currently online. Do you still want to stop the bill calculations?");

// The log's start record of a session started now, by the fixture's clock.
QByteArray startRecord(EngineFixture& f) {
    return "\r\n" +
           (Platform::dateText(f.services.now()) + Platform::timeText(f.services.now())).toUtf8();
}
} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void startWhileOnlineAsksNothing() {
        EngineFixture f;
        f.startOnline();
        QVERIFY(f.services.shown.isEmpty());
        QVERIFY(f.meter->sessionRunning());
        QVERIFY(billTimer(*f.meter)->isActive());
        QVERIFY(!f.meter->quickStartAllowed());
        QCOMPARE(f.shown.time, QStringLiteral("00:00:01"));
        QCOMPARE(f.shown.bill, QStringLiteral("Rs. 1.26"));
        QCOMPARE(f.file("Log.txt"), Header + startRecord(f));
        QCOMPARE(f.file("Crash.qvx"), QByteArray("1.26\r\n"));
    }

    void startWhileOfflineAnsweredYes() {
        EngineFixture f;
        f.services.answer(Platform::Answer::Yes);
        f.clickStart();
        QCOMPARE(f.asked, QList{Meter::Request::StartWhileOffline});
        QCOMPARE(f.services.shown.size(), 1);
        QCOMPARE(f.services.shown[0].text, StartQuestion);
        QCOMPARE(f.services.shown[0].title, QStringLiteral("Confirmation"));
        QCOMPARE(f.services.shown[0].buttons, Platform::Buttons::YesNo);
        QCOMPARE(f.services.shown[0].icon, Platform::Icon::Question);
        QVERIFY(f.meter->sessionRunning());
        QVERIFY(billTimer(*f.meter)->isActive());
        QCOMPARE(f.file("Log.txt"), Header + startRecord(f));
    }

    // "No" to either question leaves everything as it was.
    void answeredNoChangesNothing_data() {
        QTest::addColumn<bool>("sessionRunning");
        QTest::newRow("start while offline") << false;
        QTest::newRow("stop while online") << true;
    }
    void answeredNoChangesNothing() {
        QFETCH(bool, sessionRunning);
        EngineFixture f;
        if (sessionRunning) {
            f.startOnline();
            f.runTo(180);
        }
        const QString caption = f.shown.caption;
        const bool running = f.meter->sessionRunning();
        const bool helpEnabled = f.meter->quickStartAllowed();
        const QByteArray log = f.file("Log.txt"), crash = f.file("Crash.qvx"),
                         total = f.file("Total.txt");
        MeterProbe::setConnected(*f.meter, sessionRunning); // asks the question
        f.services.answer(Platform::Answer::No);
        f.clickStart();
        QCOMPARE(f.asked, QList{sessionRunning ? Meter::Request::StopWhileOnline
                                               : Meter::Request::StartWhileOffline});
        QCOMPARE(f.services.shown.size(), 1);
        QCOMPARE(f.services.shown[0].text, sessionRunning ? StopQuestion : StartQuestion);
        QCOMPARE(f.services.shown[0].buttons, Platform::Buttons::YesNo);
        QCOMPARE(f.services.shown[0].icon, Platform::Icon::Question);
        QCOMPARE(f.shown.caption, caption);
        QCOMPARE(f.meter->sessionRunning(), running);
        QCOMPARE(billTimer(*f.meter)->isActive(), sessionRunning);
        QCOMPARE(f.meter->quickStartAllowed(), helpEnabled);
        QCOMPARE(f.file("Log.txt"), log);
        QCOMPARE(f.file("Crash.qvx"), crash);
        QCOMPARE(f.file("Total.txt"), total);
    }

    // The stop record carries what CurrentBill shows at the stop: the bill, or the status
    // word the poll has written over it; the total grows by the bill either way.
    void stop_data() {
        QTest::addColumn<QString>("shownAtStop"); // empty: as the last tick left it
        QTest::addColumn<QByteArray>("billInLog");
        QTest::newRow("bill") << QString() << QByteArray("Rs. 2.52");
        QTest::newRow("status word") << QStringLiteral("You are") << QByteArray("You are");
    }
    void stop() {
        QFETCH(QString, shownAtStop);
        QFETCH(QByteArray, billInLog);
        EngineFixture f; // stored total 10
        f.startOnline();
        const QByteArray started = startRecord(f);
        f.runTo(180);
        QCOMPARE(f.shown.bill, QStringLiteral("Rs. 2.52"));
        if (!shownAtStop.isEmpty()) { // the poll finds the link up with AutoDetect off
            f.settings.AutoDetect = 0;
            f.link.up = true;
            f.meter->startPolling();
            f.meter->pollConnection();
            f.link.up = false;
            QCOMPARE(f.shown.bill, shownAtStop);
        }
        f.now = f.now.addSecs(179);
        MeterProbe::setConnected(*f.meter, false); // the link is gone: no question
        f.clickStart();

        QVERIFY(f.services.shown.isEmpty());
        QCOMPARE(f.file("Total.txt"), QByteArray("12.52\r\n"));
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(f.file("Log.txt"), Header + started + " - " +
                                        Platform::timeText(f.services.now()).toUtf8() +
                                        " Bill: " + billInLog);
        QVERIFY(!f.meter->sessionRunning());
        QVERIFY(!billTimer(*f.meter)->isActive());
        QVERIFY(f.meter->quickStartAllowed());
        QCOMPARE(f.shown.caption, QStringLiteral("Tolvaro"));
        QCOMPARE(f.shown.tooltip, QStringLiteral("Tolvaro (Offline)"));
        // The fields keep the last tick's values; the session state is kept too.
        QCOMPARE(f.shown.time,
                 shownAtStop.isEmpty() ? QStringLiteral("00:03:00") : QStringLiteral("Online!"));
        QCOMPARE(f.shown.total, QStringLiteral("Rs. 12.52"));
        QCOMPARE(f.meter->session().bill, 2.52);
        QCOMPARE(f.meter->session().counter, 360.0);

        // A stopped session ticks no more, even when the timer's event is still queued.
        f.clockMs += 5000;
        f.deliver();
        QCOMPARE(f.meter->session().counter, 360.0);
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
    }

    // The log's start and stop records are dated by the meter's own services, those it was
    // handed.
    void logRecordsTakeTheHandedClock() {
        EngineFixture f;
        f.startOnline();
        const QDateTime started = f.now;
        f.runTo(2);
        f.now = f.now.addSecs(61);
        MeterProbe::setConnected(*f.meter, false);
        f.clickStart();
        const QByteArray log = f.file("Log.txt");
        QCOMPARE(log, Header + "\r\n" +
                          (Platform::dateText(started) + Platform::timeText(started)).toUtf8() +
                          " - " + Platform::timeText(f.now).toUtf8() + " Bill: Rs. 1.26");
    }

    void secondSessionStartsAfresh() {
        EngineFixture f;
        f.startOnline();
        f.runTo(200);
        MeterProbe::setConnected(*f.meter, false);
        f.clickStart();
        f.clockMs += 60000;
        f.startOnline();
        QCOMPARE(f.shown.time, QStringLiteral("00:00:01"));
        QCOMPARE(f.shown.bill, QStringLiteral("Rs. 1.26"));
        QCOMPARE(f.shown.total, QStringLiteral("Rs. 13.78")); // 12.52 + 1.26
        f.runTo(2);
        QCOMPARE(f.shown.time, QStringLiteral("00:00:02"));
    }

    // Once a quick start has been used, a start leaves the quick start usable.
    void usedQuickStartStaysAllowed() {
        EngineFixture f;
        f.meter->toggleQuickStart();
        f.meter->toggleQuickStart();
        QVERIFY(MeterProbe::quickStartUsed(*f.meter));
        f.startOnline();
        QVERIFY(f.meter->sessionRunning());
        QVERIFY(f.meter->quickStartAllowed());
        MeterProbe::setConnected(*f.meter, false);
        f.clickStart();
        QVERIFY(f.meter->quickStartAllowed());
    }

    // A tariff that cannot be metered refuses the start with a message naming the setting,
    // before any question and before anything changes.
    void unusableTariffRefusesStart_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("named");
        QTest::newRow("units not a number") << "abc"
                                            << "180" << false << "units per pulse";
        QTest::newRow("pulse not a number") << "1.26"
                                            << "3 min" << false << "pulse length";
        QTest::newRow("pulse empty") << "1.26"
                                     << "" << false << "pulse length";
        QTest::newRow("pulse zero") << "1.26"
                                    << "0" << false << "pulse length";
        QTest::newRow("pulse half a second") << "1.26"
                                             << "0.5" << false << "pulse length";
        QTest::newRow("pulse 0.48 s in minutes") << "1.26"
                                                 << "0.008" << true << "pulse length";
    }
    void unusableTariffRefusesStart() {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(bool, minutes);
        QFETCH(QString, named);
        EngineFixture f;
        Settings& s = f.settings;
        s.UnitsPerPulse = units;
        s.PulseLength = length;
        s.PulseInMinutes = minutes;
        const QByteArray log = f.file("Log.txt"), crash = f.file("Crash.qvx");
        f.clickStart(); // offline: would ask the start question
        QCOMPARE(f.asked, QList{Meter::Request::UnusableTariff});
        QCOMPARE(f.services.shown.size(), 1);
        QCOMPARE(f.services.shown[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(f.services.shown[0].icon, Platform::Icon::Critical);
        QCOMPARE(f.services.shown[0].title, QStringLiteral("Tolvaro"));
        QVERIFY2(f.services.shown[0].text.contains(named), qPrintable(f.services.shown[0].text));
        QVERIFY(!f.meter->sessionRunning());
        QVERIFY(!billTimer(*f.meter)->isActive());
        QVERIFY(f.meter->quickStartAllowed());
        QCOMPARE(f.meter->session().counter, 0.0);
        QCOMPARE(f.shown.caption, QStringLiteral("Tolvaro"));
        QCOMPARE(f.file("Log.txt"), log);
        QCOMPARE(f.file("Crash.qvx"), crash);

        // The same check for other callers, and silence for a usable tariff.
        f.services.shown.clear();
        QVERIFY(f.meter->refuseUnusableTariff());
        QCOMPARE(f.services.shown.size(), 1);
        s.UnitsPerPulse = QStringLiteral("1.26");
        s.PulseLength = QStringLiteral("180");
        s.PulseInMinutes = false;
        QVERIFY(!f.meter->refuseUnusableTariff());
        QCOMPARE(f.services.shown.size(), 1);
    }

    // A view may answer a question later than the request: until then the meter waits with
    // nothing changed, turns down another start or stop, and the poll does nothing but see a
    // hang-up; the answer then decides as a box's would.
    void answerComesLater_data() {
        QTest::addColumn<bool>("sessionRunning");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("runningAfter");
        QTest::newRow("start while offline, Yes") << false << true << true;
        QTest::newRow("start while offline, No") << false << false << false;
        QTest::newRow("stop while online, Yes") << true << true << false;
        QTest::newRow("stop while online, No") << true << false << true;
    }
    void answerComesLater() {
        QFETCH(bool, sessionRunning);
        QFETCH(bool, yes);
        QFETCH(bool, runningAfter);
        EngineFixture f;
        f.questions.reset(); // nobody answers at once
        if (sessionRunning)
            f.startOnline();
        MeterProbe::setConnected(*f.meter, sessionRunning);
        QSignalSpy requests(f.meter.get(), &Meter::confirmationNeeded);
        const QByteArray log = f.file("Log.txt");
        f.clickStart();
        f.clickStart(); // a second press while the first waits
        QCOMPARE(requests.size(), 1);
        const auto request = requests[0][0].value<Meter::Request>();
        QCOMPARE(request.kind, sessionRunning ? Meter::Request::StopWhileOnline
                                              : Meter::Request::StartWhileOffline);
        QCOMPARE(f.meter->sessionRunning(), sessionRunning);
        QCOMPARE(f.file("Log.txt"), log);
        const QString bill = f.shown.bill;
        f.link.up = sessionRunning;
        f.meter->startPolling();
        f.meter->pollConnection(); // the link as it was: no status words, no start or stop
        f.link.up = false;
        QCOMPARE(f.meter->sessionRunning(), sessionRunning);
        QCOMPARE(f.shown.bill, bill);

        f.meter->answerConfirmation(yes);
        QCOMPARE(f.meter->sessionRunning(), runningAfter);
        QCOMPARE(billTimer(*f.meter)->isActive(), runningAfter);
        QCOMPARE(f.file("Log.txt") == log, sessionRunning == runningAfter);
        f.meter->answerConfirmation(true); // no request waits: nothing to answer
        QCOMPARE(f.meter->sessionRunning(), runningAfter);
        QVERIFY(f.services.shown.isEmpty());
    }

    // The session's bytes are what the meter's link counts on the session's kernel link: the
    // baseline at the start, the reading at the stop or the last figures of a link that has
    // gone; without a known link they are unknown, not 0.
    void bytesComeFromTheLink_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("sent"); // -1: unknown
        QTest::newRow("read at the stop") << 7 << false << qint64(500) << qint64(100);
        QTest::newRow("the removed link's last figures") << 7 << true << qint64(800) << qint64(200);
        QTest::newRow("no link known") << 0 << false << qint64(-1) << qint64(-1);
    }
    void bytesComeFromTheLink() {
        QFETCH(int, index);
        QFETCH(bool, removed);
        EngineFixture f;
        f.link.connection = {QStringLiteral("ppp0"), {}, index};
        f.link.kernel[7] = {1000, 200};
        f.startOnline();
        f.link.kernel[7] = {1500, 300};
        if (removed) {
            f.link.kernel.remove(7);
            emit f.link.linkRemoved(7, {1800, 400});
        }
        MeterProbe::setConnected(*f.meter, false);
        f.clickStart();
        QVERIFY(!f.meter->sessionRunning());
        const Meter::Session& s = f.meter->session();
        QTEST(s.bytesReceived ? qint64(*s.bytesReceived) : qint64(-1), "received");
        QTEST(s.bytesSent ? qint64(*s.bytesSent) : qint64(-1), "sent");
    }

    // A log that cannot be written ends the program through the error report; the steps
    // already done stay done.
    void unwritableLogEndsProgram() {
        EngineFixture f;
        f.services.catchEnd = true;
        QFile::remove(f.dir.file(QStringLiteral("Log.txt")));
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Log.txt")));
        bool ended = false;
        try {
            f.startOnline();
        } catch (const Platform::ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(f.services.shown.size(), 1);
        QVERIFY(f.services.shown[0].text.startsWith(QStringLiteral("Run-time error")));
        QVERIFY(f.meter->sessionRunning());
        QVERIFY(!billTimer(*f.meter)->isActive());
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
