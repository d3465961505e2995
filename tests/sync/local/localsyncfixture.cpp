/*
 * Runs small SQL statements on TestDatabase::master() to seed rows and read them back. Table
 * names, column names and where clauses are pasted into the statement, while values are bound to
 * placeholders. A failed write fails the running test, whereas value() and count() report failure
 * through their return value.
 */
#include "localsyncfixture.h"

#include "syncpartnerbindings.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace LocalSyncFixture {

void insertRow(const QString &table, const QVariantMap &values)
{
    QStringList placeholders;
    for (int i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    QSqlQuery query(TestDatabase::master());
    // The map yields keys and values in the same ascending key order, so names and bound values
    // line up. The three entries of setPartnerLastSync() give "insert into aisync
    // (lastsync,success,syncpartner) values (?,?,?)".
    query.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(table, values.keys().join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))));
    for (const QVariant &value : values)
        query.addBindValue(value);
    // QFAIL marks the test as failed but returns from this helper alone; the calling test goes on.
    if (!query.exec())
        QFAIL(qPrintable(query.lastError().text()));
}

void logChange(const QString &changetype, const QString &table, const QString &uid, const QString &dts)
{
    insertRow(QStringLiteral("aisynclog"), {{QStringLiteral("changetype"), changetype},
                                            {QStringLiteral("tablename"), table},
                                            {QStringLiteral("uid"), uid},
                                            {QStringLiteral("dts"), dts}});
}

void setPartnerLastSync(const QString &partner, const QString &lastsync)
{
    insertRow(QStringLiteral("aisync"), {{QStringLiteral("syncpartner"), partner},
                                         {QStringLiteral("lastsync"), lastsync},
                                         {QStringLiteral("success"), QStringLiteral("YES")}});
}

void bindPartner(const QString &partner, const QString &host)
{
    QVERIFY(SyncPartnerBindings::bind(TestDatabase::master(), partner, host));
}

void setKnownPartner(const QString &partner, const QString &host)
{
    setPartnerLastSync(partner, QStringLiteral("2020-01-01 00:00:00 +0000"));
    bindPartner(partner, host);
}

// An invalid QVariant means that no row has this uid or that the query failed.
QVariant value(const QString &table, const QString &uid, const QString &column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

// The clause must bring its own "where"; its question marks take the values in order. A failed
// query gives -1, which no real count can equal.
int count(const QString &table, const QString &whereClause, const QVariantList &values)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from %1 %2").arg(table, whereClause));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Ordering by id makes the list comparable as a whole, with entries such as "PHONE|2020-01-01
// 00:00:00 +0000".
QStringList partnerRows()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select syncpartner, lastsync from aisync order by id"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return rows;
}

void exec(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

} // namespace LocalSyncFixture
