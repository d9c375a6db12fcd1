// Amounts of data as the History window shows them.
#include "files/displaytext.h"

#include <QTest>

class TestBytesText : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestBytesText::text_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << quint64(0) << "0 B";
    QTest::newRow("below a kilobyte") << quint64(999) << "999 B";
    QTest::newRow("a kilobyte") << quint64(1000) << "1.00 kB";
    QTest::newRow("rounded to three digits") << quint64(1234) << "1.23 kB";
    QTest::newRow("two digits before the point") << quint64(12'345) << "12.3 kB";
    QTest::newRow("three digits") << quint64(123'456) << "123 kB";
    QTest::newRow("9.999 kB rounds up, not to 10.00") << quint64(9'999) << "10.0 kB";
    QTest::newRow("99.99 kB") << quint64(99'990) << "100 kB";
    QTest::newRow("999.4 kB") << quint64(999'400) << "999 kB";
    QTest::newRow("999.6 kB is the next unit") << quint64(999'600) << "1.00 MB";
    QTest::newRow("a gigabyte") << quint64(1'000'000'000) << "1.00 GB";
    QTest::newRow("a mobile allowance") << quint64(4'567'000'000) << "4.57 GB";
    QTest::newRow("terabytes") << quint64(2'500'000'000'000) << "2.50 TB";
    QTest::newRow("the largest count") << quint64(18'446'744'073'709'551'615ULL) << "18.4 EB";
}

void TestBytesText::text() {
    QFETCH(quint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(BytesText::text(bytes), expected);
}

QTEST_APPLESS_MAIN(TestBytesText)
#include "tst_bytestext.moc"
