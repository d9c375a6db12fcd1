#include "historyview/budgetpage.h"

#include "history/options.h"
#include "platform/platform.h"
#include "ui/windowbasics.h"
#include "ui/windowing.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using Windowing::named;

BudgetPage::BudgetPage(HistoryOptions::Reader& optionsFile, Platform::Services& host,
                       QWidget* parent)
    : QWidget(parent), options(optionsFile), services(host) {
    QFormLayout* form = createBudgetForm();
    hangUpWhenSpent =
        named(new QCheckBox(tr("&Hang up when the budget is spent")), "hangUpWhenSpent");
    // Apart from the check box, so that it wraps in a narrow window.
    auto* hangUpNote = new QLabel(
        tr("Only NetworkManager's connections can be hung up; you are asked 60 seconds before."));
    hangUpNote->setWordWrap(true);
    hangUpWhenSpent->setAccessibleDescription(hangUpNote->text());
    notifyAtSessionEnd =
        named(new QCheckBox(tr("Show a noti&fication at the end of every session")),
              "notifyAtSessionEnd");
    saveOptions =
        named(new QPushButton(tr("&Apply")), "saveOptions", tr("Apply the budget options"));
    connect(saveOptions, &QPushButton::clicked, this, &BudgetPage::saveOptionsClicked);

    auto* note = new QLabel(
        tr("A warning comes at this share of the budget and again when all of it is spent, each "
           "once per billing period. With more than one budget, the one nearest its end counts."));
    note->setWordWrap(true);
    auto* apply = new QHBoxLayout;
    apply->addStretch(1);
    apply->addWidget(saveOptions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(hangUpWhenSpent);
    layout->addWidget(hangUpNote);
    layout->addWidget(notifyAtSessionEnd);
    layout->addStretch(1);
    layout->addLayout(apply);
}

QFormLayout* BudgetPage::createBudgetForm() {
    periodStartDay =
        named(new QSpinBox, "periodStartDay", tr("Day of the month the billing period starts on"));
    periodStartDay->setRange(1, 28);
    moneyBudgetSet =
        named(new QCheckBox(tr("&Money per period:")), "moneyBudgetSet", tr("Budget in money"));
    moneyBudget =
        named(new QDoubleSpinBox, "moneyBudget", tr("Budget in money per billing period"));
    moneyBudget->setRange(0.01, 1e9);
    moneyBudget->setDecimals(2);
    timeBudgetSet = named(new QCheckBox(tr("Time &online per period:")), "timeBudgetSet",
                          tr("Budget in time online"));
    hoursBudget =
        named(new QDoubleSpinBox, "hoursBudget", tr("Budget in hours online per billing period"));
    hoursBudget->setRange(0.01, 744);
    hoursBudget->setDecimals(2);
    hoursBudget->setSuffix(tr(" hours"));
    volumeBudgetSet =
        named(new QCheckBox(tr("D&ata per period:")), "volumeBudgetSet", tr("Budget in data"));
    volumeBudget = named(new QDoubleSpinBox, "volumeBudget",
                         tr("Budget in gigabytes received and sent per billing period"));
    volumeBudget->setRange(0.001, 1e6);
    volumeBudget->setDecimals(3);
    volumeBudget->setSuffix(tr(" GB"));
    //: Under the data budget: the data left is the carrier's figure (its last balance
    //: reading of the SIM) less what Tolvaro counted since, instead of the budget less the
    //: period's data.
    volumeFollowsCarrier = named(new QCheckBox(tr("Take the data l&eft from the carrier's last "
                                                  "reading")),
                                 "volumeFollowsCarrier");
    warnPercent = named(new QSpinBox, "warnPercent", tr("Warn at this share of the budget"));
    warnPercent->setRange(1, 99);
    warnPercent->setSuffix(QStringLiteral(" %"));
    for (QWidget* field : std::initializer_list<QWidget*>{periodStartDay, moneyBudget, hoursBudget,
                                                          volumeBudget, warnPercent})
        Windowing::wheelOnlyWithFocus(field);
    // A budget's amount is taken only where its check box is ticked.
    connect(moneyBudgetSet, &QCheckBox::toggled, moneyBudget, &QWidget::setEnabled);
    connect(timeBudgetSet, &QCheckBox::toggled, hoursBudget, &QWidget::setEnabled);
    connect(volumeBudgetSet, &QCheckBox::toggled, volumeBudget, &QWidget::setEnabled);
    connect(volumeBudgetSet, &QCheckBox::toggled, volumeFollowsCarrier, &QWidget::setEnabled);

    auto* form = new QFormLayout;
    form->addRow(tr("Billing period starts on &day:"), periodStartDay);
    form->addRow(moneyBudgetSet, moneyBudget);
    form->addRow(timeBudgetSet, hoursBudget);
    form->addRow(volumeBudgetSet, volumeBudget);
    form->addRow(QString(), volumeFollowsCarrier);
    form->addRow(tr("&Warn at:"), warnPercent);
    return form;
}

void BudgetPage::loadOptions() {
    const HistoryOptions::Options o = options.load();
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
    volumeFollowsCarrier->setChecked(o.volumeFollowsCarrier);
    volumeFollowsCarrier->setEnabled(o.volumeBudget.has_value());
    warnPercent->setValue(o.warnPercent);
    hangUpWhenSpent->setChecked(o.hangUpWhenSpent);
    notifyAtSessionEnd->setChecked(o.notifyAtSessionEnd);
}

void BudgetPage::saveOptionsClicked() {
    // What the Tariffs window keeps in the same file (which connections to meter) stays.
    HistoryOptions::Options o = options.load();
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
    o.volumeFollowsCarrier = volumeFollowsCarrier->isChecked();
    o.warnPercent = warnPercent->value();
    o.hangUpWhenSpent = hangUpWhenSpent->isChecked();
    o.notifyAtSessionEnd = notifyAtSessionEnd->isChecked();
    if (const Result failed = HistoryOptions::save(options.folders(), o); !failed.ok()) {
        services.messageBox(tr("The options could not be saved:\n%1").arg(failed->reason),
                            tr("History"), Platform::Buttons::Ok, Platform::Icon::Critical);
        return;
    }
    emit optionsSaved();
}
