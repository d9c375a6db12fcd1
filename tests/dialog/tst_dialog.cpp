// The settings dialog, driven as the user drives it: real files in a temporary program
// directory, message boxes answered by script, a fake desktop opener on PATH.
#include "dialog/settingsdialog.h"
#include "engine/meter.h"
#include "files/displaytext.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/meterprobe.h"
#include "support/uisupport.h"
#include "support/windowfixture.h"
#include "tariff/tariff.h"
#include "window/mainwindow.h"
#include "window/openwindows.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <memory>

using namespace SettingsFile;

namespace {

const QString Ini = QStringLiteral("Tolvaro.ini");
const QByteArray DefaultIni = "\"Rs.\"\r\n#FALSE#\r\n\"1.26\"\r\n\"180\"\r\n#FALSE#\r\n"
                              "1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n";
const QString Check3Warning =
    QStringLiteral("This will reset all your bills and totals to ZERO everytime\nyou start this "
                   "progam! Are you sure you wish to do this?");

QByteArray iniWithResetLogs(int value) {
    QByteArray bytes = DefaultIni;
    bytes.replace("0\r\n1\r\n0\r\n1\r\n1\r\n",
                  QByteArray::number(value) + "\r\n1\r\n0\r\n1\r\n1\r\n");
    return bytes;
}

QByteArray line(const QByteArray& file, int number) {
    return file.split('\n').value(number - 1).chopped(1);
}

void setOld(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                             QFileDevice::FileModificationTime));
}
bool untouched(const QString& path) {
    return QFileInfo(path).lastModified().date().year() == 2000;
}

} // namespace

class TestDialog : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    std::unique_ptr<OpenWindows> opened; // made for each test, over its double

private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;

    // Start-up has loaded the record; then the user opens the dialog.
    SettingsDialog* openDialog() {
        SettingsDialog* d = opened->showSettings(settings);
        if (d && !QTest::qWaitForWindowExposed(d))
            qWarning("dialog not exposed");
        return d;
    }
    QByteArray ini() const { return dir->read(Ini); }

private slots:
    void initTestCase() {
        // The offscreen platform cannot raise windows; that is no fault of the dialog's.
        static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.contains(QStringLiteral("does not support raise")))
                    previous(type, context, message);
            });
    }
    void init() {
        dir = std::make_unique<TempProgramDir>();
        dir->write(Ini, DefaultIni);
        dir->writeMeterFiles();
        boxes = std::make_unique<TestServices>();
        opened = std::make_unique<OpenWindows>(meterFiles(), *boxes);
        showLoadWarning(*boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
    }
    void cleanup() {
        meterFiles().setWriteFailureForTesting(false);
        delete opened->settings();
        opened.reset();
        boxes.reset();
        dir.reset();
    }

    void window() {
        SettingsDialog* d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(d->geometry(), QRect(184, 250, 480, 214));
        QCOMPARE(d->minimumSize(), QSize(480, 214));
        QCOMPARE(d->maximumSize(), QSize(480, 214));
        QVERIFY(d->isVisible());
        QVERIFY(!d->parentWidget());
        QCOMPARE(d->windowType(), Qt::Tool); // no taskbar button
        const Qt::WindowFlags flags = d->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!d->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(control<QPushButton>(*d, "OKButton")));
        QVERIFY(boxes->shown.isEmpty());
    }

    void controls_data() {
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("font"); // text, frame or small
        QTest::addColumn<QString>("tooltip");
        const auto row = [](const char* name, const char* parent, const char* caption, int x, int y,
                            int w, int h, const char* font, const char* tooltip = "") {
            QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(caption)
                                << QRect(x, y, w, h) << QString::fromLatin1(font)
                                << QString::fromLatin1(tooltip);
        };
        row("OKButton", "Dialog", "OK", 384, 180, 87, 25, "frame");
        row("Frame1", "Dialog", "Currency settings", 12, 12, 223, 61, "frame");
        row("Label1", "Frame1", "Symbol:", 8, 32, 37, 13, "small");
        row("CurrencyBox", "Frame1", "Rs.", 56, 24, 37, 25, "text");
        row("opPrefix", "Frame1", "Prefix ($xxx.xx)", 108, 16, 97, 21, "small");
        row("opSuffix", "Frame1", "Suffix (xxx.xx$)", 108, 36, 97, 20, "small");
        row("Frame2", "Dialog", "Calculation", 12, 84, 223, 85, "frame");
        row("Label2", "Frame2", "Increase", 6, 24, 43, 13, "small");
        row("UnitBox", "Frame2", "1.26", 54, 18, 37, 25, "text");
        row("Label3", "Frame2", "currency units,", 96, 24, 73, 13, "small");
        row("Label4", "Frame2", "every", 6, 54, 31, 13, "small");
        row("PulseBox", "Frame2", "180", 54, 48, 37, 25, "text");
        row("opMinute", "Frame2", "minutes", 96, 46, 51, 29, "small");
        row("opSecond", "Frame2", "seconds", 156, 46, 53, 29, "small");
        row("Frame3", "Dialog", "Miscellaneous Options", 246, 12, 223, 157, "frame");
        row("Check1", "Frame3", "Automatically detect when online", 12, 24, 193, 13, "small",
            "Checking this will make Tolvaro automatically detect when you go online and start "
            "increasing the bill");
        row("Check2", "Frame3", "Recover from system crashes", 12, 42, 181, 13, "small",
            "Checking this will enable automatic crash recovery to recover from system crashes "
            "while were online");
        row("Check3", "Frame3", "Reset log files automatically", 12, 60, 187, 13, "small",
            "If you check this, your log files and total bill info etc. will be reset to zero "
            "everytime you start up this program");
        row("Check4", "Frame3", "Show bill in title bar and tray icon", 12, 78, 199, 13, "small",
            "Check this if you want the current bill to be displayed in the title bar and the "
            "tray icon's tooltip");
        row("Check5", "Frame3", "Always minimize to system tray", 12, 96, 187, 13, "small",
            "Check this if you want Tolvaro to get minimized to the system tray every time you "
            "minimize it.");
        row("Check6", "Frame3", "Show when online, hide when offline", 12, 114, 199, 13, "small",
            "If you check this, Tolvaro's window will automatically be shown when you go "
            "online, and will be hidden when you're offline.");
        row("Check7", "Frame3", "Beep on every unit increase", 12, 132, 187, 13, "small",
            "Check this is you want to be distracted by a beep every time the bill is increased "
            "while you're online (see Calculation Settings section)");
        row("Command1", "Dialog", "View Log", 12, 180, 97, 25, "frame");
        row("Command2", "Dialog", "Reset Log", 114, 180, 97, 25, "frame");
        row("CancelButton", "Dialog", "Cancel", 288, 180, 91, 25, "frame");
    }
    void controls() {
        QFETCH(QString, parentName);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QString, font);
        QFETCH(QString, tooltip);
        SettingsDialog* d = openDialog();
        auto* control = d->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parentName);

        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(control))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(control))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(control))
            text = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(control))
            text = g->title();
        QCOMPARE(text, caption);

        // Place and height as given; the width as given, or wider only as far as this
        // system's font needs so that the caption is not cut off.
        const QRect g = control->geometry();
        QCOMPARE(g.topLeft(), geometry.topLeft());
        QCOMPARE(g.height(), geometry.height());
        if (g.width() != geometry.width()) {
            QVERIFY2(g.width() > geometry.width(), "narrower than given");
            QCOMPARE(g.width(), control->sizeHint().width());
        }

        const QFont f = control->font();
        QCOMPARE(f.family(), QStringLiteral("Arial"));
        const qreal points = font == u"text" ? 12 : font == u"frame" ? 9 : 8.25;
        QCOMPARE(f.pointSizeF(), points);
        QCOMPARE(f.bold(), font == u"text");
        QCOMPARE(f.italic(), font != u"text");
        QCOMPARE(control->toolTip(), tooltip);
    }

    // What a screen reader says for each control that takes the focus, and which label it
    // reads with a text box.
    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("CurrencyBox") << "Currency symbol" << QStringList{"Label1"};
        QTest::newRow("opPrefix") << "Symbol before the amount" << QStringList{};
        QTest::newRow("opSuffix") << "Symbol after the amount" << QStringList{};
        QTest::newRow("UnitBox") << "Currency units per pulse" << QStringList{"Label2", "Label3"};
        QTest::newRow("PulseBox") << "Pulse length" << QStringList{"Label4"};
        QTest::newRow("opMinute") << "Pulse length in minutes" << QStringList{};
        QTest::newRow("opSecond") << "Pulse length in seconds" << QStringList{};
        QTest::newRow("Check1") << "Automatically detect when online" << QStringList{};
        QTest::newRow("Command1") << "View Log" << QStringList{};
        QTest::newRow("OKButton") << "OK" << QStringList{};
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QStringList, labels);
        SettingsDialog* d = openDialog();
        auto* control = d->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(accessibleName(control), name);
        QStringList labelledBy;
        for (auto* label : d->findChildren<QLabel*>())
            if (label->buddy() == control)
                labelledBy << label->objectName();
        labelledBy.sort();
        QCOMPARE(labelledBy, labels);
    }

    // What the user sees: no caption cut off, nothing overlapping, everything inside its frame.
    void layoutFits() {
        SettingsDialog* d = openDialog();
        const QList<QWidget*> all = d->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (w->objectName().isEmpty() || !w->parentWidget())
                continue;
            const QString name = w->objectName();
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name));
            if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                qobject_cast<QCheckBox*>(w))
                QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(name + " cut off"));
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                QVERIFY2(w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w) <=
                             w->height(),
                         qPrintable(name + " indicator cut off"));
            for (QWidget* other : all) {
                if (other == w || other->parentWidget() != w->parentWidget() ||
                    other->objectName().isEmpty())
                    continue;
                // The given layout itself lets the two currency options share one pixel row.
                const QRect common = w->geometry() & other->geometry();
                QVERIFY2(common.width() <= 1 || common.height() <= 1,
                         qPrintable(name + " overlaps " + other->objectName()));
            }
        }
    }

    void tabOrder() {
        SettingsDialog* d = openDialog();
        QStringList order;
        QWidget* w = control<QPushButton>(*d, "OKButton");
        do {
            if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != control<QPushButton>(*d, "OKButton"));
        QCOMPARE(order, QStringList({"OKButton", "CurrencyBox", "opPrefix", "opSuffix", "UnitBox",
                                     "PulseBox", "opMinute", "opSecond", "Check1", "Check2",
                                     "Check3", "Check4", "Check5", "Check6", "Check7", "Command1",
                                     "Command2", "CancelButton"}));
        for (QWidget* frameOrLabel :
             {static_cast<QWidget*>(control<QGroupBox>(*d, "Frame1")),
              (QWidget*)control<QLabel>(*d, "Label1"), (QWidget*)control<QGroupBox>(*d, "Frame2"),
              (QWidget*)control<QLabel>(*d, "Label2"), (QWidget*)control<QLabel>(*d, "Label3"),
              (QWidget*)control<QLabel>(*d, "Label4"), (QWidget*)control<QGroupBox>(*d, "Frame3")})
            QCOMPARE(frameOrLabel->focusPolicy(), Qt::NoFocus);
    }

    void optionPairsExclusive() {
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QRadioButton>(*d, "opMinute"), Qt::LeftButton);
        QVERIFY(control<QRadioButton>(*d, "opMinute")->isChecked());
        QVERIFY(!control<QRadioButton>(*d, "opSecond")->isChecked());
        QTest::mouseClick(control<QRadioButton>(*d, "opSuffix"), Qt::LeftButton);
        QVERIFY(control<QRadioButton>(*d, "opSuffix")->isChecked());
        QVERIFY(!control<QRadioButton>(*d, "opPrefix")->isChecked());
        QVERIFY(
            control<QRadioButton>(*d, "opMinute")->isChecked()); // the other pair is another group
        // Loading "no" into a pair clears the "yes" button and selects the other.
        settingsToDialog(settings, *d);
        QVERIFY(!control<QRadioButton>(*d, "opMinute")->isChecked() &&
                control<QRadioButton>(*d, "opSecond")->isChecked());
        QVERIFY(!control<QRadioButton>(*d, "opSuffix")->isChecked() &&
                control<QRadioButton>(*d, "opPrefix")->isChecked());
    }

    // A pair with neither button selected leaves its field as it is.
    void unselectedPairKeepsField_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes kept") << true;
        QTest::newRow("no kept") << false;
    }
    void unselectedPairKeepsField() {
        QFETCH(bool, yes);
        SettingsDialog* d = openDialog();
        for (QRadioButton* o :
             {control<QRadioButton>(*d, "opMinute"), control<QRadioButton>(*d, "opSecond"),
              control<QRadioButton>(*d, "opPrefix"), control<QRadioButton>(*d, "opSuffix")}) {
            o->setAutoExclusive(false);
            o->setChecked(false);
        }
        settings.PulseInMinutes = yes;
        settings.CurrencySuffix = yes;
        dialogToSettings(*d, settings);
        QCOMPARE(settings.PulseInMinutes, yes);
        QCOMPARE(settings.CurrencySuffix, yes);
    }

    // Check3's warning, the file's tick after the case, then showing again and pressing OK.
    void check3_data() {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("clicks"); // on Check3
        QTest::addColumn<bool>("pressCancel");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("ticked");
        const int yes = int(Platform::Answer::Yes), no = int(Platform::Answer::No);
        QTest::newRow("saved 1 opens ticked, silently")
            << 1 << 0 << false << QList<int>{} << 0 << true;
        QTest::newRow("tick by hand, Yes") << 0 << 1 << false << QList<int>{yes} << 1 << true;
        QTest::newRow("tick by hand, No") << 0 << 1 << false << QList<int>{no} << 1 << false;
        // Every tick asks, also the one right after a No.
        QTest::newRow("No, then tick again, Yes")
            << 0 << 2 << false << QList<int>{no, yes} << 2 << true;
        QTest::newRow("No, No, then tick again, No")
            << 0 << 3 << false << QList<int>{no, no, no} << 3 << false;
        QTest::newRow("clear by hand never asks") << 1 << 1 << false << QList<int>{} << 0 << false;
        // The reload ticks Check3 while the dialog is still visible, so the warning comes up.
        QTest::newRow("Cancel after clearing a saved 1, No")
            << 1 << 1 << true << QList<int>{no} << 1 << false;
        QTest::newRow("Cancel after clearing a saved 1, Yes")
            << 1 << 1 << true << QList<int>{yes} << 1 << true;
    }
    void check3() {
        QFETCH(int, saved);
        QFETCH(int, clicks);
        QFETCH(bool, pressCancel);
        QFETCH(QList<int>, answers);
        QFETCH(int, warnings);
        QFETCH(bool, ticked);
        dir->write(Ini, iniWithResetLogs(saved));
        showLoadWarning(*boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        for (int answer : answers)
            boxes->answer(Platform::Answer(answer));
        SettingsDialog* d = openDialog();
        for (int click = 0; click < clicks; ++click)
            QTest::mouseClick(control<QCheckBox>(*d, "Check3"), Qt::LeftButton);
        if (pressCancel) {
            QTest::mouseClick(control<QPushButton>(*d, "CancelButton"), Qt::LeftButton);
            QVERIFY(!d->isVisible());
            QCOMPARE(settings.AutoResetLogs, qint16(saved)); // the record keeps the file's value
            QCOMPARE(ini(), iniWithResetLogs(saved));
        }
        QCOMPARE(boxes->shown.size(), warnings);
        for (const auto& box : boxes->shown) {
            QCOMPARE(box.title, QStringLiteral("Warning!"));
            QCOMPARE(box.text, Check3Warning);
            QCOMPARE(box.buttons, Platform::Buttons::YesNo);
            QCOMPARE(box.icon, Platform::Icon::Critical);
        }
        QCOMPARE(control<QCheckBox>(*d, "Check3")->isChecked(), ticked);

        // Showing the hidden dialog again does not reload it; OK saves what the box shows.
        QCOMPARE(opened->showSettings(settings), d);
        QCOMPARE(control<QCheckBox>(*d, "Check3")->isChecked(), ticked);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        QCOMPARE(boxes->shown.size(), warnings);
        QCOMPARE(line(ini(), 8), ticked ? QByteArray("1") : QByteArray("0"));
    }

    void okWithoutChangeRewritesSameBytes_data() {
        QTest::addColumn<bool>("enterKey");
        QTest::addColumn<QString>("focus"); // the control Enter is pressed in
        QTest::newRow("OK clicked") << false << "";
        QTest::newRow("Enter, OK having the focus") << true << "OKButton";
        QTest::newRow("Enter in the pulse box") << true << "PulseBox";
        QTest::newRow("Enter in the symbol box") << true << "CurrencyBox";
    }
    void okWithoutChangeRewritesSameBytes() {
        QFETCH(bool, enterKey);
        QFETCH(QString, focus);
        dir->write(Ini, DefaultIni + "13th line that is not read\r\n");
        showLoadWarning(*boxes, loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        setOld(dir->file(Ini));
        SettingsDialog* d = openDialog();
        if (enterKey)
            QTest::keyClick(d->findChild<QWidget*>(focus), Qt::Key_Return);
        else
            QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        QVERIFY(!untouched(dir->file(Ini)));
        QCOMPARE(ini(), DefaultIni);
        QVERIFY(!d->isVisible());
        QVERIFY(boxes->shown.isEmpty());
    }

    // Every control changed by the user; OK puts all twelve into the record and the file.
    void okAfterEdits() {
        boxes->answer(Platform::Answer::Yes); // ticking Check3 asks
        SettingsDialog* d = openDialog();
        const auto type = [](QLineEdit* box, const QString& text) {
            box->selectAll();
            box->insert(text); // as typed; QTest::keyClicks takes ASCII only
        };
        type(control<QLineEdit>(*d, "CurrencyBox"), QStringLiteral("€, x"));
        type(control<QLineEdit>(*d, "UnitBox"), QStringLiteral(" 2.5"));
        type(control<QLineEdit>(*d, "PulseBox"), QStringLiteral("3"));
        QTest::mouseClick(control<QRadioButton>(*d, "opSuffix"), Qt::LeftButton);
        QTest::mouseClick(control<QRadioButton>(*d, "opMinute"), Qt::LeftButton);
        for (QCheckBox* c : {control<QCheckBox>(*d, "Check1"), control<QCheckBox>(*d, "Check2"),
                             control<QCheckBox>(*d, "Check3"), control<QCheckBox>(*d, "Check4"),
                             control<QCheckBox>(*d, "Check5"), control<QCheckBox>(*d, "Check6"),
                             control<QCheckBox>(*d, "Check7")})
            QTest::mouseClick(c, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);

        QVERIFY(!d->isVisible());
        QCOMPARE(ini(), QStringLiteral("\"€, x\"\r\n#TRUE#\r\n\" 2.5\"\r\n\"3\"\r\n#TRUE#\r\n"
                                       "0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n")
                            .toUtf8());
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("€, x"));
        QCOMPARE(settings.PulseInMinutes, true);
        QCOMPARE(settings.AutoResetLogs, qint16(1));
        QCOMPARE(boxes->titles(), QStringList{"Warning!"});
    }

    // Cancel takes the file into the record and the controls, also a file changed from outside.
    void cancelAfterEdits_data() {
        QTest::addColumn<bool>("escapeKey");
        QTest::newRow("Cancel clicked") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelAfterEdits() {
        QFETCH(bool, escapeKey);
        SettingsDialog* d = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(d));
        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        QTest::mouseClick(control<QRadioButton>(*d, "opMinute"), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(*d, "Check1"), Qt::LeftButton);
        QByteArray outside = DefaultIni;
        outside.replace("\"1.26\"", "\"2\"");
        dir->write(Ini, outside);
        if (escapeKey)
            QTest::keyClick(control<QLineEdit>(*d, "CurrencyBox"), Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(*d, "CancelButton"), Qt::LeftButton);

        QVERIFY(!d->isVisible());
        QCOMPARE(ini(), outside);
        QCOMPARE(settings.UnitsPerPulse, QStringLiteral("2"));
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("Rs."));
        QCOMPARE(control<QLineEdit>(*d, "CurrencyBox")->text(), QStringLiteral("Rs."));
        QCOMPARE(control<QLineEdit>(*d, "UnitBox")->text(), QStringLiteral("2"));
        QVERIFY(control<QRadioButton>(*d, "opSecond")->isChecked() &&
                !control<QRadioButton>(*d, "opMinute")->isChecked());
        QVERIFY(control<QCheckBox>(*d, "Check1")->isChecked());
    }

    // A unit count typed under one locale is kept in the file as typed and reads back as the
    // same number under another: no damage, no warning, nothing rewritten.
    void unitsTypedUnderOneLocaleReadUnderAnother_data() {
        QTest::addColumn<QString>("typedUnder");
        QTest::addColumn<QString>("readUnder");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("units");
        QTest::newRow("comma, de_DE to C") << "de_DE"
                                           << "C"
                                           << "2,5" << 2.5;
        QTest::newRow("comma, de_DE to en_US") << "de_DE"
                                               << "en_US"
                                               << "0,75" << 0.75;
        QTest::newRow("point, C to de_DE") << "C"
                                           << "de_DE"
                                           << "2.5" << 2.5;
        QTest::newRow("point, en_US to fr_FR") << "en_US"
                                               << "fr_FR"
                                               << "1.26" << 1.26;
    }
    void unitsTypedUnderOneLocaleReadUnderAnother() {
        QFETCH(QString, typedUnder);
        QFETCH(QString, readUnder);
        QFETCH(QString, typed);
        QFETCH(double, units);
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        QLocale::setDefault(QLocale(typedUnder));
        SettingsDialog* d = openDialog();
        control<QLineEdit>(*d, "UnitBox")->setText(typed);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(line(ini(), 3), '"' + typed.toUtf8() + '"');
        const QByteArray saved = ini();
        setOld(dir->file(Ini));

        QLocale::setDefault(QLocale(readUnder));
        settings = Settings{};
        QCOMPARE(loadSettings(meterFiles(), settings, Tariff::fileChecks()), QString());
        QCOMPARE(settings.UnitsPerPulse, typed);
        QCOMPARE(Tariff::unitsPerPulse(settings).value_or(0), units);
        QVERIFY(Tariff::tariffProblem(settings).isEmpty());
        QTest::mouseClick(control<QPushButton>(*d, "CancelButton"), Qt::LeftButton);
        QCOMPARE(ini(), saved);
        QVERIFY(untouched(dir->file(Ini)));
        QVERIFY(boxes->shown.isEmpty());
    }

    // A damaged file is shown with its starting values, but only OK writes them: opening the
    // dialog, Cancel and the close box leave the file as it is.
    void damagedFileStaysUntilOk() {
        QByteArray damaged = DefaultIni;
        damaged.replace("\"1.26\"", "\"2,5 Rs\"");
        dir->write(Ini, damaged);
        setOld(dir->file(Ini));
        SettingsDialog* d = openDialog();
        QCOMPARE(boxes->shown.size(), 1);
        QVERIFY(boxes->shown[0].text.contains(QStringLiteral("line 3:")));
        QCOMPARE(control<QLineEdit>(*d, "UnitBox")->text(), QStringLiteral("1.26"));
        QTest::mouseClick(control<QPushButton>(*d, "CancelButton"), Qt::LeftButton);
        SettingsDialog* again = openDialog();
        QVERIFY(again->close());
        QCOMPARE(ini(), damaged);
        QVERIFY(untouched(dir->file(Ini)));
        again = openDialog();
        QTest::mouseClick(control<QPushButton>(*again, "OKButton"), Qt::LeftButton);
        QCOMPARE(ini(), DefaultIni);
    }

    void closeBoxDiscardsAndNextOpeningLoads() {
        SettingsDialog* d = openDialog();
        QPointer<SettingsDialog> closed = d;
        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        QTest::mouseClick(control<QCheckBox>(*d, "Check2"), Qt::LeftButton);
        QVERIFY(d->close());
        QCOMPARE(opened->settings(), nullptr);
        SOON_VERIFY(closed.isNull()); // destroyed with its controls
        QCOMPARE(ini(), DefaultIni);
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("Rs."));

        QByteArray outside = DefaultIni;
        outside.replace("\"Rs.\"", "\"$\"");
        dir->write(Ini, outside);
        SettingsDialog* again = openDialog();
        QCOMPARE(control<QLineEdit>(*again, "CurrencyBox")->text(), QStringLiteral("$"));
        QVERIFY(control<QCheckBox>(*again, "Check2")->isChecked());
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("$"));
    }

    void oneDialogBroughtToFront() {
        SettingsDialog* d = openDialog();
        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        QCOMPARE(opened->showSettings(settings), d);
        QCOMPARE(control<QLineEdit>(*d, "CurrencyBox")->text(),
                 QStringLiteral("EUR")); // pending edit kept
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(
            std::count_if(windows.begin(), windows.end(),
                          [](QWidget* w) { return qobject_cast<SettingsDialog*>(w) != nullptr; }),
            1);
    }

    void okRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("named"); // the field as the message names it
        QTest::newRow("units as letters") << "UnitBox"
                                          << "abc" << false << "units per pulse";
        QTest::newRow("units empty") << "UnitBox"
                                     << "" << false << "units per pulse";
        QTest::newRow("pulse as letters") << "PulseBox"
                                          << "three" << false << "pulse length";
        QTest::newRow("pulse empty") << "PulseBox"
                                     << "" << false << "pulse length";
        QTest::newRow("pulse 0") << "PulseBox"
                                 << "0" << false << "pulse length";
        QTest::newRow("pulse 0.5 s") << "PulseBox"
                                     << "0.5" << false << "pulse length";
        QTest::newRow("pulse negative") << "PulseBox"
                                        << "-3" << false << "pulse length";
        QTest::newRow("pulse 0.005 min") << "PulseBox"
                                         << "0.005" << true << "pulse length";
        QTest::newRow("symbol with quote") << "CurrencyBox"
                                           << "R\"s" << false << "symbol";
        QTest::newRow("units with line break") << "UnitBox"
                                               << "1\n2" << false << "units";
    }
    void okRefused() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, minutes);
        QFETCH(QString, named);
        setOld(dir->file(Ini));
        const Settings before = settings;
        SettingsDialog* d = openDialog();
        auto* box = d->findChild<QLineEdit*>(field);
        box->setText(value);
        if (minutes)
            QTest::mouseClick(control<QRadioButton>(*d, "opMinute"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);

        QCOMPARE(boxes->shown.size(), 1);
        const QString message = boxes->shown[0].text;
        QVERIFY2(message.contains(named) && message.contains(u'"' + value + u'"'),
                 qPrintable(message));
        QVERIFY(d->isVisible());
        QCOMPARE(box->text(), value);
        QCOMPARE(control<QRadioButton>(*d, "opMinute")->isChecked(), minutes);
        QVERIFY(untouched(dir->file(Ini)));
        QCOMPARE(ini(), DefaultIni);
        QCOMPARE(settings, before);
    }

    // Everything else is taken exactly as typed.
    void okAccepts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("fileLine");
        QTest::addColumn<int>("lineNumber");
        QTest::newRow("empty symbol") << "CurrencyBox"
                                      << "" << QByteArray("\"\"") << 1;
        QTest::newRow("symbol with comma") << "CurrencyBox"
                                           << "a,b" << QByteArray("\"a,b\"") << 1;
        QTest::newRow("units with blanks") << "UnitBox"
                                           << " 2 " << QByteArray("\" 2 \"") << 3;
        QTest::newRow("units 0") << "UnitBox"
                                 << "0" << QByteArray("\"0\"") << 3;
        QTest::newRow("pulse just over 0.5 s") << "PulseBox"
                                               << "0.51" << QByteArray("\"0.51\"") << 4;
    }
    void okAccepts() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QByteArray, fileLine);
        QFETCH(int, lineNumber);
        SettingsDialog* d = openDialog();
        d->findChild<QLineEdit*>(field)->setText(value);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        QVERIFY(boxes->shown.isEmpty());
        QVERIFY(!d->isVisible());
        QCOMPARE(line(ini(), lineNumber), fileLine);
    }

    // A full disk: the user is told, the dialog stays with the edits, the file keeps its bytes,
    // and the record keeps what the file holds.
    void failingSave() {
        SettingsDialog* d = openDialog();
        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        meterFiles().setWriteFailureForTesting(true);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);

        QCOMPARE(boxes->shown.size(), 1);
        const QString message = boxes->shown[0].text;
        QVERIFY2(message.contains(QStringLiteral("could not be saved")) &&
                     message.contains(QStringLiteral("Disk full")) &&
                     message.contains(dir->file(Ini)),
                 qPrintable(message));
        QVERIFY(d->isVisible());
        QCOMPARE(control<QLineEdit>(*d, "CurrencyBox")->text(), QStringLiteral("EUR"));
        QCOMPARE(ini(), DefaultIni);
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("Rs."));

        meterFiles().setWriteFailureForTesting(false);
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(line(ini(), 1), QByteArray("\"EUR\""));
    }

    void resetLog_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("No touches nothing") << int(Platform::Answer::No) << QStringList{"Warning!"};
        QTest::newRow("Yes resets")
            << int(Platform::Answer::Yes) << QStringList{"Warning!", "Done"};
    }
    void resetLog() {
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        const QByteArray log = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n\r\n1/2/202610:00:00";
        dir->writeMeterFiles("12.6\r\n", "2.52\r\n", log);
        for (const char* name : {"Total.txt", "Crash.qvx", "Log.txt"})
            setOld(dir->file(QLatin1String(name)));
        boxes->wallClock = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
        const Settings before = settings;
        boxes->answer(Platform::Answer(answer));
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QPushButton>(*d, "Command2"), Qt::LeftButton);

        QCOMPARE(boxes->titles(), titles);
        QCOMPARE(boxes->shown[0].text,
                 QStringLiteral("Are you sure you wish to reset your log files?\nThis will "
                                "reset all your bills and totals to zero!"));
        QCOMPARE(boxes->shown[0].buttons, Platform::Buttons::YesNo);
        QCOMPARE(boxes->shown[0].icon, Platform::Icon::Question);
        if (answer == int(Platform::Answer::Yes)) {
            QCOMPARE(boxes->shown[1].text,
                     QStringLiteral("All your logs have been reset to zero."));
            QCOMPARE(boxes->shown[1].buttons, Platform::Buttons::Ok);
            QCOMPARE(boxes->shown[1].icon, Platform::Icon::Information);
            QCOMPARE(dir->read("Log.txt"),
                     (QStringLiteral("--- Log started on ") + Platform::dateText(boxes->now()) +
                      QStringLiteral(" at ") + Platform::timeText(boxes->now()) +
                      QStringLiteral(" ---\r\n"))
                         .toUtf8());
            QCOMPARE(dir->read("Total.txt"), QByteArray("0\r\n"));
            QCOMPARE(dir->read("Crash.qvx"), QByteArray("-7\r\n"));
        } else {
            for (const char* name : {"Total.txt", "Crash.qvx", "Log.txt"})
                QVERIFY2(untouched(dir->file(QLatin1String(name))), name);
            QCOMPARE(dir->read("Log.txt"), log);
        }
        QCOMPARE(settings, before);
        QCOMPARE(ini(), DefaultIni);
        QVERIFY(d->isVisible());
    }

    void resetLogFailure() {
        boxes->answer(Platform::Answer::Yes);
        meterFiles().setWriteFailureForTesting(true);
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QPushButton>(*d, "Command2"), Qt::LeftButton);
        QCOMPARE(boxes->titles(), QStringList({"Warning!", "Settings"}));
        QVERIFY2(boxes->shown[1].text.contains(QStringLiteral("could not be reset")) &&
                     boxes->shown[1].text.contains(QStringLiteral("Disk full")),
                 qPrintable(boxes->shown[1].text));
        QVERIFY(d->isVisible());
    }

    // During a session: the files are reset, the session runs on, the next tick shows the
    // total 0 plus the bill; a setting confirmed with OK is used by that very tick.
    void resetLogAndOkDuringSession() {
        dir->writeMeterFiles("10\r\n");
        // A link is up all along: the poll leaves the session running.
        WindowFixture f(settings, *boxes);
        MainWindow& form = f.form;
        f.link.up = true;
        form.meter().startPolling();
        MeterProbe::setConnected(form.meter(), true);
        form.on_btnStart_clicked();
        QCOMPARE(control<QPushButton>(form, "btnStart")->text(), QStringLiteral("&Stop"));
        QVERIFY(billTimer(form.meter())->isActive());
        const QString totalBefore = control<QLineEdit>(form, "TotalBill")->text();

        boxes->answer(Platform::Answer::Yes);
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QPushButton>(*d, "Command2"), Qt::LeftButton);
        QCOMPARE(boxes->titles(), QStringList({"Warning!", "Done"}));
        QCOMPARE(dir->read("Total.txt"), QByteArray("0\r\n"));
        QCOMPARE(control<QPushButton>(form, "btnStart")->text(), QStringLiteral("&Stop"));
        QVERIFY(billTimer(form.meter())->isActive());
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->text(),
                 totalBefore); // until its own next update

        form.meter().tick();
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->text(),
                 MoneyText::totalText(0 + form.meter().session().bill, settings.CurrencySymbol,
                                      settings.CurrencySuffix));

        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        QTest::mouseClick(control<QPushButton>(*d, "OKButton"), Qt::LeftButton);
        form.meter().tick();
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->text(),
                 MoneyText::totalText(form.meter().session().bill, "EUR", false));
    }
};

QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
