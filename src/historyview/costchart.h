// A bar chart of costs (per day of a month, per month of a year) with the budget as a line.
#pragma once

#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QStringList>
#include <QValueAxis>
#include <optional>
#include <vector>

class CostChart : public QChartView {
    Q_OBJECT
public:
    explicit CostChart(QWidget* parent = nullptr);
    // One bar per category; the budget line is drawn at its height across all of them.
    void show(const QString& title, const QStringList& categories, const std::vector<double>& costs,
              std::optional<double> budget, const QString& budgetLabel);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The chart paints itself: it takes the colours of the widget's palette by hand, so that a
    // dark colour scheme gives a dark chart with light texts.
    void applyPalette();

    QBarSet* bars = nullptr;
    QLineSeries* line = nullptr;
    QStringList shownCategories;
    QValueAxis* valueAxis = nullptr;
};
