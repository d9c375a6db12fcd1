// The History window driven as the user does: months chosen with its buttons, the table
// sorted by a click on a header, the totals of each kind of period, the estimate, the budget
// options written to Tolvaro.conf, and the export through the file chooser.
#include "files/settingsfile.h"
#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/logimport.h"
#include "history/options.h"
#include "historyview/historywindow.h"
#include "historyview/importprogress.h"
#include "platform/platform.h"
#include "support/historysample.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "tariff/tariff.h"
#include "texts/historytexts.h"
#include "window/openwindows.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace History;

namespace {

// The words of the history's own boxes and notifications, as the program has them.
const Texts::HistoryWords historyWords;

SessionRecord row(const QDateTime& start, qint64 seconds, double bill, const char* connection) {
    SessionRecord s = HistorySample::row(start, double(seconds), bill);
    s.connection = QString::fromLatin1(connection);
    return s;
}

// "Today" is 20 March 2026. Sessions in February and March; one runs over the midnight into
// 15 March, when a billing period that starts on the 15th begins.
struct Fixture {
    TempProgramDir program;
    Settings settings;
    Store store{historyPath()};
    TestServices services;
    HistoryOptions::Reader options{testFolders(), services, historyWords};
    Fixture() {
        program.writeDefaultSettings();
        SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks());
        services.wallClock = [] { return at(2026, 3, 20, 12); };
        store.add(row(at(2026, 2, 10, 20), 1800, 12.6, "ppp0"));
        store.add(row(at(2026, 3, 2, 9), 600, 5.04, "ppp0"));
        History::SessionRecord mobile = row(at(2026, 3, 14, 23), 7200, 50.4, "Mobile");
        mobile.bytesReceived = 4'500'000'000; // 1 h each side of midnight, as the bytes
        mobile.bytesSent = 120'000'000;
        store.add(mobile);
        store.add(row(at(2026, 3, 18, 8), 300, 2.52, "ppp0"));
    }
};

QString cell(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

int rowOf(const QTableWidget* table, const QString& name) {
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == name)
            return r;
    return -1;
}

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
private slots:
    // It opens on today's month; the buttons go back and forth a month at a time.
    void monthsByButtons() {
        Fixture f;
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* view = control<QTableView>(w, "sessionView");
        QCOMPARE(control<QLabel>(w, "monthLabel")->text(), QStringLiteral("March 2026"));
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(cell(view, 0, 0), QStringLiteral("2 Mar 2026"));
        QCOMPARE(cell(view, 1, 1), QStringLiteral("23:00:00"));
        QCOMPARE(cell(view, 1, 2), QStringLiteral("01:00:00"));
        QCOMPARE(cell(view, 1, 3), QStringLiteral("02:00:00"));
        QCOMPARE(cell(view, 1, 4), QStringLiteral("Rs. 50.4"));
        QCOMPARE(cell(view, 1, 5), QStringLiteral("Mobile"));
        QCOMPARE(cell(view, 1, 7), QStringLiteral("4.50 GB"));
        QCOMPARE(cell(view, 1, 8), QStringLiteral("120 MB"));
        QCOMPARE(cell(view, 0, 7), QStringLiteral("unknown")); // no count, which is not 0
        QTest::mouseClick(control<QPushButton>(w, "previousMonth"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(w, "monthLabel")->text(), QStringLiteral("February 2026"));
        QCOMPARE(view->model()->rowCount(), 1);
        QTest::mouseClick(control<QPushButton>(w, "previousMonth"), Qt::LeftButton);
        QCOMPARE(view->model()->rowCount(), 0);
        QCOMPARE(w.month(), QDate(2026, 1, 1));
        for (int i = 0; i < 13; ++i)
            QTest::mouseClick(control<QPushButton>(w, "nextMonth"), Qt::LeftButton);
        QCOMPARE(w.month(), QDate(2027, 2, 1)); // over the year's end, and back
        w.showMonth(QDate(2026, 3, 31));
        QCOMPARE(view->model()->rowCount(), 3);
        // A session added while the one window is open shows when it is asked for again.
        OpenWindows windows(meterFiles(), f.services);
        HistoryWindow* shown = windows.showHistory(f.store, f.settings, f.options);
        auto* table = control<QTableView>(*shown, "sessionView");
        QCOMPARE(table->model()->rowCount(), 3);
        f.store.add(row(at(2026, 3, 19, 7), 60, 1.26, "ppp0"));
        QCOMPARE(windows.showHistory(f.store, f.settings, f.options), shown);
        QCOMPARE(table->model()->rowCount(), 4);
    }

    // A click on a header sorts by the column's value, not by its text ("Rs. 5.04" comes
    // after "Rs. 50.4" as text).
    void sortsByValue() {
        Fixture f;
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* view = control<QTableView>(w, "sessionView");
        view->sortByColumn(4, Qt::AscendingOrder);
        QCOMPARE(cell(view, 0, 4), QStringLiteral("Rs. 2.52"));
        QCOMPARE(cell(view, 1, 4), QStringLiteral("Rs. 5.04"));
        QCOMPARE(cell(view, 2, 4), QStringLiteral("Rs. 50.4"));
        view->sortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(cell(view, 0, 3), QStringLiteral("02:00:00"));
        view->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(cell(view, 0, 0), QStringLiteral("18 Mar 2026"));
        view->sortByColumn(7, Qt::DescendingOrder);
        QCOMPARE(cell(view, 0, 7), QStringLiteral("4.50 GB"));
    }

    // At the window's default size the sessions' table shows every column whole, without
    // scrolling sideways, and the window fits an 800 pixel wide screen: the date, the times, a
    // running quick start ("quick start (running)") and byte counts as long as "998 MB", each
    // as wide as its header's text too.
    void sessionColumnsFit() {
        Fixture f;
        SessionRecord quick = row(at(2026, 3, 19, 21), 0, 1234.56, "Phone hotspot");
        quick.how = History::HowStarted::QuickStart;
        quick.ended = HowEnded::Open;
        f.store.add(quick);
        SessionRecord heavy = row(at(2026, 3, 19, 8), 3000, 123.45, "ppp0");
        heavy.how = History::HowStarted::ByHand;
        heavy.bytesReceived = 998'000'000;
        heavy.bytesSent = 888'800'000;
        f.store.add(heavy);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* view = control<QTableView>(w, "sessionView");
        QHeaderView* header = view->horizontalHeader();
        int sum = 0;
        QStringList cut;
        for (int c = 0; c < header->count(); ++c) {
            const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
            const int needed =
                std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c),
                         header->fontMetrics().horizontalAdvance(title) +
                             2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin));
            sum += needed;
            if (c + 1 < header->count() && view->columnWidth(c) < needed)
                cut << QStringLiteral("%1: %2 px of %3")
                           .arg(view->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(view->columnWidth(c))
                           .arg(needed);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY2(w.width() <= 790, qPrintable(QStringLiteral("%1 px wide").arg(w.width())));
        QVERIFY2(header->length() <= view->viewport()->width() && sum <= view->viewport()->width(),
                 qPrintable(QStringLiteral("columns of %1 px (%2 needed) in %3 px")
                                .arg(header->length())
                                .arg(sum)
                                .arg(view->viewport()->width())));
        if (const QString dir = qEnvironmentVariable("SCREENSHOT_DIR"); !dir.isEmpty())
            w.grab().save(dir + QStringLiteral("/history-sessions-fit.png"));
    }

    // The import's window: up once the import has taken its moment, following the percent,
    // gone at the end; Cancel asks the import to stop.
    void importProgressWindow() {
        const auto shown = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
                    return d;
            return static_cast<QProgressDialog*>(nullptr);
        };
        const History::ImportProgress progress = ::importProgressWindow(0);
        QVERIFY(progress(0));
        QProgressDialog* dialog = shown();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tolvaro History"));
        QCOMPARE(dialog->labelText(),
                 QStringLiteral("Reading the sessions of the log into the history..."));
        QVERIFY(progress(37));
        QCOMPARE(dialog->value(), 37);
        QVERIFY(progress(100));
        SOON_VERIFY(!shown());

        QVERIFY(progress(0)); // the next import
        dialog = shown();
        QVERIFY(dialog);
        dialog->cancel();
        QVERIFY(!progress(12));
        SOON_VERIFY(!shown());

        // An import quicker than the moment shows nothing.
        const History::ImportProgress later = ::importProgressWindow(60'000);
        QVERIFY(later(0) && later(50) && later(100));
        QVERIFY(!shown());
    }

    // Each kind of period, with the session over midnight split by the second.
    void totals_data() {
        QTest::addColumn<int>("per");
        QTest::addColumn<int>("startDay");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("received"); // unknown where no session's bytes are known
        QTest::newRow("day before midnight") << int(HistoryWindow::PerDay) << 1 << "Sat 14 Mar 2026"
                                             << "Rs. 25.2"
                                             << "01:00:00"
                                             << "2.25 GB";
        QTest::newRow("day after midnight") << int(HistoryWindow::PerDay) << 1 << "Sun 15 Mar 2026"
                                            << "Rs. 25.2"
                                            << "01:00:00"
                                            << "2.25 GB";
        QTest::newRow("week from Monday 9 March, Saturday and Sunday")
            << int(HistoryWindow::PerWeek) << 1 << "Week 11, from 9 Mar 2026"
            << "Rs. 50.4"
            << "02:00:00"
            << "4.50 GB";
        QTest::newRow("week from Monday 16 March")
            << int(HistoryWindow::PerWeek) << 1 << "Week 12, from 16 Mar 2026"
            << "Rs. 2.52"
            << "00:05:00"
            << "unknown";
        QTest::newRow("month") << int(HistoryWindow::PerMonth) << 1 << "March 2026"
                               << "Rs. 57.96"
                               << "02:15:00"
                               << "4.50 GB";
        QTest::newRow("billing period from the 1st")
            << int(HistoryWindow::PerBillingPeriod) << 1 << "1 Mar 2026 to 31 Mar 2026"
            << "Rs. 57.96"
            << "02:15:00"
            << "4.50 GB";
        QTest::newRow("billing period from the 15th, before")
            << int(HistoryWindow::PerBillingPeriod) << 15 << "15 Feb 2026 to 14 Mar 2026"
            << "Rs. 30.24"
            << "01:10:00"
            << "2.25 GB";
        QTest::newRow("billing period from the 15th, after")
            << int(HistoryWindow::PerBillingPeriod) << 15 << "15 Mar 2026 to 14 Apr 2026"
            << "Rs. 27.72"
            << "01:05:00"
            << "2.25 GB";
    }
    void totals() {
        QFETCH(int, per);
        QFETCH(int, startDay);
        QFETCH(QString, period);
        Fixture f;
        HistoryOptions::Options o;
        o.periodStartDay = startDay;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(per);
        auto* table = control<QTableWidget>(w, "totalsTable");
        const int r = rowOf(table, period);
        QVERIFY2(r >= 0, qPrintable(period));
        QTEST(table->item(r, 3)->text(), "money");
        QTEST(table->item(r, 2)->text(), "time");
        QTEST(table->item(r, 4)->text(), "received");
    }

    // The month's sums for each tariff, each ruleset's in its own currency.
    void totalsPerTariff() {
        Fixture f;
        SessionRecord night = row(at(2026, 3, 20, 1), 600, 0.75, "ppp0");
        night.tariff = QStringLiteral("Night");
        night.symbol = QStringLiteral("EUR");
        night.symbolAfter = true;
        f.store.add(night);
        f.store.add(row(at(2026, 2, 20, 1), 600, 9, "ppp0")); // another month
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(HistoryWindow::PerTariff);
        auto* table = control<QTableWidget>(w, "totalsTable");
        QCOMPARE(table->rowCount(), 3);
        const int night_ = rowOf(table, QStringLiteral("Night"));
        const int settings = rowOf(table, QStringLiteral("The Settings dialog's tariff"));
        QVERIFY(night_ >= 0 && settings >= 0);
        QCOMPARE(table->item(night_, 1)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(night_, 3)->text(), QStringLiteral("0.75 EUR"));
        QCOMPARE(table->item(settings, 1)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(settings, 3)->text(), QStringLiteral("Rs. 57.96"));
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Rs. 57.96 + 0.75 EUR"));
    }

    // The running period so far, and its estimate plainly called one.
    void estimate() {
        Fixture f;
        HistoryOptions::Options o;
        o.periodStartDay = 15;
        o.moneyBudget = 100;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        const QString text = control<QLabel>(w, "estimate")->text();
        // 15 to 20 March: six days begun of 31; so far Rs. 25.2 + 2.52.
        QVERIFY2(text.contains(QStringLiteral("day 6 of 31")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("So far: 01:05:00 online, Rs. 27.72")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Estimate for the whole period at the same pace: "
                                              "05:35:50 online, Rs. 143.22")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Budget used: 28 %")), qPrintable(text));
    }

    // A session a kill ended, whose end nothing measured, says so in its end and time online.
    void killedSessionEndUnknown() {
        Fixture f;
        SessionRecord killed = row(at(2026, 3, 20, 11), 0, 1.26, "ppp0");
        killed.ended = HowEnded::Recovered;
        killed.endKnown = false;
        f.store.add(killed);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* view = control<QTableView>(w, "sessionView");
        QCOMPARE(view->model()->rowCount(), 4);
        QCOMPARE(cell(view, 3, 2), QStringLiteral("unknown"));
        QCOMPARE(cell(view, 3, 3), QStringLiteral("unknown"));
        QCOMPARE(cell(view, 3, 4), QStringLiteral("Rs. 1.26"));
    }

    // A running session's row holds its start until it ends: the window shows it as running,
    // with the time and bill the meter has followed it to, in the table and in every sum.
    void runningSession() {
        Fixture f;
        SessionRecord open = row(at(2026, 3, 20, 11), 0, 1.26, "ppp0");
        open.ended = HowEnded::Open;
        open.id = f.store.add(open);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* view = control<QTableView>(w, "sessionView");
        QCOMPARE(view->model()->rowCount(), 4);
        QCOMPARE(cell(view, 3, 2), QStringLiteral("running"));
        QVERIFY(cell(view, 3, 6).endsWith(QStringLiteral("(running)")));

        SessionRecord followed = open;
        followed.setEnd(at(2026, 3, 20, 11, 30));
        followed.seconds = 1800;
        followed.bill = 12.6;
        w.showRunning(followed);
        QCOMPARE(cell(view, 3, 2), QStringLiteral("running"));
        QCOMPARE(cell(view, 3, 3), QStringLiteral("00:30:00"));
        QCOMPARE(cell(view, 3, 4), QStringLiteral("Rs. 12.6"));
        const QString summary = control<QLabel>(w, "monthSummary")->text();
        QVERIFY2(summary.contains(QStringLiteral("4 sessions begun this month; in it 02:45:00 "
                                                 "online, Rs. 70.56, 4.50 GB received, 120 MB "
                                                 "sent.")),
                 qPrintable(summary));
        auto* totals = control<QTableWidget>(w, "totalsTable");
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(HistoryWindow::PerDay);
        control<QTabWidget>(w, "tabs")->setCurrentIndex(HistoryWindow::TotalsTab);
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("Fri 20 Mar 2026")), 3)->text(),
                 QStringLiteral("Rs. 12.6"));
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(HistoryWindow::PerMonth);
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("March 2026")), 3)->text(),
                 QStringLiteral("Rs. 70.56"));
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(HistoryWindow::PerWeek);
        QCOMPARE(
            totals->item(rowOf(totals, QStringLiteral("Week 12, from 16 Mar 2026")), 3)->text(),
            QStringLiteral("Rs. 15.12"));
        QVERIFY2(control<QLabel>(w, "estimate")->text().contains(QStringLiteral("Rs. 70.56")),
                 qPrintable(control<QLabel>(w, "estimate")->text()));

        // Once it has ended, the stored row holds its end and the window reads it again.
        f.store.complete(open.id, at(2026, 3, 20, 11, 40), 2400, 15.12, HowEnded::Stopped);
        w.refresh();
        QCOMPARE(cell(view, 3, 2), QStringLiteral("11:40:00"));
        QCOMPARE(cell(view, 3, 3), QStringLiteral("00:40:00"));
        QCOMPARE(cell(view, 3, 4), QStringLiteral("Rs. 15.12"));
    }

    // Sessions recorded under different currency symbols are summed per symbol, each sum with
    // its own symbol, in the month's line, the totals and the estimate.
    void sumsPerSymbol() {
        Fixture f;
        SessionRecord dollars = row(at(2026, 3, 19, 10), 600, 3, "ppp0");
        dollars.symbol = QStringLiteral("$");
        f.store.add(dollars);
        SessionRecord euros = row(at(2026, 3, 19, 12), 600, 1.5, "ppp0");
        euros.symbol = QStringLiteral("EUR");
        euros.symbolAfter = true;
        f.store.add(euros);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        const QString summary = control<QLabel>(w, "monthSummary")->text();
        QVERIFY2(summary.endsWith(QStringLiteral("online, Rs. 57.96 + $ 3 + 1.5 EUR, 4.50 GB "
                                                 "received, 120 MB sent.")),
                 qPrintable(summary));
        auto* totals = control<QTableWidget>(w, "totalsTable");
        control<QComboBox>(w, "totalsPer")->setCurrentIndex(HistoryWindow::PerDay);
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("Thu 19 Mar 2026")), 3)->text(),
                 QStringLiteral("$ 3 + 1.5 EUR"));
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("Wed 18 Mar 2026")), 3)->text(),
                 QStringLiteral("Rs. 2.52"));
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("Tue 17 Mar 2026")), 3)->text(),
                 QStringLiteral("Rs. 0"));
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("All of the above")), 3)->text(),
                 QStringLiteral("Rs. 57.96 + $ 3 + 1.5 EUR"));
        const QString estimate = control<QLabel>(w, "estimate")->text();
        QVERIFY2(estimate.contains(QStringLiteral("So far: 02:35:00 online, Rs. 57.96 + $ 3 + "
                                                  "1.5 EUR.")),
                 qPrintable(estimate));
    }

    // The budget tab writes its options to Tolvaro.conf, and shows them again when reopened.
    void budgetOptions() {
        Fixture f;
        HistoryOptions::Options metered; // the Tariffs window's part of the file stays
        metered.meterMeteredConnections = true;
        QVERIFY(HistoryOptions::save(testFolders(), metered).ok());
        {
            HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
            QVERIFY(!control<QCheckBox>(w, "moneyBudgetSet")->isChecked());
            QCOMPARE(control<QSpinBox>(w, "warnPercent")->value(), 80);
            control<QSpinBox>(w, "periodStartDay")->setValue(28);
            control<QCheckBox>(w, "timeBudgetSet")->setChecked(true);
            control<QDoubleSpinBox>(w, "hoursBudget")->setValue(12.5);
            control<QSpinBox>(w, "warnPercent")->setValue(90);
            control<QCheckBox>(w, "hangUpWhenSpent")->setChecked(true);
            QVERIFY(!control<QDoubleSpinBox>(w, "volumeBudget")->isEnabled());
            QVERIFY(!control<QCheckBox>(w, "volumeFollowsCarrier")->isEnabled());
            control<QCheckBox>(w, "volumeBudgetSet")->setChecked(true);
            control<QDoubleSpinBox>(w, "volumeBudget")->setValue(2.5);
            control<QCheckBox>(w, "volumeFollowsCarrier")->setChecked(true);
            QTest::mouseClick(control<QPushButton>(w, "saveOptions"), Qt::LeftButton);
        }
        HistoryOptions::Options expected;
        expected.periodStartDay = 28;
        expected.hoursBudget = 12.5;
        expected.volumeBudget = 2'500'000'000;
        expected.volumeFollowsCarrier = true;
        expected.meterMeteredConnections = true;
        expected.warnPercent = 90;
        expected.hangUpWhenSpent = true;
        QCOMPARE(f.program.read("Tolvaro.conf"), HistoryOptions::fileBytes(expected));
        HistoryWindow again(f.store, f.settings, f.options, meterFiles(), f.services);
        QCOMPARE(control<QSpinBox>(again, "periodStartDay")->value(), 28);
        QVERIFY(control<QCheckBox>(again, "timeBudgetSet")->isChecked());
        QVERIFY(control<QDoubleSpinBox>(again, "hoursBudget")->isEnabled());
        QVERIFY(!control<QDoubleSpinBox>(again, "moneyBudget")->isEnabled());
        QCOMPARE(control<QDoubleSpinBox>(again, "volumeBudget")->value(), 2.5);
        QVERIFY(control<QCheckBox>(again, "volumeFollowsCarrier")->isChecked());
        QCOMPARE(HistoryOptions::Reader(testFolders(), f.services, historyWords).load(),
                 expected); // the file reads back as written
    }

    // The Carrier tab shows the last reading of each SIM beside that SIM's own sessions, the
    // newest first and each named by its SIM when there are two; with one SIM it is not named.
    void carrierTabShowsEachSim() {
        Fixture f;
        auto reading = [&f](int hour, const QString& sim, const QString& text) {
            f.store.addReading({at(2026, 3, 20, hour), sim, "26201", "Mock Telecom", false, text,
                                readCarrierReply(text)});
        };
        reading(8, "aa", "Your balance is 20.00 EUR.");
        {
            HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
            QCOMPARE(control<QLabel>(w, "lastReading")->text(),
                     QStringLiteral("Carrier: 20.00 EUR left (read 08:00)."));
        }
        reading(9, "bb", "Your balance is 9.00 EUR.");
        History::SessionRecord onAa = row(at(2026, 3, 20, 9), 600, 1.5, "Mobile");
        onAa.sim = QStringLiteral("aa");
        f.store.add(onAa);
        reading(10, "aa", "Your balance is 18.40 EUR.");
        reading(11, "bb", "Your balance is 8.20 EUR.");
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        QCOMPARE(control<QLabel>(w, "lastReading")->text(),
                 QStringLiteral("SIM bb: Carrier: 8.20 EUR left (read 11:00). Since 09:00: "
                                "carrier 0.80 EUR, Tolvaro 0.00 EUR\n"
                                "SIM aa: Carrier: 18.40 EUR left (read 10:00). Since 08:00: "
                                "carrier 1.60 EUR, Tolvaro 1.50 EUR"));
        QCOMPARE(control<QTableWidget>(w, "carrierReadings")->rowCount(), 4);
    }

    // The export writes the whole history where the chooser says; no choice writes nothing;
    // a folder that cannot be written is reported and leaves nothing behind.
    void exportToCsv() {
        Fixture f;
        TestServices boxes(&f.services);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), boxes);
        QString chosen;
        w.setFileChooser([&](QWidget*) { return chosen; });
        QTest::mouseClick(control<QPushButton>(w, "exportButton"), Qt::LeftButton);
        QVERIFY(boxes.shown.isEmpty());
        chosen = f.program.file("out.csv");
        QTest::mouseClick(control<QPushButton>(w, "exportButton"), Qt::LeftButton);
        QCOMPARE(f.program.read("out.csv"), csvBytes(f.store));
        chosen = f.program.file("no such folder/out.csv");
        QTest::mouseClick(control<QPushButton>(w, "exportButton"), Qt::LeftButton);
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("History")});
        w.setFileChooser({});
    }

    // What a screen reader says for each control that takes the focus, and which label it
    // reads with a field; the budget's amounts stand beside check boxes, not labels, and are
    // named themselves.
    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("previousMonth") << "Previous month"
                                       << "";
        QTest::newRow("nextMonth") << "Next month"
                                   << "";
        QTest::newRow("tabs") << "History pages"
                              << "";
        QTest::newRow("sessionView") << "Sessions of the month shown"
                                     << "";
        // A combo box says its choice; its label says what the choice is of.
        QTest::newRow("totalsPer") << "Per day of the month"
                                   << "Sho&w totals:";
        QTest::newRow("totalsTable") << "Totals"
                                     << "";
        QTest::newRow("dayChart") << "Chart of the cost per day"
                                  << "";
        QTest::newRow("monthChart") << "Chart of the cost per month"
                                    << "";
        QTest::newRow("periodStartDay") << "Day of the month the billing period starts on"
                                        << "Billing period starts on &day:";
        QTest::newRow("moneyBudgetSet") << "Budget in money"
                                        << "";
        QTest::newRow("moneyBudget") << "Budget in money per billing period"
                                     << "";
        QTest::newRow("timeBudgetSet") << "Budget in time online"
                                       << "";
        QTest::newRow("hoursBudget") << "Budget in hours online per billing period"
                                     << "";
        QTest::newRow("warnPercent") << "Warn at this share of the budget"
                                     << "&Warn at:";
        QTest::newRow("hangUpWhenSpent") << "Hang up when the budget is spent"
                                         << "";
        QTest::newRow("notifyAtSessionEnd") << "Show a notification at the end of every session"
                                            << "";
        QTest::newRow("volumeFollowsCarrier")
            << "Take the data left from the carrier's last reading"
            << "";
        QTest::newRow("saveOptions") << "Apply the budget options"
                                     << "";
        QTest::newRow("exportButton") << "Export the whole history to CSV"
                                      << "";
        QTest::newRow("closeButton") << "Close the History window"
                                     << "";
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        Fixture f;
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* widget = control<QWidget>(w, QTest::currentDataTag());
        QCOMPARE(accessibleName(widget), name);
        QStringList labelledBy;
        for (auto* l : w.findChildren<QLabel*>())
            if (l->buddy() == widget)
                labelledBy << l->text();
        QCOMPARE(labelledBy.join(u'|'), label);
    }

    // A log too large to import is told of above the sessions it left out, and only then.
    void tellsOfSkippedLog() {
        Fixture f;
        {
            HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
            QVERIFY(!control<QLabel>(w, "importNote")->isVisibleTo(&w));
        }
        f.program.write("Log.txt", "");
        QFile log(f.program.file("Log.txt"));
        QVERIFY(log.resize(ImportLimit + 1));
        reconcile(f.store, f.program.file("Log.txt"));
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        const QLabel* note = control<QLabel>(w, "importNote");
        QVERIFY(note->isVisibleTo(&w));
        QCOMPARE(note->text(), Texts::skippedLogNote(f.store));
        QVERIFY2(note->text().contains(f.program.file("Log.txt")), qPrintable(note->text()));
    }

    // Under a dark scheme the charts are dark too, their texts readable on them.
    void chartsFollowColourScheme() {
        Fixture f;
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        w.setPalette(darkPalette());
        control<QTabWidget>(w, "tabs")->setCurrentIndex(HistoryWindow::ChartTab);
        for (const char* name : {"dayChart", "monthChart"}) {
            const QChart* chart = control<QChartView>(w, name)->chart();
            const QColor ground = chart->backgroundBrush().color();
            QCOMPARE(ground, darkPalette().color(QPalette::Base));
            QVERIFY(contrastRatio(chart->titleBrush().color(), ground) >= 4.5);
            QVERIFY(contrastRatio(chart->legend()->labelColor(), ground) >= 4.5);
            for (const QAbstractAxis* axis : chart->axes())
                QVERIFY(contrastRatio(axis->labelsColor(), ground) >= 4.5);
        }
    }

    // The charts: a bar per day of the month and per month of the year, the budget a line.
    void charts() {
        Fixture f;
        HistoryOptions::Options o;
        o.moneyBudget = 62;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        control<QTabWidget>(w, "tabs")->setCurrentIndex(HistoryWindow::ChartTab);
        for (const char* name : {"dayChart", "monthChart"}) {
            const QList<QAbstractSeries*> series = control<QChartView>(w, name)->chart()->series();
            QCOMPARE(series.size(), 2);
            QCOMPARE(series[1]->name().startsWith(QStringLiteral("Budget")), true);
        }
        const auto* days =
            static_cast<QBarSeries*>(control<QChartView>(w, "dayChart")->chart()->series()[0]);
        QCOMPARE(days->barSets()[0]->count(), 31);
        QCOMPARE(days->barSets()[0]->at(14), 25.2);
        const auto* line =
            static_cast<QLineSeries*>(control<QChartView>(w, "dayChart")->chart()->series()[1]);
        QCOMPARE(line->at(0).y(), 2.0); // 62 over 31 days
        QVERIFY(HistoryOptions::save(testFolders(), {}).ok());
        w.showMonth(w.month());
        QCOMPARE(control<QChartView>(w, "monthChart")->chart()->series().size(), 1);
    }

    // Seen again once the running session has moved on, the charts show its bill as the meter
    // followed it, their bars changed in place and the budget line where it was.
    void chartsFollowRunningSession() {
        Fixture f;
        HistoryOptions::Options o;
        o.moneyBudget = 62;
        QVERIFY(HistoryOptions::save(testFolders(), o).ok());
        SessionRecord open = row(at(2026, 3, 20, 11), 0, 1.26, "ppp0");
        open.ended = HowEnded::Open;
        open.id = f.store.add(open);
        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), f.services);
        auto* tabs = control<QTabWidget>(w, "tabs");
        tabs->setCurrentIndex(HistoryWindow::ChartTab);
        const auto bar = [&](const char* name, int index) {
            const QChart* chart = control<QChartView>(w, name)->chart();
            return static_cast<QBarSeries*>(chart->series()[0])->barSets()[0]->at(index);
        };
        QCOMPARE(bar("dayChart", 19), 1.26);
        QCOMPARE(bar("monthChart", 2), 59.22);

        SessionRecord followed = open;
        followed.setEnd(at(2026, 3, 20, 11, 30));
        followed.seconds = 1800;
        followed.bill = 12.6;
        w.showRunning(followed);
        tabs->setCurrentIndex(HistoryWindow::TotalsTab);
        tabs->setCurrentIndex(HistoryWindow::ChartTab);
        QCOMPARE(bar("dayChart", 19), 12.6);
        QCOMPARE(bar("monthChart", 2), 70.56);
        const QList<QAbstractSeries*> series =
            control<QChartView>(w, "dayChart")->chart()->series();
        QCOMPARE(series.size(), 2);
        QCOMPARE(static_cast<QLineSeries*>(series[1])->at(0).y(), 2.0);
        QVERIFY(HistoryOptions::save(testFolders(), {}).ok());
    }

    // Without a chart module it can load, the window works as ever; where each chart would
    // be, a label says why there is none. The module is looked for beside the program, in
    // ../lib/tolvaro/plugins and in Qt's library paths, here a folder that holds no module, a
    // file of that name that is no plugin, or a plugin that is not the chart module.
    void withoutChartModule_data() {
        QTest::addColumn<QString>("module"); // what stands in the folder as tolvaro-chart.so
        QTest::addColumn<QString>("why");
        QTest::newRow("absent") << ""
                                << "tolvaro-chart.so is in none of";
        QTest::newRow("no plugin") << "text"
                                   << "is not a valid Qt plugin";
        QTest::newRow("another plugin") << "svg"
                                        << "is not the chart module";
    }
    void withoutChartModule() {
        QFETCH(QString, module);
        QFETCH(QString, why);
        Fixture f;
        TestServices boxes(&f.services);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("tolvaro-chart.so"));
        QFile stray(file);
        if (module == u"text")
            QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write("not a library") > 0);
        else if (module == u"svg")
            QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                    QStringLiteral("/imageformats/libqsvg.so"),
                                file));
        const QStringList paths = QCoreApplication::libraryPaths();
        const auto restore = qScopeGuard([&] { QCoreApplication::setLibraryPaths(paths); });
        QCoreApplication::setLibraryPaths({folder.path()});

        HistoryWindow w(f.store, f.settings, f.options, meterFiles(), boxes);
        control<QTabWidget>(w, "tabs")->setCurrentIndex(HistoryWindow::ChartTab);
        for (const char* name : {"dayChart", "monthChart"}) {
            const QString text = control<QLabel>(w, name)->text();
            QVERIFY2(text.startsWith(QStringLiteral("The chart cannot be shown: ")) &&
                         text.contains(why) && text.contains(folder.path()),
                     qPrintable(text));
        }
        QCOMPARE(control<QTableView>(w, "sessionView")->model()->rowCount(), 3);
        const auto* totals = control<QTableWidget>(w, "totalsTable");
        QCOMPARE(totals->item(rowOf(totals, QStringLiteral("All of the above")), 3)->text(),
                 QStringLiteral("Rs. 57.96"));
        control<QCheckBox>(w, "moneyBudgetSet")->setChecked(true);
        QTest::mouseClick(control<QPushButton>(w, "saveOptions"), Qt::LeftButton);
        QVERIFY(HistoryOptions::Reader(testFolders(), boxes, historyWords)
                    .load()
                    .moneyBudget.has_value());
        const QString chosen = f.program.file("out.csv");
        w.setFileChooser([&](QWidget*) { return chosen; });
        QTest::mouseClick(control<QPushButton>(w, "exportButton"), Qt::LeftButton);
        w.setFileChooser({});
        QCOMPARE(f.program.read("out.csv"), csvBytes(f.store));
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(HistoryOptions::save(testFolders(), {}).ok());
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
