#include "chart/costchartview.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

CostChartView::CostChartView(const QFont& font) : textFont(font) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setAnimationOptions(QChart::NoAnimation);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setBackgroundRoundness(0);
    // The chart draws its texts itself: they get the font it is made with by hand.
    QFont title = textFont;
    title.setBold(true);
    chart()->setTitleFont(title);
    chart()->legend()->setFont(textFont);
    // Room for the title, a few value labels one above the other and the legend: lower, the
    // chart cuts its value labels to "..."; the page scrolls instead.
    setMinimumHeight(QFontMetrics(textFont).height() * 12);
    applyPalette();
}

void CostChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

void CostChartView::applyPalette() {
    const QPalette p = palette();
    QChart* c = chart();
    c->setBackgroundBrush(p.color(QPalette::Base));
    c->setTitleBrush(p.color(QPalette::Text));
    c->legend()->setLabelColor(p.color(QPalette::Text));
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(p.color(QPalette::Text));
        axis->setLinePenColor(p.color(QPalette::Mid));
        axis->setGridLineColor(p.color(QPalette::Mid));
    }
}

namespace {

// Thirty-one days' numbers do not fit under their bars: the first day's and every fifth day's
// do. Twelve months' names all do.
QAbstractAxis* categoryAxis(const QStringList& categories) {
    if (categories.size() > 12) {
        auto* sparse = new QCategoryAxis;
        sparse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        sparse->setRange(-0.5, double(categories.size()) - 0.5);
        for (qsizetype i = 0; i < categories.size(); ++i)
            if (i == 0 || (i + 1) % 5 == 0)
                sparse->append(categories[i], double(i));
        return sparse;
    }
    auto* all = new QBarCategoryAxis;
    all->append(categories);
    return all;
}

} // namespace

void CostChartView::show(const QString& title, const QStringList& categories,
                         const std::vector<double>& costs, std::optional<double> budget,
                         const QString& budgetLabel) {
    chart()->setTitle(title);
    // The same bars with other heights are changed in place: building a chart anew costs
    // many times more.
    const bool sameShape =
        bars && shownCategories == categories && bool(line) == budget.has_value();
    if (sameShape)
        replaceValues(costs, budget);
    else
        rebuild(categories, costs, budget, budgetLabel);
    const double top = std::max(costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end()),
                                budget.value_or(0));
    valueAxis->setRange(0, top > 0 ? top * 1.1 : 1);
    valueAxis->applyNiceNumbers();
    if (!sameShape)
        applyPalette(); // the new axes
}

void CostChartView::replaceValues(const std::vector<double>& costs, std::optional<double> budget) {
    for (qsizetype i = 0; i < qsizetype(costs.size()); ++i)
        bars->replace(i, costs[size_t(i)]);
    if (line)
        line->replace({{-0.5, *budget}, {double(shownCategories.size()) - 0.5, *budget}});
}

void CostChartView::rebuild(const QStringList& categories, const std::vector<double>& costs,
                            std::optional<double> budget, const QString& budgetLabel) {
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis), delete axis;

    bars = new QBarSet(tr("Cost"));
    for (double cost : costs)
        *bars << cost;
    auto* series = new QBarSeries;
    series->append(bars);
    c->addSeries(series);

    shownCategories = categories;
    QAbstractAxis* x = categoryAxis(categories);
    x->setLabelsFont(textFont);
    c->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = valueAxis = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.2f"));
    y->setLabelsFont(textFont);
    y->setTruncateLabels(false);
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);

    line = nullptr;
    if (budget) {
        // The line spans the whole width: from the left edge of the first bar to the right
        // edge of the last.
        line = new QLineSeries;
        line->setName(budgetLabel);
        line->append(-0.5, *budget);
        line->append(double(categories.size()) - 0.5, *budget);
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
}
