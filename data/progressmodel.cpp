/*
 * Loads the progress entries of one item, newest first, as a flat list under a root node, and
 * serves them to views by role. The rows are read once, in the constructor; setData and
 * setNeedsRefresh run no query and only make views read the loaded rows again. The root's
 * headings, the selected columns and the roles rely on one shared order, so a change to one has to
 * be made in all of them.
 */
#include "progressmodel.h"

#include "logging.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "xahelper.h"

ProgressModel::ProgressModel(QSqlDatabase db, const QString &selectedItemUID, QObject *parent)
    : TreeItemModel(parent), database(db), selectedItemUID(selectedItemUID)
{
    rootItem = new ModelTreeItem({QStringLiteral("UID"), QStringLiteral("ITEMUID"), QStringLiteral("processedby"),
                                  QStringLiteral("results"), QStringLiteral("nextsteps"),
                                  QStringLiteral("progresspercent"), QStringLiteral("entrydts")});
    setupModelDataFromDatabase();
}

void ProgressModel::setupModelDataFromDatabase()
{
    qCDebug(lcData) << "ProgressModel::setupModelDataFromDatabase with selectedItemUID=" << selectedItemUID;
    // The stored date-time text sorts chronologically.
    const SqlStatement statement(QStringLiteral("select uid, itemuid, processedby, results, nextsteps, progresspercent, "
                                                "entrydts from aiitemprogress where itemuid=?")
                                     + SqlDialect::orderBy(SqlDialect::of(database), {QStringLiteral("entrydts desc")},
                                                           QStringLiteral("id")),
                                 {selectedItemUID});
    // When the query fails, the model simply stays empty.
    SqlRows query;
    if (SqlRunner::exec(database, statement, &query)) {
        while (query.next()) {
            QList<QVariant> values;
            // The values are kept as text, so a database null becomes an empty text.
            for (int column = UIDColumn; column <= EntryDTSColumn; ++column)
                values << query.value(column).toString();
            rootItem->appendChild(new ModelTreeItem(values, rootItem));
        }
    }
    qCDebug(lcData) << "ProgressModel::setupModelDataFromDatabase done.";
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ModelTreeItem *node = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
        // The display role gives the entry's uid for whichever column is asked.
        return node->data(UIDColumn);
    case Qt::EditRole:
        return node->data(index.column());
    case EntryDTSRole:
        return XAHelper::localeStringFromSQLString(node->data(EntryDTSColumn).toString());
    default:
        // Roles map to columns by their distance from UidRole: UidRole + 3 reads column 3, the
        // results. The entry date is left out of this range because it is converted to the
        // locale's form above.
        if (role >= UidRole && role < EntryDTSRole)
            return node->data(role - UidRole);
        return QVariant();
    }
}

QHash<int, QByteArray> ProgressModel::roleNames() const
{
    return {{UidRole, "uid"},
            {ItemUIDRole, "itemUID"},
            {ProcessedByRole, "processedBy"},
            {ResultsRole, "results"},
            {NextStepsRole, "nextSteps"},
            {ProgressPercentRole, "progressPercent"},
            {EntryDTSRole, "entryDTS"}};
}

bool ProgressModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    // The log is read-only; the call only asks the views to read the row again.
    Q_UNUSED(value)
    qCDebug(lcData) << "ProgressModel::setData: row" << index.row() << "column" << index.column();
    emit dataChanged(index, index);
    return true;
}

bool ProgressModel::removeRows(int, int, const QModelIndex &)
{
    // Refused for every range, so views cannot remove entries through the model.
    return false;
}

void ProgressModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // An empty list has no last row: rowCount() - 1 would be -1 and give an invalid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}
