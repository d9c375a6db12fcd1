#include "app/tolvaroapp.h"

#include "app/runningcopy.h"
#include "files/displaytext.h"
#include "files/instancelock.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/historystore.h"
#include "historyview/importprogress.h"
#include "link/connectionsources.h"
#include "tariff/tariff.h"
#include "texts/rulesettexts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A box through the given services, its title last as the texts below are written.
Platform::Answer box(Platform::Services& services, const QString& text, Platform::Buttons buttons,
                     Platform::Icon icon, const QString& title) {
    return services.messageBox(text, title, buttons, icon);
}

// The crash value and whether it can be recovered: an amount other than 0. A file of zero
// bytes, an empty first field, a field that is not a number and a number that cannot be a bill
// (negative, too large) count as damage.
struct CrashValue {
    bool usable = false;
    bool idle = false;
    double value = 0;
};
CrashValue readCrashValue(const MeterStore& files) {
    MeterFiles::Field field;
    try {
        field = files.readCrashValue();
    } catch (const Platform::RuntimeError& error) {
        if (error.number != Platform::InputPastEndOfFile)
            throw;
        return {}; // zero bytes
    }
    if (field.kind != MeterFiles::Field::Number)
        return {};
    const bool idle = field.number == MeterFiles::IdleMarker;
    return {!idle && field.number != 0 && MeterFiles::isAmount(field.number), idle, field.number};
}

// The currency of a killed session that was kept apart from the total: its ruleset billed in
// another currency than the settings'. The history's open row knows it; without a row that
// says so, the session counts in the total, as before sessions were kept apart.
struct ApartCurrency {
    QString symbol;
    bool symbolAfter = false;
};
std::optional<ApartCurrency> apartCurrency(const MeterStore& files, const Settings& settings) {
    // Read through a reading connection of its own: the program's history opens with the
    // change the answer makes, as it does for any other.
    const QString path = History::databasePath(files.folders());
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<History::SessionRecord> open;
    try {
        open = History::Store(History::Store::ReadOnly::Yes, path).openSession();
    } catch (const Platform::RuntimeError&) {
        return std::nullopt;
    }
    if (!open || !open->keptApartFrom(settings.CurrencySymbol, settings.CurrencySuffix))
        return std::nullopt;
    return ApartCurrency{open->symbol, open->symbolAfter};
}

// Asks whether to recover the killed session's bill; one kept apart from the total is named,
// in its own currency.
Platform::Answer askRecovery(Platform::Services& services, const CrashValue& crash,
                             const std::optional<ApartCurrency>& apart) {
    const QString named =
        apart ? MoneyText::billText(crash.value, apart->symbol, apart->symbolAfter) : QString();
    return box(services,
               apart ? QCoreApplication::translate(
                           "TolvaroApp",
                           "A crash has been detected! It seems like your system crashed or "
                           "Tolvaro\n"
                           "was not properly closed the last time you used it. Tolvaro will now "
                           "attempt to recover\n"
                           "your last metered bill (%1). Do you want to do so?")
                           .arg(named)
                     : QCoreApplication::translate(
                           "TolvaroApp",
                           "A crash has been detected! It seems like your system crashed or "
                           "Tolvaro\n"
                           "was not properly closed the last time you used it. Tolvaro will now "
                           "attempt to recover\n"
                           "your last metered bill. Do you want to do so?"),
               Platform::Buttons::YesNo, Platform::Icon::Question,
               QCoreApplication::translate("TolvaroApp", "Attention!"));
}

void repairDamaged(MeterStore& files, Platform::Services& services) {
    box(services,
        QCoreApplication::translate(
            "TolvaroApp", "Sorry, Tolvaro was unable to recover the previous bill, because\n"
                          "the crash-protection file is damaged. Tolvaro will now repair\n"
                          "the file so that future recoveries are possible."),
        Platform::Buttons::Ok, Platform::Icon::Information,
        QCoreApplication::translate("TolvaroApp", "Crash Recovery failed"));
    files.repairDamagedCrash();
}

void recoverBill(MeterStore& files, Platform::Services& services, const CrashValue& crash,
                 const QString& symbol, bool keptApart) {
    const QString bill = MoneyText::recoveredBillText(crash.value, symbol);
    files.recoverCrash(crash.value, bill, {},
                       keptApart ? MeterStore::Total::KeepsApart : MeterStore::Total::Adds);
    box(services,
        QCoreApplication::translate("TolvaroApp", "Your previous bill (%1) has been recovered.")
            .arg(bill),
        Platform::Buttons::Ok, Platform::Icon::Information,
        QCoreApplication::translate("TolvaroApp", "Done"));
}

void crashCheck(MeterStore& files, Platform::Services& services, const Settings& settings) {
    const CrashValue crash = readCrashValue(files);
    if (crash.idle)
        return;
    const std::optional<ApartCurrency> apart =
        crash.usable ? apartCurrency(files, settings) : std::nullopt;
    // The question comes first even when the file is damaged: the answer then makes no change.
    const Platform::Answer answer = askRecovery(services, crash, apart);
    if (!crash.usable)
        repairDamaged(files, services);
    else if (answer == Platform::Answer::Yes)
        recoverBill(files, services, crash, apart ? apart->symbol : settings.CurrencySymbol,
                    apart.has_value());
    else
        files.declineCrash();
}

// A change cut short whose record could not be carried out has been set aside: the user is told
// where it went and what it may have cost. Short lines, each path on one of its own, so that the
// box shows the text whole.
void pendingSetAsideWarning(const MeterStore& files, Platform::Services& services,
                            const MeterFiles::Pending& pending) {
    box(services,
        QCoreApplication::translate("TolvaroApp",
                                    "A change of the meter files was cut short,\n"
                                    "and its record could not be carried out:\n"
                                    "%1.\n"
                                    "It has been set aside, not deleted:\n"
                                    "%2\n"
                                    "is now\n"
                                    "%3\n"
                                    "The total and the log may miss that one change.\n"
                                    "Please check them.")
            .arg(pending.problem, files.pendingPath(), pending.asidePath),
        Platform::Buttons::Ok, Platform::Icon::Exclamation,
        QCoreApplication::translate("TolvaroApp", "Attention!"));
}

// A change of the meter files that a kill cut short is finished before anything else looks at
// them, and what killed writes left behind goes; then a first run makes the files missing.
void prepareMeterFiles(MeterStore& files, Platform::Services& services) {
    const MeterFiles::Pending pending = files.finishPending();
    if (pending.outcome == MeterFiles::Pending::SetAside)
        pendingSetAsideWarning(files, services, pending);
    files.removeLeftovers();
    if (files.anyMissing()) {
        box(services,
            QCoreApplication::translate(
                "TolvaroApp", "It appears that this is the first time you are running Tolvaro.\n"
                              "A few important files will now be created which is necessary."),
            Platform::Buttons::Ok, Platform::Icon::Information,
            QCoreApplication::translate("TolvaroApp", "Welcome!"));
        files.createMissing(services); // the files that exist keep their content
        box(services,
            QCoreApplication::translate("TolvaroApp",
                                        "The files have been created! You may now use Tolvaro."),
            Platform::Buttons::Ok, Platform::Icon::None,
            QCoreApplication::translate("TolvaroApp", "Done"));
    }
}

} // namespace

TolvaroApp::TolvaroApp(MeterStore& files, Platform::Services& host)
    : TolvaroApp(files, nullptr, host, nullptr) {}

TolvaroApp::TolvaroApp(MeterStore& files, Settings& settings, Platform::Services& host, Link& link)
    : TolvaroApp(files, &settings, host, &link) {}

// The program's parts, each made on those before it: the settings record, the lock on the meter
// files, the link (unless given, the machine's: its kernel PPP links and NetworkManager on the
// system bus), the meter on both, the history of the meter, and the main window of them all.
TolvaroApp::TolvaroApp(MeterStore& files, Settings* settings, Platform::Services& host, Link* link)
    : record(settings ? *settings : ownRecord), meterFiles(files), services(host),
      lock(files.folders()), ownLink(link ? nullptr : std::make_unique<ConnectionSources>()),
      line(link ? *link : *ownLink), theMeter(record, files, host, line),
      sessions(theMeter, host, historyWords), mainWindow(record, theMeter, sessions, host) {
    sessions.setImportProgress(importProgressWindow());
    sessions.setRefusalText(&Texts::rulesetRefusal);
}

TolvaroApp::~TolvaroApp() = default;

void TolvaroApp::endOnTerminationSignal() {
    termination = std::make_unique<TerminationSignal>([this] { mainWindow.endAtOnce(); });
}

bool TolvaroApp::makeFolders(const Locations::Folders& folders, Platform::Services& services) {
    if (const QString notice = Locations::unusedMeterFilesNotice(folders); !notice.isEmpty())
        box(services, notice, Platform::Buttons::Ok, Platform::Icon::Exclamation,
            QCoreApplication::translate("TolvaroApp", "Attention!"));
    const Result failed = Locations::makeFolders(folders);
    if (failed.ok())
        return true;
    box(services,
        QCoreApplication::translate(
            "TolvaroApp", "Tolvaro cannot start, because the folder for its files cannot be "
                          "made or used:\n%1")
            .arg(failed->reason),
        Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Tolvaro"));
    return false;
}

void TolvaroApp::startUp() {
    refuseSecondCopy();
    openFilesAndSettings();
    recoverAndShow();
    // Only now may the connection poll and the bill tick run.
    theMeter.startPolling();
}

// 1. One copy only. A lock that cannot be taken could let two copies meter on the same files,
// so the start is refused then, as for a second copy, but as the failure it is.
void TolvaroApp::refuseSecondCopy() {
    bool anotherRuns = false;
    if (const Result failed = lock.anotherInstanceRunning(&anotherRuns); !failed.ok()) {
        box(services,
            QCoreApplication::translate(
                "TolvaroApp", "Tolvaro cannot make sure that it runs only once on its files:\n%1")
                .arg(failed->reason),
            Platform::Buttons::Ok, Platform::Icon::Critical,
            QCoreApplication::translate("TolvaroApp", "Can't do it!"));
        services.endProgram(1); // a failure: nothing runs, unlike a second copy's plain end
    }
    if (anotherRuns) {
        box(services,
            QCoreApplication::translate("TolvaroApp",
                                        "Tolvaro is already running! You cannot run it twice."),
            Platform::Buttons::Ok, Platform::Icon::Information,
            QCoreApplication::translate("TolvaroApp", "Can't do it!"));
        // The running copy's window may be hidden where nothing brings it back.
        RunningCopy::askToShow(meterFiles.folders());
        services.endProgram(0);
    }
}

// 2. to 4. First run, the window, the settings. A file that cannot be written here (a read-only
// program directory, say) ends the program with one message naming it; every write is whole or
// not at all, so nothing is left half-written.
void TolvaroApp::openFilesAndSettings() {
    try {
        prepareMeterFiles(meterFiles, services);
        mainWindow.show();
        SettingsFile::showLoadWarning(
            services, SettingsFile::loadSettings(meterFiles, record, Tariff::fileChecks()));
    } catch (const Platform::RuntimeError& error) {
        box(services,
            QCoreApplication::translate(
                "TolvaroApp", "Tolvaro cannot start, because a file in its program directory "
                              "cannot be used:\n%1")
                .arg(Texts::errorDescription(error)),
            Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Tolvaro"));
        services.endProgram(1);
    }
}

// 5. to 12. The files checked, the crash recovered, the reset, the total, the window, the tray
// and the session-bus name. Any error from here on gets the error box, then the program ends.
void TolvaroApp::recoverAndShow() {
    try {
        meterFiles.checkUsable();
        if (record.CrashRecovery == 1)
            crashCheck(meterFiles, services, record);
        if (record.AutoResetLogs == 1)
            meterFiles.reset(services);
        theMeter.showStoredTotal();
        mainWindow.show();
        mainWindow.repaint();
        mainWindow.addTrayIcon();
        RunningCopy::offerToShow(meterFiles.folders(), mainWindow);
    } catch (const Platform::RuntimeError& error) {
        box(services,
            QCoreApplication::translate(
                "TolvaroApp", "An error has been encountered! No, it's not your fault.\n"
                              "Sometimes, Windows just screws up. Anyway...\n"
                              "\n"
                              "Error code: %1\n"
                              "Error source: %2\n"
                              "Please report the exact problem with the above information.\n"
                              "%3")
                .arg(QString::number(error.number), error.source, Texts::errorDescription(error)),
            Platform::Buttons::Ok, Platform::Icon::Critical,
            QCoreApplication::translate("TolvaroApp", "Ta-da!"));
        services.endProgram(1);
    }
}
