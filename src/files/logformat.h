// The fixed pieces of the log (Log.txt), as the meter writes them and the history's import reads
// them back: a file format, not texts for the user, so they never change with a language.
#pragma once

#include <QLatin1StringView>

namespace LogFormat {
// A stop record's bill when the bill display showed that a link was up instead of a figure: the
// first of the two words it showed then.
inline constexpr QLatin1StringView OnlineInsteadOfBill{"You are"};
} // namespace LogFormat
