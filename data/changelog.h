#pragma once

#include "sqlstatement.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class SyncDispatcher;

// One change of a synchronised record, named as the change log and the sync
// clients name it.
struct RecordChange
{
    QString changetype; // "INSERT", "UPDATE" or "DELETE"
    QString table;
    QString uid;
    // The columns an update wrote; empty when the writer does not name them,
    // which the cloud sync takes as every column.
    QStringList fields;

    // A change without a change type, table or uid names no record and is not logged.
    bool namesRecord() const;
};

// The one writer of the change log (aisynclog). A write and the log row of
// the record it changed commit together. The sync client, when there is one,
// hears of every logged change, also when its log row failed: the push does
// not depend on the local log.
class ChangeLog
{
public:
    // What a statement that changed no row means.
    enum class Unchanged {
        Fails,   // false; an enclosing transaction rolls back with it
        Skipped, // false; an enclosing bulk write goes on
        Logged,  // the change is logged all the same, so that the peers learn of it
    };

    explicit ChangeLog(QSqlDatabase db, SyncDispatcher *dispatcher = nullptr);

    // One log row, then the client's push request. True when the row was written.
    bool record(const RecordChange &change) const;
    // The log rows of several changes in order, many rows a statement, then
    // the client's push requests. True when every change named a record and
    // every row was written.
    bool recordAll(const QList<RecordChange> &changes) const;
    // Statements of a bulk write and the log rows of their changes, in one
    // transaction; every statement must succeed. Rows a statement left
    // unchanged are the caller's business: it names the changes. As with
    // write(), a change that names no record is left unlogged.
    bool writeAll(const QList<SqlStatement> &statements, const QList<RecordChange> &changes) const;
    // The statement and the log row of its change, in one transaction. A
    // change that names no record leaves the statement's write unlogged.
    // changedRows, when given, receives the rows the statement changed (-1
    // when it failed).
    bool write(const SqlStatement &statement, const RecordChange &change,
               Unchanged unchanged = Unchanged::Fails, int *changedRows = nullptr) const;

private:
    QSqlDatabase m_db;
    SyncDispatcher *m_dispatcher;
};
