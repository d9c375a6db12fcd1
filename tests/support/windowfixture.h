// The program as its composition root makes it, handed the test's services double and a
// scripted link: the meter, its history and the main window that shows them, reading the given
// settings record. Start-up runs when a test asks.
#pragma once

#include "app/tolvaroapp.h"
#include "support/fakelink.h"
#include "support/testsupport.h"

struct WindowFixture {
    // On the meter files of the innermost TempProgramDir, or the given ones.
    WindowFixture(Settings& settings, Platform::Services& services)
        : WindowFixture(meterFiles(), settings, services) {}
    WindowFixture(MeterStore& files, Settings& settings, Platform::Services& services)
        : app(files, settings, services, link) {}

    FakeLink link; // what the meter hears of the line
    TolvaroApp app;
    MainWindow& form = app.window();
    Meter& meter = app.meter();

    // The start-up sequence, as the program runs it before its event loop.
    void startUp() { app.startUp(); }
};
