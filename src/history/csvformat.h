// The fixed pieces of the history's CSV export: its header row and the words of its cells. A
// file format that spreadsheets and scripts read by these names, not texts for the user.
#pragma once

namespace History::CsvFormat {
inline constexpr char Header[] =
    "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
    "pulse_seconds,started,connection,ended,imported,tariff,bytes_received,bytes_sent\r\n";
// symbol_position
inline constexpr char SymbolBefore[] = "before";
inline constexpr char SymbolAfter[] = "after";
// ended, while the session runs; the other ends are the history's own words for them
inline constexpr char Running[] = "running";
// imported
inline constexpr char Yes[] = "yes";
inline constexpr char No[] = "no";
} // namespace History::CsvFormat
