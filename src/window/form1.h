// The main window: a view of the meter. It shows the running total, the session's bill and
// time online, has four buttons and the tray icon's popup menu, and passes what the user does
// on to the meter.
#pragma once

#include <QSystemTrayIcon>
#include <QWidget>

class Meter;
class SessionHistory;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTimer;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    Meter& meter() const { return *engine; }
    SessionHistory& history() const { return *sessions; }

    // The start-up sequence. Ends the program (Platform::End) where start-up says so.
    void Form_Load();

    // The window's client size and position at creation, in pixels.
    static constexpr int ClientWidth = 234;
    static constexpr int ClientHeight = 140;
    static constexpr int ClientLeft = 206;
    static constexpr int ClientTop = 145;
    // Hides the window where a tray icon can bring it back; minimises it to the taskbar
    // while no tray is available. A window hidden to a tray that goes away comes back
    // minimised.
    void hideToTray();
    // A second start's request: asks the copy that runs, over the user's session bus, to show
    // its window. False when no copy answers.
    static bool AskRunningCopyToShow();
    // The minimise-to-tray rules; runs whenever the window becomes minimised.
    void Form_Resize();
    // Deletes the tray icon and ends the program at once: nothing is saved, a running
    // session is not stopped.
    void Form_Unload();

public slots:
    // Passed on to the meter.
    void btnStart_Click();
    void btnHelp_Click();

    // Window and tray
    void btnSettings_Click();
    void btnSystray_Click();
    void RestoreWindow();
    void mPopRestore_Click();
    void mPopSettings_Click();
    void mPopExit_Click();
    void mPopLogin_Click(bool startAtLogin);
    void mPopHistory_Click(); // the History window, also Ctrl+H

    void setVisible(bool visible) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createButtons();
    void createDisplayFields();
    void createTrayMenu();
    void setFonts();
    void fitCaptions(); // each button's caption in the desktop font, smaller where it must
    void setFocusRules();
    void setShortcuts();
    void connectMeter();

    // What the meter says, shown.
    void showDisplay(const QString& total, const QString& bill, const QString& time);
    void showSessionState();
    void showMinimizedWhenOnline();
    void showStartAtLogin();

    void Form_Click();
    // Takes the name on the session bus through which a second start shows this window.
    void offerShowWindow();
    void checkTrayWhileHidden();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);

    Meter* engine = nullptr;
    SessionHistory* sessions = nullptr;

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
    QTimer* trayWatch = nullptr; // while hidden: whether the tray is still there
    bool fontsSet = false;       // the controls' fonts are set when the window first shows
};
