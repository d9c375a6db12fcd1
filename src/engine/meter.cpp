#include "engine/meter.h"

#include "files/displaytext.h"
#include "files/locations.h"
#include "files/logformat.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "link/link.h"
#include "platform/platform.h"
#include "tariff/tariff.h"
#include "tariff/tariffchoice.h"

#include <QTimer>

#include <cmath>
#include <limits>
#include <utility>

// The bill when the counter stands at `counter` seconds: each pulse begun is paid.
double Meter::billFor(const Settings& settings, double counter) {
    return pulse.unitsPerPulse(settings) *
           Tariff::integerDivide(counter, pulse.pulseSeconds(settings));
}

Meter::Meter(const Settings& settings, MeterStore& meterFiles, Platform::Services& host, Link& link,
             QObject* parent)
    : QObject(parent), record(settings), store(meterFiles), services(host), files(meterFiles),
      line(link) {
    // Named, so that a test can watch the timers the event loop drives.
    pollDue = new QTimer(this);
    pollDue->setObjectName(QStringLiteral("pollTimer"));
    pollDue->setSingleShot(true);
    pollDue->setInterval(0);
    billTick = new QTimer(this);
    billTick->setObjectName(QStringLiteral("billTimer"));
    billTick->setInterval(1000);
    // Precise, so that each tick lands on its whole second rather than up to 5 % off.
    billTick->setTimerType(Qt::PreciseTimer);
    connect(pollDue, &QTimer::timeout, this, &Meter::pollConnection);
    connect(billTick, &QTimer::timeout, this, &Meter::billTimerDue);
    // The poll's inputs besides the settings and the meter's questions: the connection, the
    // session (running, quick start, what may be pressed), and the tick, which overwrites the
    // status words the poll keeps in the displays while a link is up in manual mode.
    connect(&line, &Link::changed, this, &Meter::pollSoon);
    // Told before the change it makes: a session that stops because its link has gone ends
    // with the link's last figures.
    connect(&line, &Link::linkRemoved, this, [this](int index, LinkCounters last) {
        bytes.linkRemoved(index, last);
        takeBytes();
    });
    connect(&line, &Link::linkChanged, this, [this](int index, LinkCounters now) {
        bytes.linkChanged(index, now);
        takeBytes();
    });
    bytes.setReadingInterval(DefaultByteReadingInterval);
    bytes.setCounterSource([this](int index) { return line.counters(index); });
    connect(this, &Meter::sessionStateChanged, this, &Meter::pollSoon);
    connect(this, &Meter::ticked, this, &Meter::pollSoon);
}

Meter::~Meter() = default;

void Meter::startPolling() {
    polling = true;
    pollSoon();
}

void Meter::setConnected(bool connected) {
    online = connected;
    pollSoon();
}

void Meter::pollSoon() {
    if (polling && !pollDue->isActive())
        pollDue->start();
}

void Meter::showStoredTotal() {
    Display next = shown;
    next.total = store.readTotal().value();
    next.symbol = record.CurrencySymbol;
    next.symbolAfter = record.CurrencySuffix;
    show(next);
}

void Meter::tick() {
    Platform::guard(services, [&] {
        const Settings& settings = record; // read afresh at every step
        current.counter += 1;
        // The bytes first: a price by volume charges a block once its first byte is counted.
        bytes.tick(bytes.nextTickReads() ? line.current().index : 0);
        takeBytes();
        const double billBefore = current.bill;
        // A ruleset's units are its own: the beep sounds when the bill grows, after the first
        // tick, and the time shown does not follow the Settings dialog's pulse.
        bool increase = false;
        if (ruleset) {
            current.bill = sessionBill(current.counter);
            increase = current.bill > billBefore && current.counter - counterAtStart > 1;
        } else {
            const double seconds = pulse.pulseSeconds(settings);
            increase = current.counter / seconds == Tariff::integerDivide(current.counter, seconds);
        }
        if (settings.BeepOnIncrease == 1 && increase && !beepedInDelivery) {
            services.beep();
            beepedInDelivery = true;
        }
        if (!ruleset)
            current.bill = billFor(settings, current.counter);
        files.storeRunningBill(current.bill);
        current.seconds = ruleset ? current.counter - counterAtStart
                                  : current.counter - pulse.pulseSeconds(settings);
        // The ruleset's currency while it meters, else the settings'. A session in another
        // currency than the total's is kept apart: the total shows without its bill, in the
        // total's own currency.
        if (current.apart)
            show({Status::Metering, files.total().value(), current.bill, current.seconds,
                  record.CurrencySymbol, record.CurrencySuffix, true, current.tariffSymbol,
                  current.tariffSymbolAfter});
        else
            show({Status::Metering, files.total().value() + current.bill, current.bill,
                  current.seconds, ruleset ? current.tariffSymbol : record.CurrencySymbol,
                  ruleset ? current.tariffSymbolAfter : record.CurrencySuffix});
        emit ticked(current);
    });
}

void Meter::billTimerDue() {
    Platform::guard(services, [&] {
        // Tick k (the first is k = 1, run by the start) is due at start + (k - 1) seconds.
        const qint64 elapsed = services.monotonicMs() - current.startedMonotonicMs;
        const qint64 due = 1 + elapsed / 1000;
        beepedInDelivery = false;
        while (ticksRun < due && billTick->isActive()) {
            ++ticksRun;
            tick();
        }
        if (billTick->isActive())
            aimBillTimer();
    });
}

void Meter::aimBillTimer() {
    const qint64 next = current.startedMonotonicMs + ticksRun * 1000;
    billTick->start(int(qMax<qint64>(0, next - services.monotonicMs())));
}

bool Meter::refuseUnusableTariff() {
    const QString problem = Tariff::tariffProblem(record);
    if (problem.isEmpty())
        return false;
    ask({Request::UnusableTariff, problem, 0});
    return true;
}

void Meter::ask(const Request& request, StartKind start) {
    if (pending)
        return;
    pending = Pending{request, start};
    emit confirmationNeeded(request);
}

void Meter::answerConfirmation(bool yes) {
    if (!pending)
        return;
    const Pending answered = *std::exchange(pending, std::nullopt);
    // The poll looks again at what it skipped while the request waited.
    pollSoon();
    if (!yes)
        return;
    Platform::guard(services, [&] {
        switch (answered.request.kind) {
        case Request::StartWhileOffline:
            if (!running)
                startSession(answered.start);
            break;
        case Request::StopWhileOnline:
            if (running) // else a hang-up stopped it while the question waited
                stopSession();
            break;
        case Request::UnusableTariff:
        case Request::UnreadableTariff:
        case Request::ConnectionFailed:
            break;
        }
    });
}

void Meter::toggleSession() {
    // A request of the meter's waits for its answer: nothing may start or stop behind it.
    if (pending)
        return;
    Platform::guard(services, [&] {
        const StartKind kind = std::exchange(nextStart, StartKind::ByHand);
        if (!running) {
            // Checked first, so that nothing changes and no other question is asked.
            if (refuseUnusableTariff())
                return;
            if (!online)
                ask({Request::StartWhileOffline, {}, 0}, kind);
            else
                startSession(kind);
        } else {
            if (online)
                ask({Request::StopWhileOnline, {}, 0});
            else
                stopSession();
        }
    });
}

void Meter::startSession(StartKind how) {
    current = Session{};
    current.how = how;
    running = true;
    emit sessionStateChanged();
    current.counter = pulse.pulseSeconds(record);
    current.started = services.now();
    chooseTariff();
    // The baseline of the link's counters, and their record, before the start is written: a
    // status query never finds a session with an earlier session's record.
    bytes.setRecordPath(store.folders().dataFile(Locations::SessionBytesName));
    bytes.start(line.current().index, current.how == StartKind::QuickStart);
    // A ruleset that prices by volume needs the bytes of every tick it prices.
    bytes.setReadingInterval(ruleset && ruleset->ruleset().perVolume ? 1 : byteReadingInterval);
    takeBytes();
    // The start record and the first tick's bill go to the files together, so that a session
    // in the log always has a bill to stop or to recover.
    const double firstBill = sessionBill(current.counter + 1);
    store.startSession(services, firstBill, sessionKey());
    files.billStored(firstBill);
    current.startedMonotonicMs = services.monotonicMs();
    ticksRun = 1; // the tick run right here
    billTick->start(1000);
    beepedInDelivery = false;
    tick();
    if (billTick->isActive())
        aimBillTimer();
    emit sessionStarted(current);
    // Told once the session runs: a tariff file that cannot be read never stops the meter.
    if (current.tariffRefusal)
        ask({Request::UnreadableTariff, {}, 0, *current.tariffRefusal});
}

void Meter::chooseTariff() {
    ruleset.reset();
    current.tariff.clear();
    current.tariffRefusal.reset();
    current.tariffSymbol.clear();
    current.tariffSymbolAfter = false;
    current.apart = false;
    current.tariffText.clear();
    counterAtStart = current.counter;
    // On a mobile modem, its carrier's tariff: the roaming one while roaming.
    std::optional<TariffChoice::Choice::Carrier> carrier;
    if (const std::optional<Link::Carrier> c = line.carrier()) {
        carrier = TariffChoice::Choice::Carrier{c->operatorCode, c->roaming};
        current.roaming = c->roaming;
    }
    const QString file =
        TariffChoice::load(store.folders())
            .fileFor(current.how == StartKind::Automatic, line.current().name, carrier);
    if (file.isEmpty())
        return;
    const RulesetRead read = TariffChoice::readFile(store.folders(), file);
    if (!read.ok()) {
        current.tariffRefusal = read.refusal;
        return;
    }
    // What the billing period has carried before this session counts against its allowance.
    const qint64 periodBytes =
        read.ruleset.perVolume && periodBytesBefore ? periodBytesBefore(current.started) : 0;
    ruleset.emplace(read.ruleset, current.started, QTimeZone::systemTimeZone(), periodBytes);
    current.tariff = read.ruleset.name;
    current.tariffText = read.bytes;
    current.tariffSymbol = read.ruleset.currencySymbol.value_or(record.CurrencySymbol);
    current.tariffSymbolAfter = read.ruleset.currencySuffix.value_or(record.CurrencySuffix);
    current.apart = current.tariffSymbol != record.CurrencySymbol ||
                    current.tariffSymbolAfter != record.CurrencySuffix;
}

double Meter::sessionBill(double counter) {
    if (!ruleset)
        return billFor(record, counter);
    const qint64 carried =
        current.bytesReceived && current.bytesSent
            ? qint64(std::min<quint64>(*current.bytesReceived + *current.bytesSent,
                                       quint64(std::numeric_limits<qint64>::max())))
            : 0;
    return ruleset->billAt(qint64(counter - counterAtStart), carried);
}

QString Meter::billInLog() const {
    // A stop follows a tick, so the display shows the bill or, put there by the poll since,
    // that a link is up.
    if (shown.status == Status::OnlineByHand)
        return LogFormat::OnlineInsteadOfBill;
    if (shown.billApart)
        return MoneyText::billText(shown.bill, shown.billSymbol, shown.billSymbolAfter);
    return MoneyText::billText(shown.bill, shown.symbol, shown.symbolAfter);
}

void Meter::takeBytes() {
    const std::optional<LinkCounters> carried = bytes.total();
    current.bytesReceived = carried ? std::optional<quint64>(carried->received) : std::nullopt;
    current.bytesSent = carried ? std::optional<quint64>(carried->sent) : std::nullopt;
}

QString Meter::sessionKey() const {
    return current.started.toString(Qt::ISODateWithMs);
}

void Meter::stopSession() {
    running = false;
    billTick->stop();
    emit sessionStateChanged();
    // The last reading, before the stop is written: the history's row takes the bytes with it.
    bytes.stop(line.current().index);
    takeBytes();
    // The stop record, -7 and the total change together or, after a kill, at the next start.
    store.stopSession(services, billInLog(), current.bill, sessionKey(),
                      current.apart ? MeterStore::Total::KeepsApart : MeterStore::Total::Adds);
    emit sessionStopped(current);
}

void Meter::toggleQuickStart() {
    Platform::guard(services, [this] {
        if (!quickStart) {
            if (refuseUnusableTariff())
                return;
            quickStart = true;
            online = true;
            quickStartWasUsed = true;
            nextStart = StartKind::QuickStart;
            toggleSession(); // starts without a question: online is true
        } else {
            quickStart = false;
            online = false;
            toggleSession(); // stops without a question: online is false
        }
        emit sessionStateChanged();
    });
}

bool Meter::isConnected() {
    const Link::Answer answer = line.isConnected();
    if (answer.error != 0)
        ask({Request::ConnectionFailed, {}, answer.error});
    return answer.connected;
}

void Meter::pollConnection() {
    // Not before start-up has finished. While a request of the meter's waits for its answer,
    // only the stop after a hang-up runs: it asks nothing, so no question is asked twice, and
    // the bill does not run on behind the question. Boxes of other windows do not hold the
    // poll up at all.
    if (!polling)
        return;
    if (pending) {
        if (running && online && startAllowed())
            stopAfterHangUp();
        return;
    }
    Platform::guard(services, [&] {
        const Settings& settings = record;
        if (splitAtRoamingChange())
            return;
        // Each condition asks afresh.
        bool up = isConnected();
        if (up && settings.AutoDetect == 1 && !online) {
            online = true;
            if (settings.ShowWhenOnline != 0)
                emit showMinimizedRequested();
            nextStart = StartKind::Automatic;
            toggleSession();
            return;
        }
        up = isConnected();
        if (up && settings.AutoDetect == 0) {
            showStatus(Status::OnlineByHand);
            online = true;
            return;
        }
        up = isConnected();
        if (!up && online && startAllowed()) {
            online = false;
            if (settings.ShowWhenOnline != 0)
                emit hideRequested();
            toggleSession();
            return;
        }
        up = isConnected();
        if (!up && !online && !running) {
            showStatus(Status::Offline);
            online = false;
        }
    });
}

// Home and roaming are priced apart: when a modem's registration changes between them during
// a session that started by itself, the session stops with its bill and a new one starts under
// the tariff of where the modem is now. The link tells the change, so the poll runs at once.
bool Meter::splitAtRoamingChange() {
    if (!running || !online || current.how != StartKind::Automatic || !current.roaming)
        return false;
    const std::optional<Link::Carrier> carrier = line.carrier();
    if (!carrier || carrier->roaming == *current.roaming)
        return false;
    stopSession();
    startSession(StartKind::Automatic);
    return true;
}

void Meter::stopAfterHangUp() {
    Platform::guard(services, [&] {
        const Link::Answer answer = line.isConnected();
        if (answer.error != 0 || answer.connected)
            return; // an error is told by the full poll once the question is answered
        online = false;
        if (record.ShowWhenOnline != 0)
            emit hideRequested();
        stopSession();
    });
}

void Meter::show(const Display& next) {
    if (next == shown)
        return;
    shown = next;
    emit displayChanged(shown);
}

void Meter::showStatus(Status status) {
    Display next = shown;
    next.status = status;
    show(next);
}
