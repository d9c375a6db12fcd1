// The program's secondary windows, at most one of each: the settings dialog, the About box and
// the History window. The main window keeps the set; a window is made when it is first shown,
// forgotten when it is closed, and deleted with the set.
#pragma once

#include <QPointer>

class AboutBox;
class HistoryWindow;
class MeterStore;
class QWidget;
class SettingsDialog;
struct Settings;
namespace History {
class Store;
}
namespace HistoryOptions {
class Reader;
}
namespace Platform {
class Services;
}

class OpenWindows {
public:
    // The windows keep their files in the given meter files' folders, and show their boxes and
    // read their clocks through the given services.
    OpenWindows(MeterStore& files, Platform::Services& host) : meterFiles(files), services(host) {}
    OpenWindows(const OpenWindows&) = delete;
    OpenWindows& operator=(const OpenWindows&) = delete;
    ~OpenWindows();

    // Shows the dialog, modeless and without owner, making it to edit the record and loading
    // it when it does not exist, bringing it to the front when it does.
    SettingsDialog* showSettings(Settings& settings);
    // The dialog while it exists and has not been closed, else nullptr.
    SettingsDialog* settings() const;

    // Shows the About box, loading it afresh when it is not open and bringing it to the front
    // when it is. The owner (the main window) keeps it off the taskbar.
    AboutBox* showAbout(QWidget* owner = nullptr);
    AboutBox* about() const;

    // Shows the History window, made on the month of today when it does not exist and brought
    // to the front when it does.
    HistoryWindow* showHistory(History::Store& store, const Settings& settings,
                               HistoryOptions::Reader& options);
    HistoryWindow* history() const;

private:
    MeterStore& meterFiles;
    Platform::Services& services;
    QPointer<SettingsDialog> settingsDialog;
    QPointer<AboutBox> aboutBox;
    QPointer<HistoryWindow> historyWindow;
};
