// What the meter files' writes cost on a real disk: a tick's running bill (one atomic
// replacement), a session's start and stop (each a transaction with its intent record), and a
// log reset. Every write is synced, so the figures are the disk's sync time for the most part;
// the files live in a temporary folder under the current directory, not in a RAM-backed /tmp.
#include "files/locations.h"
#include "files/meterstore.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The meter files the benchmarks write, made by main.
std::unique_ptr<MeterStore> benchFiles;
MeterStore& files() {
    return *benchFiles;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

void freshFiles(const QString& dir) {
    writeFile(dir + "/Total.txt", "25.2\r\n");
    writeFile(dir + "/Crash.qvx", "-7\r\n");
    writeFile(dir + "/Log.txt", "--- Log started on 1/1/2026 at 0:00:00 ---\r\n");
}

void tickWrite(benchmark::State& state) {
    double bill = 0;
    for (auto _ : state)
        files().storeRunningBill(bill += 1.26);
}
BENCHMARK(tickWrite)->Unit(benchmark::kMillisecond);

void sessionStart(benchmark::State& state) {
    Platform::Services host;
    for (auto _ : state)
        files().startSession(host, 1.26);
}
BENCHMARK(sessionStart)->Unit(benchmark::kMillisecond);

void sessionStop(benchmark::State& state) {
    Platform::Services host;
    for (auto _ : state) {
        state.PauseTiming();
        files().storeRunningBill(1.26);
        state.ResumeTiming();
        files().stopSession(host, QStringLiteral("Rs. 1.26"), 1.26);
    }
}
BENCHMARK(sessionStop)->Unit(benchmark::kMillisecond);

void logReset(benchmark::State& state) {
    Platform::Services host;
    for (auto _ : state)
        files().reset(host);
}
BENCHMARK(logReset)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-meterfiles-XXXXXX"));
    if (!dir.isValid())
        qFatal("cannot make a folder under %s", qPrintable(QDir::currentPath()));
    benchFiles = std::make_unique<MeterStore>(Locations::forProgramDir(dir.path()));
    freshFiles(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
