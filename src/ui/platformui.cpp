#include "ui/platformui.h"

#include "platform/platform.h"
#include "ui/windowing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace PlatformUi {

using Platform::Answer;
using Platform::Buttons;
using Platform::Icon;

Answer Services::messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    // Every line stands whole: the text is given as wide as its longest line, so that the box
    // never breaks a line in the middle.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
        label->setMinimumWidth(widest + 2);
    }
    switch (icon) {
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

void Services::beep() {
    QApplication::beep();
}

void UseProportionalFont() {
    const QFont font = Windowing::desktopFont();
    if (font != QApplication::font())
        QApplication::setFont(font);
}

} // namespace PlatformUi
