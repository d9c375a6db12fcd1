#include "files/displaytext.h"

#include <QLocale>
#include <QTest>

using namespace MoneyText;

class TestMoneyText : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("total");
        QTest::newRow("prefix") << "en_US" << 12.52 << false << "Rs. 12.52"
                                << "Rs. 12.52";
        QTest::newRow("suffix") << "en_US" << 12.52 << true << "12.52 Rs."
                                << " 12.52 Rs.";
        QTest::newRow("15 digits") << "en_US" << 3 * 1.26 << false << "Rs. 3.78"
                                   << "Rs. 3.78";
        QTest::newRow("zero") << "en_US" << 0.0 << false << "Rs. 0"
                              << "Rs. 0";
        QTest::newRow("negative") << "en_US" << -2.5 << true << "-2.5 Rs."
                                  << "-2.5 Rs.";
        QTest::newRow("comma locale") << "de_DE" << 2.52 << false << "Rs. 2,52"
                                      << "Rs. 2.52";
        QTest::newRow("fraction") << "en_US" << 0.5 << true << "0.5 Rs."
                                  << " 0.5 Rs.";
        QTest::newRow("large") << "en_US" << 1234567.5 << false << "Rs. 1234567.5"
                               << "Rs. 1234567.5";
    }
    void texts() {
        QFETCH(QString, locale);
        QFETCH(double, amount);
        QFETCH(bool, suffix);
        QFETCH(QString, bill);
        QFETCH(QString, total);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(billText(amount, "Rs.", suffix), bill);
        QCOMPARE(totalText(amount, "Rs.", suffix), total);
    }

    void recoveredBillIgnoresTheSymbolSide() {
        QLocale::setDefault(QLocale("de_DE"));
        QCOMPARE(recoveredBillText(2.52, "Rs."), QString("Rs. 2,52"));
    }
};

QTEST_GUILESS_MAIN(TestMoneyText)
#include "tst_moneytext.moc"
