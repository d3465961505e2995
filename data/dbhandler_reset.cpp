/*
 * Puts the stored data back to its starting state. A full reset empties the listed tables and then
 * calls the same method that fills in missing reserved projects, both inside one transaction, and
 * compacts the storage after the commit. Clearing one sync partner is a separate path: it touches
 * aisync alone and can show the outcome in a dialog.
 */
#include "dbhandler.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqldialect.h"
#include "sqlrunner.h"

#include <QSqlError>

namespace {
struct ReservedProject
{
    int id;
    QLatin1String uid;
    QLatin1String name;
    int colorder;
    QLatin1String viewsettings; // empty: none stored
};

// The id decides whether a project is already stored. Changing an id here would make existing
// databases get a further insert instead of an update.
const ReservedProject ReservedProjects[] = {
    {-1, ReservedUID::Inbox, QLatin1String("Inbox"), -1, QLatin1String("2491")},
    {65535, ReservedUID::Deleted, QLatin1String("Trash"), 65535, QLatin1String()},
    {65534, ReservedUID::Completed, QLatin1String("Completed"), 65534, QLatin1String()},
};

// Older schemas have no viewsettings column, so it is named only when set.
SqlStatement insertReservedProject(const ReservedProject &reserved)
{
    // The order must match the first four columns in both statements below; viewsettings is
    // appended as the fifth value.
    const QVariantList values = {reserved.id, QString(reserved.uid), QString(reserved.name), reserved.colorder};
    if (reserved.viewsettings.isEmpty())
        return SqlStatement(QStringLiteral("insert into aiprojects (id, uid, name, colorder) values (?, ?, ?, ?)"),
                            values);
    return SqlStatement(QStringLiteral("insert into aiprojects (id, uid, name, colorder, viewsettings) "
                                       "values (?, ?, ?, ?, ?)"),
                        values + QVariantList{QString(reserved.viewsettings)});
}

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
        SqlRows query;
        if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select name from aiprojects where id=?"), {reserved.id}),
                             &query))
            return false;
        // Presence is judged by id alone, so a stored project with another name or other settings
        // is left as it is.
        if (query.next())
            continue;
        if (!SqlRunner::exec(db, insertReservedProject(reserved)))
            return false;
        inserted = true;
    }
    // On a server, inserting explicit ids does not move the id counter forward, so it is brought
    // into step here. Without an insert there is nothing to adjust.
    if (inserted && !SqlDialect::syncIdentityAfterExplicitIds(db, QStringLiteral("aiprojects")))
        return false;
    return transaction.commit();
}

bool DBHandler::resetAllTables(QSqlDatabase db)
{
    {
        // The enclosing block ends this object's life before the vacuum below.
        ScopedTransaction transaction(db);
        for (const char *table : ResetTables) {
            if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from ") + QString::fromLatin1(table))))
                return false;
        }
        // The reserved projects return before the outer commit, so a failure here also keeps the
        // emptied tables from being committed.
        if (!preloadTablesOnConnection(db) || !transaction.commit())
            return false;
    }
    // Compacting cannot run inside a transaction.
    SqlRunner::exec(db, SqlStatement(QStringLiteral("vacuum")));
    return true;
}

bool DBHandler::resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID, QWidget *confirmDialogAttachedTo)
{
    // Success means that the statement ran; a partner without rows in aisync counts as success
    // too.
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
