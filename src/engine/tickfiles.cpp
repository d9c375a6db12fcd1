#include "engine/tickfiles.h"

void TickFiles::storeRunningBill(double bill) {
    const QString path = MeterFiles::CrashPath();
    if (crashWritten && billWritten == bill && FileStamp::Of(path) == crashWritten)
        return;
    crashWritten.reset(); // until the write has succeeded
    MeterFiles::StoreRunningBill(bill);
    billStored(bill);
}

void TickFiles::billStored(double bill) {
    billWritten = bill;
    crashWritten = FileStamp::Of(MeterFiles::CrashPath());
}

MeterFiles::Field TickFiles::total() {
    // Looked at before it is read: a change made in between shows at the next tick.
    const std::optional<FileStamp> now = FileStamp::Of(MeterFiles::TotalPath());
    if (!now || now != totalRead) {
        totalRead.reset(); // until the read has succeeded
        totalField = MeterFiles::ReadTotal();
        totalRead = now;
    }
    return totalField;
}
