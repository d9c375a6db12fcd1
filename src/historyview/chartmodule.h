// Finds and loads the chart module (chart/costchart.h).
#pragma once

#include <QString>

class CostChartMaker;

namespace ChartModule {

// The module's chart maker, or null with the reason in why when it cannot be loaded. It is
// looked for beside the program (the build tree's bin/, a portable install), then in
// ../lib/tolvaro/plugins/ (an install by the file-system hierarchy), then in Qt's library
// paths; the first one found is the one loaded.
CostChartMaker* load(QString& why);

} // namespace ChartModule
