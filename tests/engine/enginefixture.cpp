#include "enginefixture.h"

#include "data/settingsfile.h"
#include "platform/platform.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

EngineFixture::EngineFixture(const QByteArray& total) {
    dir.writeMeterFiles(total);
    Settings s = SettingsFileCode::DialogDefaults();
    s.CurrencySymbol = QStringLiteral("Rs.");
    s.CurrencySuffix = false;
    s.UnitsPerPulse = QStringLiteral("1.26");
    s.PulseLength = QStringLiteral("180");
    s.PulseInMinutes = false;
    s.AutoDetect = 1;
    s.BillInTitle = 1;
    s.MinimizeToTray = 0;
    s.ShowWhenOnline = 0;
    s.BeepOnIncrease = 1;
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
