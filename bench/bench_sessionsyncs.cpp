// The syncs of a session's start and stop as the program makes them (the meter, its files,
// the session's bytes record and the history's row, on a link that comes up and goes down),
// beside one atomic replacement of a file, the floor for a change that must last. It runs
// itself under strace and counts the fsync and fdatasync calls between markers; the files live
// in a temporary folder under the current directory, so that syncs reach a real device.
//
//     bench_sessionsyncs [RUNS]
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/safefile.h"
#include "files/settingsfile.h"
#include "history/sessionhistory.h"
#include "platform/platform.h"
#include "support/fakelink.h"
#include "texts/historytexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A call strace shows between the phases: getppid with nothing else asking for it.
void mark() {
    static_cast<void>(::syscall(SYS_getppid));
}

const char* const Phases[] = {"one atomic replacement", "a session's start", "a session's stop"};

int child(int runs) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-syncs-XXXXXX"));
    MeterStore files(Locations::forProgramDir(dir.path()));
    Platform::Services host; // the real clocks
    files.createMissing(host);
    Settings settings = SettingsFile::dialogDefaults();
    settings.AutoDetect = 1;
    FakeLink link;
    link.connection = {QStringLiteral("ppp0"), {}, 5};
    link.kernel[5] = {1000, 2000};
    Meter meter(settings, files, host, link);
    const Texts::HistoryWords words;
    SessionHistory history(meter, host, words);
    meter.startPolling();
    QCoreApplication::processEvents();
    const QString target = dir.filePath(QStringLiteral("Baseline.txt"));
    for (int run = 0; run < runs; ++run) {
        mark();
        static_cast<void>(SafeFile::replace(target, QByteArrayLiteral("1.26\r\n")));
        mark();
        link.setUp(true);
        if (!QTest::qWaitFor([&] { return meter.sessionRunning(); }, 5000))
            return 1;
        mark();
        link.setUp(false);
        if (!QTest::qWaitFor([&] { return !meter.sessionRunning(); }, 5000))
            return 1;
        mark();
        // Settled between runs: the history's and the bytes' writes after the stop.
        QTest::qWait(50);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--child"))
        return child(args.value(2).toInt());
    const int runs = std::max(1, args.value(1, QStringLiteral("5")).toInt());
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        std::fprintf(stderr, "strace is not installed\n");
        return 2;
    }
    QTemporaryDir traceDir;
    const QString trace = traceDir.filePath(QStringLiteral("trace"));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), trace,
                     QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync,getppid"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--child"),
                     QString::number(runs)});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "the traced run failed\n");
        return 1;
    }
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // Between the markers 4k+1 .. 4k+4: the replacement, the start, the stop.
    std::map<int, std::vector<int>> counts;
    int marker = 0;
    int syncs = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.contains("getppid(")) {
            if (marker % 4 != 0)
                counts[marker % 4 - 1].push_back(syncs);
            ++marker;
            syncs = 0;
        } else if (line.contains("fsync(") || line.contains("fdatasync(")) {
            ++syncs;
        }
    }
    std::printf("fsync and fdatasync calls, median of %d runs (strace -f):\n", runs);
    for (int phase = 0; phase < 3; ++phase) {
        std::vector<int>& c = counts[phase];
        std::sort(c.begin(), c.end());
        std::printf("  %-26s %3d   (min %d, max %d)\n", Phases[phase],
                    c.empty() ? -1 : c[c.size() / 2], c.empty() ? -1 : c.front(),
                    c.empty() ? -1 : c.back());
    }
    std::printf("limits: a start 4, a stop 6\n");
    return 0;
}
