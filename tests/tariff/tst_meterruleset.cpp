// The meter pricing its sessions by the ruleset chosen in Tolvaro.conf: the bill, the crash
// file, the total and the currency agree with the quote of the same start and length; a
// session keeps its ruleset; a ruleset that cannot be read is told once and the Settings
// dialog's tariff prices the session.
#include "../engine/enginefixture.h"
#include "files/displaytext.h"
#include "files/numberrecord.h"
#include "tariff/rulesetquote.h"

#include <QDir>
#include <QTest>

namespace {
const QByteArray Evening = "name=Evening\ncurrency_symbol=EUR\ncurrency_position=right\n"
                           "per_connection=0.5\ndefault=(1.26,180)\n"
                           "on () between (18:00..23:59) use (0.5,60)\n";
} // namespace

class TestMeterRuleset : public QObject {
    Q_OBJECT

    static void choose(EngineFixture& f, const QByteArray& ruleset) {
        QDir(f.dir.path()).mkdir(QStringLiteral("Tariffs"));
        f.dir.write(QStringLiteral("Tariffs/chosen.rst"), ruleset);
        f.dir.write(QStringLiteral("Tolvaro.conf"), "[Tariffs]\nDefault=chosen.rst\n");
    }
    // The quick start, at the scripted clock's present moment.
    static void quickStart(EngineFixture& f) {
        f.sessionStartMs = f.clockMs;
        f.meter->toggleQuickStart();
    }
    static RulesetQuote quote(const EngineFixture& f, const QByteArray& ruleset, qint64 seconds) {
        return quoteSession(readRuleset(ruleset, QString()).ruleset, f.now,
                            QTimeZone::systemTimeZone(), seconds);
    }

private slots:
    // A modem's session at home takes its operator's tariff; when the modem moves to roaming
    // the session stops with its bill and one under the roaming tariff starts at once, and
    // back again.
    void roamingChangeSplitsTheSession() {
        EngineFixture f;
        QDir(f.dir.path()).mkdir(QStringLiteral("Tariffs"));
        f.dir.write(QStringLiteral("Tariffs/home.rst"),
                    "name=Home\ncurrency_symbol=EUR\ndefault=(0.10,60)\n");
        f.dir.write(QStringLiteral("Tariffs/away.rst"),
                    "name=Away\ncurrency_symbol=EUR\ndefault=(1.00,60)\n");
        f.dir.write(QStringLiteral("Tolvaro.conf"),
                    "[Tariffs]\nOperator\\26201=home.rst\nRoaming=away.rst\n");
        f.link.carrierNow = Link::Carrier{QStringLiteral("Mock Telecom"), QStringLiteral("26201"),
                                          false, QStringLiteral("5f0c1d2e3a4b6978")};
        QStringList stopped;
        QObject::connect(f.meter.get(), &Meter::sessionStopped, f.meter.get(),
                         [&](const Meter::Session& s) {
                             stopped << QStringLiteral("%1 %2").arg(s.tariff).arg(s.bill);
                         });
        f.link.up = true;
        f.meter->startPolling();
        SOON_VERIFY(f.meter->sessionRunning());
        QCOMPARE(f.meter->session().tariff, QStringLiteral("Home"));
        QCOMPARE(f.meter->session().roaming, std::optional<bool>(false));

        f.now = f.now.addSecs(150);
        f.clockMs += 150'000;
        f.link.carrierNow->roaming = true;
        f.link.setUp(true); // the link tells the change, as the modem's sources do
        SOON_COMPARE(stopped.size(), 1);
        QVERIFY(stopped[0].startsWith(QStringLiteral("Home ")));
        QVERIFY(f.meter->sessionRunning());
        QCOMPARE(f.meter->session().tariff, QStringLiteral("Away"));
        QCOMPARE(f.meter->session().how, Meter::StartKind::Automatic);
        QCOMPARE(f.meter->session().bill, 1.0);

        f.now = f.now.addSecs(90);
        f.clockMs += 90'000;
        f.link.carrierNow->roaming = false;
        f.link.setUp(true);
        SOON_COMPARE(stopped.size(), 2);
        QVERIFY(stopped[1].startsWith(QStringLiteral("Away ")));
        QCOMPARE(f.meter->session().tariff, QStringLiteral("Home"));
        // Three sessions in the log: two ended, one running.
        QCOMPARE(f.file("Log.txt").count(" Bill: "), 2);
    }

    void agreesWithTheQuote() {
        EngineFixture f;
        f.now = QDateTime(QDate(2026, 3, 14), QTime(17, 58));
        choose(f, Evening);
        quickStart(f);
        QCOMPARE(f.meter->session().tariff, QStringLiteral("Evening"));
        for (const qint64 k : {1, 179, 180, 181, 240, 600}) {
            f.runTo(k);
            const RulesetQuote q = quote(f, Evening, k);
            QCOMPARE(f.shown.bill, MoneyText::billText(q.bill, QStringLiteral("EUR"), true));
            QCOMPARE(f.file("Crash.qvx"), quoteBillText(q).toLatin1() + "\r\n");
            // Billed in EUR, the session is kept apart from the total in Rs.
            QCOMPARE(f.shown.total, MoneyText::totalText(10, QStringLiteral("Rs."), false));
            QCOMPARE(f.shown.caption, f.shown.bill);
        }
        QCOMPARE(f.shown.time, QStringLiteral("00:10:00"));
        f.meter->toggleQuickStart();
        QCOMPARE(f.file("Total.txt"), QByteArray("10\r\n"));
        QVERIFY(f.services.shown.isEmpty());
    }

    // A ruleset whose currency (symbol or side) differs from the Settings dialog's meters its
    // session apart: the bill in its own currency in the window, the title and the log, the
    // total in the settings' currency without it, Total.txt unchanged at the stop. One in the
    // settings' currency, or without a currency of its own, counts in the total.
    void otherCurrencyIsKeptApart_data() {
        QTest::addColumn<QByteArray>("currency"); // the ruleset's currency lines
        QTest::addColumn<bool>("apart");
        QTest::addColumn<QString>("bill"); // the bill as shown and logged after 61 s
        QTest::newRow("other symbol, after")
            << QByteArray("currency_symbol=EUR\ncurrency_position=right\n") << true << "2 EUR";
        QTest::newRow("other symbol, before")
            << QByteArray("currency_symbol=EUR\n") << true << "EUR 2";
        QTest::newRow("same symbol, other side")
            << QByteArray("currency_symbol=Rs.\ncurrency_position=right\n") << true << "2 Rs.";
        QTest::newRow("same currency") << QByteArray("currency_symbol=Rs.\n") << false << "Rs. 2";
        QTest::newRow("no currency of its own") << QByteArray() << false << "Rs. 2";
    }
    void otherCurrencyIsKeptApart() {
        QFETCH(QByteArray, currency);
        QFETCH(bool, apart);
        QFETCH(QString, bill);
        EngineFixture f;
        choose(f, "name=Plan\n" + currency + "default=(1,60)\n");
        quickStart(f);
        QCOMPARE(f.meter->session().apart, apart);
        f.runTo(61);
        QCOMPARE(f.shown.bill, bill);
        QCOMPARE(f.shown.caption, bill);
        QCOMPARE(f.shown.tooltip, QStringLiteral("Current Bill: %1").arg(bill));
        QCOMPARE(f.shown.total,
                 MoneyText::totalText(apart ? 10 : 12, QStringLiteral("Rs."), false));
        f.meter->toggleQuickStart();
        QCOMPARE(f.file("Total.txt"), QByteArray(apart ? "10\r\n" : "12\r\n"));
        QCOMPARE(f.file("Crash.qvx"), QByteArray("-7\r\n"));
        QVERIFY2(f.file("Log.txt").endsWith(" Bill: " + bill.toUtf8()),
                 f.file("Log.txt").constData());
        QCOMPARE(f.shown.total,
                 MoneyText::totalText(apart ? 10 : 12, QStringLiteral("Rs."), false));
    }

    // A unit begun is a beep, from the second unit on.
    void beepsAtEachUnit() {
        EngineFixture f;
        choose(f, "default=(1,60)\n");
        quickStart(f);
        f.runTo(59);
        QCOMPARE(f.services.beeps, 0);
        f.runTo(60);
        QCOMPARE(f.services.beeps, 1);
        f.runTo(121);
        QCOMPARE(f.services.beeps, 2);
    }

    void keepsTheRulesetItStartedWith() {
        EngineFixture f;
        choose(f, "name=One\ndefault=(1,60)\n");
        quickStart(f);
        f.runTo(2);
        f.dir.write(QStringLiteral("Tariffs/chosen.rst"), "name=Two\ndefault=(5,60)\n");
        f.runTo(61);
        QCOMPARE(f.meter->session().bill, 2.0);
        QCOMPARE(f.meter->session().tariff, QStringLiteral("One"));
        f.meter->toggleQuickStart();
        quickStart(f); // the next session reads the file as it is now
        QCOMPARE(f.meter->session().tariff, QStringLiteral("Two"));
        QCOMPARE(f.meter->session().bill, 5.0);
    }

    void refusedFileFallsBack() {
        EngineFixture f;
        choose(f, "default=(1,60)\non (13/01) between () use (1,60)\n");
        quickStart(f);
        QCOMPARE(f.asked, QList{Meter::Request::UnreadableTariff});
        QCOMPARE(f.services.shown.size(), 1);
        QCOMPARE(f.services.shown[0].text,
                 QStringLiteral("The tariff file chosen for this session cannot be read:\n"
                                "Tariffs/chosen.rst, line 2: \"13/01\" is a date that does not "
                                "exist\nThis session is priced by the tariff of the Settings "
                                "dialog."));
        QCOMPARE(f.meter->session().tariff, QString());
        QCOMPARE(f.meter->session().tariffRefusal,
                 (RulesetRefusal{QStringLiteral("Tariffs/chosen.rst"),
                                 2,
                                 {RulesetProblem::Kind::NoSuchDate, QStringLiteral("13/01")}}));
        f.runTo(181);
        QCOMPARE(f.shown.bill, QStringLiteral("Rs. 2.52"));
        QCOMPARE(f.services.shown.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMeterRuleset)
#include "tst_meterruleset.moc"
