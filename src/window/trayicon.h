// The window's tray icon: adding it, changing its tooltip, deleting it.
#pragma once

#include <QIcon>
#include <QString>

class QSystemTrayIcon;

class TrayIcon {
public:
    // The longest tooltip the tray is given.
    static constexpr int MaxTipLength = 63;

    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    // Puts the icon with the tip "Tolvaro (Offline)" on the desktop's tray, now or as soon as
    // a tray appears.
    void add(const QIcon& icon);
    // Sets the tooltip, cut after its 63rd character. An unchanged tooltip is not sent again.
    void setTip(const QString& text);
    void remove();

    // The tooltip as last set (cut).
    QString tip() const { return currentTip; }
    // The icon, or nullptr before add and after remove. It stands on a tray only while there
    // is one (reachable).
    QSystemTrayIcon* icon() const { return trayIcon; }
    // Whether a hidden window can be brought back: the icon stands on a tray that is there now.
    bool reachable() const;

private:
    QSystemTrayIcon* trayIcon = nullptr;
    QString currentTip;
};
