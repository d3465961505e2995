#pragma once

#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;

// The rows a statement returned, read whole before the runner hands them
// over: the connection is free for the next statement at once, and a read
// never loses rows to a statement run while it is being walked. Walked like
// a query: next() moves to the first row, then to each following one.
class SqlRows
{
public:
    SqlRows() = default;

    bool next();
    // On a row (after next() returned true).
    bool isValid() const { return m_row >= 0 && m_row < m_rowCount; }
    const QVariant &value(int column) const;
    QVariant value(const QString &columnName) const;
    int size() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }
    const QStringList &columnNames() const { return m_columns; }

    // Of a write: the rows it changed, -1 when unknown.
    int numRowsAffected() const { return m_rowsAffected; }
    QSqlError lastError() const { return m_error; }

    // Reads every row of an executed query; leaves the query at its end.
    static SqlRows readAll(QSqlQuery &query);
    static SqlRows failed(const QSqlError &error);

private:
    QStringList m_columns;
    QVector<QVariant> m_values; // row after row
    int m_rowCount = 0;
    int m_row = -1;
    int m_rowsAffected = -1;
    QSqlError m_error;
};
