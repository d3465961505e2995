#pragma once

#include "importrefusal.h"
#include "sqlrunner.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class ImportProgress;

// Writes the rows of one import on "MASTER", each with its change-log row,
// inside one transaction. After the first failed statement nothing more is
// written, and the import ends with a rollback of everything it wrote. The
// progress hears of every RowsPerStep writes; a cancel there ends the import
// like a failed write.
class ImportRowWriter
{
public:
    using Columns = QVector<QPair<QString, QVariant>>;
    static constexpr int RowsPerStep = 500;

    ImportRowWriter(ImportProgress &progress, qint64 expectedWrites);

    // A new row of the table with a new uid; returns the uid, or the empty
    // text when the row was not written.
    QString insertRow(const QString &table, const Columns &columns);
    // Writes the columns of the row with that uid; false when no row changed.
    bool updateRow(const QString &table, const QString &uid, const Columns &columns);
    bool addWebAttachment(const QString &link, const QString &taskUID);

    // The file turned out not importable while its rows were written: nothing
    // more is written, and the commit rolls back.
    void refuse(const ImportRefusal &refusal);
    // The line of the file the next rows come from, for a refusal to name.
    void setSourceLine(qint64 line) { m_sourceLine = line; }

    bool hasFailed() const { return m_failed; }
    bool wasCancelled() const { return m_cancelled; }
    const ImportRefusal &refusal() const { return m_refusal; }
    // False when any write failed, the user cancelled or the commit failed;
    // nothing stays then.
    bool commit();

private:
    bool write(const SqlStatement &statement, const QString &changetype, const QString &table,
               const QString &uid);
    // The names among the columns cleaned (see ItemName); false, with the
    // import refused, for a name beyond the bound.
    bool cleanNames(const QString &table, Columns *columns);
    void written();

    ScopedTransaction m_transaction;
    ImportProgress &m_progress;
    const qint64 m_expectedWrites;
    qint64 m_writes = 0;
    qint64 m_sourceLine = 0;
    bool m_failed = false;
    bool m_cancelled = false;
    ImportRefusal m_refusal;
};
