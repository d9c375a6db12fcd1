// The mobile modems' side of the Tariffs window: for each operator (its MCC and MNC, as
// ModemManager's OperatorCode gives them) the tariff of its sessions, the USSD code that asks
// its balance and the sender whose SMS carry it, and the tariff of every session while
// roaming; below them the schedule of balance checks (after each session, at most every so many
// hours). OK saves the tariffs in [Tariffs] (Operator\MCCMNC=FILE, Roaming=FILE) and the codes,
// senders and schedule in [Carrier] of Tolvaro.conf, keeping the rest of the file; a row that
// is not right is named below the table and nothing is saved.
#pragma once

#include "files/locations.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTableWidget;

class CarrierTariffsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CarrierTariffsDialog(const Locations::Folders& folders, QWidget* parent = nullptr);

    // Fills the table and the schedule from Tolvaro.conf and the tariff files of the folder; what
    // the file holds that cannot be used is named below the table.
    void reload();
    // Adds an empty row and puts the focus into its operator code.
    void addOperator();
    void removeSelected();
    // Checks the rows and saves them; false, with the problem shown, when nothing was saved.
    bool save();

    enum Column { OperatorColumn, TariffColumn, UssdColumn, SmsColumn };

signals:
    // Tolvaro.conf holds the new choice.
    void saved();

private:
    void createOperatorTable();
    QHBoxLayout* operatorButtonRow();
    QFormLayout* roamingAndChecksForm();
    QDialogButtonBox* okCancelButtons();
    void addRow(const QString& code, const QString& tariff, const QString& ussd,
                const QString& sms);
    QComboBox* tariffBox(const QString& chosen) const;
    QString cellText(int row, Column column) const;

    Locations::Folders where;
    QStringList files; // the tariff files of the folder
    QTableWidget* operators = nullptr;
    QComboBox* roamingTariff = nullptr;
    QCheckBox* checkAfterSession = nullptr;
    QSpinBox* checkHours = nullptr;
    QLabel* problem = nullptr;
};
