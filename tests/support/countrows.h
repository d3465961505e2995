#pragma once

#include "testdatabase.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The first value a query on "MASTER" returns, with its values bound in
// order, as a whole number (mostly a count(*)); -1 when the query fails or
// returns no row, so that a broken query never reads as "no rows".
inline int countRows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
