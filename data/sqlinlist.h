#pragma once

#include "sqldialect.h"
#include "sqlrunner.h"

#include <QHash>
#include <QStringList>

// Statements over an IN list of uids, which bind the whole list as one
// value, and inserts of many rows, with a bounded number of bound values
// each, well below every backend's limit.
namespace SqlInList {

// The most values one insert binds.
constexpr int ChunkSize = 500;

// The statement over all the uids, none for no uids: the text's "%1" becomes
// a subquery over one bound value that lists them, bound after the leading
// values (those of the text before the list, a SET clause). One value, so
// that the statement is parsed once however long the list.
inline QList<SqlStatement> statements(const QSqlDatabase &db, const QString &text, const QStringList &uids,
                                      const QVariantList &leadingValues = {})
{
    if (uids.isEmpty())
        return {};
    SqlStatement sql(text.arg(SqlDialect::textListSubquery(SqlDialect::of(db))), leadingValues);
    sql.values << SqlDialect::textList(uids);
    return {sql};
}

// Rows that fit in one multi-row insert of rows with that many values.
constexpr int rowsPerInsert(int valuesPerRow)
{
    return valuesPerRow < ChunkSize ? ChunkSize / valuesPerRow : 1;
}

// Multi-row inserts of the rows, in order, each row the values of one
// "(?, ...)" group: the text's "%1" becomes the groups. Every row has as many
// values as the first; full chunks share one text, so a kept prepared
// statement runs them all.
inline QList<SqlStatement> insertStatements(const QString &text, const QList<QVariantList> &rows)
{
    QList<SqlStatement> result;
    if (rows.isEmpty())
        return result;
    const int valuesPerRow = rows.constFirst().size();
    QStringList marks;
    for (int i = 0; i < valuesPerRow; ++i)
        marks << QStringLiteral("?");
    const QString group = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    const int chunk = rowsPerInsert(valuesPerRow);
    for (int first = 0; first < rows.size(); first += chunk) {
        SqlStatement sql;
        QStringList groups;
        for (const QVariantList &row : rows.mid(first, chunk)) {
            groups << group;
            sql.values += row;
        }
        sql.text = text.arg(groups.join(QStringLiteral(", ")));
        result << sql;
    }
    return result;
}

// Reads "key, value" rows for the uids.
template<typename Value>
QHash<QString, Value> valuesByUID(QSqlDatabase db, const QString &text, const QStringList &uids)
{
    QHash<QString, Value> values;
    for (const SqlStatement &sql : statements(db, text, uids)) {
        SqlRows query;
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next())
            values.insert(query.value(0).toString(), query.value(1).value<Value>());
    }
    return values;
}

} // namespace SqlInList
