#include "history/csvexport.h"

#include "data/meterfiles.h"
#include "data/numberrecord.h"

namespace History {

namespace {

void field(QByteArray& line, const QString& text) {
    if (!line.isEmpty())
        line += ',';
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
        bytes.contains('\n')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    line += bytes;
}

QString number(const std::optional<double>& value) {
    return value ? NumberRecord::Text(*value) : QString();
}

QString count(const std::optional<quint64>& value) {
    return value ? QString::number(*value) : QString();
}

} // namespace

QByteArray CsvHeader() {
    return "start,end,seconds_online,bill,currency_symbol,symbol_position,units_per_pulse,"
           "pulse_seconds,started,connection,ended,imported,bytes_received,bytes_sent\r\n";
}

QByteArray CsvRow(const SessionRecord& s) {
    QByteArray line;
    field(line, s.start().toString(Qt::ISODate));
    // A running session's row holds its start only: its end, time online and bill are known
    // when it ends, and are left empty rather than read as a finished session's.
    const bool open = s.ended == HowEnded::Open;
    field(line, open ? QString() : s.end().toString(Qt::ISODate));
    field(line, open ? QString() : NumberRecord::Text(s.seconds));
    field(line, open ? QString() : NumberRecord::Text(s.bill));
    field(line, s.symbol);
    field(line, s.symbolAfter ? QStringLiteral("after") : QStringLiteral("before"));
    field(line, number(s.unitsPerPulse));
    field(line, number(s.pulseSeconds));
    field(line, Word(s.how));
    field(line, s.connection);
    field(line, s.ended == HowEnded::Open ? QStringLiteral("running") : Word(s.ended));
    field(line, s.imported ? QStringLiteral("yes") : QStringLiteral("no"));
    // A running session's bytes are known when it ends, as its bill is.
    field(line, open ? QString() : count(s.bytesReceived));
    field(line, open ? QString() : count(s.bytesSent));
    return line + "\r\n";
}

QByteArray CsvBytes(const Store& store) {
    QByteArray bytes = CsvHeader();
    bytes.reserve(int(store.count()) * 140);
    store.forEach([&](const SessionRecord& s) { bytes += CsvRow(s); });
    return bytes;
}

void ExportCsv(const Store& store, const QString& path) {
    MeterFiles::WriteWholeFile(path, CsvBytes(store));
}

} // namespace History
