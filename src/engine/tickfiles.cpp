#include "engine/tickfiles.h"

void TickFiles::storeRunningBill(double bill) {
    const QString path = store.crashPath();
    if (crashWritten && billWritten == bill && FileStamp::of(path) == crashWritten)
        return;
    crashWritten.reset(); // until the write has succeeded
    store.storeRunningBill(bill);
    billStored(bill);
}

void TickFiles::billStored(double bill) {
    billWritten = bill;
    crashWritten = FileStamp::of(store.crashPath());
}

MeterFiles::Field TickFiles::total() {
    // Looked at before it is read: a change made in between shows at the next tick.
    const std::optional<FileStamp> now = FileStamp::of(store.totalPath());
    if (!now || now != totalRead) {
        totalRead.reset(); // until the read has succeeded
        totalField = store.readTotal();
        totalRead = now;
    }
    return totalField;
}
