#include "about/frmabout.h"

#include "platform/appicon.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {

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

// Window geometry is laid out in twips, 15 to the pixel.
constexpr int px(int twips) {
    return twips / 15;
}
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// The named font, or a metric-alike of it where it is not installed.
QFont makeFont(const QString& family, qreal pointSize, QFont::StyleHint hint) {
    QFont f;
    f.setFamilies({family, hint == QFont::Serif ? QStringLiteral("Liberation Serif")
                                                : QStringLiteral("Liberation Sans")});
    f.setStyleHint(hint);
    f.setPointSizeF(pointSize);
    return f;
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QPointer<frmAbout> openBox;

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About Tolvaro"));
    setGeometry(twipsRect(2340, 1935, 4965, 3420));
    setFixedSize(size());
    // The classic 8-pt dialog font, for which the labels' boxes are sized; a 9-pt desktop
    // font would clip them.
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8, QFont::SansSerif));

    picIcon = new QLabel(this);
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(AppIcon().pixmap(32, 32));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twipsRect(3510, 2340, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setGeometry(twipsRect(3510, 2880, 1245, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    Label1 = new QLabel(QStringLiteral("Contact: tolvaro@example.org"), this);
    Label1->setGeometry(twipsRect(1080, 1890, 2985, 195));

    lblDescription = new QLabel(QStringLiteral("By the Tolvaro developers."), this);
    lblDescription->setGeometry(twipsRect(1080, 1620, 1995, 270));
    setTextColour(lblDescription, Qt::black);

    lblTitle = new QLabel(AppTitle, this);
    lblTitle->setGeometry(twipsRect(1050, 240, 3525, 480));
    QFont title = makeFont(QStringLiteral("Arial"), 18, QFont::SansSerif);
    title.setBold(true);
    title.setItalic(true);
    lblTitle->setFont(title);
    setTextColour(lblTitle, QColor(0, 0, 192));

    lblVersion = new QLabel(QStringLiteral("Version 2.5 (Freeware)"), this);
    lblVersion->setGeometry(twipsRect(1050, 780, 3435, 225));

    lblDisclaimer = new QLabel(
        QStringLiteral("Tolvaro is owned by the Tolvaro developers. It is freeware: use it free "
                       "of charge and pass on unchanged copies for free. No warranty."),
        this);
    lblDisclaimer->setGeometry(twipsRect(255, 2430, 2880, 735));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setFont(makeFont(QStringLiteral("MS Serif"), 6.75, QFont::Serif));
    setTextColour(lblDisclaimer, QColor(192, 0, 0));

    // The etched separator: a grey hairline on top of a white 2-px line at the same place.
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

    for (QLabel* label : {Label1, lblDescription, lblTitle, lblVersion, lblDisclaimer})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Tab order by tab index: cmdOK 0, picIcon 1, cmdSysInfo 2, lblDescription 3,
    // lblDisclaimer 4, lblTitle 5, lblVersion 6, Label1 7. Only the buttons take the focus.
    const QList<QWidget*> tabOrder = {cmdOK,         picIcon,  cmdSysInfo, lblDescription,
                                      lblDisclaimer, lblTitle, lblVersion, Label1};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    cmdOK->setFocus();
}

frmAbout* frmAbout::Instance() {
    return openBox.data();
}

void frmAbout::ShowAbout(QWidget* owner) {
    if (!openBox) {
        openBox = new frmAbout(owner);
        openBox->setAttribute(Qt::WA_DeleteOnClose);
        openBox->Form_Load();
    }
    openBox->show();
    openBox->raise();
    openBox->activateWindow();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + AppTitle);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(TOLVARO_VERSION_MAJOR)
                            .arg(TOLVARO_VERSION_MINOR)
                            .arg(TOLVARO_VERSION_PATCH));
    lblTitle->setText(AppTitle);
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    for (const SysInfoProgram& program : sysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program.name);
        if (path.isEmpty())
            continue;
        if (Platform::StartDetached(path, program.arguments))
            return;
        break; // the first one found did not start
    }
    Platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                     Platform::OkOnly, AppTitle);
}

// cmdOK is the default and the cancel button: Enter presses the button that has the focus
// (cmdOK when no other button has it), Escape always presses cmdOK.
void frmAbout::keyPressEvent(QKeyEvent* event) {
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
