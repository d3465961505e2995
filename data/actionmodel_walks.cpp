/*
 * Answers questions about the loaded rows by walking their tree from the root or a given row,
 * parents before their children. Most walks go through forEachNode; those that stop at the first
 * match or leave branches out recurse by themselves. The uids gathered from the rows feed the
 * context and project queries, which run for many uids together instead of once per row. Answers
 * that cost a whole walk are kept in m_rowFacts, even by const methods, and hold only as long as
 * the rows do; the context lists carry a stamp of the data as well.
 */
#include "actionmodel.h"

#include "logging.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "writekeeper.h"
#include "xadbhelper.h"
#include "xahelper.h"

namespace {
// Keeps the first of equal values and the order they came in, which a plain conversion to a set
// would lose: {b, a, b} becomes {b, a}.
QStringList withoutDuplicates(const QStringList &values)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString &value : values) {
        if (!seen.contains(value)) {
            seen.insert(value);
            unique << value;
        }
    }
    return unique;
}
} // namespace

// Visits everything below start, but not start itself. The row passed on is the position under the
// direct parent, as createIndex needs it, not a running number: for A with children A1 and A2,
// followed by B, the calls are A 0, A1 0, A2 1, B 1. The child is used again after its visit, so a
// visitor may change a row's data but must not remove rows.
void ActionModel::forEachNode(const ActionItem *start, const std::function<void(ActionItem *, int)> &visit)
{
    for (int row = 0; row < start->childItems.size(); ++row) {
        ActionItem *child = start->childItems.at(row);
        visit(child, row);
        forEachNode(child, visit);
    }
}

// Gives the first match in walk order. Section headers share one reserved uid, so for them the
// project uid decides as well, and with an empty projectuid no header matches. For other uids
// projectuid plays no part.
QModelIndex ActionModel::indexForUID(const QString &uid, const QString &projectuid) const
{
    qCDebug(lcData) << "QModelIndex ActionModel::indexForUID(QString uid, QString projectuid)" << uid << projectuid;
    const bool sectionByFolder = uid == ReservedUID::SectionHeader;
    ActionItem *found = nullptr;
    // The lambda calls itself, so it needs a named std::function captured by reference; returning
    // true ends the search on every level above.
    std::function<bool(const ActionItem *)> search = [&](const ActionItem *start) {
        for (ActionItem *child : start->childItems) {
            const bool matches = child->data(UIDColumn).toString() == uid
                && (!sectionByFolder
                    || (!projectuid.isEmpty() && child->data(ProjectUIDColumn).toString() == projectuid));
            if (matches) {
                found = child;
                return true;
            }
            if (search(child))
                return true;
        }
        return false;
    };
    search(rootItem);
    qCDebug(lcData) << (found ? "FOUND INDEX" : "NOT FOUND");
    return indexForNode(found);
}

// The given index comes first, with its own column, followed by everything below it in column 0.
// An invalid index isn't listed itself.
QModelIndexList ActionModel::flatListOfAllIndexes(const QModelIndex &index) const
{
    qCDebug(lcData) << "QModelIndexList ActionModel::flatListOfAllIndexes(const QModelIndex &index)" << index.row()
                    << index.column();
    QModelIndexList indexes;
    if (index.isValid())
        indexes << index;
    const ActionItem *start = nodeForIndex(index);
    forEachNode(start, [&](ActionItem *node, int row) { indexes << createIndex(row, 0, node); });
    return indexes;
}

QModelIndexList ActionModel::listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const
{
    qCDebug(lcData) << "QModelIndexList ActionModel::listOfAllRecentlyCompletedIndexes(const QModelIndex &index)";
    // Only the answer for the whole tree is kept. One for a subtree must not be stored, or later
    // calls for the whole model would get just that part.
    if (!index.isValid() && m_rowFacts.recentlyCompleted)
        return *m_rowFacts.recentlyCompleted;
    QModelIndexList sections;
    // Sections hang at the top level or below other sections, never below a
    // task: only sections are walked into, and an index is made only for them.
    if (index.isValid()) {
        // The walk below looks at children only, so the starting row has to be tested here. A
        // start that is no section ends the search at once.
        const QString uid = itemForIndex(index)->data(UIDColumn).toString();
        if (uid == ReservedUID::RecentlyCompleted)
            sections << index;
        if (!isSectionUID(uid))
            return sections;
    }
    const std::function<void(const ActionItem *)> walk = [&](const ActionItem *parent) {
        for (int row = 0; row < parent->childItems.size(); ++row) {
            ActionItem *node = parent->childItems.at(row);
            const QString uid = node->data(UIDColumn).toString();
            if (uid == ReservedUID::RecentlyCompleted)
                sections << createIndex(row, 0, node);
            // Tested apart from the match above: a matching row that counts as a section is listed
            // and still searched for sections below it.
            if (isSectionUID(uid))
                walk(node);
        }
    };
    walk(nodeForIndex(index));
    if (!index.isValid())
        m_rowFacts.recentlyCompleted = sections;
    return sections;
}

// Section rows are included with their reserved uids, as only empty uids are left out. Occurrences
// can carry the uid of their task, which is why duplicates have to go.
QStringList ActionModel::getUIDListForModel() const
{
    QStringList uids;
    forEachNode(rootItem, [&](ActionItem *node, int) {
        const QString uid = node->data(UIDColumn).toString();
        if (!uid.isEmpty())
            uids << uid;
    });
    return withoutDuplicates(uids);
}

QStringList ActionModel::getProjectUIDListForModel() const
{
    if (m_rowFacts.projects)
        return *m_rowFacts.projects;
    // Rows of one project mostly follow each other: a run of them is listed once.
    QStringList uids;
    forEachNode(rootItem, [&](ActionItem *node, int) {
        const QString uid = node->data(ProjectUIDColumn).toString();
        if (!uid.isEmpty() && (uids.isEmpty() || uids.constLast() != uid))
            uids << uid;
    });
    // A project can return after another one: P1, P1, P2, P1 leaves the walk as P1, P2, P1 and is
    // stored as P1, P2.
    m_rowFacts.projects = withoutDuplicates(uids);
    return *m_rowFacts.projects;
}

QStringList ActionModel::getContextUIDListForModel(bool includeRoles)
{
    // Links to contexts are written without a change of the rows: the data's stamp tells.
    const DataStamp now = DataStamp::of(db);
    // One slot for the list with roles and one without, so that asking for one kind doesn't push
    // out the other. Both are references: the assignments below fill m_rowFacts itself.
    std::optional<QStringList> &known = m_rowFacts.contexts[includeRoles ? 1 : 0];
    DataStamp &knownAt = m_rowFacts.contextsStamp[includeRoles ? 1 : 0];
    if (known && knownAt == now)
        return *known;
    known = contextUIDsOfRows(includeRoles);
    // The stamp was taken before the query ran. A link written in between therefore makes the next
    // call read again, instead of an old list passing for a current one.
    knownAt = now;
    return *known;
}

// Neither looks at the kept lists nor fills them; that is left to getContextUIDListForModel.
QStringList ActionModel::contextUIDsOfRows(bool includeRoles)
{
    return contextUIDsOfTasks(db, getUIDListForModel(), includeRoles);
}

// Works on the connection it is given and on no member, so the function made by
// contextNamesOfRowsRead can call it without the model.
QStringList ActionModel::contextUIDsOfTasks(QSqlDatabase db, const QStringList &taskUIDs, bool includeRoles)
{
    QString head = QStringLiteral("select distinct ac.uid from aiitemcontext aii, aicontexts ac where ac.uid=aii.contextuid ");
    // A link with a type is a role. Without roles only links whose type is null or '' count.
    if (!includeRoles)
        head += QStringLiteral(" and (aii.type is null or aii.type='')");
    head += QStringLiteral(" and (ac.deleted_flag=0 or ac.deleted_flag is null) and (aii.deleted_flag=0 or aii.deleted_flag is null)"
                           " and aii.itemuid in (%1)");
    QStringList contexts;
    for (const SqlStatement &sql : SqlInList::statements(db, head, taskUIDs)) {
        qCDebug(lcData).noquote() << sql.text;
        contexts += SqlRunner::column(db, sql);
    }
    // "distinct" holds within one statement only: a context linked to tasks of two statements is
    // returned by both.
    return withoutDuplicates(contexts);
}

QHash<QString, QString> ActionModel::getContextNamesForContextUIDs(const QStringList &uids)
{
    return contextNamesOf(db, uids);
}

// Names deleted contexts too, as deleted_flag isn't tested here, unlike in contextUIDsOfTasks.
QHash<QString, QString> ActionModel::contextNamesOf(QSqlDatabase db, const QStringList &uids)
{
    return SqlInList::valuesByUID<QString>(db, QStringLiteral("select uid, subject from aicontexts where uid in (%1)"),
                                           uids);
}

// The task uids are copied now, from the rows; the returned function holds only copies. It can run
// later on another connection, whatever has become of the rows by then.
std::function<ActionModel::ContextNames(QSqlDatabase)> ActionModel::contextNamesOfRowsRead(bool includeRoles) const
{
    const QStringList taskUIDs = getUIDListForModel();
    return [taskUIDs, includeRoles](QSqlDatabase db) {
        ContextNames contexts;
        // Lets the receiver tell "no contexts" from a connection that was not open.
        contexts.read = db.isOpen();
        contexts.uids = contextUIDsOfTasks(db, taskUIDs, includeRoles);
        contexts.names = contextNamesOf(db, contexts.uids);
        return contexts;
    };
}

// Walks the rows twice: the first round collects the projects, so that their names can be read
// together, the second builds one event per row with a uid.
QList<ActionModel::NotificationEvent> ActionModel::getNotificationListForModel()
{
    qCDebug(lcData) << "QList<ActionModel::NotificationEvent> ActionModel::getNotificationListForModel()";
    QList<NotificationEvent> events;
    QStringList projectUIDs;
    forEachNode(rootItem, [&](ActionItem *node, int) {
        // The same condition as in the second walk, so that the project of each event has been
        // asked for.
        if (!node->data(UIDColumn).toString().isEmpty())
            projectUIDs << node->data(ProjectUIDColumn).toString();
    });
    // Named as getProjectNameForProjectUID(uid, true) names each, read together.
    const QString listTitle = filteredListTitle(true);
    const QHash<QString, ProjectLabel> projects = getProjectLabelsForProjectUIDs(projectUIDs, true);
    forEachNode(rootItem, [&](ActionItem *node, int) {
        const QString uid = node->data(UIDColumn).toString();
        if (uid.isEmpty())
            return;
        NotificationEvent event;
        event.uid = uid;
        event.name = node->data(NameColumn).toString();
        event.projectuid = node->data(ProjectUIDColumn).toString();
        // A list title, when there is one, replaces the project names of all events. A project not
        // found gives the name of an empty label.
        event.projectName = listTitle.isEmpty() ? projects.value(event.projectuid).name : listTitle;
        const QString comment = node->data(columnForFieldName(QStringLiteral("comment"))).toString();
        // This column serves as the mark for a rich text comment. An empty or non-numeric text
        // becomes 0, so such comments are taken as plain text.
        const bool richText = node->data(DelegatedToColumn).toString().toInt() != 0;
        event.comment = richText ? XADBHelper::htmlToPlainText(comment, true) : comment;
        // Compared as instants only: UTC spares a time-zone lookup per date.
        event.reviewDT = XAHelper::utcDateTimeFromSQLString(node->data(ReviewColumn).toString());
        event.startDT = XAHelper::utcDateTimeFromSQLString(node->data(StartColumn).toString());
        event.endDT = XAHelper::utcDateTimeFromSQLString(node->data(EndColumn).toString());
        event.repeatDT = XAHelper::utcDateTimeFromSQLString(node->data(RepeatDateColumn).toString());
        qCDebug(lcData) << "FOUND REMINDER EVENT: " << event.uid << event.repeatDT << event.reviewDT;
        events << event;
    });
    qCDebug(lcData) << "FOUND " << events.size() << " events for " << rootItem->childCount() << " entries in model";
    return events;
}

// Returns the columns of the task as one flat list. An unknown uid and a failed query both give an
// empty list. Tasks in the Trash are found as well, since taskByUIDSQL has no term for them.
QList<QVariant> ActionModel::loadItemByUID(const QString &uid)
{
    qCDebug(lcData) << "QList<QVariant> ActionModel::loadItemByUID(QString uid)" << uid;
    QList<QVariant> values;
    SqlRows query;
    if (SqlRunner::exec(db, ActionModelQuery::taskByUIDSQL(uid), &query)) {
        while (query.next())
            values += itemDataFromQuery(query, QString()).toList();
    }
    return values;
}

QList<QVariant> ActionModel::storedOrShownItemByUID(const QString &uid)
{
    QList<QVariant> values = loadItemByUID(uid);
    // Only while the keeper holds writes back may a row on show be ahead of the table; otherwise
    // an empty answer stands.
    if (!values.isEmpty() || !WriteKeeper::holdsBackReloads(db))
        return values;
    const QModelIndex shown = indexForUID(uid, QString());
    if (!shown.isValid())
        return values;
    const ActionItem *node = itemForIndex(shown);
    for (int column = 0; column < ColumnCount; ++column)
        values << node->data(column);
    return values;
}

int ActionModel::firstSectionRowForIndex(const QModelIndex &index, bool asChild) const
{
    if (!index.isValid())
        return -1;
    const ActionItem *node = itemForIndex(index);
    // With asChild the row's own children are searched, otherwise the row and its siblings.
    return firstSectionRowOf(asChild ? node : node->parentItem());
}

int ActionModel::firstSectionRowOf(const ActionItem *owner)
{
    // parentItem() can hand in null, which counts as having no section row.
    if (!owner)
        return -1;
    for (int row = 0; row < owner->childCount(); ++row) {
        if (isSectionUID(owner->child(row)->data(UIDColumn).toString()))
            return row;
    }
    return -1;
}

// Touches only rows with a repeat date, so the task's own row keeps its value. Nothing is stored
// and no dataChanged is emitted here.
void ActionModel::setDataForVisibleInstances(ActionItem *start, const QString &uid, int column, const QVariant &value)
{
    qCDebug(lcData) << "QStringList ActionModel::getVisibleInstances(const QModelIndex &index)";
    forEachNode(start, [&](ActionItem *node, int) {
        if (node->data(UIDColumn).toString() == uid && !node->data(RepeatDateColumn).toString().isEmpty()) {
            qCDebug(lcData) << "INSTANCE UPDATED";
            node->setData(column, value);
        }
    });
}
