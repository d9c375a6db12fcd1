#include "window/trayicon.h"

#include <QSystemTrayIcon>

namespace TrayIcon {

namespace {
QSystemTrayIcon* trayIcon = nullptr;

// The tooltip cut after its 63rd character, never in the middle of a surrogate pair.
QString cutTip(const QString& text) {
    QString tip = text.left(MaxTipLength);
    if (!tip.isEmpty() && tip.back().isHighSurrogate())
        tip.chop(1);
    return tip;
}

void storeTip(const QString& tip) {
    constexpr int fieldSize = int(sizeof TrayIconData.szTip / sizeof(QChar));
    for (int i = 0; i < fieldSize; ++i)
        TrayIconData.szTip[i] = i < tip.size() ? tip[i] : QChar(u' ');
    TrayIconData.szTip[tip.size()] = QChar(u'\0');
}
} // namespace

void TrayAddIcon(QWidget* window, const QIcon& icon) {
    TrayIconData = NotifyIconData{};
    TrayIconData.hWnd = window;
    TrayIconData.hIcon = icon;
    const QString tip = QStringLiteral("Tolvaro (Offline)");
    storeTip(tip);
    if (trayIcon)
        return;
    // Made whether or not a tray is there now: at login the tray often starts after the
    // program, and the icon appears in it when it does.
    trayIcon = new QSystemTrayIcon(icon);
    trayIcon->setToolTip(tip);
    trayIcon->show();
}

void TraySetTip(const QString& text) {
    const QString tip = cutTip(text);
    if (tip == CurrentTip())
        return; // each resend costs a round trip to the tray and can make the icon flicker
    storeTip(tip);
    if (trayIcon)
        trayIcon->setToolTip(tip);
}

void TrayDeleteIcon() {
    if (!trayIcon)
        return;
    trayIcon->hide();
    delete trayIcon;
    trayIcon = nullptr;
}

QString CurrentTip() {
    QString tip;
    for (QChar c : TrayIconData.szTip) {
        if (c == QChar(u'\0'))
            break;
        tip += c;
    }
    return tip;
}

QSystemTrayIcon* Icon() {
    return trayIcon;
}

bool IconReachable() {
    return trayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace TrayIcon
