#pragma once

#include "changelog.h"
#include "cloudrecordnotes.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The columns of each record changed here that the cloud has not confirmed
// yet. A pull keeps those and takes the cloud's values for the others, so
// that the whole record the next push sends carries both devices' changes
// instead of this device's stale copy of the rest. Kept in the database's
// aiconfig table beside the backlog whose changes they name: they outlive
// the program, and they commit with the write that made them.
class CloudChangedFields
{
public:
    // What of one record waits to be sent.
    struct Pending
    {
        // Every column: a writer that named none, or a record new to the cloud.
        bool all = false;
        QSet<QString> columns;

        bool isEmpty() const { return !all && columns.isEmpty(); }
        bool contains(const QString &column) const { return all || columns.contains(column); }
    };

    // Adds the columns of the changes to their records' pending ones; false
    // when they could not be stored.
    bool note(QSqlDatabase db, const QList<RecordChange> &changes);
    // The columns stored for the record; empty when none are, every one
    // when they cannot be read.
    Pending pendingOf(QSqlDatabase db, const QString &table, const QString &uid);
    // Columns may be stored for the record.
    bool holds(QSqlDatabase db, const QString &table, const QString &uid);
    // The cloud has the record's changes.
    void forget(QSqlDatabase db, const QString &table, const QString &uid);
    void forgetAll(QSqlDatabase db);

private:
    // A change that adds no column costs no statement.
    CloudRecordNotes m_notes{QStringLiteral("cloud.changedfields.")};
};
