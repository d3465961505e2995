/*
 * Takes a fingerprint of the stored data and compares two of them: of() collects counters from the
 * statement runner, the change log and, on SQLite, the engine itself, and returns early with an
 * invalid stamp when one cannot be read.
 */
#include "datastamp.h"

#include "sqldialect.h"
#include "sqlrunner.h"

DataStamp DataStamp::of(QSqlDatabase db)
{
    DataStamp stamp;
    if (!db.isOpen())
        return stamp;
    stamp.m_writes = SqlRunner::writeGeneration();
    SqlRows newest;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select max(id) from aisynclog")), &newest) || !newest.next())
        return stamp;
    // An empty log still yields one row, whose max(id) is null, so the stamp can become valid.
    stamp.m_newestChange = newest.value(0);
    if (SqlDialect::of(db) == SqlDialect::SQLite) {
        // Writes that bypass the statement runner and the change log still
        // count here: on this connection, and committed by any other.
        SqlRows counts;
        if (!SqlRunner::exec(db, SqlStatement(QStringLiteral(
                                     "select total_changes(), (select data_version from pragma_data_version)")),
                             &counts)
            || !counts.next())
            return stamp;
        stamp.m_connectionChanges = counts.value(0).toLongLong();
        stamp.m_dataVersion = counts.value(1).toLongLong();
    }
    // Set last, so no half-filled stamp can compare equal.
    stamp.m_valid = true;
    return stamp;
}

bool DataStamp::operator==(const DataStamp &other) const
{
    return m_valid && other.m_valid && m_writes == other.m_writes && m_newestChange == other.m_newestChange
        && m_connectionChanges == other.m_connectionChanges && m_dataVersion == other.m_dataVersion;
}
