// The chart module's side of chart/costchart.h: the cost chart as a Qt Charts view, and
// the plugin object that makes it. The module links Qt alone; it holds none of the program's
// own code, whose process-wide state would otherwise exist twice.
#pragma once

#include "chart/costchart.h"

#include <QBarSet>
#include <QChartView>
#include <QFont>
#include <QLineSeries>
#include <QValueAxis>

class CostChartView : public QChartView, public CostChart {
    Q_OBJECT
public:
    explicit CostChartView(const QFont& font);
    QWidget* widget() override { return this; }
    void show(const QString& title, const QStringList& categories, const std::vector<double>& costs,
              std::optional<double> budget, const QString& budgetLabel) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The chart paints itself: it takes the colours of the widget's palette by hand, so that a
    // dark colour scheme gives a dark chart with light texts.
    void applyPalette();
    // The bars and the budget line of the shown categories take new heights.
    void replaceValues(const std::vector<double>& costs, std::optional<double> budget);
    // The bars, the axes and the budget line made anew for other categories.
    void rebuild(const QStringList& categories, const std::vector<double>& costs,
                 std::optional<double> budget, const QString& budgetLabel);

    const QFont textFont;
    QBarSet* bars = nullptr;
    QLineSeries* line = nullptr;
    QStringList shownCategories;
    QValueAxis* valueAxis = nullptr;
};

class CostChartPlugin : public QObject, public CostChartMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOLVARO_COST_CHART_MAKER_IID)
    Q_INTERFACES(CostChartMaker)
public:
    CostChart* create(const QFont& font) override { return new CostChartView(font); }
};
