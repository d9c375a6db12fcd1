// The CSV file of a fixed history, byte for byte, and its atomic writing.
#include "data/meterfiles.h"
#include "history/csvexport.h"
#include "platform/platform.h"
#include "support/testsupport.h"

#include <QTest>

using namespace History;

namespace {
SessionRecord row(const QDateTime& start, qint64 seconds, double bill) {
    SessionRecord s;
    s.setStart(start);
    s.setEnd(start.addSecs(seconds));
    s.seconds = double(seconds);
    s.bill = bill;
    s.unitsPerPulse = 1.26;
    s.pulseSeconds = 180;
    s.symbol = QStringLiteral("Rs.");
    s.ended = HowEnded::Stopped;
    return s;
}
} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void fixedHistory() {
        TempProgramDir program;
        Store store;
        // Winter and summer time, an automatic and a quick start, a symbol that needs
        // quoting and one after the amount, an imported crash line, a running session; bytes
        // known and unknown.
        SessionRecord winter =
            row(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 1), Qt::LocalTime), 901, 6.3);
        winter.how = HowStarted::Automatic;
        winter.connection = QStringLiteral("ppp0");
        winter.bytesReceived = 12'345'678'901;
        winter.bytesSent = 0;
        SessionRecord summer =
            row(QDateTime(QDate(2026, 7, 5), QTime(23, 59, 30), Qt::LocalTime), 60, 2.52);
        summer.how = HowStarted::QuickStart;
        summer.symbol = QStringLiteral("R\"s, \u20ac");
        summer.symbolAfter = true;
        summer.connection = QStringLiteral("Mobile, \"home\"");
        SessionRecord imported =
            row(QDateTime(QDate(2025, 12, 6), QTime(15, 1, 2), Qt::LocalTime), 0, 0.1);
        imported.unitsPerPulse.reset();
        imported.pulseSeconds.reset();
        imported.how = HowStarted::Unknown;
        imported.ended = HowEnded::Recovered;
        imported.imported = true;
        SessionRecord running =
            row(QDateTime(QDate(2026, 12, 24), QTime(6, 0, 0), Qt::LocalTime), 5, 1.26);
        running.how = HowStarted::ByHand;
        running.ended = HowEnded::Open;
        running.bytesReceived = running.bytesSent = 5000;
        for (const SessionRecord& s : {summer, running, winter, imported})
            store.add(s);

        const QByteArray expected =
            "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
            "pulse_seconds,started,connection,ended,imported,bytes_received,bytes_sent\r\n"
            "2025-12-06T15:01:02+01:00,2025-12-06T15:01:02+01:00,0,0.1,Rs.,before,,,,,"
            "recovered,yes,,\r\n"
            "2026-01-05T09:00:01+01:00,2026-01-05T09:15:02+01:00,901,6.3,Rs.,before,1.26,180,"
            "automatic,ppp0,stopped,no,12345678901,0\r\n"
            "2026-07-05T23:59:30+02:00,2026-07-06T00:00:30+02:00,60,2.52,"
            "\"R\"\"s, \xe2\x82\xac\",after,1.26,180,quick start,\"Mobile, \"\"home\"\"\",stopped,"
            "no,,\r\n"
            "2026-12-24T06:00:00+01:00,,,,Rs.,before,1.26,180,"
            "by hand,,running,no,,\r\n";
        QCOMPARE(CsvBytes(store), expected);

        program.write("out.csv", "old content");
        ExportCsv(store, program.file("out.csv"));
        QCOMPARE(program.read("out.csv"), expected);
    }

    void emptyHistoryIsTheHeader() {
        TempProgramDir program;
        Store store;
        QCOMPARE(CsvBytes(store), CsvHeader());
    }

    // A failing write leaves the old file whole.
    void failedExportKeepsTheOldFile() {
        TempProgramDir program;
        Store store;
        program.write("out.csv", "old content");
        MeterFiles::SetWriteFailureForTesting(true);
        QVERIFY_THROWS_EXCEPTION(Platform::RuntimeError, ExportCsv(store, program.file("out.csv")));
        MeterFiles::SetWriteFailureForTesting(false);
        QCOMPARE(program.read("out.csv"), QByteArray("old content"));
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
