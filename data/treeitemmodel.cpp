/*
 * Answers the views from a tree of ModelTreeItem nodes and can swap in new top-level rows while
 * keeping those that stay. Each index carries its item's address as internalPointer, and an
 * invalid index stands for rootItem, which this class deletes. takeRowsFrom compares uids to
 * choose between updating values in place, removing and inserting runs of rows, or resetting the
 * whole model.
 */
#include "treeitemmodel.h"

#include <QSet>

TreeItemModel::TreeItemModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

TreeItemModel::~TreeItemModel()
{
    delete rootItem;
}

ModelTreeItem *TreeItemModel::itemForIndex(const QModelIndex &index)
{
    return index.isValid() ? static_cast<ModelTreeItem *>(index.internalPointer()) : nullptr;
}

ModelTreeItem *TreeItemModel::nodeForIndex(const QModelIndex &index) const
{
    return index.isValid() ? itemForIndex(index) : rootItem;
}

Qt::ItemFlags TreeItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

int TreeItemModel::columnCount(const QModelIndex &parent) const
{
    const ModelTreeItem *node = nodeForIndex(parent);
    return node ? node->columnCount() : 0;
}

QVariant TreeItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && rootItem)
        return rootItem->data(section);
    return QVariant();
}

int TreeItemModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children; an index of another column would otherwise
    // show the same subtree again.
    if (parent.column() > 0)
        return 0;
    const ModelTreeItem *node = nodeForIndex(parent);
    return node ? node->childCount() : 0;
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex bounds row and column by rowCount and columnCount and rejects negative ones.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const ModelTreeItem *node = nodeForIndex(parent);
    ModelTreeItem *child = node ? node->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeItemModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ModelTreeItem *parentNode = itemForIndex(index)->parentItem();
    // A top-level item's parent is rootItem, which has no index of its own, so the answer is an
    // invalid one.
    if (!parentNode || parentNode == rootItem)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

namespace {
QVector<QString> uidsOf(const QList<ModelTreeItem *> &rows, int uidColumn)
{
    QVector<QString> uids;
    uids.reserve(rows.size());
    for (const ModelTreeItem *row : rows)
        uids << row->data(uidColumn).toString();
    return uids;
}

// Whether the shown rows that are also given come in the order given.
bool stayingRowsKeepTheirOrder(const QVector<QString> &shown, const QVector<QString> &given,
                               const QSet<QString> &wanted)
{
    // One pass over both lists: with A B C shown and C A given, A is found at 1, B is skipped, and
    // nothing is left for C, so the result is false. A uid shown twice but given once fails the
    // same way.
    int next = 0;
    for (const QString &uid : shown) {
        if (!wanted.contains(uid))
            continue;
        while (next < given.size() && given.at(next) != uid)
            ++next;
        if (next == given.size())
            return false;
        ++next;
    }
    return true;
}
} // namespace

void TreeItemModel::takeRowsFrom(ModelTreeItem *rows, int uidColumn)
{
    QList<ModelTreeItem *> &shown = rootItem->childItems;
    QList<ModelTreeItem *> given;
    // The items leave rows here, so it no longer holds them; each one is later put under rootItem
    // or deleted.
    given.swap(rows->childItems);
    const QVector<QString> shownUIDs = uidsOf(shown, uidColumn);
    const QVector<QString> givenUIDs = uidsOf(given, uidColumn);
    // The same rows in the same order (a list read again, or one filter
    // that matches what another did) only take the given values.
    const bool sameRows = shownUIDs == givenUIDs;
    QSet<QString> wanted;
    if (!sameRows) {
        wanted.reserve(givenUIDs.size());
        for (const QString &uid : givenUIDs)
            wanted.insert(uid);
    }
    // The merge further down relies on this check: it guarantees that each staying row is met
    // before the given rows run out.
    if (!sameRows && !stayingRowsKeepTheirOrder(shownUIDs, givenUIDs, wanted)) {
        beginResetModel();
        qDeleteAll(shown);
        shown.clear();
        for (ModelTreeItem *row : qAsConst(given))
            row->parentNode = rootItem;
        shown.swap(given);
        endResetModel();
        return;
    }

    // Rows that go, as runs from the end so that the rows before keep their place.
    for (int last = sameRows ? -1 : shown.size() - 1; last >= 0; --last) {
        if (wanted.contains(shownUIDs.at(last)))
            continue;
        // With A B C D E shown and A and D wanted, E goes as run 4 to 4, then B and C as run 1 to
        // 2. shownUIDs keeps the old numbering, which still holds for the rows before a run.
        int first = last;
        while (first > 0 && !wanted.contains(shownUIDs.at(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        for (int row = first; row <= last; ++row)
            delete shown.at(row);
        shown.erase(shown.begin() + first, shown.begin() + last + 1);
        endRemoveRows();
        last = first;
    }
    QVector<QString> stayingUIDs;
    if (sameRows) {
        stayingUIDs = shownUIDs;
    } else {
        stayingUIDs.reserve(shown.size());
        for (const QString &uid : qAsConst(shownUIDs)) {
            if (wanted.contains(uid))
                stayingUIDs << uid;
        }
    }

    // New rows around the ones that stay, as runs; the ones that stay take
    // the given values, told to the views as one change over the rows from
    // the first changed to the last before the next insert.
    int changedFrom = -1;
    int changedTo = -1;
    const auto tellChanged = [&]() {
        if (changedFrom >= 0)
            emit dataChanged(index(changedFrom, 0), index(changedTo, columnCount() - 1));
        changedFrom = -1;
    };
    int row = 0;
    int next = 0;
    int inserted = 0;
    while (next < given.size()) {
        // stayingUIDs knows nothing of inserted rows, hence row - inserted. Staying A C D, given A
        // X C E D: A matches, X goes in at 1, C is compared at 2 - 1 = 1, E goes in at 3, D is
        // compared at 4 - 2 = 2.
        if (row < shown.size() && stayingUIDs.at(row - inserted) == givenUIDs.at(next)) {
            ModelTreeItem *fresh = given.at(next++);
            if (shown.at(row)->values() != fresh->values()) {
                // The shown item stays and trades values with the fresh one, because indexes held
                // by views point to it; putting the fresh item in its place would leave them on a
                // deleted one.
                shown.at(row)->swapValues(*fresh);
                if (changedFrom < 0)
                    changedFrom = row;
                changedTo = row;
            }
            delete fresh;
            ++row;
            continue;
        }
        tellChanged();
        // The run ends just before the next staying row, which then matches at the top of the
        // loop.
        const QString stays = row < shown.size() ? stayingUIDs.at(row - inserted) : QString();
        int count = 1;
        while (next + count < given.size() && givenUIDs.at(next + count) != stays)
            ++count;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        for (int i = 0; i < count; ++i) {
            ModelTreeItem *fresh = given.at(next + i);
            fresh->parentNode = rootItem;
            shown.insert(row + i, fresh);
        }
        endInsertRows();
        inserted += count;
        next += count;
        row += count;
    }
    // Changes after the last insert have not been told yet.
    tellChanged();
}
