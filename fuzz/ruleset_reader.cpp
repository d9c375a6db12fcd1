// The ruleset reader on any bytes. A file is read whole or refused with a line of the file and
// a reason, nothing of it kept; a file read prices a session whose bill never falls, stays
// finite and is the same ticked second by second as priced at its end, and the same as the
// plain pricing that tests every rule at every unit.
#include "../tests/tariff/referencepricing.h"
#include "require.h"
#include "tariff/ruleset.h"
#include "tariff/rulesetpricer.h"
#include "texts/rulesettable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RulesetRead read = readRuleset(bytes, QStringLiteral("fuzz.rst"));
    if (!read.ok()) {
        FUZZ_REQUIRE(read.refusal->line >= 1 && read.refusal->line <= bytes.count('\n') + 1);
        FUZZ_REQUIRE(read.ruleset == Ruleset());
        return 0;
    }
    const Ruleset& ruleset = read.ruleset;
    FUZZ_REQUIRE(!ruleset.name.isEmpty());
    FUZZ_REQUIRE(!ruleset.defaults.isEmpty() || !ruleset.rules.isEmpty());
    for (const RulesetRule& rule : ruleset.rules)
        FUZZ_REQUIRE(rule.rate.lengthMs == 0 || rule.rate.lengthMs >= 1000);
    FUZZ_REQUIRE(!rulesetTable(ruleset, QStringLiteral("EUR"), false).isEmpty());

    // Half an hour from just before Berlin's clocks go back, ticked and priced at once.
    const QTimeZone zone("Europe/Berlin");
    const QDateTime start(QDate(2026, 10, 25), QTime(2, 50), zone);
    RulesetPricer ticking(ruleset, start, zone, 1000);
    double last = 0;
    for (qint64 second = 0; second <= 1800; ++second) {
        const double bill = ticking.billAt(second, second * 1000);
        FUZZ_REQUIRE(std::isfinite(bill) && bill >= last);
        last = bill;
    }
    RulesetPricer atOnce(ruleset, start, zone, 1000);
    FUZZ_REQUIRE(atOnce.billAt(1800, 1800 * 1000) == last);
    FUZZ_REQUIRE(referenceBill(ruleset, start, zone, 1800, 1800 * 1000, 1000) == last);
    return 0;
}
