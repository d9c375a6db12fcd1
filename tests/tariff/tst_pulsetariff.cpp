// The pulse tariff: its texts read as numbers, its checks, the tick's arithmetic and the time
// display text.
#include "files/displaytext.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "tariff/tariff.h"

#include <QLocale>
#include <QTest>

class TestPulseTariff : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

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
        QCOMPARE(Tariff::integerDivide(dividend, divisor), quotient);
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
            Tariff::integerDivide(10, divisor);
            QFAIL("no error raised");
        } catch (const Platform::RuntimeError& e) {
            QCOMPARE(e.number, int(Platform::DivisionByZero));
        }
    }

    // The tick's numbers raise a type mismatch that names the text which is not one.
    void notANumberIsTypeMismatch_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << QStringLiteral("abc");
        QTest::newRow("empty") << QString();
        QTest::newRow("number and word") << QStringLiteral("1.26 Rs");
    }
    void notANumberIsTypeMismatch() {
        QFETCH(QString, text);
        const auto raises = [&](auto question, Settings s) {
            try {
                (Tariff::PulseNumbers().*question)(s);
                QFAIL("no error raised");
            } catch (const Platform::RuntimeError& e) {
                QCOMPARE(e.number, int(Platform::TypeMismatch));
                QVERIFY2(e.description.contains(QStringLiteral("\"%1\"").arg(text)),
                         qPrintable(e.description));
            }
        };
        Settings s = SettingsFile::dialogDefaults();
        s.UnitsPerPulse = text;
        raises(&Tariff::PulseNumbers::unitsPerPulse, s);
        s = SettingsFile::dialogDefaults();
        s.PulseLength = text;
        raises(&Tariff::PulseNumbers::pulseSeconds, s);
    }

    void pulseSeconds_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<double>("seconds"); // NaN: not a pulse length
        QTest::newRow("seconds") << QStringLiteral("180") << false << 180.0;
        QTest::newRow("minutes") << QStringLiteral("3") << true << 180.0;
        QTest::newRow("blanks around") << QStringLiteral(" 2.5 ") << true << 150.0;
        QTest::newRow("decimal comma") << QStringLiteral("0,5") << true << 30.0;
        QTest::newRow("a word") << QStringLiteral("3 min") << false << qQNaN();
        QTest::newRow("a word in minutes") << QStringLiteral("abc") << true << qQNaN();
    }
    void pulseSeconds() {
        QFETCH(QString, length);
        QFETCH(bool, minutes);
        QFETCH(double, seconds);
        Settings s;
        s.PulseLength = length;
        s.PulseInMinutes = minutes;
        const std::optional<double> read = Tariff::pulseSeconds(s);
        if (qIsNaN(seconds))
            QVERIFY(!read);
        else
            QCOMPARE(read.value_or(qQNaN()), seconds);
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

    // A tariff is refused unless its texts are numbers, its pulse is longer than half a second
    // and the bill of a 1000-day session is finite. The settings file's reader, handed the
    // same checks, refuses what the dialog and the meter refuse.
    void tariffProblem_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("pulse");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("problem"); // empty: accepted
        QTest::newRow("defaults") << "1.26"
                                  << "180" << false << "";
        QTest::newRow("units a word") << "abc"
                                      << "180" << false << "units per pulse \"abc\" is not a";
        QTest::newRow("pulse a word") << "1.26"
                                      << "3 min" << true << "length \"3 min\" is not a";
        QTest::newRow("pulse half a second") << "1.26"
                                             << "0.5" << false << "longer than half a second";
        QTest::newRow("pulse half a minute") << "1.26"
                                             << "0.5" << true << "";
        QTest::newRow("pulse negative") << "1.26"
                                        << "-180" << false << "longer than half a second";
        QTest::newRow("units 1e308") << "1e308"
                                     << "180" << false << "is too large";
        QTest::newRow("units 1e303") << "1e303"
                                     << "180" << false << "is too large";
        // The bill of a 1000-day session must stay below the meter files' limit of 10^13.
        QTest::newRow("units 1e302") << "1e302"
                                     << "180" << false << "is too large";
        QTest::newRow("units 1e7") << "1e7"
                                   << "180" << false << "";
        QTest::newRow("units 1e8") << "1e8"
                                   << "180" << false << "is too large";
        QTest::newRow("negative units -1.26") << "-1.26"
                                              << "180" << false << "cannot be negative";
        QTest::newRow("negative units -1e303") << "-1e303"
                                               << "180" << false << "is too large";
        QTest::newRow("pulse 1e308 minutes") << "1.26"
                                             << "1e308" << true << "is too long";
        QTest::newRow("pulse 1e308 seconds") << "1.26"
                                             << "1e308" << false << "";
        QTest::newRow("pulse 0.6 second, large units") << "1e5"
                                                       << "0.6" << false << "";
        QTest::newRow("pulse 0.6 second, too large units") << "2e5"
                                                           << "0.6" << false << "is too large";
    }
    void tariffProblem() {
        QFETCH(QString, units);
        QFETCH(QString, pulse);
        QFETCH(bool, minutes);
        QFETCH(QString, problem);
        Settings record = SettingsFile::dialogDefaults();
        record.UnitsPerPulse = units;
        record.PulseLength = pulse;
        record.PulseInMinutes = minutes;
        const QString found = Tariff::tariffProblem(record);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
        const SettingsFile::TariffChecks checks = Tariff::fileChecks();
        const bool passes = checks.unitsAreNumber(record) && checks.pulseUsable(record) &&
                            checks.unitsUsable(record);
        QCOMPARE(passes, problem.isEmpty());
    }

    void toNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: not a number
        const double no = qQNaN();
        QTest::newRow("plain") << "en_US"
                               << "1.26" << 1.26;
        QTest::newRow("blanks around") << "en_US"
                                       << "  180 " << 180.0;
        QTest::newRow("dot under comma locale") << "de_DE"
                                                << "1.26" << 1.26;
        QTest::newRow("comma under comma locale") << "de_DE"
                                                  << "1,26" << 1.26;
        QTest::newRow("comma under dot locale") << "en_US"
                                                << "1,26" << 1.26;
        QTest::newRow("comma under C") << "C"
                                       << "2,5" << 2.5;
        QTest::newRow("two commas") << "C"
                                    << "1,000,5" << no;
        QTest::newRow("thousands point, decimal comma") << "de_DE"
                                                        << "1.000,5" << no;
        QTest::newRow("thousands") << "en_US"
                                   << "1,000.5" << no;
        QTest::newRow("leading point") << "en_US"
                                       << ".5" << 0.5;
        QTest::newRow("negative") << "en_US"
                                  << "-3" << -3.0;
        QTest::newRow("letters") << "en_US"
                                 << "abc" << no;
        QTest::newRow("empty") << "en_US"
                               << "" << no;
        QTest::newRow("inf") << "en_US"
                             << "inf" << no;
        QTest::newRow("huge") << "en_US"
                              << "1e999" << no;
    }
    void toNumber() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> value = Tariff::toNumber(text);
        if (qIsNaN(expected))
            QVERIFY(!value);
        else
            QCOMPARE(value.value_or(qQNaN()), expected);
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

QTEST_GUILESS_MAIN(TestPulseTariff)
#include "tst_pulsetariff.moc"
