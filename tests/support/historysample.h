// A history of plausible sessions for the window's pictures and the benchmarks: evenly spread
// over the span before the end, of 5 to 90 minutes each, priced at Rs. 1.26 per started
// 3 minutes, on two connections and all three kinds of start. The same seed gives the same
// sessions.
#pragma once

#include "history/historystore.h"

#include <vector>

namespace HistorySample {

// A stopped session's row as the tests build them: from start, its seconds online, its bill in
// Rs.; a test sets what else it looks at.
History::SessionRecord row(const QDateTime& start, double seconds, double bill);

std::vector<History::SessionRecord> sessions(int count, const QDateTime& end, int days,
                                             quint32 seed = 1);
// Adds them in one transaction.
void fill(History::Store& store, int count, const QDateTime& end, int days, quint32 seed = 1);

} // namespace HistorySample
