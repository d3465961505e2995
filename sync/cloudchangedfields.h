#pragma once

#include "changelog.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>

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
    // The columns stored for the record; empty when none are.
    Pending pendingOf(QSqlDatabase db, const QString &table, const QString &uid);
    // The cloud has the record's changes.
    void forget(QSqlDatabase db, const QString &table, const QString &uid);
    void forgetAll(QSqlDatabase db);

private:
    static QString keyOf(const QString &table, const QString &uid);
    // The stored text of a key, read once per database; empty when none.
    QString storedText(QSqlDatabase db, const QString &key, bool *found);
    void useDatabase(const QSqlDatabase &db);

    // What this program last read or wrote of each key (nothing: no row),
    // for the database it names: a change that adds no column writes nothing.
    QString m_database;
    QHash<QString, std::optional<QString>> m_known;
};
