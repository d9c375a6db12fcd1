#include "historyview/sessionspage.h"

#include "history/budget.h"
#include "historyview/shownmonth.h"
#include "ui/windowbasics.h"

#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

using Windowing::named;

SessionsPage::SessionsPage(ShownMonth& s, QWidget* parent) : QWidget(parent), shown(s) {
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(shown.model());
    sorted->setSortRole(SessionTable::SortRole);
    sessionView =
        named(new QTableView, "sessionView", QStringLiteral("Sessions of the month shown"));
    sessionView->setModel(sorted);
    sessionView->setSortingEnabled(true);
    sessionView->sortByColumn(SessionTable::Start, Qt::AscendingOrder);
    sessionView->setSelectionBehavior(QAbstractItemView::SelectRows);
    sessionView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sessionView->verticalHeader()->hide();
    sessionView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    sessionView->horizontalHeader()->setStretchLastSection(true);
    sessionView->setAlternatingRowColors(true);
    // Widths from the texts' shapes, not from measuring every row at every month's switch.
    const QFontMetrics metrics = fontMetrics();
    const char* const widest[] = {"Www 00/00/0000", "00:00:00",    "00:00:00",
                                  "Time online",    "Rs. 0000.00", "Mobile broadband"};
    for (int c = 0; c < int(std::size(widest)); ++c)
        sessionView->setColumnWidth(c, metrics.horizontalAdvance(QLatin1String(widest[c])) + 16);
    monthSummary = named(new QLabel, "monthSummary");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sessionView, 1);
    layout->addWidget(monthSummary);
}

void SessionsPage::showSummary() {
    const History::Period month = History::MonthOf(shown.first());
    ShownMonth::Sums t;
    for (const History::SessionRecord& s : shown.sessions()) {
        const History::Totals share = History::ShareIn(s, month);
        t.totals += share;
        t.money.add(s.symbol, s.symbolAfter, share.money);
    }
    const QString begun = t.totals.sessions == 1
                              ? QStringLiteral("1 session")
                              : QStringLiteral("%1 sessions").arg(t.totals.sessions);
    QString summary =
        QStringLiteral("%1 begun this month; in it %2 online, %3")
            .arg(begun, Budget::DurationText(t.totals.seconds), t.money.text(shown.settings()));
    if (t.totals.bytesKnown > 0)
        summary +=
            QStringLiteral(", %1 received, %2 sent")
                .arg(dataText(t.totals, t.totals.received), dataText(t.totals, t.totals.sent));
    monthSummary->setText(summary + QLatin1Char('.'));
}
