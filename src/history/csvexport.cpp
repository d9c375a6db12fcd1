#include "history/csvexport.h"

#include "files/meterstore.h"
#include "history/sessioncolumns.h"
#include "platform/platform.h"

namespace History {

QByteArray CsvHeader() {
    return CsvHeaderRow();
}

QByteArray CsvRow(const SessionRecord& s) {
    QByteArray line;
    CsvTexts none;
    AppendCsvRow(line, s, none);
    return line;
}

QByteArray CsvBytes(const Store& store) {
    QByteArray bytes = CsvHeader();
    bytes.reserve(qsizetype(store.count()) * 110);
    CsvTexts last;
    store.forEach([&](const SessionRecord& s) { AppendCsvRow(bytes, s, last); }, Store::Keys::Left);
    return bytes;
}

Result ExportCsv(const Store& store, const QString& path, MeterStore& files) {
    QByteArray bytes;
    try {
        bytes = CsvBytes(store);
    } catch (const Platform::RuntimeError& error) {
        return Failure{0, error.description}; // the history cannot be read
    }
    return files.tryWriteWholeFile(path, bytes);
}

} // namespace History
