#pragma once

#include "sqlrunner.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// Writes the rows of one import on "MASTER", each with its change-log row,
// inside one transaction. After the first failed statement nothing more is
// written, and the import ends with a rollback of everything it wrote.
class ImportRowWriter
{
public:
    using Columns = QVector<QPair<QString, QVariant>>;

    ImportRowWriter();

    // A new row of the table with a new uid; returns the uid, or the empty
    // text when the row was not written.
    QString insertRow(const QString &table, const Columns &columns);
    // Writes the columns of the row with that uid; false when no row changed.
    bool updateRow(const QString &table, const QString &uid, const Columns &columns);
    bool addWebAttachment(const QString &link, const QString &taskUID);

    bool hasFailed() const { return m_failed; }
    // False when any write failed or the commit did; nothing stays then.
    bool commit();

private:
    bool write(const SqlStatement &statement, const QString &changetype, const QString &table,
               const QString &uid);

    ScopedTransaction m_transaction;
    bool m_failed = false;
};
