/*
 * Answers questions about a live schema by running catalogue queries on the given connection. The
 * driver's name chooses between the PostgreSQL and the SQLite wording, any driver but QPSQL
 * counting as SQLite. column() runs the chosen text and hands back the first value of each row.
 */
#include "schemainspector.h"

#include <QSqlQuery>

bool SchemaInspector::isPostgres() const
{
    return m_db.driverName() == QLatin1String("QPSQL");
}

// A failed statement leaves query.next() false, so it gives an empty list just as a query without
// rows does.
QStringList SchemaInspector::column(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    QStringList result;
    while (query.next())
        result << query.value(0).toString();
    return result;
}

QStringList SchemaInspector::tables() const
{
    QStringList names = isPostgres()
        ? column(QStringLiteral("select table_name from information_schema.tables where table_schema = current_schema()"))
        : column(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite_%'"));
    names.sort();
    return names;
}

QStringList SchemaInspector::columns(const QString &table) const
{
    const QStringList names = isPostgres()
        ? column(QStringLiteral("select column_name from information_schema.columns where table_schema = current_schema() "
                                "and table_name = ? order by ordinal_position"), {table.toLower()})
        : column(QStringLiteral("select name from pragma_table_info(?)"), {table});
    QStringList lower;
    for (const QString &name : names)
        lower << name.toLower();
    return lower;
}

QStringList SchemaInspector::indexes() const
{
    QStringList names = isPostgres()
        ? column(QStringLiteral("select indexname from pg_indexes where schemaname = current_schema() "
                                "and indexname not like '%_pkey'"))
        : column(QStringLiteral("select name from sqlite_master where type='index' and sql is not null"));
    // Lowered before sorting: capitals sort first, so "Zeta" would otherwise come before "alpha".
    for (QString &name : names)
        name = name.toLower();
    names.sort();
    return names;
}

QStringList SchemaInspector::indexColumns(const QString &index) const
{
    if (isPostgres()) {
        // indkey holds column numbers in index order: an index on the table's third and then first
        // column has 3 1, and array_position sorts by that instead of by table order.
        return column(QStringLiteral("select a.attname from pg_index i join pg_class c on c.oid = i.indexrelid "
                                     "join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey) "
                                     "where lower(c.relname) = lower(?) order by array_position(i.indkey::smallint[], a.attnum)"),
                      {index});
    }
    QStringList names;
    for (const QString &name : column(QStringLiteral("select name from pragma_index_info(?) order by seqno"), {index}))
        names << name.toLower();
    return names;
}

int SchemaInspector::rowCount(const QString &table) const
{
    QSqlQuery query(m_db);
    // A table name cannot be bound as a value, so it is joined into the text. -1 marks a failed
    // query, 0 an empty table.
    query.exec(QStringLiteral("select count(*) from ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

QString SchemaInspector::configVersion() const
{
    // Joining keeps duplicates visible: two rows holding 7 give "7,7", no row an empty text.
    const QStringList values =
        column(QStringLiteral("select value from aiconfig where ckey = 'database.tables.version'"));
    return values.join(QLatin1Char(','));
}
