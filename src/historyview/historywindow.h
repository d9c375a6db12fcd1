// The History window: the sessions of a chosen month, totals per day, week, month and billing
// period with the estimate for the running period, the cost charts, the budget and its
// options, and the export to CSV. It reads the chosen month's sessions when the month is chosen,
// has the database add up every total, and keeps nothing once closed.
#pragma once

#include "history/session.h"
#include "history/statistics.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class CostChart;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class SessionTable;

namespace History {
class Store;
}
struct Settings;

// Money summed apart per currency symbol: sessions recorded under different symbols are never
// added up, and each sum is shown with its own symbol ("Rs. 57.96 + $ 3").
class MoneyPerSymbol {
public:
    void add(const QString& symbol, bool after, double amount);
    MoneyPerSymbol& operator+=(const MoneyPerSymbol& other);
    MoneyPerSymbol scaled(double factor) const;
    // The sums joined by " + "; without any, nothing in the symbol of the settings record.
    QString text(const Settings& today) const;

private:
    struct Sum {
        QString symbol;
        bool after = false;
        double amount = 0;
    };
    std::vector<Sum> sums; // in the order the symbols first come
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // An empty sum is shown in the currency of the settings record.
    HistoryWindow(History::Store& store, const Settings& settings, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    enum Tab { SessionsTab, TotalsTab, ChartTab, BudgetTab };
    enum TotalsPer { PerDay, PerWeek, PerMonth, PerBillingPeriod, PerTariff };

    void showMonth(const QDate& anyDayOfMonth);
    // Reads the history again.
    void refresh();
    // The running session as the meter follows it: the history holds its row as it began
    // until it ends, so its time online, bill and end come from here, at every tick.
    void showRunning(const History::SessionRecord& session);
    QDate month() const { return first; }
    void exportCsv();

signals:
    // The Tariffs button: the tariffs that price the sessions.
    void tariffsRequested();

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
    QTableView* sessionView = nullptr;
    QLabel* monthSummary = nullptr;
    QComboBox* totalsPer = nullptr;
    QTableWidget* totalsTable = nullptr;
    QLabel* estimate = nullptr;
    // Null without the chart module; a label of the same name then stands in each one's place.
    CostChart* dayChart = nullptr;
    CostChart* monthChart = nullptr;
    CostChart* dayDataChart = nullptr;
    CostChart* monthDataChart = nullptr;
    QSpinBox* periodStartDay = nullptr;
    QCheckBox* moneyBudgetSet = nullptr;
    QDoubleSpinBox* moneyBudget = nullptr;
    QCheckBox* timeBudgetSet = nullptr;
    QDoubleSpinBox* hoursBudget = nullptr;
    QCheckBox* volumeBudgetSet = nullptr;
    QDoubleSpinBox* volumeBudget = nullptr; // in GB
    QSpinBox* warnPercent = nullptr;
    QCheckBox* hangUpWhenSpent = nullptr;
    QCheckBox* notifyAtSessionEnd = nullptr;
    QPushButton* saveOptions = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* tariffsButton = nullptr;
    QPushButton* closeButton = nullptr;

    QWidget* createSessionsTab();
    QWidget* createTotalsTab();
    QWidget* createChartTab();
    QWidget* createBudgetTab();
    void loadOptions();
    void saveOptionsClicked();

    // The sums of a period: time online and sessions, and the money per currency symbol.
    struct Sums {
        History::Totals totals;
        MoneyPerSymbol money;
        Sums& operator+=(const Sums& other);
    };
    // The database's sums with the running session as the meter follows it.
    Sums sumsIn(const History::Period& period) const;
    Sums daySums(const QDate& dayOfShownMonth) const;
    // The months of the shown year, added up once for the year.
    Sums monthSums(int month);
    // The running session's share of a period; nothing when none runs.
    Sums runningShare(const History::Period& period) const;
    void showSummary();
    void showTariffTotals();
    void setTotalsRow(int row, const QString& name, const Sums& sums);
    void showTotals();
    void showCharts();
    void showEstimate();

    History::Store& store;
    const Settings& settings;
    QDate first; // the first day of the chosen month
    SessionTable* model = nullptr;
    QSortFilterProxyModel* sorted = nullptr;
    bool chartsShown = false;   // the charts show the chosen month and year
    int shownStartDay = 1;      // the billing period's first day, as the options were read
    int monthSumsYear = 0;      // the year monthSumsCache holds, 0 for none
    qint64 monthSumsExcept = 0; // the running row the cache leaves out
    std::array<Sums, 12> monthSumsCache;
    std::optional<History::SessionRecord> running;
    bool totalsStale = false; // the running session has moved on since the totals were shown
    FileChooser chooser;      // empty: the file dialog
};
