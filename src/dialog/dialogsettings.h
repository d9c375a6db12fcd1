// Copying the settings record into the settings dialog's controls and back.
#pragma once

#include "data/settingsfile.h"

class SettingsDialog;

namespace SettingsFile {

// The record into the dialog's controls. The order of the steps matters: ticking Check3 runs
// its handler, which asks only while the dialog is visible.
void SettingsToDialog(const Settings& record, SettingsDialog& dialog);
// The dialog's controls into the record.
void DialogToSettings(const SettingsDialog& dialog, Settings& record);
// The record the controls would give, starting from `record` for an option pair of which
// neither button is selected.
Settings DialogRecord(const SettingsDialog& dialog, Settings record);

} // namespace SettingsFile
