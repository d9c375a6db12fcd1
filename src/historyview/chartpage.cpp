#include "historyview/chartpage.h"

#include "chart/costchart.h"
#include "history/options.h"
#include "historyview/chartmodule.h"
#include "historyview/shownmonth.h"
#include "platform/platform.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

using Windowing::named;

namespace {

// The volume budget in megabytes, received and sent together, as an allowance counts it.
std::optional<double> volumeInMegabytes(const HistoryOptions::Options& o) {
    if (!o.volumeBudget)
        return std::nullopt;
    return double(*o.volumeBudget) / 1e6;
}

} // namespace

ChartPage::ChartPage(ShownMonth& s, QWidget* parent) : QWidget(parent), shown(s) {
    auto* layout = new QVBoxLayout(this);
    QString why;
    CostChartMaker* maker = ChartModule::load(why);
    // Without the module the rest of the window works as ever; where each chart would be, a
    // label says why there is none.
    const auto place = [&](CostChart*& chart, const char* name, const QString& accessible) {
        QWidget* placed = nullptr;
        if (maker) {
            chart = maker->create(Windowing::desktopFont());
            placed = chart->widget();
        } else {
            auto* label = new QLabel(tr("The chart cannot be shown: %1").arg(why));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            placed = label;
        }
        layout->addWidget(named(placed, name, accessible), 1);
    };
    place(dayChart, "dayChart", tr("Chart of the cost per day"));
    place(monthChart, "monthChart", tr("Chart of the cost per month"));
    place(dayDataChart, "dayDataChart", tr("Chart of the data per day"));
    place(monthDataChart, "monthDataChart", tr("Chart of the data per month"));
}

void ChartPage::showCharts() {
    drawn = true;
    if (!dayChart)
        return; // no chart module
    const HistoryOptions::Options o = shown.options().load();
    showDays(o);
    showMonths(o);
}

void ChartPage::showIfStale() {
    if (!drawn)
        showCharts();
}

void ChartPage::showDays(const HistoryOptions::Options& o) {
    const QDate first = shown.first();
    QStringList days;
    std::vector<double> dayCosts, dayData;
    for (QDate d = first; d < first.addMonths(1); d = d.addDays(1)) {
        days << QString::number(d.day());
        const History::Totals t = shown.daySums(d).totals;
        dayCosts.push_back(t.money);
        dayData.push_back((t.received + t.sent) / 1e6);
    }
    // A period's budget spread evenly over the days of the chosen month.
    std::optional<double> daily, dailyVolume;
    if (o.moneyBudget)
        daily = *o.moneyBudget / first.daysInMonth();
    if (const std::optional<double> volume = volumeInMegabytes(o))
        dailyVolume = *volume / first.daysInMonth();
    const QString month = QLocale().toString(first, QStringLiteral("MMMM yyyy"));
    dayChart->show(tr("Cost per day, %1").arg(month), days, dayCosts, daily, tr("Budget per day"));
    dayDataChart->show(tr("Data per day in MB, %1").arg(month), days, dayData, dailyVolume,
                       tr("Allowance per day"));
}

void ChartPage::showMonths(const HistoryOptions::Options& o) {
    const int year = shown.first().year();
    QStringList months;
    std::vector<double> monthCosts, monthData;
    for (int m = 1; m <= 12; ++m) {
        months << QLocale().monthName(m, QLocale::ShortFormat);
        const History::Totals t = shown.monthSums(m).totals;
        monthCosts.push_back(t.money);
        monthData.push_back((t.received + t.sent) / 1e6);
    }
    monthChart->show(tr("Cost per month, %1").arg(year), months, monthCosts, o.moneyBudget,
                     tr("Budget per billing period"));
    monthDataChart->show(tr("Data per month in MB, %1").arg(year), months, monthData,
                         volumeInMegabytes(o), tr("Allowance per billing period"));
}
