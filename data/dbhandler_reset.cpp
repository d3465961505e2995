#include "dbhandler.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "sqldialect.h"
#include "sqlrunner.h"

#include <QSqlError>

namespace {
struct ReservedProject
{
    int id;
    const char *insert;
};

const ReservedProject ReservedProjects[] = {
    {-1, "insert into aiprojects (id, uid, name, colorder, viewsettings) "
         "values (-1, 'GLOBAL INBOX', 'Inbox', -1, 2491)"},
    {65535, "insert into aiprojects (id, uid, name, colorder) values (65535, 'GLOBAL DELETED', 'Trash', 65535)"},
    {65534, "insert into aiprojects (id, uid, name, colorder) values (65534, 'GLOBAL COMPLETED', 'Completed', 65534)"},
};

// Emptied by a reset; the schema version, manual order, dependencies and
// kanban streams stay.
const char *const ResetTables[] = {
    "aiitempredecessors", "aiitemprogress", "aiprojectcontext", "aiitemcontext", "aiattachments",
    "aireminders", "aicontexts", "aiitems", "aiprojects", "aisynclog", "aisync", "aisyncdispatch",
    "aisyncmembers",
};
} // namespace

bool DBHandler::preloadTablesOnConnection(QSqlDatabase db)
{
    ScopedTransaction transaction(db);
    bool inserted = false;
    for (const ReservedProject &reserved : ReservedProjects) {
        QSqlQuery query;
        if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select name from aiprojects where id=?"), {reserved.id}),
                             &query))
            return false;
        if (query.next())
            continue;
        if (!SqlRunner::exec(db, SqlStatement(QString::fromLatin1(reserved.insert))))
            return false;
        inserted = true;
    }
    if (inserted && !SqlDialect::syncIdentityAfterExplicitIds(db, QStringLiteral("aiprojects")))
        return false;
    return transaction.commit();
}

bool DBHandler::resetAllTables(QSqlDatabase db)
{
    {
        ScopedTransaction transaction(db);
        for (const char *table : ResetTables) {
            if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from ") + QString::fromLatin1(table))))
                return false;
        }
        if (!preloadTablesOnConnection(db) || !transaction.commit())
            return false;
    }
    // Compacting cannot run inside a transaction.
    SqlRunner::exec(db, SqlStatement(QStringLiteral("vacuum")));
    return true;
}

bool DBHandler::resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID, QWidget *confirmDialogAttachedTo)
{
    const bool success = SqlRunner::exec(
        db, SqlStatement(QStringLiteral("delete from aisync where syncpartner=?"), {syncPartnerUID}));
    if (!confirmDialogAttachedTo)
        return success;
    const QString title = success ? tr("Application Sync Reset Completed") : tr("Application Sync Reset Failed");
    const QString message = success
        ? tr("Your Application's sync status has been successfully reset. Please keep in mind that the next sync "
             "with this Application will re-transfer all data to the Cloud.")
        : tr("There has been an error resetting your Application's Cloud sync data. Please check your provided "
             "credentials.");
    const int answer = DialogPresenter::current()->execDialog(title, title, message, QString(), QString(), QString(),
                                                              tr("Close"));
    qCDebug(lcData) << "DIALOG RETURN VALUE: " << answer;
    return success;
}
