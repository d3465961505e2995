/*
 * Keeps, for each record, the columns changed here that still wait for the cloud, as one short
 * text in CloudRecordNotes: sorted names joined by commas, or "*" for every column. note() merges
 * new changes into the stored text, pendingOf() and holds() read it back, and forget() drops it.
 * When the notes cannot be read, the reading side answers with every column.
 */
#include "cloudchangedfields.h"

#include "logging.h"

#include <algorithm>

namespace {
const QString EveryColumn = QStringLiteral("*");

QString textOf(const CloudChangedFields::Pending &pending)
{
    if (pending.all)
        return EveryColumn;
    // A QSet has no fixed order. Sorted, the columns "title" and "note" give "note,title" each
    // time, so an unchanged set is an unchanged text and CloudRecordNotes::write() skips its
    // statement.
    QStringList columns = pending.columns.values();
    std::sort(columns.begin(), columns.end());
    const QString text = columns.join(QLatin1Char(','));
    // A longer list is every column.
    return text.size() > CloudRecordNotes::MaxText ? EveryColumn : text;
}

CloudChangedFields::Pending pendingFromText(const QString &text)
{
    CloudChangedFields::Pending pending;
    if (text == EveryColumn) {
        pending.all = true;
    } else {
        const QStringList columns = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        pending.columns = QSet<QString>(columns.cbegin(), columns.cend());
    }
    return pending;
}

void add(CloudChangedFields::Pending *pending, const RecordChange &change)
{
    // Names already gathered may stay in the set, since textOf() looks at all first.
    if (change.changetype != QLatin1String("UPDATE") || change.fields.isEmpty()) {
        pending->all = true;
        return;
    }
    for (const QString &field : change.fields)
        pending->columns.insert(field);
}
} // namespace

bool CloudChangedFields::note(QSqlDatabase db, const QList<RecordChange> &changes)
{
    // Records in the order the changes name them, each once.
    QList<QPair<QString, QString>> records;
    // Grouped, so that a record named by several changes is read and written once.
    QHash<QPair<QString, QString>, QList<RecordChange>> byRecord;
    for (const RecordChange &change : changes) {
        if (change.changetype == QLatin1String("DELETE") || !change.namesRecord())
            continue;
        const QPair<QString, QString> record{change.table, change.uid};
        if (!byRecord.contains(record))
            records << record;
        byRecord[record] << change;
    }
    // Checked first, so that a false from find() below means just that the record has no note;
    // before then stays empty and parses to nothing pending.
    if (!m_notes.isReadable(db))
        return false;
    bool stored = true;
    for (const auto &record : qAsConst(records)) {
        QString before;
        m_notes.find(db, record.first, record.second, &before);
        Pending pending = pendingFromText(before);
        for (const RecordChange &change : byRecord.value(record))
            add(&pending, change);
        // write() stands before the && so that one failure does not keep the remaining records
        // from being stored.
        stored = m_notes.write(db, record.first, record.second, textOf(pending)) && stored;
    }
    if (!stored)
        qCWarning(lcSync) << "The changed columns of a record could not be stored; its next pull keeps it whole";
    return stored;
}

CloudChangedFields::Pending CloudChangedFields::pendingOf(QSqlDatabase db, const QString &table, const QString &uid)
{
    if (!m_notes.isReadable(db)) {
        // Unknown: the record's changes here are kept whole.
        Pending every;
        every.all = true;
        return every;
    }
    QString stored;
    return m_notes.find(db, table, uid, &stored) ? pendingFromText(stored) : Pending();
}

bool CloudChangedFields::holds(QSqlDatabase db, const QString &table, const QString &uid)
{
    QString stored;
    // Unreadable notes count as held, in line with pendingOf().
    return !m_notes.isReadable(db) || m_notes.find(db, table, uid, &stored);
}

void CloudChangedFields::forget(QSqlDatabase db, const QString &table, const QString &uid)
{
    m_notes.remove(db, table, uid);
}

void CloudChangedFields::forgetAll(QSqlDatabase db)
{
    m_notes.removeAll(db);
}
