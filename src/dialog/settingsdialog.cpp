#include "dialog/settingsdialog.h"

#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "tariff/tariff.h"
#include "ui/fileopener.h"
#include "ui/windowing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>

namespace {

QString dialogTitle() {
    return QCoreApplication::translate("SettingsDialog", "Settings");
}

QFont arial(qreal points, bool bold) {
    return Windowing::namedFont(QStringLiteral("Arial"), points, bold, !bold);
}
QFont textBoxFont() {
    return arial(12, true);
}
QFont frameFont() { // frames and push buttons
    return arial(9, false);
}
QFont smallFont() { // labels, option buttons, check boxes
    return arial(8.25, false);
}

// Check and option indicators of 13 pixels with 4 pixels before the caption, so that a check
// box fits its 13 pixel height.
class SmallIndicatorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};
const QString IndicatorStyleName = QStringLiteral("indicatorStyle");
// The indicator style of the dialog a control is in, which the dialog makes before its controls.
QStyle* indicatorStyleOf(const QWidget* control) {
    return control->window()->findChild<QStyle*>(IndicatorStyleName, Qt::FindDirectChildrenOnly);
}

// The helpers below take their captions as English sources and show them translated.

// Names, places and gives its font to a new control; the geometry is in pixels, relative to
// the control's frame or the window.
template <class W>
W* place(W* control, const char* name, int left, int top, int width, int height,
         const QFont& font) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    control->setFont(font);
    return control;
}
// A label, option button or check box: widened where this system's font needs more than the
// given width, so that no caption is cut off.
template <class W>
W* captioned(W* control, const char* name, int left, int top, int width, int height) {
    control->setStyle(indicatorStyleOf(control));
    place(control, name, left, top, width, height, smallFont());
    control->setProperty(Windowing::GivenWidth, width);
    control->resize(std::max(width, control->sizeHint().width()), height);
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width, int height) {
    auto* b = place(new QPushButton(QCoreApplication::translate("SettingsDialog", caption), parent),
                    name, left, top, width, height, frameFont());
    b->setAutoDefault(true); // Enter presses the button that has the focus
    Windowing::fitCaption(b, frameFont());
    return b;
}
QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height) {
    return place(new QGroupBox(QCoreApplication::translate("SettingsDialog", caption), parent),
                 name, left, top, width, height, frameFont());
}
QLineEdit* textBox(QWidget* parent, const char* name, const char* text, int left, int top,
                   int width, int height) {
    return place(new QLineEdit(QLatin1String(text), parent), name, left, top, width, height,
                 textBoxFont());
}
QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              int height) {
    return captioned(new QLabel(QCoreApplication::translate("SettingsDialog", caption), parent),
                     name, left, top, width, height);
}
QRadioButton* option(QWidget* parent, const char* name, const char* caption, int left, int top,
                     int width, int height, bool selected) {
    auto* o =
        captioned(new QRadioButton(QCoreApplication::translate("SettingsDialog", caption), parent),
                  name, left, top, width, height);
    o->setChecked(selected);
    return o;
}
QCheckBox* check(QWidget* parent, const char* name, const char* caption, int top, int width,
                 bool ticked, const char* tooltip) {
    auto* c =
        captioned(new QCheckBox(QCoreApplication::translate("SettingsDialog", caption), parent),
                  name, 12, top, width, 13);
    c->setChecked(ticked);
    c->setToolTip(QCoreApplication::translate("SettingsDialog", tooltip));
    return c;
}

} // namespace

void SettingsDialog::tell(const QString& text) {
    services.messageBox(text, dialogTitle(), Platform::Buttons::Ok, Platform::Icon::Exclamation);
}

SettingsDialog::SettingsDialog(Settings& settings, MeterStore& files, Platform::Services& host)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      record(settings), meterFiles(files), services(host) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(dialogTitle());
    setAttribute(Qt::WA_DeleteOnClose);      // the close box destroys the window
    setAttribute(Qt::WA_QuitOnClose, false); // closing it never ends the program
    Windowing::placeOnScreen(this, QRect(184, 250, 480, 214));
    setFixedSize(480, 214);
    // The dialog's own; its controls take it as they are made and are deleted before it.
    auto* indicators = new SmallIndicatorStyle;
    indicators->setObjectName(IndicatorStyleName);
    indicators->setParent(this);

    // Created in tab order, which Qt's focus chain follows.
    OKButton =
        button(this, "OKButton", QT_TRANSLATE_NOOP("SettingsDialog", "OK"), 384, 180, 87, 25);
    createCurrencyFrame();
    createCalculationFrame();
    createOptionsFrame();
    Command1 =
        button(this, "Command1", QT_TRANSLATE_NOOP("SettingsDialog", "View Log"), 12, 180, 97, 25);
    Command2 = button(this, "Command2", QT_TRANSLATE_NOOP("SettingsDialog", "Reset Log"), 114, 180,
                      97, 25);
    CancelButton = button(this, "CancelButton", QT_TRANSLATE_NOOP("SettingsDialog", "Cancel"), 288,
                          180, 91, 25);

    Windowing::setTabOrder({OKButton, CurrencyBox, opPrefix, opSuffix, UnitBox, PulseBox, opMinute,
                            opSecond, Check1, Check2, Check3, Check4, Check5, Check6, Check7,
                            Command1, Command2, CancelButton});
    Windowing::fitTexts(this);
    OKButton->setFocus();
    connectHandlers();
}

void SettingsDialog::createCurrencyFrame() {
    Frame1 = frame(this, "Frame1", QT_TRANSLATE_NOOP("SettingsDialog", "Currency settings"), 12, 12,
                   223, 61);
    Label1 = label(Frame1, "Label1", QT_TRANSLATE_NOOP("SettingsDialog", "Symbol:"), 8, 32, 37, 13);
    CurrencyBox = textBox(Frame1, "CurrencyBox", "Rs.", 56, 24, 37, 25);
    opPrefix = option(Frame1, "opPrefix", QT_TRANSLATE_NOOP("SettingsDialog", "Prefix ($xxx.xx)"),
                      108, 16, 97, 21, true);
    opSuffix = option(Frame1, "opSuffix", QT_TRANSLATE_NOOP("SettingsDialog", "Suffix (xxx.xx$)"),
                      108, 36, 97, 20, false);
    Label1->setBuddy(CurrencyBox);
    // The captions' sample amounts read as punctuation; the names say what the choice is.
    CurrencyBox->setAccessibleName(tr("Currency symbol"));
    opPrefix->setAccessibleName(tr("Symbol before the amount"));
    opSuffix->setAccessibleName(tr("Symbol after the amount"));
}

// Two lines of one sentence: "Increase [units] currency units, every [length] minutes/seconds".
void SettingsDialog::createCalculationFrame() {
    Frame2 =
        frame(this, "Frame2", QT_TRANSLATE_NOOP("SettingsDialog", "Calculation"), 12, 84, 223, 85);
    //: The pulse is read as one sentence over two lines of fields: "Increase [1.26] currency
    //: units, every [3] (o) minutes (o) seconds". A pulse is the tariff's unit of time, charged as
    //: soon as it begins.
    Label2 =
        label(Frame2, "Label2", QT_TRANSLATE_NOOP("SettingsDialog", "Increase"), 6, 24, 43, 13);
    UnitBox = textBox(Frame2, "UnitBox", "1.26", 54, 18, 37, 25);
    Label3 = label(Frame2, "Label3", QT_TRANSLATE_NOOP("SettingsDialog", "currency units,"), 96, 24,
                   73, 13);
    Label4 = label(Frame2, "Label4", QT_TRANSLATE_NOOP("SettingsDialog", "every"), 6, 54, 31, 13);
    PulseBox = textBox(Frame2, "PulseBox", "180", 54, 48, 37, 25);
    opMinute = option(Frame2, "opMinute", QT_TRANSLATE_NOOP("SettingsDialog", "minutes"), 96, 46,
                      51, 29, false);
    opSecond = option(Frame2, "opSecond", QT_TRANSLATE_NOOP("SettingsDialog", "seconds"), 156, 46,
                      53, 29, true);
    Label2->setBuddy(UnitBox);
    Label3->setBuddy(UnitBox);
    Label4->setBuddy(PulseBox);
    UnitBox->setAccessibleName(tr("Currency units per pulse"));
    PulseBox->setAccessibleName(tr("Pulse length"));
    opMinute->setAccessibleName(tr("Pulse length in minutes"));
    opSecond->setAccessibleName(tr("Pulse length in seconds"));
}

void SettingsDialog::createOptionsFrame() {
    Frame3 = frame(this, "Frame3", QT_TRANSLATE_NOOP("SettingsDialog", "Miscellaneous Options"),
                   246, 12, 223, 157);
    createMeteringChecks();
    createNoticeChecks();
}

// What the meter does by itself: detect the connection, recover a crash, reset the logs.
void SettingsDialog::createMeteringChecks() {
    Check1 = check(
        Frame3, "Check1", QT_TRANSLATE_NOOP("SettingsDialog", "Automatically detect when online"),
        24, 193, true,
        QT_TRANSLATE_NOOP("SettingsDialog",
                          "Checking this will make Tolvaro automatically detect when you go online "
                          "and start increasing the bill"));
    Check2 =
        check(Frame3, "Check2", QT_TRANSLATE_NOOP("SettingsDialog", "Recover from system crashes"),
              42, 181, true,
              QT_TRANSLATE_NOOP(
                  "SettingsDialog",
                  "Checking this will enable automatic crash recovery to recover from system "
                  "crashes while were online"));
    Check3 =
        check(Frame3, "Check3",
              QT_TRANSLATE_NOOP("SettingsDialog", "Reset log files automatically"), 60, 187, false,
              QT_TRANSLATE_NOOP(
                  "SettingsDialog",
                  "If you check this, your log files and total bill info etc. will be reset "
                  "to zero everytime you start up this program"));
}

// How the bill and the window make themselves known: title bar, tray, showing, beep.
void SettingsDialog::createNoticeChecks() {
    Check4 = check(Frame3, "Check4",
                   QT_TRANSLATE_NOOP("SettingsDialog", "Show bill in title bar and tray icon"), 78,
                   199, true,
                   QT_TRANSLATE_NOOP(
                       "SettingsDialog",
                       "Check this if you want the current bill to be displayed in the title bar "
                       "and the tray icon's tooltip"));
    Check5 =
        check(Frame3, "Check5",
              QT_TRANSLATE_NOOP("SettingsDialog", "Always minimize to system tray"), 96, 187, false,
              QT_TRANSLATE_NOOP(
                  "SettingsDialog",
                  "Check this if you want Tolvaro to get minimized to the system tray every "
                  "time you minimize it."));
    Check6 = check(Frame3, "Check6",
                   QT_TRANSLATE_NOOP("SettingsDialog", "Show when online, hide when offline"), 114,
                   199, true,
                   QT_TRANSLATE_NOOP(
                       "SettingsDialog",
                       "If you check this, Tolvaro's window will automatically be shown when you "
                       "go online, and will be hidden when you're offline."));
    Check7 =
        check(Frame3, "Check7", QT_TRANSLATE_NOOP("SettingsDialog", "Beep on every unit increase"),
              132, 187, true,
              QT_TRANSLATE_NOOP(
                  "SettingsDialog",
                  "Check this is you want to be distracted by a beep every time the bill is "
                  "increased while you're online (see Calculation Settings section)"));
}

void SettingsDialog::connectHandlers() {
    connect(OKButton, &QPushButton::clicked, this, &SettingsDialog::on_OKButton_clicked);
    connect(CancelButton, &QPushButton::clicked, this, &SettingsDialog::on_CancelButton_clicked);
    connect(Command1, &QPushButton::clicked, this, &SettingsDialog::on_Command1_clicked);
    connect(Command2, &QPushButton::clicked, this, &SettingsDialog::on_Command2_clicked);
    // toggled, not clicked: the handler runs on every change of state, also one made by the
    // program, and not when the box is set to the state it already has. Not stateChanged
    // either: a box cleared from within its own stateChanged keeps "ticked" as the state it
    // last told, so the next tick by hand would be silent and skip the warning.
    connect(Check3, &QCheckBox::toggled, this, &SettingsDialog::on_Check3_toggled);
    // Enter in a text box confirms, as it does on OK itself.
    for (QLineEdit* box : {CurrencyBox, UnitBox, PulseBox})
        connect(box, &QLineEdit::returnPressed, OKButton, &QPushButton::click);
    // Esc works as Cancel.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CancelButton, &QPushButton::click);
}

SettingsDialog::~SettingsDialog() {
    // The controls use the indicator style, a child made before them: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void SettingsDialog::loadControls() {
    loadSettingsReporting();
    SettingsFile::settingsToDialog(record, *this);
}

void SettingsDialog::loadSettingsReporting() {
    try {
        SettingsFile::showLoadWarning(
            services, SettingsFile::loadSettings(meterFiles, record, Tariff::fileChecks()));
    } catch (const Platform::RuntimeError& error) {
        tell(tr("The settings file could not be read:\n%1\n\nThe dialog shows the "
                "settings in use.")
                 .arg(error.description));
    }
    emit settingsChanged();
}

void SettingsDialog::on_OKButton_clicked() {
    // The pending edits must make a record the meter can work with before anything is taken.
    const QString problem = Tariff::tariffProblem(SettingsFile::dialogRecord(*this, record));
    if (!problem.isEmpty()) {
        tell(tr("%1\nPlease correct it and press OK again.").arg(problem));
        return;
    }
    SettingsFile::dialogToSettings(*this, record);
    try {
        SettingsFile::saveSettings(meterFiles, record);
    } catch (const Platform::RuntimeError& error) {
        // Settings that are not saved are not put in force: the record goes back to the file,
        // which the failed save has left as it was. The edits stay in the controls.
        loadSettingsReporting();
        tell(tr("The settings could not be saved:\n%1\n\nThe settings file keeps "
                "its previous contents and those settings stay in use.")
                 .arg(error.description));
        return;
    }
    emit settingsChanged();
    hide();
}

void SettingsDialog::on_CancelButton_clicked() {
    loadSettingsReporting();
    SettingsFile::settingsToDialog(record, *this);
    hide();
}

void SettingsDialog::on_Check3_toggled() {
    Platform::Answer answer = Platform::Answer::No;
    if (Check3->isChecked() && isVisible())
        answer = services.messageBox(
            tr("This will reset all your bills and totals to ZERO everytime\nyou "
               "start this progam! Are you sure you wish to do this?"),
            tr("Warning!"), Platform::Buttons::YesNo, Platform::Icon::Critical);
    else if (Check3->isChecked())
        answer = Platform::Answer::Yes;
    if (answer != Platform::Answer::Yes)
        Check3->setChecked(false); // runs this handler once more, which then does nothing
}

void SettingsDialog::on_Command1_clicked() {
    FileOpener::openTextFile(services, meterFiles.logPath(), QStringLiteral("log"), dialogTitle());
}

void SettingsDialog::on_Command2_clicked() {
    if (services.messageBox(tr("Are you sure you wish to reset your log files?\nThis "
                               "will reset all your bills and totals to zero!"),
                            tr("Warning!"), Platform::Buttons::YesNo,
                            Platform::Icon::Question) != Platform::Answer::Yes)
        return;
    try {
        meterFiles.reset(services);
    } catch (const Platform::RuntimeError& error) {
        tell(tr("The log files could not be reset:\n%1").arg(error.description));
        return;
    }
    services.messageBox(tr("All your logs have been reset to zero."), tr("Done"),
                        Platform::Buttons::Ok, Platform::Icon::Information);
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
    emit closed();
    event->accept();
}

namespace SettingsFile {

namespace {

// Clears one option button of a pair, then selects the other. Auto-exclusive buttons refuse
// to clear the selected one, so exclusivity is off for the two steps.
void clearThenSelect(QRadioButton* clear, QRadioButton* select) {
    clear->setAutoExclusive(false);
    select->setAutoExclusive(false);
    clear->setChecked(false);
    select->setChecked(true);
    clear->setAutoExclusive(true);
    select->setAutoExclusive(true);
}

void setTick(QCheckBox* box, qint16 value) {
    box->setChecked(value != 0); // raises the box's notification only when the state changes
}

qint16 tickOf(const QCheckBox* box) {
    return box->isChecked() ? qint16(1) : qint16(0);
}

} // namespace

void settingsToDialog(const Settings& s, SettingsDialog& d) {
    d.CurrencyBox->setText(s.CurrencySymbol);
    d.UnitBox->setText(s.UnitsPerPulse);
    d.PulseBox->setText(s.PulseLength);

    if (s.PulseInMinutes)
        d.opMinute->setChecked(true);
    else
        clearThenSelect(d.opMinute, d.opSecond);

    if (s.CurrencySuffix)
        d.opSuffix->setChecked(true);
    else
        clearThenSelect(d.opSuffix, d.opPrefix);

    setTick(d.Check1, s.AutoDetect);
    setTick(d.Check2, s.CrashRecovery);
    setTick(d.Check3, s.AutoResetLogs);
    setTick(d.Check4, s.BillInTitle);
    setTick(d.Check5, s.MinimizeToTray);
    setTick(d.Check6, s.ShowWhenOnline);
    setTick(d.Check7, s.BeepOnIncrease);
}

Settings dialogRecord(const SettingsDialog& d, Settings r) {
    r.CurrencySymbol = d.CurrencyBox->text();
    r.UnitsPerPulse = d.UnitBox->text();
    r.PulseLength = d.PulseBox->text();

    r.AutoDetect = tickOf(d.Check1);
    r.CrashRecovery = tickOf(d.Check2);
    r.AutoResetLogs = tickOf(d.Check3);
    r.BillInTitle = tickOf(d.Check4);
    r.MinimizeToTray = tickOf(d.Check5);
    r.ShowWhenOnline = tickOf(d.Check6);
    r.BeepOnIncrease = tickOf(d.Check7);

    if (d.opMinute->isChecked())
        r.PulseInMinutes = true;
    else if (d.opSecond->isChecked())
        r.PulseInMinutes = false;

    if (d.opSuffix->isChecked())
        r.CurrencySuffix = true;
    else if (d.opPrefix->isChecked())
        r.CurrencySuffix = false;
    return r;
}

void dialogToSettings(const SettingsDialog& d, Settings& record) {
    record = dialogRecord(d, record);
}

} // namespace SettingsFile
