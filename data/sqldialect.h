#pragma once

#include "sqlstatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

struct DBIndex;
struct DBTable;

// The one place that knows how SQLite and PostgreSQL differ for this program.
class SqlDialect
{
public:
    enum Kind { SQLite, PostgreSQL };

    static Kind of(const QSqlDatabase &db);
    static QString driverName(Kind kind);
    // The Debian package that installs that driver.
    static QString driverPackage(Kind kind);

    // How long a statement waits for another program's lock on an SQLite
    // file before it fails: a backup or sync tool holds one for a moment.
    static constexpr int BusyTimeoutMs = 5000;
    // A server that does not answer holds whoever waits on it: a connection
    // that is not made within this many seconds is given up (a reconnect
    // while the server is away tries again later), and one whose data stays
    // unacknowledged this long, or that stops answering the probes of an
    // idle connection, is closed (the host is gone), so that a write is kept.
    static constexpr int ServerConnectTimeoutSeconds = 3;
    static constexpr int ServerUnacknowledgedMs = 5000;
    // The options every connection of that kind opens with.
    static QString connectOptions(Kind kind);
    // Sets up a connection that only reads, once it is open. Each background
    // read opens a connection of its own, whose page cache starts empty: on
    // SQLite it reads the file through a memory map, from the system's cache,
    // instead of copying each page it needs into its own cache first (most of
    // a read on a large library, more still while several run at once). The
    // map covers a library of this size; what lies beyond it is read as
    // before, and so is everything where the setting does not take. A setting
    // of the connection, it is not counted among the program's statements.
    static constexpr qint64 ReaderMapBytes = 256 * 1024 * 1024;
    static void setUpForReads(QSqlDatabase db);
    // Begins a transaction that is going to write. On SQLite it takes the
    // write lock at once, while the busy wait still applies: a transaction
    // that has read first is refused another program's lock without waiting.
    static bool beginWriteTransaction(QSqlDatabase db, QSqlError *error = nullptr);
    // End it. A refusal carries the database's own error code, as a refused
    // statement does, so that a full disk at the commit reads as one: the
    // SQLite driver's own commit drops the code, so SQLite's transactions end
    // with a statement of their own. PostgreSQL's driver keeps the code, and
    // tells a commit from the rollback that a failed transaction gets
    // instead, which a plain "commit" statement reports as done.
    static bool commitTransaction(QSqlDatabase db, QSqlError *error = nullptr);
    static bool rollbackTransaction(QSqlDatabase db);

    // What a refused statement says about the database, as far as the
    // program's next step depends on it.
    enum class Trouble {
        None,
        DiskFull,    // no room left for the file or the server's data
        InUse,       // another program holds a lock on it
        ServerGone,  // the connection to the server is lost
        ReadOnly,    // it may be read but not changed
        WriteFailed, // the disk or the system failed the write
        FileMoved,   // the open file was moved, deleted or replaced: its path names it no more
        Damaged,     // its content cannot be read: not a database, or broken
        Other,       // the statement itself is wrong, or a rule refused it
    };
    static Trouble troubleOf(Kind kind, const QSqlError &error);
    // Why a server refused the connection or the statements of its opening,
    // as far as the user can act on it.
    enum class Refusal {
        None,           // not a refusal the user can act on
        Unreachable,    // no server answers at that address (stopped, wrong host or port)
        NoSuchDatabase, // the server has no database of that name
        LoginRefused,   // the user name or the password is wrong
        NoRights,       // the user may not connect to the database or use its tables
    };
    static Refusal serverRefusalOf(const QSqlError &error);
    // Trouble that passes without a change to the program's data: a write
    // refused for it succeeds later as it is.
    static bool isPassing(Trouble trouble);

    // Column declarations are written for SQLite; PostgreSQL gets the nearest types.
    static QString columnDeclaration(Kind kind, const QString &sqliteDeclaration);
    static QString createTableStatement(Kind kind, const DBTable &table);
    static QStringList createIndexStatements(Kind kind, const DBTable &table);
    static QString createIndexWhenMissingStatement(Kind kind, const QString &table, const DBIndex &index);
    static QString addColumnStatement(Kind kind, const QString &table, const QString &column,
                                      const QString &sqliteDeclaration);

    // Catalogue queries: a count of matching tables, of all tables, and the
    // column names of a table.
    static SqlStatement tableCountQuery(Kind kind, const QString &table);
    // A count of the indexes of that name, whoever made them.
    static SqlStatement indexCountQuery(Kind kind, const QString &index);
    static SqlStatement allTablesCountQuery(Kind kind);
    static SqlStatement columnNamesQuery(Kind kind, const QString &table);
    // A text column's longest text, where the database enforces one (only
    // PostgreSQL does: SQLite's declared lengths bind nothing), and the
    // statements that give a stored column the declaration of the schema.
    static bool enforcesTextLength(Kind kind) { return kind == PostgreSQL; }
    static SqlStatement textColumnLengthQuery(const QString &table, const QString &column);
    static QString changeColumnTypeStatement(const QString &table, const QString &column,
                                             const QString &sqliteDeclaration);
    static bool sameColumnName(Kind kind, const QString &stored, const QString &wanted);

    // After rows with explicit ids, so that generated ids continue above them.
    static bool syncIdentityAfterExplicitIds(QSqlDatabase db, const QString &table);

    // The LIKE operator that ignores letter case, as SQLite's plain LIKE does.
    static QString caseInsensitiveLike(const QSqlDatabase &db);
    // A LIKE pattern that finds the text literally anywhere: its own wildcards
    // are escaped; use it with likeEscape() after the placeholder.
    static QString literalContainsPattern(const QString &text);
    static QString likeEscape();

    // LIKE that ignores letter case (SQLite's like does, PostgreSQL's does not).
    static QString caseInsensitiveLike(Kind kind);
    // Appended to an insert into a table with an id column: where the driver
    // does not report the new row's id, the statement returns it.
    static QString returningId(const QSqlDatabase &db);
    // Null placement after an order term, as SQLite sorts by default (nulls
    // smallest), so that both backends list rows in the same order.
    static QString nullsOrder(Kind kind, bool descending);
    // " order by" the terms (each an expression, "desc" after it for a
    // falling order), nulls placed as SQLite places them, then the row id
    // column: rows equal in every term come in the order they were stored,
    // on either backend, rather than in whatever order a plan reads them.
    static QString orderBy(Kind kind, const QStringList &terms, const QString &rowIdColumn);
    // Those terms and the row id column alone, joined: an index's columns
    // in that order.
    static QString orderTerms(Kind kind, const QStringList &terms, const QString &rowIdColumn);
    // What an index's parentheses hold on that backend.
    static QString indexColumns(Kind kind, const DBIndex &index);
    // A column in a term that no index should serve: SQLite, without
    // statistics, would rather walk an index that holds nearly every task
    // (live rows, open tasks) than a narrow one of another term.
    static QString unindexed(Kind kind, const QString &column);
    // Tests of a numeric column for "no value": SQLite rows may hold '' there,
    // PostgreSQL rejects comparing a number with ''.
    static QString isEmptyNumber(Kind kind, const QString &column);
    // "The column holds the bound value", true for NULL against NULL.
    // Both are guards of a write beside the rows' uids, which no index of
    // the guarded column serves: SQLite, without statistics, would rather
    // walk one (a project's every task) than the uids'. A numeric column is
    // compared as it is, as its affinity turns the bound text into a number.
    static QString holdsValue(Kind kind, const QString &table, const QString &column);
    // "The column holds no value": NULL, or the empty text where the column
    // can hold one (every column on SQLite, text columns on PostgreSQL).
    static QString holdsNoValue(Kind kind, const QString &table, const QString &column);
    static QString isPresentNumber(Kind kind, const QString &column);

    // The value to bind for a column of the schema: an empty text in a numeric
    // column stays '' on SQLite and becomes NULL on PostgreSQL, which accepts
    // no text there.
    static QVariant boundValueForColumn(Kind kind, const QString &table, const QString &column, const QVariant &value);

    // A subquery that lists the texts of one bound value, for "in (...)";
    // textList() gives the value to bind (a JSON array).
    static QString textListSubquery(Kind kind);
    static QString textList(const QStringList &texts);

    // The first word of a statement; only it is read, as a statement can
    // carry a long list of values.
    static QStringRef verbOf(const QString &text);
    // PostgreSQL prepares queries and row writes only, not schema changes:
    // these are the statements that stay prepared on either backend.
    static bool isPreparable(const QString &text);

    // Table and column names that reach SQL text must be plain identifiers.
    static bool isPlainIdentifier(const QString &name);
};
