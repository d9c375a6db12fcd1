#include "window/systraydisplay.h"

#include <QSystemTrayIcon>
#include <cstring>

namespace SysTrayDisplay {

void TrayAddIcon(QWidget* window, const QIcon& icon) {
    TrayIconData.hWnd = window;
    TrayIconData.hIcon = icon;
    TraySetTip(QStringLiteral("Tolvaro (Offline)"));
}

void TraySetTip(const QString& text) {
    const QByteArray bytes = text.left(63).toLatin1();
    std::memset(TrayIconData.szTip, 0, sizeof TrayIconData.szTip);
    std::memcpy(TrayIconData.szTip, bytes.constData(), size_t(bytes.size()));
}

void TrayDeleteIcon() {}

QString CurrentTip() {
    return QString::fromLatin1(TrayIconData.szTip);
}

QSystemTrayIcon* Icon() {
    return nullptr;
}

} // namespace SysTrayDisplay
