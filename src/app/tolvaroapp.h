// The composition root: makes the link, the meter that watches it, its history and the main
// window that shows them, and runs the start-up sequence in its fixed order (one copy only, the
// meter files, the settings, the crash question, the reset, the total, the tray, the
// session-bus name, the poll).
#pragma once

#include "app/terminationsignal.h"
#include "engine/meter.h"
#include "files/instancelock.h"
#include "files/settingsfile.h"
#include "history/sessionhistory.h"
#include "link/link.h"
#include "platform/platform.h"
#include "texts/historytexts.h"
#include "window/mainwindow.h"

#include <memory>

class TolvaroApp {
public:
    // The program: start-up reads the settings file into the application's own record, which
    // the meter, the history and the windows then read. Its boxes and the program's end, the
    // meter's clocks and beep and the windows' boxes go through the given services.
    // The meter files (and the settings file beside them) are the given ones.
    TolvaroApp(MeterStore& files, Platform::Services& services);
    // The same on a record and a link of the caller's, which a test loads, changes and
    // scripts around the program. The link outlives the program.
    TolvaroApp(MeterStore& files, Settings& settings, Platform::Services& services, Link& link);
    TolvaroApp(const TolvaroApp&) = delete;
    TolvaroApp& operator=(const TolvaroApp&) = delete;
    ~TolvaroApp();

    // Before anything is made in the per-user folders: the notice of meter files left unused,
    // then the folders. False, after a box that says why, when they cannot be made.
    static bool makeFolders(const Locations::Folders& folders, Platform::Services& services);

    // The start-up sequence. Ends the program (the services' end) where start-up says so; only
    // once it has returned do the poll and the bill tick run.
    void startUp();
    // From now on SIGTERM (logout, shutdown) ends the program as the window's close does: the
    // history is closed, a running session is not stopped and its bill stays in the crash
    // file for the next start.
    void endOnTerminationSignal();

    Link& link() { return line; }
    Meter& meter() { return theMeter; }
    SessionHistory& history() { return sessions; }
    MainWindow& window() { return mainWindow; }

private:
    // What both public constructors make, on the given record and link or the program's own.
    TolvaroApp(MeterStore& files, Settings* settings, Platform::Services& services, Link* link);

    // The steps of start-up, in their order.
    void refuseSecondCopy();
    void openFilesAndSettings();
    void recoverAndShow();

    // Made in this order (the folders come before, in makeFolders(); the files are read at
    // start-up).
    Settings ownRecord; // the program's record, unless one is given
    Settings& record;
    MeterStore& meterFiles;
    Platform::Services& services;
    InstanceLock lock;             // held from the start-up's first step to the program's end
    std::unique_ptr<Link> ownLink; // the machine's connections, unless a link is given
    Link& line;
    Meter theMeter;
    Texts::HistoryWords historyWords;
    SessionHistory sessions;
    MainWindow mainWindow;
    std::unique_ptr<TerminationSignal> termination;
};
