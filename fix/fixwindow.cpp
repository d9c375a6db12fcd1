#include "fixwindow.h"

#include "fixicon.h"

#include "files/locations.h"
#include "files/safefile.h"
#include "platform/errors.h"
#include "ui/windowing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

const QString FixWindow::BeginCaption =
    QString::fromUtf8(QT_TRANSLATE_NOOP("FixWindow", "&Begin >>"));
const QString FixWindow::OkCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("FixWindow", "&OK"));
const QString FixWindow::InstructionText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "FixWindow",
    "This program will correct errors by resetting the crash-detection files used by Tolvaro. "
    "Use this program ONLY if your computer recently crashed while Tolvaro was running and "
    "since then, Tolvaro fails to start up, i.e., give you an error message. To begin, please "
    "ensure that all instances of Tolvaro are closed and then click \"Begin\" below."));
const QString FixWindow::SuccessText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "FixWindow",
    "The files have successfully been reset. Tolvaro should function now properly. You can now "
    "start Tolvaro to check if it works. Since Tolvaro's crash-detection method did not work "
    "properly on your computer, you may want to disable the feature (through the Settings "
    "button) so that you don't receive any errors in the future."));

const QString FixWindow::PendingText = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "FixWindow",
    "The crash-detection file has been reset. A change of Tolvaro's files that was cut short "
    "is still recorded in Pending.txt: Tolvaro finishes it when it next starts, which may bring "
    "back the crash question, or sets the record aside if it is damaged and tells you."));

QString FixWindow::shown(const QString& english) {
    return tr(english.toUtf8().constData());
}

namespace {

// The crash-protection file's idle marker, as the meter writes and reads it: "-7" CR LF.
const QByteArray IdleMarkerRecord("-7\r\n");

using Windowing::px;
const QColor Face(240, 240, 240);
using Windowing::twipsRect;

void realErrorBox(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

FixWindow::FixWindow(MeterStore& files, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      showError(realErrorBox), endProgram([](int code) { QCoreApplication::exit(code); }),
      meterFiles(files) {
    setWindowTitle(tr("Tolvaro2.5 - [Crash-Detection Error Fix]"));
    setWindowIcon(fixIcon());
    // The labels' blue is chosen for the light dialog face: the window keeps that face under
    // any colour scheme.
    Windowing::setColourPair(this, QPalette::WindowText, Qt::black, QPalette::Window, Face);
    setAutoFillBackground(true);
    setFixedSize(px(5370), px(3450));

    Command2 = new QPushButton(tr("Cancel"), this);

    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(4500, 2880, 735, 375));
    connect(Command2, &QPushButton::clicked, this, &FixWindow::on_Command2_clicked);

    Command1 = new QPushButton(shown(BeginCaption), this);

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1890, 2790, 1545, 465));
    connect(Command1, &QPushButton::clicked, this, &FixWindow::on_Command1_clicked);

    Label2 = new QLabel(shown(InstructionText), this);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(270, 540, 4875, 1995));
    Label2->setWordWrap(true);

    Label1 = new QLabel(tr("Welcome!"), this);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(2250, 180, 825, 195));

    // Where Trebuchet MS is not installed, Liberation Sans is close in width; the usual
    // fallback is so wide that "Welcome!" would not fit its label.
    QFont labelFont;
    labelFont.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("Liberation Sans")});
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPointSize(9);
    for (QLabel* label : {Label1, Label2}) {
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Windowing::setColourPair(label, QPalette::WindowText, QColor(0, 0, 192), QPalette::Window,
                                 Face);
    }

    // Wide enough, under a translation, for each text the window shows in turn.
    Command1->setProperty(Windowing::OtherTexts,
                          QStringList{shown(BeginCaption), shown(OkCaption)});
    Label2->setProperty(Windowing::OtherTexts, QStringList{shown(SuccessText), shown(PendingText)});
    Windowing::fitTexts(this);

    // Tab order by tab index: Label1 0, Label2 1, Command1 2, Command2 3.
    Windowing::setTabOrder({Label1, Label2, Command1, Command2});
    Command1->setFocus();
}

void FixWindow::on_Command1_clicked() {
    if (Command1->text() != shown(BeginCaption)) {
        endProgram(0);
        return;
    }
    if (!writeIdleMarker()) {
        endProgram(1);
        return;
    }
    Command1->setText(shown(OkCaption));
    // Of any type: a FIFO or a directory in its place is the start's to set aside as well.
    const QFileInfo pending(meterFiles.pendingPath());
    Label2->setText(pending.exists() || pending.isSymLink() ? shown(PendingText)
                                                            : shown(SuccessText));
}

void FixWindow::on_Command2_clicked() {
    endProgram(0);
}

void FixWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram(0);
}

bool FixWindow::writeIdleMarker() {
    const QString path = meterFiles.crashPath();
    // The meter's own atomic write: a failure leaves the old file as it was.
    const Result failed = SafeFile::replace(path, IdleMarkerRecord);
    if (!failed.ok()) {
        const int number = SafeFile::errorNumber(failed->savedErrno);
        showError(tr("Run-time error '%1':\n\n%2: cannot write %3 (%4)")
                      .arg(number)
                      .arg(Platform::errorText(number), path, failed->reason),
                  QStringLiteral("fix"));
        return false;
    }
    return true;
}
