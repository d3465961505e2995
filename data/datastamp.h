#pragma once

#include <QSqlDatabase>
#include <QVariant>

// What the stored data looked like at one moment, cheap to take: two equal
// stamps of one connection mean that nothing was written in between, by this
// program (on any connection), by another connection to the same file, or
// by another client that logged its changes in the change log.
class DataStamp
{
public:
    DataStamp() = default;
    static DataStamp of(QSqlDatabase db);

    bool isValid() const { return m_valid; }
    // An invalid stamp equals none.
    bool operator==(const DataStamp &other) const;
    bool operator!=(const DataStamp &other) const { return !(*this == other); }

private:
    bool m_valid = false;
    quint64 m_writes = 0;
    QVariant m_newestChange;
    // SQLite: rows this connection changed, and commits of the others.
    qint64 m_connectionChanges = 0;
    qint64 m_dataVersion = 0;
};
