#include "engine/meter.h"

#include "data/meterfiles.h"
#include "data/settingsfile.h"
#include "engine/checkconnection.h"
#include "data/moneytext.h"
#include "engine/tariff.h"
#include "platform/platform.h"

#include <QTimer>

#include <cmath>
#include <utility>

namespace {
const QString WindowCaption = QStringLiteral("Tolvaro");
constexpr int QuestionStyle = Platform::YesNo + Platform::Question; // 36

// A number with the format "00": at least two digits, the minus sign before them. Worked in
// floating point, so that no value is too large to negate.
QString twoDigits(double value) {
    const double whole = std::nearbyint(value);
    const QString digits = QString::number(std::fabs(whole), 'f', 0).rightJustified(2, u'0');
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}
// The bill when the counter stands at `counter` seconds: each pulse begun is paid.
double billFor(double counter) {
    return Tariff::UnitsPerPulse() * Tariff::IntegerDivide(counter, Tariff::PulseSeconds());
}
// Keeps the new text and says whether it differs from the old one.
bool replaced(QString& kept, const QString& text) {
    if (kept == text)
        return false;
    kept = text;
    return true;
}
} // namespace

Meter::Meter(QObject* parent)
    : QObject(parent), captionShown(WindowCaption),
      tooltipShown(QStringLiteral("Tolvaro (Offline)")), sources(new ConnectionSources(this)) {
    TimerOnlineCheck = new QTimer(this);
    TimerOnlineCheck->setSingleShot(true);
    TimerOnlineCheck->setInterval(0);
    BillTimer = new QTimer(this);
    BillTimer->setInterval(1000);
    // Precise, so that each tick lands on its whole second rather than up to 5 % off.
    BillTimer->setTimerType(Qt::PreciseTimer);
    connect(TimerOnlineCheck, &QTimer::timeout, this, &Meter::TimerOnlineCheck_Timer);
    connect(BillTimer, &QTimer::timeout, this, &Meter::billTimerDue);
    // The poll's inputs besides the settings and the meter's questions: the connection, the
    // session (running, quick start, what may be pressed), and the tick, which overwrites the
    // status words the poll keeps in the displays while a link is up in manual mode.
    connect(sources, &ConnectionSources::changed, this, &Meter::pollSoon);
    connect(this, &Meter::sessionStateChanged, this, &Meter::pollSoon);
    connect(this, &Meter::ticked, this, &Meter::pollSoon);
}

Meter::~Meter() = default;

void Meter::startPolling() {
    polling = true;
    pollSoon();
}

void Meter::setConnected(bool connected) {
    Connected = connected;
    pollSoon();
}

void Meter::pollSoon() {
    if (polling && !TimerOnlineCheck->isActive())
        TimerOnlineCheck->start();
}

QString Meter::FormatDuration(double seconds) {
    const double s = Tariff::Mod(seconds, 60);
    const double m = (seconds - s) / 60; // total minutes
    const double h = (m - Tariff::Mod(m, 60)) / 60;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m - 60 * h) + QLatin1Char(':') +
           twoDigits(s);
}

void Meter::showStoredTotal() {
    setDisplayText(total, MoneyText::TotalText(MeterFiles::ReadTotal().value()));
}

void Meter::BillTimer_Timer() {
    Platform::Guard([&] {
        const Settings& settings = SettingsFileCode::settings; // read afresh at every step
        numsecs += 1;
        const double pulse = Tariff::PulseSeconds();
        const double pulsesBegun = Tariff::IntegerDivide(numsecs, pulse);
        if (settings.BeepOnIncrease == 1 && numsecs / pulse == pulsesBegun && !beepedInDelivery) {
            Platform::Beep();
            beepedInDelivery = true;
        }
        CBill = billFor(numsecs);
        current.bill = CBill;
        setDisplayText(billShown, MoneyText::BillText(CBill));
        files.storeRunningBill(CBill);
        current.seconds = numsecs - Tariff::PulseSeconds();
        setDisplayText(timeShown, FormatDuration(current.seconds));
        setDisplayText(total, MoneyText::TotalText(files.total().value() + CBill));
        if (settings.BillInTitle == 1) {
            setCaption(billShown);
            setTooltip(QStringLiteral("Current Bill: ") + billShown);
        } else {
            setCaption(WindowCaption);
            setTooltip(QStringLiteral("Tolvaro (Online)"));
        }
        emit ticked(current);
    });
}

void Meter::billTimerDue() {
    Platform::Guard([&] {
        // Tick k (the first is k = 1, run by the start) is due at start + (k - 1) seconds.
        const qint64 elapsed = Platform::MonotonicMs() - current.startedMonotonicMs;
        const qint64 due = 1 + elapsed / 1000;
        beepedInDelivery = false;
        while (ticksRun < due && BillTimer->isActive()) {
            ++ticksRun;
            BillTimer_Timer();
        }
        if (BillTimer->isActive())
            aimBillTimer();
    });
}

void Meter::aimBillTimer() {
    const qint64 next = current.startedMonotonicMs + ticksRun * 1000;
    BillTimer->start(int(qMax<qint64>(0, next - Platform::MonotonicMs())));
}

bool Meter::refuseUnusableTariff() {
    const QString problem = SettingsFileCode::TariffProblem(SettingsFileCode::settings);
    if (problem.isEmpty())
        return false;
    ask(problem + QStringLiteral("\nThe bill cannot be calculated, so no session was started. "
                                 "Correct it under Settings."),
        Platform::Critical, WindowCaption);
    return true;
}

int Meter::ask(const QString& text, int style, const QString& title) {
    questionWaiting = true;
    // Once the box has closed, the poll looks again at what it skipped meanwhile.
    struct Answered {
        Meter& meter;
        ~Answered() {
            meter.questionWaiting = false;
            meter.pollSoon();
        }
    } answered{*this};
    return Platform::MsgBox(text, style, title);
}

void Meter::btnStart_Click() {
    // A question of the meter's waits for its answer: nothing may start or stop behind it.
    if (questionWaiting)
        return;
    Platform::Guard([&] {
        const StartKind kind = std::exchange(nextStart, StartKind::ByHand);
        if (!running) {
            // Checked first, so that nothing changes and no other question is asked.
            if (refuseUnusableTariff())
                return;
            if (!Connected &&
                ask(QStringLiteral("You are currently not online. Do you still want to start "
                                   "the bill calculations?"),
                    QuestionStyle, QStringLiteral("Confirmation")) != Platform::IdYes)
                return;
            current = Session{};
            current.how = kind;
            startSession();
        } else {
            if (Connected &&
                ask(QStringLiteral("You are currently online. Do you still want to stop the "
                                   "bill calculations?"),
                    QuestionStyle, QStringLiteral("Confirmation")) != Platform::IdYes)
                return;
            if (!running) // a hang-up stopped it while the question waited
                return;
            stopSession();
        }
    });
}

void Meter::startSession() {
    running = true;
    emit sessionStateChanged();
    numsecs = Tariff::PulseSeconds();
    current.started = Platform::Now();
    // The start record and the first tick's bill go to the files together, so that a session
    // in the log always has a bill to stop or to recover.
    MeterFiles::StartSession(billFor(numsecs + 1), sessionKey());
    files.billStored(billFor(numsecs + 1));
    current.startedMonotonicMs = Platform::MonotonicMs();
    ticksRun = 1; // the tick run right here
    BillTimer->start(1000);
    beepedInDelivery = false;
    BillTimer_Timer();
    if (BillTimer->isActive())
        aimBillTimer();
    emit sessionStarted(current);
}

QString Meter::sessionKey() const {
    return current.started.toString(Qt::ISODateWithMs);
}

void Meter::stopSession() {
    running = false;
    BillTimer->stop();
    emit sessionStateChanged();
    // The stop record, -7 and the total change together or, after a kill, at the next start.
    MeterFiles::StopSession(billShown, CBill, sessionKey());
    setCaption(WindowCaption);
    setTooltip(QStringLiteral("Tolvaro (Offline)"));
    emit sessionStopped(current);
}

void Meter::btnHelp_Click() {
    Platform::Guard([this] {
        if (!quickStart) {
            if (refuseUnusableTariff())
                return;
            quickStart = true;
            Connected = true;
            FalseConnect = true;
            nextStart = StartKind::QuickStart;
            btnStart_Click(); // starts without a question: Connected is true
        } else {
            quickStart = false;
            Connected = false;
            btnStart_Click(); // stops without a question: Connected is false
        }
        emit sessionStateChanged();
    });
}

bool Meter::isConnected() {
    const ConnectionSources::Answer answer = sources->IsConnected();
    if (answer.error != 0)
        ask(QStringLiteral("Error %1 Has Occured!").arg(answer.error), Platform::Critical,
            QStringLiteral("Error!"));
    return answer.connected;
}

void Meter::TimerOnlineCheck_Timer() {
    // Not before start-up has finished and never inside itself. While a question of the
    // meter's own waits, only the stop after a hang-up runs: it asks nothing, so no question
    // is asked twice, and the bill does not run on behind the question. Boxes of other windows
    // do not hold the poll up at all.
    if (!polling || pollRunning)
        return;
    pollRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{pollRunning};
    if (questionWaiting) {
        if (running && Connected && startAllowed())
            stopAfterHangUp();
        return;
    }
    Platform::Guard([&] {
        const Settings& settings = SettingsFileCode::settings;
        // Each condition asks afresh.
        bool up = isConnected();
        if (up && settings.AutoDetect == 1 && !Connected) {
            Connected = true;
            if (settings.ShowWhenOnline != 0)
                emit showMinimizedRequested();
            nextStart = StartKind::Automatic;
            btnStart_Click();
            return;
        }
        up = isConnected();
        if (up && settings.AutoDetect == 0) {
            setDisplayText(billShown, QStringLiteral("You are"));
            setDisplayText(timeShown, QStringLiteral("Online!"));
            Connected = true;
            return;
        }
        up = isConnected();
        if (!up && Connected && startAllowed()) {
            Connected = false;
            if (settings.ShowWhenOnline != 0)
                emit hideRequested();
            btnStart_Click();
            return;
        }
        up = isConnected();
        if (!up && !Connected && !running) {
            setDisplayText(billShown, QStringLiteral("Not"));
            setDisplayText(timeShown, QStringLiteral("Online"));
            Connected = false;
        }
    });
}

void Meter::stopAfterHangUp() {
    Platform::Guard([&] {
        const ConnectionSources::Answer answer = sources->IsConnected();
        if (answer.error != 0 || answer.connected)
            return; // an error is told by the full poll once the question is answered
        Connected = false;
        if (SettingsFileCode::settings.ShowWhenOnline != 0)
            emit hideRequested();
        stopSession();
    });
}

void Meter::setDisplayText(QString& field, const QString& text) {
    if (replaced(field, text))
        emit displayChanged(total, billShown, timeShown);
}

void Meter::setCaption(const QString& text) {
    if (replaced(captionShown, text))
        emit captionChanged(captionShown);
}

void Meter::setTooltip(const QString& text) {
    if (replaced(tooltipShown, text))
        emit tooltipChanged(tooltipShown);
}
