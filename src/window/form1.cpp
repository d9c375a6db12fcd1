#include "window/form1.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Tolvaro"));
    initEngine();
    btnSystray = new QPushButton(QStringLiteral("_"), this);
    btnHelp = new QPushButton(QStringLiteral(">>"), this);
    btnSettings = new QPushButton(QStringLiteral("Se&ttings"), this);
    TimeSpent = new QLineEdit(this);
    CurrentBill = new QLineEdit(this);
    btnStart = new QPushButton(QStringLiteral("&Start"), this);
    TotalBill = new QLineEdit(this);
    for (QLineEdit* field : {TimeSpent, CurrentBill, TotalBill})
        field->setReadOnly(true);
    mPopupSys = new QMenu(QStringLiteral("&SysTray"), this);
    mPopRestore = mPopupSys->addAction(QStringLiteral("&Show Window"));
    mPopStart = mPopupSys->addAction(QStringLiteral("St&art"));
    mPopSettings = mPopupSys->addAction(QStringLiteral("Se&ttings"));
    mPopExit = mPopupSys->addAction(QStringLiteral("&Close"));
    connect(btnStart, &QPushButton::clicked, this, &Form1::btnStart_Click);
    connect(btnHelp, &QPushButton::clicked, this, &Form1::btnHelp_Click);
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    startupFinished = true;
}
void Form1::btnHelp_Click() {}
void Form1::btnSettings_Click() {}
void Form1::btnSystray_Click() {}
void Form1::RestoreWindow() {}
void Form1::mPopRestore_Click() {}
void Form1::mPopSettings_Click() {}
void Form1::mPopExit_Click() {}
void Form1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
}
void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
}
void Form1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}
void Form1::Form_Click() {}
void Form1::Form_Resize() {}
void Form1::Form_Unload() {}
void Form1::trayActivated(QSystemTrayIcon::ActivationReason) {}
