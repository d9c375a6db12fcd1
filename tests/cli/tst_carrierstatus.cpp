// The carrier's readings in the history and the side-by-side text: the carrier's last balance,
// when it was read, and since the reading before it the carrier's change against Tolvaro's own
// bills and bytes of that time.
#include "history/carrierstatus.h"
#include "history/historystore.h"
#include "texts/carriertexts.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

const QTimeZone berlin("Europe/Berlin");

History::CarrierReadingRecord reading(QTime at, const QString& text, const QString& sim = "aa") {
    return {QDateTime(QDate(2027, 1, 4), at, berlin),
            sim,
            "26201",
            "Mock Telecom",
            false,
            text,
            readCarrierReply(text)};
}

History::SessionRecord session(QTime start, int seconds, double bill, std::optional<quint64> bytes,
                               const QString& sim = "aa") {
    const QDateTime from(QDate(2027, 1, 4), start, berlin);
    History::SessionRecord s;
    s.startUtc = from.toSecsSinceEpoch();
    s.startOffset = from.offsetFromUtc();
    s.endUtc = s.startUtc + seconds;
    s.endOffset = s.startOffset;
    s.seconds = seconds;
    s.bill = bill;
    s.symbol = "EUR";
    s.symbolAfter = true;
    s.ended = History::HowEnded::Stopped;
    s.key = from.toString(Qt::ISODate);
    s.bytesReceived = bytes;
    s.bytesSent = bytes ? std::optional<quint64>(0) : std::nullopt;
    s.sim = sim;
    return s;
}

} // namespace

class TestCarrierStatus : public QObject {
    Q_OBJECT
private slots:
    void readingsKeptAndReadBack();
    void sideBySide_data();
    void sideBySide();
    void eachSimApart();
};

void TestCarrierStatus::readingsKeptAndReadBack() {
    QTemporaryDir dir;
    History::Store store(dir.filePath("History.sqlite"));
    QVERIFY(store.readings(5).empty());
    const auto first =
        reading(QTime(8, 15), "Guthaben: 14,15 EUR. 2 GB übrig, gültig bis 31.01.2027");
    const auto menu = reading(QTime(9, 0), "1. Balance\n2. Offers", "bb");
    store.addReading(first);
    store.addReading(menu);
    const std::vector<History::CarrierReadingRecord> all = store.readings(5);
    QCOMPARE(all.size(), size_t(2));
    QCOMPARE(all[0].text, menu.text);
    QCOMPARE(all[0].reading.kind, CarrierReading::Kind::Menu);
    QCOMPARE(all[1].at, first.at);
    QCOMPARE(all[1].reading.summary(), first.reading.summary());
    QCOMPARE(all[1].sim, QStringLiteral("aa"));
    QCOMPARE(store.readings(5, "aa").size(), size_t(1));
}

void TestCarrierStatus::sideBySide_data() {
    QTest::addColumn<QString>("previous"); // empty: none
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("bytesKnown");
    QTest::addColumn<QString>("text");
    QTest::newRow("money")
        << "Your balance is 14.15 EUR."
        << "Your balance is 12.40 EUR." << true
        << "Carrier: 12.40 EUR left (read 10:02). Since 08:15: carrier 1.75 EUR, Tolvaro 1.60 EUR";
    QTest::newRow("money and data")
        << "Balance 14.15 EUR, 500 MB left"
        << "Balance 12.40 EUR, 380 MB left" << true
        << "Carrier: 12.40 EUR left, 380 MB of data (read 10:02). Since 08:15: carrier "
           "1.75 EUR, Tolvaro 1.60 EUR; carrier 120.0 MB, Tolvaro 98.0 MB";
    QTest::newRow("bytes not known")
        << "Balance 500 MB left"
        << "Balance 380 MB left" << false
        << "Carrier: 380 MB of data (read 10:02). Since 08:15: carrier 120.0 MB, Tolvaro unknown";
    QTest::newRow("first reading")
        << ""
        << "Your balance is 12.40 EUR." << true << "Carrier: 12.40 EUR left (read 10:02).";
    QTest::newRow("another currency before")
        << "Your balance is 14.15 USD."
        << "Your balance is 12.40 EUR." << true << "Carrier: 12.40 EUR left (read 10:02).";
    QTest::newRow("not a balance") << "Your balance is 14.15 EUR."
                                   << "Get 1 GB for 2 EUR!" << true
                                   << "Carrier: not a balance (read 10:02): Get 1 GB for 2 EUR!";
}

void TestCarrierStatus::sideBySide() {
    QFETCH(QString, previous);
    QFETCH(QString, last);
    QFETCH(bool, bytesKnown);
    QFETCH(QString, text);
    QTemporaryDir dir;
    History::Store store(dir.filePath("History.sqlite"));
    // Sessions between the two readings, one before the first: only those between count, and
    // of those only the ones on the reading's SIM (not another SIM's, nor one whose SIM is not
    // known).
    store.add(session(QTime(7, 0), 600, 5.00, 1'000'000));
    store.add(session(QTime(8, 30), 1200, 1.00,
                      bytesKnown ? std::optional<quint64>(60'000'000) : std::nullopt));
    store.add(session(QTime(9, 5), 300, 2.00, 500'000'000, "other"));
    store.add(session(QTime(9, 12), 300, 4.00, 700'000'000, ""));
    store.add(session(QTime(9, 20), 600, 0.60, 38'000'000));
    if (!previous.isEmpty())
        store.addReading(reading(QTime(8, 15), previous));
    // A reading of another SIM in between is not this one's previous.
    store.addReading(reading(QTime(9, 0), "Your balance is 3.00 EUR.", "other"));
    store.addReading(reading(QTime(10, 2), last));
    const std::optional<CarrierStatus::Comparison> c = CarrierStatus::last(store);
    QVERIFY(c);
    QCOMPARE(Texts::carrierComparison(*c), text);
    const QJsonObject json = CarrierStatus::json(*c);
    QCOMPARE(json.value("sim").toString(), QStringLiteral("aa"));
    QCOMPARE(json.value("previous_at").isNull(), !c->previous);
}

// Two SIMs in turn: each SIM's last reading is set beside its own previous one and its own
// sessions, whichever SIM was read last.
void TestCarrierStatus::eachSimApart() {
    QTemporaryDir dir;
    History::Store store(dir.filePath("History.sqlite"));
    store.addReading(reading(QTime(8, 0), "Your balance is 20.00 EUR.", "aa"));
    store.addReading(reading(QTime(8, 10), "Your balance is 9.00 EUR.", "bb"));
    store.add(session(QTime(8, 20), 600, 1.50, 1'000'000, "aa"));
    store.add(session(QTime(8, 40), 600, 0.70, 1'000'000, "bb"));
    store.addReading(reading(QTime(9, 0), "Your balance is 18.40 EUR.", "aa"));
    store.addReading(reading(QTime(9, 30), "Your balance is 8.20 EUR.", "bb"));
    const std::vector<CarrierStatus::Comparison> each = CarrierStatus::lastOfEachSim(store);
    QCOMPARE(each.size(), size_t(2));
    QCOMPARE(each[0].last.sim, QStringLiteral("bb"));
    QCOMPARE(Texts::carrierComparison(each[0]),
             QStringLiteral("Carrier: 8.20 EUR left (read 09:30). Since 08:10: carrier 0.80 EUR, "
                            "Tolvaro 0.70 EUR"));
    QCOMPARE(each[1].last.sim, QStringLiteral("aa"));
    QCOMPARE(Texts::carrierComparison(each[1]),
             QStringLiteral("Carrier: 18.40 EUR left (read 09:00). Since 08:00: carrier 1.60 EUR, "
                            "Tolvaro 1.50 EUR"));
    QCOMPARE(CarrierStatus::last(store)->last.at, each[0].last.at);
}

QTEST_APPLESS_MAIN(TestCarrierStatus)
#include "tst_carrierstatus.moc"
