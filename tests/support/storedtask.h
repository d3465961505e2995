#pragma once

#include "testdatabase.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

// One value of a task row in "MASTER": a column or an expression over the
// row, written by the test itself; "<missing>" when there is no such row.
inline QString storedTaskValue(const QString &uid, const QString &expression)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(expression));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}
