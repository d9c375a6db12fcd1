#include "support/uisupport.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>

#include <algorithm>
#include <cmath>

QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(36, 36, 36);
    const QColor text(238, 238, 236);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(145, 145, 145));
    return dark;
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

namespace {
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QByteArray wmState(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", QString::number(window), "WM_STATE"});
    if (!xprop.waitForFinished(5000))
        return {};
    const QByteArray output = xprop.readAllStandardOutput();
    const QByteArray label = "window state: ";
    const qsizetype at = output.indexOf(label);
    return at < 0 ? QByteArray() : output.mid(at + label.size()).split('\n').first().trimmed();
}

bool xdotool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    return p.waitForFinished(5000) && p.exitCode() == 0;
}

bool clickUntilArrived(const Click& click, int button, int repeat) {
    const QString b = QString::number(button);
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::optional<QPoint> at;
        if (!waitUntil([&] { return bool(at = click.where()); }))
            return false;
        const QStringList move{"mousemove", QString::number(at->x()), QString::number(at->y())};
        const int pressed = click.presses();
        const auto lost = [&] { return click.presses() >= pressed + repeat && !click.arrived(); };
        if (click.held) {
            if (!xdotool(move + QStringList{"mousedown", b}))
                return false;
            waitUntil([&] { return (click.arrived() && click.held()) || lost(); });
            const int released = click.releases ? click.releases() : 0;
            if (!xdotool({"mouseup", b}))
                return false;
            // On a loaded machine the release can still close what the press opened (a menu
            // takes it for a choice of nothing): once this program has seen the release, what
            // was opened must still be up, or it is opened again.
            if (click.releases && click.arrived() &&
                waitUntil([&] { return click.releases() > released; }) && !click.held())
                continue;
        } else {
            if (!xdotool(move + QStringList{"click", "--repeat", QString::number(repeat), "--delay",
                                            "80", b}))
                return false;
            waitUntil([&] { return click.arrived() || lost(); });
        }
        if (click.arrived())
            return true;
        if (!lost() && click.where() == at)
            return false; // it never came, and the target is where it was clicked
    }
    return false;
}

bool clickIcon(QSystemTrayIcon* icon, int button, int repeat, const std::function<bool()>& held) {
    QSignalSpy activated(icon, &QSystemTrayIcon::activated);
    Presses presses;
    // Asked of the display: where the tray has the icon now, in xdotool's (the screen's) pixels.
    const auto where = [icon]() -> std::optional<QPoint> {
        const QRect at = icon->geometry();
        return at.isValid() ? std::optional(at.center() * qGuiApp->devicePixelRatio())
                            : std::nullopt;
    };
    return clickUntilArrived({where, [&] { return !activated.isEmpty(); },
                              [&] { return presses.count; }, held,
                              [&] { return presses.releases; }},
                             button, repeat);
}
