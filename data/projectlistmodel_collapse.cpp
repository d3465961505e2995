/*
 * Keeps the lists of collapsed project and context UIDs, stores them in QSettings and works out
 * which rows lie below which in the two trees. Both trees share one set of routines, steered by a
 * TreeKind that names the table, the member holding the list and the settings keys. A command
 * computes a new list and hands it to replaceCollapsedList, which sets the member, reloads and
 * saves; the plain setters and the load path do not save. The tree queries see live rows only,
 * those whose deleted_flag is 0 or null.
 */
#include "projectlistmodel.h"

#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"

#include <QSettings>

#include <functional>

// The descriptor is built on the first call and then shared, so the returned reference stays
// valid. Its values are matched by position to the TreeKind fields, so a change in their order
// must be repeated here and in contextTree().
const ProjectListModel::TreeKind &ProjectListModel::projectTree() const
{
    static const TreeKind tree{QStringLiteral("aiprojects"),
                               &ProjectListModel::collapsedProjectUIDs,
                               QStringLiteral("projectsCollapsed"),
                               QStringLiteral("collapsedProject"),
                               QStringLiteral("projectsCollapsedCount"),
                               QStringLiteral("void ProjectListModel::reloadProjects()"),
                               ReservedUID::Projects,
                               QStringLiteral("PSORT ")};
    return tree;
}

const ProjectListModel::TreeKind &ProjectListModel::contextTree() const
{
    static const TreeKind tree{QStringLiteral("aicontexts"),
                               &ProjectListModel::collapsedContextUIDs,
                               QStringLiteral("contextsCollapsed"),
                               QStringLiteral("collapsedContext"),
                               QStringLiteral("contextsCollapsedCount"),
                               QStringLiteral("void ProjectListModel::reloadContexts()"),
                               ReservedUID::Contexts,
                               QStringLiteral("CSORT ")};
    return tree;
}

void ProjectListModel::collapse(const TreeKind &tree, const QString &uid)
{
    // tree.collapsed is a pointer to member, so this reference is the model's own list and not a
    // copy.
    QStringList &list = this->*tree.collapsed;
    // A UID already in the list costs neither a reload nor a write to the settings.
    if (list.contains(uid))
        return;
    list << uid;
    // The argument is the member itself, so the assignment in replaceCollapsedList is a harmless
    // self-assignment.
    replaceCollapsedList(tree, list);
}

void ProjectListModel::expand(const TreeKind &tree, const QString &uid)
{
    QStringList &list = this->*tree.collapsed;
    if (!list.contains(uid))
        return;
    // removeAll also clears duplicates, which a list from the settings or a setter may hold.
    list.removeAll(uid);
    replaceCollapsedList(tree, list);
}

// Rebuild, announce and store: the steps of every open and close command.
void ProjectListModel::replaceCollapsedList(const TreeKind &tree, const QStringList &list)
{
    // This must come first, because saveTreeCollapsedState reads the member and not the argument.
    this->*tree.collapsed = list;
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
    saveTreeCollapsedState(tree);
}

void ProjectListModel::collapseProject(const QString &uid)
{
    collapse(projectTree(), uid);
}

void ProjectListModel::collapseContext(const QString &uid)
{
    collapse(contextTree(), uid);
}

void ProjectListModel::expandProject(const QString &uid)
{
    expand(projectTree(), uid);
}

void ProjectListModel::expandContext(const QString &uid)
{
    expand(contextTree(), uid);
}

void ProjectListModel::collapseAllProjects()
{
    // A null UID stands for the top of the tree, so this takes in each live project that can be
    // reached from there through live parents, including those without children.
    replaceCollapsedList(projectTree(), getSubprojectUIDListForProjectUID(QString()));
}

void ProjectListModel::collapseAllContexts()
{
    replaceCollapsedList(contextTree(), getSubcontextUIDListForContextUID(QString()));
}

void ProjectListModel::expandAllProjects()
{
    replaceCollapsedList(projectTree(), QStringList());
}

void ProjectListModel::expandAllContexts()
{
    replaceCollapsedList(contextTree(), QStringList());
}

void ProjectListModel::collapseInactiveProjects()
{
    // The result replaces the list instead of adding to it: a project collapsed by hand whose
    // runstatus is 0 is expanded by this.
    replaceCollapsedList(projectTree(), inactiveProjectUIDList());
}

QStringList ProjectListModel::collapsedProjectUIDList() const
{
    return collapsedProjectUIDs;
}

QStringList ProjectListModel::collapsedContextUIDList() const
{
    return collapsedContextUIDs;
}

// Changes the list in memory only. Without reload the rows are not rebuilt here, and in neither
// case are the settings written.
void ProjectListModel::setCollapsedProjectUIDList(const QStringList &list, bool reload)
{
    collapsedProjectUIDs = list;
    if (reload) {
        qCDebug(lcData).noquote() << projectTree().reloadTrace;
        reloadAndAnnounce();
    }
}

void ProjectListModel::setCollapsedContextUIDList(const QStringList &list, bool reload)
{
    collapsedContextUIDs = list;
    if (reload) {
        qCDebug(lcData).noquote() << contextTree().reloadTrace;
        reloadAndAnnounce();
    }
}

void ProjectListModel::loadProjectTreeCollapsedState(bool reload)
{
    loadTreeCollapsedState(projectTree(), reload);
}

void ProjectListModel::loadContextTreeCollapsedState(bool reload)
{
    loadTreeCollapsedState(contextTree(), reload);
}

void ProjectListModel::saveProjectTreeCollapsedState()
{
    saveTreeCollapsedState(projectTree());
}

void ProjectListModel::saveContextTreeCollapsedState()
{
    saveTreeCollapsedState(contextTree());
}

// The lists are settings arrays, which the key-value preference store does
// not cover; they live in the same application settings.
void ProjectListModel::loadTreeCollapsedState(const TreeKind &tree, bool reload)
{
    qCDebug(lcData) << "ProjectListModel::loadTreeCollapsedState" << tree.settingsArray << reload;
    QStringList list;
    QSettings settings;
    // Without the count key no list was ever saved.
    if (settings.contains(tree.settingsCountKey)) {
        // The loop length comes from the array's own stored size; the count key is tested only for
        // being there.
        const int size = settings.beginReadArray(tree.settingsArray);
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            list << settings.value(tree.settingsKey).toString();
        }
        settings.endArray();
    }
    // With nothing saved, the list becomes empty, so the whole tree is expanded; any list held
    // before is dropped.
    this->*tree.collapsed = list;
    if (reload) {
        qCDebug(lcData).noquote() << tree.reloadTrace;
        reloadAndAnnounce();
    }
}

void ProjectListModel::saveTreeCollapsedState(const TreeKind &tree)
{
    qCDebug(lcData) << "ProjectListModel::saveTreeCollapsedState" << tree.settingsArray;
    const QStringList &list = this->*tree.collapsed;
    QSettings settings;
    // Clears the old entries first. Going from five UIDs to two would otherwise leave entries
    // three to five behind in the settings.
    settings.remove(tree.settingsArray);
    settings.beginWriteArray(tree.settingsArray);
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(tree.settingsKey, list.at(i));
    }
    settings.endArray();
    // Written for an empty list too, as 0, so that loading finds the key after any save.
    settings.setValue(tree.settingsCountKey, list.size());
    settings.sync();
}

// Returns the rows below uid depth first, each parent ahead of its children: if A holds B and C,
// and B holds D, the result for A is B, D, C. The UID itself is left out. An empty result can also
// mean that the read failed.
QStringList ProjectListModel::descendantUIDs(const QString &table, const QString &uid, QSqlDatabase db)
{
    // One read of the live parent links, walked in memory in the database's order.
    QHash<QString, QStringList> childrenOf;
    // The table name is joined into the text because SQL placeholders stand for values, not for
    // names.
    SqlRows query;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select uid, super_uid from ") + table
                                              + QStringLiteral(" where (deleted_flag=0 or deleted_flag is null)")),
                         &query))
        return QStringList();
    while (query.next()) {
        const QString parentUID = query.value(1).toString();
        // Rows with a null or empty super_uid share the empty key, the one a walk from a null or
        // empty uid starts at.
        childrenOf[parentUID.isNull() ? QString(QLatin1String("")) : parentUID] << query.value(0).toString();
    }

    QStringList descendants;
    // Starting with uid itself keeps it out of its own result: with A under B and B under A, the
    // walk from A gives only B.
    QSet<QString> visited{uid};
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const QString &)> walk = [&](const QString &parentUID) {
        // value() gives an empty list for a row without children and, unlike operator[], adds no
        // key to the hash during the walk.
        for (const QString &child : childrenOf.value(parentUID)) {
            // A parent cycle ends the walk.
            if (visited.contains(child))
                continue;
            visited.insert(child);
            descendants << child;
            walk(child);
        }
    };
    walk(uid.isNull() ? QString(QLatin1String("")) : uid);
    return descendants;
}

bool ProjectListModel::isDescendantOf(const QString &table, const QString &uid, const QString &ancestor,
                                      QSqlDatabase db)
{
    // The same answer as descendantUIDs(table, ancestor).contains(uid), from
    // uid up through its live parents: a read per level, not of the table.
    if (uid.isEmpty() || uid == ancestor)
        return false;
    // With ancestor already in the set, a climb never reads above it.
    QSet<QString> seen{ancestor};
    QStringList level{uid};
    // For C under B under A, asking whether C is below A reads C and finds B, then reads B and
    // finds A: two reads. The loop ends without a match once no new parents turn up.
    while (!level.isEmpty()) {
        QStringList parents;
        for (const QString &row : qAsConst(level)) {
            if (seen.contains(row))
                continue;
            seen.insert(row);
            SqlRows stored;
            // A deleted or unknown row yields no parent, so the climb stops there. A failed read
            // also answers false.
            if (!SqlRunner::exec(db,
                                 SqlStatement(QStringLiteral("select super_uid from ") + table
                                                  + QStringLiteral(" where uid=? and (deleted_flag=0 or deleted_flag is "
                                                                   "null)"),
                                              {row}),
                                 &stored))
                return false;
            while (stored.next()) {
                const QString parent = stored.value(0).toString();
                // Compared before the empty check below, so an empty ancestor matches a top-level
                // row, just as descendantUIDs treats it as the top of the tree.
                if (parent == ancestor)
                    return true;
                if (!parent.isEmpty())
                    parents << parent;
            }
        }
        level = parents;
    }
    return false;
}

QStringList ProjectListModel::subprojectUIDsOnDatabase(const QString &uid, QSqlDatabase db)
{
    return descendantUIDs(QStringLiteral("aiprojects"), uid, db);
}

QStringList ProjectListModel::getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db)
{
    qCDebug(lcData) << "QStringList ProjectListModel::getSubprojectUIDListForProjectUID(QString uid, QSqlDatabase db)"
                    << uid;
    // An invalid connection, such as a default-constructed QSqlDatabase, selects the model's own;
    // a valid one lets the caller read through another.
    return subprojectUIDsOnDatabase(uid, db.isValid() ? db : database);
}

QStringList ProjectListModel::getSubcontextUIDListForContextUID(const QString &uid)
{
    return descendantUIDs(QStringLiteral("aicontexts"), uid, database);
}

// A flat list regardless of depth. A null runstatus does not count as inactive, since the SQL
// comparison with null is not true.
QStringList ProjectListModel::inactiveProjectUIDList()
{
    return SqlRunner::column(database, SqlStatement(QStringLiteral("select uid from aiprojects where runstatus>0 and "
                                                                   "(deleted_flag=0 or deleted_flag is null)")));
}

// Finds only tasks filed directly under this project; those of its subprojects need a call for
// each.
QStringList ProjectListModel::getUndeletedTasksForProjectUID(const QString &uid)
{
    qCDebug(lcData) << "bool ProjectListModel::getUndeletedTasksForProjectUID(QString uid)" << uid;
    QStringList uids = SqlRunner::column(
        database, SqlStatement(QStringLiteral("select uid from aiitems where (deleted_flag=0 or deleted_flag is null) "
                                              "and aiprojects_uid=?"),
                               {uid}));
    // A null QString equals an empty one, so this drops both null and empty UIDs.
    uids.removeAll(QString());
    return uids;
}
