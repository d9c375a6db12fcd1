#include "historyview/sessiontable.h"

#include "files/displaytext.h"

#include <QCoreApplication>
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

QString unknownText() {
    //: A value nothing measured: a time online, an end or bytes.
    return QCoreApplication::translate("SessionTable", "unknown");
}

// Unknown bytes (no known link) are said so, never shown as none.
QString bytesText(const std::optional<quint64>& bytes) {
    return bytes ? BytesText::text(*bytes) : unknownText();
}

// How a session started and ended, in the user's language; the history's own words for them
// (which the CSV file writes) stay as they are.
QString shownWord(History::HowStarted how) {
    switch (how) {
    case History::HowStarted::Automatic:
        return QCoreApplication::translate("SessionTable", "automatic");
    case History::HowStarted::ByHand:
        return QCoreApplication::translate("SessionTable", "by hand");
    case History::HowStarted::QuickStart:
        return QCoreApplication::translate("SessionTable", "quick start");
    case History::HowStarted::Unknown:
        break;
    }
    return {};
}
QString shownWord(History::HowEnded how) {
    switch (how) {
    case History::HowEnded::Recovered:
        return QCoreApplication::translate("SessionTable", "recovered");
    case History::HowEnded::Declined:
        return QCoreApplication::translate("SessionTable", "declined");
    case History::HowEnded::Damaged:
        return QCoreApplication::translate("SessionTable", "damaged crash file");
    case History::HowEnded::Open:
    case History::HowEnded::Stopped:
        break;
    }
    return {};
}

QString howText(const History::SessionRecord& s) {
    QString text = shownWord(s.how);
    if (s.imported)
        text = text.isEmpty()
                   ? QCoreApplication::translate("SessionTable", "imported")
                   : QCoreApplication::translate("SessionTable", "%1, imported").arg(text);
    if (s.ended == History::HowEnded::Open)
        return QCoreApplication::translate("SessionTable", "%1 (running)").arg(text);
    if (s.ended != History::HowEnded::Stopped)
        return QCoreApplication::translate("SessionTable", "%1 (%2)").arg(text, shownWord(s.ended));
    return text;
}

// What a cell sorts by where its text would sort wrongly: the instant, the seconds, the
// amount, the bytes (unknown before none). Invalid where the text sorts right.
QVariant sortValue(const History::SessionRecord& s, int column) {
    switch (column) {
    case SessionTable::Date:
    case SessionTable::Start:
        return s.startUtc;
    case SessionTable::End:
        return s.endUtc;
    case SessionTable::TimeOnline:
        return s.seconds;
    case SessionTable::Bill:
        return s.bill;
    case SessionTable::Received:
        return s.bytesReceived ? qint64(*s.bytesReceived) : -1;
    case SessionTable::Sent:
        return s.bytesSent ? qint64(*s.bytesSent) : -1;
    default:
        return {};
    }
}

bool alignedRight(int column) {
    return column == SessionTable::TimeOnline || column == SessionTable::Bill ||
           column == SessionTable::Received || column == SessionTable::Sent;
}

QVariant cellText(const History::SessionRecord& s, int column) {
    switch (column) {
    case SessionTable::Date:
        return QLocale().toString(s.start().date(), QLocale::ShortFormat);
    case SessionTable::Start:
        return timeText(s.start());
    case SessionTable::End: // unknown for a session a kill ended
        // A running session has no end yet; its row holds the last tick's time.
        if (s.ended == History::HowEnded::Open)
            //: The end of a session that still runs.
            return QCoreApplication::translate("SessionTable", "running");
        return s.endKnown ? timeText(s.end()) : unknownText();
    case SessionTable::TimeOnline:
        return s.endKnown ? formatDuration(std::round(s.seconds)) : unknownText();
    case SessionTable::Bill:
        return MoneyText::billText(s.bill, s.symbol, s.symbolAfter);
    case SessionTable::Connection:
        return s.connection;
    case SessionTable::HowStarted:
        return howText(s);
    case SessionTable::Received:
        return s.ended == History::HowEnded::Open && !s.bytesReceived ? QString()
                                                                      : bytesText(s.bytesReceived);
    case SessionTable::Sent:
        return s.ended == History::HowEnded::Open && !s.bytesSent ? QString()
                                                                  : bytesText(s.bytesSent);
    default:
        return {};
    }
}

} // namespace

QVariant SessionTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const History::SessionRecord& s = rows[size_t(index.row())];
    switch (role) {
    case SortRole:
        if (QVariant value = sortValue(s, index.column()); value.isValid())
            return value;
        return cellText(s, index.column());
    case Qt::TextAlignmentRole:
        if (alignedRight(index.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::DisplayRole:
        return cellText(s, index.column());
    default:
        return {};
    }
}

QVariant SessionTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    //: The History window's column headings.
    static const char* const titles[] = {
        QT_TRANSLATE_NOOP("SessionTable", "Date"), QT_TRANSLATE_NOOP("SessionTable", "Start"),
        QT_TRANSLATE_NOOP("SessionTable", "End"), QT_TRANSLATE_NOOP("SessionTable", "Time online"),
        QT_TRANSLATE_NOOP("SessionTable", "Bill"), QT_TRANSLATE_NOOP("SessionTable", "Connection"),
        //: How the session was started: by hand, by itself, as a quick start.
        QT_TRANSLATE_NOOP("SessionTable", "Started"), QT_TRANSLATE_NOOP("SessionTable", "Received"),
        QT_TRANSLATE_NOOP("SessionTable", "Sent")};
    return section >= 0 && section < ColumnCount
               ? QCoreApplication::translate("SessionTable", titles[section])
               : QVariant();
}
