/*
 * Builds the tree model behind the project and context lists and answers the view's questions
 * about its rows. The constructor sets up a root item holding the column headings and fills the
 * tree from the database; after that data() hands out stored column values by role and works out
 * fonts, heights and icon paths from the current style settings. The setters for icon style and UI
 * style announce a layout change, those for database and authentication level can reload, and
 * those for filters and sort orders just store their values. The small SQL helpers run statements
 * on the model's own database connection.
 */
#include "projectlistmodel.h"

#include "dbhandler.h"
#include "logging.h"
#include "sqlrunner.h"
#include "xahelper.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSize>

namespace {
const QString FontFamily = QStringLiteral("Open Sans");

// Point size and weight of a row's font by text size style: rows directly
// under the root are the section rows of the sidebar.
QFont rowFont(bool topLevel, int uiStyle, int textSizeStyle)
{
    // A style outside 0 to 2 would read past the end of points, so it gets the application's
    // default font.
    if (textSizeStyle < 0 || textSizeStyle > 2)
        return QFont();
    struct Sizes
    {
        int points[3];
        int weight;
    };
    static const Sizes topDefault = {{10, 11, 12}, 75};
    static const Sizes topCompact = {{8, 9, 10}, 100};
    static const Sizes deepDefault = {{10, 11, 12}, 50};
    static const Sizes deepCompact = {{9, 10, 12}, 50};
    // uiStyle 0 picks the default tables, any other value the compact ones. With uiStyle 1 and
    // text size style 0 a section row gets 8 points at weight 100 and a deeper row 9 points at
    // weight 50.
    const Sizes &sizes = topLevel ? (uiStyle == 0 ? topDefault : topCompact)
                                  : (uiStyle == 0 ? deepDefault : deepCompact);
    return QFont(FontFamily, sizes.points[textSizeStyle], sizes.weight, false);
}

// Sets just the height and leaves the width at -1, that is unset. Text size style 1 gives 28 for a
// section row and 21 for a deeper one; uiStyle plays no part here.
QSize rowSizeHint(bool topLevel, int textSizeStyle)
{
    static const int topHeights[3] = {26, 28, 30};
    static const int deepHeights[3] = {20, 21, 24};
    if (textSizeStyle < 0 || textSizeStyle > 2)
        return QSize();
    return QSize(-1, topLevel ? topHeights[textSizeStyle] : deepHeights[textSizeStyle]);
}
} // namespace

// sortOrder starts both the project and the context order, which their setters can later change
// separately. The hold flags are set in the initializer list, so they already stand when the first
// load runs. The headings given to rootItem follow the same order as the list in
// fieldNameForColumn; a new column has to go into both at the same position.
ProjectListModel::ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                                   int sortOrder, int authenticationLevel, int modelType, QObject *parent,
                                   Counting counting, Reading reading)
    : TreeItemModel(parent),
      database(db),
      searchstring(searchstring),
      authenticationLevel(authenticationLevel),
      projectSortOrder(sortOrder),
      contextSortOrder(sortOrder),
      modelType(modelType),
      countsHeld(counting == Counting::OnRelease),
      readsHeld(reading == Reading::OnRelease)
{
    // The selected project only mattered to builds of the past; no row depends on it.
    Q_UNUSED(selectedProjectUID)
    rootItem = new ProjectItem({QStringLiteral("Project"), QStringLiteral("Type"), QStringLiteral("ID"),
                                QStringLiteral("count"), QStringLiteral("category"), QStringLiteral("flagged"),
                                QStringLiteral("status"), QStringLiteral("runstatus"),
                                QStringLiteral("task_priority"), QStringLiteral("task_type"),
                                QStringLiteral("viewsettings"), QStringLiteral("informonprogress"),
                                QStringLiteral("publish_flag"), QStringLiteral("i_shared_it"), QStringLiteral("LEVEL"),
                                QStringLiteral("super_uid"), QStringLiteral("hasChildren"),
                                QStringLiteral("isOpened")});
    // rootItem has to exist before this load. Focus and picker models load no collapsed state
    // afterwards.
    fullReloadFromDB();
    // The stored state shows from the next build on.
    if (modelType == ProjectModelType)
        loadProjectTreeCollapsedState(false);
    else if (modelType == ContextModelType)
        loadContextTreeCollapsedState(false);
}

ProjectListModel::~ProjectListModel() = default;

QVariant ProjectListModel::data(const QModelIndex &index, int role) const
{
    // Without a row there is only a font to give, the same one a section row has with uiStyle 0
    // and text size style 1.
    if (!index.isValid())
        return role == Qt::FontRole ? QFont(FontFamily, 11, 75, false) : QVariant();
    const ProjectItem *node = itemForIndex(index);
    // Whether a row is a section row depends on its place in the item tree, not on the value in
    // LevelColumn.
    const bool topLevel = node->parentItem() == rootItem;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->data(index.column());
    case Qt::DecorationRole:
        // The icon stays empty; the picture is offered as a path through the two icon path roles.
        return QIcon();
    case Qt::FontRole:
        return rowFont(topLevel, uiStyle, textSizeStyle);
    case Qt::ForegroundRole:
        return QColor(topLevel ? Qt::darkGray : Qt::black);
    case Qt::SizeHintRole:
        return rowSizeHint(topLevel, textSizeStyle);
    case SubjectRole:
    case NameRole:
        return node->data(ProjectColumn);
    case SubtitleRole:
        return QString(QLatin1String(""));
    case LevelRole:
        return node->data(LevelColumn).toInt();
    case IsOpenedRole:
        return node->data(IsOpenedColumn).toBool();
    case HasChildrenRole:
        return node->data(HasChildrenColumn).toBool();
    case UidRole:
        return node->data(IDColumn);
    case SuperUidRole:
        return node->data(SuperUIDColumn);
    case CountRole:
        return node->data(CountColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        // With checkedStyleFlag set, both roles pass true here and so give the same path.
        return XAHelper::iconPathForNode(node->data(IDColumn).toString(), node->data(TypeColumn).toString(),
                                         node->data(CategoryColumn).toString(),
                                         node->data(FlaggedColumn).toString(), false,
                                         role == IconPathSelectedRole || checkedStyleFlag);
    case StatusRole:
        return node->data(StatusColumn);
    case RunStatusRole:
        return node->data(RunStatusColumn);
    case ViewSettingsRole:
        return node->data(ViewSettingsColumn).toInt();
    case InformOnProgressRole:
        return node->data(InformOnProgressColumn);
    case PublishFlagRole:
        return node->data(PublishFlagColumn);
    case ISharedItRole:
        return node->data(ISharedItColumn);
    case ModelTypeRole:
        // The picker reports the same letter as the project list, so a delegate cannot tell the
        // two apart by this role.
        switch (modelType) {
        case FocusModelType:
            return QStringLiteral("F");
        case ProjectModelType:
        case ProjectPickerModelType:
            return QStringLiteral("P");
        case ContextModelType:
            return QStringLiteral("C");
        default:
            return QString(QLatin1String(""));
        }
    default:
        return QVariant();
    }
}

// QML delegates reach the roles by these names, so renaming one breaks its bindings. The base
// class's names are not merged in, which leaves standard names such as "display" out.
QHash<int, QByteArray> ProjectListModel::roleNames() const
{
    return {{SubjectRole, "subject"},
            {NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {LevelRole, "level"},
            {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"},
            {UidRole, "uid"},
            {SuperUidRole, "super_uid"},
            {CountRole, "count"},
            {IconPathRole, "iconpath"},
            {IconPathSelectedRole, "iconpathSelected"},
            {StatusRole, "status"},
            {RunStatusRole, "runstatus"},
            {ViewSettingsRole, "viewsettings"},
            {InformOnProgressRole, "informonprogress"},
            {PublishFlagRole, "publish_flag"},
            {ISharedItRole, "i_shared_it"},
            {ModelTypeRole, "modeltype"}};
}

int ProjectListModel::rowCount(const QModelIndex &parent) const
{
    return TreeItemModel::rowCount(parent);
}

QModelIndex ProjectListModel::indexForUID(const QString &uid) const
{
    return rootItem ? findIndexForUID(rootItem, uid) : QModelIndex();
}

// Searches depth first and returns the first match, so a uid that occurs twice yields the upper
// row. The node passed in is not compared itself, only what lies below it. The row in the index
// counts among siblings, as createIndex needs it.
QModelIndex ProjectListModel::findIndexForUID(ProjectItem *node, const QString &uid) const
{
    for (ProjectItem *child : qAsConst(node->childItems)) {
        if (child->data(IDColumn).toString() == uid)
            return createIndex(child->row(), 0, child);
        if (child->childCount() > 0) {
            const QModelIndex found = findIndexForUID(child, uid);
            if (found.isValid())
                return found;
        }
    }
    return QModelIndex();
}

// With reload false the rows read from the previous connection stay on show until the next reload.
void ProjectListModel::setDatabase(QSqlDatabase db, bool reload)
{
    database = db;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setAuthenticationLevel(int level, bool reload)
{
    authenticationLevel = level;
    if (reload)
        fullReloadFromDB();
}

// No row moves, so persistent indexes need no update; the two signals just make views ask for the
// icon paths again.
void ProjectListModel::setCheckedStyleFlag(bool flag)
{
    checkedStyleFlag = flag;
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void ProjectListModel::setUIStyle(int style)
{
    uiStyle = style;
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void ProjectListModel::setCloudSyncController(SyncDispatcher *controller)
{
    cloudSyncController = controller;
}

// Stores the flags without a reload; the rows on show do not change by this call.
void ProjectListModel::setProjectFilterFlags(bool showPaused, bool showCanceled, bool showCompleted)
{
    showPausedProjects = showPaused;
    showCanceledProjects = showCanceled;
    showCompletedProjects = showCompleted;
}

// Applies to projects alone; contexts have their own order in setContextSortOrder.
void ProjectListModel::setSortOrder(int order)
{
    projectSortOrder = order;
}

void ProjectListModel::setContextSortOrder(int order)
{
    contextSortOrder = order;
}

// The trace holds the statement's text with its placeholders, not the bound values.
bool ProjectListModel::runCommand(const SqlStatement &sql)
{
    qCDebug(lcData) << "void ProjectListModel::runCommand(QString sql): " << sql.text;
    return SqlRunner::exec(database, sql);
}

// storedParent relies on this and turns the result into a string, so a NULL super_uid reads as an
// empty parent, meaning top level.
QVariant ProjectListModel::queryValue(const SqlStatement &sql)
{
    return SqlRunner::value(database, sql);
}

// Column 2 gives "uid"; a negative column or one from 18 up gives an empty string instead of
// reading outside the list.
QString ProjectListModel::fieldNameForColumn(int column)
{
    static const QStringList fields = {
        QStringLiteral("name"),         QStringLiteral("type"),          QStringLiteral("uid"),
        QStringLiteral("COUNT"),        QStringLiteral("category"),      QStringLiteral("flagged"),
        QStringLiteral("status"),       QStringLiteral("runstatus"),     QStringLiteral("task_priority"),
        QStringLiteral("task_type"),    QStringLiteral("viewsettings"),  QStringLiteral("informonprogress"),
        QStringLiteral("publish_flag"), QStringLiteral("i_shared_it"),   QStringLiteral("LEVEL"),
        QStringLiteral("super_uid"),    QStringLiteral("hasChildren"),   QStringLiteral("isOpened")};
    return column >= 0 && column < fields.size() ? fields.at(column) : QString(QLatin1String(""));
}

// The leading :: picks the free function; without it the method would call itself without end.
QString ProjectListModel::escapeSQLQuotes(const QString &value)
{
    return ::escapeSQLQuotes(value);
}

// The number of plus signs shows the depth: a grandchild of the starting node is printed with "++"
// before its name. The heading is printed for depth 0 only, so start there.
void ProjectListModel::printModel(ProjectItem *node, int depth) const
{
    if (depth == 0)
        qCDebug(lcData) << "ProjectListModel::printModel()";
    qCDebug(lcData).noquote() << QString(depth, QLatin1Char('+')) + node->data(ProjectColumn).toString();
    for (ProjectItem *child : qAsConst(node->childItems))
        printModel(child, depth + 1);
}
