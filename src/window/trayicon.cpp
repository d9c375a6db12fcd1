#include "window/trayicon.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

namespace {
// The tooltip cut after its 63rd character, never in the middle of a surrogate pair.
QString cutTip(const QString& text) {
    QString tip = text.left(TrayIcon::MaxTipLength);
    if (!tip.isEmpty() && tip.back().isHighSurrogate())
        tip.chop(1);
    return tip;
}
} // namespace

TrayIcon::~TrayIcon() {
    remove();
}

void TrayIcon::add(const QIcon& icon) {
    currentTip = QCoreApplication::translate("TrayIcon", "Tolvaro (Offline)");
    if (trayIcon)
        return;
    // Made whether or not a tray is there now: at login the tray often starts after the
    // program, and the icon appears in it when it does.
    trayIcon = new QSystemTrayIcon(icon);
    trayIcon->setToolTip(currentTip);
    trayIcon->show();
}

void TrayIcon::setTip(const QString& text) {
    const QString tip = cutTip(text);
    if (tip == currentTip)
        return; // each resend costs a round trip to the tray and can make the icon flicker
    currentTip = tip;
    if (trayIcon)
        trayIcon->setToolTip(tip);
}

void TrayIcon::remove() {
    if (!trayIcon)
        return;
    trayIcon->hide();
    delete trayIcon;
    trayIcon = nullptr;
}

bool TrayIcon::reachable() const {
    return trayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}
