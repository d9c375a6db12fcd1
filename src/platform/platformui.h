// The user interface's half of the platform: the real message box and the beep.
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
} // namespace PlatformUi
