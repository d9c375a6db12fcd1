#include "historyview/sessionspage.h"

#include "history/budget.h"
#include "historyview/shownmonth.h"
#include "ui/windowbasics.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using Windowing::named;

SessionsPage::SessionsPage(ShownMonth& s, QWidget* parent) : QWidget(parent), shown(s) {
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(shown.model());
    sorted->setSortRole(SessionTable::SortRole);
    sessionView = named(new QTableView, "sessionView", tr("Sessions of the month shown"));
    sessionView->setModel(sorted);
    sessionView->setSortingEnabled(true);
    sessionView->sortByColumn(SessionTable::Start, Qt::AscendingOrder);
    sessionView->setSelectionBehavior(QAbstractItemView::SelectRows);
    sessionView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sessionView->verticalHeader()->hide();
    sessionView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    sessionView->horizontalHeader()->setStretchLastSection(true);
    sessionView->setAlternatingRowColors(true);
    // Widths from the texts' shapes, not from measuring every row at every month's switch:
    // each column as wide as its widest usual text with the margins a cell keeps, and as its
    // header's text. The header's room for the sort arrow is not kept on every column (the
    // sorted one's header may be shortened for it), and a connection's name longer than
    // "Phone hotspot" is shortened, so that all columns fit side by side in a window that fits
    // an 800 pixel wide screen.
    const QFontMetrics metrics = fontMetrics();
    const QStringList widest[] = {{QStringLiteral("00 Www 0000")},
                                  {QStringLiteral("00:00:00")},
                                  {QStringLiteral("00:00:00"), QStringLiteral("running")},
                                  {QStringLiteral("00:00:00")},
                                  {QStringLiteral("Rs. 0000.00")},
                                  {QStringLiteral("Phone hotspot")},
                                  {QStringLiteral("quick start (running)")},
                                  {QStringLiteral("00.0 MB"), QStringLiteral("unknown")},
                                  {QStringLiteral("00.0 MB"), QStringLiteral("unknown")}};
    QHeaderView* header = sessionView->horizontalHeader();
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    for (int c = 0; c < int(std::size(widest)) && c < header->count(); ++c) {
        const QString title = sorted->headerData(c, Qt::Horizontal).toString();
        int width = header->fontMetrics().horizontalAdvance(title) + headerMargins;
        for (const QString& text : widest[c])
            width = std::max(width, metrics.horizontalAdvance(text) + cellMargins);
        sessionView->setColumnWidth(c, width);
        columnsWidth += width;
    }
    monthSummary = named(new QLabel, "monthSummary");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sessionView, 1);
    layout->addWidget(monthSummary);
}

int SessionsPage::missingWidth() const {
    const QScrollBar* bar = sessionView->verticalScrollBar();
    const int room = sessionView->viewport()->width() -
                     (bar->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return std::max(0, columnsWidth - room);
}

void SessionsPage::showSummary() {
    const History::Period month = shown.monthOf(shown.first());
    ShownMonth::Sums t;
    for (const History::SessionRecord& s : shown.sessions()) {
        const History::Totals share = History::shareIn(s, month);
        t.totals += share;
        t.money.add(s.symbol, s.symbolAfter, share.money);
    }
    const QString begun =
        t.totals.sessions == 1 ? tr("1 session") : tr("%n sessions", "", int(t.totals.sessions));
    QString summary =
        tr("%1 begun this month; in it %2 online, %3")
            .arg(begun, Budget::durationText(t.totals.seconds), t.money.text(shown.settings()));
    if (t.totals.bytesKnown > 0)
        summary +=
            tr(", %1 received, %2 sent")
                .arg(dataText(t.totals, t.totals.received), dataText(t.totals, t.totals.sent));
    monthSummary->setText(summary + QLatin1Char('.'));
}
