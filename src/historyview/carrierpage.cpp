#include "historyview/carrierpage.h"

#include "history/carrierstatus.h"
#include "history/historystore.h"
#include "texts/carriertexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int shownReadings = 200;

} // namespace

CarrierPage::CarrierPage(History::Store& history, QWidget* parent)
    : QWidget(parent), store(history) {
    lastReading = new QLabel(this);
    lastReading->setObjectName(QStringLiteral("lastReading"));
    lastReading->setWordWrap(true);
    lastReading->setTextFormat(Qt::PlainText);
    readings = new QTableWidget(0, 5, this);
    readings->setObjectName(QStringLiteral("carrierReadings"));
    readings->setAccessibleName(tr("Carrier readings"));
    //: The Carrier tab's column headings: when the balance was read, the SIM card, the
    //: carrier, the carrier's message.
    readings->setHorizontalHeaderLabels(
        {tr("Read"), tr("SIM"), tr("Operator"), tr("Text"), tr("What was read")});
    readings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    readings->verticalHeader()->hide();
    readings->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lastReading);
    layout->addWidget(readings, 1);
    refresh();
}

void CarrierPage::refresh() {
    const std::vector<History::CarrierReadingRecord> all = store.readings(shownReadings);
    // Each SIM's last reading beside its own sessions, named by its hash when there are more.
    const std::vector<CarrierStatus::Comparison> each = CarrierStatus::lastOfEachSim(store);
    QStringList last;
    for (const CarrierStatus::Comparison& c : each)
        last << (each.size() == 1 ? Texts::carrierComparison(c)
                                  //: A SIM card's last balance reading, named by the SIM's
                                  //: hash: "SIM 5f0c1d2e3a4b6978: Carrier: 12.40 EUR left ...".
                                  : tr("SIM %1: %2").arg(c.last.sim, Texts::carrierComparison(c)));
    lastReading->setText(last.isEmpty() ? tr("No balance read yet: Check balance asks the "
                                             "carrier.")
                                        : last.join(u'\n'));
    readings->setRowCount(int(all.size()));
    for (int row = 0; row < int(all.size()); ++row) {
        const History::CarrierReadingRecord& r = all[size_t(row)];
        const QStringList cells{
            r.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), r.sim,
            QStringLiteral("%1 (%2)").arg(r.operatorName, r.operatorCode), r.text.simplified(),
            r.reading.isBalance() ? Texts::carrierReading(r.text, r.reading) : tr("not a balance")};
        for (int column = 0; column < cells.size(); ++column)
            readings->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    readings->resizeColumnsToContents();
}
