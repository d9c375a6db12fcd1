#include "enginefixture.h"

#include "data/settingsfile.h"
#include "platform/platform.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

EngineFixture::EngineFixture(const QByteArray& total) {
    dir.writeMeterFiles(total);
    // The shipped tariff (Rs., 1.26 every 180 seconds, bill in the title, beep), with the
    // window left where it is when a link comes and goes.
    Settings s = SettingsFileCode::DialogDefaults();
    s.ShowWhenOnline = 0;
    SettingsFileCode::settings = s;
    Platform::SetMonotonicHook([this] { return clockMs; });
    Platform::SetNowHook([this] { return now; });
    Platform::SetBeepHook([this] { ++beeps; });
    form = std::make_unique<Form1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the main window was not exposed");
}

EngineFixture::~EngineFixture() {
    form.reset();
    Platform::SetMonotonicHook({});
    Platform::SetNowHook({});
    Platform::SetBeepHook({});
}

void EngineFixture::clickStart() {
    sessionStartMs = clockMs;
    QTest::mouseClick(form->btnStart, Qt::LeftButton);
}

void EngineFixture::startOnline() {
    form->Connected = true;
    clickStart();
}

void EngineFixture::runTo(qint64 k) {
    clockMs = sessionStartMs + (k - 1) * 1000;
    deliver();
}

void EngineFixture::deliver() {
    QMetaObject::invokeMethod(form->BillTimer, "timeout");
}

QString EngineFixture::caption() const {
    return form->windowTitle();
}
