#pragma once

#include "sqlrunner.h"

#include <QHash>
#include <QStringList>

// Statements over an IN list of uids, with a bounded number of bound values
// each, well below every backend's limit.
namespace SqlInList {

constexpr int ChunkSize = 500;

// One statement per chunk: the text's "%1" becomes "?, ?, ...".
inline QList<SqlStatement> statements(const QString &text, const QStringList &uids)
{
    QList<SqlStatement> result;
    for (int first = 0; first < uids.size(); first += ChunkSize) {
        SqlStatement sql;
        QStringList marks;
        for (const QString &uid : uids.mid(first, ChunkSize)) {
            marks << QStringLiteral("?");
            sql.values << uid;
        }
        sql.text = text.arg(marks.join(QStringLiteral(", ")));
        result << sql;
    }
    return result;
}

// Reads "key, value" rows for the uids.
template<typename Value>
QHash<QString, Value> valuesByUID(QSqlDatabase db, const QString &text, const QStringList &uids)
{
    QHash<QString, Value> values;
    for (const SqlStatement &sql : statements(text, uids)) {
        QSqlQuery query(db);
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next())
            values.insert(query.value(0).toString(), query.value(1).value<Value>());
    }
    return values;
}

} // namespace SqlInList
