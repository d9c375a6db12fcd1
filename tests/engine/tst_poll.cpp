// The connection poll over scripted link answers: when it starts and stops sessions, the
// status words it writes, the window it shows and hides, and when it stays quiet.
#include "enginefixture.h"

#include "files/settingsfile.h"
#include "platform/platform.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>

#include <QTest>
#include <QTimer>
#include <cerrno>

namespace {
const QString StartQuestion = QStringLiteral(
    "You are currently not online. Do you still want to start the bill calculations?");
const QString StopQuestion =
    QStringLiteral("You are currently online. Do you still want to stop the bill calculations?");

// isConnected answers from a list, one per call, counting the calls.
struct ScriptedLink {
    QList<bool> answers;
    int calls = 0;
    bool overrun = false;
    explicit ScriptedLink(EngineFixture& f) : link(f.link) {
        link.script = [this] {
            ++calls;
            if (answers.isEmpty()) {
                overrun = true;
                return false;
            }
            return answers.takeFirst();
        };
    }
    ~ScriptedLink() { link.script = {}; }
    FakeLink& link;
};

// Lets the event loop run until no poll is due, then checks that the meter runs no timer but
// the bill tick of a running session: an idle meter sleeps until an input changes.
void settle(EngineFixture& f) {
    SOON_VERIFY(!pollTimer(*f.meter)->isActive());
    QList<QObject*> objects = f.meter->findChildren<QObject*>();
    objects << f.meter.get();
    QList<QObject*> timed;
    for (QObject* object : objects)
        if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
            timed << object;
    const QList<QObject*> expected =
        f.meter->sessionRunning() ? QList<QObject*>{billTimer(*f.meter)} : QList<QObject*>{};
    QCOMPARE(timed, expected);
}

// The session the meter is in before the poll.
void setUp(EngineFixture& f, const QString& session) {
    if (session == QLatin1String("auto")) { // started when the link came up
        f.startOnline();
    } else if (session == QLatin1String("hand")) { // started by hand while offline
        f.services.answer(Platform::Answer::Yes);
        f.clickStart();
    } else if (session == QLatin1String("quick")) { // the quick start's session
        f.meter->toggleQuickStart();
    }
    f.services.shown.clear();
}
} // namespace

class TestPoll : public QObject {
    Q_OBJECT
private slots:
    void poll_data() {
        QTest::addColumn<QList<bool>>("answers"); // isConnected, call by call
        QTest::addColumn<int>("polls");
        QTest::addColumn<int>("autoDetect");
        QTest::addColumn<int>("showWhenOnline");
        QTest::addColumn<bool>("connectedBefore");
        QTest::addColumn<QString>("session"); // none, auto, hand, quick
        QTest::addColumn<int>("answer");      // to a question the poll causes
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("connectedAfter");
        QTest::addColumn<QString>("bill"); // CurrentBill
        QTest::addColumn<QString>("time"); // TimeSpent
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("window"); // normal, minimised, systray: what the poll asks

        using L = QList<bool>;
        const bool T = true, F = false;
        const int No = int(Platform::Answer::No), Yes = int(Platform::Answer::Yes);
        const QString none, bill = "Rs. 1.26", secs = "00:00:01";
        // clang-format off
        QTest::newRow("up, auto, idle: session starts")
            << L{T} << 1 << 1 << 0 << F << "none" << No
            << 1 << T << bill << secs << "&Stop" << none << "normal";
        QTest::newRow("up, auto, idle, show when online: minimised")
            << L{T} << 1 << 1 << 1 << F << "none" << No
            << 1 << T << bill << secs << "&Stop" << none << "minimised";
        QTest::newRow("up, auto, connected: nothing")
            << L{T, T, T, T} << 1 << 1 << 0 << T << "auto" << No
            << 4 << T << bill << secs << "&Stop" << none << "normal";
        QTest::newRow("up, auto, connected, idle (auto switched on while up): nothing")
            << L{T, T, T, T} << 1 << 1 << 1 << T << "none" << No
            << 4 << T << "" << "" << "&Start" << none << "normal";
        QTest::newRow("up, manual, idle: status")
            << L{T, T} << 1 << 0 << 0 << F << "none" << No
            << 2 << T << "You are" << "Online!" << "&Start" << none << "normal";
        QTest::newRow("up, manual, session runs: status over the bill")
            << L{T, T} << 1 << 0 << 0 << T << "auto" << No
            << 2 << T << "You are" << "Online!" << "&Stop" << none << "normal";
        QTest::newRow("up, manual, quick start: status")
            << L{T, T} << 1 << 0 << 0 << T << "quick" << No
            << 2 << T << "You are" << "Online!" << "&Stop" << none << "normal";
        QTest::newRow("up, auto, quick start: nothing")
            << L{T, T, T, T} << 1 << 1 << 0 << T << "quick" << No
            << 4 << T << bill << secs << "&Stop" << none << "normal";
        QTest::newRow("up, auto, hand session while offline: stop question")
            << L{T} << 1 << 1 << 0 << F << "hand" << No
            << 1 << T << bill << secs << "&Stop" << StopQuestion << "normal";
        QTest::newRow("down, session runs: stops")
            << L{F, F, F} << 1 << 1 << 0 << T << "auto" << No
            << 3 << F << bill << secs << "&Start" << none << "normal";
        QTest::newRow("down, session runs, show when online: hidden")
            << L{F, F, F} << 1 << 1 << 1 << T << "auto" << No
            << 3 << F << bill << secs << "&Start" << none << "systray";
        QTest::newRow("down, manual, session runs: stops too")
            << L{F, F, F} << 1 << 0 << 0 << T << "auto" << No
            << 3 << F << bill << secs << "&Start" << none << "normal";
        QTest::newRow("down, quick start: runs on")
            << L{F, F, F, F} << 1 << 1 << 0 << T << "quick" << No
            << 4 << T << bill << secs << "&Stop" << none << "normal";
        QTest::newRow("down, idle: status")
            << L{F, F, F, F} << 1 << 1 << 0 << F << "none" << No
            << 4 << F << "Not" << "Online" << "&Start" << none << "normal";
        QTest::newRow("down, hand session while offline: nothing")
            << L{F, F, F, F} << 1 << 1 << 0 << F << "hand" << No
            << 4 << F << bill << secs << "&Stop" << none << "normal";
        QTest::newRow("down, manual, connected, idle: start question, No")
            << L{F, F, F} << 1 << 0 << 0 << T << "none" << No
            << 3 << F << "" << "" << "&Start" << StartQuestion << "normal";
        QTest::newRow("down, manual, connected, idle: start question, Yes")
            << L{F, F, F} << 1 << 0 << 0 << T << "none" << Yes
            << 3 << F << bill << secs << "&Stop" << StartQuestion << "normal";
        QTest::newRow("comes up between the asks: status")
            << L{F, T} << 1 << 0 << 0 << F << "none" << No
            << 2 << T << "You are" << "Online!" << "&Start" << none << "normal";
        QTest::newRow("drops between the asks: stops")
            << L{T, F, F} << 1 << 0 << 0 << T << "auto" << No
            << 3 << F << bill << secs << "&Start" << none << "normal";
        QTest::newRow("a day: down, up, up, down, down")
            << L{F, F, F, F, T, T, T, T, T, F, F, F, F, F, F, F} << 5 << 1 << 0 << F << "none" << No
            << 16 << F << "Not" << "Online" << "&Start" << none << "normal";
        // clang-format on
    }
    void poll() {
        QFETCH(QList<bool>, answers);
        QFETCH(int, polls);
        QFETCH(int, autoDetect);
        QFETCH(int, showWhenOnline);
        QFETCH(bool, connectedBefore);
        QFETCH(QString, session);
        QFETCH(int, answer);
        QFETCH(int, calls);
        QFETCH(bool, connectedAfter);
        QFETCH(QString, bill);
        QFETCH(QString, time);
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, window);

        EngineFixture f;
        f.settings.AutoDetect = qint16(autoDetect);
        f.settings.ShowWhenOnline = qint16(showWhenOnline);
        setUp(f, session);
        QSignalSpy minimised(f.meter.get(), &Meter::showMinimizedRequested);
        QSignalSpy hidden(f.meter.get(), &Meter::hideRequested);
        MeterProbe::setConnected(*f.meter, connectedBefore);
        f.meter->startPolling();
        ScriptedLink link(f);
        link.answers = answers;
        f.services.answer(Platform::Answer(answer));
        for (int i = 0; i < polls; ++i)
            f.meter->pollConnection();

        QCOMPARE(link.calls, calls);
        QVERIFY(!link.overrun);
        QCOMPARE(f.meter->connected(), connectedAfter);
        QCOMPARE(f.shown.bill, bill);
        QCOMPARE(f.shown.time, time);
        QCOMPARE(f.meter->sessionRunning(), button == QLatin1String("&Stop"));
        QCOMPARE(billTimer(*f.meter)->isActive(), button == QLatin1String("&Stop"));
        QCOMPARE(f.services.shown.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QCOMPARE(f.services.shown[0].text, question);
        QCOMPARE(minimised.size(), window == QLatin1String("minimised") ? 1 : 0);
        QCOMPARE(hidden.size(), window == QLatin1String("systray") ? 1 : 0);
    }

    // The poll runs when one of its inputs changes, and then as it always has: each change
    // below leads to what the poll would have done at its next look, and nothing is left
    // running on a clock while the meter is idle.
    void inputChanges_data() {
        QTest::addColumn<QString>("session"); // before: none, auto, hand, quick
        QTest::addColumn<int>("autoDetect");
        QTest::addColumn<bool>("upBefore");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer"); // to a question on the way
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("bill"); // CurrentBill
        QTest::addColumn<QString>("time"); // TimeSpent
        QTest::addColumn<QString>("question");

        const bool T = true, F = false;
        const int No = int(Platform::Answer::No), Yes = int(Platform::Answer::Yes);
        const QString none, bill = "Rs. 1.26", secs = "00:00:01";
        // clang-format off
        QTest::newRow("link up, auto, idle: the session starts")
            << "none" << 1 << F << "link up" << No
            << T << T << bill << secs << none;
        QTest::newRow("link up, manual, idle: status")
            << "none" << 0 << F << "link up" << No
            << F << T << "You are" << "Online!" << none;
        QTest::newRow("link down, session runs: it stops, then status")
            << "auto" << 1 << T << "link down" << No
            << F << F << "Not" << "Online" << none;
        QTest::newRow("link down, manual, idle: start question, No, then status")
            << "none" << 0 << T << "link down" << No
            << F << F << "Not" << "Online" << StartQuestion;
        QTest::newRow("link down, manual, idle: start question, Yes")
            << "none" << 0 << T << "link down" << Yes
            << T << F << bill << secs << StartQuestion;
        QTest::newRow("link down, quick start: runs on")
            << "quick" << 1 << F << "link down" << No
            << T << T << bill << secs << none;
        QTest::newRow("link up, manual, hand session: status again after each tick")
            << "hand" << 0 << F << "link up, tick" << No
            << T << T << "You are" << "Online!" << none;
        QTest::newRow("AutoDetect ticked while up: no session")
            << "none" << 0 << T << "auto on" << No
            << F << T << "You are" << "Online!" << none;
        QTest::newRow("AutoDetect cleared during a session: status")
            << "auto" << 1 << T << "auto off" << No
            << T << T << "You are" << "Online!" << none;
        QTest::newRow("started by hand while offline: runs")
            << "none" << 1 << F << "start by hand" << Yes
            << T << F << bill << secs << StartQuestion;
        QTest::newRow("stopped by hand while offline: status")
            << "hand" << 1 << F << "stop by hand" << No
            << F << F << "Not" << "Online" << none;
        QTest::newRow("quick start ended while offline: status")
            << "quick" << 1 << F << "quick start" << No
            << F << F << "Not" << "Online" << none;
        QTest::newRow("box closed: the link that came up behind it starts the session")
            << "none" << 1 << F << "link up while asked" << No
            << T << T << bill << secs << StartQuestion;
        // clang-format on
    }
    void inputChanges() {
        QFETCH(QString, session);
        QFETCH(int, autoDetect);
        QFETCH(bool, upBefore);
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, running);
        QFETCH(bool, connected);
        QFETCH(QString, bill);
        QFETCH(QString, time);
        QFETCH(QString, question);

        EngineFixture f;
        bool up = upBefore;
        f.link.script = [&] { return up; };
        f.settings.AutoDetect = qint16(autoDetect);
        MeterProbe::setConnected(*f.meter, upBefore);
        setUp(f, session);
        f.meter->startPolling();
        settle(f);
        const auto linkChanges = [&](bool nowUp) {
            up = nowUp;
            emit f.meter->connection().changed();
        };
        const auto settingChanges = [&](int value) {
            f.settings.AutoDetect = qint16(value);
            f.meter->settingsChanged();
        };
        bool startedWhileAsked = false;
        bool polledWhileAsked = change != "link up while asked";

        f.services.answer(Platform::Answer(answer));
        if (change == "link up" || change == "link up, tick") {
            linkChanges(true);
        } else if (change == "link down") {
            linkChanges(false);
        } else if (change == "auto on" || change == "auto off") {
            settingChanges(change == "auto on" ? 1 : 0);
        } else if (change == "start by hand" || change == "stop by hand") {
            f.clickStart();
        } else if (change == "quick start") {
            f.meter->toggleQuickStart();
        } else if (change == "link up while asked") {
            f.services.respond = [&](const TestServices::Shown&) {
                linkChanges(true);
                // The box's own event loop delivers the change: the poll it asks for runs.
                polledWhileAsked = waitUntil([&] { return !pollTimer(*f.meter)->isActive(); });
                startedWhileAsked = f.meter->sessionRunning();
                return Platform::Answer(answer);
            };
            f.clickStart();
        }
        settle(f);
        if (change == "link up, tick") {
            f.runTo(2);
            settle(f);
        }

        QVERIFY(polledWhileAsked);
        QVERIFY(!startedWhileAsked);
        QCOMPARE(f.meter->sessionRunning(), running);
        QCOMPARE(f.meter->connected(), connected);
        QCOMPARE(f.shown.bill, bill);
        QCOMPARE(f.shown.time, time);
        QCOMPARE(f.services.shown.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QCOMPARE(f.services.shown[0].text, question);
    }

    void noPollBeforeStartupFinished() {
        EngineFixture f;
        ScriptedLink link(f);
        link.answers = {true, true, true, true};
        f.meter->pollConnection();
        QCOMPARE(link.calls, 0);
        QVERIFY(!f.meter->sessionRunning());
        QVERIFY(!f.meter->connected());
    }

    // While a question the poll caused waits for its answer, the polls behind it do nothing,
    // so the question is not asked again and again.
    void noPollWhileMessageBoxOpen() {
        EngineFixture f;
        f.settings.AutoDetect = 0;
        MeterProbe::setConnected(*f.meter, true);
        f.meter->startPolling();
        ScriptedLink link(f);
        link.answers = {false, false, false};
        int callsDuringQuestion = -1;
        int questions = 0;
        f.services.respond = [&](const TestServices::Shown&) {
            ++questions;
            const int before = link.calls;
            for (int i = 0; i < 10; ++i)
                f.meter->pollConnection();
            callsDuringQuestion = link.calls - before;
            return Platform::Answer::No;
        };
        f.meter->pollConnection();
        QCOMPARE(questions, 1);
        QCOMPARE(callsDuringQuestion, 0);
        QCOMPARE(link.calls, 3);
    }

    // A box of another window (About's, a settings message) does not hold the poll up: the
    // hang-up stops the session while the box still waits for its answer.
    void pollGoesOnUnderOtherBoxes() {
        EngineFixture f;
        f.startOnline();
        f.meter->startPolling();
        ScriptedLink link(f);
        link.answers = {false, false, false};
        bool runningWhileBoxOpen = true;
        f.services.respond = [&](const TestServices::Shown&) {
            f.meter->pollConnection();
            runningWhileBoxOpen = f.meter->sessionRunning();
            return Platform::Answer::Ok;
        };
        f.services.messageBox(QStringLiteral("System Information Is Unavailable At This Time"),
                              QStringLiteral("Tolvaro"), Platform::Buttons::Ok,
                              Platform::Icon::None);
        f.services.respond = {};
        QVERIFY(!runningWhileBoxOpen);
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(f.file("Total.txt"), QByteArray("11.26\r\n"));
    }

    // The user's own Stop question does not hold the hang-up up either: the session stops while
    // the question waits, and whatever the answer, it stops once.
    void hangUpBehindTheStopQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("answered Yes") << int(Platform::Answer::Yes);
        QTest::newRow("answered No") << int(Platform::Answer::No);
    }
    void hangUpBehindTheStopQuestion() {
        QFETCH(int, answer);
        EngineFixture f;
        f.startOnline();
        f.meter->startPolling();
        ScriptedLink link(f);
        link.answers = {false, false, false, false, false};
        int questions = 0;
        bool runningWhileAsked = true;
        f.services.respond = [&](const TestServices::Shown& box) {
            ++questions;
            if (box.title == QStringLiteral("Confirmation")) {
                f.meter->pollConnection(); // the link went down behind the question
                f.meter->pollConnection();
                runningWhileAsked = f.meter->sessionRunning();
            }
            return Platform::Answer(answer);
        };
        f.meter->toggleSession();
        f.services.respond = {};
        QCOMPARE(questions, 1);
        QVERIFY(!runningWhileAsked);
        QVERIFY(!f.meter->sessionRunning());
        QVERIFY(!f.meter->connected());
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(f.file("Total.txt"), QByteArray("11.26\r\n"));
        QCOMPARE(f.file("Log.txt").count(" Bill: "), 1);
    }

    // The kernel's link socket failing is shown once per poll that meets it, and counts as
    // no connection.
    void linkSocketFailureIsShown() {
        EngineFixture f;
        f.meter->startPolling();
        f.link.error = EMFILE;
        f.meter->pollConnection();
        QCOMPARE(f.asked, QList<Meter::Request::Kind>(4, Meter::Request::ConnectionFailed));
        QCOMPARE(f.services.shown.size(), 4); // each of the four conditions asks afresh
        QCOMPARE(f.services.shown[0].text, QStringLiteral("Error %1 Has Occured!").arg(EMFILE));
        QCOMPARE(f.services.shown[0].title, QStringLiteral("Error!"));
        QCOMPARE(f.services.shown[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(f.services.shown[0].icon, Platform::Icon::Critical);
        QVERIFY(!f.meter->sessionRunning());
        QCOMPARE(f.shown.bill, QStringLiteral("Not"));
    }

    // A session the poll would start with a tariff that cannot be metered is refused once.
    void unusableTariffRefusedOnce() {
        EngineFixture f;
        f.settings.PulseLength = QStringLiteral("0");
        f.meter->startPolling();
        ScriptedLink link(f);
        link.answers = QList<bool>(1 + 4 * 4, true);
        for (int i = 0; i < 5; ++i)
            f.meter->pollConnection();
        QCOMPARE(f.services.shown.size(), 1);
        QCOMPARE(f.services.shown[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(f.services.shown[0].icon, Platform::Icon::Critical);
        QVERIFY(!f.meter->sessionRunning());
        QVERIFY(f.meter->connected());
    }

    // The running program: the poll starts a session when the link comes up, and stops it when
    // the link goes down (how soon is the poll benchmark's figure, not a test's: a busy machine
    // may take longer).
    void pollTimerFollowsTheLink() {
        EngineFixture f;
        bool up = false;
        f.link.script = [&] { return up; };
        f.meter->startPolling();
        SOON_COMPARE(f.shown.bill, QStringLiteral("Not"));
        up = true;
        emit f.meter->connection().changed();
        SOON_VERIFY(f.meter->sessionRunning());
        QCOMPARE(f.shown.time, QStringLiteral("00:00:01"));
        up = false;
        emit f.meter->connection().changed();
        SOON_VERIFY(!f.meter->sessionRunning());
        QVERIFY(f.services.shown.isEmpty());
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(f.file("Total.txt"), QByteArray("11.26\r\n"));
    }
};

QTEST_MAIN(TestPoll)
#include "tst_poll.moc"
