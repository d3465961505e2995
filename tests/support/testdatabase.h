#pragma once

#include <QSqlDatabase>
#include <QString>

// Real databases for data tests: an SQLite file in the test's HOME, or a new
// database on the PostgreSQL server named by QUORVANE_TEST_PG_HOST/PORT/USER/
// PASSWORD (started by the test script).
class TestDatabase
{
public:
    static const char *const SQLite;
    static const char *const PostgreSQL;

    // Adds a "backend" column with one row per backend to a _data() function.
    static void addBackendRows();
    // Skips (or fails, when QUORVANE_REQUIRE_PG is set) a PostgreSQL row
    // without a server; returns false then.
    static bool backendAvailable(const QString &backend);

    static bool postgresConfigured();
    // A fresh, empty server database; returns its name.
    static QString createServerDatabase();
    // Runs one statement as the test server's user on that database.
    static bool runOnServerDatabase(const QString &database, const QString &statement);
    // A new login role of the server, with no rights of its own; dropped
    // with the test's databases. The password is the test's own constant.
    static QString createServerRole(const QString &password);

    // Points the preferences at a fresh database of that backend and opens
    // "MASTER" through DBHandler.
    static bool openFreshMaster(const QString &backend);
    // Points the preferences at that existing database (a file path or a
    // server database name) and opens "MASTER" on it.
    static bool openMaster(const QString &backend, const QString &databaseName);
    // The database "MASTER" was opened on by the calls above.
    static QString masterDatabaseName();
    static void pointPreferencesAtServer(const QString &databaseName);
    static QSqlDatabase master();
    static void closeMaster();
    static QString freshSQLitePath();
    // A new database file with its tables and reserved rows, as "Create..."
    // makes one, in place of any file there: a file of no bytes is no
    // database until the user agrees.
    static bool createSQLiteFile(const QString &path);
};

#define QUORVANE_REQUIRE_BACKEND(backend)                 \
    do {                                                  \
        if (!TestDatabase::backendAvailable(backend))     \
            return;                                       \
    } while (false)
