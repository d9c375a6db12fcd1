// A bar chart of costs (per day of a month, per month of a year) with the budget as a line.
// The charts live in a module of their own (src/chart/, tolvaro-chart.so) that the History
// window loads when it is first built: the chart library, and the OpenGL ones it pulls in,
// would otherwise be loaded at every start, and most runs never show a chart. This is all the
// program knows of them.
#pragma once

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

class QFont;
class QWidget;

class CostChart {
public:
    virtual ~CostChart() = default;
    // The widget that shows the chart. It owns the chart: deleting it deletes the chart.
    virtual QWidget* widget() = 0;
    // One bar per category; the budget line is drawn at its height across all of them.
    virtual void show(const QString& title, const QStringList& categories,
                      const std::vector<double>& costs, std::optional<double> budget,
                      const QString& budgetLabel) = 0;
};

// The module's root object.
class CostChartMaker {
public:
    virtual ~CostChartMaker() = default;
    // A chart that draws its texts in font: it draws them itself, so it does not take the
    // window's font as other controls do.
    virtual CostChart* create(const QFont& font) = 0;
};

#define TOLVARO_COST_CHART_MAKER_IID "org.tolvaro.CostChartMaker/1"
Q_DECLARE_INTERFACE(CostChartMaker, TOLVARO_COST_CHART_MAKER_IID)
