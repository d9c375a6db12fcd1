// The History window: the sessions of a chosen month, totals per day, week, month and billing
// period with the estimate for the running period, the cost charts, the budget and its
// options, and the export to CSV. It reads the chosen month's sessions when the month is chosen,
// has the database add up every total, and keeps nothing once closed. Each tab is a page of its
// own; the window holds the month they show and the controls around them.
#pragma once

#include "historyview/shownmonth.h"
#include "historyview/totalspage.h"

#include <QDate>
#include <QWidget>
#include <functional>

class BudgetPage;
class CarrierPage;
class ChartPage;
class MeterStore;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class SessionsPage;

struct Settings;
namespace History {
class Store;
}
namespace HistoryOptions {
class Reader;
}

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // An empty sum is shown in the currency of the settings record; the billing period and the
    // budget are read from the options. An export is written as the given meter files write.
    // Today and the boxes come from the given services.
    HistoryWindow(History::Store& store, const Settings& settings, HistoryOptions::Reader& options,
                  MeterStore& files, Platform::Services& services, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    enum Tab { SessionsTab, TotalsTab, ChartTab, BudgetTab, CarrierTab };
    // The choices of totalsPer, named as the window's own (HistoryWindow::PerDay).
    using enum TotalsPage::Per;

    void showMonth(const QDate& anyDayOfMonth);
    // Reads the history again.
    void refresh();
    // Reads the carrier's readings again (a balance was just read).
    void refreshReadings();
    // The running session as the meter follows it: the history holds its row as it began
    // until it ends, so its time online, bill and end come from here, at every tick.
    void showRunning(const History::SessionRecord& session);
    QDate month() const { return shown.first(); }
    void exportCsv();

signals:
    // The Tariffs button: the tariffs that price the sessions.
    void tariffsRequested();
    // The Check balance button: ask the carrier for the balance now.
    void balanceCheckRequested();

public:
    // Where the export goes: the file chooser's answer, empty for none. An empty chooser is
    // the file dialog.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser fileChooser);

signals:
    // The options in Tolvaro.conf have been saved.
    void optionsSaved();

private:
    // The controls, for the keyboard's and the tests' sake each named as its member.
    QTabWidget* tabs = nullptr;
    QPushButton* previousMonth = nullptr;
    QPushButton* nextMonth = nullptr;
    QLabel* monthLabel = nullptr;
    QLabel* importNote = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* tariffsButton = nullptr;
    QPushButton* btnCheckBalance = nullptr;
    QPushButton* closeButton = nullptr;

    SessionsPage* sessionsPage = nullptr;
    TotalsPage* totalsPage = nullptr;
    ChartPage* chartPage = nullptr;
    CarrierPage* carrierPage = nullptr;
    BudgetPage* budgetPage = nullptr;

    QHBoxLayout* createMonthRow();
    void createTabs();
    QHBoxLayout* createButtons();
    // Wider at the first show where the sessions' columns need it.
    void widenAtFirstShow();

    History::Store& store;
    MeterStore& meterFiles;
    Platform::Services& services;
    ShownMonth shown;
    FileChooser chooser; // empty: the file dialog
};
