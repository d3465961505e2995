/*
 * Creates the schema's tables and indexes in one transaction, then hands the new database to the
 * upgrade. The version that the upgrade starts from is a text value in aiconfig, reached through
 * the two config methods.
 */
#include "dbhandler.h"

#include "dbschema.h"
#include "logging.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "storagenames.h"

namespace {
using StorageNames::VersionKey;
}

bool DBHandler::createSQLiteTablesOnConnection(QSqlDatabase db)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    ScopedTransaction transaction(db);
    for (const DBTable &table : DBSchema::tables()) {
        QStringList statements = {SqlDialect::createTableStatement(kind, table)};
        statements << SqlDialect::createIndexStatements(kind, table);
        for (const QString &statement : statements) {
            if (!SqlRunner::exec(db, SqlStatement(statement)))
                return false;
        }
        // A new database starts at version 2; the upgrade raises it.
        if (table.name == QLatin1String("aiconfig"))
            setConfigValue(db, QStringLiteral("2"), VersionKey);
    }
    return fixupDB(db) && transaction.commit();
}

QString DBHandler::getConfigValue(QSqlDatabase db, const QString &key)
{
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select value from aiconfig where ckey=?"), {key}))
        .toString();
}

// Returns the previous value, or a null string for a new key. A failed write is not reported,
// which is why applyVersionSteps reads the version back.
QString DBHandler::setConfigValue(QSqlDatabase db, const QString &value, const QString &key)
{
    SqlRows query;
    const bool found = SqlRunner::exec(db, SqlStatement(QStringLiteral("select value from aiconfig where ckey=?"),
                                                        {key}), &query)
                       && query.next();
    if (found) {
        const QString previous = query.value(0).toString();
        SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiconfig set value=? where ckey=?"), {value, key}));
        return previous;
    }
    SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values(?, ?)"), {key, value}));
    return QString();
}
