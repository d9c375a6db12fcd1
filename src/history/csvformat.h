// The words of the history's CSV cells that are not the history's own words for how a session
// started and ended: a file format that spreadsheets and scripts read, not texts for the user.
// The header's names stand in the column table beside each column.
#pragma once

namespace History::CsvFormat {
// symbol_position
inline constexpr char SymbolBefore[] = "before";
inline constexpr char SymbolAfter[] = "after";
// ended, while the session runs
inline constexpr char Running[] = "running";
// imported
inline constexpr char Yes[] = "yes";
inline constexpr char No[] = "no";
} // namespace History::CsvFormat
