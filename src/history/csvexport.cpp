#include "history/csvexport.h"

#include "files/meterstore.h"
#include "history/sessioncolumns.h"
#include "platform/platform.h"

namespace History {

QByteArray csvHeader() {
    return csvHeaderRow();
}

QByteArray csvRow(const SessionRecord& s) {
    QByteArray line;
    CsvTexts none;
    appendCsvRow(line, s, none);
    return line;
}

QByteArray csvBytes(const Store& store) {
    QByteArray bytes;
    bytes.reserve(qsizetype(store.count()) * 110);
    const Result written = writeCsv(store, [&bytes](QByteArrayView part) {
        bytes += part;
        return Result();
    });
    Q_ASSERT(written.ok()); // appending cannot fail
    return bytes;
}

Result writeCsv(const Store& store, const SafeFile::Sink& sink) {
    constexpr qsizetype PartBytes = 64 * 1024;
    QByteArray part = csvHeader();
    part.reserve(PartBytes + 4096);
    CsvTexts last;
    struct Stopped {}; // the sink failed: the rows are read no further
    Result failed;
    try {
        store.forEach(
            [&](const SessionRecord& s) {
                appendCsvRow(part, s, last);
                if (part.size() < PartBytes)
                    return;
                failed = sink(part);
                if (!failed.ok())
                    throw Stopped{};
                part.resize(0); // keeps its room for the next rows
            },
            Store::Keys::Left);
    } catch (const Stopped&) {
        return failed;
    }
    return sink(part);
}

Result exportCsv(const Store& store, const QString& path, MeterStore& files) {
    return files.tryWriteWholeFile(
        path, [&store](const SafeFile::Sink& sink) { return writeCsv(store, sink); });
}

} // namespace History
