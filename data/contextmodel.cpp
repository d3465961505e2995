/*
 * Shows the contexts of the database as a tree with a tick for each one linked to the owner, a
 * task or a project, and writes what the user changes there. A rebuild reads the live contexts and
 * the owner's links in two queries; SelectedColumn then holds the link's uid, which serves both as
 * the tick and as the key for removing the link. setFilter compares write generations to spare
 * rebuilds that would give the same rows. Writes go through ChangeLog, except the links of the
 * quick-add placeholder.
 */
#include "contextmodel.h"

#include "changelog.h"
#include "contextkinds.h"
#include "guardedwrite.h"
#include "itemname.h"
#include "logging.h"
#include "pixelscale.h"
#include "recordfieldsasread.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "stalewrites.h"
#include "xahelper.h"

#include <QPixmap>
#include <QSet>

// Takes the place of an owner's uid while the task does not exist yet; removeQuickAddTemps deletes
// the links stored under it.
const QString ContextModel::QuickAddPlaceholderUID = QStringLiteral("QUICK ADD TEMP");

namespace {
// NULL counts as live: deleted_flag=0 alone would drop rows whose flag was never set.
const QString LiveContexts = QStringLiteral("(deleted_flag=0 or deleted_flag is null)");

// Latin capitals made small, the one case SQLite's like ignores.
QString asciiLower(QString text)
{
    // QString::toLower would also fold Ä to ä, which SQLite's like keeps apart, and
    // everyShownNameHolds would then keep a row that the query leaves out.
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

// A null QString binds as NULL; the link role is an empty text, never NULL.
QString textValue(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
} // namespace

// The rows read, the rows below each context in name order, and the owner's
// link of each linked context.
struct ContextModel::ContextTree
{
    struct Row
    {
        QString uid;
        QString superUID;
        QString subject;
        QString type;
        QString viewSettings;
    };
    // In name order. The roots and children are indexes into this list, so it must not be
    // reordered once they are filled.
    QList<Row> rows;
    // Keyed by the uid of the parent context.
    QHash<QString, QList<int>> children;
    QHash<QString, QString> links;
};

ContextModel::ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType,
                           QObject *parent, bool forProject, const QString &searchstring)
    : TreeItemModel(parent),
      database(db),
      selectedItemUID(selectedItemUID),
      contextType(contextType),
      forProject(forProject)
{
    // The order of these values is the column order: appendSubtree has to fill its nodes in the
    // same one.
    rootItem = new ModelTreeItem({QStringLiteral("Tag"), QStringLiteral("Type"), QStringLiteral("UID"),
                                  QStringLiteral("Level"), QStringLiteral("isSelected"),
                                  QStringLiteral("viewsettings")});
    setupModelDataFromDatabase(searchstring, rootItem);
    // The filter and the generation together describe the rows on show; matchesAsShown is only
    // right when both are noted after each read.
    shownFilter = searchstring;
    shownAtGeneration = SqlRunner::writeGeneration();
}

ContextModel::~ContextModel() = default;

void ContextModel::setFilter(const QString &searchstring)
{
    // An empty text always rebuilds: the whole list is a tree and a filtered one is flat, so the
    // same rows would still have the wrong levels.
    if (searchstring.isEmpty() || !matchesAsShown(searchstring)) {
        // The new rows grow under a root of their own, and those on show stay untouched until
        // takeRowsFrom gets both.
        ModelTreeItem rows(rootItem->values());
        setupModelDataFromDatabase(searchstring, &rows);
        takeRowsFrom(&rows, UIDColumn);
    }
    // Noted also when the rows were kept, since the next text is compared with this one: after
    // "an" and "ann", "anna" is measured against "ann".
    shownFilter = searchstring;
    shownAtGeneration = SqlRunner::writeGeneration();
}

// With "an" on show and "ann" typed, the matches are a subset of the rows, and an equal count
// means that none fell out. Going back from "ann" to "an" they are a superset, and an equal count
// means that none was added.
bool ContextModel::matchesAsShown(const QString &searchstring)
{
    // A text that holds the one on show, or lies within it, matches a subset
    // or a superset of the rows on show; with nothing written since, as many
    // matches as rows are those rows.
    if (shownFilter.isEmpty() || shownAtGeneration != SqlRunner::writeGeneration()
        || !(searchstring.contains(shownFilter) || shownFilter.contains(searchstring)))
        return false;
    // Tried first because it needs no query. A no is not final: the database may ignore more cases
    // than the check in memory does, so the count decides.
    if (searchstring.contains(shownFilter) && everyShownNameHolds(searchstring))
        return true;
    // childCount() sees only the top level, which is the whole list here: the filter on show is
    // not empty, and filtered lists are flat.
    return SqlRunner::value(database, filteredRowsSQL(searchstring, QStringLiteral("count(*)"), false)).toInt()
           == rootItem->childCount();
}

// With no rows on show the answer is true, and rightly so: a longer text finds nothing where the
// shorter one it contains found nothing.
bool ContextModel::everyShownNameHolds(const QString &searchstring) const
{
    // Only the cases the database surely ignores as well are ignored here:
    // none on PostgreSQL, whose ilike folds by the server's locale.
    const bool foldLatin = SqlDialect::of(database) == SqlDialect::SQLite;
    const QString folded = asciiLower(searchstring);
    for (const ModelTreeItem *row : qAsConst(rootItem->childItems)) {
        const QString name = row->data(TagColumn).toString();
        // The exact test holds on every database; the folded one is added for SQLite alone.
        if (!name.contains(searchstring) && !(foldLatin && asciiLower(name).contains(folded)))
            return false;
    }
    return true;
}

// The row read and the count in matchesAsShown share this text, so both apply the same condition.
// With separate conditions, equal counts would prove nothing.
SqlStatement ContextModel::filteredRowsSQL(const QString &searchstring, const QString &columns, bool ordered) const
{
    // Live rows, written so that the database reads them along the subject's
    // index in their order: the index of the deleted flag would have it
    // fetch every row apart and sort them, per keystroke.
    QString sql = QStringLiteral("select ") + columns
                  + QStringLiteral(" from aicontexts where coalesce(deleted_flag, 0) = 0");
    QVariantList values;
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and subject ") + SqlDialect::caseInsensitiveLike(database) + QStringLiteral(" ?")
               + SqlDialect::likeEscape();
        values << SqlDialect::literalContainsPattern(searchstring);
    }
    // A count needs no order, so matchesAsShown asks without one.
    if (ordered)
        sql += SqlDialect::orderBy(SqlDialect::of(database), {QStringLiteral("subject")}, QStringLiteral("id"));
    return SqlStatement(sql, values);
}

// All three values choose the links that are read: the same owner with another link type has other
// ticks.
bool ContextModel::showsLinksOf(const QString &ownerUID, const QString &linkType, bool ownerIsProject) const
{
    return selectedItemUID == ownerUID && contextType == linkType && forProject == ownerIsProject;
}

// A filtered list is flat and sorted by name; the whole list is the tree of
// contexts, each followed by its sub-contexts, siblings sorted by name.
void ContextModel::setupModelDataFromDatabase(const QString &searchstring, ModelTreeItem *parent)
{
    qCDebug(lcData) << "ContextModel::setupModelDataFromDatabase for" << selectedItemUID << "contextType" << contextType;
    SqlRows query;
    if (!SqlRunner::exec(database,
                         filteredRowsSQL(searchstring, QStringLiteral("uid, super_uid, subject, type, viewsettings")),
                         &query))
        return;
    ContextTree tree;
    while (query.next()) {
        tree.rows << ContextTree::Row{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                      query.value(3).toString(), query.value(4).toString()};
    }
    // Read once for the whole list instead of with a query per context.
    tree.links = linkUIDsByContext();
    // The rows arrive sorted by name and are handed out in that order, so the roots and each list
    // of children are sorted without a further step.
    QList<int> roots;
    for (int row = 0; row < tree.rows.size(); ++row) {
        // While a filter is set every match is a root, because its parent may not match and the
        // row would then hang below nothing.
        if (!searchstring.isEmpty() || tree.rows.at(row).superUID.isEmpty())
            roots << row;
        else
            tree.children[tree.rows.at(row).superUID] << row;
    }
    // One set serves all roots, so a uid gets at most one row in the whole tree.
    QSet<QString> visited;
    for (int row : qAsConst(roots))
        appendSubtree(tree, row, 0, &visited, parent);
    qCDebug(lcData) << "ContextModel::setupModelDataFromDatabase done," << parent->childCount() << "rows";
}

QHash<QString, QString> ContextModel::linkUIDsByContext() const
{
    // The owner is the first placeholder and the type, if bound, the second; the values are added
    // in that order.
    QString sql = QStringLiteral("select contextuid, uid from ") + linkTable()
                  + (forProject ? QStringLiteral(" where projectuid=?") : QStringLiteral(" where itemuid=?"))
                  + QStringLiteral(" and ") + LiveContexts + QStringLiteral(" and ");
    QVariantList values = {selectedItemUID};
    if (contextType.isEmpty()) {
        // Both forms of a link without a type are read, although linkInsert writes only the empty
        // text.
        sql += QStringLiteral("(type='' or type is null)");
    } else {
        sql += QStringLiteral("type=?");
        values << contextType;
    }
    QHash<QString, QString> links;
    SqlRows query;
    // A failed query gives no links, and the contexts then appear without ticks.
    if (!SqlRunner::exec(database, SqlStatement(sql, values), &query))
        return links;
    while (query.next()) {
        const QString contextUID = query.value(0).toString();
        // The first live link of a context marks it.
        if (!links.contains(contextUID))
            links.insert(contextUID, query.value(1).toString());
    }
    return links;
}

// A parent cycle in synced data ends the walk instead of the stack.
void ContextModel::appendSubtree(const ContextTree &tree, int row, int level, QSet<QString> *visited,
                                 ModelTreeItem *parent)
{
    const ContextTree::Row &context = tree.rows.at(row);
    if (visited->contains(context.uid))
        return;
    // Marked before the children are walked: marked afterwards, a context met again below itself
    // would be entered without end.
    visited->insert(context.uid);
    const auto link = tree.links.constFind(context.uid);
    parent->appendChild(new ModelTreeItem({context.subject, context.type, context.uid, level,
                                           link == tree.links.constEnd() ? QVariant() : QVariant(*link),
                                           context.viewSettings},
                                          parent));
    // Roots have level 0 and each step down adds one. value() gives an empty list for a context
    // without children, which ends the descent.
    for (int child : tree.children.value(context.uid))
        appendSubtree(tree, child, level + 1, visited, parent);
}

QString ContextModel::linkTable() const
{
    return forProject ? QStringLiteral("aiprojectcontext") : QStringLiteral("aiitemcontext");
}

SqlStatement ContextModel::linkInsert(const QString &contextUID, const QString &linkUID) const
{
    // Both statements take the same four values in the same order; only the table and its owner
    // column differ.
    return SqlStatement(forProject ? QStringLiteral("insert into aiprojectcontext (projectuid, contextuid, uid, type) "
                                                    "values (?, ?, ?, ?)")
                                   : QStringLiteral("insert into aiitemcontext (itemuid, contextuid, uid, type) "
                                                    "values (?, ?, ?, ?)"),
                        {selectedItemUID, contextUID, linkUID, textValue(contextType)});
}

bool ContextModel::isQuickAddPlaceholder() const
{
    return selectedItemUID == QuickAddPlaceholderUID;
}

// Asked before links are added or removed. An empty owner is refused because its links would
// belong to nothing.
bool ContextModel::linksAllowed() const
{
    if (readOnly || selectedItemUID.isEmpty()) {
        qCDebug(lcData) << "ContextModel: no link for owner" << selectedItemUID << "read-only" << readOnly;
        return false;
    }
    return true;
}

QVariant ContextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ModelTreeItem *node = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
    case SubjectRole:
    case NameRole:
        return node->data(TagColumn);
    case Qt::DecorationRole:
        // Top-level contexts get another picture than nested ones; in a filtered list every row is
        // top-level.
        return QPixmap(node->parentItem() == rootItem ? QStringLiteral(":images/FocusActivityLevel-2-12.png")
                                                      : QStringLiteral(":images/FocusActivity-2-12.png"));
    case Qt::EditRole:
        // The one role that follows the index's column; the others read a fixed column or derive
        // their answer from the row.
        return node->data(index.column());
    case IsSelectedRole:
        // A link uid reads as true and a missing link as false: for a text, QVariant takes only
        // empty, "0" and "false" as false.
        return node->data(SelectedColumn).toBool();
    case IsSelectedImagePathRole: {
        const bool selected = node->data(SelectedColumn).toBool();
        QString path = QStringLiteral("qrc:/QMLUI/Map/pics/CheckBox2")
                       + (darkCheckBoxes ? QStringLiteral("Dark") : QStringLiteral("White"))
                       + (selected ? QStringLiteral("Checked16px") : QStringLiteral("Unchecked16px"));
        // Dark and ticked gives CheckBox2DarkChecked16px, then the suffix for the pixel scale,
        // then .png.
        return path + QLatin1String(pixelScaleSuffix()) + QStringLiteral(".png");
    }
    case LevelRole:
        return node->data(LevelColumn);
    case IsOpenedRole:
        // The model keeps no open state of its own.
        return false;
    case HasChildrenRole:
        return node->childCount() > 0;
    case UidRole:
        return node->data(UIDColumn);
    case ViewSettingsRole:
        return node->data(ViewSettingsColumn);
    default:
        return QVariant();
    }
}

// QML delegates use these names as text, so a renamed one breaks them without an error from the
// C++ compiler.
QHash<int, QByteArray> ContextModel::roleNames() const
{
    return {{SubjectRole, "subject"},   {IsSelectedRole, "isSelected"},
            {IsSelectedImagePathRole, "isSelectedImagePath"},
            {NameRole, "name"},         {LevelRole, "level"},
            {IsOpenedRole, "isOpened"}, {HasChildrenRole, "hasChildren"},
            {UidRole, "uid"},           {ViewSettingsRole, "viewsettings"}};
}

// Sends no signal: rows on show take the other pictures when a view next reads them, for instance
// after setNeedsRefresh.
void ContextModel::setDarkCheckBoxes(bool dark)
{
    darkCheckBoxes = dark;
}

// Consulted by linksAllowed and appendContext.
void ContextModel::setReadOnly(bool refused)
{
    readOnly = refused;
}

void ContextModel::setCloudSyncController(SyncDispatcher *controller)
{
    cloudSyncController = controller;
}

// A change that names no record counts as success here, where ChangeLog::record would answer
// false.
bool ContextModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID)
{
    const RecordChange change{changetype, table, UID};
    return !change.namesRecord() || changeLog().record(change);
}

// Made anew for each write, so a controller set later is used from the next write on.
ChangeLog ContextModel::changeLog() const
{
    return ChangeLog(database, cloudSyncController);
}

// Turns the tick of a top-level row over: without a link uid a link is made, with one it is
// removed. The node changes only after the database write succeeded, so the tick follows what is
// stored.
void ContextModel::switchSelectionOnItem(int numIndex)
{
    qCDebug(lcData) << "void ContextModel::switchSelectionOnItem(int numIndex)" << numIndex;
    ModelTreeItem *node = rootItem->child(numIndex);
    if (!node || !linksAllowed())
        return;
    const QString contextUID = node->data(UIDColumn).toString();
    const QString linkUID = node->data(SelectedColumn).toString();
    qCDebug(lcData) << "aiitemcontextuid:" << linkUID << "contextuid:" << contextUID;

    if (isQuickAddPlaceholder()) {
        // The placeholder's links belong to no task yet: written plainly, never logged.
        if (!forProject && linkUID.isEmpty()) {
            const QString newLinkUID = XAHelper::createUID(QString());
            if (SqlRunner::exec(database, linkInsert(contextUID, newLinkUID)))
                node->setData(SelectedColumn, newLinkUID);
        } else if (!forProject) {
            // Deleted outright, not flagged: the link was never logged, so no peer has to learn
            // that it is gone.
            const SqlStatement unlink(QStringLiteral("delete from aiitemcontext where uid=?"), {linkUID});
            // Asks for a row that was really deleted; with 0 or a failure the tick stays.
            if (SqlRunner::execCountingRows(database, unlink) > 0)
                node->setData(SelectedColumn, QString());
        }
    } else if (linkUID.isEmpty()) {
        const QString newLinkUID = XAHelper::createUID(QString());
        // The same uid goes into the link, the log row and the node, where the next switch finds
        // it to remove the link again.
        if (changeLog().write(linkInsert(contextUID, newLinkUID), {QStringLiteral("INSERT"), linkTable(), newLinkUID}))
            node->setData(SelectedColumn, newLinkUID);
    } else {
        // Flagged, not deleted, so that the removal reaches the peers as an update.
        // linkUIDsByContext leaves flagged links out, and a later tick makes a new link with a new
        // uid.
        const SqlStatement unlink(QStringLiteral("update ") + linkTable()
                                      + QStringLiteral(" set deleted_flag = 1 where uid=?"),
                                  {linkUID});
        if (changeLog().write(unlink, {QStringLiteral("UPDATE"), linkTable(), linkUID}))
            node->setData(SelectedColumn, QString());
    }
    // Sent also when the write failed, so that a view reads the unchanged tick again.
    const QModelIndex changed = index(numIndex, 0);
    emit dataChanged(changed, changed);
}

void ContextModel::switchSelectionOnIndex(const QModelIndex &index)
{
    Q_UNUSED(index)
    qCDebug(lcData) << "void ContextModel::switchSelectionOnIndex(const QModelIndex &index)";
}

void ContextModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // Without rows, index(-1, 0) would be invalid, hence the check. The range covers the top level
    // only.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

// An empty answer means that no context was made: read-only, a refused name or a failed write. The
// rows on show stay as they are; the new context appears when the list is next read.
QString ContextModel::appendContext(const QString &tag, const QString &super_uid)
{
    if (readOnly)
        return QString();
    // A name typed into the picker: one that cannot be stored is reported.
    const ItemName name = ItemName::clean(tag);
    if (!name.isUsable()) {
        emit nameRefused(name.refusalText());
        return QString();
    }
    const QString uid = XAHelper::createUID(QString());
    // A name typed into a people role is a person.
    const QVariant kind = contextType.isEmpty() ? QVariant(QVariant::String) : QVariant(QString(ContextKind::People));
    // QVariant(QVariant::String) is a null value and is stored as NULL, so a context without a
    // parent or kind gets NULL, not an empty text.
    const SqlStatement insert(QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, ?)"),
                              {uid, name.text(), super_uid.isEmpty() ? QVariant(QVariant::String) : QVariant(super_uid), kind});
    // A failed insert made no context: the uid would name nothing.
    return changeLog().write(insert, {QStringLiteral("INSERT"), QStringLiteral("aicontexts"), uid}) ? uid : QString();
}

// Takes a uid, not a row, so that a context just made by appendContext, which has no row yet, can
// be linked. The ticks on show are left alone.
void ContextModel::assignContextToSelectedTask(const QString &contextuid)
{
    if (!linksAllowed())
        return;
    const QString linkUID = XAHelper::createUID(QString());
    if (isQuickAddPlaceholder()) {
        // The placeholder stands for a task only; for a project nothing is written.
        if (!forProject)
            SqlRunner::exec(database, linkInsert(contextuid, linkUID));
        return;
    }
    changeLog().write(linkInsert(contextuid, linkUID), {QStringLiteral("INSERT"), linkTable(), linkUID});
}

// Removes the placeholder's links for good and without log rows, just as they were written.
void ContextModel::removeQuickAddTemps()
{
    SqlRunner::exec(database, SqlStatement(QStringLiteral("delete from aiitemcontext where itemuid=?"),
                                           {QuickAddPlaceholderUID}));
}

// The deleted flag is not asked for, so the name of a deleted context is found too. An unknown uid
// or a failed query gives a null string.
QString ContextModel::contextNameForUID(const QString &uid)
{
    SqlRows query;
    QString subject;
    if (SqlRunner::exec(database, SqlStatement(QStringLiteral("select subject from aicontexts where uid=?"), {uid}),
                        &query)) {
        while (query.next())
            subject = query.value(0).toString();
    }
    return subject;
}

bool ContextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Whatever the role, the call is taken as a rename.
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ModelTreeItem *node = itemForIndex(index);
    qCDebug(lcData) << "ContextModel::setData:" << " oldValue:" << node->data(TagColumn);
    // A new name is stored, and shown, cleaned; a blank one is a cancelled
    // rename, and the old name stays, as it does for one too long.
    const ItemName name = ItemName::clean(value.toString());
    if (!name.isUsable())
        return false;
    const QString uid = node->data(UIDColumn).toString();
    const QString contexts = QStringLiteral("aicontexts");
    const QString subject = QStringLiteral("subject");
    // Over the name this row shows: one another program stored since stays,
    // and the user is told.
    GuardedWrite write(contexts, uid);
    write.set(subject, name.text());
    // If the row shows Home and another program has stored House since, the expectation fails and
    // House stays.
    write.expect(subject, node->data(TagColumn));
    const GuardedWrite::Outcome outcome = write.run(database, changeLog());
    // A refusal is announced to the user with the name this row shows; a plain failure only
    // answers false.
    if (GuardedWrite::isRefusal(outcome)) {
        StaleWrites::announceRecord(database, contexts, uid, node->data(TagColumn).toString(), outcome);
        return false;
    }
    if (outcome == GuardedWrite::Outcome::Failed)
        return false;
    RecordFieldsAsRead::remember(database, contexts, subject, uid, name.text());
    // The row changes after the database did: each earlier return leaves the old name on show.
    node->setData(index.column(), name.text());
    emit dataChanged(index, index);
    return true;
}

bool ContextModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    ModelTreeItem *parentNode = nodeForIndex(parent);
    ModelTreeItem *node = parentNode->child(row);
    // A position without a node ends here, before anything is written.
    if (!node)
        return false;
    const QString uid = node->data(UIDColumn).toString();
    qCDebug(lcData) << "ContextModel::removeRows: delete uid " << uid;
    // The database comes first: a context that could not be flagged as deleted keeps its row.
    if (!changeLog().write(SqlStatement(QStringLiteral("update aicontexts set deleted_flag=1 where uid=?"), {uid}),
                           {QStringLiteral("UPDATE"), QStringLiteral("aicontexts"), uid}))
        return false;
    // Only the one row is taken out, whatever count asks for.
    beginRemoveRows(parent, row, row);
    // Qt requires the change to lie between beginRemoveRows and endRemoveRows, so that views and
    // persistent indexes follow it.
    parentNode->childItems.removeAt(row);
    // The node is kept, not deleted here, since an index handed out earlier may still point to it.
    detachedNodes.emplace_back(node);
    endRemoveRows();
    return true;
}
