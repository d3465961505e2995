/*
 * Brings a database of an earlier version up to the current schema and refuses one whose version
 * is unknown or newer. upgradeSchema first judges the stored version, then works in one
 * transaction: it runs the steps of the versions still to come, restores lost change log tables,
 * compares the result with DBSchema, and finally adds indexes and widens name columns. The steps
 * are functions grouped by version; they look for tables and columns before adding them, so parts
 * that already exist are no obstacle. A failure at any stage returns before the commit.
 */
#include "dbhandler.h"

#include "dbschema.h"
#include "itemname.h"
#include "logging.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "xahelper.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {
using StorageNames::VersionKey;

using ColumnDeclaration = QPair<QString, QString>;

// A column that an upgrade adds when it is missing, with the further columns
// and indexes that come with it.
struct AddedColumn
{
    QString table;
    // The absence of this one column triggers the whole entry. If it exists, moreColumns and
    // indexes are skipped without being looked at.
    QString column;
    QString declaration;
    QList<ColumnDeclaration> moreColumns;
    QStringList indexes;
};

using UpgradeStep = std::function<bool(DBHandler &, QSqlDatabase)>;

bool run(QSqlDatabase db, const QString &statement)
{
    return SqlRunner::exec(db, SqlStatement(statement));
}

// Nothing runs here; the returned step does the work when applyVersionSteps calls it. The list is
// captured by value because the callers pass temporaries.
UpgradeStep addColumns(const QList<AddedColumn> &columns)
{
    return [columns](DBHandler &handler, QSqlDatabase db) {
        const SqlDialect::Kind kind = SqlDialect::of(db);
        for (const AddedColumn &added : columns) {
            // A table lost altogether is named by the schema check after the steps.
            if (handler.checkColumnExists(db, added.table, added.column) || !handler.checkTableExists(db, added.table))
                continue;
            // Columns come before indexes, as an index may cover a column added in the same entry:
            // review_dt has to exist before aiprojects_review_dt can be created.
            QStringList statements = {
                SqlDialect::addColumnStatement(kind, added.table, added.column, added.declaration)};
            for (const ColumnDeclaration &more : added.moreColumns)
                statements << SqlDialect::addColumnStatement(kind, added.table, more.first, more.second);
            statements << added.indexes;
            for (const QString &statement : statements) {
                if (!run(db, statement))
                    return false;
            }
        }
        return true;
    };
}

bool createTable(QSqlDatabase db, const DBTable &table)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    if (!run(db, SqlDialect::createTableStatement(kind, table)))
        return false;
    for (const QString &statement : SqlDialect::createIndexStatements(kind, table)) {
        if (!run(db, statement))
            return false;
    }
    return true;
}

// The name must be one that DBSchema lists, because the lookup result is dereferenced. An existing
// table is left alone, whatever its columns.
UpgradeStep createTableWhenMissing(const QString &name)
{
    return [name](DBHandler &handler, QSqlDatabase db) {
        return handler.checkTableExists(db, name) || createTable(db, *DBSchema::table(name));
    };
}

// The manual order table as older versions made it; version 5 adds its
// remaining columns at the end.
DBTable olderSortingTable()
{
    // Written out here rather than taken from DBSchema, so that AITYPE is still absent when the
    // steps to version 5 run. Its absence is what makes them add AI_FROM, AI_TILL and the three
    // indexes.
    return {QStringLiteral("aiitemsorting"),
            QStringLiteral("create table if not exists aiitemsorting("),
            {{QStringLiteral("id"), QStringLiteral("integer not null primary key autoincrement")},
             {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
             {QStringLiteral("aiprojects_uid"), QStringLiteral("varchar(200)")},
             {QStringLiteral("super_uid"), QStringLiteral("varchar(200)")},
             {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
             {QStringLiteral("sorting"), QStringLiteral("number(9)")}},
            {{QStringLiteral("aiitemsorting_manualOrder"), QStringLiteral("aiprojects_uid, super_uid, uid")}}};
}

// The order matters: the first step may add repeat_dt to aiitems, and the second one then reads
// that column while converting dates.
QList<UpgradeStep> stepsToVersion2()
{
    const QString aiprojects = QStringLiteral("aiprojects");
    const QString aicontexts = QStringLiteral("aicontexts");
    const QString aiitems = QStringLiteral("aiitems");
    return {
        addColumns({
            {aiprojects, QStringLiteral("task_protectionlevel"), QStringLiteral("int default null"), {}},
            {aiprojects, QStringLiteral("review_dt"), QStringLiteral("datetime default null"), {},
             {QStringLiteral("create index aiprojects_review_dt on aiprojects(review_dt)")}},
            {aiprojects, QStringLiteral("created_dt"), QStringLiteral("datetime default null"), {}},
            {aiprojects, QStringLiteral("modified_dt"), QStringLiteral("datetime default null"), {}},
            {aiprojects, QStringLiteral("custom_icon_id"), QStringLiteral("integer default null"), {}},
            {aiprojects, QStringLiteral("defaults_behaviour"), QStringLiteral("integer default 0"), {}},
            {aicontexts, QStringLiteral("status"), QStringLiteral("integer"), {}},
            {aicontexts, QStringLiteral("created_dt"), QStringLiteral("datetime default null"), {}},
            {aicontexts, QStringLiteral("modified_dt"), QStringLiteral("datetime default null"), {}},
            {QStringLiteral("aiitemcontext"), QStringLiteral("deleted_flag"), QStringLiteral("int default null"), {},
             {QStringLiteral("create index aiitemcontext_deleted_flag on aiitemcontext(deleted_flag)")}},
            {QStringLiteral("aiprojectcontext"), QStringLiteral("deleted_flag"), QStringLiteral("int default null"), {},
             {QStringLiteral("create index aiprojectcontext_deleted_flag on aiprojectcontext(deleted_flag)")}},
            {aiitems, QStringLiteral("repeat_super_uid"), QStringLiteral("varchar(200)"), {}},
            {aiitems, QStringLiteral("repeat_dt"), QStringLiteral("datetime default null"), {}},
        }),
        [aiitems](DBHandler &handler, QSqlDatabase db) {
            // A missing table is no failure at this point; missingSchemaParts names it later,
            // which gives the caller Incomplete instead of NotAccessible.
            if (!handler.checkTableExists(db, aiitems))
                return true;
            for (const char *column : {"review_dt", "repeat_dt", "start_dt", "end_dt"}) {
                if (!handler.fixupDateTimeColumn(db, aiitems, QString::fromLatin1(column)))
                    return false;
            }
            return handler.fixupDurationColumn(db, aiitems, QStringLiteral("duration"));
        },
        [](DBHandler &handler, QSqlDatabase db) {
            // A missing table has no id column either, so this one test covers both cases.
            return handler.checkColumnExists(db, QStringLiteral("aisyncdispatch"), QStringLiteral("id"))
                || createTable(db, *DBSchema::table(QStringLiteral("aisyncdispatch")));
        },
        addColumns({{QStringLiteral("aiattachments"), QStringLiteral("informonprogress"),
                     QStringLiteral("varchar(200) default null"), {}}}),
        [](DBHandler &handler, QSqlDatabase db) {
            return handler.checkColumnExists(db, QStringLiteral("aisyncmembers"), QStringLiteral("id"))
                || createTable(db, *DBSchema::table(QStringLiteral("aisyncmembers")));
        },
        [](DBHandler &handler, QSqlDatabase db) {
            return handler.checkTableExists(db, QStringLiteral("aiitemsorting")) || createTable(db, olderSortingTable());
        },
    };
}

QList<UpgradeStep> stepsToVersion3()
{
    const QString progress = QStringLiteral("aiitemprogress");
    // itemuid stands for the pair: progresspercent and the index are added only where itemuid was
    // missing.
    return {addColumns({{progress, QStringLiteral("itemuid"), QStringLiteral("varchar(200) default null"),
                         {{QStringLiteral("progresspercent"), QStringLiteral("int")}},
                         {QStringLiteral("create index aiitemprogress_itemuid on aiitemprogress(itemuid)")}}})};
}

// created_dt comes with the other record-keeping columns of the table.
AddedColumn recordKeepingColumns(const QString &table)
{
    const QString date = QStringLiteral("datetime default null");
    // The table name fills both the index name and its target: aiattachments gives "create index
    // aiattachments_deleted_flag on aiattachments(deleted_flag)".
    return {table, QStringLiteral("created_dt"), date,
            {{QStringLiteral("modified_dt"), date}, {QStringLiteral("deleted_dt"), date},
             {QStringLiteral("deleted_flag"), QStringLiteral("int default null")}},
            {QStringLiteral("create index %1_deleted_flag on %1(deleted_flag)").arg(table)}};
}

QList<UpgradeStep> stepsToVersion4()
{
    // The two tables at the end are created from the current DBSchema definition. A step of a
    // later version that extends them must therefore accept columns that are already there, as
    // addColumns does.
    return {
        addColumns({
            {QStringLiteral("aicontexts"), QStringLiteral("custom_icon_id"), QStringLiteral("integer default null"), {}},
            {QStringLiteral("aiitems"), QStringLiteral("kanban_uid"), QStringLiteral("varchar(200) default null"), {},
             {QStringLiteral("create index aiitems_kanban_uid on aiitems(kanban_uid)")}},
            recordKeepingColumns(QStringLiteral("aiitemprogress")),
            recordKeepingColumns(QStringLiteral("aiattachments")),
        }),
        createTableWhenMissing(QStringLiteral("aiitemdependencies")),
        createTableWhenMissing(QStringLiteral("aikanbanstreams")),
    };
}

QList<UpgradeStep> stepsToVersion5()
{
    const QString sorting = QStringLiteral("aiitemsorting");
    // Rows that exist when AITYPE is added take its default 'P', while AI_FROM and AI_TILL have no
    // default and start as NULL.
    return {addColumns({{sorting, QStringLiteral("AITYPE"), QStringLiteral("char(1) default 'P'"),
                         {{QStringLiteral("AI_FROM"), QStringLiteral("varchar(8)")},
                          {QStringLiteral("AI_TILL"), QStringLiteral("varchar(8)")}},
                         {QStringLiteral("create index aiitemsorting_aitype on aiitemsorting(AITYPE)"),
                          QStringLiteral("create index aiitemsorting_AI_FROM on aiitemsorting(AI_FROM)"),
                          QStringLiteral("create index aiitemsorting_AI_TILL on aiitemsorting(AI_TILL)")}}})};
}

// The change log only holds what sync partners have yet to hear of, and an
// empty one is a valid state: a file that lost it gets it back. Every other
// table holds the user's work; losing one makes the file unusable, never
// silently empty.
const QStringList ChangeLogTables = {QStringLiteral("aisynclog"), QStringLiteral("aisyncdispatch")};

// The version is stored once all its steps have succeeded.
struct VersionUpgrade
{
    int version;
    QList<UpgradeStep> steps;
};

// Indexes added to the current version for speed: every file of that
// version gets them on its next opening, and nothing else changes.
const QStringList IndexesAddedToTheCurrentVersion = {
    QStringLiteral("aiitems_open_counts"), QStringLiteral("aiitems_super_uid"),
    QStringLiteral("aiitemcontext_item_counts"), QStringLiteral("aiitems_repeat"), QStringLiteral("aiitems_repeat_dt"),
    QStringLiteral("aiitems_end_dt"), QStringLiteral("aiitems_list_order"), QStringLiteral("aiitems_open_review"),
    QStringLiteral("aiitems_repeat_occurrences"), QStringLiteral("aiitemsorting_list_tasks")};

// An index only the tables' owner may make: another account that shares the
// server database works without it (slower) until the owner opens it.
bool addIndexMadeByOwner(QSqlDatabase db, const QString &table, const DBIndex &index)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    // For other kinds of database the statement runs directly, and a failure is passed on to the
    // caller.
    if (kind != SqlDialect::PostgreSQL)
        return run(db, SqlDialect::createIndexWhenMissingStatement(kind, table, index));
    // A refused statement would end the open's transaction: it runs in a savepoint.
    const QString savepoint = QStringLiteral("index_of_this_version");
    if (!run(db, QStringLiteral("savepoint ") + savepoint))
        return false;
    if (run(db, SqlDialect::createIndexWhenMissingStatement(kind, table, index)))
        return run(db, QStringLiteral("release savepoint ") + savepoint);
    // Missing rights are the one failure that is passed over; any other makes the opening fail.
    // The check has to come before clearLastFailure, which discards what it reads.
    if (SqlDialect::serverRefusalOf(SqlRunner::lastFailure(db)) != SqlDialect::Refusal::NoRights)
        return false;
    qCWarning(lcData) << "The index" << index.name << "is missing; only the owner of the table" << table
                      << "may make it, which this account is not";
    SqlRunner::clearLastFailure(db);
    // Makes the transaction usable again after the refused statement. The savepoint itself
    // remains, but PostgreSQL allows the same name to be set again for the next index.
    return run(db, QStringLiteral("rollback to savepoint ") + savepoint);
}

bool addIndexesAddedToTheCurrentVersion(QSqlDatabase db)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    for (const DBTable &table : DBSchema::tables()) {
        for (const DBIndex &index : table.indexes) {
            // Looking first means that an account without rights meets a refusal only for an index
            // that is really missing.
            if (!IndexesAddedToTheCurrentVersion.contains(index.name)
                || SqlRunner::value(db, SqlDialect::indexCountQuery(kind, index.name)).toInt() > 0)
                continue;
            if (!addIndexMadeByOwner(db, table.name, index))
                return false;
        }
    }
    return true;
}
// Names were once at most 255 characters long; a name may now be as long
// as ItemName allows. A server enforces the declared length: its name
// columns of the current version get the schema's on their next opening.
bool widenNameColumns(QSqlDatabase db)
{
    // SQLite does not enforce a declared text length, so there is nothing to widen in such a file.
    if (!SqlDialect::enforcesTextLength(SqlDialect::of(db)))
        return true;
    for (const DBTable &table : DBSchema::tables()) {
        for (const DBColumn &column : table.columns) {
            if (!ItemName::isNameColumn(table.name, column.name))
                continue;
            const QVariant length =
                SqlRunner::value(db, SqlDialect::textColumnLengthQuery(table.name, column.name));
            // Without a known length there is nothing to compare, and a column that is already
            // long enough is never narrowed. A length of 255 is changed when MaxLength is larger.
            if (length.isNull() || length.toInt() >= ItemName::MaxLength)
                continue;
            qCInfo(lcData) << "Widening" << table.name << column.name << "from" << length.toInt() << "characters";
            if (!run(db, SqlDialect::changeColumnTypeStatement(table.name, column.name, column.declaration)))
                return false;
        }
    }
    return true;
}
} // namespace

// Reduces the outcome to yes or no: a newer version, missing parts and a failed statement all give
// false. Callers that need the reason use upgradeSchema.
bool DBHandler::fixupDB(QSqlDatabase db)
{
    return upgradeSchema(db, nullptr) == DatabaseState::Usable;
}

// Gives 0 when there is no aiconfig table or no stored version, UnknownVersion for a text that is
// not a plain number, and otherwise the number itself.
int DBHandler::storedSchemaVersion(QSqlDatabase db)
{
    if (!checkTableExists(db, QStringLiteral("aiconfig")))
        return 0;
    const QVariant stored =
        SqlRunner::value(db, SqlStatement(QStringLiteral("select value from aiconfig where ckey=?"),
                                          {VersionKey}));
    if (!stored.isValid() || stored.isNull())
        return 0;
    // Written as plain digits: anything else ("99.0", or digits beyond any
    // version's size) is no version this program knows, never version 0.
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]{1,9}$"));
    const QString text = stored.toString();
    // Nine digits make at most 999999999, which fits an int, so toInt cannot overflow. "5" gives
    // 5, while "5.0", "-1" and an empty text give UnknownVersion.
    return plainNumber.match(text).hasMatch() ? text.toInt() : UnknownVersion;
}

DBHandler::DatabaseState DBHandler::upgradeSchema(QSqlDatabase db, QStringList *missingParts)
{
    // Judged before the transaction begins, so a refused database has not been written to.
    const int version = storedSchemaVersion(db);
    if (version == UnknownVersion) {
        qCWarning(lcData) << "Database version not known, left unchanged";
        return DatabaseState::VersionNotKnown;
    }
    if (version > CurrentSchemaVersion) {
        qCWarning(lcData) << "Database made by a newer version, left unchanged";
        return DatabaseState::MadeByNewerVersion;
    }
    // One transaction: a database that cannot be brought up to date keeps every byte.
    ScopedTransaction transaction(db);
    // Without an active transaction the steps would take effect one by one and could not be undone
    // together.
    if (!transaction.isActive() || !applyVersionSteps(db))
        return DatabaseState::NotAccessible;
    // Has to come before the schema check, which would otherwise report a lost change log as a
    // missing part.
    for (const QString &table : ChangeLogTables) {
        if (!checkTableExists(db, table) && !createTable(db, *DBSchema::table(table)))
            return DatabaseState::NotAccessible;
    }
    const QStringList missing = missingSchemaParts(db);
    if (!missing.isEmpty()) {
        qCWarning(lcData) << "Database lacks" << missing;
        // Filled in this case alone; with any other result the caller's list keeps its content.
        if (missingParts)
            *missingParts = missing;
        return DatabaseState::Incomplete;
    }
    // Comes after the check because both functions go through the tables and columns of DBSchema,
    // which are known to exist by now.
    if (!addIndexesAddedToTheCurrentVersion(db) || !widenNameColumns(db))
        return DatabaseState::NotAccessible;
    return transaction.commit() ? DatabaseState::Usable : DatabaseState::NotAccessible;
}

bool DBHandler::applyVersionSteps(QSqlDatabase db)
{
    if (!checkTableExists(db, QStringLiteral("aiconfig"))) {
        if (!createTable(db, *DBSchema::table(QStringLiteral("aiconfig"))))
            return false;
        // Version 1 lies below the first upgrade, so all the steps run afterwards. The value is
        // read back because setConfigValue does not report a failed write.
        setConfigValue(db, QStringLiteral("1"), VersionKey);
        if (getConfigValue(db, VersionKey) != QLatin1String("1"))
            return false;
    }

    // Read once, before the loop stores new versions. A database at 3 skips the first two entries,
    // then runs 4 and 5; a stored version of 0 runs all of them.
    const int storedVersion = storedSchemaVersion(db);
    // Must stay in ascending order, since later steps build on earlier ones: version 5 extends the
    // aiitemsorting table that version 2 creates.
    const QList<VersionUpgrade> upgrades = {
        {2, stepsToVersion2()}, {3, stepsToVersion3()}, {4, stepsToVersion4()}, {5, stepsToVersion5()}};
    for (const VersionUpgrade &upgrade : upgrades) {
        if (storedVersion >= upgrade.version)
            continue;
        qCDebug(lcData).noquote() << QStringLiteral("UPGRADING DATABASE to V%1 - PLEASE WAIT").arg(upgrade.version);
        for (const UpgradeStep &step : upgrade.steps) {
            if (!step(*this, db))
                return false;
        }
        const QString version = QString::number(upgrade.version);
        // Stored after the last step of this version, so the number does not run ahead of the
        // schema. The comparison below catches a write that failed.
        setConfigValue(db, version, VersionKey);
        if (getConfigValue(db, VersionKey) != version)
            return false;
    }
    return true;
}

QStringList DBHandler::missingSchemaParts(QSqlDatabase db)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    QStringList missing;
    for (const DBTable &table : DBSchema::tables()) {
        const QStringList stored = SqlRunner::column(db, SqlDialect::columnNamesQuery(kind, table.name));
        // A lost table is named once, without its columns. A single lost column appears with its
        // table, as in "aiitems.kanban_uid".
        if (stored.isEmpty()) {
            missing << table.name;
            continue;
        }
        for (const QString &column : table.columnNames()) {
            // The comparison depends on the dialect: PostgreSQL folds unquoted names to lower
            // case, so AITYPE may come back as aitype.
            const bool present = std::any_of(stored.cbegin(), stored.cend(), [&](const QString &name) {
                return SqlDialect::sameColumnName(kind, name, column);
            });
            if (!present)
                missing << table.name + QLatin1Char('.') + column;
        }
    }
    return missing;
}

bool DBHandler::checkTableExists(QSqlDatabase db, const QString &table)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    // A lookup without a result converts to 0 and so reads as a missing table.
    if (SqlRunner::value(db, SqlDialect::tableCountQuery(kind, table)).toInt() > 0)
        return true;
    qCDebug(lcData) << "+ NOT FOUND" << table;
    return false;
}

// Also false when the table itself is missing, as the list of its columns is then empty.
// addColumns therefore asks for the table separately.
bool DBHandler::checkColumnExists(QSqlDatabase db, const QString &table, const QString &column)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    for (const QString &stored : SqlRunner::column(db, SqlDialect::columnNamesQuery(kind, table))) {
        if (SqlDialect::sameColumnName(kind, stored, column))
            return true;
    }
    return false;
}

bool DBHandler::fixupDateTimeColumn(QSqlDatabase db, const QString &table, const QString &column)
{
    // Both names are placed into the SQL text, where they cannot be bound as parameters, so
    // anything but a plain identifier is turned down. The uid and the value are bound.
    if (!SqlDialect::isPlainIdentifier(table) || !SqlDialect::isPlainIdentifier(column))
        return false;
    SqlRows query;
    // Values that already end in +0000 are left out, as are null and empty ones, so converted rows
    // are not handled again on a second run.
    const QString select = QStringLiteral("select uid, %2 from %1 where %2 is not null and %2 <> '' "
                                          "and %2 not like '%+0000'").arg(table, column);
    if (!SqlRunner::exec(db, SqlStatement(select), &query))
        return false;
    const QString update = QStringLiteral("update %1 set %2=? where uid=?").arg(table, column);
    while (query.next()) {
        const QString uid = query.value(0).toString();
        const QString value = query.value(1).toString();
        qCDebug(lcData) << "PROCESSING: " << uid << value;
        // An empty conversion result leaves the stored text untouched and the upgrade goes on; a
        // failed update ends it.
        const QString converted = XAHelper::sqlStringFromDateTime(XAHelper::dateTimeFromSQLString(value));
        if (!converted.isEmpty() && !SqlRunner::exec(db, SqlStatement(update, {converted, uid})))
            return false;
    }
    return true;
}

bool DBHandler::fixupDurationColumn(QSqlDatabase db, const QString &table, const QString &column)
{
    if (!SqlDialect::isPlainIdentifier(table) || !SqlDialect::isPlainIdentifier(column))
        return false;
    // The colon marks a duration that is still text. The update writes a whole number of minutes,
    // which contains none, so a converted row no longer matches.
    SqlRows query;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select uid, %2 from %1 where %2 like '%:%'")
                                              .arg(table, column)), &query))
        return false;
    const QString update = QStringLiteral("update %1 set %2=? where uid=?").arg(table, column);
    while (query.next()) {
        const int minutes = XAHelper::durationMinutesFromText(query.value(1).toString());
        if (!SqlRunner::exec(db, SqlStatement(update, {minutes, query.value(0).toString()})))
            return false;
    }
    return true;
}
