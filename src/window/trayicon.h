// The program's one tray icon: its record, and adding it, changing its tooltip, deleting it.
#pragma once

#include <QChar>
#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QWidget;

// What the tray record holds. The tip field holds 64 characters: the tooltip (at most 63),
// one NUL, then spaces.
struct NotifyIconData {
    quint32 cbSize = 88;
    QWidget* hWnd = nullptr;
    quint32 uID = 1;
    quint32 uFlags = 7; // message, icon and tip valid
    quint32 uCallbackMessage = 512;
    QIcon hIcon;
    QChar szTip[64] = {};
};

namespace TrayIcon {

inline NotifyIconData TrayIconData;

// The longest tooltip the record holds.
inline constexpr int MaxTipLength = 63;

// Fills the record for the window and its icon, tip "Tolvaro (Offline)", and puts the icon on
// the desktop's tray, now or as soon as a tray appears.
void TrayAddIcon(QWidget* window, const QIcon& icon);
// Sets the tooltip, cut after its 63rd character. An unchanged tooltip is not sent again.
void TraySetTip(const QString& text);
void TrayDeleteIcon();

// The tooltip as the record holds it.
QString CurrentTip();
// The icon, or nullptr before TrayAddIcon and after TrayDeleteIcon. It stands on a tray only
// while there is one (IconReachable).
QSystemTrayIcon* Icon();
// Whether a hidden window can be brought back: the icon stands on a tray that is there now.
bool IconReachable();

} // namespace TrayIcon
