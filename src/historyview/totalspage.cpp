#include "historyview/totalspage.h"

#include "history/budget.h"
#include "history/options.h"
#include "platform/platform.h"
#include "ui/windowbasics.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

using Windowing::named;

namespace {

QString dateText(const QDate& day) {
    return QLocale().toString(day, QLocale::ShortFormat);
}

// A period's name in the totals table: the day, the week's Monday, the month, or the billing
// period's first and last day.
QString periodName(const History::Period& p, TotalsPage::Per per) {
    switch (per) {
    case TotalsPage::PerDay:
        return QLocale().toString(p.start.date(), QStringLiteral("ddd ")) +
               dateText(p.start.date());
    case TotalsPage::PerWeek:
        return QCoreApplication::translate("TotalsPage", "Week %1, from %2")
            .arg(p.start.date().weekNumber())
            .arg(dateText(p.start.date()));
    case TotalsPage::PerMonth:
        return QLocale().toString(p.start.date(), QStringLiteral("MMMM yyyy"));
    case TotalsPage::PerBillingPeriod:
    case TotalsPage::PerTariff:
        break;
    }
    return QCoreApplication::translate("TotalsPage", "%1 to %2")
        .arg(dateText(p.start.date()), dateText(p.end.date().addDays(-1)));
}

} // namespace

TotalsPage::TotalsPage(ShownMonth& s, Platform::Services& host, QWidget* parent)
    : QWidget(parent), shown(s), services(host) {
    totalsPer = named(new QComboBox, "totalsPer");
    totalsPer->addItems({tr("Per day of the month"), tr("Per week of the month"),
                         tr("Per month of the year"), tr("Per billing period of the year"),
                         tr("Per tariff of the month")});
    connect(totalsPer, &QComboBox::currentIndexChanged, this, &TotalsPage::showTotals);
    totalsTable = named(new QTableWidget(0, 6), "totalsTable", tr("Totals"));
    totalsTable->setHorizontalHeaderLabels(
        {tr("Period"), tr("Sessions"), tr("Time online"), tr("Money"), tr("Received"), tr("Sent")});
    totalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totalsTable->verticalHeader()->hide();
    totalsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    totalsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    totalsTable->setAlternatingRowColors(true);

    auto* box = new QGroupBox(tr("This billing period (an estimate)"));
    estimate = named(new QLabel, "estimate");
    estimate->setWordWrap(true);
    (new QVBoxLayout(box))->addWidget(estimate);

    auto* per = new QHBoxLayout;
    auto* perLabel = new QLabel(tr("Sho&w totals:"));
    perLabel->setBuddy(totalsPer);
    per->addWidget(perLabel);
    per->addWidget(totalsPer, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(per);
    layout->addWidget(totalsTable, 1);
    layout->addWidget(box);
}

void TotalsPage::showTotals() {
    stale = false;
    const auto per = Per(totalsPer->currentIndex());
    showRows(per == PerTariff ? tariffRows() : periodRows(per));
}

void TotalsPage::showIfStale() {
    if (stale)
        showTotals();
}

// Days come from the shown month's sessions and months from the year's sums; weeks and
// billing periods the database adds up.
std::vector<TotalsPage::Row> TotalsPage::periodRows(Per per) {
    const QDate first = shown.first();
    const QDate next = first.addMonths(1);
    const int startDay = periodStartDay;
    std::vector<History::Period> periods;
    std::vector<ShownMonth::Sums> totals;
    switch (per) {
    case PerDay:
        for (QDate d = first; d < next; d = d.addDays(1)) {
            periods.push_back(shown.dayOf(d));
            totals.push_back(shown.daySums(d));
        }
        break;
    case PerWeek:
        for (QDate d = History::weekOf(first, shown.zone()).start.date(); d < next;
             d = d.addDays(7))
            periods.push_back(History::weekOf(d, shown.zone()));
        break;
    case PerMonth:
        for (int m = 1; m <= 12; ++m) {
            periods.push_back(shown.monthOf(QDate(first.year(), m, 1)));
            totals.push_back(shown.monthSums(m));
        }
        break;
    case PerBillingPeriod:
        for (QDate d = History::billingPeriodOf(QDate(first.year(), 1, 1), startDay, shown.zone())
                           .start.date();
             d.year() <= first.year(); d = d.addMonths(1))
            periods.push_back(History::billingPeriodOf(d, startDay, shown.zone()));
        break;
    case PerTariff: // tariffRows()
        break;
    }
    if (totals.empty())
        for (const History::Period& p : periods)
            totals.push_back(shown.sumsIn(p));
    std::vector<Row> rows;
    for (size_t i = 0; i < periods.size(); ++i)
        rows.push_back({periodName(periods[i], per), totals[i]});
    return rows;
}

std::vector<TotalsPage::Row> TotalsPage::tariffRows() const {
    const History::Period month = shown.monthOf(shown.first());
    std::map<QString, ShownMonth::Sums> byTariff;
    for (const History::SessionRecord& session : shown.sessions()) {
        const History::Totals share = History::shareIn(session, month);
        ShownMonth::Sums& sums = byTariff[session.tariff];
        sums.totals += share;
        if (share.money != 0 || share.sessions)
            sums.money.add(session.symbol, session.symbolAfter, share.money);
    }
    std::vector<Row> rows;
    for (const auto& [tariff, sums] : byTariff)
        rows.push_back({tariff.isEmpty() ? tr("The Settings dialog's tariff") : tariff, sums});
    return rows;
}

void TotalsPage::showRows(const std::vector<Row>& rows) {
    const int sumRow = int(rows.size());
    totalsTable->setRowCount(sumRow + 1);
    ShownMonth::Sums sum;
    for (int r = 0; r < sumRow; ++r) {
        sum += rows[size_t(r)].sums;
        setTotalsRow(r, rows[size_t(r)].name, rows[size_t(r)].sums);
    }
    // Weeks and billing periods reach past the month and the year, so their rows overlap
    // what the next view shows; the sum is of the rows as listed.
    setTotalsRow(sumRow, tr("All of the above"), sum);
    QFont bold = totalsTable->font();
    bold.setBold(true);
    for (int c = 0; c < totalsTable->columnCount(); ++c)
        totalsTable->item(sumRow, c)->setFont(bold);
}

void TotalsPage::setTotalsRow(int row, const QString& name, const ShownMonth::Sums& s) {
    const QString cells[] = {name,
                             QString::number(s.totals.sessions),
                             Budget::durationText(s.totals.seconds),
                             s.money.text(shown.settings()),
                             dataText(s.totals, s.totals.received),
                             dataText(s.totals, s.totals.sent)};
    for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalsTable->setItem(row, c, item);
    }
}

void TotalsPage::showEstimate() {
    const HistoryOptions::Options o = shown.options().load();
    const QDateTime now = services.now();
    const History::Period period =
        History::billingPeriodOf(now.date(), o.periodStartDay, shown.zone());
    const ShownMonth::Sums soFar = shown.sumsIn({period.start, History::soFarEnd(period, now)});
    const History::Projection p = History::project(soFar.totals, period, now);
    const MoneyPerSymbol projected = soFar.money.scaled(double(p.days) / p.daysBegun);
    QString text =
        tr("From %1 to %2, day %3 of %4.\nSo far: %5 online, %6.\n"
           "Estimate for the whole period at the same pace: %7 online, %8.")
            .arg(dateText(period.start.date()), dateText(period.end.date().addDays(-1)))
            .arg(p.daysBegun)
            .arg(p.days)
            .arg(Budget::durationText(p.soFar.seconds), soFar.money.text(shown.settings()),
                 Budget::durationText(p.projected.seconds), projected.text(shown.settings()));
    if (o.volumeBudget || p.soFar.bytesKnown > 0)
        text += tr("\nData so far: %1; at the same pace: %2.")
                    .arg(dataText(p.soFar, p.soFar.received + p.soFar.sent),
                         dataText(p.projected, p.projected.received + p.projected.sent));
    if (const std::optional<double> share = Budget::usedShare(p.soFar, o))
        text += tr("\nBudget used: %1 %.").arg(std::round(*share * 100));
    estimate->setText(text);
}
