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
    meter = std::make_unique<Meter>(settings, services, link);
    questions = std::make_unique<MeterQuestions>(*meter, services);
    QObject::connect(
        meter.get(), &Meter::displayChanged,
        [this](const QString& totalText, const QString& billText, const QString& timeText) {
            shown.total = totalText;
            shown.bill = billText;
            shown.time = timeText;
        });
    QObject::connect(meter.get(), &Meter::tooltipChanged,
                     [this](const QString& tooltip) { shown.tooltip = tooltip; });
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
    meter->setConnected(true);
    clickStart();
}

void EngineFixture::runTo(qint64 k) {
    clockMs = sessionStartMs + (k - 1) * 1000;
    deliver();
}

void EngineFixture::deliver() {
    QMetaObject::invokeMethod(billTimer(*meter), "timeout");
}
