// Which plan would have been cheapest: the history's sessions of a stretch of days priced under
// every ruleset of the Tariffs folder and the Settings dialog's tariff, as a table of billing
// periods by plans (the cheapest marked, each plan's saving against what was paid) and a chart
// of the totals per period. The pricing runs on a thread of its own over copies of the
// sessions and plans, so the window stays usable and Cancel stops it.
#pragma once

#include "tariff/plancomparison.h"

#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
namespace HistoryOptions {
class Reader;
}

// Bars of each plan's total per billing period.
class ComparisonChart : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonChart(QWidget* parent = nullptr);
    void setComparison(const PlanComparison& comparison);
    QSize sizeHint() const override { return {480, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList plans;
    QList<QDate> periods;
    QList<QList<double>> totals; // per period, per plan
};

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    CompareWindow(HistoryOptions::Reader& options, QWidget* parent = nullptr);
    ~CompareWindow() override;

    // The Settings dialog's tariff, priced beside the rulesets; read from its file at first.
    void setSettingsPlan(const ComparedPlan& plan) { settingsPlan = plan; }
    void setDays(const QDate& first, const QDate& last);
    // Starts the comparison of the chosen days; cancels one running.
    void start();
    void cancel();
    bool running() const { return worker != nullptr; }
    const PlanComparison& comparison() const { return result; }

signals:
    void finished();

private:
    struct Work {
        std::atomic<qsizetype> done{0};
        std::atomic<qsizetype> total{0};
        std::atomic<bool> stop{false};
        std::atomic<bool> over{false};
        PlanComparison result;
    };
    HistoryOptions::Reader& options;
    ComparedPlan settingsPlan;
    std::shared_ptr<Work> work;
    std::unique_ptr<std::thread> worker;
    PlanComparison result;

    QList<ComparedSession> sessions(bool volumePriced, int* notPriced) const;
    void poll();
    void readSettingsPlan();
    QPushButton* createControls();
    void layOut(QPushButton* closeButton);
    void showComparison(const PlanComparison& comparison);
    void fillRow(int r, const QString& label, const ComparedTotals& sums);
    QString planCell(const ComparedTotals& sums, int plan) const;
    void noteUnknownBytes(const PlanComparison& comparison);

    QDateEdit* since = nullptr;
    QDateEdit* until = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* summary = nullptr;
    QTableWidget* table = nullptr;
    ComparisonChart* chart = nullptr;
    QTimer* poller = nullptr;
};
