// The windows' layout units and their tab order, shared by every window of both programs.
#pragma once

#include <QRect>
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

// Tab order through the widgets, first to last.
inline void setTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace Windowing
