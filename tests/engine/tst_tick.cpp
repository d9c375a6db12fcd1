// The bill tick seen from outside: display texts, caption, tooltip, crash file and beep after
// each second of a session, and the scheduling that keeps the count of seconds on the clock.
#include "enginefixture.h"

#include "files/displaytext.h"
#include "files/filestamp.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
struct TariffCase {
    QString units = QStringLiteral("1.26");
    QString length = QStringLiteral("180");
    bool minutes = false;
    bool suffix = false;
    qint16 billInTitle = 1;
    qint16 beep = 1;
    void apply(Settings& s) const {
        s.UnitsPerPulse = units;
        s.PulseLength = length;
        s.PulseInMinutes = minutes;
        s.CurrencySuffix = suffix;
        s.BillInTitle = billInTitle;
        s.BeepOnIncrease = beep;
    }
};
} // namespace
Q_DECLARE_METATYPE(TariffCase)

class TestTick : public QObject {
    Q_OBJECT
private slots:
    void tick_data() {
        QTest::addColumn<TariffCase>("tariff");
        QTest::addColumn<qint64>("tick"); // k-th tick of the session: k seconds shown
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("total"); // over a stored total of 10
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QByteArray>("crash");
        QTest::addColumn<int>("beepsAtThisTick");

        const TariffCase rs;
        QTest::newRow("first second charges the first pulse")
            << rs << qint64(1) << "Rs. 1.26"
            << "00:00:01"
            << "Rs. 11.26"
            << "Rs. 1.26"
            << "Current Bill: Rs. 1.26" << QByteArray("1.26\r\n") << 0;
        QTest::newRow("last second of the first pulse")
            << rs << qint64(179) << "Rs. 1.26"
            << "00:02:59"
            << "Rs. 11.26"
            << "Rs. 1.26"
            << "Current Bill: Rs. 1.26" << QByteArray("1.26\r\n") << 0;
        QTest::newRow("second pulse begins with a beep")
            << rs << qint64(180) << "Rs. 2.52"
            << "00:03:00"
            << "Rs. 12.52"
            << "Rs. 2.52"
            << "Current Bill: Rs. 2.52" << QByteArray("2.52\r\n") << 1;
        QTest::newRow("third pulse, 15 significant digits")
            << rs << qint64(360) << "Rs. 3.78"
            << "00:06:00"
            << "Rs. 13.78"
            << "Rs. 3.78"
            << "Current Bill: Rs. 3.78" << QByteArray("3.78\r\n") << 1;

        TariffCase minutes = rs;
        minutes.length = QStringLiteral("3");
        minutes.minutes = true;
        QTest::newRow("3 minutes is 180 seconds, before the pulse")
            << minutes << qint64(179) << "Rs. 1.26"
            << "00:02:59"
            << "Rs. 11.26"
            << "Rs. 1.26"
            << "Current Bill: Rs. 1.26" << QByteArray("1.26\r\n") << 0;
        QTest::newRow("3 minutes is 180 seconds, at the pulse")
            << minutes << qint64(180) << "Rs. 2.52"
            << "00:03:00"
            << "Rs. 12.52"
            << "Rs. 2.52"
            << "Current Bill: Rs. 2.52" << QByteArray("2.52\r\n") << 1;

        TariffCase suffix = rs;
        suffix.suffix = true;
        QTest::newRow("symbol after the amount")
            << suffix << qint64(180) << "2.52 Rs."
            << "00:03:00"
            << " 12.52 Rs."
            << "2.52 Rs."
            << "Current Bill: 2.52 Rs." << QByteArray("2.52\r\n") << 1;

        TariffCase noTitle = rs;
        noTitle.billInTitle = 0;
        QTest::newRow("bill not in the title") << noTitle << qint64(180) << "Rs. 2.52"
                                               << "00:03:00"
                                               << "Rs. 12.52"
                                               << "Tolvaro"
                                               << "Tolvaro (Online)" << QByteArray("2.52\r\n") << 1;

        TariffCase quiet = rs;
        quiet.beep = 0;
        QTest::newRow("no beep when switched off")
            << quiet << qint64(180) << "Rs. 2.52"
            << "00:03:00"
            << "Rs. 12.52"
            << "Rs. 2.52"
            << "Current Bill: Rs. 2.52" << QByteArray("2.52\r\n") << 0;

        // A pulse of one second: N = 1 + e, so the first tick already charges two pulses.
        TariffCase second = rs;
        second.length = QStringLiteral("1");
        QTest::newRow("pulse of 1 s beeps at the first tick")
            << second << qint64(1) << "Rs. 2.52"
            << "00:00:01"
            << "Rs. 12.52"
            << "Rs. 2.52"
            << "Current Bill: Rs. 2.52" << QByteArray("2.52\r\n") << 1;
        QTest::newRow("pulse of 1 s beeps at every tick")
            << second << qint64(4) << "Rs. 6.3"
            << "00:00:04"
            << "Rs. 16.3"
            << "Rs. 6.3"
            << "Current Bill: Rs. 6.3" << QByteArray("6.3\r\n") << 1;
    }
    void tick() {
        QFETCH(TariffCase, tariff);
        QFETCH(qint64, tick);
        QFETCH(QString, bill);
        QFETCH(QString, time);
        QFETCH(QString, total);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QByteArray, crash);
        QFETCH(int, beepsAtThisTick);

        EngineFixture f;
        tariff.apply(f.settings);
        int beepsBefore = 0;
        f.startOnline();
        if (tick > 1) {
            f.runTo(tick - 1);
            beepsBefore = f.services.beeps;
            f.runTo(tick);
        }

        QCOMPARE(f.shown.bill, bill);
        QCOMPARE(f.shown.time, time);
        QCOMPARE(f.shown.total, total);
        QCOMPARE(f.shown.caption, caption);
        QCOMPARE(f.shown.tooltip, tip);
        QCOMPARE(f.file("Crash.qvx"), crash);
        QCOMPARE(f.file("Total.txt"), QByteArray("10\r\n")); // grows only at the stop
        QCOMPARE(f.services.beeps - beepsBefore, beepsAtThisTick);
        QVERIFY(f.services.shown.isEmpty());
    }

    // A pulse length confirmed during a session prices the whole session anew from the
    // unchanged counter, which still carries the old offset: the time shown jumps.
    void pulseChangedMidSession_data() {
        QTest::addColumn<QString>("newLength");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("time");
        // After 10 ticks of 180 s the counter is 190; the next tick makes it 191.
        QTest::newRow("shorter") << "60"
                                 << "Rs. 3.78"
                                 << "00:02:11";
        QTest::newRow("longer, time negative") << "600"
                                               << "Rs. 0"
                                               << "00:-06:-49";
    }
    void pulseChangedMidSession() {
        QFETCH(QString, newLength);
        QFETCH(QString, bill);
        QFETCH(QString, time);
        EngineFixture f;
        f.startOnline();
        f.runTo(10);
        QCOMPARE(f.meter->session().counter, 190.0);
        f.settings.PulseLength = newLength;
        f.runTo(11);
        QCOMPARE(f.meter->session().counter, 191.0);
        QCOMPARE(f.shown.bill, bill);
        QCOMPARE(f.shown.time, time);
    }

    void hundredHours() {
        EngineFixture f;
        // A pulse of 360178 s shortened to 180 s after the first tick brings the counter to
        // 100 hours online, rather than writing the crash file 360000 times.
        f.settings.PulseLength = QStringLiteral("360178");
        f.startOnline();
        f.settings.PulseLength = QStringLiteral("180");
        f.runTo(2);
        QCOMPARE(f.shown.time, QStringLiteral("100:00:00"));
        QCOMPARE(f.shown.bill, QStringLiteral("Rs. 2521.26")); // 2001 pulses
        QCOMPARE(f.file("Crash.qvx"), QByteArray("2521.26\r\n"));
    }

    // The tick writes Crash.qvx only when the file as it stands does not hold the bill, and
    // reads Total.txt again only when it has changed: whoever changed them, after every tick the
    // crash file holds the bill and the total display shows the file's total plus the bill.
    void filesAsTheyStand_data() {
        QTest::addColumn<QString>("change"); // made after tick 2
        QTest::addColumn<qint64>("tick");    // the tick that follows it
        QTest::addColumn<bool>("rewritten"); // Crash.qvx is a new file after that tick
        QTest::addColumn<QByteArray>("crash");
        QTest::addColumn<QString>("total");
        // clang-format off
        QTest::newRow("seconds of one pulse: no write")
            << "none" << qint64(179) << false << QByteArray("1.26\r\n") << "Rs. 11.26";
        QTest::newRow("a pulse begins: written")
            << "none" << qint64(181) << true << QByteArray("2.52\r\n") << "Rs. 12.52";
        QTest::newRow("Reset Log writes -7: the bill again")
            << "reset" << qint64(3) << true << QByteArray("1.26\r\n") << "Rs. 1.26";
        QTest::newRow("crash file rewritten in place by another program")
            << "crash -7 in place" << qint64(3) << true << QByteArray("1.26\r\n") << "Rs. 11.26";
        QTest::newRow("crash file removed")
            << "crash removed" << qint64(3) << true << QByteArray("1.26\r\n") << "Rs. 11.26";
        QTest::newRow("total edited in place")
            << "total 120 in place" << qint64(3) << false << QByteArray("1.26\r\n") << "Rs. 121.26";
        QTest::newRow("total replaced")
            << "total 5 replaced" << qint64(3) << false << QByteArray("1.26\r\n") << "Rs. 6.26";
        // clang-format on
    }
    void filesAsTheyStand() {
        QFETCH(QString, change);
        QFETCH(qint64, tick);
        QFETCH(bool, rewritten);
        QFETCH(QByteArray, crash);
        QFETCH(QString, total);
        EngineFixture f;
        f.startOnline();
        f.runTo(2);
        const QString crashPath = f.dir.file(QStringLiteral("Crash.qvx"));
        if (change == "reset")
            meterFiles().reset(f.services);
        else if (change == "crash -7 in place")
            f.dir.write(QStringLiteral("Crash.qvx"), "-7\r\n");
        else if (change == "crash removed")
            QVERIFY(QFile::remove(crashPath));
        else if (change == "total 120 in place")
            f.dir.write(QStringLiteral("Total.txt"), "120\r\n");
        else if (change == "total 5 replaced")
            meterFiles().writeWholeFile(meterFiles().totalPath(), "5\r\n");
        const std::optional<FileStamp> before = FileStamp::of(crashPath);

        for (qint64 k = 3; k <= tick; ++k)
            f.runTo(k);

        const std::optional<FileStamp> after = FileStamp::of(crashPath);
        QVERIFY(after);
        QCOMPARE(!before || before->inode != after->inode, rewritten);
        QCOMPARE(f.file("Crash.qvx"), crash);
        QCOMPARE(f.shown.total, total);
        QVERIFY(f.services.shown.isEmpty());
    }

    // The start's transaction writes the first bill; the first tick, run right after it, finds
    // the file holding that bill and leaves it.
    void startWritesTheBillOnce() {
        EngineFixture f;
        const QString crashPath = f.dir.file(QStringLiteral("Crash.qvx"));
        std::optional<FileStamp> written;
        meterFiles().setStepHookForTesting([&](const QString& step, bool done) {
            if (step == QLatin1String("crash") && done)
                written = FileStamp::of(crashPath);
        });
        f.startOnline();
        meterFiles().setStepHookForTesting({});
        QVERIFY(written);
        QCOMPARE(FileStamp::of(crashPath), written);
        QCOMPARE(f.file("Crash.qvx"), QByteArray("1.26\r\n"));
    }

    // A total that cannot be read ends the program through the error report, after the crash
    // file already holds the new bill.
    void unreadableTotal_data() {
        QTest::addColumn<QByteArray>("total"); // "" for a missing file
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << QByteArray() << int(Platform::FileNotFound);
        QTest::newRow("no characters") << QByteArray("") << int(Platform::InputPastEndOfFile);
        QTest::newRow("not a number") << QByteArray("abc\r\n") << int(Platform::TypeMismatch);
    }
    void unreadableTotal() {
        QFETCH(QByteArray, total);
        QFETCH(int, error);
        EngineFixture f;
        f.services.catchEnd = true;
        f.startOnline();
        f.runTo(179);
        if (total.isNull())
            QFile::remove(f.dir.file(QStringLiteral("Total.txt")));
        else
            f.dir.write(QStringLiteral("Total.txt"), total);
        bool ended = false;
        try {
            f.runTo(180);
        } catch (const Platform::ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(f.services.shown.size(), 1);
        QVERIFY(
            f.services.shown[0].text.startsWith(QStringLiteral("Run-time error '%1':").arg(error)));
        QCOMPARE(f.file("Crash.qvx"), QByteArray("2.52\r\n"));
    }

    // The run-time error of a tick is reported by the meter's own services, also while other
    // services live in the same process (the test's second double, made after the meter).
    void errorReportTakesTheMetersServices() {
        EngineFixture f;
        f.services.catchEnd = true;
        f.startOnline();
        TestServices other;
        other.catchEnd = true;
        QFile::remove(f.dir.file(QStringLiteral("Total.txt")));
        QVERIFY_THROWS_EXCEPTION(Platform::ProgramEnded, f.runTo(2));
        QCOMPARE(f.services.titles(), QStringList{QStringLiteral("Tolvaro")});
        QVERIFY(other.shown.isEmpty());
    }

    // While the error report waits for the user, the timer goes on firing; those ticks must not
    // raise the same error again and stack a report behind the first every second.
    void errorReportShownOnce() {
        EngineFixture f;
        f.services.catchEnd = true;
        f.startOnline();
        QFile::remove(f.dir.file(QStringLiteral("Total.txt")));
        int reports = 0;
        bool timerFired = false;
        f.services.respond = [&](const TestServices::Shown&) {
            if (++reports == 1) {
                // The user reads the box while the next tick falls due and its timer fires.
                f.clockMs += 1000;
                QSignalSpy fired(billTimer(*f.meter), &QTimer::timeout);
                billTimer(*f.meter)->start(0);
                timerFired = fired.wait(2000);
            }
            return Platform::Answer::Ok;
        };
        bool ended = false;
        try {
            f.runTo(2);
        } catch (const Platform::ProgramEnded&) {
            ended = true;
        }
        f.services.respond = {};
        QVERIFY(ended);
        QVERIFY(timerFired);
        QCOMPARE(reports, 1);
        QCOMPARE(f.meter->session().counter, 182.0); // the tick behind the box did nothing
    }

    // Each delivery of the timer runs every tick that is due by then, each a full tick, and
    // aims the timer at the next whole second after the start.
    void catchUp_data() {
        QTest::addColumn<qint64>("deliveredAtMs"); // after the start
        QTest::addColumn<double>("secondsShown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("nextInMs");
        QTest::newRow("on time") << qint64(1000) << 2.0 << 2 << 1000;
        QTest::newRow("300 ms late") << qint64(1300) << 2.0 << 2 << 700;
        QTest::newRow("early: nothing due yet") << qint64(999) << 1.0 << 1 << 1;
        // Three ticks made up at once, each a full tick, with one beep for all of them.
        QTest::newRow("blocked 3.5 s: three ticks at once") << qint64(3500) << 4.0 << 2 << 500;
    }
    void catchUp() {
        QFETCH(qint64, deliveredAtMs);
        QFETCH(double, secondsShown);
        QFETCH(int, beeps);
        QFETCH(int, nextInMs);
        EngineFixture f;
        f.settings.PulseLength = QStringLiteral("1"); // a beep at every tick
        f.startOnline();
        QVERIFY(billTimer(*f.meter)->isActive());
        QCOMPARE(billTimer(*f.meter)->interval(), 1000);
        f.clockMs = f.sessionStartMs + deliveredAtMs;
        f.deliver();
        QCOMPARE(f.meter->session().counter - 1, secondsShown);
        QCOMPARE(f.services.beeps, beeps);
        QVERIFY(billTimer(*f.meter)->isActive());
        QCOMPARE(billTimer(*f.meter)->interval(), nextInMs);
    }

    // On the real clock with the event loop blocked for 2.5 s, the first delivery of the bill
    // timer after the block makes up for every tick it held up: the time shown is the time the
    // meter's clock says has passed, the second begun included. A tick lost shows one less.
    void blockedEventLoopLosesNoTime() {
        EngineFixture f;
        QElapsedTimer clock;
        clock.start();
        bool blockOver = false;
        qint64 firstReadAfterBlock = -1; // the bill timer's delivery reads the clock first
        f.services.monotonic = [&] {
            const qint64 ms = clock.elapsed();
            if (blockOver && firstReadAfterBlock < 0)
                firstReadAfterBlock = ms;
            return ms;
        };
        double shownAfterBlock = -1;
        QTimer::singleShot(300, [&] {
            QThread::msleep(2500);
            blockOver = true;
            // Due after the bill timer, which has been due since the block's first second.
            QTimer::singleShot(1, Qt::PreciseTimer,
                               [&] { shownAfterBlock = f.meter->session().counter - 180; });
        });
        f.startOnline();
        SOON_VERIFY(shownAfterBlock >= 0);
        QVERIFY(firstReadAfterBlock >= 0);
        const qint64 passedMs = firstReadAfterBlock - f.meter->session().startedMonotonicMs;
        QVERIFY2(passedMs >= 2500, qPrintable(QString::number(passedMs)));
        QCOMPARE(shownAfterBlock, double(1 + passedMs / 1000));
        const double shown = f.meter->session().counter - 180;
        QCOMPARE(f.shown.time, formatDuration(shown));
    }
};

QTEST_MAIN(TestTick)
#include "tst_tick.moc"
