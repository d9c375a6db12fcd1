// The main window's layout, its focus rule, the quick start, the application icon and the
// tray record, on the offscreen platform (no tray there).
#include "about/aboutbox.h"
#include "engine/meter.h"
#include "files/displaytext.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "historyview/historywindow.h"
#include "platform/platform.h"
#include "support/mainwindowprobe.h"
#include "support/meterprobe.h"
#include "support/uisupport.h"
#include "support/windowfixture.h"
#include "tariff/tariff.h"
#include "tariffview/tariffwindow.h"
#include "ui/appicon.h"
#include "window/mainwindow.h"
#include "window/metertexts.h"
#include "window/trayicon.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A program directory with the shipped settings loaded, scripted boxes and a silent beep.
struct LoadedProgram {
    TempProgramDir dir;
    TestServices boxes;
    explicit LoadedProgram(Settings& settings) {
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        SettingsFile::showLoadWarning(
            boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
    }
};

// How many line edits the window has when it receives its show event.
struct FieldsAtShow : QObject {
    qsizetype fields = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && fields < 0)
            fields = watched->findChildren<QLineEdit*>().size();
        return false;
    }
};

// The fonts of every display field and button at its first paint.
struct FontsAtFirstPaint : QObject {
    QHash<QObject*, QFont> fonts;
    explicit FontsAtFirstPaint(QWidget& window) {
        for (QWidget* w : window.findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w))
                w->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !fonts.contains(watched))
            fonts.insert(watched, static_cast<QWidget*>(watched)->font());
        return false;
    }
};

class TestMainWindow : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    // Shows the window and waits until it has the keyboard.
    static void showActive(MainWindow& form) {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private slots:
    void window() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tolvaro"));
        QCOMPARE(form.geometry(), QRect(206, 145, 234, 140));
        QCOMPARE(form.minimumSize(), QSize(234, 140));
        QCOMPARE(form.maximumSize(), QSize(234, 140));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form.windowIcon().isNull());
        QVERIFY(!pollTimer(form.meter())->isActive()); // the poll waits for its inputs to change
        QCOMPARE(billTimer(form.meter())->interval(), 1000);
        QVERIFY(!billTimer(form.meter())->isActive());
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("btnSystray") << "btnSystray" << QRect(90, 108, 25, 25) << "_"
                                    << "Minimize to system tray";
        QTest::newRow("btnHelp") << "btnHelp" << QRect(66, 108, 25, 25) << ">>"
                                 << "Quick start: starts bill calculation, as if you're online; "
                                    "even if you're not online";
        QTest::newRow("btnSettings") << "btnSettings" << QRect(6, 108, 55, 25) << "Se&ttings"
                                     << "Change various settings";
        QTest::newRow("TimeSpent") << "TimeSpent" << QRect(120, 72, 109, 25) << ""
                                   << "Time you've been online for";
        QTest::newRow("CurrentBill") << "CurrentBill" << QRect(6, 72, 109, 25) << ""
                                     << "Current bill";
        QTest::newRow("btnStart") << "btnStart" << QRect(120, 108, 109, 25) << "&Start"
                                  << "Start bill calculations";
        QTest::newRow("TotalBill") << "TotalBill" << QRect(6, 6, 223, 55) << ""
                                   << "The total bill";
    }
    void controls() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->toolTip(), toolTip);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        else
            QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), text);
    }

    void creationOrder() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QStringList names;
        for (QObject* child : form.children())
            if (qobject_cast<QPushButton*>(child) || qobject_cast<QLineEdit*>(child))
                names << child->objectName();
        QCOMPARE(names, (QStringList{"btnSystray", "btnHelp", "btnSettings", "TimeSpent",
                                     "CurrentBill", "btnStart", "TotalBill"}));
    }

    // The first line edit loads the font database: the display fields are made only once the
    // window itself has been shown, and they show with it.
    void fieldsMadeAtFirstShow() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        FieldsAtShow atShow;
        form.installEventFilter(&atShow);
        form.show();
        QCOMPARE(atShow.fields, 0);
        const QList<QLineEdit*> fields = form.findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 3);
        for (QLineEdit* field : fields)
            QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
        QVERIFY(control<QPushButton>(form, "btnStart")->isVisible());
    }

    // The entries of old, then below a line the History and Tariffs windows, the carrier's
    // balance and the start at login.
    void popupMenu() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        QCOMPARE(control<QMenu>(form, "mPopupSys")->title(), QStringLiteral("&SysTray"));
        QStringList captions;
        for (QAction* action : control<QMenu>(form, "mPopupSys")->actions())
            captions << action->text();
        QCOMPARE(captions,
                 (QStringList{"&Show Window", "St&art", "Se&ttings", "&Close", "", "&History...",
                              "Ta&riffs...", "Check &balance", "Start at &login"}));
        QVERIFY(control<QMenu>(form, "mPopupSys")->actions()[4]->isSeparator());
    }

    // Each entry of the menu has an access key of its own, while idle and while metering (the
    // Start entry reads Stop then), so that a key always reaches the entry it underlines.
    void popupMenuAccessKeysDistinct() {
        LoadedProgram program(settings);
        WindowFixture f(settings, program.boxes);
        QMenu* menu = control<QMenu>(f.form, "mPopupSys");
        for (bool metering : {false, true}) {
            if (metering) {
                program.boxes.answer(Platform::Answer::Yes); // offline: the start asks first
                menu->actions().at(1)->trigger();
                QVERIFY(f.meter.sessionRunning());
            }
            QMap<QChar, QString> taken;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
                const QChar key = text.at(amp + 1).toLower();
                QVERIFY2(!taken.contains(key),
                         qPrintable(QStringLiteral("%1 and %2 share %3")
                                        .arg(taken.value(key), text, QString(key))));
                taken.insert(key, text);
            }
        }
    }

    // "Start at login" writes and removes the autostart entry; its tick follows the file,
    // also when the file comes or goes behind Tolvaro's back; a folder that cannot be made
    // gives a message and no tick.
    void startAtLogin() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TempConfigHome config;
        const QString entry = config.file("autostart/Tolvaro.desktop");

        TestServices boxes; // the window's, handed to it as it is made
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        QMenu* menu = control<QMenu>(form, "mPopupSys");
        QAction* login = control<QAction>(form, "mPopLogin");
        QVERIFY(login->isCheckable());
        QVERIFY(!login->isChecked());

        login->trigger();
        QVERIFY(login->isChecked());
        QVERIFY(QFile::exists(entry));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(QStringLiteral("\nExec=\"%1\" --minimized\n")
                                            .arg(QCoreApplication::applicationFilePath())
                                            .toUtf8()));
        file.close();

        login->trigger();
        QVERIFY(!login->isChecked());
        QVERIFY(!QFile::exists(entry));

        // The file made elsewhere (another copy, the desktop's settings): the menu shows it.
        QVERIFY(QDir().mkpath(config.file("autostart")));
        QVERIFY(QFile(entry).open(QIODevice::WriteOnly));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QVERIFY(login->isChecked());
        QVERIFY(QFile::remove(entry));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QVERIFY(!login->isChecked());

        // A plain file where the autostart folder belongs.
        QVERIFY(QDir(config.file("autostart")).removeRecursively());
        QVERIFY(QFile(config.file("autostart")).open(QIODevice::WriteOnly));
        login->trigger();
        QVERIFY(!login->isChecked());
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].buttons, Platform::Buttons::Ok);
        QCOMPARE(boxes.shown[0].icon, Platform::Icon::Critical);
        QVERIFY2(boxes.shown[0].text.contains(config.file("autostart")),
                 qPrintable(boxes.shown[0].text));
    }

    void fonts() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        // Set only once the window is handed to the window manager, yet before anything paints.
        form.show();
        FontsAtFirstPaint firstPaint(form);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SOON_COMPARE(firstPaint.fonts.size(), 7);
        for (auto [control, font] : firstPaint.fonts.asKeyValueRange())
            QCOMPARE(font, static_cast<QWidget*>(control)->font());
        const QFont total = control<QLineEdit>(form, "TotalBill")->font();
        QCOMPARE(total.family(), QStringLiteral("Arial Black"));
        QCOMPARE(total.pointSizeF(), 24.0);
        QVERIFY(total.italic());
        // Normal weight in the real face; the heaviest weight of a stand-in where it is missing.
        QCOMPARE(total.weight(),
                 QFontDatabase::hasFamily("Arial Black") ? QFont::Normal : QFont::Black);
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->palette().color(QPalette::Text),
                 QColor(128, 128, 255));
        for (QLineEdit* field :
             {control<QLineEdit>(form, "CurrentBill"), control<QLineEdit>(form, "TimeSpent")}) {
            QCOMPARE(field->font().family(), QStringLiteral("Arial"));
            QCOMPARE(field->font().pointSizeF(), 11.25);
            QVERIFY(field->font().bold());
            QVERIFY(!field->font().italic());
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
        }
        for (QLineEdit* field :
             {control<QLineEdit>(form, "TotalBill"), control<QLineEdit>(form, "CurrentBill"),
              control<QLineEdit>(form, "TimeSpent")})
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(control<QPushButton>(form, "btnStart")->font(),
                 QApplication::font(control<QPushButton>(form, "btnStart")));
    }

    // Tab and Shift+Tab from each stop; a display field never keeps the focus.
    void tabOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        QTest::newRow("btnStart, Tab: CurrentBill hands on") << "btnStart" << false << "btnSystray";
        QTest::newRow("btnSettings, Tab") << "btnSettings" << false << "btnHelp";
        QTest::newRow("btnHelp, Tab") << "btnHelp" << false << "btnSystray";
        QTest::newRow("btnSystray, Tab: TotalBill hands back")
            << "btnSystray" << false << "btnSystray";
        QTest::newRow("btnSystray, Shift+Tab") << "btnSystray" << true << "btnHelp";
        QTest::newRow("btnHelp, Shift+Tab") << "btnHelp" << true << "btnSettings";
        QTest::newRow("btnSettings, Shift+Tab: TimeSpent hands on")
            << "btnSettings" << true << "btnSystray";
    }
    void tabOrder() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        showActive(form);
        form.findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(&form, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        SOON_COMPARE(QApplication::focusWidget()->objectName(), to);
    }

    // The declared chain itself, start to end, as the tab order lists it.
    void focusChain() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QStringList chain;
        QWidget* w = control<QLineEdit>(form, "TotalBill");
        do {
            if (!w->objectName().isEmpty() && w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != control<QLineEdit>(form, "TotalBill"));
        QCOMPARE(chain, (QStringList{"TotalBill", "btnStart", "CurrentBill", "TimeSpent",
                                     "btnSettings", "btnHelp", "btnSystray"}));
    }

    void clickIntoField_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("TotalBill") << "TotalBill";
        QTest::newRow("CurrentBill") << "CurrentBill";
        QTest::newRow("TimeSpent") << "TimeSpent";
    }
    void clickIntoField() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(QString, name);
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        showActive(form);
        control<QPushButton>(form, "btnStart")->setFocus();
        auto* field = form.findChild<QLineEdit*>(name);
        field->setText(QStringLiteral("Rs. 2.52"));
        // A click, then a drag across the text, then typing.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(form, "btnSystray"));
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(2, 5));
        QTest::mouseMove(field, QPoint(field->width() - 2, 5));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(field->width() - 2, 5));
        QVERIFY(!field->hasSelectedText());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
        QTest::keyClicks(field, QStringLiteral("99"));
        QCOMPARE(field->text(), QStringLiteral("Rs. 2.52"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(form, "btnSystray"));
    }

    // The fields stand white under any colour scheme, so their text keeps its own colour too:
    // the bill and the time at least 4.5:1 against the field, the large total at least 3:1.
    // A scheme may be set before the window is made or change while it is open.
    void fieldsReadableUnderDarkScheme_data() {
        QTest::addColumn<bool>("schemeFirst");
        QTest::newRow("scheme set before") << true;
        QTest::newRow("scheme changed after") << false;
    }
    void fieldsReadableUnderDarkScheme() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(bool, schemeFirst);
        const QPalette desktop = QApplication::palette();
        TestServices boxes;
        std::unique_ptr<WindowFixture> program;
        if (!schemeFirst)
            program = std::make_unique<WindowFixture>(settings, boxes);
        QApplication::setPalette(darkPalette());
        if (schemeFirst)
            program = std::make_unique<WindowFixture>(settings, boxes);
        MainWindow* form = &program->form;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (auto [name, least] : {std::pair{"TotalBill", 3.0}, std::pair{"CurrentBill", 4.5},
                                   std::pair{"TimeSpent", 4.5}}) {
            const QPalette field = control<QLineEdit>(*form, name)->palette();
            const QColor text = field.color(QPalette::Text);
            const QColor base = field.color(QPalette::Base);
            const double ratio = contrastRatio(text, base);
            QVERIFY2(ratio >= least,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                    .arg(QLatin1String(name), text.name(), base.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
        QApplication::setPalette(desktop);
    }

    // A text too long for its field shows its beginning, never its tail, which could read as
    // another valid amount.
    void longTextsShowTheirHead_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount"); // the total's or the bill's, or the seconds
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("suffix");
        QTest::newRow("total with the symbol first")
            << "TotalBill" << 98765432109876.5 << "Rs." << false;
        QTest::newRow("bill with the symbol last")
            << "CurrentBill" << 98765432109876.5 << "EUR" << true;
        QTest::newRow("long time") << "TimeSpent" << 98765432109.0 * 3600 + 3599 << "Rs." << false;
    }
    void longTextsShowTheirHead() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, symbol);
        QFETCH(bool, suffix);
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* edit = control<QLineEdit>(form, qPrintable(field));
        Meter::Display display{Meter::Status::Metering, 0.0, 0, 0, symbol, suffix};
        (field == u"TotalBill"     ? *display.total
         : field == u"CurrentBill" ? display.bill
                                   : display.seconds) = amount;
        const MeterTexts::Displays texts = MeterTexts::displays(display);
        const QString text = field == u"TotalBill"     ? texts.total
                             : field == u"CurrentBill" ? texts.bill
                                                       : texts.time;
        emit form.meter().displayChanged(display);
        QCOMPARE(edit->text(), text);
        // Too long indeed, or the case shows nothing.
        QVERIFY(edit->fontMetrics().horizontalAdvance(text) > edit->contentsRect().width());
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                edit->contentsRect().width() / 4);
    }

    // A currency symbol too long for its field is shortened with an ellipsis, never the amount:
    // the field shows the whole amount and the symbol's head, and the text fits.
    void longSymbolKeepsTheAmount_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("suffix");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shownAmount");
        QTest::newRow("total, symbol first") << "TotalBill" << false << 12.5 << " 12.5";
        QTest::newRow("total, symbol last") << "TotalBill" << true << 1234.56 << " 1234.56 ";
        QTest::newRow("bill, symbol first") << "CurrentBill" << false << 2.52 << " 2.52";
        QTest::newRow("bill, symbol last") << "CurrentBill" << true << 98765.43 << "98765.43 ";
    }
    void longSymbolKeepsTheAmount() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(QString, field);
        QFETCH(bool, suffix);
        QFETCH(double, amount);
        QFETCH(QString, shownAmount);
        const QString symbol = QStringLiteral("Bolívares Soberanos Digitales");
        settings.CurrencySymbol = symbol;
        settings.CurrencySuffix = suffix;
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString total =
            MoneyText::totalText(field == u"TotalBill" ? amount : 0, symbol, suffix);
        const QString bill =
            MoneyText::billText(field == u"CurrentBill" ? amount : 0, symbol, suffix);
        emit form.meter().displayChanged({Meter::Status::Metering,
                                          field == u"TotalBill" ? amount : 0,
                                          field == u"CurrentBill" ? amount : 0, 1, symbol, suffix});
        auto* edit = control<QLineEdit>(form, qPrintable(field));
        const QString whole = field == u"TotalBill" ? total : bill;
        QVERIFY2(edit->fontMetrics().horizontalAdvance(whole) > edit->contentsRect().width(),
                 "the whole text fits: the case shows nothing");
        const QString shown = edit->text();
        QVERIFY2(shown.contains(shownAmount), qPrintable(shown));
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown)); // the ellipsis
        QVERIFY2(suffix ? shown.startsWith(shownAmount) : shown.startsWith(symbol.left(3)),
                 qPrintable(shown));
        QVERIFY2(edit->fontMetrics().horizontalAdvance(shown) < edit->contentsRect().width(),
                 qPrintable(shown));
        // The other fields keep what they were given; a short symbol stands whole.
        QCOMPARE(control<QLineEdit>(form, "TimeSpent")->text(), QStringLiteral("00:00:01"));
        settings.CurrencySymbol = QStringLiteral("Rs.");
        const QString rupees = settings.CurrencySymbol;
        emit form.meter().displayChanged(
            {Meter::Status::Metering, amount, amount, 2, rupees, suffix});
        QCOMPARE(edit->text(), field == u"TotalBill" ? MoneyText::totalText(amount, rupees, suffix)
                                                     : MoneyText::billText(amount, rupees, suffix));
        settings = SettingsFile::dialogDefaults();
    }

    // What a screen reader says for each control, at rest and while a quick start runs.
    void accessibleNames_data() {
        QTest::addColumn<bool>("quickStart");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::tuple<const char*, const char*, const char*> names[] = {
            {"TotalBill", "Running total", "Running total"},
            {"CurrentBill", "Session bill", "Session bill"},
            {"TimeSpent", "Time online", "Time online"},
            {"btnStart", "Start session", "Stop session"},
            {"btnSettings", "Settings", "Settings"},
            {"btnHelp", "Quick start", "End quick start"},
            {"btnSystray", "Hide to tray", "Hide to tray"}};
        for (auto [control, atRest, running] : names) {
            QTest::addRow("%s", control) << false << control << atRest;
            QTest::addRow("%s, quick start", control) << true << control << running;
        }
    }
    void accessibleNames() {
        QFETCH(bool, quickStart);
        QFETCH(QString, control);
        QFETCH(QString, name);
        LoadedProgram program(settings);
        WindowFixture f(settings, program.boxes);
        MainWindow& form = f.form;
        form.show();
        if (quickStart)
            form.on_btnHelp_clicked();
        QCOMPARE(accessibleName(::control<QWidget>(form, qPrintable(control))), name);
    }

    // The windows that the main window opens use the services it was handed as it was made:
    // the About box's box and the Tariffs window's clock.
    void windowsUseTheServicesHandedDown() {
        LoadedProgram program(settings);
        TestServices& handed = program.boxes;
        const QDateTime handedNow(QDate(2026, 3, 20), QTime(12, 0));
        handed.wallClock = [&] { return handedNow; };
        WindowFixture f(settings, program.boxes);
        MainWindow& form = f.form;

        const QByteArray path = qgetenv("PATH");
        QTemporaryDir noPrograms;
        qputenv("PATH", QFile::encodeName(noPrograms.path()));
        AboutBox* about = MainWindowProbe::openWindows(form).showAbout(&form);
        control<QPushButton>(*about, "cmdSysInfo")->click();
        qputenv("PATH", path);
        QCOMPARE(handed.titles(), QStringList{QStringLiteral("Tolvaro")});
        about->close();

        control<QAction>(form, "mPopTariffs")->trigger();
        TariffWindow* tariffs = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TariffWindow*>(window))
                tariffs = shown;
        QVERIFY(tariffs);
        QCOMPARE(control<QDateTimeEdit>(*tariffs, "sampleStart")->dateTime(), handedNow);
        tariffs->close();
    }

    // The Tariffs window's offer of the Settings dialog, for a tariff in another currency than
    // the total's, opens it; the currency set there is the one the window then compares with.
    void tariffsWindowOffersTheSettings() {
        LoadedProgram program(settings);
        WindowFixture f(settings, program.boxes);
        MainWindow& form = f.form;
        form.show();
        QDir(program.dir.path()).mkdir(QStringLiteral("Tariffs"));
        program.dir.write(QStringLiteral("Tariffs/euro.rst"),
                          "name=Euro\ncurrency_symbol=EUR\ndefault=(1,60)\n");
        control<QAction>(form, "mPopTariffs")->trigger();
        TariffWindow* tariffs = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TariffWindow*>(window))
                tariffs = shown;
        QVERIFY(tariffs);
        program.boxes.answer(Platform::Answer::Yes);
        auto* fallback = control<QComboBox>(*tariffs, "defaultTariff");
        fallback->setCurrentIndex(fallback->findData(QStringLiteral("euro.rst")));
        QCOMPARE(program.boxes.shown.size(), 1);
        QVERIFY(program.boxes.shown[0].text.startsWith(
            QStringLiteral("The tariff \"Euro\" bills in EUR, but the total is counted in Rs.")));
        QWidget* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("Dialog") && window->isVisible())
                dialog = window;
        QVERIFY(dialog);
        control<QLineEdit>(*dialog, "CurrencyBox")->setText(QStringLiteral("EUR"));
        control<QPushButton>(*dialog, "OKButton")->click();
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("EUR"));
        // In the total's currency now: chosen again, it says nothing.
        fallback->setCurrentIndex(0);
        fallback->setCurrentIndex(fallback->findData(QStringLiteral("euro.rst")));
        QCOMPARE(program.boxes.shown.size(), 1);
        tariffs->close();
    }

    // The tray menu's "St&art" does what the Start button does, asks what it asks, and reads
    // and is enabled as the button is.
    void trayStartEntry() {
        LoadedProgram program(settings);
        TestServices& boxes = program.boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QAction* entry = control<QMenu>(form, "mPopupSys")->actions().at(1);
        auto* button = control<QPushButton>(form, "btnStart");

        boxes.answer(Platform::Answer::No); // offline: the start asks first
        entry->trigger();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Confirmation"));
        QVERIFY(!form.meter().sessionRunning());
        QCOMPARE(entry->text(), QStringLiteral("St&art"));

        boxes.answer(Platform::Answer::Yes);
        entry->trigger();
        QVERIFY(form.meter().sessionRunning());
        QCOMPARE(button->text(), QStringLiteral("&Stop"));
        QCOMPARE(entry->text(), QStringLiteral("St&op"));

        entry->trigger(); // offline: stops without a question
        QVERIFY(!form.meter().sessionRunning());
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(entry->text(), QStringLiteral("St&art"));

        form.on_btnHelp_clicked(); // a quick start: Start is out of use until it ends
        QVERIFY(!button->isEnabled());
        QVERIFY(!entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("St&op"));
        form.on_btnHelp_clicked();
        QVERIFY(entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("St&art"));
    }

    // A clean quit closes the history: no journal files stay beside it, and every row is in the
    // file, also that of a session that still runs.
    void quitLeavesNoJournal_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("after a session") << false;
        QTest::newRow("during a session") << true;
    }
    void quitLeavesNoJournal() {
        QFETCH(bool, running);
        LoadedProgram program(settings);
        const QString database = program.dir.file(QStringLiteral("History.sqlite"));
        {
            WindowFixture f(settings, program.boxes);
            MainWindow& form = f.form;
            auto* quickStart = control<QPushButton>(form, "btnHelp");
            QTest::mouseClick(quickStart, Qt::LeftButton);
            if (!running)
                QTest::mouseClick(quickStart, Qt::LeftButton);
            QVERIFY(QFile::exists(database + QStringLiteral("-wal")));
            program.boxes.catchEnd = true;
            QVERIFY_THROWS_EXCEPTION(Platform::ProgramEnded, form.endAtOnce());
            QVERIFY(!QFile::exists(database + QStringLiteral("-wal")));
            QVERIFY(!QFile::exists(database + QStringLiteral("-shm")));
        }
        QFile copy(database); // read from a copy, which leaves no journal of its own behind here
        const QString copied = program.dir.file(QStringLiteral("copy.sqlite"));
        QVERIFY(copy.copy(copied));
        History::Store store(copied);
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.openSession().has_value(), running);
        QVERIFY(program.boxes.shown.isEmpty());
    }

    // Twice pressed: the caption goes ">>", "X", ">>"; btnStart is disabled only in between;
    // Connected follows, FalseConnect stays.
    void quickStartTwice() {
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        TestServices boxes;
        SettingsFile::showLoadWarning(
            boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QCOMPARE(control<QPushButton>(form, "btnHelp")->text(), QStringLiteral("X"));
        QVERIFY(!control<QPushButton>(form, "btnStart")->isEnabled());
        QVERIFY(form.meter().connected());
        QVERIFY(MeterProbe::quickStartUsed(form.meter()));
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QCOMPARE(control<QPushButton>(form, "btnHelp")->text(), QStringLiteral(">>"));
        QVERIFY(control<QPushButton>(form, "btnStart")->isEnabled());
        QVERIFY(!form.meter().connected());
        QVERIFY(MeterProbe::quickStartUsed(form.meter()));
        QCOMPARE(control<QPushButton>(form, "btnStart")->text(), QStringLiteral("&Start"));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Ctrl+H opens the History window; a session that ends while it is open shows in it.
    void historyWindow() {
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        TestServices boxes;
        SettingsFile::showLoadWarning(
            boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
        HistoryWindow* history = MainWindowProbe::openWindows(form).history();
        QVERIFY(history);
        auto* sessions = control<QTableView>(*history, "sessionView");
        QCOMPARE(sessions->model()->rowCount(), 0);
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QCOMPARE(sessions->model()->rowCount(), 1);
        QCOMPARE(sessions->model()->index(0, 6).data().toString(), QStringLiteral("quick start"));
        QVERIFY(boxes.shown.isEmpty());
        delete history;
    }

    // A session that runs shows in the History window as running, with the time online and the
    // bill the meter has reached, at its opening and at every tick after.
    void historyWindowFollowsTheRunningSession() {
        LoadedProgram program(settings);
        WindowFixture f(settings, program.boxes);
        MainWindow& form = f.form;
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        form.on_mPopHistory_triggered();
        HistoryWindow* history = MainWindowProbe::openWindows(form).history();
        QVERIFY(history);
        const QAbstractItemModel* rows = control<QTableView>(*history, "sessionView")->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("running"));
        QCOMPARE(rows->index(0, 3).data().toString(), QStringLiteral("00:00:01"));
        QCOMPARE(rows->index(0, 4).data().toString(), QStringLiteral("Rs. 1.26"));
        SOON_COMPARE(rows->index(0, 3).data().toString(), QStringLiteral("00:00:02"));
        QTest::mouseClick(control<QPushButton>(form, "btnHelp"), Qt::LeftButton);
        QVERIFY(rows->index(0, 2).data().toString() != QStringLiteral("running"));
        QVERIFY(program.boxes.shown.isEmpty());
        delete history;
    }

    // A session whose chosen tariff file is refused meters by the Settings tariff: the box
    // says why, and the session's history row names the Settings tariff standing in for it.
    void refusedTariffNamedInTheHistory() {
        LoadedProgram program(settings);
        program.dir.write(QStringLiteral("Tolvaro.conf"), "[Tariffs]\nDefault=chosen.rst\n");
        QVERIFY(QDir().mkpath(program.dir.file(QStringLiteral("Tariffs"))));
        program.dir.write(QStringLiteral("Tariffs/chosen.rst"),
                          "default=(1,60)\non (13/01) between () use (1,60)\n");
        const QString refusal =
            QStringLiteral("Tariffs/chosen.rst, line 2: \"13/01\" is a date that does not exist");
        WindowFixture f(settings, program.boxes);
        QTest::mouseClick(control<QPushButton>(f.form, "btnHelp"), Qt::LeftButton);
        QCOMPARE(program.boxes.shown.size(), 1);
        QVERIFY2(program.boxes.shown[0].text.contains(u'\n' + refusal + u'\n'),
                 qPrintable(program.boxes.shown[0].text));
        const History::SessionRecord* row = f.form.history().runningSession();
        QVERIFY(row);
        QCOMPARE(row->tariff, QStringLiteral("(Settings tariff: %1)").arg(refusal));
        QTest::mouseClick(control<QPushButton>(f.form, "btnHelp"), Qt::LeftButton);
    }

    // The window shows what the meter says: its display texts in the fields, its caption in the
    // title, its tooltip in the tray record, its session state in the buttons' captions.
    void showsTheMeter() {
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles("10\r\n");
        TestServices boxes;
        SettingsFile::showLoadWarning(
            boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        form.trayIcon().add(form.windowIcon());
        Meter& meter = form.meter();
        MeterProbe::setConnected(meter, true);
        QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
        QVERIFY(meter.sessionRunning());
        QCOMPARE(control<QLineEdit>(form, "TotalBill")->text(), QStringLiteral("Rs. 11.26"));
        QCOMPARE(control<QLineEdit>(form, "CurrentBill")->text(), QStringLiteral("Rs. 1.26"));
        QCOMPARE(control<QLineEdit>(form, "TimeSpent")->text(), QStringLiteral("00:00:01"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Rs. 1.26"));
        QCOMPARE(form.trayIcon().tip(), QStringLiteral("Current Bill: Rs. 1.26"));
        QCOMPARE(control<QPushButton>(form, "btnStart")->text(), QStringLiteral("&Stop"));
        QVERIFY(!control<QPushButton>(form, "btnHelp")->isEnabled());

        MeterProbe::setConnected(meter, false);
        QTest::mouseClick(control<QPushButton>(form, "btnStart"), Qt::LeftButton);
        QCOMPARE(form.windowTitle(), QStringLiteral("Tolvaro"));
        QCOMPARE(form.trayIcon().tip(), QStringLiteral("Tolvaro (Offline)"));
        QCOMPARE(control<QPushButton>(form, "btnStart")->text(), QStringLiteral("&Start"));
        QVERIFY(control<QPushButton>(form, "btnHelp")->isEnabled());
        QVERIFY(boxes.shown.isEmpty());
        form.trayIcon().remove();
    }

    // The poll's requests: a link that comes up shows the window minimised, one that goes down
    // hides it as the tray button does.
    void followsThePollsWindowRequests() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        emit form.meter().showMinimizedRequested();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        form.restoreWindow();
        WindowFixture referenceFixture(settings, boxes);
        MainWindow& reference = referenceFixture.form;
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        reference.on_btnSystray_clicked();
        emit form.meter().hideRequested();
        QCOMPARE(form.isVisible(), reference.isVisible());
        QCOMPARE(form.isMinimized(), reference.isMinimized());
    }

    // btnHelp is the window's cancel button.
    void escapePressesQuickStart() {
        TempProgramDir dir;
        dir.writeDefaultSettings();
        dir.writeMeterFiles();
        TestServices boxes;
        SettingsFile::showLoadWarning(
            boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        showActive(form);
        QTest::keyClick(&form, Qt::Key_Escape);
        SOON_COMPARE(control<QPushButton>(form, "btnHelp")->text(), QStringLiteral("X"));
        QTest::keyClick(&form, Qt::Key_Escape);
        SOON_COMPARE(control<QPushButton>(form, "btnHelp")->text(), QStringLiteral(">>"));
    }

    // Without a tray every setting of the tray option leaves the window minimised on the taskbar,
    // in reach.
    void minimiseWithoutTray_data() {
        QTest::addColumn<int>("minimizeToTray");
        QTest::addColumn<int>("showWhenOnline");
        QTest::addColumn<bool>("connected");
        QTest::newRow("tray option, offline") << 1 << 0 << false;
        QTest::newRow("tray option, shown when online, offline") << 1 << 1 << false;
        QTest::newRow("no tray option") << 0 << 0 << false;
    }
    void minimiseWithoutTray() {
        TempProgramDir dir; // nothing is written: the window as it is made
        QFETCH(int, minimizeToTray);
        QFETCH(int, showWhenOnline);
        QFETCH(bool, connected);
        settings.MinimizeToTray = qint16(minimizeToTray);
        settings.ShowWhenOnline = qint16(showWhenOnline);
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        MeterProbe::setConnected(form.meter(), connected);
        form.show();
        form.showMinimized();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        form.restoreWindow();
        form.on_btnSystray_clicked();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        form.restoreWindow();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
    }

    // Where a tray takes the minimised window: hidden to it with the tray option, unless the
    // window is to show while online and a connection is up. The offscreen platform has no
    // tray, so the rule is asked directly; tst_tray sees it act on a real one.
    void hidesWhenMinimized_data() {
        QTest::addColumn<int>("minimizeToTray");
        QTest::addColumn<int>("showWhenOnline");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("hides");
        QTest::newRow("tray option, offline") << 1 << 0 << false << true;
        QTest::newRow("tray option, online") << 1 << 0 << true << true;
        QTest::newRow("tray option, shown when online, offline") << 1 << 1 << false << true;
        QTest::newRow("tray option, shown when online, online") << 1 << 1 << true << false;
        QTest::newRow("no tray option, offline") << 0 << 1 << false << false;
        QTest::newRow("no tray option, online") << 0 << 0 << true << false;
        QTest::newRow("shown when online neither 0 nor 1") << 1 << 2 << false << false;
    }
    void hidesWhenMinimized() {
        QFETCH(int, minimizeToTray);
        QFETCH(int, showWhenOnline);
        QFETCH(bool, connected);
        QFETCH(bool, hides);
        Settings s = settings;
        s.MinimizeToTray = qint16(minimizeToTray);
        s.ShowWhenOnline = qint16(showWhenOnline);
        QCOMPARE(MainWindow::hidesWhenMinimized(s, connected), hides);
    }

    void trayIconAdded() {
        TempProgramDir dir; // nothing is written: the window as it is made
        TestServices boxes;
        WindowFixture f(settings, boxes);
        MainWindow& form = f.form;
        form.trayIcon().add(form.windowIcon());
        QCOMPARE(form.trayIcon().tip(), QStringLiteral("Tolvaro (Offline)"));
        QVERIFY(form.trayIcon().icon());                    // made, to appear when a tray does
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable()); // the offscreen platform has none
        QVERIFY(!form.trayIcon().reachable());
        form.trayIcon().remove();
    }

    void tipLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString tip63 = QStringLiteral("Current Bill: ") + QString(49, u'9');
        QTest::newRow("63 characters whole") << tip63 << tip63;
        QTest::newRow("64 cut to 63") << tip63 + u'1' << tip63;
        QTest::newRow("long cut to 63") << tip63 + QString(100, u'x') << tip63;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("euro sign kept")
            << QStringLiteral("Current Bill: €. 2,52") << QStringLiteral("Current Bill: €. 2,52");
        // A character outside the basic plane at the cut is dropped whole.
        QTest::newRow("surrogate pair at the cut")
            << QString(62, u'a') + QStringLiteral("\U0001F4B0") << QString(62, u'a');
    }
    void tipLength() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TrayIcon tray;
        tray.setTip(text);
        QCOMPARE(tray.tip(), shown);
    }

    // The 16 and 32 px images: transparent corners, a white face, black marks and hands, a
    // red second hand. The SVG and the 48 px image for the desktop stand beside them.
    void icon_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void icon() {
        QFETCH(int, size);
        const QImage image = appIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        for (QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        int white = 0, black = 0, red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 255)
                    continue;
                if (c == Qt::white)
                    ++white;
                else if (c.red() < 40 && c.green() < 40 && c.blue() < 40)
                    ++black;
                else if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
                    ++red;
            }
        QVERIFY2(white > size * size / 3, qPrintable(QString::number(white)));
        QVERIFY(black > size);
        QVERIFY(red >= size / 8);
        QVERIFY(appIcon().availableSizes().contains(QSize(size, size)));
    }
    void desktopIcons() {
        QSvgRenderer svg(sourceDir() + QStringLiteral("/share/icons/tolvaro.svg"));
        QVERIFY(svg.isValid());
        const QImage png(sourceDir() + QStringLiteral("/share/icons/tolvaro-48.png"));
        QCOMPARE(png.size(), QSize(48, 48));
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(png.pixelColor(30, 34), QColor(Qt::white));
        QVERIFY(appIcon().availableSizes().contains(QSize(48, 48)));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
