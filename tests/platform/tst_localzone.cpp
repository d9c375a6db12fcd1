// The local zone held once: read again when TZ changes, and only then.
#include "platform/localzone.h"

#include <QDateTime>
#include <QTest>

class TestLocalZone : public QObject {
    Q_OBJECT
private slots:
    void followsTz_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("julyOffset"); // of the second zone, on 1 July 2026 at noon
        QTest::newRow("one zone to another")
            << QByteArray("Europe/Berlin") << QByteArray("America/New_York") << -4 * 3600;
        QTest::newRow("to UTC") << QByteArray("Asia/Kolkata") << QByteArray("UTC") << 0;
        QTest::newRow("unset to set") << QByteArray() << QByteArray("Asia/Kolkata") << 19800;
    }
    void followsTz() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, julyOffset);
        if (first.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", first);
        LocalZone local;
        QVERIFY(local.zone().isValid());
        QVERIFY(!local.refresh()); // nothing changed: the same zone, not read again
        qputenv("TZ", second);
        QVERIFY(local.refresh());
        QCOMPARE(local.zone().id(), second);
        const QDateTime noon(QDate(2026, 7, 1), QTime(12, 0), local.zone());
        QCOMPARE(noon.offsetFromUtc(), julyOffset);
        QVERIFY(!local.refresh());
        qunsetenv("TZ");
    }

    // A TZ that names no zone still gives valid local times.
    void unknownTzStillConverts() {
        qputenv("TZ", "No/Such_Zone");
        LocalZone local;
        QVERIFY(local.zone().isValid());
        QVERIFY(QDateTime(QDate(2026, 7, 1), QTime(12, 0), local.zone()).isValid());
        qunsetenv("TZ");
    }
};

QTEST_GUILESS_MAIN(TestLocalZone)
#include "tst_localzone.moc"
