// The comparison of plans in its window, opened from the Tariffs window over a small history:
// the table of billing periods by plans against hand-computed totals, the cheapest marked, the
// sessions of unknown bytes counted, and a cancel that leaves the window usable.
#include "history/historystore.h"
#include "history/options.h"
#include "platform/platform.h"
#include "support/testsupport.h"
#include "tariffview/comparewindow.h"
#include "tariffview/tariffwindow.h"
#include "texts/historytexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

History::SessionRecord session(const char* start, qint64 seconds, double bill,
                               std::optional<quint64> bytes) {
    History::SessionRecord s;
    s.setStart(QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate));
    s.setEnd(s.start().addSecs(seconds));
    s.seconds = double(seconds);
    s.bill = bill;
    s.ended = History::HowEnded::Stopped;
    s.connection = QStringLiteral("ppp0");
    s.bytesReceived = bytes;
    s.bytesSent = bytes;
    return s;
}

} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT

    TestServices services; // the window's
    std::unique_ptr<TempProgramDir> dir;
    std::optional<HistoryOptions::Reader> options;
    std::unique_ptr<TariffWindow> window;

    CompareWindow* opened() {
        window->findChild<QPushButton*>(QStringLiteral("btnCompare"))->click();
        CompareWindow* compare = window->compareWindow();
        if (!compare)
            qFatal("no comparison window");
        compare->setDays(QDate(2026, 1, 1), QDate(2027, 1, 31));
        return compare;
    }
    static QString cell(CompareWindow* compare, int row, int column) {
        const QTableWidgetItem* item =
            compare->findChild<QTableWidget*>(QStringLiteral("compareTable"))->item(row, column);
        return item ? item->text() : QString();
    }

private slots:
    void init() {
        dir = std::make_unique<TempProgramDir>();
        dir->writeDefaultSettings(); // 1.26 every 180 seconds
        dir->writeMeterFiles();
        options.emplace(dir->folders(), services, historyWords);
        QDir(dir->path()).mkdir(QStringLiteral("Tariffs"));
        dir->write(QStringLiteral("Tariffs/minute.rst"), "name=Minute\ndefault=(1,60)\n");
        {
            History::Store store(dir->file(QStringLiteral("History.sqlite")));
            store.add(session("2026-11-10T10:00:00", 120, 3, 1000));
            store.add(session("2026-12-20T10:00:00", 600, 11, 1000));
            store.add(session("2026-12-21T10:00:00", 59, 1, std::nullopt));
            store.add(session("2027-03-01T10:00:00", 60, 2, 1000)); // after the days chosen
        }
        window = std::make_unique<TariffWindow>(*options, services);
    }
    void cleanup() {
        window.reset();
        options.reset();
        dir.reset();
    }

    // Settings: one pulse of 1.26 for each 180 s begun and one at the first second: 1.26,
    // 5.04, 1.26. Minute: one for each minute begun and one at the first second: 3, 11, 1.
    void pricesTheHistoryUnderEveryPlan() {
        CompareWindow* compare = opened();
        compare->findChild<QPushButton*>(QStringLiteral("btnRunCompare"))->click();
        SOON_VERIFY(!compare->running());
        const QStringList rows[] = {
            {"2026-11-01 to 2026-11-30", "1", "3.00", "Cheapest: 1.26, saves 1.74", "3.00"},
            {"2026-12-01 to 2026-12-31", "2", "12.00", "Cheapest: 6.30, saves 5.70", "12.00"},
            {"Year 2026", "3", "15.00", "Cheapest: 7.56, saves 7.44", "15.00"},
            {"All", "3", "15.00", "Cheapest: 7.56, saves 7.44", "15.00"}};
        auto* table = compare->findChild<QTableWidget*>(QStringLiteral("compareTable"));
        QCOMPARE(table->rowCount(), int(std::size(rows)));
        QCOMPARE(table->horizontalHeaderItem(3)->text(),
                 QStringLiteral("The Settings dialog's tariff"));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Minute"));
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < rows[row].size(); ++column)
                QCOMPARE(cell(compare, row, column), rows[row][column]);
        QVERIFY(table->item(0, 3)->font().bold());
        QVERIFY(!table->item(0, 4)->font().bold());
        QCOMPARE(compare->findChild<QLabel*>(QStringLiteral("compareSummary"))->text(),
                 QStringLiteral("1 of the sessions carried bytes that are not known: they are "
                                "priced by time alone."));
        auto* progress = compare->findChild<QProgressBar*>(QStringLiteral("compareProgress"));
        QCOMPARE(progress->value(), progress->maximum());
    }

    // A volume allowance is the billing period's: a session of the period before the days
    // compared has used 2000 of its 3000 bytes, so of the 2000 that the compared session of 20
    // December carried, 1000 are over it: one block of 1000 bytes, 1.00. The session of unknown
    // bytes is priced by time alone, 0.
    void allowanceCountsThePeriodBeforeTheDays() {
        dir->write(QStringLiteral("Tariffs/volume.rst"),
                   "name=Volume\ndefault=(0,3600)\nper_volume=(1,1000)\nvolume_allowance=3000\n");
        {
            History::Store store(dir->file(QStringLiteral("History.sqlite")));
            store.add(session("2026-12-05T10:00:00", 60, 1, 1000));
        }
        CompareWindow* compare = opened();
        compare->setDays(QDate(2026, 12, 15), QDate(2026, 12, 31));
        compare->findChild<QPushButton*>(QStringLiteral("btnRunCompare"))->click();
        SOON_VERIFY(!compare->running());
        auto* table = compare->findChild<QTableWidget*>(QStringLiteral("compareTable"));
        int volume = -1;
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->horizontalHeaderItem(column)->text() == QStringLiteral("Volume"))
                volume = column;
        QVERIFY(volume >= 0);
        QCOMPARE(cell(compare, 0, 0), QStringLiteral("2026-12-01 to 2026-12-31"));
        QCOMPARE(cell(compare, 0, volume), QStringLiteral("Cheapest: 1.00, saves 11.00"));
    }

    // Cancel stops the work and leaves the window ready for the next comparison.
    void cancelKeepsTheWindowUsable() {
        CompareWindow* compare = opened();
        auto* run = compare->findChild<QPushButton*>(QStringLiteral("btnRunCompare"));
        run->click();
        QVERIFY(!run->isEnabled());
        compare->findChild<QPushButton*>(QStringLiteral("btnCancelCompare"))->click();
        QVERIFY(!compare->running());
        QVERIFY(run->isEnabled());
        QCOMPARE(compare->findChild<QLabel*>(QStringLiteral("compareSummary"))->text(),
                 QStringLiteral("The comparison was cancelled."));
        run->click();
        SOON_VERIFY(!compare->running());
        QCOMPARE(cell(compare, 3, 0), QStringLiteral("All"));
    }
};

QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
