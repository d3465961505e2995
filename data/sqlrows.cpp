/*
 * Copies a query's result into one flat list of values and walks it with a row cursor. readAll()
 * fills the columns, values and row count; next() and value() then work on that copy, without the
 * query.
 */
#include "sqlrows.h"

#include <QSqlQuery>
#include <QSqlRecord>

bool SqlRows::next()
{
    if (m_row < m_rowCount)
        ++m_row;
    return isValid();
}

const QVariant &SqlRows::value(int column) const
{
    static const QVariant none;
    if (!isValid() || column < 0 || column >= m_columns.size())
        return none;
    // Row 2, column 1 of a three-column result is at 2 * 3 + 1 = 7.
    return m_values.at(m_row * m_columns.size() + column);
}

QVariant SqlRows::value(const QString &columnName) const
{
    // An unknown name gives -1 here, which value(int) answers with an invalid QVariant.
    return value(m_columns.indexOf(columnName));
}

SqlRows SqlRows::readAll(QSqlQuery &query)
{
    SqlRows rows;
    rows.m_rowsAffected = query.numRowsAffected();
    if (!query.isSelect())
        return rows;
    const QSqlRecord record = query.record();
    const int columns = record.count();
    for (int column = 0; column < columns; ++column)
        rows.m_columns << record.fieldName(column);
    // SQLite answers -1 here; PostgreSQL knows the count before the first row.
    const int expected = query.size();
    if (expected > 0)
        rows.m_values.reserve(expected * columns);
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            rows.m_values << query.value(column);
        ++rows.m_rowCount;
    }
    return rows;
}

SqlRows SqlRows::failed(const QSqlError &error)
{
    SqlRows rows;
    rows.m_error = error;
    return rows;
}
