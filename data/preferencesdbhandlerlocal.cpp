/*
 * Prepares a file as a task database over a connection of its own, which exists only during the
 * call. One method opens and closes that connection; the other proves by a read that the file is a
 * database, then creates and fills the tables only when aiitems is absent. A file that already has
 * that table gets nothing added.
 */
#include "preferencesdbhandlerlocal.h"

#include "dbhandler.h"
#include "logging.h"
#include "sqlrunner.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

namespace {
const QString SetupConnectionName = QStringLiteral("SETUP");
}

PreferencesDBHandlerLocal::PreferencesDBHandlerLocal(QObject *parent)
    : QObject(parent)
{
}

bool PreferencesDBHandlerLocal::createDatabaseWithPath(const QString &path)
{
    qCDebug(lcData) << "PreferencesDBHandlerLocal::createDatabaseWithPath" << path;
    bool prepared = false;
    {
        // Adding a connection without a name would replace the program's default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SetupConnectionName);
        db.setDatabaseName(path);
        prepared = prepareDatabase(db);
        db.close();
    }
    // Every handle of the connection is gone here, so it can be removed cleanly.
    QSqlDatabase::removeDatabase(SetupConnectionName);
    return prepared;
}

bool PreferencesDBHandlerLocal::prepareDatabase(QSqlDatabase db)
{
    // SQLite creates a missing file here, which is how a new database comes about.
    if (!db.open()) {
        qCWarning(lcData) << "DB open error:" << db.lastError().text();
        return false;
    }
    qCDebug(lcData) << "DB connection opened.";
    qCDebug(lcData) << (db.driver()->hasFeature(QSqlDriver::LastInsertId) ? "LastInsertID supported."
                                                                          : "LastInsertID not supported.");

    // SQLite opens any file lazily; only a read shows whether it is a database.
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select count(*) from sqlite_master")))) {
        qCWarning(lcData) << "Not an SQLite database, left unchanged.";
        return false;
    }

    // This one table stands for the whole schema; the other tables are not checked.
    const QStringList found = SqlRunner::column(
        db, SqlStatement(QStringLiteral("SELECT name FROM sqlite_master WHERE name=?"), {QStringLiteral("aiitems")}));
    if (!found.isEmpty()) {
        for (const QString &name : found)
            qCDebug(lcData) << name;
        qCDebug(lcData) << "ActionItem tables found at DB connection";
        return true;
    }

    qCDebug(lcData) << "DB connection does not contain ActionItem tables. Creating tables.\n\n";
    DBHandler handler;
    // The rows are loaded only once the tables exist, and a failure of either step returns false.
    return handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db);
}
