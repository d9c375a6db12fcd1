// The History window's Sessions page: the chosen month's sessions as a table that sorts by a
// click on a header, and a line that sums them up.
#pragma once

#include <QWidget>

class QLabel;
class QSortFilterProxyModel;
class QTableView;
class ShownMonth;

class SessionsPage : public QWidget {
    Q_OBJECT
public:
    // Made with the window as its parent, so that it measures its columns in the window's font.
    SessionsPage(ShownMonth& shown, QWidget* parent);

    // The month's sessions, time online, money and bytes in one line.
    void showSummary();
    // How much wider the table would have to be to show every column whole side by side, with
    // room kept for its vertical scroll bar; 0 when it is wide enough. Once it is laid out.
    int missingWidth() const;

private:
    // The controls, for the keyboard's and the tests' sake each named as its member.
    QTableView* sessionView = nullptr;
    QLabel* monthSummary = nullptr;

    ShownMonth& shown;
    QSortFilterProxyModel* sorted = nullptr;
    int columnsWidth = 0; // the columns' widths as set, the last one's before it stretches
};
