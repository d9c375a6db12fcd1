#include "historyview/historywindow.h"

#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/logimport.h"
#include "history/options.h"
#include "historyview/budgetpage.h"
#include "historyview/carrierpage.h"
#include "historyview/chartpage.h"
#include "historyview/sessionspage.h"
#include "platform/platform.h"
#include "texts/historytexts.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using Windowing::named;

namespace {

QString chooseExportFile(QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("HistoryWindow", "Export to CSV"),
        QStringLiteral("Tolvaro history.csv"),
        QCoreApplication::translate("HistoryWindow", "CSV files (*.csv);;All files (*)"));
}

// Each page scrolls where the window is smaller than the page's controls.
QScrollArea* scrolling(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

namespace {

// At the window's first show, once its pages are laid out and before it is put on its screen,
// widens it where the sessions' columns need more room than the default width gives them in
// this desktop's font. Installed after the placement's filter, so that it runs before it.
class WidenAtFirstShow : public QObject {
public:
    WidenAtFirstShow(QWidget* window, SessionsPage* sessions) : QObject(window), page(sessions) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (const int missing = page->missingWidth(); missing > 0)
            window->resize(window->width() + missing, window->height());
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    SessionsPage* page;
};

} // namespace

void HistoryWindow::widenAtFirstShow() {
    new WidenAtFirstShow(this, sessionsPage);
}

void HistoryWindow::setFileChooser(FileChooser c) {
    chooser = std::move(c);
}

HistoryWindow::HistoryWindow(History::Store& s, const Settings& settings,
                             HistoryOptions::Reader& options, MeterStore& files,
                             Platform::Services& host, QWidget* parent)
    : QWidget(parent), store(s), meterFiles(files), services(host), shown(s, settings, options) {
    setWindowTitle(tr("Tolvaro History"));
    // Set before the controls are made, so that what they measure is in it.
    setFont(Windowing::desktopFont());
    // Opens at this size where it fits; on a smaller screen, or at a large scale, it is made
    // as large as the screen's available area and its pages scroll.
    Windowing::placeOnScreen(this, QRect(120, 80, 760, 520));

    QHBoxLayout* monthRow = createMonthRow();
    createTabs();
    QHBoxLayout* buttons = createButtons();
    // A log that was too large to import is told of where its sessions would be looked for.
    importNote = named(new QLabel(Texts::skippedLogNote(store)), "importNote");
    importNote->setWordWrap(true);
    importNote->setVisible(!importNote->text().isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(monthRow);
    layout->addWidget(importNote);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    budgetPage->loadOptions();
    showMonth(services.now().date());
    widenAtFirstShow();
}

HistoryWindow::~HistoryWindow() {
    try {
        store.releaseMemory();
    } catch (const Platform::RuntimeError&) {
        // what could not be given back stays until the program ends
    }
}

QHBoxLayout* HistoryWindow::createMonthRow() {
    previousMonth =
        named(new QPushButton(tr("< &Previous")), "previousMonth", tr("Previous month"));
    monthLabel = named(new QLabel, "monthLabel");
    monthLabel->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    monthLabel->setFont(bold);
    nextMonth = named(new QPushButton(tr("&Next >")), "nextMonth", tr("Next month"));
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(previousMonth);
    monthRow->addWidget(monthLabel, 1);
    monthRow->addWidget(nextMonth);
    connect(previousMonth, &QPushButton::clicked, this,
            [this] { showMonth(shown.first().addMonths(-1)); });
    connect(nextMonth, &QPushButton::clicked, this,
            [this] { showMonth(shown.first().addMonths(1)); });
    return monthRow;
}

void HistoryWindow::createTabs() {
    tabs = named(new QTabWidget, "tabs", tr("History pages"));
    // The pages are made with the window as their parent, so that they measure in its font.
    sessionsPage = new SessionsPage(shown, this);
    totalsPage = new TotalsPage(shown, services, this);
    chartPage = new ChartPage(shown, this);
    budgetPage = new BudgetPage(shown.options(), services, this);
    tabs->addTab(scrolling(sessionsPage), tr("&Sessions"));
    tabs->addTab(scrolling(totalsPage), tr("&Totals"));
    tabs->addTab(scrolling(chartPage), tr("&Chart"));
    tabs->addTab(scrolling(budgetPage), tr("&Budget"));
    carrierPage = new CarrierPage(store, this);
    tabs->addTab(carrierPage, tr("Ca&rrier"));
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ChartTab)
            chartPage->showIfStale();
        if (tab == TotalsTab)
            totalsPage->showIfStale();
    });
    connect(budgetPage, &BudgetPage::optionsSaved, this, [this] {
        emit optionsSaved();
        showMonth(shown.first());
    });
}

QHBoxLayout* HistoryWindow::createButtons() {
    exportButton = named(new QPushButton(tr("&Export to CSV...")), "exportButton",
                         tr("Export the whole history to CSV"));
    closeButton =
        named(new QPushButton(tr("Close")), "closeButton", tr("Close the History window"));
    tariffsButton =
        named(new QPushButton(tr("T&ariffs...")), "tariffsButton", tr("Show the tariffs"));
    connect(tariffsButton, &QPushButton::clicked, this, &HistoryWindow::tariffsRequested);
    // Its own access key: b is the Budget tab's.
    btnCheckBalance = named(new QPushButton(tr("Check ba&lance")), "btnCheckBalance",
                            tr("Ask the carrier for the balance"));
    connect(btnCheckBalance, &QPushButton::clicked, this, &HistoryWindow::balanceCheckRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(tariffsButton);
    buttons->addWidget(btnCheckBalance);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    return buttons;
}

void HistoryWindow::refresh() {
    shown.forget();
    showMonth(shown.first());
    carrierPage->refresh();
}

void HistoryWindow::refreshReadings() {
    carrierPage->refresh();
}

void HistoryWindow::showRunning(const History::SessionRecord& session) {
    if (session.ended != History::HowEnded::Open)
        return;
    shown.follow(session);
    sessionsPage->showSummary();
    if (tabs->currentIndex() == TotalsTab)
        totalsPage->showTotals();
    else
        totalsPage->markStale();
    totalsPage->showEstimate();
    chartPage->markStale(); // drawn again when next seen
}

void HistoryWindow::showMonth(const QDate& day) {
    const QDate first(day.year(), day.month(), 1);
    monthLabel->setText(QLocale().toString(first, QStringLiteral("MMMM yyyy")));
    totalsPage->setPeriodStartDay(shown.options().load().periodStartDay);
    shown.read(first);
    sessionsPage->showSummary();
    totalsPage->showTotals();
    totalsPage->showEstimate();
    chartPage->markStale();
    if (tabs->currentIndex() == ChartTab)
        chartPage->showCharts();
}

void HistoryWindow::exportCsv() {
    const QString path = chooser ? chooser(this) : chooseExportFile(this);
    if (path.isEmpty())
        return;
    std::optional<QString> reason;
    try {
        if (const Result failed = History::exportCsv(store, path, meterFiles); !failed.ok())
            reason = failed->reason;
    } catch (const Platform::RuntimeError& error) { // the history cannot be read
        reason = Texts::errorDescription(error);
    }
    if (reason)
        services.messageBox(tr("The history could not be exported:\n%1").arg(*reason),
                            tr("History"), Platform::Buttons::Ok, Platform::Icon::Critical);
}
