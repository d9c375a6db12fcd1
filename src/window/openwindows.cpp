#include "window/openwindows.h"

#include "about/aboutbox.h"
#include "dialog/settingsdialog.h"
#include "historyview/historywindow.h"

namespace {
void toFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

OpenWindows::~OpenWindows() {
    delete settingsDialog.data();
    delete aboutBox.data();
    delete historyWindow.data();
}

SettingsDialog* OpenWindows::settings() const {
    return settingsDialog;
}
AboutBox* OpenWindows::about() const {
    return aboutBox;
}
HistoryWindow* OpenWindows::history() const {
    return historyWindow;
}

SettingsDialog* OpenWindows::showSettings(Settings& settings) {
    if (!settingsDialog) {
        settingsDialog = new SettingsDialog(settings, meterFiles, services);
        // Forgotten at once on closing, so that a showing before the deferred deletion makes
        // a new one.
        QObject::connect(settingsDialog, &SettingsDialog::closed, settingsDialog,
                         [this] { settingsDialog = nullptr; });
        settingsDialog->loadControls();
    }
    toFront(settingsDialog);
    return settingsDialog;
}

AboutBox* OpenWindows::showAbout(QWidget* owner) {
    if (!aboutBox) {
        aboutBox = new AboutBox(services, owner);
        aboutBox->setAttribute(Qt::WA_DeleteOnClose);
        aboutBox->showVersion();
    }
    toFront(aboutBox);
    return aboutBox;
}

HistoryWindow* OpenWindows::showHistory(History::Store& store, const Settings& settings,
                                        HistoryOptions::Reader& options) {
    if (!historyWindow) {
        historyWindow = new HistoryWindow(store, settings, options, meterFiles, services);
        historyWindow->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        historyWindow->refresh(); // sessions may have been added since it was opened
    }
    toFront(historyWindow);
    return historyWindow;
}
