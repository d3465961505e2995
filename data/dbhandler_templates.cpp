/*
 * Moves a project between the user's database and a template file, which is itself a SQLite
 * database with the same schema. Export builds that file in a private folder, copies the projects
 * and tasks as text and then moves it to its destination. Import assigns new uids to all projects
 * first, then copies them one by one in a single transaction on the master connection, translating
 * links and recording the inserts in the change log. An included template is copied out to a
 * temporary file and takes the same import path. Both directions rely on the shared column lists,
 * whose order ties selects, inserts and value lists together.
 */
#include "dbhandler.h"

#include "dbschema.h"
#include "itemname.h"
#include "logging.h"
#include "projectlistmodel.h"
#include "sqlrunner.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// importTemplateProject depends on positions here: uid is first, name second and super_uid last. A
// new column belongs between name and super_uid, where values are copied by index.
const QStringList ProjectColumns = {
    QStringLiteral("uid"),       QStringLiteral("name"),          QStringLiteral("type"),
    QStringLiteral("viewsettings"), QStringLiteral("category"),   QStringLiteral("flagged"),
    QStringLiteral("status"),    QStringLiteral("runstatus"),     QStringLiteral("task_priority"),
    QStringLiteral("task_type"), QStringLiteral("super_uid")};

// The uid must stay first, since the import reads column 0 as the old uid. The import picks its
// treatment of the columns by name, so the others may move.
const QStringList TaskColumns = {
    QStringLiteral("uid"),           QStringLiteral("name"),          QStringLiteral("type"),
    QStringLiteral("aiprojects_uid"), QStringLiteral("priority"),     QStringLiteral("start_dt"),
    QStringLiteral("end_dt"),        QStringLiteral("completed_dt"),  QStringLiteral("flagged"),
    QStringLiteral("category"),      QStringLiteral("task_type"),     QStringLiteral("task_owner"),
    QStringLiteral("delegatedto"),   QStringLiteral("informonprogress"), QStringLiteral("comment"),
    QStringLiteral("review_dt"),     QStringLiteral("consulted"),     QStringLiteral("location"),
    QStringLiteral("url"),           QStringLiteral("deleted_flag"),  QStringLiteral("repeat"),
    QStringLiteral("duration"),      QStringLiteral("super_uid"),     QStringLiteral("protectionlevel"),
    QStringLiteral("progresspercent"), QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt")};

// An empty text in these columns becomes NULL on import, whereas importedValue would keep it as
// text for a column that is not numeric.
const QStringList TaskDateColumns = {QStringLiteral("start_dt"), QStringLiteral("end_dt"),
                                     QStringLiteral("completed_dt"), QStringLiteral("review_dt"),
                                     QStringLiteral("repeat_dt")};
// Both hold uids of other tasks, so the import has to translate them through its task map.
const QStringList TaskLinkColumns = {QStringLiteral("super_uid"), QStringLiteral("repeat_super_uid")};

QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), true);
}

// Table and column names cannot be bound as parameters and go into the text directly, so they must
// come from constants. The key value stays a placeholder for the caller to bind.
QString selectStatement(const QStringList &columns, const QString &table, const QString &keyColumn)
{
    return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table
           + QStringLiteral(" where ") + keyColumn + QStringLiteral("=?");
}

// Needs at least one column. With three columns the repeated part gives "?, ?, " and the last "?)"
// closes the list, making three placeholders.
QString insertStatement(const QString &table, const QStringList &columns)
{
    return QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(") values (") + QStringLiteral("?, ").repeated(columns.size() - 1) + QStringLiteral("?)");
}

// Template files hold every value as text; a missing value is the empty text.
QString storedText(const QVariant &value)
{
    // The literal is empty but not null; a null QString would be bound as NULL instead of as empty
    // text.
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// Judged by how the declaration begins: "int default null", "integer" and "number(9)" are numeric,
// "varchar(200)" and "datetime" are not. An unknown table or column counts as text.
bool isNumericColumn(const QString &table, const QString &column)
{
    const DBTable *definition = DBSchema::table(table);
    if (!definition)
        return false;
    for (const DBColumn &candidate : definition->columns) {
        if (candidate.name == column)
            return candidate.declaration.startsWith(QLatin1String("int"))
                   || candidate.declaration.startsWith(QLatin1String("number"));
    }
    return false;
}

// A value read from a template for the user's database: numbers keep their
// type, and an empty text in a number column is no value (PostgreSQL
// refuses the empty text there).
QVariant importedValue(const QString &table, const QString &column, const QVariant &value)
{
    // In a numeric column "" turns into NULL, while "3" is passed on unchanged.
    if (isNumericColumn(table, column))
        return storedText(value).isEmpty() ? QVariant() : value;
    return storedText(value);
}

// A name from a template file, cleaned like every name from outside; false
// for one beyond the bound, which fails the import.
bool templateName(const QVariant &stored, QVariantList *values)
{
    // Exactly one value is appended on success and none on failure, which keeps the caller's list
    // in step with its columns.
    const ItemName name = ItemName::clean(storedText(stored));
    if (name.verdict() == ItemName::Verdict::TooLong) {
        qCWarning(lcData) << "Template not imported: a name is longer than" << ItemName::MaxLength << "characters";
        return false;
    }
    *values << name.text();
    return true;
}

// A template database connection under its own name, replaced on every use
// and closed and removed when the scope ends.
class TemplateConnection
{
public:
    TemplateConnection(const QString &name, const QString &path, bool readOnly)
        : m_name(name)
    {
        remove();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Without this option SQLite would create a missing file on opening. It also keeps an
        // import from changing the template.
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    ~TemplateConnection() { remove(); }
    // A copy would share the connection name, and the first of the two to be destroyed would
    // remove the connection under the other.
    TemplateConnection(const TemplateConnection &) = delete;
    TemplateConnection &operator=(const TemplateConnection &) = delete;

    bool isOpen() const { return m_open; }
    // The false argument returns the handle without trying to open a closed connection.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    void remove()
    {
        if (!QSqlDatabase::contains(m_name))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        // Qt expects no live QSqlDatabase handle for the name at this point, which is why the
        // handle above sits in a block of its own.
        QSqlDatabase::removeDatabase(m_name);
    }

    QString m_name;
    bool m_open = false;
};

// Writes the project, its live sub-projects and their live tasks into the
// template. Deleted tasks stay out, so they never return in a new project.
bool writeTemplateRows(QSqlDatabase master, QSqlDatabase file, const QString &projectuid)
{
    QStringList projects = ProjectListModel::subprojectUIDsOnDatabase(projectuid, master);
    projects << projectuid;
    ScopedTransaction transaction(file);
    // Stays false when the requested uid has no row in aiprojects; the export then fails instead
    // of delivering a template without its main project.
    bool exportedProjectFound = false;
    for (const QString &uid : qAsConst(projects)) {
        SqlRows projectRows;
        if (!SqlRunner::exec(master, SqlStatement(selectStatement(ProjectColumns, QStringLiteral("aiprojects"),
                                                                  QStringLiteral("uid")),
                                                  {uid}),
                             &projectRows))
            return false;
        while (projectRows.next()) {
            QVariantList values;
            for (int column = 0; column < ProjectColumns.size(); ++column)
                values << storedText(projectRows.value(column));
            // The exported project is the one top-level project of the file.
            if (uid == projectuid) {
                // super_uid is the last column of the list. Clearing it cuts the link to a parent
                // that the file does not hold.
                values.last() = QStringLiteral("");
                exportedProjectFound = true;
            }
            if (!SqlRunner::exec(file, SqlStatement(insertStatement(QStringLiteral("aiprojects"), ProjectColumns),
                                                    values)))
                return false;
        }
        SqlRows taskRows;
        // A null flag counts as live, matching the import, which writes NULL into deleted_flag.
        if (!SqlRunner::exec(master,
                             SqlStatement(selectStatement(TaskColumns, QStringLiteral("aiitems"),
                                                          QStringLiteral("aiprojects_uid"))
                                              + QStringLiteral(" and (deleted_flag=0 or deleted_flag is null)"),
                                          {uid}),
                             &taskRows))
            return false;
        while (taskRows.next()) {
            QVariantList values;
            for (int column = 0; column < TaskColumns.size(); ++column)
                values << storedText(taskRows.value(column));
            if (!SqlRunner::exec(file, SqlStatement(insertStatement(QStringLiteral("aiitems"), TaskColumns), values)))
                return false;
        }
    }
    return exportedProjectFound && transaction.commit();
}

// Keeps a task row in memory between the pass that assigns new uids and the pass that inserts.
struct TemplateTask
{
    QString uid;
    QVariantList values; // in the order of TaskColumns
};

// Copies one template project and its tasks into the user's database under
// new uids; the caller's transaction makes the whole import one change.
bool importTemplateProject(QSqlDatabase file, QSqlDatabase master, const QString &oldUID,
                           const QHash<QString, QString> &projectMap)
{
    const QString newProjectUID = projectMap.value(oldUID);
    SqlRows projectRows;
    if (!SqlRunner::exec(file, SqlStatement(selectStatement(ProjectColumns, QStringLiteral("aiprojects"),
                                                            QStringLiteral("uid")),
                                            {oldUID}),
                         &projectRows))
        return false;
    while (projectRows.next()) {
        const QString oldSuperUID = storedText(projectRows.value(ProjectColumns.size() - 1));
        // The list follows ProjectColumns: of its 11 entries, 0 and 1 are the new uid and the
        // cleaned name, 2 to 9 are copied by the loop, and 10 is the translated parent.
        QVariantList values = {newProjectUID};
        if (!templateName(projectRows.value(1), &values))
            return false;
        for (int column = 2; column < ProjectColumns.size() - 1; ++column)
            values << importedValue(QStringLiteral("aiprojects"), ProjectColumns.at(column), projectRows.value(column));
        // A parent that is not in the map gives an empty text, so the project ends up without a
        // parent rather than pointing at a foreign uid.
        values << storedText(oldSuperUID.isEmpty() ? QString() : projectMap.value(oldSuperUID));
        // Counting the rows makes an insert that stored nothing fail the import, just as an SQL
        // error does.
        if (SqlRunner::execCountingRows(master, SqlStatement(insertStatement(QStringLiteral("aiprojects"),
                                                                             ProjectColumns),
                                                             values))
            <= 0)
            return false;
        // Uses the new uid and the master connection, so the entry belongs to the same transaction
        // as the row it describes.
        XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("INSERT"), QStringLiteral("aiprojects"),
                                                     newProjectUID, master);
    }

    // Every task's new uid is known before the first insert: parents may come later.
    QList<TemplateTask> tasks;
    SqlRows taskRows;
    if (!SqlRunner::exec(file, SqlStatement(selectStatement(TaskColumns, QStringLiteral("aiitems"),
                                                            QStringLiteral("aiprojects_uid")),
                                            {oldUID}),
                         &taskRows))
        return false;
    QHash<QString, QString> taskMap;
    while (taskRows.next()) {
        TemplateTask task{storedText(taskRows.value(0)), {}};
        for (int column = 0; column < TaskColumns.size(); ++column)
            task.values << taskRows.value(column);
        // The number is the task's position in the list, so the first task passes "0/" and the
        // second "1/".
        taskMap.insert(task.uid, XAHelper::createUID(QString::number(tasks.size()) + QLatin1Char('/')));
        tasks << task;
    }

    // Taken once, so all tasks of this project share one created_dt. That column is added at the
    // end of the list, which is why the value is appended after the column loop.
    const QString now = XAHelper::currentSQLDateTime();
    const QStringList insertColumns = QStringList(TaskColumns) << QStringLiteral("created_dt");
    for (const TemplateTask &task : qAsConst(tasks)) {
        const QString newUID = taskMap.value(task.uid);
        QVariantList values;
        // Each branch appends exactly one value, or the import ends; otherwise the values would
        // shift against insertColumns.
        for (int column = 0; column < TaskColumns.size(); ++column) {
            const QString &name = TaskColumns.at(column);
            const QVariant &value = task.values.at(column);
            if (name == QLatin1String("uid")) {
                values << newUID;
            } else if (name == QLatin1String("name")) {
                if (!templateName(value, &values))
                    return false;
            } else if (name == QLatin1String("aiprojects_uid")) {
                values << newProjectUID;
            } else if (name == QLatin1String("deleted_flag")) {
                values << QVariant(); // every imported task is live
            } else if (TaskDateColumns.contains(name)) {
                // QVariant(QVariant::String) is a null of string type, so the column receives NULL
                // and not an empty text.
                values << (storedText(value).isEmpty() ? QVariant(QVariant::String) : QVariant(storedText(value)));
            } else if (TaskLinkColumns.contains(name)) {
                const QString oldLink = storedText(value);
                // A parent in another project of the template is not carried over.
                if (!oldLink.isEmpty() && !taskMap.contains(oldLink))
                    qCDebug(lcData) << " >> NO MAP UID FOUND";
                // If the task linked to is in this project, its new uid is stored. An empty link
                // or one without a match becomes the empty text.
                values << storedText(oldLink.isEmpty() ? QString() : taskMap.value(oldLink));
            } else {
                values << importedValue(QStringLiteral("aiitems"), name, value);
            }
        }
        values << now;
        if (SqlRunner::execCountingRows(master, SqlStatement(insertStatement(QStringLiteral("aiitems"), insertColumns),
                                                             values))
            <= 0)
            return false;
        XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("INSERT"), QStringLiteral("aiitems"), newUID,
                                                     master);
    }
    return true;
}

QString localTemplatePath(const QString &filename)
{
    const QString path = filename.startsWith(QLatin1String("file://")) ? QUrl(filename).toLocalFile() : filename;
    return QDir::toNativeSeparators(path);
}
} // namespace

bool DBHandler::exportProjectToTemplateFile(ActionModel *model, const QString &projectuid, const QString &filename)
{
    // The lists are read from the connections themselves; the task model is not needed.
    Q_UNUSED(model)
    qCDebug(lcData) << "bool DBHandler::exportProjectToTemplateFile" << projectuid;
    QSqlDatabase master = masterDatabase();
    if (!master.isOpen())
        return false;
    // A private folder: nobody else can place or read the file while it is written.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString temporaryPath = folder.filePath(QStringLiteral("dbout.qvt"));
    {
        // The block closes this connection before the file is moved, since Windows does not let an
        // open database file be renamed.
        TemplateConnection file(QStringLiteral("EXPORTPROJECT"), temporaryPath, false);
        if (!file.isOpen()) {
            qCWarning(lcData) << "Template file could not be opened";
            return false;
        }
        // Creating the tables ends with the schema upgrade, so the file carries the current
        // version before any row is written.
        if (!createSQLiteTablesOnConnection(file.database())
            || !writeTemplateRows(master, file.database(), projectuid))
            return false;
    }
    const QString destination = localTemplatePath(filename);
    // QFile::rename does not overwrite, so an existing file at the destination makes the export
    // fail. The temporary file is then removed together with its folder.
    if (!QFile::rename(temporaryPath, destination)) {
        qCWarning(lcData) << "MOVE FAILED " << destination;
        return false;
    }
    return true;
}

bool DBHandler::importProjectFromTemplateFile(ActionModel *model, const QString &projectuid, const QString &filename)
{
    Q_UNUSED(model)
    qCDebug(lcData) << "bool DBHandler::importProjectFromTemplateFile" << projectuid;
    const QString path = localTemplatePath(filename);
    QSqlDatabase master = masterDatabase();
    if (!master.isOpen())
        return false;
    TemplateConnection file(QStringLiteral("IMPORT"), path, true);
    // Declared after file and therefore destroyed before it, so this handle is gone when the
    // connection is removed.
    QSqlDatabase templateDatabase = file.database();
    // SQLite opens any file lazily; only a real read tells a template from other data.
    if (!file.isOpen() || !isUsableDatabase(templateDatabase)) {
        qCWarning(lcData) << "IMPORT DB FILE OPEN FAILED: " << path;
        return false;
    }
    qCDebug(lcData) << "IMPORT DB FILE OPENED: " << path;

    const QStringList projects = ProjectListModel::subprojectUIDsOnDatabase(QString(), templateDatabase);
    // A template without projects fails here, before anything is written to the user's database.
    if (projects.isEmpty())
        return false;
    // All new project uids must be known before the first copy, because a project may refer to a
    // parent that comes later in the list.
    QHash<QString, QString> projectMap;
    for (int i = 0; i < projects.size(); ++i)
        projectMap.insert(projects.at(i), XAHelper::createUID(QString::number(i) + QLatin1Char('/')));

    // Spans all projects: if the third one fails, the function returns without committing the
    // first two.
    ScopedTransaction transaction(master);
    for (const QString &project : projects) {
        if (!importTemplateProject(templateDatabase, master, project, projectMap))
            return false;
    }
    if (!transaction.commit())
        return false;
    qCDebug(lcData) << "IMPORT COMPLETED.";
    return true;
}

bool DBHandler::importProjectFromIncludedTemplateFile(ActionModel *model, const QString &projectuid,
                                                      const QString &templatename)
{
    const QString source = XADBHelper::getURLFromProjectTemplateQRC(templatename, false);
    // A private folder for the copy, removed with everything in it at the end.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString destination = folder.filePath(QStringLiteral("template.qvt"));
    // SQLite opens real files and cannot read a path inside Qt's resource system, so the template
    // is copied out first.
    const bool copied = QFile::copy(source, destination);
    qCDebug(lcData) << "COPIED TEMPLATE FILE TO " << destination << "USING SOURCE " << source << "RESULT " << copied;
    if (!copied)
        return false;
    // The template connection is closed by the time this returns, so the folder can be deleted
    // afterwards, on Windows too.
    const bool imported = importProjectFromTemplateFile(model, projectuid, destination);
    qCDebug(lcData) << "REMOVE TEMPLATE FILE";
    return imported;
}
