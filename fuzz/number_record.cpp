// The number-record reader on any bytes, as the first field of a meter file, and the writer on
// any double the bytes spell. A number read is finite and, written and read again, keeps its
// text; a number written reads back as the same number (to the 15 digits a record keeps) and
// writes the same text again.
#include "files/meterstore.h"
#include "files/numberrecord.h"
#include "platform/platform.h"
#include "require.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

const QString Path = QStringLiteral("Total.txt");

// A record written for value: its text reads back as a number with the same text, and as the
// first field of a file it is that number.
void writtenReadsBack(double value) {
    const QString text = NumberRecord::text(value);
    const std::optional<double> back = NumberRecord::parse(text);
    FUZZ_REQUIRE(back.has_value());
    FUZZ_REQUIRE(NumberRecord::text(*back) == text);
    const double tolerance =
        std::max(std::fabs(value) * 1e-14, std::numeric_limits<double>::denorm_min());
    FUZZ_REQUIRE(std::fabs(*back - value) <= tolerance);
    const MeterFiles::Field field = MeterFiles::firstField(text.toLatin1() + "\r\n", Path);
    FUZZ_REQUIRE(field.kind == MeterFiles::Field::Number && field.number == *back);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MeterFiles::Field field;
    try {
        field = MeterFiles::firstField(bytes, Path);
    } catch (const Platform::RuntimeError& error) {
        FUZZ_REQUIRE(bytes.isEmpty() && error.number == Platform::InputPastEndOfFile);
        return 0;
    }
    FUZZ_REQUIRE(field.path == Path);
    switch (field.kind) {
    case MeterFiles::Field::Number:
        FUZZ_REQUIRE(std::isfinite(field.number));
        FUZZ_REQUIRE(field.value() == field.number);
        writtenReadsBack(field.number);
        break;
    case MeterFiles::Field::Empty:
        FUZZ_REQUIRE(field.text.isEmpty() && field.value() == 0);
        break;
    case MeterFiles::Field::Text:
        FUZZ_REQUIRE(!field.text.isEmpty() && !NumberRecord::parse(field.text));
        break;
    }

    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value))
            writtenReadsBack(value);
    }
    return 0;
}
