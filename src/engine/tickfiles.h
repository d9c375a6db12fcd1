// The bill tick's work on the meter files, without the work that changes nothing: the tick
// keeps Crash.qvx holding the running bill, which changes only when a pulse begins, and shows
// the total of Total.txt, which changes only when someone resets or edits it.
//
// Both are judged by the file as it stands (its FileStamp), not by what this wrote or read
// last: a Reset Log or another program writing the file makes it differ, and the next tick
// writes the bill again or reads the total again.
#pragma once

#include "files/filestamp.h"
#include "files/meterstore.h"

#include <optional>

class TickFiles {
public:
    explicit TickFiles(MeterStore& meterFiles) : store(meterFiles) {}

    // Crash.qvx <- the bill, written and synced only when the file does not already hold it.
    void storeRunningBill(double bill);
    // Crash.qvx has just been written with the bill elsewhere (the session start's
    // transaction): the tick that follows need not write it again.
    void billStored(double bill);
    // Total.txt's first field, read only when the file has changed since the last read.
    MeterFiles::Field total();

private:
    MeterStore& store;
    std::optional<FileStamp> crashWritten; // Crash.qvx right after it was written
    double billWritten = 0;
    std::optional<FileStamp> totalRead; // Total.txt as it stood when it was read
    MeterFiles::Field totalField;
};
