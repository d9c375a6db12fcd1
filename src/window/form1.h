// The main window: the running total, the session's bill and time online, four buttons, the
// two timers that drive the meter, and the tray icon's popup menu.
#pragma once

#include <QSystemTrayIcon>
#include <QWidget>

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

    // Session state. All four start empty: 0 and false.
    double numsecs = 0;        // the second counter, offset by one pulse
    bool Connected = false;    // the program believes a connection is up
    double CBill = 0;          // the bill of the current or last session
    bool FalseConnect = false; // a quick start has been used in this run

    // Controls, in creation order.
    QTimer* TimerOnlineCheck = nullptr; // the connection poll, 100 ms
    QTimer* BillTimer = nullptr;        // the bill tick, 1000 ms, only during a session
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

    // The start-up sequence. Ends the program (Platform::End) where start-up says so.
    void Form_Load();
    // Set at the very end of start-up; before it neither timer does anything.
    bool startupFinished = false;

    // Hours, minutes and seconds of at least two digits each, joined by ":".
    static QString FormatDuration(double seconds);

    // --- metering engine (form1_engine.cpp), added ---
    // Shows why the tariff of the settings record cannot be metered and returns true, or
    // returns false when it can. A session start calls it before changing anything.
    bool refuseUnusableTariff();
    // --- end metering engine ---

    // --- window block: start-up, window behaviour and tray ---
    // The window's client size and position at creation, in pixels.
    static constexpr int ClientWidth = 234;
    static constexpr int ClientHeight = 140;
    static constexpr int ClientLeft = 206;
    static constexpr int ClientTop = 145;
    // Hides the window where a tray icon can bring it back; minimises it to the taskbar
    // while no tray is available.
    void hideToTray();
    // The minimise-to-tray rules; runs whenever the window becomes minimised.
    void Form_Resize();
    // Deletes the tray icon and ends the program at once: nothing is saved, a running
    // session is not stopped.
    void Form_Unload();
    // --- end of window block ---

public slots:
    // Metering engine
    void btnStart_Click();
    void BillTimer_Timer();
    void TimerOnlineCheck_Timer();

    // Window and tray
    void btnHelp_Click();
    void btnSettings_Click();
    void btnSystray_Click();
    void RestoreWindow();
    void mPopRestore_Click();
    void mPopSettings_Click();
    void mPopExit_Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Window and tray (form1.cpp, windowbehaviour.cpp, startup.cpp)
    void Form_Click();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);

    // Metering engine (form1_engine.cpp)
    void initEngine(); // creates and connects the two timers

    // --- metering engine: tick scheduling (form1_engine.cpp), added ---
    // BillTimer is aimed at session start + k seconds on the monotonic clock; each delivery
    // runs every tick that is due by then, so a late or blocked event loop loses no second.
    void billTimerDue();
    void aimBillTimer();
    qint64 sessionStartMs = 0; // Platform::MonotonicMs() at the session's start
    qint64 ticksRun = 0;       // ticks of this session so far, the first one included
    // --- end metering engine ---
};
