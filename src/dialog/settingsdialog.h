// The settings dialog: edits the settings record, views and resets the log.
#pragma once

#include "files/settingsfile.h"

#include <QWidget>

namespace Platform {
class Services;
}
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class MeterStore;
class SettingsDialog;

// Copying the settings record into the dialog's controls and back.
namespace SettingsFile {

// The record into the dialog's controls. The order of the steps matters: ticking Check3 runs
// its handler, which asks only while the dialog is visible.
void settingsToDialog(const Settings& record, SettingsDialog& dialog);
// The dialog's controls into the record.
void dialogToSettings(const SettingsDialog& dialog, Settings& record);
// The record the controls would give, starting from `record` for an option pair of which
// neither button is selected.
Settings dialogRecord(const SettingsDialog& dialog, Settings record);

} // namespace SettingsFile

class SettingsDialog : public QWidget {
    Q_OBJECT
public:
    // A dialog without owner that edits the given record, kept in the settings file of the given
    // meter files, its boxes shown through the given services; OpenWindows makes the program's
    // one.
    SettingsDialog(Settings& settings, MeterStore& files, Platform::Services& services);
    ~SettingsDialog() override;
    // Settings file into the record, record into the controls: each time it is made.
    void loadControls();

public slots:
    void on_OKButton_clicked();
    void on_CancelButton_clicked();
    void on_Check3_toggled();
    void on_Command1_clicked();
    void on_Command2_clicked();

signals:
    // The settings record has been read from the file again or taken from the controls.
    void settingsChanged();
    // The dialog is being closed (its deletion follows later).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The settings record and the controls are copied into each other there.
    friend void SettingsFile::settingsToDialog(const Settings&, SettingsDialog&);
    friend void SettingsFile::dialogToSettings(const SettingsDialog&, Settings&);
    friend Settings SettingsFile::dialogRecord(const SettingsDialog&, Settings);

    Settings& record;
    MeterStore& meterFiles;
    Platform::Services& services;
    // A notice in a box titled as the dialog.
    void tell(const QString& text);

    // Controls, in tab order. Each carries its name as its object name.
    QPushButton* OKButton = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* CurrencyBox = nullptr;
    QRadioButton* opPrefix = nullptr;
    QRadioButton* opSuffix = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* UnitBox = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* PulseBox = nullptr;
    QRadioButton* opMinute = nullptr;
    QRadioButton* opSecond = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* CancelButton = nullptr;

    void createCurrencyFrame();
    void createCalculationFrame();
    void createOptionsFrame();
    void createMeteringChecks();
    void createNoticeChecks();
    void connectHandlers();
    // The settings file into the record; a file that cannot be read is reported and the
    // record keeps its values.
    void loadSettingsReporting();
};
