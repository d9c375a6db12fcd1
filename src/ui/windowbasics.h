// What every window of both programs shares: the layout units, the tab order, colour pairs.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace Windowing {

// One twip is 1/1440 inch; the windows' geometry is given at 15 twips per pixel. Qt's high-DPI
// scaling takes these pixels on to the screen's real resolution.
constexpr int px(int twips) {
    return twips / 15;
}
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// A control with its object name and, where its own text does not say what it is, the name a
// screen reader says for it.
template <class W> W* named(W* widget, const char* name, const QString& accessible = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessible.isEmpty())
        widget->setAccessibleName(accessible);
    return widget;
}

// Tab order through the widgets, first to last.
inline void setTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Sets a text colour together with the colour it stands on, in every colour group, so that a
// colour scheme of the desktop can never leave the one without the other.
inline void setColourPair(QWidget* widget, QPalette::ColorRole textRole, const QColor& text,
                          QPalette::ColorRole backgroundRole, const QColor& background) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, textRole, text);
        palette.setColor(group, backgroundRole, background);
    }
    widget->setPalette(palette);
}

} // namespace Windowing
