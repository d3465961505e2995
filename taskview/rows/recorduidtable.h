#pragma once

#include "rowrecord.h"

#include <QVector>

// The task records of a list found by uid: a table of record numbers, by the
// uid's hash, in one block, whose uids are the records' own (a hash of
// strings would cost a long list a block per record). A uid recorded twice
// finds the last record of it. A record keeps its uid while it is in the
// table (adding it anew after records moved).
class RecordUIDTable
{
public:
    void clear();
    // Records the tasks among records [from, end) (from 1: every record, anew).
    void add(const QVector<RowRecord> &records, int from);
    // -1 when no task of the uid is recorded.
    int find(const QVector<RowRecord> &records, const QString &uid) const;

private:
    // The place of uid's record, or the free place for it.
    int placeOf(const QVector<RowRecord> &records, const QString &uid) const;
    void rehash(const QVector<RowRecord> &records, int places);

    QVector<int> m_places;
};
