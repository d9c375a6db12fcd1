// The History window's Budget page: the billing period's first day, the budgets in money, time
// online and data, the warning's share, and what happens when a budget is spent. Apply writes
// them to Tolvaro.conf.
#pragma once

#include <QWidget>

namespace Platform {
class Services;
}
class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QPushButton;
class QSpinBox;
namespace HistoryOptions {
class Reader;
}

class BudgetPage : public QWidget {
    Q_OBJECT
public:
    // A box that says why the options could not be saved goes through the services.
    BudgetPage(HistoryOptions::Reader& options, Platform::Services& services, QWidget* parent);

    // Shows the options as Tolvaro.conf holds them.
    void loadOptions();

signals:
    // The options in Tolvaro.conf have been saved.
    void optionsSaved();

private:
    HistoryOptions::Reader& options;
    Platform::Services& services;
    // The controls, for the keyboard's and the tests' sake each named as its member.
    QSpinBox* periodStartDay = nullptr;
    QCheckBox* moneyBudgetSet = nullptr;
    QDoubleSpinBox* moneyBudget = nullptr;
    QCheckBox* timeBudgetSet = nullptr;
    QDoubleSpinBox* hoursBudget = nullptr;
    QCheckBox* volumeBudgetSet = nullptr;
    QDoubleSpinBox* volumeBudget = nullptr; // in GB
    QCheckBox* volumeFollowsCarrier = nullptr;
    QSpinBox* warnPercent = nullptr;
    QCheckBox* hangUpWhenSpent = nullptr;
    QCheckBox* notifyAtSessionEnd = nullptr;
    QPushButton* saveOptions = nullptr;

    // The period's first day, the three budgets and the warning's share, as a form.
    QFormLayout* createBudgetForm();
    void saveOptionsClicked();
};
