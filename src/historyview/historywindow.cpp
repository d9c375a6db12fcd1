#include "historyview/historywindow.h"

#include "chart/costchart.h"
#include "data/bytestext.h"
#include "data/moneytext.h"
#include "data/settingsfile.h"
#include "history/budget.h"
#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/logimport.h"
#include "history/options.h"
#include "history/statistics.h"
#include "historyview/chartmodule.h"
#include "historyview/sessiontable.h"
#include "platform/platform.h"
#include "platform/windowing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace {

QString chooseExportFile(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export to CSV"),
                                        QStringLiteral("Tolvaro history.csv"),
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

// A control with its object name and, where its own text does not say what it is, the name a
// screen reader says for it.
template <class W> W* named(W* widget, const char* name, const QString& accessible = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessible.isEmpty())
        widget->setAccessibleName(accessible);
    return widget;
}

qint64 utc(const QDateTime& at) {
    return at.toSecsSinceEpoch();
}

QString dateText(const QDate& day) {
    return QLocale().toString(day, QLocale::ShortFormat);
}

// A period's name in the totals table: the day, the week's Monday, the month, or the billing
// period's first and last day.
// A sum of bytes; "unknown" where every session with a share in it has unknown bytes, so that
// it never reads as none carried.
QString dataText(const History::Totals& t, double bytes) {
    if (t.bytesKnown == 0 && t.bytesUnknown > 0)
        return QStringLiteral("unknown");
    return BytesText::Text(quint64(std::llround(bytes)));
}

QString periodName(const History::Period& p, HistoryWindow::TotalsPer per) {
    switch (per) {
    case HistoryWindow::PerDay:
        return QLocale().toString(p.start.date(), QStringLiteral("ddd ")) +
               dateText(p.start.date());
    case HistoryWindow::PerWeek:
        return QStringLiteral("Week %1, from %2")
            .arg(p.start.date().weekNumber())
            .arg(dateText(p.start.date()));
    case HistoryWindow::PerMonth:
        return QLocale().toString(p.start.date(), QStringLiteral("MMMM yyyy"));
    case HistoryWindow::PerBillingPeriod:
    case HistoryWindow::PerTariff:
        break;
    }
    return QStringLiteral("%1 to %2")
        .arg(dateText(p.start.date()), dateText(p.end.date().addDays(-1)));
}

} // namespace

void MoneyPerSymbol::add(const QString& symbol, bool after, double amount) {
    for (Sum& sum : sums)
        if (sum.symbol == symbol && sum.after == after) {
            sum.amount += amount;
            return;
        }
    sums.push_back({symbol, after, amount});
}

MoneyPerSymbol& MoneyPerSymbol::operator+=(const MoneyPerSymbol& other) {
    for (const Sum& sum : other.sums)
        add(sum.symbol, sum.after, sum.amount);
    return *this;
}

MoneyPerSymbol MoneyPerSymbol::scaled(double factor) const {
    MoneyPerSymbol out = *this;
    for (Sum& sum : out.sums)
        sum.amount *= factor;
    return out;
}

QString MoneyPerSymbol::text(const Settings& today) const {
    if (sums.empty())
        return Budget::AmountText(0, today.CurrencySymbol, today.CurrencySuffix);
    QStringList parts;
    for (const Sum& sum : sums)
        parts << MoneyText::BillText(std::round(sum.amount * 100) / 100, sum.symbol, sum.after);
    return parts.join(QStringLiteral(" + "));
}

HistoryWindow::Sums& HistoryWindow::Sums::operator+=(const Sums& other) {
    totals += other.totals;
    money += other.money;
    return *this;
}

void HistoryWindow::setFileChooser(FileChooser c) {
    chooser = std::move(c);
}

HistoryWindow::HistoryWindow(History::Store& s, const Settings& record, QWidget* parent)
    : QWidget(parent), store(s), settings(record) {
    setWindowTitle(QStringLiteral("Tolvaro History"));
    // Set before the controls are made, so that what they measure is in it.
    setFont(Windowing::desktopFont());
    // Opens at this size where it fits; on a smaller screen, or at a large scale, it is made
    // as large as the screen's available area and its pages scroll.
    Windowing::placeOnScreen(this, QRect(120, 80, 760, 520));

    previousMonth = named(new QPushButton(QStringLiteral("< &Previous")), "previousMonth",
                          QStringLiteral("Previous month"));
    monthLabel = named(new QLabel, "monthLabel");
    monthLabel->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    monthLabel->setFont(bold);
    nextMonth = named(new QPushButton(QStringLiteral("&Next >")), "nextMonth",
                      QStringLiteral("Next month"));
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(previousMonth);
    monthRow->addWidget(monthLabel, 1);
    monthRow->addWidget(nextMonth);
    connect(previousMonth, &QPushButton::clicked, this, [this] { showMonth(first.addMonths(-1)); });
    connect(nextMonth, &QPushButton::clicked, this, [this] { showMonth(first.addMonths(1)); });

    tabs = named(new QTabWidget, "tabs", QStringLiteral("History pages"));
    // Each page scrolls where the window is smaller than the page's controls.
    const auto scrolling = [](QWidget* page) {
        auto* area = new QScrollArea;
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    tabs->addTab(scrolling(createSessionsTab()), QStringLiteral("&Sessions"));
    tabs->addTab(scrolling(createTotalsTab()), QStringLiteral("&Totals"));
    tabs->addTab(scrolling(createChartTab()), QStringLiteral("&Chart"));
    tabs->addTab(scrolling(createBudgetTab()), QStringLiteral("&Budget"));
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ChartTab && !chartsShown)
            showCharts();
        if (tab == TotalsTab && totalsStale)
            showTotals();
    });

    exportButton = named(new QPushButton(QStringLiteral("&Export to CSV...")), "exportButton",
                         QStringLiteral("Export the whole history to CSV"));
    closeButton = named(new QPushButton(QStringLiteral("Close")), "closeButton",
                        QStringLiteral("Close the History window"));
    tariffsButton = named(new QPushButton(QStringLiteral("T&ariffs...")), "tariffsButton",
                          QStringLiteral("Show the tariffs"));
    connect(tariffsButton, &QPushButton::clicked, this, &HistoryWindow::tariffsRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(tariffsButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    // A log that was too large to import is told of where its sessions would be looked for.
    importNote = named(new QLabel(History::SkippedLogNote(store)), "importNote");
    importNote->setWordWrap(true);
    importNote->setVisible(!importNote->text().isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(monthRow);
    layout->addWidget(importNote);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    loadOptions();
    showMonth(Platform::Now().date());
}

HistoryWindow::~HistoryWindow() {
    try {
        store.releaseMemory();
    } catch (const Platform::RuntimeError&) {
        // what could not be given back stays until the program ends
    }
}

QWidget* HistoryWindow::createSessionsTab() {
    auto* page = new QWidget;
    model = new SessionTable(this);
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model);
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
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sessionView, 1);
    layout->addWidget(monthSummary);
    return page;
}

QWidget* HistoryWindow::createTotalsTab() {
    auto* page = new QWidget;
    totalsPer = named(new QComboBox, "totalsPer");
    totalsPer->addItems(
        {QStringLiteral("Per day of the month"), QStringLiteral("Per week of the month"),
         QStringLiteral("Per month of the year"), QStringLiteral("Per billing period of the year"),
         QStringLiteral("Per tariff of the month")});
    connect(totalsPer, &QComboBox::currentIndexChanged, this, &HistoryWindow::showTotals);
    totalsTable = named(new QTableWidget(0, 6), "totalsTable", QStringLiteral("Totals"));
    totalsTable->setHorizontalHeaderLabels({QStringLiteral("Period"), QStringLiteral("Sessions"),
                                            QStringLiteral("Time online"), QStringLiteral("Money"),
                                            QStringLiteral("Received"), QStringLiteral("Sent")});
    totalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totalsTable->verticalHeader()->hide();
    totalsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    totalsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    totalsTable->setAlternatingRowColors(true);

    auto* box = new QGroupBox(QStringLiteral("This billing period (an estimate)"));
    estimate = named(new QLabel, "estimate");
    estimate->setWordWrap(true);
    (new QVBoxLayout(box))->addWidget(estimate);

    auto* per = new QHBoxLayout;
    auto* perLabel = new QLabel(QStringLiteral("Sho&w totals:"));
    perLabel->setBuddy(totalsPer);
    per->addWidget(perLabel);
    per->addWidget(totalsPer, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(per);
    layout->addWidget(totalsTable, 1);
    layout->addWidget(box);
    return page;
}

QWidget* HistoryWindow::createChartTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QString why;
    CostChartMaker* maker = ChartModule::Load(why);
    // Without the module the rest of the window works as ever; where each chart would be, a
    // label says why there is none.
    const auto place = [&](CostChart*& chart, const char* name, const QString& accessible) {
        QWidget* shown = nullptr;
        if (maker) {
            chart = maker->create(Windowing::desktopFont());
            shown = chart->widget();
        } else {
            auto* label = new QLabel(QStringLiteral("The chart cannot be shown: ") + why);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            shown = label;
        }
        layout->addWidget(named(shown, name, accessible), 1);
    };
    place(dayChart, "dayChart", QStringLiteral("Chart of the cost per day"));
    place(monthChart, "monthChart", QStringLiteral("Chart of the cost per month"));
    place(dayDataChart, "dayDataChart", QStringLiteral("Chart of the data per day"));
    place(monthDataChart, "monthDataChart", QStringLiteral("Chart of the data per month"));
    return page;
}

QWidget* HistoryWindow::createBudgetTab() {
    auto* page = new QWidget;
    periodStartDay = named(new QSpinBox, "periodStartDay",
                           QStringLiteral("Day of the month the billing period starts on"));
    periodStartDay->setRange(1, 28);
    moneyBudgetSet = named(new QCheckBox(QStringLiteral("&Money per period:")), "moneyBudgetSet",
                           QStringLiteral("Budget in money"));
    moneyBudget = named(new QDoubleSpinBox, "moneyBudget",
                        QStringLiteral("Budget in money per billing period"));
    moneyBudget->setRange(0.01, 1e9);
    moneyBudget->setDecimals(2);
    timeBudgetSet = named(new QCheckBox(QStringLiteral("Time &online per period:")),
                          "timeBudgetSet", QStringLiteral("Budget in time online"));
    hoursBudget = named(new QDoubleSpinBox, "hoursBudget",
                        QStringLiteral("Budget in hours online per billing period"));
    hoursBudget->setRange(0.01, 744);
    hoursBudget->setDecimals(2);
    hoursBudget->setSuffix(QStringLiteral(" hours"));
    volumeBudgetSet = named(new QCheckBox(QStringLiteral("D&ata per period:")), "volumeBudgetSet",
                            QStringLiteral("Budget in data"));
    volumeBudget =
        named(new QDoubleSpinBox, "volumeBudget",
              QStringLiteral("Budget in gigabytes received and sent per billing period"));
    volumeBudget->setRange(0.001, 1e6);
    volumeBudget->setDecimals(3);
    volumeBudget->setSuffix(QStringLiteral(" GB"));
    warnPercent =
        named(new QSpinBox, "warnPercent", QStringLiteral("Warn at this share of the budget"));
    warnPercent->setRange(1, 99);
    warnPercent->setSuffix(QStringLiteral(" %"));
    hangUpWhenSpent = named(new QCheckBox(QStringLiteral("&Hang up when the budget is spent")),
                            "hangUpWhenSpent");
    // Apart from the check box, so that it wraps in a narrow window.
    auto* hangUpNote = new QLabel(QStringLiteral(
        "Only NetworkManager's connections can be hung up; you are asked 60 seconds before."));
    hangUpNote->setWordWrap(true);
    hangUpWhenSpent->setAccessibleDescription(hangUpNote->text());
    notifyAtSessionEnd =
        named(new QCheckBox(QStringLiteral("Show a noti&fication at the end of every session")),
              "notifyAtSessionEnd");
    saveOptions = named(new QPushButton(QStringLiteral("&Apply")), "saveOptions",
                        QStringLiteral("Apply the budget options"));
    connect(moneyBudgetSet, &QCheckBox::toggled, moneyBudget, &QWidget::setEnabled);
    connect(timeBudgetSet, &QCheckBox::toggled, hoursBudget, &QWidget::setEnabled);
    connect(volumeBudgetSet, &QCheckBox::toggled, volumeBudget, &QWidget::setEnabled);
    connect(saveOptions, &QPushButton::clicked, this, &HistoryWindow::saveOptionsClicked);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Billing period starts on &day:"), periodStartDay);
    form->addRow(moneyBudgetSet, moneyBudget);
    form->addRow(timeBudgetSet, hoursBudget);
    form->addRow(volumeBudgetSet, volumeBudget);
    form->addRow(QStringLiteral("&Warn at:"), warnPercent);
    auto* note = new QLabel(QStringLiteral(
        "A warning comes at this share of the budget and again when all of it is spent, each "
        "once per billing period. With more than one budget, the one nearest its end counts."));
    note->setWordWrap(true);
    auto* apply = new QHBoxLayout;
    apply->addStretch(1);
    apply->addWidget(saveOptions);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(hangUpWhenSpent);
    layout->addWidget(hangUpNote);
    layout->addWidget(notifyAtSessionEnd);
    layout->addStretch(1);
    layout->addLayout(apply);
    return page;
}

void HistoryWindow::loadOptions() {
    const HistoryOptions::Options o = HistoryOptions::Load(Platform::services());
    periodStartDay->setValue(o.periodStartDay);
    moneyBudgetSet->setChecked(o.moneyBudget.has_value());
    moneyBudget->setValue(o.moneyBudget.value_or(100));
    moneyBudget->setEnabled(o.moneyBudget.has_value());
    timeBudgetSet->setChecked(o.hoursBudget.has_value());
    hoursBudget->setValue(o.hoursBudget.value_or(20));
    hoursBudget->setEnabled(o.hoursBudget.has_value());
    volumeBudgetSet->setChecked(o.volumeBudget.has_value());
    volumeBudget->setValue(o.volumeBudget ? double(*o.volumeBudget) / 1e9 : 5);
    volumeBudget->setEnabled(o.volumeBudget.has_value());
    warnPercent->setValue(o.warnPercent);
    hangUpWhenSpent->setChecked(o.hangUpWhenSpent);
    notifyAtSessionEnd->setChecked(o.notifyAtSessionEnd);
}

void HistoryWindow::saveOptionsClicked() {
    // What the Tariffs window keeps in the same file (which connections to meter) stays.
    HistoryOptions::Options o = HistoryOptions::Load(Platform::services());
    o.moneyBudget.reset();
    o.hoursBudget.reset();
    o.volumeBudget.reset();
    o.periodStartDay = periodStartDay->value();
    if (moneyBudgetSet->isChecked())
        o.moneyBudget = moneyBudget->value();
    if (timeBudgetSet->isChecked())
        o.hoursBudget = hoursBudget->value();
    if (volumeBudgetSet->isChecked())
        o.volumeBudget = quint64(std::llround(volumeBudget->value() * 1e9));
    o.warnPercent = warnPercent->value();
    o.hangUpWhenSpent = hangUpWhenSpent->isChecked();
    o.notifyAtSessionEnd = notifyAtSessionEnd->isChecked();
    try {
        HistoryOptions::Save(o);
    } catch (const Platform::RuntimeError& error) {
        Platform::MsgBox(QStringLiteral("The options could not be saved:\n") + error.description,
                         Platform::Buttons::Ok, Platform::Icon::Critical,
                         QStringLiteral("History"));
        return;
    }
    emit optionsSaved();
    showMonth(first);
}

void HistoryWindow::refresh() {
    monthSumsYear = 0;
    running.reset(); // the stored row may have ended; the next tick tells again
    showMonth(first);
}

void HistoryWindow::showRunning(const History::SessionRecord& session) {
    if (session.ended != History::HowEnded::Open)
        return;
    running = session;
    model->updateSession(session);
    showSummary();
    if (tabs->currentIndex() == TotalsTab)
        showTotals();
    else
        totalsStale = true;
    showEstimate();
    chartsShown = false; // drawn again when next seen
}

HistoryWindow::Sums HistoryWindow::runningShare(const History::Period& period) const {
    Sums s;
    if (running) {
        s.totals = History::ShareIn(*running, period);
        s.money.add(running->symbol, running->symbolAfter, s.totals.money);
    }
    return s;
}

HistoryWindow::Sums HistoryWindow::sumsIn(const History::Period& period) const {
    const qint64 except = running ? running->id : 0;
    Sums s;
    s.totals = store.totalsIn(utc(period.start), utc(period.end), except);
    for (const History::Store::SymbolMoney& m :
         store.moneyBySymbol(utc(period.start), utc(period.end), except))
        s.money.add(m.symbol, m.after, m.money);
    s += runningShare(period);
    return s;
}

HistoryWindow::Sums HistoryWindow::daySums(const QDate& day) const {
    // The shown month's sessions hold every session that reaches into one of its days.
    const History::Period period = History::DayOf(day);
    Sums s;
    for (const History::SessionRecord& session : model->sessions()) {
        const History::Totals share = History::ShareIn(session, period);
        s.totals += share;
        if (share.money != 0 || share.sessions)
            s.money.add(session.symbol, session.symbolAfter, share.money);
    }
    return s;
}

HistoryWindow::Sums HistoryWindow::monthSums(int month) {
    const qint64 except = running ? running->id : 0;
    if (monthSumsYear != first.year() || monthSumsExcept != except) {
        for (int m = 1; m <= 12; ++m) {
            const History::Period p = History::MonthOf(QDate(first.year(), m, 1));
            monthSumsCache[size_t(m - 1)].totals = store.totalsIn(utc(p.start), utc(p.end), except);
            MoneyPerSymbol money;
            for (const History::Store::SymbolMoney& sum :
                 store.moneyBySymbol(utc(p.start), utc(p.end), except))
                money.add(sum.symbol, sum.after, sum.money);
            monthSumsCache[size_t(m - 1)].money = money;
        }
        monthSumsYear = first.year();
        monthSumsExcept = except;
    }
    Sums s = monthSumsCache[size_t(month - 1)];
    s += runningShare(History::MonthOf(QDate(first.year(), month, 1)));
    return s;
}

void HistoryWindow::showMonth(const QDate& day) {
    first = QDate(day.year(), day.month(), 1);
    monthLabel->setText(QLocale().toString(first, QStringLiteral("MMMM yyyy")));
    shownStartDay = HistoryOptions::Load(Platform::services()).periodStartDay;
    // The month's sessions alone are read; every sum is the database's.
    const History::Period month = History::MonthOf(first);
    std::vector<History::SessionRecord> sessions =
        store.overlapping(utc(month.start), utc(month.end));
    if (running)
        for (History::SessionRecord& s : sessions)
            if (s.id == running->id && s.ended == History::HowEnded::Open)
                s = *running;
    model->setSessions(std::move(sessions));
    showSummary();
    showTotals();
    showEstimate();
    // The charts are drawn when they are seen: a month's switch need not wait for them.
    chartsShown = false;
    if (tabs->currentIndex() == ChartTab)
        showCharts();
}

void HistoryWindow::showSummary() {
    const History::Period month = History::MonthOf(first);
    Sums t;
    for (const History::SessionRecord& s : model->sessions()) {
        const History::Totals share = History::ShareIn(s, month);
        t.totals += share;
        t.money.add(s.symbol, s.symbolAfter, share.money);
    }
    const QString begun = t.totals.sessions == 1
                              ? QStringLiteral("1 session")
                              : QStringLiteral("%1 sessions").arg(t.totals.sessions);
    QString summary =
        QStringLiteral("%1 begun this month; in it %2 online, %3")
            .arg(begun, Budget::DurationText(t.totals.seconds), t.money.text(settings));
    if (t.totals.bytesKnown > 0)
        summary +=
            QStringLiteral(", %1 received, %2 sent")
                .arg(dataText(t.totals, t.totals.received), dataText(t.totals, t.totals.sent));
    monthSummary->setText(summary + QLatin1Char('.'));
}

void HistoryWindow::showTotals() {
    totalsStale = false;
    const auto per = TotalsPer(totalsPer->currentIndex());
    if (per == PerTariff) {
        showTariffTotals();
        return;
    }
    const int startDay = shownStartDay;
    std::vector<History::Period> periods;
    std::vector<Sums> totals;
    const QDate next = first.addMonths(1);
    switch (per) {
    case PerDay: // from the shown month's sessions
        for (QDate d = first; d < next; d = d.addDays(1)) {
            periods.push_back(History::DayOf(d));
            totals.push_back(daySums(d));
        }
        break;
    case PerWeek:
        for (QDate d = History::WeekOf(first).start.date(); d < next; d = d.addDays(7))
            periods.push_back(History::WeekOf(d));
        break;
    case PerMonth:
        for (int m = 1; m <= 12; ++m) {
            periods.push_back(History::MonthOf(QDate(first.year(), m, 1)));
            totals.push_back(monthSums(m));
        }
        break;
    case PerBillingPeriod:
        for (QDate d = History::BillingPeriodOf(QDate(first.year(), 1, 1), startDay).start.date();
             d.year() <= first.year(); d = d.addMonths(1))
            periods.push_back(History::BillingPeriodOf(d, startDay));
        break;
    case PerTariff: // shown above
        break;
    }
    if (totals.empty()) // weeks and billing periods: the database adds them up
        for (const History::Period& p : periods)
            totals.push_back(sumsIn(p));
    totalsTable->setRowCount(int(periods.size()) + 1);
    Sums sum;
    const auto setRow = [this](int row, const QString& name, const Sums& s) {
        setTotalsRow(row, name, s);
    };
    for (size_t i = 0; i < periods.size(); ++i) {
        sum += totals[i];
        setRow(int(i), periodName(periods[i], per), totals[i]);
    }
    // Weeks and billing periods reach past the month and the year, so their rows overlap
    // what the next view shows; the sum is of the rows as listed.
    setRow(int(periods.size()), QStringLiteral("All of the above"), sum);
    QFont bold = totalsTable->font();
    bold.setBold(true);
    for (int c = 0; c < 6; ++c)
        totalsTable->item(int(periods.size()), c)->setFont(bold);
}

// The month's sums for each tariff that priced some of its sessions.
void HistoryWindow::showTariffTotals() {
    const History::Period month = History::MonthOf(first);
    std::map<QString, Sums> byTariff;
    for (const History::SessionRecord& session : model->sessions()) {
        const History::Totals share = History::ShareIn(session, month);
        Sums& sums = byTariff[session.tariff];
        sums.totals += share;
        if (share.money != 0 || share.sessions)
            sums.money.add(session.symbol, session.symbolAfter, share.money);
    }
    totalsTable->setRowCount(int(byTariff.size()) + 1);
    Sums sum;
    int row = 0;
    for (const auto& [tariff, sums] : byTariff) {
        sum += sums;
        setTotalsRow(row++,
                     tariff.isEmpty() ? QStringLiteral("The Settings dialog's tariff") : tariff,
                     sums);
    }
    setTotalsRow(row, QStringLiteral("All of the above"), sum);
    QFont bold = totalsTable->font();
    bold.setBold(true);
    for (int c = 0; c < totalsTable->columnCount(); ++c)
        totalsTable->item(row, c)->setFont(bold);
}

void HistoryWindow::setTotalsRow(int row, const QString& name, const Sums& s) {
    const QString cells[] = {name,
                             QString::number(s.totals.sessions),
                             Budget::DurationText(s.totals.seconds),
                             s.money.text(settings),
                             dataText(s.totals, s.totals.received),
                             dataText(s.totals, s.totals.sent)};
    for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalsTable->setItem(row, c, item);
    }
}

void HistoryWindow::showCharts() {
    chartsShown = true;
    if (!dayChart)
        return; // no chart module
    const HistoryOptions::Options o = HistoryOptions::Load(Platform::services());
    QStringList days;
    std::vector<double> dayCosts, dayData;
    for (QDate d = first; d < first.addMonths(1); d = d.addDays(1)) {
        days << QString::number(d.day());
        const History::Totals t = daySums(d).totals;
        dayCosts.push_back(t.money);
        dayData.push_back((t.received + t.sent) / 1e6);
    }
    // A period's money budget spread evenly over the days of the chosen month.
    std::optional<double> daily;
    if (o.moneyBudget)
        daily = *o.moneyBudget / first.daysInMonth();
    dayChart->show(QStringLiteral("Cost per day, %1")
                       .arg(QLocale().toString(first, QStringLiteral("MMMM yyyy"))),
                   days, dayCosts, daily, QStringLiteral("Budget per day"));

    QStringList months;
    std::vector<double> monthCosts, monthData;
    for (int m = 1; m <= 12; ++m) {
        months << QLocale().monthName(m, QLocale::ShortFormat);
        const History::Totals t = monthSums(m).totals;
        monthCosts.push_back(t.money);
        monthData.push_back((t.received + t.sent) / 1e6);
    }
    monthChart->show(QStringLiteral("Cost per month, %1").arg(first.year()), months, monthCosts,
                     o.moneyBudget, QStringLiteral("Budget per billing period"));

    // Data in megabytes, received and sent together, as an allowance counts it.
    std::optional<double> volume, dailyVolume;
    if (o.volumeBudget) {
        volume = double(*o.volumeBudget) / 1e6;
        dailyVolume = *volume / first.daysInMonth();
    }
    dayDataChart->show(QStringLiteral("Data per day in MB, %1")
                           .arg(QLocale().toString(first, QStringLiteral("MMMM yyyy"))),
                       days, dayData, dailyVolume, QStringLiteral("Allowance per day"));
    monthDataChart->show(QStringLiteral("Data per month in MB, %1").arg(first.year()), months,
                         monthData, volume, QStringLiteral("Allowance per billing period"));
}

void HistoryWindow::showEstimate() {
    const HistoryOptions::Options o = HistoryOptions::Load(Platform::services());
    const QDateTime now = Platform::Now();
    const History::Period period = History::BillingPeriodOf(now.date(), o.periodStartDay);
    const Sums soFar = sumsIn({period.start, History::SoFarEnd(period, now)});
    const History::Projection p = History::Project(soFar.totals, period, now);
    const MoneyPerSymbol projected = soFar.money.scaled(double(p.days) / p.daysBegun);
    QString text = QStringLiteral("From %1 to %2, day %3 of %4.\nSo far: %5 online, %6.\n"
                                  "Estimate for the whole period at the same pace: %7 online, %8.")
                       .arg(dateText(period.start.date()), dateText(period.end.date().addDays(-1)))
                       .arg(p.daysBegun)
                       .arg(p.days)
                       .arg(Budget::DurationText(p.soFar.seconds), soFar.money.text(settings),
                            Budget::DurationText(p.projected.seconds), projected.text(settings));
    if (o.volumeBudget || p.soFar.bytesKnown > 0)
        text += QStringLiteral("\nData so far: %1; at the same pace: %2.")
                    .arg(dataText(p.soFar, p.soFar.received + p.soFar.sent),
                         dataText(p.projected, p.projected.received + p.projected.sent));
    if (const std::optional<double> share = Budget::UsedShare(p.soFar, o))
        text += QStringLiteral("\nBudget used: %1 %.").arg(std::round(*share * 100));
    estimate->setText(text);
}

void HistoryWindow::exportCsv() {
    const QString path = chooser ? chooser(this) : chooseExportFile(this);
    if (path.isEmpty())
        return;
    try {
        History::ExportCsv(store, path);
    } catch (const Platform::RuntimeError& error) {
        Platform::MsgBox(QStringLiteral("The history could not be exported:\n") + error.description,
                         Platform::Buttons::Ok, Platform::Icon::Critical,
                         QStringLiteral("History"));
    }
}
