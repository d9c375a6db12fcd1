// Copying the settings record into the settings dialog's controls and back.
#pragma once

#include "data/settingsfile.h"

class Dialog;

namespace SettingsFile {

// The live record into the dialog's controls. The order of the steps matters: ticking Check3
// runs its handler, which asks only while the dialog is visible.
void SettingsToDialog(Dialog& dialog);
// The dialog's controls into the live record.
void DialogToSettings(const Dialog& dialog);
// The record the controls would give, starting from `record` for an option pair of which
// neither button is selected.
Settings DialogRecord(const Dialog& dialog, Settings record);

} // namespace SettingsFile
