// The reader of the running session's byte record (Bytes.txt, which a status query reads) on any
// bytes: it takes exactly the lines the writer makes, each giving back the same bytes when
// written again, and refuses everything else; and the writer's line for a state the bytes
// spell reads back as that state.
#include "engine/sessionbytesfile.h"
#include "require.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<SessionBytes::State> state = SessionBytesFile::parse(bytes)) {
        FUZZ_REQUIRE(state->index >= 0);
        FUZZ_REQUIRE(SessionBytesFile::format(*state) == bytes);
    }

    quint64 numbers[5] = {};
    if (size >= sizeof numbers) {
        std::memcpy(numbers, data, sizeof numbers);
        SessionBytes::State state;
        state.index = int(numbers[0] % (quint64(std::numeric_limits<int>::max()) + 1));
        state.base = {numbers[1], numbers[2]};
        state.ended = {numbers[3], numbers[4]};
        const std::optional<SessionBytes::State> back =
            SessionBytesFile::parse(SessionBytesFile::format(state));
        FUZZ_REQUIRE(back && *back == state);
    }
    return 0;
}
