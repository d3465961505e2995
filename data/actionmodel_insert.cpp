/*
 * Creates new task rows, shows them in the model when wanted, and links them to contexts and
 * attachments. The entry points first settle project, parent and position, then ask
 * acceptsNewTaskIn, and only then open a transaction for the row and its links. The inserts go
 * through the change log, and commitNewTask ends the successful path by returning the new uid, or
 * an empty string if the commit fails. Child and sibling inserts collect their values in a
 * NewTaskRow, which feeds both the table row and the visible node. Copies of a template and tasks
 * for a collection build their own statement.
 */
#include "actionmodel.h"

#include "itemname.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "storagenames.h"
#include "writekeeper.h"
#include "xahelper.h"

using SqlValues::textOrEmpty;
using SqlValues::textOrNull;

namespace {
using StorageNames::Tasks;

// Nodes keep their numbers as text. "3" gives 3, while an empty or non-numeric text gives 0, which
// is also the default in NewTaskRow.
int numberIn(const ActionItem *node, int column)
{
    return node->data(column).toString().toInt();
}

// Ends "insert into t (columns" with one placeholder per bound value.
void closeInsert(SqlStatement &sql)
{
    // Three bound values produce ") values (?, ?, ?)". The marks are counted from the values, not
    // from the column names, so whoever adds a column to the text must add its value too, in the
    // same order.
    QStringList marks;
    for (int value = 0; value < sql.values.size(); ++value)
        marks << QStringLiteral("?");
    sql.text += QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

// The values of one new task row and the node that shows it.
struct ActionModel::NewTaskRow
{
    // Created together with the struct, so the row, its log entry, the node and the links can all
    // use the same uid before anything is stored.
    QString uid = XAHelper::createUID(QString());
    QString project;
    QString name;
    QString superUID;
    int taskType = 0;
    int flagged = 0;
    int priority = 0;
    int protection = 0;
    QString url;
    QString informOnProgress;
    QString review;

    // The project and its sharing text (non-empty marks a shared project).
    void setProject(ActionModel &model, const QString &projectUID)
    {
        // Sets project and sharing text as a pair. Assigning project alone leaves the sharing text
        // of the earlier project in place.
        project = projectUID;
        informOnProgress =
            model.runQuery(SqlStatement(QStringLiteral("select informonprogress from aiprojects where uid=?"), {project}))
                .toString();
    }

    // The project's presets; a given AID type wins over the preset one.
    void takeProjectPresets(ActionModel &model, int aidType)
    {
        // Type 0 counts as given; only a negative aidType asks for the preset. With a preset of 3,
        // an aidType of -1 gives 3 and an aidType of 0 gives 0.
        taskType = aidType >= 0 ? aidType : model.getDefaultTaskTypeForProjectUID(project).toInt();
        priority = model.getDefaultTaskPriorityForProjectUID(project).toInt();
        protection = model.getProjectProtectionLevelForProjectUID(project).toInt();
    }

    // Builds the node's values in column order. The list is first filled with one empty text per
    // column, because the assignments below go by column index and would otherwise reach past its
    // end. Numbers go in as text, the form numberIn reads back.
    QList<QVariant> nodeValues() const
    {
        QList<QVariant> values;
        for (int column = 0; column < ColumnCount; ++column)
            values << QString(QLatin1String(""));
        values[NameColumn] = name;
        values[UIDColumn] = uid;
        values[ProjectUIDColumn] = project;
        values[PriorityColumn] = QString::number(priority);
        values[FlaggedColumn] = QString::number(flagged);
        values[TaskTypeColumn] = QString::number(taskType);
        values[ReviewColumn] = review;
        values[ProtectionLevelColumn] = QString::number(protection);
        return values;
    }
};

// A project named by the caller wins and is not checked further. Otherwise the project suggested
// by the place of insertion is used, unless it is empty or takes no new tasks. Two empty arguments
// therefore give the Inbox.
QString ActionModel::projectForNewTask(const QString &addToProject, const QString &firstProject) const
{
    if (!addToProject.isEmpty())
        return addToProject;
    // A task without a project would show in no project list: the Inbox
    // takes it, as it takes every task added to a context, review, trash or
    // completed list.
    const bool noProject = firstProject.isEmpty() || ReservedUID::takesNoNewTasks(firstProject);
    return noProject ? QString(ReservedUID::Inbox) : firstProject;
}

// Asked before a transaction is opened, so a refusal needs no cleanup: the entry points just
// return an empty uid.
bool ActionModel::acceptsNewTaskIn(const QString &projectUID)
{
    return !XAHelper::isProjectReadOnly(this, true, projectUID);
}

// Returns the new uid, or an empty string if the change log did not write the row. The caller must
// already have opened the transaction, since links and attachments have to commit together with
// this row.
QString ActionModel::insertNewTask(const NewTaskRow &task)
{
    SqlStatement sql(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid, task_type, flagged, "
                                    "priority, protectionlevel, url, informonprogress, created_dt"),
                     {task.uid, task.project, textOrEmpty(task.name), textOrNull(task.superUID), task.taskType,
                      task.flagged, task.priority, task.protection, textOrEmpty(task.url),
                      textOrNull(task.informOnProgress), XAHelper::currentSQLDateTime()});
    // The column list is still open at this point, so an optional column can be added. It has to
    // happen before closeInsert, which counts the values and closes the list.
    if (!task.review.isEmpty()) {
        sql.text += QStringLiteral(", review_dt");
        sql.values << task.review;
    }
    closeInsert(sql);
    qCDebug(lcData).noquote() << sql.text;
    describeNewTask(task.name);
    if (!changeLog().write(sql, {QStringLiteral("INSERT"), Tasks, task.uid}, ChangeLog::Unchanged::Skipped))
        return QString();
    return task.uid;
}

void ActionModel::describeNewTask(const QString &name) const
{
    WriteKeeper::describe(db, name.isEmpty() ? tr("a new task") : tr("the new task \"%1\"").arg(name));
}

// The writes of one new task (its row, note, links, attachment) commit
// together or not at all; a view that showed it drops it again.
QString ActionModel::commitNewTask(ScopedTransaction &transaction, const QString &uid, bool shown)
{
    // An empty uid means the insert itself failed. Nothing was shown for it, so the transaction is
    // left uncommitted and no reload is needed.
    if (uid.isEmpty())
        return QString();
    if (transaction.commit())
        return uid;
    qCWarning(lcData) << "A new task could not be stored";
    // The node was put into the model before the commit, so after a failed commit it stands for a
    // row the table doesn't hold. Reloading takes it away.
    if (shown)
        reloadItems();
    return QString();
}

// Adds a node with the notice Qt demands around it. With three children, a position of -1 or 7
// becomes 3, the end, and a position from 0 to 3 is kept.
ActionItem *ActionModel::insertNodeAnnounced(ActionItem *parent, int position, const QList<QVariant> &values)
{
    const int row = position < 0 || position > parent->childCount() ? parent->childCount() : position;
    // Must come before the node is added, with the row it will get. Views and persistent indexes
    // adjust themselves between the begin and end calls and would go wrong if the tree changed
    // outside them.
    beginInsertRows(indexForNode(parent), row, row);
    ActionItem *node = insertNode(parent, row, values.toVector());
    endInsertRows();
    return node;
}

// Adds a task below parent, at the top level if parent is invalid, or without showing it if
// addToCurrentView is false. Placement is settled first, as it decides the project; the project
// then decides which defaults apply. The result is the uid, or empty if the project is read-only
// or storing failed.
QString ActionModel::appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag,
                                      const QString &url, const QString &nextReview, const QString &addToProject,
                                      bool addToCurrentView)
{
    qCDebug(lcData) << "QString ActionModel::appendRowAsChild (int row, const QModelIndex &parent, int aidType, QString tag, QString url, QString nextReview, QString addToProject, bool addToCurrentView)"
                    << row << aidType << addToProject << addToCurrentView;
    // The placement rules below decide the position, not the row asked for.
    Q_UNUSED(row)
    NewTaskRow task;
    task.name = ItemName::clean(tag).text();
    task.url = url;
    task.review = nextReview;
    QString firstProject;
    // Stays null when the task isn't to appear in the current view. That later skips the node and
    // tells commitNewTask that there is nothing to take back.
    ActionItem *node = nullptr;
    int position = -1;
    bool parentCompleted = false;
    if (addToCurrentView && parent.isValid()) {
        node = itemForIndex(parent);
        task.superUID = node->data(UIDColumn).toString();
        firstProject = node->data(ProjectUIDColumn).toString();
        // Section rows hold field names, not values.
        parentCompleted = !isSectionUID(task.superUID) && !node->data(CompletedColumn).toString().isEmpty();
    } else if (addToCurrentView) {
        node = rootItem;
        firstProject = m_insertProjectUID;
    }
    task.setProject(*this, projectForNewTask(addToProject, firstProject));
    // The section row is no task, so its uid must not be stored as a parent. The node still goes
    // below the section on screen, while the row is written without a super_uid.
    if (task.superUID == ReservedUID::SectionHeader) {
        // A section of a subproject: a top-level task of that subproject.
        task.superUID.clear();
        position = firstSectionRowOf(node);
    }
    if (parentCompleted) {
        // Nothing new goes below a completed task; the sharing text stays
        // that of the project chosen first.
        node = rootItem;
        task.superUID.clear();
        task.project = projectForNewTask(QString(), m_insertProjectUID);
        position = firstSectionRowOf(rootItem);
    }

    // Read after the completed-parent rule, which may have changed the project. With 2 the
    // project's presets apply, with 1 the parent's values; with another number type, priority,
    // protection and flag stay 0.
    const int behaviour = getProjectDefaultsBehaviourForProjectUID(task.project);
    if (behaviour == 2) {
        task.takeProjectPresets(*this, aidType);
    } else if (behaviour == 1 && parent.isValid()) {
        const ActionItem *parentNode = itemForIndex(parent);
        task.taskType = numberIn(parentNode, TaskTypeColumn);
        task.priority = numberIn(parentNode, PriorityColumn);
        task.protection = numberIn(parentNode, ProtectionLevelColumn);
        task.flagged = numberIn(parentNode, FlaggedColumn);
    }

    if (!acceptsNewTaskIn(task.project))
        return QString();
    // Opened only after the checks have passed. The row comes first, since the links and the
    // attachment below refer to its uid.
    ScopedTransaction transaction(db);
    const QString uid = insertNewTask(task);
    if (!uid.isEmpty()) {
        if (node)
            insertNodeAnnounced(node, position, task.nodeValues());
        // Contexts follow the same choice as the presets above. With 1 they come from the parent
        // task, so a task whose superUID was cleared, below a section or a completed task,
        // inherits none.
        if (behaviour == 2)
            transferProjectContextsToItemUID(task.project, uid);
        else if (behaviour == 1 && !task.superUID.isEmpty())
            transferInheritedContextsToItemUID(task.superUID, uid);
        if (!url.isEmpty())
            addAttachmentToUID(url, uid);
    }
    const QString stored = commitNewTask(transaction, uid, node != nullptr);
    if (addToCurrentView) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    _isFlatModelCheck();
    return stored;
}

// Adds a task next to index, or at the top level if index is invalid. Unlike appendRowAsChild it
// honours the row asked for and takes the project's presets whatever its defaults behaviour says.
QString ActionModel::appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType,
                                        const QString &tag, const QString &url, const QString &nextReview,
                                        const QString &addToProject, bool addToCurrentView)
{
    qCDebug(lcData) << "QString ActionModel::appendRowAsSibling (int insertBeforeRow, const QModelIndex &index, int aidType, QString tag, QString url, QString nextReview, QString addToProject, bool addToCurrentView)"
                    << insertBeforeRow << aidType << addToProject << addToCurrentView;
    NewTaskRow task;
    task.name = ItemName::clean(tag).text();
    task.url = url;
    task.review = nextReview;
    QString firstProject;
    ActionItem *node = nullptr;
    int position = insertBeforeRow;
    if (addToCurrentView && index.isValid()) {
        ActionItem *reference = itemForIndex(index);
        firstProject = reference->data(ProjectUIDColumn).toString();
        // Beside a section header means inside that section. Next to a top-level task the new one
        // goes under the root, and deeper down it shares the parent of its neighbour, whose uid
        // becomes its super_uid.
        if (reference->data(UIDColumn).toString() == ReservedUID::SectionHeader) {
            node = reference;
        } else if (!index.parent().isValid()) {
            node = rootItem;
        } else {
            node = reference->parentItem();
            task.superUID = node->data(UIDColumn).toString();
        }
    } else if (addToCurrentView) {
        node = rootItem;
        firstProject = m_insertProjectUID;
    }
    // Here -1 means that no row was given and the first row fit for tasks is used. Without this
    // step insertNodeAnnounced would read -1 as the end of the list.
    if (node && insertBeforeRow == -1)
        position = firstSectionRowOf(node);
    task.setProject(*this, projectForNewTask(addToProject, firstProject));
    // A row directly inside a section lies at the top level of its project.
    if (isSectionUID(task.superUID))
        task.superUID.clear();
    task.takeProjectPresets(*this, aidType);

    if (!acceptsNewTaskIn(task.project))
        return QString();
    ScopedTransaction transaction(db);
    const QString uid = insertNewTask(task);
    if (!uid.isEmpty()) {
        if (node)
            insertNodeAnnounced(node, position, task.nodeValues());
        // In a context view the task needs a link to a context, or it would be missing there after
        // the next load. Here m_insertProjectUID holds the view's context, and the
        // ProjectUIDColumn of a section row holds the subcontext.
        if (m_loadflag == LoadByContextUID) {
            // Beside a task of a subcontext section the new task joins that
            // subcontext, elsewhere the view's context.
            const QModelIndex section = sectionHeaderForIndex(index);
            QString context = m_insertProjectUID;
            if (section.isValid()) {
                const ActionItem *sectionNode = itemForIndex(section);
                qCDebug(lcData) << "FOUND CONTEXT SECTION: " << sectionNode->data(UIDColumn)
                                << sectionNode->data(ProjectUIDColumn);
                context = sectionNode->data(ProjectUIDColumn).toString();
            }
            assignContextToUID(context, uid, QString(QLatin1String("")));
        }
        transferProjectContextsToItemUID(task.project, uid);
        if (!url.isEmpty())
            addAttachmentToUID(url, uid);
    }
    const QString stored = commitNewTask(transaction, uid, node != nullptr);
    if (addToCurrentView) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    _isFlatModelCheck();
    return stored;
}

// Copies a stored task, with its fields and context roles, under a new uid. With a valid index the
// copy appears directly below it, so row 2 puts it at row 3; otherwise it goes to the end of the
// top level.
QString ActionModel::appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID)
{
    qCDebug(lcData) << "QString ActionModel::appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, QString templateUID)"
                    << row << templateUID;
    Q_UNUSED(row)
    if (templateUID.isEmpty())
        return QString();
    // Cut to the model's columns, since the list serves as node values later. A shorter list means
    // the template was not fully loaded, and the check below stops before its columns are accessed
    // by index.
    QList<QVariant> values = loadItemByUID(templateUID).mid(0, ColumnCount);
    // The copy goes into the project of the task it copies.
    if (values.size() < ColumnCount || !acceptsNewTaskIn(values.at(ProjectUIDColumn).toString()))
        return QString();

    ActionItem *node = rootItem;
    int position = -1;
    if (index.isValid()) {
        node = itemForIndex(index)->parentItem();
        position = index.row() + 1;
        qCDebug(lcData) << "ActionModel::appendRowAsSibling with valid index append at: " << index.row()
                        << index.column();
    } else {
        qCDebug(lcData) << "ActionModel::appendRowAsSibling with invalid index append at: " << index.row()
                        << index.column();
    }
    qCDebug(lcData) << "beginInsertRows:" << position;

    const QString uid = XAHelper::createUID(QString());
    // Replaced before the values are bound. The select fields include uid, so the insert would
    // otherwise carry the template's own.
    values[UIDColumn] = uid;
    // Every field of the template in select order (uid, name, type, ...):
    // an empty value is stored as NULL, an empty name as the empty text.
    const QStringList fields = ActionModelQuery::selectFieldNames();
    SqlStatement sql(QStringLiteral("insert into aiitems (") + fields.join(QStringLiteral(", "))
                     + QStringLiteral(", created_dt"));
    // Columns and values both follow the order of fields, which keeps them matched. That order
    // differs from the model's, so columnForFieldName finds the place in values. created_dt is
    // named last and therefore bound last, after the loop.
    for (const QString &field : fields) {
        const QString value = values.at(columnForFieldName(field)).toString();
        sql.values << SqlDialect::boundValueForColumn(SqlDialect::of(db), Tasks, field,
                                                      SqlValues::copiedText(Tasks, field, value));
    }
    sql.values << XAHelper::currentSQLDateTime();
    closeInsert(sql);

    ScopedTransaction transaction(db);
    describeNewTask(values.at(NameColumn).toString());
    QString result;
    if (changeLog().write(sql, {QStringLiteral("INSERT"), Tasks, uid}, ChangeLog::Unchanged::Skipped)) {
        insertNodeAnnounced(node, position, values);
        copyAllContextRolesFromUIDToUID(templateUID, uid);
        result = uid;
    }
    // If the insert failed, result is empty and this returns without a commit. If the commit
    // fails, the node added above is already visible, hence the true that asks for a reload.
    result = commitNewTask(transaction, result, true);
    if (index.isValid()) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    return result;
}

// Stores a task without touching the current view: no node is added and no reload is asked for, so
// a caller that wants it on screen must refresh. An empty collectionUID leads to the Inbox.
QString ActionModel::appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                           const QString &nextReview, const QString &startdts, const QString &enddts,
                                           const QString &comment, const QString &superuid)
{
    qCDebug(lcData) << "QString ActionModel::appendRowToCollection(QString collectionUID, QString tag, QString url, QString nextReview, QString startdts, QString enddts, QString comment, QString superuid)"
                    << collectionUID;
    const QString project = projectForNewTask(collectionUID, QString());
    if (!acceptsNewTaskIn(project))
        return QString();
    const QString uid = XAHelper::createUID(QString());
    SqlStatement sql(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, url, task_type, priority, "
                                    "protectionlevel, created_dt"),
                     {uid, project, textOrEmpty(tag), textOrEmpty(url),
                      getDefaultTaskTypeForProjectUID(project).toInt(),
                      getDefaultTaskPriorityForProjectUID(project).toInt(),
                      getProjectProtectionLevelForProjectUID(project).toInt(), XAHelper::currentSQLDateTime()});
    // Extends column names and values together, so closeInsert still counts right. The base
    // statement has 8 values; a review date adds one and a comment two, which makes 11
    // placeholders. Empty arguments leave their column out, and the table's default applies.
    auto optional = [&sql](const QString &columns, const QVariantList &values) {
        sql.text += QStringLiteral(", ") + columns;
        sql.values += values;
    };
    if (!nextReview.isEmpty())
        optional(QStringLiteral("review_dt"), {nextReview});
    if (!startdts.isEmpty())
        optional(QStringLiteral("start_dt"), {startdts});
    if (!enddts.isEmpty())
        optional(QStringLiteral("end_dt"), {enddts});
    // delegatedto 1 marks the note as rich text.
    if (!comment.isEmpty())
        optional(QStringLiteral("comment, delegatedto"), {comment, QStringLiteral("1")});
    if (!superuid.isEmpty())
        optional(QStringLiteral("super_uid"), {superuid});
    closeInsert(sql);
    qCDebug(lcData).noquote() << sql.text;

    ScopedTransaction transaction(db);
    describeNewTask(tag);
    if (!changeLog().write(sql, {QStringLiteral("INSERT"), Tasks, uid}, ChangeLog::Unchanged::Skipped))
        return QString();
    // Links given here come from imports and quick adds: stored as links,
    // no local file is read for them.
    if (!url.isEmpty())
        addAttachmentToUID(url, uid, true);
    // The project's contexts are passed on whatever its defaults behaviour is, and before the
    // commit, so that the row and its contexts are stored together.
    transferProjectContextsToItemUID(project, uid);
    return commitNewTask(transaction, uid, false);
}
