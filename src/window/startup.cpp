// The start-up sequence: one copy only, the meter files of a first run, the settings, the
// crash check and its recovery, the automatic reset, the total, the window and the tray icon.
#include "window/mainwindow.h"

#include "data/instancelock.h"
#include "data/meterfiles.h"
#include "data/moneytext.h"
#include "data/settingsfile.h"
#include "engine/meter.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "window/trayicon.h"

#include <QStringList>

namespace {

using Platform::MsgBox;

QString lines(std::initializer_list<const char*> parts) {
    QStringList out;
    for (const char* part : parts)
        out << QString::fromUtf8(part);
    return out.join(QLatin1Char('\n'));
}

// The crash value and whether it can be recovered: an amount other than 0. A file of zero
// bytes, an empty first field, a field that is not a number and a number that cannot be a bill
// (negative, too large) count as damage.
struct CrashValue {
    bool usable = false;
    bool idle = false;
    double value = 0;
};
CrashValue readCrashValue() {
    MeterFiles::Field field;
    try {
        field = MeterFiles::ReadCrashValue();
    } catch (const Platform::RuntimeError& error) {
        if (error.number != Platform::InputPastEndOfFile)
            throw;
        return {}; // zero bytes
    }
    if (field.kind != MeterFiles::Field::Number)
        return {};
    const bool idle = field.number == MeterFiles::IdleMarker;
    return {!idle && field.number != 0 && MeterFiles::IsAmount(field.number), idle, field.number};
}

void crashCheck() {
    const CrashValue crash = readCrashValue();
    if (crash.idle)
        return;
    const Platform::Answer answer =
        MsgBox(lines({"A crash has been detected! It seems like your system crashed or Tolvaro",
                      "was not properly closed the last time you used it. Tolvaro will now "
                      "attempt to recover",
                      "your last metered bill. Do you want to do so?"}),
               Platform::Buttons::YesNo, Platform::Icon::Question, QStringLiteral("Attention!"));
    if (!crash.usable) {
        MsgBox(lines({"Sorry, Tolvaro was unable to recover the previous bill, because",
                      "the crash-protection file is damaged. Tolvaro will now repair",
                      "the file so that future recoveries are possible."}),
               Platform::Buttons::Ok, Platform::Icon::Information,
               QStringLiteral("Crash Recovery failed"));
        MeterFiles::RepairDamagedCrash();
        return;
    }
    if (answer == Platform::Answer::Yes) {
        const QString bill =
            MoneyText::RecoveredBillText(crash.value, SettingsFile::settings.CurrencySymbol);
        MeterFiles::RecoverCrash(crash.value, bill);
        MsgBox(QStringLiteral("Your previous bill (") + bill +
                   QStringLiteral(") has been recovered."),
               Platform::Buttons::Ok, Platform::Icon::Information, QStringLiteral("Done"));
    } else {
        MeterFiles::DeclineCrash();
    }
}

// A change cut short whose record could not be carried out has been set aside: the user is told
// where it went and what it may have cost. Short lines, each path on one of its own, so that the
// box shows the text whole.
void pendingSetAsideWarning(const MeterFiles::Pending& pending) {
    MsgBox(QStringLiteral("A change of the meter files was cut short,\n"
                          "and its record could not be carried out:\n"
                          "%1.\n"
                          "It has been set aside, not deleted:\n"
                          "%2\n"
                          "is now\n"
                          "%3\n"
                          "The total and the log may miss that one change.\n"
                          "Please check them.")
               .arg(pending.problem, MeterFiles::PendingPath(), pending.asidePath),
           Platform::Buttons::Ok, Platform::Icon::Exclamation, QStringLiteral("Attention!"));
}

} // namespace

void MainWindow::runStartUp() {
    // 1. One copy only. A lock that cannot be taken could let two copies meter on the same
    // files, so the start is refused then, as for a second copy.
    bool anotherRuns = false;
    if (const Result failed = InstanceLock::AnotherInstanceRunning(&anotherRuns)) {
        MsgBox(QStringLiteral("Tolvaro cannot make sure that it runs only once on its files:\n") +
                   failed->reason,
               Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Can't do it!"));
        Platform::End(0);
    }
    if (anotherRuns) {
        MsgBox(QStringLiteral("Tolvaro is already running! You cannot run it twice."),
               Platform::Buttons::Ok, Platform::Icon::Information, QStringLiteral("Can't do it!"));
        // The running copy's window may be hidden where nothing brings it back.
        askRunningCopyToShow();
        Platform::End(0);
    }

    // 2. to 4. First run, the window, the settings. A file that cannot be written here (a
    // read-only program directory, say) ends the program with one message naming it; every
    // write is whole or not at all, so nothing is left half-written.
    try {
        // A change of the meter files that a kill cut short is finished before anything else
        // looks at them, and what killed writes left behind goes.
        const MeterFiles::Pending pending = MeterFiles::FinishPending();
        if (pending.outcome == MeterFiles::Pending::SetAside)
            pendingSetAsideWarning(pending);
        MeterFiles::RemoveLeftovers();
        if (MeterFiles::AnyMissing()) {
            MsgBox(lines({"It appears that this is the first time you are running Tolvaro.",
                          "A few important files will now be created which is necessary."}),
                   Platform::Buttons::Ok, Platform::Icon::Information, QStringLiteral("Welcome!"));
            MeterFiles::CreateMissing(); // the files that exist keep their content
            MsgBox(QStringLiteral("The files have been created! You may now use Tolvaro."),
                   Platform::Buttons::Ok, Platform::Icon::None, QStringLiteral("Done"));
        }
        show();
        SettingsFile::ShowLoadWarning(SettingsFile::LoadSettings());
    } catch (const Platform::RuntimeError& error) {
        MsgBox(QStringLiteral("Tolvaro cannot start, because a file in its program directory "
                              "cannot be used:\n") +
                   error.description,
               Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Tolvaro"));
        Platform::End(1);
    }

    // 5. to 12. Any error from here on gets the error box, then the program ends.
    try {
        MeterFiles::CheckUsable();
        sessions->rememberLastAlive();
        if (SettingsFile::settings.CrashRecovery == 1)
            crashCheck();
        if (SettingsFile::settings.AutoResetLogs == 1)
            MeterFiles::Reset();
        engine->showStoredTotal();
        show();
        repaint();
        tray.add(windowIcon());
        if (QSystemTrayIcon* icon = tray.icon())
            connect(icon, &QSystemTrayIcon::activated, this, &MainWindow::trayActivated);
        offerShowWindow();
    } catch (const Platform::RuntimeError& error) {
        MsgBox(QStringLiteral("An error has been encountered! No, it's not your fault.\n"
                              "Sometimes, Windows just screws up. Anyway...\n"
                              "\n"
                              "Error code: %1\n"
                              "Error source: %2\n"
                              "Please report the exact problem with the above information.\n"
                              "%3")
                   .arg(error.number)
                   .arg(error.source, error.description),
               Platform::Buttons::Ok, Platform::Icon::Critical, QStringLiteral("Ta-da!"));
        Platform::End(1);
    }

    // Only now may the connection poll and the bill tick run.
    engine->startPolling();
}
