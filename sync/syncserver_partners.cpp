/*
 * Keeps the time of a partner's successful sync in the aisync table: the write first asks the read
 * for a valid date, and so chooses between updating the partner's rows and inserting a first one.
 */
#include "syncserver.h"

#include "logging.h"
#include "sqlrunner.h"
#include "xahelper.h"

// A failed query gives the same invalid date as a partner without a row, so a caller cannot tell
// the two apart.
QDateTime SyncServer::getLastSyncDateForSyncPartner(const QString &partner)
{
    SqlRows query;
    QDateTime lastSync;
    if (!SqlRunner::exec(_database,
                         SqlStatement(QStringLiteral("select lastsync from aisync where syncpartner = ? "
                                                     "and success = 'YES' order by lastsync desc"),
                                      {partner}),
                         &query))
        return QDateTime();
    while (query.next())
        lastSync = XAHelper::dateTimeFromSQLString(query.value(0).toString());
    return lastSync;
}

bool SyncServer::updateSyncStatusForPartner(const QString &partner, const QString &syncTime)
{
    const SqlStatement statement =
        getLastSyncDateForSyncPartner(partner).isValid()
            ? SqlStatement(QStringLiteral("update aisync set lastsync = ? where syncpartner = ? and success = 'YES'"),
                           {syncTime, partner})
            : SqlStatement(QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, 'YES')"),
                           {partner, syncTime});
    return SqlRunner::exec(_database, statement);
}
