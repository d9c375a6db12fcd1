// The History window's Totals page: the sums per day, week or month, per billing period or per
// tariff, and the estimate for the running billing period.
#pragma once

#include "historyview/shownmonth.h"

#include <QWidget>
#include <vector>

namespace Platform {
class Services;
}
class QComboBox;
class QLabel;
class QTableWidget;

class TotalsPage : public QWidget {
    Q_OBJECT
public:
    // The choices of totalsPer, in its order.
    enum Per { PerDay, PerWeek, PerMonth, PerBillingPeriod, PerTariff };

    // Made with the window as its parent, so that it measures its rows in the window's font.
    // The estimate reads today from the services' clock.
    TotalsPage(ShownMonth& shown, Platform::Services& services, QWidget* parent);

    // The billing period's first day, as the options were read when the month was chosen.
    void setPeriodStartDay(int day) { periodStartDay = day; }
    void showTotals();
    // The running session has moved on: the totals are shown again when next seen.
    void markStale() { stale = true; }
    void showIfStale();
    void showEstimate();

private:
    // The controls, for the keyboard's and the tests' sake each named as its member.
    QComboBox* totalsPer = nullptr;
    QTableWidget* totalsTable = nullptr;
    QLabel* estimate = nullptr;

    struct Row {
        QString name;
        ShownMonth::Sums sums;
    };
    std::vector<Row> periodRows(Per per);
    // The month's sums for each tariff that priced some of its sessions.
    std::vector<Row> tariffRows() const;
    // The rows and, in bold, their sum.
    void showRows(const std::vector<Row>& rows);
    void setTotalsRow(int row, const QString& name, const ShownMonth::Sums& sums);

    ShownMonth& shown;
    Platform::Services& services;
    int periodStartDay = 1;
    bool stale = false;
};
