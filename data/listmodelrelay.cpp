/*
 * Mirrors the top-level rows of a replaceable source model and turns its changes into row
 * removals, insertions and data changes. Values are read from the source on demand; only the row
 * count is kept here, as the count last announced to the views. Signals of the source lead to
 * relayAllRows, which brings that count in line, or to relayDataChanged.
 */
#include "listmodelrelay.h"

ListModelRelay::ListModelRelay(QObject *parent)
    : QAbstractListModel(parent)
{
}

QObject *ListModelRelay::source() const
{
    return m_source;
}

void ListModelRelay::setSource(QObject *source)
{
    auto *model = qobject_cast<QAbstractItemModel *>(source);
    if (model == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    // Must be set before relayAllRows, which counts the rows of m_source.
    m_source = model;
    if (model) {
        // Any change of the top-level rows is relayed as the whole list again.
        const auto relayRows = [this](const QModelIndex &parent) {
            if (!parent.isValid())
                relayAllRows();
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, relayRows);
        connect(model, &QAbstractItemModel::rowsRemoved, this, relayRows);
        // A move has two parents and either may be the top level, so neither is tested.
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { relayAllRows(); });
        connect(model, &QAbstractItemModel::modelReset, this, &ListModelRelay::relayAllRows);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ListModelRelay::relayAllRows);
        connect(model, &QAbstractItemModel::dataChanged, this, &ListModelRelay::relayDataChanged);
        // QPointer is already null when destroyed is emitted, so the relay counts 0 rows and
        // empties the list.
        connect(model, &QObject::destroyed, this, &ListModelRelay::relayAllRows);
    }
    relayAllRows();
    emit sourceChanged();
}

int ListModelRelay::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant ListModelRelay::data(const QModelIndex &index, int role) const
{
    if (!m_source || !index.isValid() || index.row() >= m_count)
        return QVariant();
    return m_source->data(m_source->index(index.row(), 0), role);
}

QHash<int, QByteArray> ListModelRelay::roleNames() const
{
    return m_source ? m_source->roleNames() : QAbstractListModel::roleNames();
}

// From 5 rows to 3, rows 3 to 4 are removed and 0 to 2 reported changed; from 3 to 5, rows 3 to 4
// are inserted. m_count changes between the begin and end calls, as QAbstractItemModel requires.
void ListModelRelay::relayAllRows()
{
    // The rows both lists have are changed in place; only the rest is
    // removed or inserted.
    const int count = m_source ? m_source->rowCount() : 0;
    const int kept = qMin(count, m_count);
    if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        endRemoveRows();
    } else if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        m_count = count;
        endInsertRows();
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

void ListModelRelay::relayDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QVector<int> &roles)
{
    if (topLeft.parent().isValid() || m_count == 0)
        return;
    // With 3 rows announced, a change of rows 1 to 5 is cut to 1 to 2, and one of rows 4 to 5 is
    // dropped.
    const int last = qMin(bottomRight.row(), m_count - 1);
    if (topLeft.row() <= last)
        emit dataChanged(index(topLeft.row()), index(last), roles);
}
