// The user interface's half of the platform: the real message box and the beep.
#pragma once

namespace PlatformUi {
// Makes Platform::MsgBox show a QMessageBox and Platform::Beep sound the desktop's beep.
void Install();
} // namespace PlatformUi
