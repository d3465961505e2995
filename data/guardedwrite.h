#pragma once

#include "changelog.h"
#include "sqldialect.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A write of one record's columns over the values this program read for
// them, in the write's own statement: the row changes only while it still
// holds them, so a newer value that another program on the same database
// (or a sync) stored since is never replaced. Only a write that finds the
// row changed reads it again, to tell what happened.
class GuardedWrite
{
public:
    enum class Outcome {
        Written,
        AlreadyStored,    // the row held the new values already
        ChangedElsewhere, // another value was stored since it was read
        Trashed,          // sent to the Trash since it was read
        Gone,             // no longer stored
        Failed,           // the database refused the write
    };

    GuardedWrite(const QString &table, const QString &uid);

    // A column written, with its bound value.
    void set(const QString &column, const QVariant &value);
    // The bound value a column held when the program read it.
    void expect(const QString &column, const QVariant &value);
    // The row was not in the Trash when it was read.
    void expectLive();

    Outcome run(QSqlDatabase db, const ChangeLog &log) const;
    // The row is not as it was read: nothing was written.
    static bool isRefusal(Outcome outcome);
    // The row holds the values written, by this write or before it.
    static bool isStored(Outcome outcome);
    // A deleted_flag value of a row outside the Trash, as the lists read it:
    // "(deleted_flag=0 or deleted_flag is null)", the empty text as none.
    static bool isLive(const QVariant &deletedFlag);

private:
    using Values = QList<QPair<QString, QVariant>>;

    int write(QSqlDatabase db, const ChangeLog &log, const Values &expected, bool *logged) const;
    Outcome explain(QSqlDatabase db, const ChangeLog &log) const;

    QString m_table;
    QString m_uid;
    Values m_set;
    Values m_expected;
    bool m_live = false;
};
