// The History window's controls are made in several pages; each gets its name in one way.
#pragma once

#include <QString>

// A control with its object name and, where its own text does not say what it is, the name a
// screen reader says for it.
template <class W> W* named(W* widget, const char* name, const QString& accessible = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessible.isEmpty())
        widget->setAccessibleName(accessible);
    return widget;
}
