// The History window's Carrier tab: the carrier's balance readings, the newest first, each with
// when it was read, the SIM (its salted hash), the operator, the text as it came and what was
// read from it (or "not a balance").
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;
namespace History {
class Store;
}

class CarrierPage : public QWidget {
    Q_OBJECT
public:
    explicit CarrierPage(History::Store& store, QWidget* parent = nullptr);
    // Reads the readings again.
    void refresh();

private:
    History::Store& store;
    QLabel* lastReading = nullptr;
    QTableWidget* readings = nullptr;
};
