// How a number of seconds reads in the time display, the log's statistics and the status query.
#pragma once

#include <QString>

// Hours, minutes and seconds of at least two digits each, joined by ":". The seconds are
// rounded to whole ones, halves to the even neighbour.
QString formatDuration(double seconds);
