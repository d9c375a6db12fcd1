// What the comparison of plans costs: a history of 10,000 sessions of 30 minutes on average
// over two years, priced under 10 rulesets (four of them with 1-second units) and the Settings
// dialog's tariff.
//
//   compare         the whole comparison in this process, as --compare --json runs it: reading
//                   the history and the rulesets, pricing, the JSON.
//   comparePricing  the pricing alone, the sessions and plans already in memory.
//
//   bench_compare --write DIR [SESSIONS]   makes DIR a program directory with that history, the
//                   rulesets in DIR/Tariffs and the settings, and exits: copy the program into
//                   it and time `DIR/Tolvaro --compare --json` as a whole process.
#include "cli/comparecommand.h"
#include "files/locations.h"
#include "history/historystore.h"
#include "tariff/plancomparison.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const QTimeZone Berlin("Europe/Berlin");

// Ten rulesets as published tariffs are written: office hours and evenings tiled by HH:59
// ends, weekends, holidays, defaults halved after an hour, a flat first block, a fee and a
// minimum, prices by volume with an allowance.
const char* const Rulesets[10] = {
    "name=Seconds\ndefault=(0.001833,1)\ndefault=(0.000917,1,3600)\n",
    "name=Day and night\nper_connection=0.10\nminimum_costs=0.50\nflat_init_costs=(0.20,180)\n"
    "default=(0.05,60)\non (monday..friday) between (8:00..18:00) use (0.10,60)\n"
    "on (monday..friday) between (8:00..18:00) use (0.08,60,3600)\n"
    "on (12/24..12/26, 1/1, easter, easter+1) between () use (0.02,60)\n",
    "name=Tiled\non () between (0:00..06:59) use (0.01,1)\n"
    "on () between (07:00..18:59) use (0.03,1)\non () between (19:00..23:59) use (0.02,1)\n"
    "on (saturday..sunday) between () use (0.01,1)\n",
    "name=Evenings\ndefault=(1.26,180)\non () between (18:00..24:00) use (0.5,60)\n",
    "name=Volume\nper_connection=0.05\ndefault=(0.01,60)\nvolume_allowance=1GB\n"
    "per_volume=(0.5,10MB)\n",
    "name=Office only\non (monday..friday) between (8:00..18:00) use (0.10,60)\n",
    "name=Nights\ndefault=(0.04,30)\non (monday..friday) between (21:00..5:59) use (0.01,1)\n"
    "on (friday..monday) between (22:00..24:00) use (0.005,1)\n",
    "name=Weekend\ndefault=(0.2,120)\non (saturday, sunday) between () use (0.05,120)\n"
    "on (saturday, sunday) between () use (0.03,120,1800)\n",
    "name=Holidays\ndefault=(0.06,60)\non (1/1, 5/1, 10/3, 12/24..12/26, 12/31, easter-2, "
    "easter, easter+1, easter+39, easter+49, easter+50) between () use (0.02,60)\n",
    "name=Minute\nper_connection=0.12\ndefault=(0.039,60)\n"
    "on (monday..friday) between (7:00..19:59) use (0.069,60)\n",
};

// Sessions of 1 to 59 minutes (30 on average) over two years before 2027, at any time of day;
// three in four with the bytes they carried.
std::vector<History::SessionRecord> sessions(int count) {
    QRandomGenerator random(7);
    std::vector<History::SessionRecord> out;
    const qint64 first = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Berlin).toSecsSinceEpoch();
    const qint64 step = 2 * 365 * 86400LL / count;
    for (int i = 0; i < count; ++i) {
        History::SessionRecord s;
        const qint64 start = first + i * step + random.bounded(step / 2);
        const int seconds = 60 + int(random.bounded(58 * 60));
        s.setStart(QDateTime::fromSecsSinceEpoch(start, Berlin));
        s.setEnd(QDateTime::fromSecsSinceEpoch(start + seconds, Berlin));
        s.seconds = seconds;
        s.bill = 1.26 * (1 + seconds / 180);
        s.unitsPerPulse = 1.26;
        s.pulseSeconds = 180;
        s.symbol = QStringLiteral("Rs.");
        s.connection = QStringLiteral("ppp0");
        s.ended = History::HowEnded::Stopped;
        if (random.bounded(4) != 0) {
            s.bytesReceived = quint64(seconds) * random.bounded(20000);
            s.bytesSent = quint64(seconds) * random.bounded(2000);
        }
        out.push_back(s);
    }
    return out;
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeProgramDir(const QString& dir, int count) {
    QDir(dir).mkpath(QStringLiteral("Tariffs"));
    for (int i = 0; i < 10; ++i)
        if (!write(QStringLiteral("%1/Tariffs/plan%2.rst").arg(dir).arg(i), Rulesets[i]))
            return false;
    if (!write(dir + QStringLiteral("/Tolvaro.ini"), "\"Rs.\"\r\n#FALSE#\r\n\"1.26\"\r\n\"180\"\r\n"
                                                     "#FALSE#\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n"
                                                     "0\r\n") ||
        !write(dir + QStringLiteral("/Tolvaro.conf"), "[History]\nPeriodStartDay=15\n"))
        return false;
    QFile::remove(dir + QStringLiteral("/History.sqlite"));
    History::Store store(dir + QStringLiteral("/History.sqlite"));
    store.addAll(sessions(count));
    return true;
}

void compare(benchmark::State& state) {
    QTemporaryDir dir;
    if (!makeProgramDir(dir.path(), 10000))
        state.SkipWithError("cannot write the program directory");
    const Locations::Folders folders = Locations::forProgramDir(dir.path());
    for (auto _ : state) {
        const CompareCommandOutput output = runCompareCommand(folders, {{}, {}, {}, true}, Berlin);
        if (output.exitCode != 0)
            state.SkipWithError(qPrintable(output.err));
        benchmark::DoNotOptimize(output.out);
    }
}
BENCHMARK(compare)->Unit(benchmark::kMillisecond);

void comparePricing(benchmark::State& state) {
    QList<ComparedPlan> plans;
    for (const char* text : Rulesets)
        plans.append({QString(), QString(), readRuleset(text, QStringLiteral("plan.rst")).ruleset});
    plans.append(pulsePlan(QStringLiteral("Settings"), 1.26, 180));
    QList<ComparedSession> compared;
    for (const History::SessionRecord& s : sessions(10000))
        compared.append({s.start(),
                         qint64(s.seconds),
                         s.bytesReceived ? std::optional<qint64>(*s.bytesReceived + *s.bytesSent)
                                         : std::nullopt,
                         s.connection,
                         s.bill,
                         {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(comparePlans(compared, plans, 15, Berlin).whole.totals);
    state.counters["pricings/s"] = benchmark::Counter(
        double(compared.size() * plans.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(comparePricing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--write") == 0) {
        const int count = argc >= 4 ? std::atoi(argv[3]) : 10000;
        return makeProgramDir(QString::fromLocal8Bit(argv[2]), count) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
