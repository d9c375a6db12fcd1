// The user interface's half of the platform: the real message box, the beep and the font.
#pragma once

#include "platform/platform.h"

namespace PlatformUi {
// The host's services with a desktop: a QMessageBox and the desktop's beep.
class Services : public Platform::Services {
public:
    Platform::Answer messageBox(const QString& text, const QString& title,
                                Platform::Buttons buttons, Platform::Icon icon) override;
    void beep() override;
};
// Where the toolkit's default font is a monospaced face (a bare system, whose fontconfig falls
// back to one), the whole program, message boxes included, uses the desktop's sans-serif face
// or an installed one instead.
void useProportionalFont();
} // namespace PlatformUi
