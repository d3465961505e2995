/*
 * Reads two tables over the "MASTER" connection in id order and turns their rows into texts a test
 * can compare at once; a select that fails gives an empty list, as an empty table does.
 */
#include "syncrows.h"

#include "testdatabase.h"

#include <QSqlQuery>
#include <QVariant>

QStringList SyncRows::changeLog()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select changetype, tablename, uid, dts from aisynclog order by id"));
    QStringList rows;
    while (query.next()) {
        const QString dts = query.value(3).toString();
        // The form yyyy-MM-dd HH:mm:ss takes 19 characters and " +0000" 6, hence 25. A null time
        // reads as an empty text and is reported too.
        if (dts.size() != 25 || !dts.endsWith(QLatin1String(" +0000")))
            rows << QStringLiteral("bad dts ") + dts;
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                    + query.value(2).toString();
    }
    return rows;
}

QList<QStringList> SyncRows::dispatch()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id"));
    QList<QStringList> rows;
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return rows;
}
