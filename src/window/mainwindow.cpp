#include "window/mainwindow.h"

#include "about/aboutbox.h"
#include "dialog/settingsdialog.h"
#include "engine/meter.h"
#include "files/autostart.h"
#include "files/settingsfile.h"
#include "history/sessionhistory.h"
#include "historyview/historywindow.h"
#include "link/link.h"
#include "platform/platform.h"
#include "tariffview/tariffwindow.h"
#include "texts/carriertexts.h"
#include "ui/appicon.h"
#include "ui/fileopener.h"
#include "ui/windowing.h"
#include "window/trayicon.h"
#include "window/traypresence.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>

#include <QCloseEvent>
#include <QCursor>
#include <QTimer>
#include <utility>

namespace {

using Windowing::twipsRect;

// The property of a display field that holds its text before fitting.
constexpr char WholeText[] = "wholeText";

// The Start button's captions, and the tray menu's entry that does the same.
struct StartCaptions {
    QString button;
    QString menu;
    QString accessible;
};
StartCaptions startCaptions() {
    //: The Start button; the tray menu's entry below does the same with an access key of its
    //: own (the menu's other entries take s and t).
    return {QCoreApplication::translate("MainWindow", "&Start"),
            //: The tray menu's entry that starts a session, as the Start button does.
            QCoreApplication::translate("MainWindow", "St&art"),
            QCoreApplication::translate("MainWindow", "Start session")};
}
StartCaptions stopCaptions() {
    return {QCoreApplication::translate("MainWindow", "&Stop"),
            //: The tray menu's entry that stops the session, as the Stop button does.
            QCoreApplication::translate("MainWindow", "St&op"),
            QCoreApplication::translate("MainWindow", "Stop session")};
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        const QString& tip, const QString& accessible) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setToolTip(tip);
    button->setAccessibleName(accessible);
    button->setAutoDefault(false);
    return button;
}

// The fields stand white whatever the colour scheme, so each fixes its text colour with it.
QLineEdit* makeDisplayField(QWidget* parent, const char* name, QRect geometry, const QString& tip,
                            const QString& accessible, const QColor& text) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(geometry);
    field->setToolTip(tip);
    field->setAccessibleName(accessible);
    field->setReadOnly(true);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setCursor(Qt::ArrowCursor);
    Windowing::setColourPair(field, QPalette::Text, text, QPalette::Base, Qt::white);
    return field;
}

QFont fieldFont(const QString& family, qreal points, bool bold, bool italic) {
    return Windowing::namedFont(family, points, bold, italic);
}

// The width a line edit draws its text in: its contents less the text margins and the two pixels
// it keeps free on either side.
int textRoom(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    return contents.marginsRemoved(field->textMargins()).width() - 2 * 2;
}

// A money text that fits its field, with its amount whole: a currency symbol too long for the
// room the amount leaves is shortened with an ellipsis ("Bolívares Sob… 12.5"). A text with no
// symbol, or whose amount alone does not fit, stays as it is and shows its head.
QString fitToField(const QLineEdit* field, const QString& text, const QString& symbol) {
    const QFontMetrics metrics = field->fontMetrics();
    const int room = textRoom(field);
    if (symbol.isEmpty() || metrics.horizontalAdvance(text) <= room)
        return text;
    const bool before = text.startsWith(symbol);
    if (!before && !text.endsWith(symbol))
        return text;
    const QString amount = before ? text.mid(symbol.size()) : text.chopped(symbol.size());
    for (int left = room - metrics.horizontalAdvance(amount); left > 0; --left) {
        const QString shortened = metrics.elidedText(symbol, Qt::ElideRight, left);
        if (shortened.isEmpty())
            break;
        const QString fitted = before ? shortened + amount : amount + shortened;
        if (metrics.horizontalAdvance(fitted) <= room)
            return fitted;
    }
    return text;
}

// Shows a text in a display field, fitted to it; the whole text is kept with the field, to be
// fitted again when the field's font changes. The symbol is the currency the text may carry.
void showInField(QLineEdit* field, const QString& text, const QString& symbol) {
    field->setProperty(WholeText, text);
    const QString shown = fitToField(field, text, symbol);
    if (field->text() != shown) { // a line edit repaints at every setText
        field->setText(shown);
        field->setCursorPosition(0);
    }
}

// "Arial Black" is a face of its own, heavy at its normal weight. Where it is missing, the
// stand-in font is asked for its heaviest weight, so that the total keeps its look.
QFont totalFont() {
    QFont font = fieldFont(QStringLiteral("Arial Black"), 24, false, true);
    if (!QFontDatabase::hasFamily(font.family()))
        font.setWeight(QFont::Black);
    return font;
}

} // namespace

MainWindow::MainWindow(Settings& record, Meter& meter, SessionHistory& history,
                       Platform::Services& host, QWidget* parent)
    : QWidget(parent), settings(record), theMeter(meter), sessions(history), services(host),
      questions(meter, host), windows(meter.meterFiles(), host),
      carrier(
          meter.meterFiles().folders(), [&history] { return history.store(); }, host) {
    setObjectName(QStringLiteral("Form1"));
    connect(&carrier, &CarrierCheck::answered, this, &MainWindow::showBalance);
    if (ModemManagerClient* modems = meter.connection().modemManager())
        carrier.follow(*modems);
    // The scheduled check, when the user has turned it on, once a session has stopped.
    connect(&meter, &Meter::sessionStopped, &carrier, [this] {
        Platform::guard(services, [this] { static_cast<void>(carrier.checkAfterSession()); });
    });
    setWindowTitle(MeterTexts::offline().caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    Windowing::placeOnScreen(this, QRect(ClientLeft, ClientTop, ClientWidth, ClientHeight));
    setFixedSize(ClientWidth, ClientHeight);

    createButtons();
    createTrayMenu();
    setShortcuts();
    connectMeter();
}

void MainWindow::createButtons() {
    btnSystray =
        //: The small button that hides the window to the tray: a symbol, an underscore as a
        //: minimised window; keep it one character.
        makeButton(this, "btnSystray", tr("_"), twipsRect(1350, 1620, 375, 375),
                   tr("Minimize to system tray"), tr("Hide to tray"));
    //: The small quick-start button: a symbol, "go on" (fast forward); keep it short. Its
    //: tooltip says what it does.
    btnHelp = makeButton(this, "btnHelp", tr(">>"), twipsRect(990, 1620, 375, 375),
                         tr("Quick start: starts bill calculation, as if you're "
                            "online; even if you're not online"),
                         tr("Quick start"));
    btnSettings = makeButton(this, "btnSettings", tr("Se&ttings"), twipsRect(90, 1620, 825, 375),
                             tr("Change various settings"), tr("Settings"));
    connect(btnHelp, &QPushButton::clicked, this, &MainWindow::on_btnHelp_clicked);
    connect(btnSettings, &QPushButton::clicked, this, &MainWindow::on_btnSettings_clicked);
    connect(btnSystray, &QPushButton::clicked, this, &MainWindow::on_btnSystray_clicked);
}

// The three display fields and the Start button between them, in their creation order. They are
// made when the window first shows (see setVisible), or before that when the meter first has
// something to show in them.
void MainWindow::createDisplayFields() {
    if (TotalBill)
        return;
    TimeSpent = makeDisplayField(this, "TimeSpent", twipsRect(1800, 1080, 1635, 375),
                                 tr("Time you've been online for"), tr("Time online"), Qt::black);
    CurrentBill = makeDisplayField(this, "CurrentBill", twipsRect(90, 1080, 1635, 375),
                                   tr("Current bill"), tr("Session bill"), Qt::black);
    btnStart =
        makeButton(this, "btnStart", startCaptions().button, twipsRect(1800, 1620, 1635, 375),
                   tr("Start bill calculations"), startCaptions().accessible);
    TotalBill = makeDisplayField(this, "TotalBill", twipsRect(90, 90, 3345, 825),
                                 tr("The total bill"), tr("Running total"), QColor(128, 128, 255));
    connect(btnStart, &QPushButton::clicked, this, &MainWindow::on_btnStart_clicked);
    setFocusRules();
    // Children made after their window has shown stay hidden unless shown themselves.
    for (QWidget* control :
         std::initializer_list<QWidget*>{TimeSpent, CurrentBill, btnStart, TotalBill})
        control->show();
}

void MainWindow::createTrayMenu() {
    //: The title of the tray icon's menu (not shown by most desktops).
    mPopupSys = new QMenu(tr("&SysTray"), this);
    mPopupSys->setObjectName(QStringLiteral("mPopupSys"));
    //: The tray menu's entries: each needs an access key (&) of its own within the menu.
    mPopRestore = mPopupSys->addAction(tr("&Show Window"));
    mPopStart = mPopupSys->addAction(startCaptions().menu);
    mPopSettings = mPopupSys->addAction(tr("Se&ttings"));
    mPopExit = mPopupSys->addAction(tr("&Close"));
    connect(mPopRestore, &QAction::triggered, this, &MainWindow::on_mPopRestore_triggered);
    connect(mPopStart, &QAction::triggered, this, &MainWindow::on_btnStart_clicked);
    connect(mPopSettings, &QAction::triggered, this, &MainWindow::on_mPopSettings_triggered);
    connect(mPopExit, &QAction::triggered, this, &MainWindow::on_mPopExit_triggered);
    // Below the entries of old: the History window, and whether Tolvaro starts at login. The tick
    // shows whether the autostart entry is there, read again each time the menu opens.
    mPopupSys->addSeparator();
    mPopHistory = mPopupSys->addAction(tr("&History..."));
    connect(mPopHistory, &QAction::triggered, this, &MainWindow::on_mPopHistory_triggered);
    // Its own access key: t is Settings'.
    mPopTariffs = mPopupSys->addAction(tr("Ta&riffs..."));
    mPopTariffs->setObjectName(QStringLiteral("mPopTariffs"));
    connect(mPopTariffs, &QAction::triggered, this, &MainWindow::on_mPopTariffs_triggered);
    mPopBalance = mPopupSys->addAction(tr("Check &balance"));
    mPopBalance->setObjectName(QStringLiteral("mPopBalance"));
    connect(mPopBalance, &QAction::triggered, this, &MainWindow::on_mPopBalance_triggered);
    mPopLogin = mPopupSys->addAction(tr("Start at &login"));
    mPopLogin->setObjectName(QStringLiteral("mPopLogin"));
    mPopLogin->setCheckable(true);
    showStartAtLogin();
    connect(mPopupSys, &QMenu::aboutToShow, this, &MainWindow::showStartAtLogin);
    connect(mPopLogin, &QAction::triggered, this, &MainWindow::on_mPopLogin_triggered);
}

void MainWindow::setFocusRules() {
    // Tab order: TotalBill, btnStart, CurrentBill, TimeSpent, btnSettings, btnHelp, btnSystray.
    Windowing::setTabOrder(
        {TotalBill, btnStart, CurrentBill, TimeSpent, btnSettings, btnHelp, btnSystray});
    // The display fields never keep the focus, and the mouse never selects their text.
    for (QLineEdit* field : {TotalBill, CurrentBill, TimeSpent})
        field->installEventFilter(this);
}

void MainWindow::setShortcuts() {
    // btnHelp is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btnHelp, &QPushButton::animateClick);
    auto* history = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(history, &QShortcut::activated, this, &MainWindow::on_mPopHistory_triggered);
}

void MainWindow::connectMeter() {
    connect(&theMeter, &Meter::displayChanged, this, &MainWindow::showDisplay);
    connect(&theMeter, &Meter::sessionStateChanged, this, &MainWindow::showSessionState);
    // The caption and the tooltip follow the tick, with the settings as it finds them.
    connect(&theMeter, &Meter::ticked, this, [this] {
        showTitle(MeterTexts::metering(theMeter.display(), settings.BillInTitle == 1));
    });
    connect(&theMeter, &Meter::sessionStopped, this, [this] { showTitle(MeterTexts::offline()); });
    connect(&theMeter, &Meter::showMinimizedRequested, this, &MainWindow::showMinimizedWhenOnline);
    connect(&theMeter, &Meter::hideRequested, this, &MainWindow::on_btnSystray_clicked);
    // An open History window shows a session as soon as it has ended.
    connect(&theMeter, &Meter::sessionStopped, this, [this] {
        if (HistoryWindow* history = windows.history())
            history->refresh();
    });
    // ... and follows one while it runs.
    connect(&theMeter, &Meter::ticked, this, &MainWindow::showRunningInHistory);
    // Where no notification service answers, the tray icon's balloon tells instead.
    sessions.notifier().setFallback([this](const QString& summary, const QString& body) {
        if (QSystemTrayIcon* icon = tray.icon())
            icon->showMessage(summary, body);
    });
}

MainWindow::~MainWindow() {
    // The Tariffs window reads the history's options, which go with this window.
    delete tariffs.data();
}

// Finding and measuring fonts is the slowest part of building the window: the first line edit
// loads the font database. Done once the window has been handed to the window manager, it runs
// while the window manager maps the window, and still before anything paints: painting waits
// for the event loop.
void MainWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible) {
        createDisplayFields();
        if (!fontsSet)
            setFonts();
    }
}

void MainWindow::setFonts() {
    fontsSet = true;
    const QFont smallField = fieldFont(QStringLiteral("Arial"), 11.25, true, false);
    TimeSpent->setFont(smallField);
    CurrentBill->setFont(smallField);
    TotalBill->setFont(totalFont());
    // The buttons' other captions, which a translation may make wider.
    btnStart->setProperty(Windowing::OtherTexts,
                          QStringList{startCaptions().button, stopCaptions().button});
    btnHelp->setProperty(Windowing::OtherTexts, QStringList{tr(">>"), tr("X")});
    Windowing::fitTexts(this);
    for (QLineEdit* field : {TotalBill, CurrentBill, TimeSpent})
        showInField(field, field->property(WholeText).toString(), settings.CurrencySymbol);
    fitCaptions();
}

void MainWindow::fitCaptions() {
    if (fontsSet)
        for (QPushButton* button : {btnSystray, btnHelp, btnSettings, btnStart})
            Windowing::fitCaption(button, Windowing::desktopFont());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TotalBill || watched == CurrentBill || watched == TimeSpent) {
        switch (event->type()) {
        case QEvent::FocusIn:
            btnSystray->setFocus(Qt::OtherFocusReason);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click into a field hands the focus on, as the focus itself would.
            btnSystray->setFocus(Qt::MouseFocusReason);
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return true; // no selecting, and no click reaching the window's background
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::on_mPopHistory_triggered() {
    Platform::guard(services, [this] {
        if (History::Store* store = sessions.storeForUser()) {
            HistoryWindow* window = windows.showHistory(*store, settings, sessions.options());
            connect(window, &HistoryWindow::tariffsRequested, this,
                    &MainWindow::on_mPopTariffs_triggered, Qt::UniqueConnection);
            connect(window, &HistoryWindow::balanceCheckRequested, this,
                    &MainWindow::on_mPopBalance_triggered, Qt::UniqueConnection);
            connect(window, &HistoryWindow::optionsSaved, &sessions, &SessionHistory::applyOptions,
                    Qt::UniqueConnection);
            showRunningInHistory();
        } else if (!sessions.importCancelled()) {
            sessions.tellProblem();
        }
    });
}

void MainWindow::on_mPopBalance_triggered() {
    Platform::guard(services, [this] { carrier.check(); });
}

// The answer as a notification: it never stands modal over the running session.
void MainWindow::showBalance(const CarrierCheck::Outcome& outcome) {
    QString text;
    if (outcome.comparison)
        text = Texts::carrierComparison(*outcome.comparison);
    else if (outcome.noCode)
        text = tr("No USSD code asks the balance of %1 (%2): set [Carrier] Ussd\\%2 "
                  "in Tolvaro.conf.")
                   .arg(outcome.operatorName, outcome.operatorCode);
    else
        text = Texts::balanceFailure(outcome.failure, outcome.detail);
    sessions.notifier().notify(tr("Carrier balance"), text);
    if (HistoryWindow* history = windows.history())
        history->refreshReadings();
}

void MainWindow::on_mPopTariffs_triggered() {
    Platform::guard(services, [this] {
        if (!tariffs) {
            tariffs = new TariffWindow(sessions.options(), services);
            tariffs->setAttribute(Qt::WA_DeleteOnClose);
            tariffs->setAttribute(Qt::WA_QuitOnClose, false);
            tariffs->setSettingsCurrency(settings.CurrencySymbol, settings.CurrencySuffix);
            tariffs->setEditor([this](const QString& path) {
                FileOpener::openTextFile(services, path, tr("tariff file"), tr("Tolvaro Tariffs"));
            });
            // The connections of the history and of this run's sessions.
            QStringList seen;
            if (History::Store* store = sessions.store())
                seen = store->connections();
            const QString link = theMeter.connection().current().name;
            if (!link.isEmpty() && !seen.contains(link))
                seen << link;
            tariffs->setSeenConnections(seen);
            connect(tariffs, &TariffWindow::meteredConnectionsChanged, &sessions,
                    &SessionHistory::applyOptions);
            connect(tariffs, &TariffWindow::settingsRequested, this,
                    &MainWindow::on_btnSettings_clicked);
        }
        tariffs->show();
        tariffs->raise();
        tariffs->activateWindow();
    });
}

void MainWindow::showRunningInHistory() {
    HistoryWindow* history = windows.history();
    const History::SessionRecord* running = sessions.runningSession();
    if (history && running)
        history->showRunning(*running);
}

void MainWindow::on_btnStart_clicked() {
    theMeter.toggleSession();
}

void MainWindow::on_btnHelp_clicked() {
    theMeter.toggleQuickStart();
}

// A text too long for its field shows its beginning: its tail alone ("6001.75 EUR" of
// "126001.75 EUR") would read as another, valid amount.
void MainWindow::showDisplay(const Meter::Display& display) {
    createDisplayFields();
    const MeterTexts::Displays texts = MeterTexts::displays(display);
    for (auto [field, text] :
         {std::pair{TotalBill, &texts.total}, std::pair{CurrentBill, &texts.bill},
          std::pair{TimeSpent, &texts.time}})
        if (field->property(WholeText).toString() != *text)
            showInField(field, *text, settings.CurrencySymbol);
}

void MainWindow::showTitle(const MeterTexts::Title& title) {
    if (windowTitle() != title.caption)
        setWindowTitle(title.caption);
    tray.setTip(title.tooltip);
}

void MainWindow::showSessionState() {
    createDisplayFields();
    const StartCaptions start = theMeter.sessionRunning() ? stopCaptions() : startCaptions();
    btnStart->setText(start.button);
    btnStart->setAccessibleName(start.accessible);
    btnStart->setEnabled(theMeter.startAllowed());
    mPopStart->setText(start.menu);
    mPopStart->setEnabled(theMeter.startAllowed());
    const bool quick = theMeter.quickStartRunning();
    //: The quick-start button while a quick start runs: a symbol, "end it" (a cross).
    btnHelp->setText(quick ? tr("X") : tr(">>"));
    btnHelp->setAccessibleName(quick ? tr("End quick start") : tr("Quick start"));
    btnHelp->setEnabled(theMeter.quickStartAllowed());
    fitCaptions();
}

void MainWindow::showMinimizedWhenOnline() {
    // A window that the minimise hid to the tray still counts as minimised, so setting the
    // state tells the window system nothing, and it maps the window as it was last told: normal.
    // Such a window is minimised again as soon as it is shown normal.
    minimiseWhenMapped = isMinimized() && !isVisible();
    setWindowState(Qt::WindowMinimized);
    show();
}

void MainWindow::settingsCurrencyChanged() {
    if (tariffs)
        tariffs->setSettingsCurrency(settings.CurrencySymbol, settings.CurrencySuffix);
}

void MainWindow::on_btnSettings_clicked() {
    Platform::guard(services, [this] {
        SettingsDialog* dialog = windows.showSettings(settings);
        // The dialog puts settings in force when it opens (reading the file), on OK and on
        // Cancel; the meter's poll depends on some of them.
        connect(dialog, &SettingsDialog::settingsChanged, &theMeter, &Meter::settingsChanged,
                Qt::UniqueConnection);
        // The Tariffs window compares each tariff's currency with the total's.
        connect(dialog, &SettingsDialog::settingsChanged, this,
                &MainWindow::settingsCurrencyChanged, Qt::UniqueConnection);
        theMeter.settingsChanged();
    });
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the window's own surface; clicks on controls never arrive here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        showAboutBox();
    QWidget::mouseReleaseEvent(event);
}

void MainWindow::showAboutBox() {
    Platform::guard(services, [this] { windows.showAbout(this); });
}

// Hiding the window to the tray and bringing it back, the tray icon's events and menu, and
// the program's end.

void MainWindow::restoreWindow() {
    minimiseWhenMapped = false;
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    // Bring it to the front; the desktop may refuse, which changes nothing else.
    raise();
    activateWindow();
}

void MainWindow::addTrayIcon() {
    tray.add(windowIcon());
    if (QSystemTrayIcon* icon = tray.icon())
        connect(icon, &QSystemTrayIcon::activated, this, &MainWindow::trayActivated);
}

void MainWindow::hideToTray() {
    if (tray.reachable()) {
        hide();
        if (!trayPresence) {
            trayPresence = new TrayPresence(this);
            // Looked at once the toolkit has handled the event that may tell of the change.
            connect(trayPresence, &TrayPresence::mayHaveChanged, this,
                    &MainWindow::checkTrayWhileHidden, Qt::QueuedConnection);
        }
    } else if (!isMinimized()) {
        setWindowState(windowState() | Qt::WindowMinimized); // the taskbar keeps it in reach
    }
}

// A tray that ends (it crashed, the desktop changed) takes the hidden window's only way back
// with it: the window then comes back minimised, on the taskbar.
void MainWindow::checkTrayWhileHidden() {
    if (!isVisible() && !tray.reachable())
        showMinimizedWhenOnline();
}

// Hides without minimising first: the result is the same, and Qt reports a hidden window's
// state late, so a minimise here could arrive after a quick restore and hide it again.
void MainWindow::on_btnSystray_clicked() {
    hideToTray();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (minimiseWhenMapped && !isMinimized() && isVisible()) {
        minimiseWhenMapped = false;
        setWindowState(windowState() | Qt::WindowMinimized);
    } else if (isMinimized()) {
        minimiseWhenMapped = false;
        applyMinimizeRules();
    }
}

void MainWindow::applyMinimizeRules() {
    if (!isMinimized())
        return;
    if (hidesWhenMinimized(settings, theMeter.connected()))
        hideToTray();
}

bool MainWindow::hidesWhenMinimized(const Settings& s, bool connected) {
    if (s.MinimizeToTray != 1)
        return false; // an ordinary minimise to the taskbar
    return s.ShowWhenOnline == 0 || (s.ShowWhenOnline == 1 && !connected);
}

void MainWindow::trayActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        restoreWindow();
        break;
    case QSystemTrayIcon::Context:
        if (isVisible()) {
            raise();
            activateWindow();
        }
        mPopupSys->popup(QCursor::pos());
        break;
    default:
        break;
    }
}

void MainWindow::on_mPopRestore_triggered() {
    restoreWindow();
}

void MainWindow::on_mPopSettings_triggered() {
    on_btnSettings_clicked();
}

void MainWindow::on_mPopExit_triggered() {
    endAtOnce();
}

void MainWindow::on_mPopLogin_triggered(bool startAtLogin) {
    if (const Result failed = Autostart::setEnabled(startAtLogin); !failed.ok())
        services.messageBox(
            tr("Tolvaro cannot change whether it starts at login:\n%1").arg(failed->reason),
            QStringLiteral("Tolvaro"), Platform::Buttons::Ok, Platform::Icon::Critical);
    showStartAtLogin();
}

void MainWindow::showStartAtLogin() {
    mPopLogin->setChecked(Autostart::enabled());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    endAtOnce();
}

void MainWindow::endAtOnce() {
    tray.remove();
    // The end skips every destructor; the history's database is closed first, so that no
    // journal files stay beside it.
    sessions.close();
    services.endProgram(0);
}
