#pragma once

#include "sqlstatement.h"
#include "sqltextrow.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

// Reads the rows of a statement straight from an SQLite connection's own
// handle, with the values bound as the Qt driver binds them and each value
// of a row as SqlTextRow's text of the value the driver would give. It makes
// no value object per column and row, as the driver does for every row, and
// the equal values of a column share one text: a long list's rows cost a
// fraction of a read through the driver.
class SQLiteTextReader
{
public:
    using RowReader = std::function<void(SqlTextRow &row)>;

    // An open SQLite connection, and values of kinds this reader binds.
    static bool canRead(const QSqlDatabase &db, const SqlStatement &statement);
    // False with the error when the statement could not be prepared, bound or
    // read to its end; the rows read before a failure were handed on.
    static bool read(const QSqlDatabase &db, const SqlStatement &statement, const RowReader &eachRow,
                     QSqlError *error);
};
