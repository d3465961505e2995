/*
 * Finds a task's record number by uid in an open-addressed hash table that holds only numbers and
 * compares uids in the records themselves. Every call therefore needs the same records the numbers
 * were taken from. add grows the table before it inserts, which keeps free places for placeOf to
 * stop at.
 */
#include "recorduidtable.h"

#include "hashplace.h"

#include <QHash>

void RecordUIDTable::clear()
{
    m_places.clear();
}

int RecordUIDTable::placeOf(const QVector<RowRecord> &records, const QString &uid) const
{
    // The size is a power of two, so the mask wraps the search from the last place to the first.
    // An empty table would give a mask of -1, and a full one without the uid would loop forever.
    const int mask = m_places.size() - 1;
    for (int place = firstHashPlace(qHash(uid), mask + 1);; place = (place + 1) & mask) {
        const int record = m_places.at(place);
        if (record < 0 || records.at(record).uid == uid)
            return place;
    }
}

void RecordUIDTable::rehash(const QVector<RowRecord> &records, int places)
{
    // The old numbers are placed anew because a uid's place depends on the table's size.
    const QVector<int> before = std::exchange(m_places, QVector<int>(places, -1));
    for (const int record : before) {
        if (record >= 0)
            m_places[placeOf(records, records.at(record).uid)] = record;
    }
}

void RecordUIDTable::add(const QVector<RowRecord> &records, int from)
{
    if (from <= 1)
        clear();
    // At most half the places taken: a search ends after a few.
    int places = qMax(16, m_places.size());
    // All records count, headers too. With 20 records the size goes from 16 to 32 to 64, as 32 is
    // still below 40.
    while (places < 2 * records.size())
        places *= 2;
    if (places != m_places.size())
        rehash(records, places);
    for (int record = qMax(1, from); record < records.size(); ++record) {
        if (!records.at(record).isTask())
            continue;
        // A uid already in the table gives its own place, so the later record replaces the earlier
        // one.
        m_places[placeOf(records, records.at(record).uid)] = record;
    }
}

int RecordUIDTable::find(const QVector<RowRecord> &records, const QString &uid) const
{
    if (m_places.isEmpty())
        return -1;
    return m_places.at(placeOf(records, uid));
}
