#include "enginefixture.h"

#include "files/settingsfile.h"
#include "platform/platform.h"

#include <QTimer>

EngineFixture::EngineFixture(const QByteArray& total) {
    dir.writeMeterFiles(total);
    // The shipped tariff (Rs., 1.26 every 180 seconds, bill in the title, beep), with the
    // window left where it is when a link comes and goes.
    settings = SettingsFile::dialogDefaults();
    settings.ShowWhenOnline = 0;
    services.monotonic = [this] { return clockMs; };
    services.wallClock = [this] { return now; };
    meter = std::make_unique<Meter>(settings, dir.files(), services, link);
    // Noted before the box answers it.
    QObject::connect(meter.get(), &Meter::confirmationNeeded,
                     [this](const Meter::Request& request) { asked << request.kind; });
    questions = std::make_unique<MeterQuestions>(*meter, services);
    QObject::connect(meter.get(), &Meter::displayChanged, [this](const Meter::Display& display) {
        const MeterTexts::Displays texts = MeterTexts::displays(display);
        shown.total = texts.total;
        shown.bill = texts.bill;
        shown.time = texts.time;
    });
    const auto showTitle = [this](const MeterTexts::Title& title) {
        shown.caption = title.caption;
        shown.tooltip = title.tooltip;
    };
    QObject::connect(meter.get(), &Meter::ticked, [this, showTitle] {
        showTitle(MeterTexts::metering(meter->display(), settings.BillInTitle == 1));
    });
    QObject::connect(meter.get(), &Meter::sessionStopped,
                     [showTitle] { showTitle(MeterTexts::offline()); });
}

EngineFixture::~EngineFixture() {
    questions.reset();
    meter.reset();
}

void EngineFixture::clickStart() {
    sessionStartMs = clockMs;
    meter->toggleSession();
}

void EngineFixture::startOnline() {
    MeterProbe::setConnected(*meter, true);
    clickStart();
}

void EngineFixture::runTo(qint64 k) {
    clockMs = sessionStartMs + (k - 1) * 1000;
    deliver();
}

void EngineFixture::deliver() {
    QMetaObject::invokeMethod(billTimer(*meter), "timeout");
}
