#include "rowrecords.h"

#include "actionmodel.h"
#include "offthreaddisposal.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <utility>

namespace {
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

// A cell of a row whose parent is known: no search for the parent.
QString cell(const QAbstractItemModel &model, int row, int column, const QModelIndex &parent)
{
    return model.index(row, column, parent).data(Qt::EditRole).toString();
}

// A row the model hands out without a tree item ends the walk of its parent.
bool hasTreeItem(const QModelIndex &index)
{
    return index.isValid() && index.internalPointer();
}

QString headerKey(const QString &uid, const QString &projectUID)
{
    return uid + QLatin1Char('\n') + projectUID;
}
} // namespace

QString RowRecords::collapsedKey(const QString &uid, const QString &projectUID)
{
    return uid + QLatin1Char(';') + projectUID;
}

bool RowRecords::hasParentKeyedBy(const QSet<QString> &keys) const
{
    for (const QString &key : keys) {
        // The key is the uid and the project uid with a ';' between them,
        // wherever that ';' is.
        for (int split = key.indexOf(QLatin1Char(';')); split >= 0; split = key.indexOf(QLatin1Char(';'), split + 1)) {
            const int record = find(key.left(split), key.mid(split + 1));
            if (record > 0 && m_records.at(record).hasChildren
                && collapsedKey(m_records.at(record).uid, m_records.at(record).projectUID) == key)
                return true;
        }
    }
    return false;
}

void RowRecords::clear()
{
    // A long list's records are freed elsewhere while the next list is built.
    if (!m_records.isEmpty())
        OffThreadDisposal::dispose(std::exchange(m_records, {}), std::exchange(m_byUID, {}),
                                   std::exchange(m_headers, {}));
}

RowRecords &RowRecords::operator=(const RowRecords &other)
{
    if (this != &other) {
        clear();
        m_records = other.m_records;
        m_origin = other.m_origin;
        m_byUID = other.m_byUID;
        m_headers = other.m_headers;
        m_columns = other.m_columns;
    }
    return *this;
}

RowRecords &RowRecords::operator=(RowRecords &&other)
{
    if (this != &other) {
        clear();
        m_records = std::exchange(other.m_records, {});
        m_origin = other.m_origin;
        m_byUID = std::exchange(other.m_byUID, {});
        m_headers = std::exchange(other.m_headers, {});
        m_columns = other.m_columns;
    }
    return *this;
}

void RowRecords::build(const QAbstractItemModel &model, RowRecord root, const Walk &walk)
{
    clear();
    m_columns = walk.columns;
    if (model.rowCount(root.index) < 1)
        return;
    root.level = 0;
    root.parent = -1;
    root.hasChildren = true;
    m_origin = root.place.topLeft();
    m_records.reserve(1 + model.rowCount(root.index));
    m_records.append(root);
    walkFrom(model, {{root.index, 0, 0}}, walk);
    m_records.squeeze();
    index(1);
}

bool RowRecords::appendTopLevel(const QAbstractItemModel &model, int first, const Walk &walk)
{
    if (m_records.isEmpty())
        return false;
    // Only rows after every row recorded: the last top-level record is the row before them.
    int lastTopLevel = -1;
    for (int record = m_records.size() - 1; record > 0; --record) {
        if (m_records.at(record).parent == 0) {
            lastTopLevel = record;
            break;
        }
    }
    const int before = lastTopLevel > 0 ? m_records.at(lastTopLevel).index.row() : -1;
    if (before != first - 1)
        return false;
    const int from = m_records.size();
    m_columns = walk.columns;
    walkFrom(model, {{m_records.first().index, 0, first}}, walk);
    index(from);
    return true;
}

void RowRecords::walkFrom(const QAbstractItemModel &model, QVector<Level> levels, const Walk &walk)
{
    const bool tasks = qobject_cast<const ActionModel *>(&model);
    while (!levels.isEmpty()) {
        Level &level = levels.last();
        // The row count is read again for every row, as the model may answer it lazily.
        const QModelIndex child = level.next < model.rowCount(level.parent)
            ? model.index(level.next, 0, level.parent)
            : QModelIndex();
        if (!hasTreeItem(child)) {
            levels.removeLast();
            continue;
        }
        const int at = level.next++;
        // A task model's rows are read from its items: no index for each cell.
        const ModelTreeItem *item = tasks ? TreeItemModel::itemForIndex(child) : nullptr;
        const auto read = [&](int column) {
            return item ? item->data(column).toString() : cell(model, at, column, level.parent);
        };
        RowRecord row;
        row.uid = read(walk.columns.uid);
        if (!walk.leftOutUID.isEmpty() && row.uid == walk.leftOutUID)
            continue;
        row.projectUID = read(walk.columns.projectUID);
        row.type = read(walk.columns.type);
        row.hasNote = !read(walk.columns.note).isEmpty();
        row.index = child;
        row.parent = level.record;
        row.level = m_records.at(level.record).level + 1;
        // A walk of the top level shows no children.
        row.hasChildren = !walk.topLevelOnly && (item ? item->childCount() : model.rowCount(child)) > 0;
        row.collapsed = row.hasChildren && !walk.collapsedKeys.isEmpty()
            && walk.collapsedKeys.contains(collapsedKey(row.uid, row.projectUID));
        const int record = m_records.size();
        const bool descend = row.hasChildren && !row.collapsed;
        m_records.append(std::move(row));
        if (descend)
            levels.append({child, record, 0});
    }
}

void RowRecords::index(int from)
{
    if (from <= 1)
        m_headers.clear();
    m_byUID.add(m_records, from);
    for (int record = qMax(1, from); record < m_records.size(); ++record) {
        const RowRecord &row = m_records.at(record);
        if (!row.isTask())
            m_headers.insert(headerKey(row.uid, row.projectUID), record);
    }
}

int RowRecords::collapse(int record)
{
    const int end = subtreeEnd(record);
    const int count = end - record;
    m_records[record].collapsed = m_records.at(record).hasChildren;
    if (count == 0)
        return 0;
    m_records.remove(record + 1, count);
    // The rows after the subtree are no descendants: their parents lie outside it.
    for (int later = record + 1; later < m_records.size(); ++later) {
        int &parent = m_records[later].parent;
        if (parent > end)
            parent -= count;
    }
    index(1);
    return count;
}

int RowRecords::expand(const QAbstractItemModel &model, int record, const Walk &walk)
{
    m_records[record].collapsed = false;
    if (!m_records.at(record).hasChildren || showsChildren(record))
        return 0;
    // The subtree is walked onto the end, then turned in below its row.
    const int end = m_records.size();
    m_columns = walk.columns;
    walkFrom(model, {{m_records.at(record).index, record, 0}}, walk);
    const int count = m_records.size() - end;
    if (count == 0)
        return 0;
    for (int later = record + 1; later < end; ++later) {
        int &parent = m_records[later].parent;
        if (parent > record)
            parent += count;
    }
    for (int walked = end; walked < end + count; ++walked) {
        int &parent = m_records[walked].parent;
        if (parent >= end)
            parent += record + 1 - end;
    }
    std::rotate(m_records.begin() + record + 1, m_records.begin() + end, m_records.end());
    index(1);
    return count;
}

int RowRecords::find(const QString &uid, const QString &projectUID) const
{
    const int task = m_byUID.find(m_records, uid);
    if (task >= 0)
        return task;
    if (m_records.isEmpty())
        return -1;
    const RowRecord &root = m_records.first();
    if (root.uid == uid && (projectUID.isEmpty() || projectUID == root.projectUID))
        return 0;
    if (!projectUID.isEmpty())
        return m_headers.value(headerKey(uid, projectUID), -1);
    // A header named without its project: the first of that uid.
    for (int record = 1; record < m_records.size(); ++record) {
        if (!m_records.at(record).isTask() && m_records.at(record).uid == uid)
            return record;
    }
    return -1;
}

int RowRecords::find(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    const int byUID = find(cell(index, m_columns.uid), cell(index, m_columns.projectUID));
    if (byUID >= 0)
        return byUID;
    // A row whose uid changed since the build (a computed occurrence stored
    // as a task of its own) is found at its place in the model.
    for (int record = 1; record < m_records.size(); ++record) {
        const QModelIndex &recorded = m_records.at(record).index;
        if (recorded.row() == index.row() && recorded.parent() == index.parent())
            return record;
    }
    return -1;
}

int RowRecords::subtreeEnd(int record) const
{
    const int level = m_records.at(record).level;
    int end = record;
    while (end + 1 < m_records.size() && m_records.at(end + 1).level > level)
        ++end;
    return end;
}

bool RowRecords::showsChildren(int record) const
{
    return record + 1 < m_records.size() && m_records.at(record + 1).parent == record;
}
