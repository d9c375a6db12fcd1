#include "tariffview/comparewindow.h"

#include "files/settingsfile.h"
#include "history/historystore.h"
#include "history/options.h"
#include "history/statistics.h"
#include "platform/platform.h"
#include "tariff/tariff.h"
#include "tariff/tariffchoice.h"
#include "texts/historytexts.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using Windowing::named;

namespace {

QString amount(double value) {
    return QString::number(value, 'f', 2);
}

const QColor BarColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                             QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                             QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};

} // namespace

ComparisonChart::ComparisonChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(140);
}

void ComparisonChart::setComparison(const PlanComparison& comparison) {
    plans.clear();
    periods.clear();
    totals.clear();
    for (const ComparedPlan& plan : comparison.plans)
        plans << plan.name;
    for (const ComparedPeriod& period : comparison.periods) {
        periods << period.first;
        totals << period.sums.totals;
    }
    update();
}

void ComparisonChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (periods.isEmpty() || plans.isEmpty())
        return;
    double highest = 0;
    for (const QList<double>& period : std::as_const(totals))
        for (const double total : period)
            highest = std::max(highest, total);
    const int legend = fontMetrics().height() + 4;
    const QRect area = rect().adjusted(4, 4 + legend, -4, -(fontMetrics().height() + 4));
    const double groupWidth = double(area.width()) / double(periods.size());
    const double barWidth = groupWidth * 0.8 / double(plans.size());
    for (int p = 0; p < periods.size(); ++p) {
        for (int plan = 0; plan < plans.size() && plan < totals[p].size(); ++plan) {
            const double height =
                highest > 0 ? totals[p][plan] / highest * double(area.height()) : 0;
            const QRectF bar(area.left() + p * groupWidth + groupWidth * 0.1 + plan * barWidth,
                             area.bottom() - height, barWidth, height);
            painter.fillRect(bar, BarColours[plan % std::size(BarColours)]);
        }
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(area.left() + p * groupWidth, area.bottom() + 2, groupWidth,
                                fontMetrics().height()),
                         Qt::AlignCenter, periods[p].toString(QStringLiteral("yyyy-MM-dd")));
    }
    int x = 4;
    for (int plan = 0; plan < plans.size(); ++plan) {
        painter.fillRect(QRect(x, 6, 10, 10), BarColours[plan % std::size(BarColours)]);
        painter.setPen(palette().text().color());
        painter.drawText(x + 14, 4 + fontMetrics().ascent(), plans[plan]);
        x += 24 + fontMetrics().horizontalAdvance(plans[plan]);
    }
}

CompareWindow::CompareWindow(HistoryOptions::Reader& optionsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), options(optionsFile) {
    setWindowTitle(tr("Tolvaro: Which Plan Is Cheapest"));
    setFont(Windowing::desktopFont());
    Windowing::placeOnScreen(this, QRect(90, 60, 760, 560));
    readSettingsPlan();
    QPushButton* closeButton = createControls();
    layOut(closeButton);

    poller = new QTimer(this);
    poller->setInterval(50);
    connect(poller, &QTimer::timeout, this, &CompareWindow::poll);
}

// The Settings dialog's tariff as the file has it; its defaults when the file is missing.
void CompareWindow::readSettingsPlan() {
    Settings record = SettingsFile::dialogDefaults();
    try {
        record = SettingsFile::readSettingsFile(options.folders(), Tariff::fileChecks()).record;
    } catch (const Platform::RuntimeError&) {
        // the defaults meter when the file is missing
    }
    settingsPlan =
        pulsePlan(tr("The Settings dialog's tariff"), Tariff::unitsPerPulse(record).value_or(0),
                  Tariff::pulseSeconds(record).value_or(0));
}

QPushButton* CompareWindow::createControls() {
    const QDate today = QDate::currentDate();
    since = named(new QDateEdit(today.addYears(-1)), "compareSince", tr("The first day compared"));
    until = named(new QDateEdit(today), "compareUntil", tr("The last day compared"));
    for (QDateEdit* edit : {since, until}) {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        Windowing::wheelOnlyWithFocus(edit);
    }
    runButton = named(new QPushButton(tr("&Compare")), "btnRunCompare",
                      tr("Price the sessions of these days under every plan"));
    cancelButton = named(new QPushButton(tr("C&ancel")), "btnCancelCompare");
    cancelButton->setEnabled(false);
    connect(runButton, &QPushButton::clicked, this, &CompareWindow::start);
    connect(cancelButton, &QPushButton::clicked, this, &CompareWindow::cancel);
    progress = named(new QProgressBar, "compareProgress", tr("Sessions priced"));
    progress->setRange(0, 1);
    progress->setValue(0);
    summary = named(new QLabel, "compareSummary");
    summary->setWordWrap(true);
    table = named(new QTableWidget, "compareTable", tr("Each plan's total by billing period"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    chart = named(new ComparisonChart, "compareChart", tr("Each plan's total by billing period"));
    auto* closeButton = named(new QPushButton(tr("Close")), "btnCloseCompare");
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return closeButton;
}

void CompareWindow::layOut(QPushButton* closeButton) {
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(tr("From")));
    days->addWidget(since);
    days->addWidget(new QLabel(tr("to")));
    days->addWidget(until);
    days->addWidget(runButton);
    days->addWidget(progress, 1);
    days->addWidget(cancelButton);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addWidget(summary);
    layout->addWidget(table, 2);
    layout->addWidget(chart, 1);
    layout->addLayout(bottom);
}

CompareWindow::~CompareWindow() {
    if (work)
        work->stop = true;
    if (worker)
        worker->join();
}

// The finished sessions of the history whose local start falls within the chosen days; with
// volumePriced (a plan prices by volume), each with what its billing period carried before it.
QList<ComparedSession> CompareWindow::sessions(bool volumePriced, int* notPriced) const {
    QList<ComparedSession> out;
    *notPriced = 0;
    const QString database = History::databasePath(options.folders());
    if (!QFileInfo::exists(database))
        return out;
    try {
        const History::Store history(History::Store::ReadOnly::Yes, database);
        const int startDay = options.load().periodStartDay;
        const QTimeZone zone = QTimeZone::systemTimeZone();
        history.forEach([&](const History::SessionRecord& record) {
            const QDate day = record.start().toLocalTime().date();
            if (day < since->date() || day > until->date())
                return;
            if (record.ended == History::HowEnded::Open || !record.endKnown) {
                ++*notPriced;
                return;
            }
            ComparedSession session;
            session.start = record.start();
            session.seconds = qint64(record.seconds);
            if (record.bytesReceived && record.bytesSent)
                session.bytes = qint64(
                    std::min<quint64>(*record.bytesReceived + *record.bytesSent, quint64(9e18)));
            session.connection = record.connection;
            session.paid = record.bill;
            // A volume allowance is the billing period's: what the period carried before the
            // session counts, also the sessions of the period before the days compared, as the
            // meter counted them when the session began.
            if (volumePriced) {
                const History::Period period =
                    History::billingPeriodOf(session.start.date(), startDay, zone);
                const History::Totals before =
                    history.totalsIn(period.startUtc, record.startUtc, record.id);
                session.periodBytesBefore = qint64(std::llround(before.received + before.sent));
            }
            out.append(session);
        });
    } catch (const Platform::RuntimeError& error) {
        summary->setText(tr("The history cannot be read: %1").arg(Texts::errorDescription(error)));
    }
    return out;
}

void CompareWindow::setDays(const QDate& first, const QDate& last) {
    since->setDate(first);
    until->setDate(last);
}

void CompareWindow::start() {
    cancel();
    summary->clear();
    QList<ComparedPlan> plans{settingsPlan};
    for (const TariffChoice::Listed& listed : TariffChoice::list(options.folders()))
        if (listed.read.ok())
            plans.append({listed.read.ruleset.name, listed.fileName, listed.read.ruleset});
    const bool volumePriced = std::any_of(plans.cbegin(), plans.cend(), [](const ComparedPlan& p) {
        return p.ruleset.perVolume.has_value();
    });
    int notPriced = 0;
    QList<ComparedSession> compared = sessions(volumePriced, &notPriced);
    const int periodStartDay = options.load().periodStartDay;
    work = std::make_shared<Work>();
    work->total = compared.size();
    progress->setRange(0, int(std::max<qsizetype>(1, compared.size())));
    progress->setValue(0);
    runButton->setEnabled(false);
    cancelButton->setEnabled(true);
    // The thread holds its own copies and its own share of the work's state.
    worker = std::make_unique<std::thread>([shared = work, compared = std::move(compared), plans,
                                            periodStartDay]() mutable {
        shared->result =
            comparePlans(std::move(compared), plans, periodStartDay, QTimeZone::systemTimeZone(),
                         [&shared](qsizetype done, qsizetype total) {
                             shared->done = done;
                             shared->total = total;
                             return !shared->stop.load();
                         });
        shared->over = true;
    });
    if (notPriced > 0)
        summary->setText(tr("%1 sessions still running or of an unknown time online are left "
                            "out.")
                             .arg(notPriced));
    poller->start();
}

void CompareWindow::cancel() {
    if (!worker)
        return;
    work->stop = true;
    worker->join();
    worker.reset();
    work.reset();
    poller->stop();
    runButton->setEnabled(true);
    cancelButton->setEnabled(false);
    progress->setValue(0);
    summary->setText(tr("The comparison was cancelled."));
}

void CompareWindow::poll() {
    if (!work)
        return;
    progress->setValue(int(work->done.load()));
    if (!work->over)
        return;
    worker->join();
    worker.reset();
    result = work->result;
    work.reset();
    poller->stop();
    runButton->setEnabled(true);
    cancelButton->setEnabled(false);
    progress->setValue(progress->maximum());
    showComparison(result);
    emit finished();
}

void CompareWindow::showComparison(const PlanComparison& comparison) {
    QStringList headers{tr("Billing period"), tr("Sessions"), tr("Paid")};
    for (const ComparedPlan& plan : comparison.plans)
        headers << plan.name;
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    struct Row {
        QString label;
        const ComparedTotals* sums;
    };
    QList<Row> rows;
    for (const ComparedPeriod& period : comparison.periods)
        rows.append({tr("%1 to %2")
                         .arg(period.first.toString(QStringLiteral("yyyy-MM-dd")),
                              period.end.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"))),
                     &period.sums});
    for (const ComparedYear& year : comparison.years)
        rows.append({tr("Year %1").arg(year.year), &year.sums});
    rows.append({tr("All"), &comparison.whole});
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        fillRow(r, rows[r].label, *rows[r].sums);
    table->resizeColumnsToContents();
    chart->setComparison(comparison);
    noteUnknownBytes(comparison);
}

// One row of the table: its label, the sessions, what was paid, and each plan's total.
void CompareWindow::fillRow(int r, const QString& label, const ComparedTotals& sums) {
    table->setItem(r, 0, new QTableWidgetItem(label));
    table->setItem(r, 1, new QTableWidgetItem(QString::number(sums.sessions)));
    table->setItem(r, 2, new QTableWidgetItem(amount(sums.paid)));
    for (int plan = 0; plan < sums.totals.size(); ++plan) {
        auto* item = new QTableWidgetItem(planCell(sums, plan));
        if (plan == sums.cheapest) {
            QFont bold = table->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        table->setItem(r, 3 + plan, item);
    }
}

// A plan's total, with what it saves or costs more than was paid, and whether it is cheapest.
QString CompareWindow::planCell(const ComparedTotals& sums, int plan) const {
    const double saving = sums.saving(plan);
    const QString text =
        saving >= 0.005    ? tr("%1, saves %2").arg(amount(sums.totals[plan]), amount(saving))
        : saving <= -0.005 ? tr("%1, costs %2 more").arg(amount(sums.totals[plan]), amount(-saving))
                           : amount(sums.totals[plan]);
    return plan == sums.cheapest ? tr("Cheapest: %1").arg(text) : text;
}

// Sessions of unknown bytes are priced by time alone: the summary says how many.
void CompareWindow::noteUnknownBytes(const PlanComparison& comparison) {
    QString text = summary->text();
    if (comparison.whole.bytesUnknown > 0)
        text = (text.isEmpty() ? QString() : text + u' ') +
               tr("%1 of the sessions carried bytes that are not known: they are priced by time "
                  "alone.")
                   .arg(comparison.whole.bytesUnknown);
    summary->setText(text);
}
