// The carrier's reply reader on any text. Whatever it reads is a balance with a figure in it or
// one of the kinds of "not a balance" with none; its figures are finite, data is never below
// zero; and a notice added to the text always makes it not a balance.
#include "link/carrierreply.h"
#include "require.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const CarrierReading reading = readCarrierReply(text);
    FUZZ_REQUIRE(!reading.summary().isEmpty());
    if (reading.isBalance()) {
        FUZZ_REQUIRE(!reading.money.isEmpty() || !reading.dataBytes.isEmpty());
        for (const CarrierMoney& money : reading.money) {
            FUZZ_REQUIRE(std::isfinite(money.amount) && std::abs(money.amount) < 1e12);
            FUZZ_REQUIRE(money.decimals >= 0 && money.decimals <= 3);
        }
        for (const qint64 bytes : reading.dataBytes)
            FUZZ_REQUIRE(bytes >= 0);
        FUZZ_REQUIRE(!reading.expiry.isValid() ||
                     (reading.expiry.year() >= 1990 && reading.expiry.year() <= 2100));
    } else {
        FUZZ_REQUIRE(reading.money.isEmpty() && reading.dataBytes.isEmpty());
        FUZZ_REQUIRE(!reading.expiry.isValid());
    }
    const CarrierReading again = readCarrierReply(text);
    FUZZ_REQUIRE(again.summary() == reading.summary());
    FUZZ_REQUIRE(!readCarrierReply(text + QStringLiteral("\nScheduled maintenance.")).isBalance());
    return 0;
}
