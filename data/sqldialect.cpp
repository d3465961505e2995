/*
 * Gathers the differences between SQLite and PostgreSQL, so that the rest of the program can write
 * one kind of SQL. Functions that act on a connection derive the kind from its driver; the others
 * take the kind and return statement text or fragments to be put together. Table definitions are
 * written in SQLite's terms and translated for PostgreSQL. Errors of both databases are reduced to
 * common Trouble values, and the comparison and ordering helpers make PostgreSQL treat nulls and
 * empty values as SQLite does.
 */
#include "sqldialect.h"

#include "dbschema.h"
#include "sqlrunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>

// Any driver other than QPSQL counts as SQLite, including that of an invalid connection.
SqlDialect::Kind SqlDialect::of(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? PostgreSQL : SQLite;
}

QString SqlDialect::driverName(Kind kind)
{
    return kind == PostgreSQL ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

QString SqlDialect::driverPackage(Kind kind)
{
    return kind == PostgreSQL ? QStringLiteral("libqt5sql5-psql") : QStringLiteral("libqt5sql5-sqlite");
}

QString SqlDialect::connectOptions(Kind kind)
{
    if (kind == SQLite)
        return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    // After 10 idle seconds the connection is probed every 2 seconds, and 3 unanswered probes end
    // it, so a vanished server is noticed in about 16 seconds. The last option, in milliseconds,
    // does the same for sent data that nobody acknowledges.
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=10;keepalives_interval=2;"
                          "keepalives_count=3;tcp_user_timeout=%2")
        .arg(ServerConnectTimeoutSeconds)
        .arg(ServerUnacknowledgedMs);
}

void SqlDialect::setUpForReads(QSqlDatabase db)
{
    if (of(db) == SQLite && db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("pragma mmap_size=%1").arg(ReaderMapBytes));
}

bool SqlDialect::beginWriteTransaction(QSqlDatabase db, QSqlError *error)
{
    if (of(db) != SQLite) {
        const bool begun = db.transaction();
        if (!begun && error)
            *error = db.lastError();
        return begun;
    }
    if (!db.isOpen())
        return false;
    // The driver's own begin is deferred; its commit and rollback end this one.
    QSqlQuery begin(db);
    // IMMEDIATE takes the write lock now, so a rival writer shows up here, before any work is
    // done, and not at the first write, where a transaction that has already read may be unable to
    // go on.
    const bool begun = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun && error)
        *error = begin.lastError();
    return begun;
}

bool SqlDialect::commitTransaction(QSqlDatabase db, QSqlError *error)
{
    bool committed = false;
    QSqlError refusal;
    if (of(db) != SQLite) {
        committed = db.commit();
        refusal = db.lastError();
    } else if (db.isOpen()) {
        // The transaction was begun as a plain statement, behind the driver's back, so it is ended
        // as one too.
        QSqlQuery commit(db);
        committed = commit.exec(QStringLiteral("COMMIT"));
        refusal = commit.lastError();
    }
    // A success leaves the caller's error as it was.
    if (!committed && error)
        *error = refusal;
    return committed;
}

bool SqlDialect::rollbackTransaction(QSqlDatabase db)
{
    if (of(db) != SQLite)
        return db.rollback();
    // After a refused commit SQLite may have rolled back already; this one then fails, harmlessly.
    return db.isOpen() && QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

SqlDialect::Trouble SqlDialect::troubleOf(Kind kind, const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return Trouble::None;
    const QString code = error.nativeErrorCode();
    if (kind == SQLite) {
        // Primary result codes; an extended code keeps its primary one in the low byte.
        bool numeric = false;
        const int extended = code.toInt(&numeric);
        // 517, for example, is 2 * 256 + 5 and so counts as 5, a busy database.
        const int primary = extended & 0xff;
        if (!numeric)
            return Trouble::Other;
        // SQLITE_READONLY_DBMOVED: SQLite writes no journal beside a file
        // whose path names another file now, until the program opens it anew.
        if (extended == 1032)
            return Trouble::FileMoved;
        switch (primary) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
        case 15: // SQLITE_PROTOCOL
            return Trouble::InUse;
        case 8: // SQLITE_READONLY
            return Trouble::ReadOnly;
        case 7:  // SQLITE_NOMEM
        case 10: // SQLITE_IOERR
        case 14: // SQLITE_CANTOPEN
            return Trouble::WriteFailed;
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return Trouble::Damaged;
        case 13: // SQLITE_FULL
            return Trouble::DiskFull;
        default:
            return Trouble::Other;
        }
    }
    // PostgreSQL's SQLSTATE; a lost connection leaves none.
    if (code.isEmpty() || error.type() == QSqlError::ConnectionError || code.startsWith(QLatin1String("08"))
        || code.startsWith(QLatin1String("57P")))
        return Trouble::ServerGone;
    // Tested before the whole class 53 below, which would turn a full disk into a plain failed
    // write.
    if (code == QLatin1String("53100"))
        return Trouble::DiskFull;
    if (code.startsWith(QLatin1String("53")) || code.startsWith(QLatin1String("58")))
        return Trouble::WriteFailed;
    if (code == QLatin1String("25006"))
        return Trouble::ReadOnly;
    // Serialization failure, deadlock and lock not available: another transaction was in the way,
    // and a later attempt can succeed.
    if (code == QLatin1String("40001") || code == QLatin1String("40P01") || code == QLatin1String("55P03"))
        return Trouble::InUse;
    if (code.startsWith(QLatin1String("XX")))
        return Trouble::Damaged;
    return Trouble::Other;
}

SqlDialect::Refusal SqlDialect::serverRefusalOf(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return Refusal::None;
    // A refused statement carries its SQLSTATE; a refused connection only
    // the client library's text, which names the cause in these words.
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("42501"))
        return Refusal::NoRights;
    if (code == QLatin1String("3D000"))
        return Refusal::NoSuchDatabase;
    if (code == QLatin1String("28P01") || code == QLatin1String("28000"))
        return Refusal::LoginRefused;
    // A statement that failed with any other code did reach the server, so its text is not
    // searched for the words below.
    if (!code.isEmpty() && error.type() != QSqlError::ConnectionError)
        return Refusal::None;
    const QString text = error.databaseText();
    const auto says = [&text](const char *words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // The database is asked for first, as "does not exist" also appears in the message about an
    // unknown role, which counts as a refused login.
    if (says("does not exist") && says("database"))
        return Refusal::NoSuchDatabase;
    if (says("password authentication failed") || says("no password supplied") || says("authentication failed")
        || (says("role") && says("does not exist")))
        return Refusal::LoginRefused;
    if (says("permission denied") || says("not permitted to log in") || says("no pg_hba.conf entry"))
        return Refusal::NoRights;
    // This comes last because refused logins and unknown databases arrive as connection errors
    // too; a connection error whose words matched nothing above counts as unreachable.
    if (error.type() == QSqlError::ConnectionError || says("could not connect") || says("connection refused")
        || says("could not translate host name") || says("timeout expired") || says("no route to host")
        || says("network is unreachable"))
        return Refusal::Unreachable;
    return Refusal::None;
}

// True for troubles that may go away by themselves or once the surroundings change, so that trying
// again makes sense.
bool SqlDialect::isPassing(Trouble trouble)
{
    // A read-only file stays so until someone changes its rights: its writes
    // fail as they come, as the start-up refuses such a file at once.
    switch (trouble) {
    // Each value is listed and there is no default, so that a compiler can warn when a new one is
    // added; the return after the switch covers values outside the enum.
    case Trouble::DiskFull:
    case Trouble::InUse:
    case Trouble::ServerGone:
    case Trouble::WriteFailed:
    case Trouble::FileMoved:
        return true;
    case Trouble::None:
    case Trouble::ReadOnly:
    case Trouble::Damaged:
    case Trouble::Other:
        return false;
    }
    return false;
}

QString SqlDialect::columnDeclaration(Kind kind, const QString &sqliteDeclaration)
{
    if (kind == SQLite)
        return sqliteDeclaration;
    // Compared as a whole, since serial replaces the type and the autoincrement together; another
    // spelling or spacing would fall through to the mappings, which leave it unchanged.
    if (sqliteDeclaration == QLatin1String("integer not null primary key autoincrement"))
        return QStringLiteral("serial primary key");
    struct TypeMapping
    {
        QRegularExpression sqliteType;
        QString postgresType;
    };
    // Dates are stored texts; fixed-width chars would pad; numbers keep their
    // plain text form as double precision, as SQLite's numeric affinity does.
    static const QList<TypeMapping> mappings = {
        {QRegularExpression(QStringLiteral("^datetime\\b")), QStringLiteral("text")},
        {QRegularExpression(QStringLiteral("^(character|char)\\((\\d+)\\)")), QStringLiteral("varchar(\\2)")},
        {QRegularExpression(QStringLiteral("^number\\(\\d+(,\\d+)?\\)")), QStringLiteral("double precision")},
        {QRegularExpression(QStringLiteral("^blob\\b")), QStringLiteral("bytea")},
    };
    QString declaration = sqliteDeclaration;
    // The patterns are anchored at the start, so just the leading type changes and the constraints
    // after it stay: "char(36) not null" becomes "varchar(36) not null", and "number(10,2) default
    // 0" becomes "double precision default 0".
    for (const TypeMapping &mapping : mappings)
        declaration.replace(mapping.sqliteType, mapping.postgresType);
    return declaration;
}

QString SqlDialect::createTableStatement(Kind kind, const DBTable &table)
{
    QStringList columns;
    for (const DBColumn &column : table.columns)
        columns << column.name + QLatin1Char(' ') + columnDeclaration(kind, column.declaration);
    // Only the closing bracket is added here, so createPrefix has to end with the opening one.
    return table.createPrefix + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList SqlDialect::createIndexStatements(Kind kind, const DBTable &table)
{
    QStringList statements;
    for (const DBIndex &index : table.indexes) {
        statements << QStringLiteral("create index %1 on %2(%3)")
                          .arg(index.name, table.name, indexColumns(kind, index));
    }
    return statements;
}

QString SqlDialect::createIndexWhenMissingStatement(Kind kind, const QString &table, const DBIndex &index)
{
    // Takes its columns from the same helper as createIndexStatements, so an index added later
    // equals one made with its table.
    return QStringLiteral("create index if not exists %1 on %2(%3)").arg(index.name, table, indexColumns(kind, index));
}

QString SqlDialect::addColumnStatement(Kind kind, const QString &table, const QString &column,
                                       const QString &sqliteDeclaration)
{
    return QStringLiteral("alter table %1 add column %2 %3")
        .arg(table, column, columnDeclaration(kind, sqliteDeclaration));
}

SqlStatement SqlDialect::tableCountQuery(Kind kind, const QString &table)
{
    // PostgreSQL stores unquoted names in lower case and compares catalog texts exactly, so the
    // bound name is lowered; SQLite keeps names as they were created, and the name must match that
    // spelling.
    if (kind == PostgreSQL) {
        return SqlStatement(QStringLiteral("select count(*) from information_schema.tables "
                                           "where table_schema = current_schema() and table_name = ?"),
                            {table.toLower()});
    }
    return SqlStatement(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"), {table});
}

SqlStatement SqlDialect::indexCountQuery(Kind kind, const QString &index)
{
    if (kind == PostgreSQL) {
        return SqlStatement(QStringLiteral("select count(*) from pg_indexes "
                                           "where schemaname = current_schema() and indexname = ?"),
                            {index.toLower()});
    }
    return SqlStatement(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=?"), {index});
}

SqlStatement SqlDialect::allTablesCountQuery(Kind kind)
{
    if (kind == PostgreSQL) {
        return SqlStatement(QStringLiteral("select count(*) from information_schema.tables "
                                           "where table_schema = current_schema()"));
    }
    // Once a table with autoincrement exists, this also counts SQLite's own sqlite_sequence.
    return SqlStatement(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table'"));
}

SqlStatement SqlDialect::columnNamesQuery(Kind kind, const QString &table)
{
    if (kind == PostgreSQL) {
        return SqlStatement(QStringLiteral("select column_name from information_schema.columns "
                                           "where table_schema = current_schema() and table_name = ? "
                                           "order by ordinal_position"),
                            {table.toLower()});
    }
    return SqlStatement(QStringLiteral("select name from pragma_table_info(?)"), {table});
}

SqlStatement SqlDialect::textColumnLengthQuery(const QString &table, const QString &column)
{
    // For PostgreSQL alone: a varchar(36) column gives 36, a text column gives null.
    return SqlStatement(QStringLiteral("select character_maximum_length from information_schema.columns "
                                       "where table_schema = current_schema() and table_name = ? and column_name = ?"),
                        {table.toLower(), column.toLower()});
}

QString SqlDialect::changeColumnTypeStatement(const QString &table, const QString &column,
                                              const QString &sqliteDeclaration)
{
    // The declaration is translated whole, so it should hold a type without constraints: "type"
    // accepts no "not null" after it.
    return QStringLiteral("alter table %1 alter column %2 type %3")
        .arg(table, column, columnDeclaration(PostgreSQL, sqliteDeclaration));
}

bool SqlDialect::sameColumnName(Kind kind, const QString &stored, const QString &wanted)
{
    // PostgreSQL folds unquoted names to lower case.
    return stored.compare(wanted, kind == PostgreSQL ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

bool SqlDialect::syncIdentityAfterExplicitIds(QSqlDatabase db, const QString &table)
{
    if (of(db) != PostgreSQL)
        return true; // SQLite's autoincrement already continues above the largest id
    // Rows inserted with explicit ids do not advance the sequence, so the next generated id could
    // collide. With a largest id of 41 the next one becomes 42. In an empty table max(id) is null,
    // which greatest() skips, leaving 1, as setval refuses 0. The table name is placed into the
    // text and not bound.
    return SqlRunner::exec(db, SqlStatement(QStringLiteral(
        "select setval(pg_get_serial_sequence('%1', 'id'), greatest((select max(id) from %1), 1))").arg(table)));
}

QStringRef SqlDialect::verbOf(const QString &text)
{
    // The result points into text, so the caller's string must outlive it; a temporary would leave
    // it dangling.
    const QStringRef trimmed = QStringRef(&text).trimmed();
    int end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    return trimmed.left(end);
}

bool SqlDialect::isPreparable(const QString &text)
{
    static const QStringList verbs = {QStringLiteral("select"), QStringLiteral("with"), QStringLiteral("values"),
                                      QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("delete")};
    const QStringRef verb = verbOf(text);
    for (const QString &candidate : verbs) {
        if (verb.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool SqlDialect::isPlainIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

QString SqlDialect::caseInsensitiveLike(const QSqlDatabase &db)
{
    // SQLite's like already ignores case, though for ASCII letters alone unless extended;
    // PostgreSQL's does not.
    return of(db) == PostgreSQL ? QStringLiteral("ilike") : QStringLiteral("like");
}

QString SqlDialect::caseInsensitiveLike(Kind kind)
{
    return kind == PostgreSQL ? QStringLiteral("ilike") : QStringLiteral("like");
}

QString SqlDialect::returningId(const QSqlDatabase &db)
{
    // Starts with a space, so that it can be appended straight to an insert.
    return of(db) == PostgreSQL ? QStringLiteral(" returning id") : QString();
}

QString SqlDialect::nullsOrder(Kind kind, bool descending)
{
    if (kind != PostgreSQL)
        return QString();
    // SQLite sorts null below every value, PostgreSQL above. Nulls first when ascending and last
    // when descending gives PostgreSQL SQLite's order.
    return descending ? QStringLiteral(" nulls last") : QStringLiteral(" nulls first");
}

QString SqlDialect::orderTerms(Kind kind, const QStringList &terms, const QString &rowIdColumn)
{
    static const QLatin1String Descending(" desc");
    QStringList placed;
    for (const QString &term : terms) {
        // The direction is read from the end of the term. For PostgreSQL the terms "prio desc" and
        // "name" with the row id "id" become "prio desc nulls last, name nulls first, id"; for
        // SQLite nothing is added to them.
        const bool descending = term.endsWith(Descending, Qt::CaseInsensitive);
        placed << term + nullsOrder(kind, descending);
    }
    // The row id settles ties, so equal rows keep one order from query to query.
    placed << rowIdColumn;
    return placed.join(QStringLiteral(", "));
}

QString SqlDialect::orderBy(Kind kind, const QStringList &terms, const QString &rowIdColumn)
{
    return QStringLiteral(" order by ") + orderTerms(kind, terms, rowIdColumn);
}

QString SqlDialect::indexColumns(Kind kind, const DBIndex &index)
{
    if (index.order.isEmpty())
        return index.columns;
    // Built by the same function as the order by clause, null placement included: an index whose
    // order differs from the query's cannot spare the database the sort.
    return index.columns + QStringLiteral(", ") + orderTerms(kind, index.order, index.orderRowId);
}

QString SqlDialect::unindexed(Kind kind, const QString &column)
{
    // A unary plus makes the column an expression, which keeps SQLite from using an index on it
    // for this condition. It also takes away the column's affinity, which matters in holdsValue.
    return kind == SQLite ? QLatin1Char('+') + column : column;
}

QString SqlDialect::isEmptyNumber(Kind kind, const QString &column)
{
    // SQLite can hold an empty text in a numeric column, while PostgreSQL raises an error when a
    // number is compared with ''.
    if (kind == PostgreSQL)
        return QStringLiteral("(%1 is null)").arg(column);
    return QStringLiteral("(%1 is null or %1='')").arg(column);
}

QString SqlDialect::isPresentNumber(Kind kind, const QString &column)
{
    if (kind == PostgreSQL)
        return QStringLiteral("%1 is not null").arg(column);
    // Unlike isEmptyNumber this has no outer brackets, so a "not" in front would apply to the
    // first half alone.
    return QStringLiteral("%1 is not null and %1 <> ''").arg(column);
}

namespace {
bool isNumericColumn(const QString &table, const QString &column)
{
    const DBTable *definition = DBSchema::table(table);
    // Unknown tables, like unknown columns below, count as not numeric.
    if (!definition)
        return false;
    static const QRegularExpression numeric(QStringLiteral("^(integer|int|number)\\b"));
    for (const DBColumn &candidate : definition->columns) {
        if (candidate.name.compare(column, Qt::CaseInsensitive) == 0)
            return numeric.match(candidate.declaration).hasMatch();
    }
    return false;
}
} // namespace

QVariant SqlDialect::boundValueForColumn(Kind kind, const QString &table, const QString &column, const QVariant &value)
{
    // Only an empty, non-null value meant for PostgreSQL goes on. It becomes null for a numeric
    // column, which cannot take '', and stays '' for a text column.
    if (kind != PostgreSQL || value.isNull() || !value.toString().isEmpty())
        return value;
    return isNumericColumn(table, column) ? QVariant(QVariant::String) : value;
}

QString SqlDialect::holdsValue(Kind kind, const QString &table, const QString &column)
{
    // Both forms treat null as equal to null; with "=" a bound null would match no row.
    if (kind == PostgreSQL)
        return column + QStringLiteral(" is not distinct from ?");
    // A numeric column's affinity turns the bound text the lists read into
    // the stored number: the comparison needs the column itself.
    return (isNumericColumn(table, column) ? column : unindexed(kind, column)) + QStringLiteral(" is ?");
}

QString SqlDialect::holdsNoValue(Kind kind, const QString &table, const QString &column)
{
    // A numeric column cannot hold '' there, so testing for null is enough, and comparing with ''
    // would fail.
    if (kind == PostgreSQL && isNumericColumn(table, column))
        return QStringLiteral("%1 is null").arg(column);
    return QStringLiteral("(%1 is null or %1 = '')").arg(unindexed(kind, column));
}

QString SqlDialect::literalContainsPattern(const QString &text)
{
    QString escaped = text;
    // The backslash goes first; later it would double the ones added for % and _. "50%_a" becomes
    // "%50\%\_a%".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString SqlDialect::textListSubquery(Kind kind)
{
    // Both variants name their column value and take a single parameter, the JSON array from
    // textList, so the statement text stays the same for any number of texts. An empty list gives
    // "[]" and thus no rows.
    return kind == PostgreSQL ? QStringLiteral("select value from json_array_elements_text(?::json)")
                              : QStringLiteral("select value from json_each(?)");
}

QString SqlDialect::textList(const QStringList &texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

QString SqlDialect::likeEscape()
{
    // Must follow a like that uses literalContainsPattern: SQLite has no escape character by
    // default and would take the backslashes literally.
    return QStringLiteral(" escape '\\'");
}
