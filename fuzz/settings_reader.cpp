// The settings-file reader on any bytes. Whatever the file holds, the record the program goes
// on with (good items as read, damaged ones at their starting values) is one that a save and a
// load give back unchanged, with nothing reported damaged and a tariff the meter accepts.
#include "files/settingsfile.h"
#include "require.h"
#include "tariff/tariff.h"

#include <cstddef>
#include <cstdint>

using namespace SettingsFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParseResult read = parseSettingsFile(bytes, Tariff::fileChecks());
    FUZZ_REQUIRE(Tariff::tariffProblem(read.record).isEmpty());

    const QByteArray saved = settingsFileBytes(read.record);
    FUZZ_REQUIRE(saved.count("\r\n") == 12);
    const ParseResult again = parseSettingsFile(saved, Tariff::fileChecks());
    FUZZ_REQUIRE(again.problems.isEmpty());
    FUZZ_REQUIRE(again.record == read.record);
    FUZZ_REQUIRE(settingsFileBytes(again.record) == saved);

    // A file read without a problem is the record it was saved from, item for item.
    if (read.problems.isEmpty())
        FUZZ_REQUIRE(
            parseSettingsFile(settingsFileBytes(read.record), Tariff::fileChecks()).record ==
            read.record);
    return 0;
}
