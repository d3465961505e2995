/*
 * Keeps a flat vector of a tree's shown rows in depth-first order, with the root as record 0, and
 * edits it as the model changes. Rows enter through walkFrom(), which appends at the end;
 * walkInto() then turns them in at their place, and takeOut() removes a run. Both renumber the
 * parent fields, because a parent is a position in the vector. The uid table and the header hash
 * hold positions too, so after records have moved index() has to run before find() is asked again.
 * The edits for inserted, removed and moved rows expect the model to have changed already, while
 * the records still carry the old row numbers.
 */
#include "rowrecords.h"

#include "actionmodel.h"
#include "offthreaddisposal.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <utility>

namespace {
// The index may name any column of the row; the sibling in the wanted column is read.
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

// The newline keeps the two parts apart: without it "a" with "bc" and "ab" with "c" would give the
// same key.
QString headerKey(const QString &uid, const QString &projectUID)
{
    return uid + QLatin1Char('\n') + projectUID;
}
} // namespace

// A uid may hold a ';' itself, so a key cannot be split back for certain; hasParentKeyedBy()
// therefore tries each ';' in it.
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
            // The key "a;b;c" is tried as uid "a" with project "b;c", then as uid "a;b" with
            // project "c".
            const int record = find(key.left(split), key.mid(split + 1));
            // find() returns a task by its uid alone, whatever the project uid, so the record's
            // own key is built and compared in full. Results of 0 (the root) and -1 (not found)
            // are passed over.
            if (record > 0 && m_records.at(record).hasChildren
                && collapsedKey(m_records.at(record).uid, m_records.at(record).projectUID) == key)
                return true;
        }
    }
    return false;
}

// The containers are swapped for empty ones, so the records can be filled again at once. The
// origin, the columns and the walked count stay as they are.
void RowRecords::clear()
{
    // A long list's records are freed elsewhere while the next list is built.
    if (!m_records.isEmpty())
        OffThreadDisposal::dispose(std::exchange(m_records, {}), std::exchange(m_byUID, {}),
                                   std::exchange(m_headers, {}));
}

RowRecords &RowRecords::operator=(const RowRecords &other)
{
    // Without this test an assignment to itself would clear the very records it is about to copy.
    // The walked count is not copied: it goes on counting this object's own walks.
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
    // The other object is left without records and with empty tables, but keeps its origin and
    // columns.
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

// The columns are stored even when the model has no rows and no record is made. Later reads of
// single cells, in readFacts() and find(), use the columns stored last.
void RowRecords::build(const QAbstractItemModel &model, RowRecord root, const Walk &walk)
{
    clear();
    m_columns = walk.columns;
    if (model.rowCount(root.index) < 1)
        return;
    // Rows get their parent's level plus one, so top-level rows have level 1 and parent 0. The
    // root can be marked as having children because a model without rows has already returned.
    root.level = 0;
    root.parent = -1;
    root.hasChildren = true;
    m_origin = root.place.topLeft();
    // Only the top level is counted here, so deeper rows may make the vector grow during the walk;
    // squeeze() gives back what is spare afterwards.
    m_records.reserve(1 + model.rowCount(root.index));
    m_records.append(root);
    walkFrom(model, {{root.index, 0, 0}}, walk);
    m_records.squeeze();
    // The root stays out of both tables; find() compares it on its own.
    index(1);
}

bool RowRecords::appendTopLevel(const QAbstractItemModel &model, int first, const Walk &walk)
{
    if (m_records.isEmpty())
        return false;
    // Only rows after every row recorded: the last top-level record is the row before them.
    int lastTopLevel = -1;
    // The last records may be descendants of the last top-level row, so the search runs backwards
    // until a record has the root as its parent.
    for (int record = m_records.size() - 1; record > 0; --record) {
        if (m_records.at(record).parent == 0) {
            lastTopLevel = record;
            break;
        }
    }
    // With the root alone this is -1, and only first = 0 fits. If the last recorded top-level row
    // is 4, only first = 5 does. A row left out at the end also breaks the sequence: with row 4
    // left out the last one is 3, and first = 5 is refused.
    const int before = lastTopLevel > 0 ? m_records.at(lastTopLevel).index.row() : -1;
    if (before != first - 1)
        return false;
    const int from = m_records.size();
    m_columns = walk.columns;
    walkFrom(model, {{m_records.first().index, 0, first}}, walk);
    // The records before these kept their positions, so only the new ones need to be entered.
    index(from);
    return true;
}

// A depth-first walk with a stack of its own in place of recursion. Each turn takes one row of the
// topmost level; a row that shows its children pushes a level for them, so they are appended right
// after it, before its next sibling. That gives the display order.
void RowRecords::walkFrom(const QAbstractItemModel &model, QVector<Level> levels, const Walk &walk)
{
    const bool tasks = qobject_cast<const ActionModel *>(&model);
    while (!levels.isEmpty()) {
        // This refers into the stack, so it is void once a level is appended or removed; nothing
        // may read it after that.
        Level &level = levels.last();
        // The row count is read again for every row, as the model may answer it lazily.
        const bool due = level.next < model.rowCount(level.parent) && (level.last < 0 || level.next <= level.last);
        const QModelIndex child = due ? model.index(level.next, 0, level.parent) : QModelIndex();
        // A row that is not due gives an invalid index and ends the level here as well. The walk
        // then goes on with the parent's remaining siblings, if there are any.
        if (!hasTreeItem(child)) {
            levels.removeLast();
            continue;
        }
        // Moved on before the row is judged: a row left out below would otherwise be read again
        // without end.
        const int at = level.next++;
        // A task model's rows are read from its items: no index for each cell.
        const ModelTreeItem *item = tasks ? TreeItemModel::itemForIndex(child) : nullptr;
        const auto read = [&](int column) {
            return item ? item->data(column).toString() : cell(model, at, column, level.parent);
        };
        RowRecord row;
        row.uid = read(walk.columns.uid);
        // No record and no level are made for the row, so its subtree is left out with it.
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
        // Only a row with children can be collapsed. The key is not built when there are no keys
        // to compare it with.
        row.collapsed = row.hasChildren && !walk.collapsedKeys.isEmpty()
            && walk.collapsedKeys.contains(collapsedKey(row.uid, row.projectUID));
        // The size before the append is the position the row is about to get, and its children
        // name it as their parent. Both values are taken now because the row is moved from below.
        const int record = m_records.size();
        const bool descend = row.hasChildren && !row.collapsed;
        m_records.append(std::move(row));
        ++m_walked;
        if (descend)
            levels.append({child, record, 0});
    }
}

// The row index has to belong to this record; it is not checked here. The cells are read from the
// columns of the latest walk.
bool RowRecords::readFacts(int record, const QModelIndex &row)
{
    RowRecord &recorded = m_records[record];
    const QString type = cell(row, m_columns.type);
    const bool hasNote = !cell(row, m_columns.note).isEmpty();
    if (type == recorded.type && hasNote == recorded.hasNote)
        return false;
    // Asked before the new type is stored, while the record still holds its old values.
    const bool kindChanged = type.isEmpty() != recorded.isTask();
    recorded.type = type;
    recorded.hasNote = hasNote;
    // Tasks and headers are found in tables of their own.
    if (kindChanged)
        index(1);
    return true;
}

// From 1 the headers are entered anew. From a later record the older entries are kept, which is
// right only if the records before it have not moved. Of two headers with the same uid and project
// uid, the later record is the one found.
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
    // If the subtree of record 3 ends at record 7, the count is 4 and records 4 to 7 go.
    const int count = subtreeEnd(record) - record;
    // A row without children is not marked collapsed, just as in a walk.
    m_records[record].collapsed = m_records.at(record).hasChildren;
    if (count == 0)
        return 0;
    takeOut(record + 1, count);
    index(1);
    return count;
}

int RowRecords::expand(const QAbstractItemModel &model, int record, const Walk &walk)
{
    // The mark goes even when no rows are put in. Children already shown are not walked again,
    // which would record them twice.
    m_records[record].collapsed = false;
    if (!m_records.at(record).hasChildren || showsChildren(record))
        return 0;
    // The walk begins below the record, so a collapsed key of the record itself has no effect
    // here, while keys of deeper rows still keep those folded.
    const int count = walkInto(model, {m_records.at(record).index, record, 0}, record + 1, walk);
    if (count > 0)
        index(1);
    return count;
}

// The run has to consist of whole subtrees, or a remaining record would name a parent that is
// gone. A count of 0 changes nothing.
void RowRecords::takeOut(int from, int count)
{
    // Taking out 3 records from 4 on ends at 6: a later record with parent 8 then gets parent 5,
    // and one with parent 2 keeps it.
    const int end = from + count - 1;
    m_records.remove(from, count);
    // The rows after them are no descendants: their parents lie outside them.
    for (int later = from; later < m_records.size(); ++later) {
        int &parent = m_records[later].parent;
        if (parent > end)
            parent -= count;
    }
}

// The level's own record has to lie before `at`, since its position is not adjusted.
int RowRecords::walkInto(const QAbstractItemModel &model, const Level &level, int at, const Walk &walk)
{
    // The rows are walked onto the end, then turned in at their place.
    const int end = m_records.size();
    m_columns = walk.columns;
    walkFrom(model, {level}, walk);
    const int count = m_records.size() - end;
    if (count == 0 || at == end)
        return count;
    // The old records from `at` on are about to move back by `count`. Those among their parents
    // that move too must be renumbered, and before the rotation, while old and new records are
    // still told apart by position.
    for (int later = at; later < end; ++later) {
        int &parent = m_records[later].parent;
        if (parent >= at)
            parent += count;
    }
    // A parent at or after `end` is itself a new row and moves forward. With at = 3, end = 10 and
    // a new row at 10 with its child at 11, the child's parent becomes 10 + 3 - 10 = 3. A parent
    // before `end` is the level's own record and stays.
    for (int walked = end; walked < end + count; ++walked) {
        int &parent = m_records[walked].parent;
        if (parent >= end)
            parent += at - end;
    }
    std::rotate(m_records.begin() + at, m_records.begin() + end, m_records.end());
    return count;
}

int RowRecords::recordOfParent(const QModelIndex &parent) const
{
    if (m_records.isEmpty())
        return -2;
    // The root's index may itself be invalid, when the list starts at the top of the model; two
    // invalid indexes therefore count as the root.
    const QModelIndex &root = m_records.first().index;
    if (parent == root || (!parent.isValid() && !root.isValid()))
        return 0;
    // Here the root is a row of the model, and the top of the model lies outside the list.
    if (!parent.isValid())
        return -1;
    // By its uid: the recorded rows after a change name their new places
    // only once the records have followed it.
    const int record = find(cell(parent, m_columns.uid), cell(parent, m_columns.projectUID));
    return record == 0 ? -2 : record;
}

// Compares with the row numbers as recorded, so it has to be asked before shiftRows() changes
// them. If parent 2 has row 0 at record 3, with two descendants, and row 1 at record 6, then row 1
// gives 6 and row 2 gives 7.
int RowRecords::placeOfRow(int parent, int row) const
{
    const int end = parent == 0 ? m_records.size() : subtreeEnd(parent) + 1;
    if (end == parent + 1)
        return end;
    // Rows after every row recorded (a list read in blocks) go at the end.
    int last = end - 1;
    // The last record may lie several levels deeper; following the parents leads up to the last
    // direct child.
    while (m_records.at(last).parent != parent)
        last = m_records.at(last).parent;
    if (m_records.at(last).index.row() < row)
        return end;
    int at = parent + 1;
    // Steps from sibling to sibling across their subtrees. Rows left out make gaps in the numbers,
    // so the first row not before the wanted one is taken.
    while (at < end && m_records.at(at).index.row() < row)
        at = subtreeEnd(at) + 1;
    return at;
}

// Only direct children get new indexes: the rows below them keep their numbers under their own
// parent. The indexes are fetched from the changed model, at the row where each child is now.
void RowRecords::shiftRows(const QAbstractItemModel &model, int parent, int row, int by)
{
    const QModelIndex above = m_records.at(parent).index;
    const int end = parent == 0 ? m_records.size() : subtreeEnd(parent) + 1;
    for (int at = placeOfRow(parent, row); at < end; at = subtreeEnd(at) + 1) {
        QModelIndex &index = m_records[at].index;
        index = model.index(index.row() + by, 0, above);
    }
}

// The root shows its children whatever the walk says. For another parent, gaining a first child or
// losing the last one can turn the display on or off, and the records are brought in line with
// that.
int RowRecords::settleChildren(const QAbstractItemModel &model, int parent, const Walk &walk)
{
    if (parent == 0)
        return m_records.size();
    RowRecord &row = m_records[parent];
    row.hasChildren = !walk.topLevelOnly && model.rowCount(row.index) > 0;
    row.collapsed = row.hasChildren && walk.collapsedKeys.contains(collapsedKey(row.uid, row.projectUID));
    const bool shows = row.hasChildren && !row.collapsed;
    if (shows == showsChildren(parent))
        return m_records.size();
    // The vector may be reallocated in here, so `row` is not to be used afterwards.
    if (shows)
        walkInto(model, {row.index, parent, 0}, parent + 1, walk);
    else
        takeOut(parent + 1, subtreeEnd(parent) - parent);
    return parent + 1;
}

int RowRecords::putRowsIn(const QAbstractItemModel &model, int parent, int first, int last, const Walk &walk)
{
    const bool showed = parent == 0 || showsChildren(parent);
    int changed = m_records.size();
    if (showed) {
        // The place is found by the old row numbers; only then are the rows behind it renumbered.
        // If rows 2 and 3 came, the old row 2 becomes row 4 and the walk reads the new 2 and 3.
        const int at = placeOfRow(parent, first);
        shiftRows(model, parent, first, last - first + 1);
        if (walkInto(model, {m_records.at(parent).index, parent, first, last}, at, walk) > 0)
            changed = at;
    }
    // A parent that showed nothing before skipped the step above. If it shows its children now,
    // settleChildren() walks all its rows, the new ones included.
    return qMin(changed, settleChildren(model, parent, walk));
}

void RowRecords::takeRowsOut(const QAbstractItemModel &model, int parent, int first, int last, const Walk &walk)
{
    if (parent == 0 || showsChildren(parent)) {
        // Both places are found before anything is taken out. The rows behind then move up: with
        // rows 2 and 3 gone the shift is 2 - 3 - 1 = -2, and row 4 becomes row 2.
        const int from = placeOfRow(parent, first);
        takeOut(from, placeOfRow(parent, last + 1) - from);
        shiftRows(model, parent, last + 1, first - last - 1);
    }
    settleChildren(model, parent, walk);
}

bool RowRecords::insertRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                            const Walk &walk)
{
    const int record = recordOfParent(parent);
    // Below a parent that is not recorded (-1) there is nothing to change, which counts as done;
    // -2 is reported as false.
    if (record < 0)
        return record == -1;
    // putRowsIn() gives this same number when nothing changed and when the new records all came
    // after the old ones. In both cases the old positions still hold.
    const int recorded = m_records.size();
    const int changed = putRowsIn(model, record, first, last, walk);
    // Rows after every row recorded are found without finding the others anew.
    index(changed == recorded ? recorded : 1);
    return true;
}

bool RowRecords::removeRows(const QAbstractItemModel &model, const QModelIndex &parent, int first, int last,
                            const Walk &walk)
{
    const int record = recordOfParent(parent);
    if (record < 0)
        return record == -1;
    // Tested before any record is touched, so a false result leaves them as they were.
    if (record == 0 && model.rowCount(parent) == 0)
        return false;
    takeRowsOut(model, record, first, last, walk);
    index(1);
    return true;
}

bool RowRecords::moveRows(const QAbstractItemModel &model, const QModelIndex &from, int first, int last,
                          const QModelIndex &to, int row, const Walk &walk)
{
    // Both parents are looked up while the tables still match the records. One of them may be
    // unrecorded (-1): the rows then only come in, or only go.
    int source = recordOfParent(from);
    int target = recordOfParent(to);
    if (source == -2 || target == -2)
        return false;
    const int count = last - first + 1;
    if (source >= 0) {
        const int taken = placeOfRow(source, first);
        const int end = placeOfRow(source, last + 1);
        // A row is never moved below itself.
        if (target >= taken && target < end)
            return false;
        const int recorded = m_records.size();
        takeRowsOut(model, source, first, last, walk);
        // A difference other than the moved records means settleChildren() changed more below the
        // source, so the target's position can no longer be worked out by subtraction.
        if (m_records.size() != recorded - (end - taken)) {
            // The source folded as well: its records are found anew.
            index(1);
            target = recordOfParent(to);
        } else if (target >= end) {
            // With records 3 and 4 taken out, a target at 8 is now at 6.
            target -= end - taken;
        }
    }
    // The rows after them below the same parent moved up as they left.
    const int at = from == to && row > last ? row - count : row;
    // If rows 1 and 2 move before row 5 of the same parent, they arrive at 5 - 2 = 3 and are put
    // in as rows 3 and 4.
    if (target >= 0)
        putRowsIn(model, target, at, at + count - 1, walk);
    index(1);
    return true;
}

// An empty range gives true. Without a uid to leave out, the first row that has a tree item gives
// false.
bool RowRecords::leftOut(const QAbstractItemModel &model, int parent, int from, int to, const Walk &walk) const
{
    for (int row = from; row < to; ++row) {
        const QModelIndex child = model.index(row, 0, m_records.at(parent).index);
        // A row without a tree item ends its parent's walk.
        if (!hasTreeItem(child))
            return true;
        if (walk.leftOutUID.isEmpty() || cell(child, walk.columns.uid) != walk.leftOutUID)
            return false;
    }
    return true;
}

bool RowRecords::followModel(const QAbstractItemModel &model, const Walk &walk) const
{
    if (m_records.isEmpty())
        return false;
    const bool tasks = qobject_cast<const ActionModel *>(&model);
    // Per record, the row after the last of its children met so far.
    QVector<int> nextRow(m_records.size(), 0);
    // Parents come before their children, so each parent has been compared by the time its rows
    // are. Rows skipped between two recorded siblings must be ones the walk leaves out: with rows
    // 0 and 2 recorded, row 1 is tested.
    for (int record = 1; record < m_records.size(); ++record) {
        const RowRecord &row = m_records.at(record);
        const QModelIndex &above = m_records.at(row.parent).index;
        const int at = row.index.row();
        if (at < nextRow.at(row.parent) || !leftOut(model, row.parent, nextRow.at(row.parent), at, walk))
            return false;
        nextRow[row.parent] = at + 1;
        // Equal indexes need the same internal pointer as well as the same row, so another item at
        // the same place is noticed.
        const QModelIndex now = model.index(at, 0, above);
        if (now != row.index)
            return false;
        const ModelTreeItem *item = tasks ? TreeItemModel::itemForIndex(now) : nullptr;
        const QString uid = item ? item->data(walk.columns.uid).toString() : cell(now, walk.columns.uid);
        const bool hasChildren = !walk.topLevelOnly && model.rowCount(now) > 0;
        // The type and the note are not compared; readFacts() takes up changes to those.
        if (uid != row.uid || hasChildren != row.hasChildren
            || row.collapsed != (hasChildren && walk.collapsedKeys.contains(collapsedKey(row.uid, row.projectUID))))
            return false;
    }
    // The first pass saw only rows up to each parent's last recorded child. This one tests the
    // rows after it, or all rows of a parent that shows its children but has none recorded.
    for (int record = 0; record < m_records.size(); ++record) {
        const RowRecord &row = m_records.at(record);
        const bool showsAll = record == 0 || (row.hasChildren && !row.collapsed);
        if (showsAll && !leftOut(model, record, nextRow.at(record), model.rowCount(row.index), walk))
            return false;
    }
    return true;
}

// Tasks come first and are found by uid alone, without regard to the project uid; then the root,
// then the headers.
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
        // Row and parent are compared but not the column, so an index in any column finds the
        // record.
        const QModelIndex &recorded = m_records.at(record).index;
        if (recorded.row() == index.row() && recorded.parent() == index.parent())
            return record;
    }
    return -1;
}

// Relies on the depth-first order: descendants follow directly and have a greater level. For
// levels 1, 2, 3, 2, 1 the subtree of the first record ends at the fourth.
int RowRecords::subtreeEnd(int record) const
{
    const int level = m_records.at(record).level;
    int end = record;
    while (end + 1 < m_records.size() && m_records.at(end + 1).level > level)
        ++end;
    return end;
}

// The first child shown directly follows its parent, so one comparison is enough. An expanded row
// whose children are all left out gives false.
bool RowRecords::showsChildren(int record) const
{
    return record + 1 < m_records.size() && m_records.at(record + 1).parent == record;
}
