// The History window's Chart page: the cost and the data per day of the chosen month and per
// month of its year, each with its budget as a line. The charts come from the chart module;
// without it a label of the same name stands in each one's place and says why.
#pragma once

#include <QWidget>

class CostChart;
class ShownMonth;

namespace HistoryOptions {
struct Options;
}

class ChartPage : public QWidget {
    Q_OBJECT
public:
    ChartPage(ShownMonth& shown, QWidget* parent);

    // The charts are drawn when they are seen: a month's switch need not wait for them.
    void showCharts();
    void markStale() { drawn = false; }
    void showIfStale();

private:
    // Null without the chart module.
    CostChart* dayChart = nullptr;
    CostChart* monthChart = nullptr;
    CostChart* dayDataChart = nullptr;
    CostChart* monthDataChart = nullptr;

    void showDays(const HistoryOptions::Options& options);
    void showMonths(const HistoryOptions::Options& options);

    ShownMonth& shown;
    bool drawn = false; // the charts show the chosen month and year
};
