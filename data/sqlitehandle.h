#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The SQLite library's own handle of an open SQLite connection, for what the
// Qt driver does not offer; null for any other connection.
sqlite3 *sqliteHandleOf(const QSqlDatabase &db);
