// The main window: a view of the meter. It shows the running total, the session's bill and
// time online, has four buttons and the tray icon's popup menu, and passes what the user does
// on to the meter.
#pragma once

#include "engine/meter.h"
#include "history/carriercheck.h"
#include "window/meterquestions.h"
#include "window/metertexts.h"
#include "window/openwindows.h"
#include "window/trayicon.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class SessionHistory;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class TrayPresence;
struct Settings;

class TariffWindow;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // A view of the given meter and its history, which outlive it; the window reads and
    // changes the given settings record, which the meter reads. Its boxes, those of the
    // windows it opens, and the program's end go through the given services.
    MainWindow(Settings& settings, Meter& meter, SessionHistory& history,
               Platform::Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Meter& meter() const { return theMeter; }
    TrayIcon& trayIcon() { return tray; }
    SessionHistory& history() const { return sessions; }
    CarrierCheck& carrierCheck() { return carrier; }

    // The window's client size and position at creation, in pixels.
    static constexpr int ClientWidth = 234;
    static constexpr int ClientHeight = 140;
    static constexpr int ClientLeft = 206;
    static constexpr int ClientTop = 145;
    // Hides the window where a tray icon can bring it back; minimises it to the taskbar
    // while no tray is available. A window hidden to a tray that goes away comes back
    // minimised.
    void hideToTray();
    // Adds the tray icon, whose clicks and menu then reach this window.
    void addTrayIcon();
    // The minimise-to-tray rules; runs whenever the window becomes minimised.
    void applyMinimizeRules();
    // Whether a minimised window goes to the tray: with the tray option, unless it is to show
    // while online and is online; ShowWhenOnline values other than 0 and 1 leave it on the
    // taskbar.
    static bool hidesWhenMinimized(const Settings& settings, bool connected);
    // Deletes the tray icon and ends the program at once: nothing is saved, a running
    // session is not stopped.
    void endAtOnce();

public slots:
    // Passed on to the meter.
    void on_btnStart_clicked();
    void on_btnHelp_clicked();

    // Window and tray
    void on_btnSettings_clicked();
    void on_btnSystray_clicked();
    void restoreWindow();
    void on_mPopRestore_triggered();
    void on_mPopSettings_triggered();
    void on_mPopExit_triggered();
    void on_mPopLogin_triggered(bool startAtLogin);
    void on_mPopHistory_triggered(); // the History window, also Ctrl+H
    void on_mPopTariffs_triggered(); // the Tariffs window
    void settingsCurrencyChanged();  // tells the Tariffs window the total's currency
    void on_mPopBalance_triggered(); // asks the carrier for the balance; the answer is a notice

    void setVisible(bool visible) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct MainWindowProbe; // the tests reach the windows it has opened
    void createButtons();
    void createDisplayFields();
    void createTrayMenu();
    void setFonts();
    void fitCaptions(); // each button's caption in the desktop font, smaller where it must
    void setFocusRules();
    void setShortcuts();
    void connectMeter();

    // What the meter says, shown.
    void showDisplay(const Meter::Display& display);
    void showTitle(const MeterTexts::Title& title);
    void showSessionState();
    void showMinimizedWhenOnline();
    void showStartAtLogin();
    void showRunningInHistory();
    void showBalance(const CarrierCheck::Outcome& outcome);

    void showAboutBox();
    void checkTrayWhileHidden();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);

    Settings& settings;
    Meter& theMeter;
    SessionHistory& sessions;
    Platform::Services& services;
    MeterQuestions questions; // the meter's questions, asked of the user
    TrayIcon tray;
    OpenWindows windows;
    CarrierCheck carrier;

    // Controls, in creation order.
    QPushButton* btnSystray = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnSettings = nullptr;
    QLineEdit* TimeSpent = nullptr;
    QLineEdit* CurrentBill = nullptr;
    QPushButton* btnStart = nullptr;
    QLineEdit* TotalBill = nullptr;
    QMenu* mPopupSys = nullptr;
    QAction* mPopRestore = nullptr;
    QAction* mPopStart = nullptr;
    QAction* mPopSettings = nullptr;
    QAction* mPopExit = nullptr;
    QAction* mPopLogin = nullptr;
    QAction* mPopHistory = nullptr;
    QAction* mPopTariffs = nullptr;
    QAction* mPopBalance = nullptr;
    QPointer<TariffWindow> tariffs;       // while it is open
    TrayPresence* trayPresence = nullptr; // says when the tray may have come or gone
    bool fontsSet = false;                // the controls' fonts are set when the window first shows
    // Shown to lie minimised, but the window system may map it normal first (below).
    bool minimiseWhenMapped = false;
};
