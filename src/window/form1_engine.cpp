// The metering engine of the main window: the one-second bill tick, starting and stopping a
// session, and the connection poll that starts and stops sessions by itself.
#include "window/form1.h"

#include "data/meterfiles.h"
#include "data/settingsfile.h"
#include "engine/checkconnection.h"
#include "engine/moneytext.h"
#include "engine/tariff.h"
#include "platform/platform.h"
#include "window/systraydisplay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {
const QString StartCaption = QStringLiteral("&Start");
const QString StopCaption = QStringLiteral("&Stop");
const QString WindowCaption = QStringLiteral("Tolvaro");
constexpr int QuestionStyle = Platform::YesNo + Platform::Question; // 36

// A number with the format "00": at least two digits, the minus sign before them.
QString twoDigits(double value) {
    const long long whole = std::llround(value);
    const QString digits = QString::number(whole < 0 ? -whole : whole).rightJustified(2, u'0');
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

// The poll writes its status words ten times a second; a line edit repaints on every setText,
// so an unchanged text is not set again.
void showStatus(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}
} // namespace

void Form1::initEngine() {
    TimerOnlineCheck = new QTimer(this);
    TimerOnlineCheck->setInterval(100);
    BillTimer = new QTimer(this);
    BillTimer->setInterval(1000);
    // Precise, so that each tick lands on its whole second rather than up to 5 % off.
    BillTimer->setTimerType(Qt::PreciseTimer);
    connect(TimerOnlineCheck, &QTimer::timeout, this, &Form1::TimerOnlineCheck_Timer);
    connect(BillTimer, &QTimer::timeout, this, &Form1::billTimerDue);
    TimerOnlineCheck->start();
}

QString Form1::FormatDuration(double seconds) {
    const double s = Tariff::Mod(seconds, 60);
    const double m = (seconds - s) / 60; // total minutes
    const double h = (m - Tariff::Mod(m, 60)) / 60;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m - 60 * h) + QLatin1Char(':') +
           twoDigits(s);
}

void Form1::BillTimer_Timer() {
    Platform::Guard([&] {
        const Settings& settings = SettingsFileCode::settings; // read afresh at every step
        numsecs += 1;
        const double pulse = Tariff::PulseSeconds();
        const double pulsesBegun = Tariff::IntegerDivide(numsecs, pulse);
        if (settings.BeepOnIncrease == 1 && numsecs / pulse == pulsesBegun)
            Platform::Beep();
        CBill = Tariff::UnitsPerPulse() * pulsesBegun;
        CurrentBill->setText(MoneyText::BillText(CBill));
        MeterFiles::StoreRunningBill(CBill);
        TimeSpent->setText(FormatDuration(numsecs - Tariff::PulseSeconds()));
        const double total = MeterFiles::ReadTotal().value() + CBill;
        TotalBill->setText(MoneyText::TotalText(total));
        if (settings.BillInTitle == 1) {
            setWindowTitle(CurrentBill->text());
            SysTrayDisplay::TraySetTip(QStringLiteral("Current Bill: ") + CurrentBill->text());
        } else {
            setWindowTitle(WindowCaption);
            SysTrayDisplay::TraySetTip(QStringLiteral("Tolvaro (Online)"));
        }
    });
}

void Form1::billTimerDue() {
    Platform::Guard([&] {
        // Tick k (the first is k = 1, run by the start) is due at start + (k - 1) seconds.
        const qint64 elapsed = Platform::MonotonicMs() - sessionStartMs;
        const qint64 due = 1 + elapsed / 1000;
        while (ticksRun < due && BillTimer->isActive()) {
            ++ticksRun;
            BillTimer_Timer();
        }
        if (BillTimer->isActive())
            aimBillTimer();
    });
}

void Form1::aimBillTimer() {
    const qint64 next = sessionStartMs + ticksRun * 1000;
    BillTimer->start(int(qMax<qint64>(0, next - Platform::MonotonicMs())));
}

bool Form1::refuseUnusableTariff() {
    const QString problem = SettingsFileCode::TariffProblem(SettingsFileCode::settings);
    if (problem.isEmpty())
        return false;
    Platform::MsgBox(problem + QStringLiteral("\nThe bill cannot be calculated, so no session "
                                              "was started. Correct it under Settings."),
                     Platform::Critical, WindowCaption);
    return true;
}

void Form1::btnStart_Click() {
    Platform::Guard([&] {
        if (btnStart->text() == StartCaption) {
            // Checked first, so that nothing changes and no other question is asked.
            if (refuseUnusableTariff())
                return;
            if (!Connected &&
                Platform::MsgBox(QStringLiteral("You are currently not online. Do "
                                                "you still want to start the bill "
                                                "calculations?"),
                                 QuestionStyle, QStringLiteral("Confirmation")) != Platform::IdYes)
                return;
            btnStart->setText(StopCaption);
            numsecs = Tariff::PulseSeconds();
            MeterFiles::AppendSessionStart();
            sessionStartMs = Platform::MonotonicMs();
            ticksRun = 1; // the tick run right here
            BillTimer->start(1000);
            BillTimer_Timer();
            if (BillTimer->isActive())
                aimBillTimer();
            if (!FalseConnect)
                btnHelp->setEnabled(false);
        } else {
            if (Connected &&
                Platform::MsgBox(QStringLiteral("You are currently online. Do you "
                                                "still want to stop the bill "
                                                "calculations?"),
                                 QuestionStyle, QStringLiteral("Confirmation")) != Platform::IdYes)
                return;
            btnStart->setText(StartCaption);
            BillTimer->stop();
            btnHelp->setEnabled(true);
            MeterFiles::AppendSessionStop(CurrentBill->text());
            MeterFiles::ClearCrashFile();
            MeterFiles::AddToTotal(CBill);
            setWindowTitle(WindowCaption);
            SysTrayDisplay::TraySetTip(QStringLiteral("Tolvaro (Offline)"));
        }
    });
}

void Form1::TimerOnlineCheck_Timer() {
    // Not before start-up has finished, and never while a message box waits for its answer:
    // a question the poll causes is asked once, not again at every poll behind it.
    if (!startupFinished || Platform::MessageBoxOpen())
        return;
    Platform::Guard([&] {
        const Settings& settings = SettingsFileCode::settings;
        // Each condition asks afresh and evaluates all of its parts.
        bool up = CheckConnection::IsConnected();
        if (up & (settings.AutoDetect == 1) & !Connected) {
            Connected = true;
            if (settings.ShowWhenOnline != 0) {
                setWindowState(Qt::WindowMinimized);
                show();
            }
            btnStart_Click();
            return;
        }
        up = CheckConnection::IsConnected();
        if (up & (settings.AutoDetect == 0)) {
            showStatus(CurrentBill, QStringLiteral("You are"));
            showStatus(TimeSpent, QStringLiteral("Online!"));
            Connected = true;
            return;
        }
        up = CheckConnection::IsConnected();
        if (!up & Connected & btnStart->isEnabled()) {
            Connected = false;
            if (settings.ShowWhenOnline != 0)
                btnSystray_Click();
            btnStart_Click();
            return;
        }
        up = CheckConnection::IsConnected();
        if (!up & !Connected & (btnStart->text() != StopCaption)) {
            showStatus(CurrentBill, QStringLiteral("Not"));
            showStatus(TimeSpent, QStringLiteral("Online"));
            Connected = false;
        }
    });
}
