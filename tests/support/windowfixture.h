// The program as its composition root makes it, handed the services installed when it is made
// (the test's double) and a scripted link: the meter, its history and the main window that
// shows them, reading the given settings record. Start-up runs when a test asks.
#pragma once

#include "app/tolvaroapp.h"
#include "support/fakelink.h"
#include "support/testsupport.h"

struct WindowFixture {
    // On the meter files of the innermost TempProgramDir, or the given ones.
    explicit WindowFixture(Settings& settings) : WindowFixture(meterFiles(), settings) {}
    WindowFixture(MeterStore& files, Settings& settings)
        : app(files, settings, Platform::services(), link) {}

    FakeLink link; // what the meter hears of the line
    TolvaroApp app;
    MainWindow& form = app.window();
    Meter& meter = app.meter();

    // The start-up sequence, as the program runs it before its event loop.
    void startUp() { app.startUp(); }
};
