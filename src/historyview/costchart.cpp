#include "historyview/costchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

CostChart::CostChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
}

void CostChart::show(const QString& title, const QStringList& categories,
                     const std::vector<double>& costs, std::optional<double> budget,
                     const QString& budgetLabel) {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis), delete axis;
    c->setTitle(title);

    auto* bars = new QBarSet(QStringLiteral("Cost"));
    for (double cost : costs)
        *bars << cost;
    auto* series = new QBarSeries;
    series->append(bars);
    c->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(categories);
    c->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);

    double top = costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end());
    if (budget) {
        // The line spans the whole width: from the left edge of the first bar to the right
        // edge of the last.
        auto* line = new QLineSeries;
        line->setName(budgetLabel);
        line->append(-0.5, *budget);
        line->append(double(categories.size()) - 0.5, *budget);
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        top = std::max(top, *budget);
    }
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->applyNiceNumbers();
}
