/*
 * Writes the user's edits of projects and contexts to the database: new rows, moves to another
 * parent, sort orders and changed cells. The writes go through a ChangeLog, which gets the
 * statement along with the record it changes, so the two must name the same table and uid. A
 * TreeKind carries what differs between projects and contexts, and the paired public methods only
 * choose one. The database is written first and the rows on show follow, either patched in place
 * or by a full reload. Patching a move relies on readOrder, the places of the rows at the last
 * read, which a changed cell empties.
 */
#include "projectlistmodel.h"

#include "dbschema.h"
#include "guardedwrite.h"
#include "itemname.h"
#include "logging.h"
#include "orderspacing.h"
#include "recordfieldsasread.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "stalewrites.h"
#include "storagenames.h"
#include "xahelper.h"

#include <algorithm>
#include <cmath>

namespace {
using StorageNames::Projects;
using StorageNames::Contexts;

// The top level is stored as SQL null, not as an empty text, the same as moveUnderDropTarget
// writes it.
QVariant parentValue(const QString &parentUID)
{
    return parentUID.isEmpty() ? QVariant(QVariant::String) : QVariant(parentUID);
}
} // namespace

ChangeLog ProjectListModel::changeLog() const
{
    return ChangeLog(database, cloudSyncController);
}

bool ProjectListModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID)
{
    const RecordChange change{changetype, table, UID};
    // A change that names no record is no failure: nothing is recorded and the caller gets true.
    return !change.namesRecord() || changeLog().record(change);
}

// The uid is bound last, after the leading values: "set a=? where uid=?" needs one leading value.
// Empty uids are passed over, and the first failed write ends the loop before the commit.
bool ProjectListModel::writeEachLogged(const QStringList &uids, const QString &statement,
                                       const QVariantList &leadingValues, const QString &changetype,
                                       const QString &table)
{
    // A bulk change commits whole or not at all.
    ScopedTransaction transaction(database);
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
        if (!changeLog().write(SqlStatement(statement, QVariantList(leadingValues) << uid), {changetype, table, uid}))
            return false;
    }
    return transaction.commit();
}

// Returns the new row's uid, or an empty string when the name is refused, the type is neither "P"
// nor "C", or the write fails. Callers must test for that before they show a row.
QString ProjectListModel::insertRow(const QString &type, const QString &name, const QString &parentUID,
                                    const QVariant &category)
{
    // A name typed into a picker or the library: one that cannot be stored is reported.
    const ItemName cleaned = ItemName::clean(name);
    if (!cleaned.isUsable()) {
        emit nameRefused(cleaned.refusalText());
        return QString();
    }
    // The uid is made here rather than by the database, because both the change log and the caller
    // need to name the row.
    const QString uid = XAHelper::createUID(QString());
    SqlStatement insert;
    QString table;
    // Without a valid category the column is left out of the insert, so the database's own default
    // applies; appendProject comes this way.
    if (type == QLatin1String("P") && category.isValid()) {
        table = Projects;
        insert = SqlStatement(QStringLiteral("insert into aiprojects (uid, name, super_uid, category) values (?, ?, ?, ?)"),
                              {uid, cleaned.text(), parentValue(parentUID), category});
    } else if (type == QLatin1String("P")) {
        table = Projects;
        insert = SqlStatement(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"),
                              {uid, cleaned.text(), parentValue(parentUID)});
    } else if (type == QLatin1String("C")) {
        table = Contexts;
        insert = SqlStatement(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
                              {uid, cleaned.text(), parentValue(parentUID)});
    } else {
        return QString();
    }
    // A failed insert made no row: its uid would name nothing.
    return changeLog().write(insert, {QStringLiteral("INSERT"), table, uid}) ? uid : QString();
}

QString ProjectListModel::appendContext(const QString &tag, const QString &super_uid)
{
    return insertRow(QStringLiteral("C"), tag, super_uid, QVariant());
}

QString ProjectListModel::appendProject(const QString &tag, const QString &super_uid)
{
    return insertRow(QStringLiteral("P"), tag, super_uid, QVariant());
}

void ProjectListModel::appendNode(ProjectItem *parentNode, const QModelIndex &parentIndex,
                                  const QList<QVariant> &values)
{
    // The new row goes last, so its number is the child count before the append. parentIndex must
    // be the index of parentNode, or the views are told of a row in the wrong place.
    const int row = parentNode->childCount();
    beginInsertRows(parentIndex, row, row);
    parentNode->appendChild(new ProjectItem(values, parentNode));
    endInsertRows();
}

QString ProjectListModel::appendRowAsChildReturningUID(const QModelIndex &parent, const QString &given,
                                                       const QString &type, int category)
{
    // Shown as the write stores it.
    const QString name = ItemName::clean(given).text();
    ProjectItem *parentNode = rootItem;
    QModelIndex parentIndex;
    QString parentUID;
    QString rowType = type;
    int level = 0;
    if (parent.isValid()) {
        // Column 0 is taken whichever cell was given, since child rows hang below the first
        // column.
        parentIndex = parent.sibling(parent.row(), 0);
        parentNode = itemForIndex(parentIndex);
        parentUID = parentNode->data(IDColumn).toString();
        rowType = parentNode->data(TypeColumn).toString();
        // The child sits one level below its parent: under a parent at level 1 it gets level 2.
        // Without a parent it stays at 0.
        level = parentNode->data(LevelColumn).toInt() + 1;
        // A group node is in the tree but is no stored parent. It may set the type of the new row,
        // after which its uid is cleared, so the row is written with a null super_uid.
        if (parentUID.length() > 6) {
            if (parentUID == ReservedUID::Projects)
                rowType = QStringLiteral("P");
            else if (parentUID == ReservedUID::Contexts)
                rowType = QStringLiteral("C");
            // A group node stands for the top level.
            if (parentUID.startsWith(ReservedUID::InternalPrefix))
                parentUID.clear();
        }
    }
    const QString uid = insertRow(rowType, name, parentUID, rowType == QLatin1String("P") ? QVariant(category)
                                                                                          : QVariant());
    if (!uid.isEmpty()) {
        const QString zero = QStringLiteral("0");
        const QString empty = QStringLiteral("");
        // The values are read by position and must keep the order of the model's columns.
        appendNode(parentNode, parentIndex,
                   {name, rowType, uid, zero, category, zero, zero, zero, zero, zero, zero, empty, empty, empty, level,
                    parentUID.isEmpty() ? empty : parentUID, false, false});
    }
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    return uid;
}

bool ProjectListModel::appendRowAsSibling(const QModelIndex &sibling, const QString &given, const QString &type,
                                          int category)
{
    // Shown as the write stores it.
    const QString name = ItemName::clean(given).text();
    ProjectItem *parentNode = rootItem;
    QModelIndex parentIndex;
    QString parentUID;
    QString rowType = type;
    if (sibling.isValid()) {
        ProjectItem *siblingNode = itemForIndex(sibling);
        parentNode = siblingNode->parentItem();
        // The new row goes to the end of the sibling's own group, so the parent index is the
        // sibling's parent, invalid for rows at the root.
        parentIndex = sibling.parent();
        if (parentNode == rootItem) {
            // The root holds the header texts, not a row: a library row's
            // parent is the row named by its super_uid.
            parentUID = siblingNode->data(SuperUIDColumn).toString();
        } else {
            parentUID = parentNode->data(IDColumn).toString();
            rowType = parentNode->data(TypeColumn).toString();
        }
        if (parentUID.length() > 6) {
            // Under the focus group the parent's uid does not tell projects from contexts, so the
            // sibling's own edit text is matched against the two group uids instead.
            const QString groupUID =
                parentUID == ReservedUID::Focus ? sibling.data(Qt::EditRole).toString() : parentUID;
            if (groupUID == ReservedUID::Projects)
                rowType = QStringLiteral("P");
            else if (groupUID == ReservedUID::Contexts)
                rowType = QStringLiteral("C");
            if (parentUID.startsWith(ReservedUID::InternalPrefix))
                parentUID.clear();
        }
    }
    const QString uid = insertRow(rowType, name, parentUID, rowType == QLatin1String("P") ? QVariant(category)
                                                                                          : QVariant());
    if (uid.isEmpty())
        return false;
    const QString zero = QStringLiteral("0");
    const QString empty = QStringLiteral("");
    appendNode(parentNode, parentIndex,
               {name, rowType, uid, zero, zero, zero, zero, zero, zero, zero, zero, empty, empty, empty, zero,
                parentUID.isEmpty() ? empty : parentUID, false, false});
    return true;
}

// Contexts answer false without a query. For a project both marks are needed: a filled
// informonprogress and a publish_flag of "0" once blanks are trimmed; a null informonprogress
// counts as empty.
bool ProjectListModel::isJoinedAsTeamMember(const TreeKind &tree, const QString &uid)
{
    return tree.table == Projects
           && queryValue(SqlStatement(QStringLiteral("select count(*) from aiprojects where uid=? and "
                                                     "coalesce(informonprogress, '')<>'' and trim(publish_flag)='0'"),
                                      {uid}))
                      .toInt()
                  > 0;
}

bool ProjectListModel::projectIsJoinedAsTeamMember(const QString &uid)
{
    return isJoinedAsTeamMember(projectTree(), uid);
}

// Works in a fixed order: test the target, write the new parent, then bring the rows on show into
// line. True means the parent was stored, whether the rows were patched or read again.
bool ProjectListModel::moveUnderDropTarget(const TreeKind &tree, const QString &droptargetUID, const QString &uid)
{
    if (refusesDropTarget(tree, uid, droptargetUID)) {
        // Under its own descendant the row would leave the tree, a built-in
        // list is no one's parent and stays where it is, and a joined project
        // keeps its owner's place: refused, and the rebuild puts the dragged
        // row back in place.
        qCDebug(lcData).noquote() << tree.reloadTrace;
        reloadAndAnnounce();
        return false;
    }
    // Dropping on the tree's group node or on the row itself both mean the top level, where
    // super_uid is null.
    const bool toTopLevel = droptargetUID == tree.groupNodeUID || droptargetUID == uid;
    const SqlStatement update =
        toTopLevel ? SqlStatement(QStringLiteral("update ") + tree.table + QStringLiteral(" set super_uid=null where uid=?"),
                                  {uid})
                   : SqlStatement(QStringLiteral("update ") + tree.table + QStringLiteral(" set super_uid=? where uid=?"),
                                  {droptargetUID, uid});
    // The log entry names super_uid as the one changed field. If the write fails, the rows on show
    // were not touched yet and need no reload.
    if (!changeLog().write(update, {QStringLiteral("UPDATE"), tree.table, uid, {QStringLiteral("super_uid")}}))
        return false;
    // The rows take their new place where they are; a full read only when
    // the rows on show cannot tell it.
    if (!moveRowsInPlace(tree, uid, toTopLevel ? QString() : droptargetUID)) {
        qCDebug(lcData).noquote() << tree.reloadTrace;
        reloadAndAnnounce();
    }
    return true;
}

// Patches the rows on show after a move that is already stored. False means the rows cannot tell
// the new place and were not touched, so the caller must read the tree again.
bool ProjectListModel::moveRowsInPlace(const TreeKind &tree, const QString &uid, const QString &parentUID)
{
    const bool projects = tree.table == projectTree().table;
    const QString kind = projects ? QStringLiteral("P") : QStringLiteral("C");
    // Needs the full, unfiltered tree of the right kind and a known read place for both row and
    // parent. setData empties readOrder, so a move after an edit takes the full read.
    if (modelType != (projects ? ProjectModelType : ContextModelType) || !searchstring.isEmpty()
        || !readOrder.contains(uid) || (!parentUID.isEmpty() && !readOrder.contains(parentUID)))
        return false;
    QList<ProjectItem *> &rows = rootItem->childItems;
    // Rows added below a row since the read sit in it, not in the list.
    if (std::any_of(rows.cbegin(), rows.cend(), [](const ProjectItem *row) { return row->childCount() > 0; }))
        return false;
    // The list is flat: sub-rows follow their parent and are told apart by level alone. Rows of
    // other kinds share it, so the type is tested before a uid is compared.
    const auto isTreeRow = [&](int row) { return rows.at(row)->data(TypeColumn).toString() == kind; };
    const auto uidOf = [&](int row) { return rows.at(row)->data(IDColumn).toString(); };
    const auto levelOf = [&](int row) { return rows.at(row)->data(LevelColumn).toInt(); };
    const auto rowOf = [&](const QString &wanted) {
        for (int row = 0; row < rows.size(); ++row) {
            if (isTreeRow(row) && uidOf(row) == wanted)
                return row;
        }
        return -1;
    };
    const int first = rowOf(uid);
    const int parentRow = parentUID.isEmpty() ? -1 : rowOf(parentUID);
    // A row below a closed row is not on show: its sub-rows are not known here.
    if (first < 0 || (!parentUID.isEmpty() && parentRow < 0))
        return false;
    // The row moves together with its visible sub-rows, first to last inclusive.
    const int last = blockEnd(first);
    const bool shown = parentRow < 0 || rows.at(parentRow)->data(IsOpenedColumn).toBool();
    // The shift for the whole block. Under a parent at level 1, a row at level 0 goes to level 2,
    // a change of 2; a row at level 3 sent to the top level changes by -3.
    const int levelChange = (parentRow < 0 ? 0 : levelOf(parentRow) + 1) - levelOf(first);
    // The new place: before the first sibling read after the row, else after
    // the parent's last sub-row; counted in the rows without the block.
    int at = parentRow + 1;
    if (shown) {
        const int siblingLevel = levelOf(first) + levelChange;
        const int place = readOrder.value(uid);
        // Walks the new parent's sub-rows and ends at a row of another kind or one no deeper than
        // the parent. With place 5 and siblings read at 2, 4 and 9, it stops in front of the one
        // read at 9.
        for (; at < rows.size() && isTreeRow(at) && (parentRow < 0 || levelOf(at) > levelOf(parentRow)); ++at) {
            // The block's own rows may lie on the way; they are about to be taken out and cannot
            // mark a place.
            if (at >= first && at <= last)
                continue;
            // Deeper rows belong to a sibling passed earlier and are stepped over with it.
            if (levelOf(at) != siblingLevel)
                continue;
            // A sibling made since the last read has no place yet.
            const auto sibling = readOrder.constFind(uidOf(at));
            if (sibling == readOrder.constEnd())
                return false;
            if (*sibling > place)
                break;
        }
        // Taking the block out moves the rows behind it up. With the block in rows 2 to 4 and the
        // place at 7, it goes in at 7 - 3 = 4.
        if (at > last)
            at -= last - first + 1;
    }
    const QString oldParentUID = rows.at(first)->data(SuperUIDColumn).toString();
    // Asked after the new parent was stored, so the moved row no longer counts for the parent it
    // left. A closed parent's sub-rows are not in the list, so the database has to tell.
    const bool oldParentKeepsChildren =
        oldParentUID.isEmpty() || (projects ? hasSubprojects(oldParentUID) : hasSubcontexts(oldParentUID));

    // Each return of false lies above this point, so the reset only starts once the move is sure
    // to be carried through.
    beginResetModel();
    QList<ProjectItem *> block = rows.mid(first, last - first + 1);
    // This takes only the pointers out of the list. The nodes now belong to the block and must
    // either go back in or be deleted.
    rows.erase(rows.begin() + first, rows.begin() + last + 1);
    if (shown) {
        // Each row of the block keeps its depth relative to the others, and only its first row has
        // a new parent.
        for (ProjectItem *row : qAsConst(block))
            row->setData(LevelColumn, row->data(LevelColumn).toInt() + levelChange);
        block.constFirst()->setData(SuperUIDColumn, parentUID);
        for (int i = 0; i < block.size(); ++i)
            rows.insert(at + i, block.at(i));
    } else {
        // A closed parent shows no sub-rows, so the block leaves the list altogether; its
        // HasChildrenColumn is still set below.
        qDeleteAll(block);
    }
    // Whether the two parents have sub-rows, as a rebuild would read it.
    if (!parentUID.isEmpty())
        rows.at(rowOf(parentUID))->setData(HasChildrenColumn, true);
    // Rows are looked up by uid again, because the numbers found earlier no longer hold once the
    // block has moved.
    const int oldParentRow = oldParentUID.isEmpty() ? -1 : rowOf(oldParentUID);
    if (oldParentRow >= 0)
        rows.at(oldParentRow)->setData(HasChildrenColumn, oldParentKeepsChildren);
    endResetModel();
    emit projectListDidReload();
    return true;
}

bool ProjectListModel::moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid)
{
    return moveUnderDropTarget(projectTree(), droptargetUID, projectuid);
}

bool ProjectListModel::moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid)
{
    const bool moved = moveUnderDropTarget(contextTree(), droptargetUID, contextuid);
    if (moved)
        printModel(rootItem, 0);
    return moved;
}

// Gives the target the stored parent of the source, which makes the two siblings. The tree is read
// again whether or not the parent was written, and the result tells which it was.
bool ProjectListModel::transferSuperUID(const TreeKind &tree, const QString &targetUID, const QString &sourceUID)
{
    if (targetUID.isEmpty())
        return false;
    const QString parentUID = storedParent(tree, sourceUID);
    const bool written = !refusesParent(tree, targetUID, parentUID) && writeParent(tree, targetUID, parentUID);
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
    return written;
}

bool ProjectListModel::transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID)
{
    return transferSuperUID(projectTree(), targetProjectUID, sourceProjectUID);
}

bool ProjectListModel::transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID)
{
    return transferSuperUID(contextTree(), targetContextUID, sourceContextUID);
}

// Adds a row with a uid of its own; the entry it sorts is named by prefix plus uid in
// aiprojects_uid. Rows already stored for that entry stay, and readSortOrder takes the lowest
// position among them.
bool ProjectListModel::saveSortOrder(const QString &prefix, const QString &uid, int sorting)
{
    const QString rowUID = XAHelper::createUID(QString());
    return changeLog().write(SqlStatement(QStringLiteral("insert into aiitemsorting(uid, aiprojects_uid, sorting) values (?, ?, ?)"),
                                   {rowUID, prefix + uid, sorting}),
                      {QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), rowUID});
}

QStringList ProjectListModel::storedSortRows(const QString &prefix)
{
    // Matches each key that begins with the trimmed prefix, which is how the sort rows of one tree
    // are told from other rows in the same table.
    return SqlRunner::column(database,
                             SqlStatement(QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ?"),
                                          {prefix.trimmed() + QLatin1Char('%')}));
}

bool ProjectListModel::removeSortOrder(const QString &prefix)
{
    // The uids are read first and deleted one by one, since each deleted row needs its own entry
    // in the change log.
    return writeEachLogged(storedSortRows(prefix), QStringLiteral("delete from aiitemsorting where uid=?"), {},
                           QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"));
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    saveSortOrder(projectTree().sortPrefix, aiprojects_uid, sorting);
}

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    saveSortOrder(contextTree().sortPrefix, aicontexts_uid, sorting);
}

bool ProjectListModel::replaceSortOrder(const QString &prefix, const QStringList &uids)
{
    // Only the entries whose place changes are written, each as its old rows
    // gone and one new row, with their change-log rows: a drop in a long
    // library writes a few rows, and a peer that receives them ends with the
    // same order. The others keep their rows, also those written before
    // positions left room between them.
    QStringList order = uids;
    // Empty uids go and the first of equal ones stays: A, B, A becomes A, B. Otherwise one entry
    // would get two positions.
    order.removeAll(QString());
    order.removeDuplicates();
    // A failed read must not pass for an empty order: each entry would look unplaced and get a new
    // row while its old ones stayed behind.
    const std::optional<StoredSortOrder> stored = readSortOrder(prefix);
    if (!stored)
        return false;
    QVector<qint64> positions;
    positions.reserve(order.size());
    for (const QString &uid : qAsConst(order))
        positions << stored->positions.value(prefix + uid, OrderSpacing::Unplaced);
    // The positions are in the order of the wanted list, so the indexes in rewritten point into
    // that list too. If only index 1 of three is rewritten, the rows of entries 0 and 2 are not
    // touched.
    const OrderSpacing::Arrangement arrangement = OrderSpacing::arrange(positions);

    QStringList oldRows;
    QList<RecordChange> changes;
    QList<QVariantList> rows;
    for (const int index : arrangement.rewritten) {
        const QString key = prefix + order.at(index);
        // An entry may have several stored rows, and all of them go: two old rows give two deletes
        // and one insert.
        for (const QString &row : stored->rows.values(key)) {
            oldRows << row;
            changes << RecordChange{QStringLiteral("DELETE"), QStringLiteral("aiitemsorting"), row};
        }
        const QString rowUID = XAHelper::createUID(QString());
        rows << QVariantList{rowUID, key, int(arrangement.positions.at(index))};
        changes << RecordChange{QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), rowUID};
    }
    qCDebug(lcData) << "order of" << order.size() << "entries:" << rows.size() << "written";
    // An order that needs no new positions is a success without a write.
    if (changes.isEmpty())
        return true;
    // The deletes come first, then the inserts. One statement may cover many rows, but changes
    // still holds an entry for each row, so the log stays complete.
    const QList<SqlStatement> statements =
        SqlInList::statements(database, QStringLiteral("delete from aiitemsorting where uid in (%1)"), oldRows)
        + SqlInList::insertStatements(QStringLiteral("insert into aiitemsorting(uid, aiprojects_uid, sorting) values %1"),
                                      rows);
    // The full chunks of the inserts share their text: each is prepared once.
    return changeLog().writeAll(statements, changes);
}

std::optional<ProjectListModel::StoredSortOrder> ProjectListModel::readSortOrder(const QString &prefix)
{
    // An entry's position is the least of its rows, as the tree's read takes it.
    StoredSortOrder stored;
    // The rows are gathered by key with all their uids, so that replaceSortOrder can delete each
    // one. For a key stored at 30 and at 10, both uids are kept and the position is 10.
    const bool read = SqlRunner::readEach(
        database,
        SqlStatement(QStringLiteral("select uid, aiprojects_uid, sorting from aiitemsorting where aiprojects_uid like ?"),
                     {prefix.trimmed() + QLatin1Char('%')}),
        [&stored](const SqlTextRow &row) {
            const QString key = row.text(1).toString();
            // A position with a fraction is rounded down to a whole number, also below zero: 3.7
            // gives 3 and -0.5 gives -1.
            const qint64 position = qint64(std::floor(row.text(2).toDouble()));
            stored.rows.insert(key, row.text(0).toString());
            const auto known = stored.positions.constFind(key);
            if (known == stored.positions.constEnd() || position < *known)
                stored.positions.insert(key, position);
        });
    if (!read)
        return std::nullopt;
    return stored;
}

bool ProjectListModel::replaceProjectSortOrder(const QStringList &uids)
{
    return replaceSortOrder(projectTree().sortPrefix, uids);
}

bool ProjectListModel::replaceContextSortOrder(const QStringList &uids)
{
    return replaceSortOrder(contextTree().sortPrefix, uids);
}

void ProjectListModel::removeProjectSortOrder()
{
    removeSortOrder(projectTree().sortPrefix);
}

void ProjectListModel::removeContextSortOrder()
{
    removeSortOrder(contextTree().sortPrefix);
}

bool ProjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The role makes no difference: a value given under any role is stored as an edit.
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ProjectItem *node = itemForIndex(index);
    const QString uid = node->data(IDColumn).toString();
    const QString kind = node->data(TypeColumn).toString();
    qCDebug(lcData) << "setData(" << kind << "): " << uid << "column" << index.column();
    QString table;
    QString field;
    if (kind == QLatin1String("P")) {
        table = Projects;
        field = fieldNameForColumn(index.column());
    } else if (kind == QLatin1String("C")) {
        table = Contexts;
        field = index.column() == ViewSettingsColumn ? QStringLiteral("viewsettings") : QStringLiteral("subject");
    } else {
        return false;
    }
    // Columns without a database field (the count, level and state columns) are not written.
    if (!DBSchema::isKnownColumn(table, field))
        return false;
    // What is stored and what the row shows must be the same text, so both are taken from this one
    // variable.
    QVariant stored = value;
    // A new name is stored, and shown, cleaned; a blank one is a cancelled
    // rename, and the old name stays, as it does for one too long.
    if (ItemName::isNameColumn(table, field)) {
        const ItemName name = ItemName::clean(value.toString());
        if (!name.isUsable())
            return false;
        stored = name.text();
    }
    // Over the value this row shows: one another program stored since stays,
    // the user is told and the library is read again.
    GuardedWrite write(table, uid);
    write.set(field, stored.toString());
    write.expect(field, node->data(index.column()));
    const GuardedWrite::Outcome outcome = write.run(database, changeLog());
    // A refusal is told to the user, while a write that failed otherwise only returns false. In
    // both cases the row keeps its old value.
    if (GuardedWrite::isRefusal(outcome)) {
        StaleWrites::announceRecord(database, table, uid, node->data(ProjectColumn).toString(), outcome);
        return false;
    }
    if (outcome == GuardedWrite::Outcome::Failed)
        return false;
    // The remembered value and the row change only after the write went through, so the next
    // edit's expect() starts from what was stored.
    RecordFieldsAsRead::remember(database, table, field, uid, stored.toString());
    node->setData(index.column(), stored);
    // A renamed row may take another place in a rebuild's order.
    readOrder.clear();
    emit dataChanged(index, index);
    // An edit outside the name column can change how the rest of the row is drawn, so the cells
    // from ProjectColumn to ViewSettingsColumn are announced as well.
    if (index.column() != ProjectColumn)
        emit dataChanged(index.sibling(index.row(), ProjectColumn), index.sibling(index.row(), ViewSettingsColumn));
    return true;
}
