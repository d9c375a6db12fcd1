// A meter running a session in a temporary program directory, with a scripted clock, date and
// time, beep and message boxes, a scripted link, and no window.
#pragma once

#include "engine/meter.h"
#include "files/settingsfile.h"
#include "support/fakelink.h"
#include "support/meterprobe.h"
#include "support/testsupport.h"
#include "window/meterquestions.h"
#include "window/metertexts.h"

#include <QDateTime>
#include <QList>
#include <memory>

class EngineFixture {
public:
    // The stored total, Rs. 1.26 every 180 seconds, bill in the title, beep on.
    explicit EngineFixture(const QByteArray& total = "10\r\n");
    ~EngineFixture();

    TempProgramDir dir;
    Settings settings;          // the record the meter reads
    TestServices services;      // its clocks read the two below
    qint64 clockMs = 5'000'000; // the scripted monotonic clock
    QDateTime now{QDate(2026, 3, 14), QTime(9, 30, 0)};
    FakeLink link; // the line the meter watches: down unless a test says otherwise
    std::unique_ptr<Meter> meter;
    std::unique_ptr<MeterQuestions> questions; // the meter's boxes, as the window shows them
    QList<Meter::Request::Kind> asked;         // the kinds of the meter's requests, in order
    // What the meter's signals last said, in the window's words: the three displays' texts, the
    // caption and the tray tooltip.
    struct Display {
        QString total, bill, time;
        QString caption = MeterTexts::offline().caption;
        QString tooltip = MeterTexts::offline().tooltip;
    } shown;

    // Presses Start as the user does.
    void clickStart();
    // Starts a session without a question, as the poll does when a link is up.
    void startOnline();
    // Lets the scripted clock reach the moment of tick k (k = 1 is the start's own tick) and
    // delivers the bill timer once, late as a busy machine delivers it.
    void runTo(qint64 k);
    // One delivery of the bill timer at the present scripted time.
    void deliver();
    qint64 sessionStartMs = 0;

    QByteArray file(const char* name) const { return dir.read(QString::fromLatin1(name)); }
};
