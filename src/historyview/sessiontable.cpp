#include "historyview/sessiontable.h"

#include "data/bytestext.h"
#include "data/durationtext.h"
#include "data/moneytext.h"

#include <QLocale>

void SessionTable::setSessions(std::vector<History::SessionRecord> sessions) {
    beginResetModel();
    rows = std::move(sessions);
    endResetModel();
}

void SessionTable::updateSession(const History::SessionRecord& session) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == session.id) {
            rows[i] = session;
            emit dataChanged(index(int(i), 0), index(int(i), ColumnCount - 1));
        }
}

int SessionTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

int SessionTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

QString timeText(const QDateTime& at) {
    return at.time().toString(QStringLiteral("HH:mm:ss"));
}

// Unknown bytes (no known link) are said so, never shown as none.
QString bytesText(const std::optional<quint64>& bytes) {
    return bytes ? BytesText::Text(*bytes) : QStringLiteral("unknown");
}

QString howText(const History::SessionRecord& s) {
    QString text = History::Word(s.how);
    if (s.imported)
        text = text.isEmpty() ? QStringLiteral("imported") : text + QStringLiteral(", imported");
    if (s.ended == History::HowEnded::Open)
        return text + QStringLiteral(" (running)");
    if (s.ended != History::HowEnded::Stopped)
        return text + QStringLiteral(" (") + History::Word(s.ended) + QLatin1Char(')');
    return text;
}

} // namespace

QVariant SessionTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const History::SessionRecord& s = rows[size_t(index.row())];
    if (role == SortRole) {
        switch (index.column()) {
        case Date:
        case Start:
            return s.startUtc;
        case End:
            return s.endUtc;
        case TimeOnline:
            return s.seconds;
        case Bill:
            return s.bill;
        case Received:
            return s.bytesReceived ? qint64(*s.bytesReceived) : -1;
        case Sent:
            return s.bytesSent ? qint64(*s.bytesSent) : -1;
        default:
            break;
        }
    }
    if (role == Qt::TextAlignmentRole && (index.column() == TimeOnline || index.column() == Bill ||
                                          index.column() == Received || index.column() == Sent))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    switch (index.column()) {
    case Date:
        return QLocale().toString(s.start().date(), QLocale::ShortFormat);
    case Start:
        return timeText(s.start());
    case End: // unknown for a session the log has only the crash record of
        // A running session has no end yet; its row holds the last tick's time.
        if (s.ended == History::HowEnded::Open)
            return QStringLiteral("running");
        return s.endKnown ? timeText(s.end()) : QString();
    case TimeOnline:
        return s.endKnown ? formatDuration(std::round(s.seconds)) : QString();
    case Bill:
        return MoneyText::BillText(s.bill, s.symbol, s.symbolAfter);
    case Connection:
        return s.connection;
    case HowStarted:
        return howText(s);
    case Received:
        return s.ended == History::HowEnded::Open && !s.bytesReceived ? QString()
                                                                      : bytesText(s.bytesReceived);
    case Sent:
        return s.ended == History::HowEnded::Open && !s.bytesSent ? QString()
                                                                  : bytesText(s.bytesSent);
    default:
        return {};
    }
}

QVariant SessionTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[] = {"Date",       "Start",   "End",      "Time online", "Bill",
                                         "Connection", "Started", "Received", "Sent"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(titles[section])
                                                 : QVariant();
}
