#include "ui/platformui.h"

#include "platform/platform.h"
#include "ui/windowing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace PlatformUi {

using Platform::Answer;
using Platform::Buttons;
using Platform::Icon;

namespace {

// How wide a message box's text may be: the screen's width less the icon and the margins.
int roomForText(const QWidget& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    constexpr int iconAndMargins = 120;
    return qMax(200, screenWidth - iconAndMargins);
}

// A zero-width space after each slash: a long path may then wrap between its folders.
QString withBreaksInPaths(QString text) {
    return text.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
}

// Every line stands whole where the screen has room for it: the text is given as wide as its
// longest line, so that the box never breaks a line that would fit. A line wider than the
// screen leaves beside the icon wraps instead, at its spaces or after a path's slashes, so that
// no text is cut at the screen's edge.
void fitText(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    const int room = roomForText(box);
    if (widest + 2 <= room) {
        label->setMinimumWidth(widest + 2);
        return;
    }
    label->setText(withBreaksInPaths(text));
    label->setWordWrap(true);
    label->setMinimumWidth(room);
}

} // namespace

Answer Services::messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    fitText(box, text);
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
    } else if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

void Services::beep() {
    QApplication::beep();
}

void useProportionalFont() {
    const QFont font = Windowing::desktopFont();
    if (font != QApplication::font())
        QApplication::setFont(font);
}

} // namespace PlatformUi
