#include "about/aboutbox.h"

#include "platform/platform.h"
#include "ui/appicon.h"
#include "ui/windowing.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

#include <utility>

namespace {

using Windowing::px;
using Windowing::twipsRect;

const QString AppTitle = QStringLiteral("Tolvaro");

// The system-information programs that Linux desktops ship, in the order they are tried.
struct SysInfoProgram {
    QString name;
    QStringList arguments;
};
const QList<SysInfoProgram>& sysInfoPrograms() {
    static const QList<SysInfoProgram> programs = {
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
    };
    return programs;
}

// The classic light dialog face: the title, the maker's line and the notice have fixed colours
// chosen for it, and the etched separator is drawn for it, so the box keeps it under any
// colour scheme.
const QColor Face(240, 240, 240);

void setTextColour(QLabel* label, const QColor& colour) {
    Windowing::setColourPair(label, QPalette::WindowText, colour, QPalette::Window, Face);
}

} // namespace

AboutBox::AboutBox(Platform::Services& host, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services(host) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tolvaro"));
    Windowing::placeOnScreen(this, twipsRect(2340, 1935, 4965, 3420));
    setFixedSize(size());
    Windowing::setColourPair(this, QPalette::WindowText, Qt::black, QPalette::Window, Face);
    // The classic 8-pt dialog font, for which the labels' boxes are sized; a 9-pt desktop
    // font would clip them.
    setFont(Windowing::namedFont(QStringLiteral("MS Sans Serif"), 8));

    createIconAndButtons();
    createTexts();
    createSeparator();
    for (auto [control, name] : {std::pair<QWidget*, const char*>{picIcon, "picIcon"},
                                 {cmdOK, "cmdOK"},
                                 {cmdSysInfo, "cmdSysInfo"},
                                 {Label1, "Label1"},
                                 {lblDescription, "lblDescription"},
                                 {lblTitle, "lblTitle"},
                                 {lblVersion, "lblVersion"},
                                 {lblDisclaimer, "lblDisclaimer"}})
        control->setObjectName(QLatin1String(name));

    // Tab order by tab index: cmdOK 0, picIcon 1, cmdSysInfo 2, lblDescription 3,
    // lblDisclaimer 4, lblTitle 5, lblVersion 6, Label1 7. Only the buttons take the focus.
    Windowing::setTabOrder(
        {cmdOK, picIcon, cmdSysInfo, lblDescription, lblDisclaimer, lblTitle, lblVersion, Label1});
    Windowing::fitTexts(this);
    cmdOK->setFocus();
}

void AboutBox::createIconAndButtons() {
    picIcon = new QLabel(this);
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(appIcon().pixmap(32, 32));
    picIcon->setAccessibleName(tr("Tolvaro icon"));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(twipsRect(3510, 2340, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::on_cmdOK_clicked);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setGeometry(twipsRect(3510, 2880, 1245, 345));
    cmdSysInfo->setAccessibleName(tr("System information"));
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::on_cmdSysInfo_clicked);

    for (QPushButton* button : {cmdOK, cmdSysInfo})
        Windowing::fitCaption(button, font());
}

void AboutBox::createTexts() {
    Label1 = new QLabel(tr("Contact: tolvaro@example.org"), this);
    Label1->setGeometry(twipsRect(1080, 1890, 2985, 195));

    lblDescription = new QLabel(tr("By the Tolvaro developers."), this);
    lblDescription->setGeometry(twipsRect(1080, 1620, 1995, 270));
    setTextColour(lblDescription, Qt::black);

    lblTitle = new QLabel(AppTitle, this);
    lblTitle->setGeometry(twipsRect(1050, 240, 3525, 480));
    lblTitle->setFont(Windowing::namedFont(QStringLiteral("Arial"), 18, true, true));
    setTextColour(lblTitle, QColor(0, 0, 192));

    lblVersion = new QLabel(tr("Version 2.5 (Freeware)"), this);
    lblVersion->setGeometry(twipsRect(1050, 780, 3435, 225));

    lblDisclaimer =
        new QLabel(tr("Tolvaro is owned by the Tolvaro developers. It is free software under "
                      "the GNU General Public License, version 3 or later. No warranty."),
                   this);
    lblDisclaimer->setGeometry(twipsRect(255, 2430, 2880, 735));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setFont(Windowing::namedFont(QStringLiteral("MS Serif"), 6.75));
    setTextColour(lblDisclaimer, QColor(192, 0, 0));

    for (QLabel* label : {Label1, lblDescription, lblTitle, lblVersion, lblDisclaimer})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The etched separator: a grey hairline on top of a white 2-px line at the same place.
void AboutBox::createSeparator() {
    const QColor lineColours[2] = {Qt::white, QColor(128, 128, 128)};
    const int lineHeights[2] = {2, 1};
    for (int i : {1, 0}) {
        Line1[i] = new QFrame(this);
        Line1[i]->setGeometry(px(90), px(2160), px(4770) - px(90) + 1, lineHeights[i]);
        Line1[i]->setAutoFillBackground(true);
        QPalette p = Line1[i]->palette();
        p.setColor(QPalette::Window, lineColours[i]);
        Line1[i]->setPalette(p);
    }
    Line1[1]->raise();
}

void AboutBox::showVersion() {
    setWindowTitle(tr("About %1").arg(AppTitle));
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(TOLVARO_VERSION_MAJOR)
                            .arg(TOLVARO_VERSION_MINOR)
                            .arg(TOLVARO_VERSION_PATCH));
    lblTitle->setText(AppTitle);
}

void AboutBox::on_cmdOK_clicked() {
    close();
}

void AboutBox::on_cmdSysInfo_clicked() {
    startSysInfo();
}

void AboutBox::startSysInfo() {
    for (const SysInfoProgram& program : sysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program.name);
        if (path.isEmpty())
            continue;
        if (Platform::startDetached(path, program.arguments))
            return;
        break; // the first one found did not start
    }
    services.messageBox(tr("System Information Is Unavailable At This Time"), AppTitle,
                        Platform::Buttons::Ok, Platform::Icon::None);
}

// cmdOK is the default and the cancel button: Enter presses the button that has the focus
// (cmdOK when no other button has it), Escape always presses cmdOK.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            cmdOK->click();
        return;
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
