// The sessions of a month as a table: date, start, end, time online, bill, connection, how it
// started, bytes received and sent. Each cell sorts by its value (the instant, the seconds, the
// amount, the bytes), not its text.
#pragma once

#include "history/session.h"

#include <QAbstractTableModel>
#include <vector>

class SessionTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Date,
        Start,
        End,
        TimeOnline,
        Bill,
        Connection,
        HowStarted,
        Received,
        Sent,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setSessions(std::vector<History::SessionRecord> sessions);
    // The row of the same session takes its new values (a running session's progress).
    void updateSession(const History::SessionRecord& session);
    const std::vector<History::SessionRecord>& sessions() const { return rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<History::SessionRecord> rows;
};
