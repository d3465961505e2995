/*
 * Collects rows as items in reading order, then links them into a tree. append runs for each row
 * and indexes it by uid; appendTo comes after the last one, chains the rows of one super uid
 * through m_next and hangs each chain under its parent. Both lookup tables hold row numbers rather
 * than uids, and compare against the text inside m_items.
 */
#include "tasktreerows.h"

#include "hashplace.h"
#include "logging.h"

#include <QHash>
#include <QStack>

TaskTreeRows::TaskTreeRows(int uidColumn, int superColumn) : m_uidColumn(uidColumn), m_superColumn(superColumn) {}

TaskTreeRows::~TaskTreeRows()
{
    // The items placed belong to their parents.
    for (ModelTreeItem *item : qAsConst(m_items)) {
        // parentNode is read here, so the tree that took the placed items must outlive this
        // object.
        if (!item->parentNode)
            delete item;
    }
}

void TaskTreeRows::append(PackedRow values)
{
    // Grown first, since readRowOf needs a table with a free place to end its search.
    growReadRows();
    const int parent = readRowOf(values.at(m_superColumn).toString());
    if (parent >= 0)
        values.set(m_superColumn, m_items.at(parent)->data(m_uidColumn));
    m_items.append(new ModelTreeItem(std::move(values)));
    readRowOf(m_items.last()->data(m_uidColumn).toString()) = m_items.size() - 1;
}

int &TaskTreeRows::readRowOf(const QString &uid)
{
    const int mask = m_readRows.size() - 1;
    for (int place = firstHashPlace(qHash(uid), mask + 1);; place = (place + 1) & mask) {
        int &row = m_readRows[place];
        if (row < 0 || m_items.at(row)->data(m_uidColumn).toString() == uid)
            return row;
    }
}

void TaskTreeRows::growReadRows()
{
    // At most half the places taken, as for the groups.
    if (2 * (m_items.size() + 1) <= m_readRows.size())
        return;
    // Sixteen places serve eight rows; the ninth needs 2 * 9 = 18 and doubles the table to 32. A
    // row's place depends on the table's length, so the rows are all entered anew.
    m_readRows.fill(-1, qMax(16, 2 * m_readRows.size()));
    for (int row = 0; row < m_items.size(); ++row)
        readRowOf(m_items.at(row)->data(m_uidColumn).toString()) = row;
}

QString TaskTreeRows::superOf(int row) const
{
    return m_items.at(row)->data(m_superColumn).toString();
}

TaskTreeRows::Group &TaskTreeRows::groupOf(const QString &superUID)
{
    const int mask = m_groups.size() - 1;
    for (int place = firstHashPlace(qHash(superUID), mask + 1);; place = (place + 1) & mask) {
        Group &group = m_groups[place];
        if (group.first < 0 || superOf(group.first) == superUID)
            return group;
    }
}

void TaskTreeRows::group()
{
    // At most half the places taken: a search ends after a few.
    int places = 2;
    // Three rows give 8 places: 2 and 4 are below 6. The length stays a power of two, as the mask
    // in groupOf needs.
    while (places < 2 * m_items.size())
        places *= 2;
    m_groups.fill(Group(), places);
    m_next.fill(-1, m_items.size());
    for (int row = 0; row < m_items.size(); ++row) {
        Group &group = groupOf(superOf(row));
        if (group.first < 0)
            group.first = row;
        else
            m_next[group.last] = row;
        group.last = row;
    }
}

void TaskTreeRows::appendTo(ModelTreeItem *parent, const QString &superUID)
{
    if (m_items.isEmpty())
        return;
    group();
    Group &top = groupOf(superUID);
    if (top.first < 0)
        return;
    top.expanded = true;
    QStack<QPair<ModelTreeItem *, int>> pending;
    pending.push({parent, top.first});
    while (!pending.isEmpty()) {
        const auto next = pending.pop();
        for (int row = next.second; row >= 0; row = m_next.at(row)) {
            ModelTreeItem *item = m_items.at(row);
            item->parentNode = next.first;
            next.first->appendChild(item);
            const QString uid = item->data(m_uidColumn).toString();
            qCDebug(lcData) << "FOUND: " << uid;
            // An empty uid would match the group of rows without a super uid and could hang them
            // below this item.
            if (uid.isEmpty())
                continue;
            Group &below = groupOf(uid);
            // With a uid read twice, the first item visited gets the rows below, the second none.
            if (below.first >= 0 && !below.expanded) {
                below.expanded = true;
                pending.push({item, below.first});
            }
        }
    }
}
