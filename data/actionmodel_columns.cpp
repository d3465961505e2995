#include "actionmodel.h"

#include "logging.h"
#include "offthreaddisposal.h"
#include "sqlrunner.h"
#include "xahelper.h"

namespace {
// Field names in model column order: name, type and uid first, then as selected.
const QStringList &modelFieldNames()
{
    static const QStringList names = [] {
        QStringList fields = ActionModelQuery::selectFieldNames();
        fields.swapItemsAt(0, 1); // name, uid, type
        fields.swapItemsAt(1, 2); // name, type, uid
        return fields;
    }();
    return names;
}

const int notificationEventType =
    qRegisterMetaType<ActionModel::NotificationEvent>("ActionModel::NotificationEvent");
} // namespace

ActionModel::ActionModel(QSqlDatabase database, const QString &selectedProjectUID, int loadflag,
                         const QString &searchstring, const QDateTime &fromDate, const QDateTime &tillDate,
                         int aidflag, int completedflag, int showTaskStructureFlag, const QString &scopebarProjectUID,
                         const QString &scopebarContextUID, int taskSortOrder, int authenticationLevel,
                         int inPlaceSubfoldersFilter, int reviewScope, int durationMin, int durationMax,
                         int showRepeatTemplates, bool showRecentlyCompleted, QObject *parent,
                         LoadTime loadTime)
    : TreeItemModel(parent),
      db(database),
      loadDb(database),
      m_selectedProjectUID(selectedProjectUID),
      m_loadflag(loadflag),
      m_fromDate(fromDate),
      m_tillDate(tillDate),
      aidflag(aidflag),
      completedflag(completedflag),
      showTaskStructureFlag(showTaskStructureFlag),
      inPlaceSubfoldersFilter(inPlaceSubfoldersFilter),
      m_scopebarProjectUID(scopebarProjectUID),
      m_scopebarContextUID(scopebarContextUID),
      authenticationLevel(authenticationLevel),
      m_reviewScope(reviewScope == 0 ? 7 : reviewScope),
      durationMin(durationMin),
      durationMax(durationMax),
      showRepeatTemplates(showRepeatTemplates),
      showRecentlyCompleted(showRecentlyCompleted),
      m_insertProjectUID(selectedProjectUID),
      m_searchstring(searchstring),
      taskSortOrder(taskSortOrder)
{
    qCDebug(lcData) << "ActionModel::ActionModel()" << selectedProjectUID << fromDate << tillDate;
    QList<QVariant> headers = {QStringLiteral("Task"), QStringLiteral("Type"), QStringLiteral("UID")};
    for (int column = 3; column < ColumnCount; ++column)
        headers << modelFieldNames().at(column);
    rootItem = new ActionItem(headers);
    // Rows changed here since they were read are no longer what a read gives.
    const auto changedSinceRead = [this] {
        if (!m_loading)
            m_readStamp = DataStamp();
    };
    connect(this, &QAbstractItemModel::dataChanged, this, changedSinceRead);
    connect(this, &QAbstractItemModel::layoutChanged, this, changedSinceRead);
    connect(this, &QAbstractItemModel::rowsInserted, this, changedSinceRead);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changedSinceRead);
    connect(this, &QAbstractItemModel::rowsMoved, this, changedSinceRead);
    // What was worked out over the rows holds until any of them changes.
    const auto rowsChanged = [this] { m_rowFacts = RowFacts(); };
    connect(this, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, rowsChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(this, &QAbstractItemModel::rowsMoved, this, rowsChanged);
    if (!m_selectedProjectUID.isEmpty() && loadTime == LoadTime::Now)
        reloadItems();
}

ActionModel::~ActionModel()
{
    dropBackgroundLoad();
    // A long list has tens of thousands of items: they hold values only and
    // no one reaches them once the model goes, so they are freed elsewhere.
    OffThreadDisposal::dispose(std::unique_ptr<ActionItem>(std::exchange(rootItem, nullptr)),
                               std::move(m_detachedNodes), std::move(m_retiredNodes));
}

ActionModel *ActionModel::cloneForPrint(bool showRecentlyCompleted) const
{
    return new ActionModel(loadDb, m_selectedProjectUID, m_loadflag, m_searchstring, m_fromDate, m_tillDate, aidflag,
                           completedflag, showTaskStructureFlag, m_scopebarProjectUID, m_scopebarContextUID,
                           taskSortOrder, authenticationLevel, inPlaceSubfoldersFilter, m_reviewScope, durationMin,
                           durationMax, showRepeatTemplates, showRecentlyCompleted, nullptr);
}

int ActionModel::columnForFieldName(const QString &fieldName)
{
    return modelFieldNames().indexOf(fieldName);
}

QString ActionModel::fieldNameForColumn(int column)
{
    return modelFieldNames().value(column);
}

QModelIndex ActionModel::index(int row, int column, const QModelIndex &parent) const
{
    // Row -1 names this model without naming a row.
    if (row == -1)
        return createIndex(-1, 0, nullptr);
    return TreeItemModel::index(row, column, parent);
}

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ActionItem *node = itemForIndex(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->data(index.column());
    case NameRole:
        return node->data(NameColumn);
    case UIDRole:
        return node->data(UIDColumn);
    case ReviewTextRole:
        return node->data(ReviewColumn);
    case ReviewDateRole: {
        const QString stored = node->data(ReviewColumn).toString();
        return stored.isEmpty() ? QVariant() : QVariant(XAHelper::dateTimeFromSQLString(stored));
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ActionModel::roleNames() const
{
    return {{NameRole, "name"}, {UIDRole, "uid"}, {ReviewTextRole, "review_dts"}, {ReviewDateRole, "review_dt"}};
}

bool ActionModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count) // one row at a time, as every caller asks
    ActionItem *parentNode = nodeForIndex(parent);
    ActionItem *node = parentNode ? parentNode->child(row) : nullptr;
    if (!node || !checkAndMarkAsDeleted(node->data(UIDColumn).toString()))
        return false;
    beginRemoveRows(parent, row, row);
    detachNode(node);
    endRemoveRows();
    return true;
}

QVariant ActionModel::runQuery(const SqlStatement &sql)
{
    return SqlRunner::value(db, sql);
}

QString ActionModel::readKey() const
{
    const QStringList parts = {db.connectionName(), QDate::currentDate().toString(Qt::ISODate), rootSuperUID,
                               m_selectedProjectUID, QString::number(m_loadflag), QString::number(options),
                               m_searchstring, m_fromDate.toString(Qt::ISODateWithMs),
                               m_tillDate.toString(Qt::ISODateWithMs), QString::number(aidflag),
                               QString::number(completedflag), QString::number(showTaskStructureFlag),
                               QString::number(inPlaceSubfoldersFilter), m_scopebarProjectUID, m_scopebarContextUID,
                               QString::number(authenticationLevel), QString::number(m_reviewScope),
                               QString::number(durationMin), QString::number(durationMax),
                               QString::number(showRepeatTemplates), QString::number(int(showRecentlyCompleted)),
                               QString::number(taskSortOrder), QString::number(int(plainLikeSearch))};
    return parts.join(QLatin1Char('\n'));
}

ActionModelQuery ActionModel::queryComposer() const
{
    ActionModelQuery::View view;
    view.selectedProjectUID = m_selectedProjectUID;
    view.loadflag = m_loadflag;
    view.fromDate = m_fromDate;
    view.tillDate = m_tillDate;
    view.durationMin = durationMin;
    view.durationMax = durationMax;
    view.taskSortOrder = taskSortOrder;
    view.reviewScope = m_reviewScope;
    view.plainLikeSearch = plainLikeSearch;
    return ActionModelQuery(SqlDialect::of(loadDb), view);
}

ActionModelQuery::Level ActionModel::topLevel() const
{
    ActionModelQuery::Level level;
    level.superUID = rootSuperUID;
    level.selectedProjectUID = m_selectedProjectUID;
    level.loadflag = m_loadflag;
    level.options = options;
    level.searchstring = m_searchstring;
    level.fromDate = m_fromDate;
    level.tillDate = m_tillDate;
    level.aidflag = aidflag;
    level.completedflag = completedflag;
    level.showTaskStructureFlag = showTaskStructureFlag;
    level.scopebarProjectUID = m_scopebarProjectUID;
    level.scopebarContextUID = m_scopebarContextUID;
    level.authenticationLevel = authenticationLevel;
    level.durationMin = durationMin;
    level.durationMax = durationMax;
    return level;
}
