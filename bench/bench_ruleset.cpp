// What pricing by a ruleset costs.
//
//   tick...         one tick of a session: the bill at the next connected second, a day's session
//                   over and over. Flat is a ruleset of a default alone; Rules300 has 300 rules
//                   of dates, weekends and days from Easter, none of them the session's day;
//                   Workday300 has 300 rules of the session's weekday whose spans begin and end
//                   all over the day, so that their lookups come often and read them all; Pulse
//                   is the pulse arithmetic of the Settings dialog's tariff, for scale.
//   meterTick...    one tick of the meter itself (bill, displays, crash file, total), in a
//                   program directory in memory: under the Settings dialog's pulse, and under
//                   the default-only and the 300-rule rulesets chosen in Tolvaro.conf.
//   quote24h/N/U    reading a generated ruleset of about N rules with U-second units and
//                   quoting a 24-hour session under it, as the command line does.
//   price/S/U/W     pricing a session of S seconds from 17:30 on a weekday under a ruleset of
//                   office hours, evenings, a weekend and a default halved after an hour, all
//                   with U-second units: W 0 by the pricer's runs of equal units, W 1 by the
//                   tests' reference, which walks the session unit by unit.
//
//   bench_ruleset --write FILE [RULES [UNIT]]   writes the generated ruleset and exits, for
//                   timing the whole program on it.
#include "../tests/tariff/referencepricing.h"
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "link/connectionsources.h"
#include "tariff/rulesetpricer.h"
#include "tariff/rulesetquote.h"
#include "tariff/tariff.h"
#include "texts/rulesettexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const QTimeZone Berlin("Europe/Berlin");
// A Wednesday in September: no date, Easter or weekend rule of the generated rulesets matches.
const QDateTime Start(QDate(2026, 9, 16), QTime(9, 0), Berlin);

// About `rules` rules: dates from January to June, weekend spans and days from Easter, in turn;
// a default of 0.1 per `unit` seconds.
QByteArray generatedRuleset(int rules, int unit) {
    QByteArray text = "name=Generated\nper_connection=0.05\nminimum_costs=0.2\n"
                      "default=(0.1," +
                      QByteArray::number(unit) + ")\n";
    for (int i = 0; i < rules; ++i) {
        const int from = i % 20, to = from + 1 + i % 3;
        const QByteArray span = QByteArray::number(from) + ":" + QByteArray::number(i % 60) + ".." +
                                QByteArray::number(to) + ":00";
        QByteArray days;
        switch (i % 3) {
        case 0:
            days = QByteArray::number(1 + i % 6) + "/" + QByteArray::number(1 + i % 28);
            break;
        case 1:
            days = i % 2 ? "saturday..sunday" : "sunday";
            break;
        default:
            days = "easter" + QByteArray(i % 2 ? "+" : "-") + QByteArray::number(i % 60);
        }
        text += "on (" + days + ") between (" + span + ") use (0." + QByteArray::number(i % 9) +
                "," + QByteArray::number(unit) + (i % 4 ? ")" : ",600)") + "\n";
    }
    return text;
}

Ruleset ruleset(const QByteArray& text) {
    const RulesetRead read = readRuleset(text, QStringLiteral("generated.rst"));
    if (!read.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(Texts::rulesetRefusal(*read.refusal)));
        std::abort();
    }
    return read.ruleset;
}

void tick(benchmark::State& state, const Ruleset& rules) {
    std::optional<RulesetPricer> pricer(std::in_place, rules, Start, Berlin);
    qint64 second = 0;
    for (auto _ : state) {
        if (++second > 86400) {
            pricer.emplace(rules, Start, Berlin);
            second = 1;
        }
        benchmark::DoNotOptimize(pricer->billAt(second));
    }
}

void tickFlat(benchmark::State& state) {
    tick(state, ruleset("default=(0.1,60)"));
}
BENCHMARK(tickFlat);

// 300 rules of Monday to Friday, spans of 7 to 70 minutes all over the day; a default.
QByteArray workdayRuleset() {
    QByteArray text = "default=(0.1,60)\n";
    for (int i = 0; i < 300; ++i) {
        const int from = (i * 287) % (24 * 60 - 80), to = from + 7 + (i * 13) % 64;
        text += "on (monday..friday) between (" + QByteArray::number(from / 60) + ":" +
                QByteArray::number(from % 60) + ".." + QByteArray::number(to / 60) + ":" +
                QByteArray::number(to % 60) + ") use (0." + QByteArray::number(1 + i % 9) + ",60" +
                (i % 5 ? ")" : ",1800)") + "\n";
    }
    return text;
}

void tickWorkday300(benchmark::State& state) {
    tick(state, ruleset(workdayRuleset()));
}
BENCHMARK(tickWorkday300);

void tickRules300(benchmark::State& state) {
    const Ruleset rules = ruleset(generatedRuleset(300, 60));
    if (rules.rules.size() != 300)
        state.SkipWithError("not 300 rules");
    tick(state, rules);
}
BENCHMARK(tickRules300);

// The Settings dialog's tariff as the tick prices it: units per pulse times pulses begun.
void tickPulse(benchmark::State& state) {
    Settings settings;
    settings.UnitsPerPulse = QStringLiteral("0.1");
    settings.PulseLength = QStringLiteral("60");
    Tariff::PulseNumbers numbers;
    double counter = 60;
    for (auto _ : state) {
        if (++counter > 86460)
            counter = 61;
        const double pulse = numbers.pulseSeconds(settings);
        benchmark::DoNotOptimize(numbers.unitsPerPulse(settings) *
                                 Tariff::integerDivide(counter, pulse));
    }
}
BENCHMARK(tickPulse);

// A quick start of a day, ticked over and over, in a fresh program directory; `ruleset` empty
// meters by the Settings dialog's pulse (0.1 every 60 seconds, as the rulesets).
void meterTick(benchmark::State& state, const QByteArray& ruleset) {
    QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm"))
                          ? QStringLiteral("/dev/shm/tolvaro-XXXXXX")
                          : QString());
    MeterStore files(Locations::forProgramDir(dir.path()));
    Platform::Services host; // the real clocks
    files.createMissing(host);
    Settings settings = SettingsFile::dialogDefaults();
    settings.UnitsPerPulse = QStringLiteral("0.1");
    settings.PulseLength = QStringLiteral("60");
    settings.BeepOnIncrease = 0;
    if (!ruleset.isEmpty()) {
        QDir(dir.path()).mkdir(QStringLiteral("Tariffs"));
        QFile rules(dir.filePath(QStringLiteral("Tariffs/bench.rst")));
        QFile choice(dir.filePath(QStringLiteral("Tolvaro.conf")));
        if (!rules.open(QIODevice::WriteOnly) || !choice.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the tariff");
        rules.write(ruleset);
        choice.write("[Tariffs]\nDefault=bench.rst\n");
    }
    {
        ConnectionSources link; // the machine's, as the program watches it
        Meter meter(settings, files, host, link);
        meter.toggleQuickStart();
        qint64 ticks = 0;
        for (auto _ : state) {
            if (++ticks > 86400) {
                meter.toggleQuickStart();
                meter.toggleQuickStart();
                ticks = 1;
            }
            meter.tick();
        }
        meter.toggleQuickStart();
    }
}

void meterTickPulse(benchmark::State& state) {
    meterTick(state, QByteArray());
}
BENCHMARK(meterTickPulse);

void meterTickFlat(benchmark::State& state) {
    meterTick(state, "default=(0.1,60)\n");
}
BENCHMARK(meterTickFlat);

void meterTickRules300(benchmark::State& state) {
    meterTick(state, generatedRuleset(300, 60));
}
BENCHMARK(meterTickRules300);

void meterTickWorkday300(benchmark::State& state) {
    meterTick(state, workdayRuleset());
}
BENCHMARK(meterTickWorkday300);

void quote24h(benchmark::State& state) {
    const QByteArray text = generatedRuleset(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const RulesetQuote quote = quoteSession(ruleset(text), Start, Berlin, 86400);
        benchmark::DoNotOptimize(quoteBillText(quote));
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(quote24h)
    ->Args({300, 60})
    ->Args({300, 1})
    ->Args({3000, 60})
    ->Args({3000, 1})
    ->Unit(benchmark::kMillisecond);

void price(benchmark::State& state) {
    const QByteArray unit = QByteArray::number(state.range(1));
    const Ruleset rules = ruleset("default=(0.02," + unit + ")\ndefault=(0.01," + unit +
                                  ",3600)\non (monday..friday) between (8:00..18:59) use (0.05," +
                                  unit + ")\non () between (19:00..24:00) use (0.03," + unit +
                                  ")\non (saturday..sunday) between () use (0.01," + unit + ")\n");
    const QDateTime start(QDate(2026, 9, 16), QTime(17, 30), Berlin);
    const qint64 seconds = state.range(0);
    const bool walk = state.range(2) != 0;
    for (auto _ : state) {
        if (walk) {
            benchmark::DoNotOptimize(referenceBill(rules, start, Berlin, seconds));
        } else {
            RulesetPricer pricer(rules, start, Berlin);
            benchmark::DoNotOptimize(pricer.billAt(seconds));
        }
    }
}
BENCHMARK(price)
    ->ArgsProduct({{1800, 86400}, {1, 60}, {0, 1}})
    ->ArgNames({"s", "unit", "walk"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--write") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        const int rules = argc >= 4 ? std::atoi(argv[3]) : 3000;
        const int unit = argc >= 5 ? std::atoi(argv[4]) : 1;
        return file.open(QIODevice::WriteOnly) && file.write(generatedRuleset(rules, unit)) > 0 ? 0
                                                                                                : 1;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
