// The connection poll over scripted link answers: when it starts and stops sessions, the
// status words it writes, the window it shows and hides, and when it stays quiet.
#include "enginefixture.h"

#include "data/settingsfile.h"
#include "engine/checkconnection.h"
#include "platform/platform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QString StartQuestion = QStringLiteral(
    "You are currently not online. Do you still want to start the bill calculations?");
const QString StopQuestion =
    QStringLiteral("You are currently online. Do you still want to stop the bill calculations?");

// IsConnected answers from a list, one per call, counting the calls.
struct ScriptedLink {
    QList<bool> answers;
    int calls = 0;
    bool overrun = false;
    ScriptedLink() {
        CheckConnection::SetIsConnectedHook([this] {
            ++calls;
            if (answers.isEmpty()) {
                overrun = true;
                return false;
            }
            return answers.takeFirst();
        });
    }
    ~ScriptedLink() { CheckConnection::SetIsConnectedHook({}); }
};

struct WindowState {
    bool visible;
    bool minimised;
    bool operator==(const WindowState&) const = default;
};
WindowState stateOf(const QWidget& w) {
    return {w.isVisible(), bool(w.windowState() & Qt::WindowMinimized)};
}

// What btnSystray_Click does to a shown window in this build.
WindowState afterSystray() {
    Form1 reference;
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference))
        qWarning("the reference window was not exposed");
    reference.btnSystray_Click();
    return stateOf(reference);
}

// The session the window is in before the poll.
void setUp(EngineFixture& f, const QString& session) {
    if (session == QLatin1String("auto")) { // started when the link came up
        f.startOnline();
    } else if (session == QLatin1String("hand")) { // started by hand while offline
        f.boxes.answer(Platform::IdYes);
        f.clickStart();
    } else if (session == QLatin1String("quick")) { // the quick start's session
        f.form->Connected = true;
        f.form->FalseConnect = true;
        f.form->btnStart_Click();
        f.form->btnStart->setEnabled(false);
    }
    f.boxes.shown.clear();
}
} // namespace

class TestPoll : public QObject {
    Q_OBJECT
private slots:
    void poll_data() {
        QTest::addColumn<QList<bool>>("answers"); // IsConnected, call by call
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
        QTest::addColumn<QString>("window"); // normal, minimised, systray

        using L = QList<bool>;
        const bool T = true, F = false;
        const int No = Platform::IdNo, Yes = Platform::IdYes;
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
        SettingsFileCode::settings.AutoDetect = qint16(autoDetect);
        SettingsFileCode::settings.ShowWhenOnline = qint16(showWhenOnline);
        const WindowState expectedWindow = window == QLatin1String("systray") ? afterSystray()
                                           : window == QLatin1String("minimised")
                                               ? WindowState{true, true}
                                               : WindowState{true, false};
        setUp(f, session);
        f.form->Connected = connectedBefore;
        f.form->startupFinished = true;
        ScriptedLink link;
        link.answers = answers;
        f.boxes.answer(answer);
        for (int i = 0; i < polls; ++i)
            f.form->TimerOnlineCheck_Timer();

        QCOMPARE(link.calls, calls);
        QVERIFY(!link.overrun);
        QCOMPARE(f.form->Connected, connectedAfter);
        QCOMPARE(f.form->CurrentBill->text(), bill);
        QCOMPARE(f.form->TimeSpent->text(), time);
        QCOMPARE(f.form->btnStart->text(), button);
        QCOMPARE(f.form->BillTimer->isActive(), button == QLatin1String("&Stop"));
        QCOMPARE(f.boxes.shown.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty())
            QCOMPARE(f.boxes.shown[0].text, question);
        const WindowState actual = stateOf(*f.form);
        QCOMPARE(actual.visible, expectedWindow.visible);
        QCOMPARE(actual.minimised, expectedWindow.minimised);
    }

    void noPollBeforeStartupFinished() {
        EngineFixture f;
        ScriptedLink link;
        link.answers = {true, true, true, true};
        f.form->TimerOnlineCheck_Timer();
        QCOMPARE(link.calls, 0);
        QCOMPARE(f.form->btnStart->text(), QStringLiteral("&Start"));
        QVERIFY(!f.form->Connected);
    }

    // While a question the poll caused waits for its answer, the polls behind it do nothing,
    // so the question is not asked again and again.
    void noPollWhileMessageBoxOpen() {
        EngineFixture f;
        SettingsFileCode::settings.AutoDetect = 0;
        f.form->Connected = true;
        f.form->startupFinished = true;
        ScriptedLink link;
        link.answers = {false, false, false};
        int callsDuringQuestion = -1;
        int questions = 0;
        Platform::SetMessageBoxHook([&](const QString&, const QString&, int) {
            ++questions;
            const int before = link.calls;
            for (int i = 0; i < 10; ++i)
                f.form->TimerOnlineCheck_Timer();
            callsDuringQuestion = link.calls - before;
            return Platform::IdNo;
        });
        f.form->TimerOnlineCheck_Timer();
        QCOMPARE(questions, 1);
        QCOMPARE(callsDuringQuestion, 0);
        QCOMPARE(link.calls, 3);
    }

    // A session the poll would start with a tariff that cannot be metered is refused once.
    void unusableTariffRefusedOnce() {
        EngineFixture f;
        SettingsFileCode::settings.PulseLength = QStringLiteral("0");
        f.form->startupFinished = true;
        ScriptedLink link;
        link.answers = QList<bool>(1 + 4 * 4, true);
        for (int i = 0; i < 5; ++i)
            f.form->TimerOnlineCheck_Timer();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].style, 16);
        QCOMPARE(f.form->btnStart->text(), QStringLiteral("&Start"));
        QVERIFY(f.form->Connected);
    }

    // The running program: the poll's own timer starts a session within 200 ms of the link
    // coming up, and stops it when the link goes down.
    void pollTimerFollowsTheLink() {
        EngineFixture f;
        bool up = false;
        CheckConnection::SetIsConnectedHook([&] { return up; });
        f.form->startupFinished = true;
        QTRY_COMPARE_WITH_TIMEOUT(f.form->CurrentBill->text(), QStringLiteral("Not"), 200);
        up = true;
        QTRY_COMPARE_WITH_TIMEOUT(f.form->btnStart->text(), QStringLiteral("&Stop"), 200);
        QCOMPARE(f.form->TimeSpent->text(), QStringLiteral("00:00:01"));
        up = false;
        QTRY_COMPARE_WITH_TIMEOUT(f.form->btnStart->text(), QStringLiteral("&Start"), 200);
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QCOMPARE(f.file("Total.txt"), QByteArray("11.26\r\n"));
        CheckConnection::SetIsConnectedHook({});
    }
};

QTEST_MAIN(TestPoll)
#include "test_poll.moc"
