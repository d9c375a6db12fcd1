// How far the time a session shows falls behind the clock under load.
//
//   bench_drift              one scripted hour: each timer delivery comes late, by a few
//                            milliseconds mostly, now and then by seconds (a blocked event loop)
//   bench_drift --real N     N seconds on the real clock, the event loop blocked for 2.5 s every
//                            7 s, beside a plain 1000 ms QTimer that only counts its deliveries
//
// Drift = whole seconds elapsed since the start + 1 (the start's own tick) - (numsecs - pulse).
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "link/connectionsources.h"
#include "platform/platform.h"
#include "support/meterprobe.h"
#include "tariff/tariff.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

qint64 scriptedClock = 0;

// The services of the scripted hour: its monotonic clock is moved by hand.
class ScriptedClock : public Platform::Services {
public:
    qint64 monotonicMs() override { return scriptedClock; }
};

double shownSeconds(const Meter& meter) {
    return meter.session().counter - *Tariff::pulseSeconds(meter.settings());
}

// Lateness of one delivery: ordinary jitter, a busy machine, or a blocked event loop.
qint64 lateness(std::mt19937& rng) {
    std::uniform_real_distribution<double> pick(0, 1);
    const double p = pick(rng);
    if (p < 0.90)
        return std::uniform_int_distribution<qint64>(0, 20)(rng);
    if (p < 0.99)
        return std::uniform_int_distribution<qint64>(20, 400)(rng);
    return std::uniform_int_distribution<qint64>(1000, 5000)(rng);
}

int scriptedHour(MeterStore& files, const Settings& settings) {
    ScriptedClock clock;
    std::mt19937 rng(20260314);
    ConnectionSources link; // the machine's, as the program watches it
    Meter meter(settings, files, clock, link);
    auto* billTimer = meter.findChild<QTimer*>(QStringLiteral("billTimer"));
    MeterProbe::setConnected(meter, true);
    const qint64 start = scriptedClock;
    meter.toggleSession();

    // A plain repeating timer under the same delays, as the event loop would deliver it: it
    // fires at its next whole interval, and intervals that passed while it was late are lost.
    qint64 plainNext = start + 1000;
    qint64 plainTicks = 1;

    qint64 deliveries = 0, worstBacklog = 0;
    double worstDrift = 0;
    QElapsedTimer cpu;
    cpu.start();
    while (scriptedClock - start < 3600 * 1000) {
        // The loop is free until the engine's timer is due, then busy for the lateness.
        const qint64 due = scriptedClock + billTimer->interval();
        scriptedClock = due + lateness(rng);
        for (; plainNext <= due; plainNext += 1000)
            ++plainTicks;
        if (plainNext <= scriptedClock) { // one late delivery, the passed intervals dropped
            ++plainTicks;
            plainNext += 1000;
            if (plainNext < scriptedClock)
                plainNext = scriptedClock + 1000;
        }
        const double before = 1 + (scriptedClock - start) / 1000 - shownSeconds(meter);
        worstBacklog = qMax(worstBacklog, qint64(before));
        QMetaObject::invokeMethod(billTimer, "timeout");
        ++deliveries;
        const double drift = 1 + (scriptedClock - start) / 1000 - shownSeconds(meter);
        worstDrift = qMax(worstDrift, qAbs(drift));
    }
    const qint64 elapsed = scriptedClock - start;
    const double drift = 1 + elapsed / 1000 - shownSeconds(meter);
    const double plainDrift = 1 + elapsed / 1000 - double(plainTicks);
    std::printf("scripted hour under load: %.3f s elapsed, %lld deliveries, %.0f ticks\n",
                elapsed / 1000.0, deliveries, shownSeconds(meter));
    std::printf("  drift at the end:                    %.0f s\n", drift);
    std::printf("  worst drift right after a delivery:  %.0f s\n", worstDrift);
    std::printf("  most ticks caught up at one delivery: %lld\n", worstBacklog);
    std::printf("  a plain tick counter would show:     %lld s, %.0f s behind\n", plainTicks,
                plainDrift);
    std::printf("  cost: %.1f ms of work per simulated minute\n",
                double(cpu.elapsed()) / (elapsed / 60000.0));
    return 0;
}

int realClock(MeterStore& files, const Settings& settings, int seconds) {
    Platform::Services host; // the real clocks, no user interface
    ConnectionSources link;  // the machine's, as the program watches it
    Meter meter(settings, files, host, link);
    MeterProbe::setConnected(meter, true);
    qint64 plainTicks = 1; // the start's own tick
    QTimer plain;
    plain.setInterval(1000);
    QObject::connect(&plain, &QTimer::timeout, [&] { ++plainTicks; });
    QTimer blocker;
    blocker.setInterval(7000);
    QObject::connect(&blocker, &QTimer::timeout, [] { QThread::msleep(2500); });

    QElapsedTimer elapsed;
    elapsed.start();
    meter.toggleSession();
    plain.start();
    blocker.start();
    QTimer::singleShot(seconds * 1000 + 500, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const qint64 ms = elapsed.elapsed();
    std::printf("real clock, loop blocked 2.5 s every 7 s: %.3f s elapsed\n", ms / 1000.0);
    std::printf("  engine drift:        %.0f s\n", 1 + ms / 1000 - shownSeconds(meter));
    std::printf("  plain QTimer drift:  %lld s\n", 1 + ms / 1000 - plainTicks);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    MeterStore files(Locations::forProgramDir(dir.path()));
    Platform::Services host;
    files.createMissing(host);
    Settings settings = SettingsFile::dialogDefaults();
    settings.BeepOnIncrease = 0;
    if (argc == 3 && std::strcmp(argv[1], "--real") == 0)
        return realClock(files, settings, std::atoi(argv[2]));
    return scriptedHour(files, settings);
}
