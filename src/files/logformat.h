// The fixed pieces of the log (Log.txt), as the meter files write them and the history's import
// reads them back: a file format that older logs are in, not texts for the user, so they never
// change with a language.
#pragma once

#include <QLatin1StringView>

namespace LogFormat {
// The header, which a reset writes anew: "--- Log started on " date " at " time " ---".
inline constexpr QLatin1StringView HeaderStart{"--- Log started on "};
inline constexpr QLatin1StringView HeaderAt{" at "};
inline constexpr QLatin1StringView HeaderEnd{" ---"};
// A session's record: CR LF, the start's date and time; at its stop " - ", the stop's time,
// " Bill: " and the bill as the bill display showed it.
inline constexpr QLatin1StringView StopMark{" - "};
inline constexpr QLatin1StringView BillMark{" Bill: "};
// What a stop record carries for its bill when the bill display showed that a link was up
// rather than a figure: the first of the two words it showed then.
inline constexpr QLatin1StringView OnlineInsteadOfBill{"You are"};
// How a session the program did not stop ends its record, by what the crash check found.
inline constexpr QLatin1StringView CrashRecovered{"-- system crashed! Bill: "}; // and the bill
inline constexpr QLatin1StringView CrashDeclined{"-- system crashed, user chose not to recover."};
inline constexpr QLatin1StringView CrashDamaged{
    "-- system crashed, could not recover bill due to damaged protection file."};
} // namespace LogFormat
