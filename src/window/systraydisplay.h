// The program's one tray icon: its record, and adding it, changing its tooltip, deleting it.
#pragma once

#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QWidget;

// What the tray record holds. The tip keeps at most 63 characters and its NUL.
struct NotifyIconData {
    quint32 cbSize = 88;
    QWidget* hWnd = nullptr;
    quint32 uID = 1;
    quint32 uFlags = 7; // message, icon and tip valid
    quint32 uCallbackMessage = 512;
    QIcon hIcon;
    char szTip[64] = {};
};

namespace SysTrayDisplay {

inline NotifyIconData TrayIconData;

// Fills the record for the window and its icon, tip "Tolvaro (Offline)", and shows the icon
// where a tray is available.
void TrayAddIcon(QWidget* window, const QIcon& icon);
// Sets the tooltip, cut after its 63rd character.
void TraySetTip(const QString& text);
void TrayDeleteIcon();

// The tooltip as the record holds it.
QString CurrentTip();
// The icon on the desktop's tray, or nullptr before TrayAddIcon and after TrayDeleteIcon.
QSystemTrayIcon* Icon();

} // namespace SysTrayDisplay
