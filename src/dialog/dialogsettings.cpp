#include "dialog/dialogsettings.h"

#include "dialog/settingsdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace SettingsFile {

namespace {

// Clears one option button of a pair, then selects the other. Auto-exclusive buttons refuse
// to clear the selected one, so exclusivity is off for the two steps.
void clearThenSelect(QRadioButton* clear, QRadioButton* select) {
    clear->setAutoExclusive(false);
    select->setAutoExclusive(false);
    clear->setChecked(false);
    select->setChecked(true);
    clear->setAutoExclusive(true);
    select->setAutoExclusive(true);
}

void setTick(QCheckBox* box, qint16 value) {
    box->setChecked(value != 0); // raises the box's notification only when the state changes
}

qint16 tickOf(const QCheckBox* box) {
    return box->isChecked() ? qint16(1) : qint16(0);
}

} // namespace

void SettingsToDialog(const Settings& s, SettingsDialog& d) {
    d.CurrencyBox->setText(s.CurrencySymbol);
    d.UnitBox->setText(s.UnitsPerPulse);
    d.PulseBox->setText(s.PulseLength);

    if (s.PulseInMinutes)
        d.opMinute->setChecked(true);
    else
        clearThenSelect(d.opMinute, d.opSecond);

    if (s.CurrencySuffix)
        d.opSuffix->setChecked(true);
    else
        clearThenSelect(d.opSuffix, d.opPrefix);

    setTick(d.Check1, s.AutoDetect);
    setTick(d.Check2, s.CrashRecovery);
    setTick(d.Check3, s.AutoResetLogs);
    setTick(d.Check4, s.BillInTitle);
    setTick(d.Check5, s.MinimizeToTray);
    setTick(d.Check6, s.ShowWhenOnline);
    setTick(d.Check7, s.BeepOnIncrease);
}

Settings DialogRecord(const SettingsDialog& d, Settings r) {
    r.CurrencySymbol = d.CurrencyBox->text();
    r.UnitsPerPulse = d.UnitBox->text();
    r.PulseLength = d.PulseBox->text();

    r.AutoDetect = tickOf(d.Check1);
    r.CrashRecovery = tickOf(d.Check2);
    r.AutoResetLogs = tickOf(d.Check3);
    r.BillInTitle = tickOf(d.Check4);
    r.MinimizeToTray = tickOf(d.Check5);
    r.ShowWhenOnline = tickOf(d.Check6);
    r.BeepOnIncrease = tickOf(d.Check7);

    if (d.opMinute->isChecked())
        r.PulseInMinutes = true;
    else if (d.opSecond->isChecked())
        r.PulseInMinutes = false;

    if (d.opSuffix->isChecked())
        r.CurrencySuffix = true;
    else if (d.opPrefix->isChecked())
        r.CurrencySuffix = false;
    return r;
}

void DialogToSettings(const SettingsDialog& d, Settings& record) {
    record = DialogRecord(d, record);
}

} // namespace SettingsFile
