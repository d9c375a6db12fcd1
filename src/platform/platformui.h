// The user interface's half of the platform: the real message box, the beep and the font.
#pragma once

namespace PlatformUi {
// Makes Platform::MsgBox show a QMessageBox and Platform::Beep sound the desktop's beep, and
// gives the program a proportional font (UseProportionalFont).
void Install();
// Where the toolkit's default font is a monospaced face (a bare system, whose fontconfig falls
// back to one), the whole program, message boxes included, uses the desktop's sans-serif face
// or an installed one instead.
void UseProportionalFont();
} // namespace PlatformUi
