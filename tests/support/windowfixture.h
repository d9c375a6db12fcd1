// The program as its composition root makes it, handed the services installed when it is made
// (the test's double) and a scripted link: the meter, its history and the main window that
// shows them, reading the given settings record. Start-up runs when a test asks.
#pragma once

#include "app/tolvaroapp.h"
#include "support/fakelink.h"

struct WindowFixture {
    explicit WindowFixture(Settings& settings) : app(settings, Platform::services(), link) {}

    FakeLink link; // what the meter hears of the line
    TolvaroApp app;
    MainWindow& form = app.window();
    Meter& meter = app.meter();

    // The start-up sequence, as the program runs it before its event loop.
    void startUp() { app.startUp(); }
};
