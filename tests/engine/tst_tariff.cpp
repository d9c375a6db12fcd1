// The tariff arithmetic and the time display text.
#include "engine/meter.h"
#include "files/displaytext.h"
#include "platform/platform.h"
#include "tariff/tariff.h"

#include <QTest>

class TestTariff : public QObject {
    Q_OBJECT
private slots:
    void integerDivide_data() {
        QTest::addColumn<double>("dividend");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<double>("quotient");
        QTest::newRow("exact") << 360.0 << 180.0 << 2.0;
        QTest::newRow("truncated") << 359.0 << 180.0 << 1.0;
        QTest::newRow("dividend half to even, down") << 4.5 << 1.0 << 4.0;
        QTest::newRow("dividend half to even, up") << 5.5 << 1.0 << 6.0;
        QTest::newRow("divisor half to even") << 10.0 << 2.5 << 5.0; // 10 / 2, not 10 / 3
        QTest::newRow("divisor 1.5 rounds to 2") << 7.0 << 1.5 << 3.0;
        QTest::newRow("negative truncates toward zero") << -7.0 << 2.0 << -3.0;
    }
    void integerDivide() {
        QFETCH(double, dividend);
        QFETCH(double, divisor);
        QFETCH(double, quotient);
        QCOMPARE(Tariff::IntegerDivide(dividend, divisor), quotient);
    }

    void divisorRoundingToZeroIsDivisionByZero_data() {
        QTest::addColumn<double>("divisor");
        QTest::newRow("0") << 0.0;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("-0.5") << -0.5;
        QTest::newRow("0.3") << 0.3;
    }
    void divisorRoundingToZeroIsDivisionByZero() {
        QFETCH(double, divisor);
        try {
            Tariff::IntegerDivide(10, divisor);
            QFAIL("no error raised");
        } catch (const Platform::RuntimeError& e) {
            QCOMPARE(e.number, int(Platform::DivisionByZero));
        }
    }

    void notANumberIsTypeMismatch_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << QStringLiteral("abc");
        QTest::newRow("empty") << QString();
        QTest::newRow("number and word") << QStringLiteral("1.26 Rs");
    }
    void notANumberIsTypeMismatch() {
        QFETCH(QString, text);
        try {
            Tariff::Number(text);
            QFAIL("no error raised");
        } catch (const Platform::RuntimeError& e) {
            QCOMPARE(e.number, int(Platform::TypeMismatch));
        }
    }

    void pulseSeconds_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::newRow("seconds") << QStringLiteral("180") << false << 180.0;
        QTest::newRow("minutes") << QStringLiteral("3") << true << 180.0;
        QTest::newRow("blanks around") << QStringLiteral(" 2.5 ") << true << 150.0;
    }
    void pulseSeconds() {
        QFETCH(QString, length);
        QFETCH(bool, minutes);
        QFETCH(double, seconds);
        Settings s;
        s.PulseLength = length;
        s.PulseInMinutes = minutes;
        QCOMPARE(Tariff::PulseSeconds(s), seconds);
    }

    // The numbers a tick asks for follow the record's texts as they change between questions
    // (a setting confirmed in the dialog counts from the next tick), and a text that is not a
    // number raises at every question, however often the good text before it was read.
    void pulseNumbersFollowTheRecord_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<double>("unitsPerPulse"); // -1: raises a type mismatch
        QTest::addColumn<double>("seconds");
        QTest::newRow("the same texts") << "1.26"
                                        << "180" << false << 1.26 << 180.0;
        QTest::newRow("new units") << "2.5"
                                   << "180" << false << 2.5 << 180.0;
        QTest::newRow("new length") << "1.26"
                                    << "60" << false << 1.26 << 60.0;
        QTest::newRow("the length in minutes") << "1.26"
                                               << "180" << true << 1.26 << 10800.0;
        QTest::newRow("units not a number") << "abc"
                                            << "180" << false << -1.0 << 180.0;
        QTest::newRow("length not a number") << "1.26"
                                             << "3 min" << false << 1.26 << -1.0;
    }
    void pulseNumbersFollowTheRecord() {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(bool, minutes);
        QFETCH(double, unitsPerPulse);
        QFETCH(double, seconds);
        Settings s;
        s.UnitsPerPulse = QStringLiteral("1.26");
        s.PulseLength = QStringLiteral("180");
        Tariff::PulseNumbers numbers;
        QCOMPARE(numbers.unitsPerPulse(s), 1.26);
        QCOMPARE(numbers.pulseSeconds(s), 180.0);
        s.UnitsPerPulse = units;
        s.PulseLength = length;
        s.PulseInMinutes = minutes;
        const auto ask = [&](double expected, auto question) {
            for (int time = 0; time < 2; ++time) {
                if (expected >= 0) {
                    QCOMPARE((numbers.*question)(s), expected);
                    continue;
                }
                try {
                    (numbers.*question)(s);
                    QFAIL("no error raised");
                } catch (const Platform::RuntimeError& e) {
                    QCOMPARE(e.number, int(Platform::TypeMismatch));
                }
            }
        };
        ask(unitsPerPulse, &Tariff::PulseNumbers::unitsPerPulse);
        ask(seconds, &Tariff::PulseNumbers::pulseSeconds);
    }

    void formatDuration_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("00:00:00");
        QTest::newRow("one second") << 1.0 << QStringLiteral("00:00:01");
        QTest::newRow("hour, minutes, seconds") << 3725.0 << QStringLiteral("01:02:05");
        QTest::newRow("last second of a day") << 86399.0 << QStringLiteral("23:59:59");
        QTest::newRow("hours not wrapped at 24") << 86400.0 << QStringLiteral("24:00:00");
        QTest::newRow("100 hours") << 360000.0 << QStringLiteral("100:00:00");
        QTest::newRow("negative") << -400.0 << QStringLiteral("00:-06:-40");
        QTest::newRow("negative hours") << -3725.0 << QStringLiteral("-01:-02:-05");
        QTest::newRow("half second to even, down") << 2.5 << QStringLiteral("00:00:02");
        QTest::newRow("half second to even, up") << 3.5 << QStringLiteral("00:00:04");
    }
    void formatDuration() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(::formatDuration(seconds), text);
    }
};

QTEST_MAIN(TestTariff)
#include "tst_tariff.moc"
