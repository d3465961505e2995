#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "preferencestore.h"

#include <QDateTime>

namespace {
constexpr int AllAIDTypes = 7;
constexpr int ManualSortOrder = 5;
constexpr int AllInPlaceSubfolders = 3;
} // namespace

AIActionDockWidget::AIActionDockWidget(QSqlDatabase db, QObject *parent)
    : QObject(parent)
    , _mapWidget(new AIActionMapWidget(parent))
{
    _mapWidget->setAIDFilter(AllAIDTypes);
    _mapWidget->setModel(new ActionModel(db, QStringLiteral("GLOBAL INBOX"), 0, QString(), QDateTime(), QDateTime(),
                                         AllAIDTypes, 0, 1, QString(), QString(), ManualSortOrder, 0,
                                         AllInPlaceSubfolders, 0, 0, 0, 0, false, this));
}

AIActionMapWidget *AIActionDockWidget::mapWidget() const
{
    return _mapWidget;
}

ActionModel *AIActionDockWidget::actionModel() const
{
    return _mapWidget->model();
}

void AIActionDockWidget::setCloudSyncController(XAPrivateCloudSyncController *controller)
{
    _cloudSyncController = controller;
}

QString AIActionDockWidget::currentListUID() const
{
    return _currentListUID;
}

QString AIActionDockWidget::addNewItem(const QUrl &, const QString &)
{
    return QString();
}

bool AIActionDockWidget::displaysAsList() const
{
    return _displayStyle == DisplayStyle::List;
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    return _displayStyle == DisplayStyle::ListWithPreview;
}

bool AIActionDockWidget::displaysAsMap() const
{
    return _displayStyle == DisplayStyle::Map;
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return _displayStyle == DisplayStyle::MapWithPreview;
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return _displayStyle == DisplayStyle::WBS;
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return _displayStyle == DisplayStyle::WBSWithPreview;
}

bool AIActionDockWidget::completedFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::taskStructureFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::inPlaceSubfoldersFilterMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::shareProjectMenuEnabled() const
{
    return true;
}

bool AIActionDockWidget::shareListMenuEnabled() const
{
    return true;
}

void AIActionDockWidget::reloadItemsBySelection(const QString &uid, bool, int, int, int, const QString &)
{
    _currentListUID = uid;
}

void AIActionDockWidget::resetSearch(bool)
{
}

void AIActionDockWidget::reload()
{
}

void AIActionDockWidget::reloadWithFilterApplied(bool, bool)
{
}

void AIActionDockWidget::dayBreakUpdate(bool)
{
}

void AIActionDockWidget::setUIStyle(int style, bool saveAsDefault)
{
    if (saveAsDefault)
        PreferenceStore::setValue(QStringLiteral("displayTaskUIStyle2Selection"), style);
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    _mapWidget->setProjectDockVisible(visible);
}

void AIActionDockWidget::setCalendarDockVisible(bool visible)
{
    _mapWidget->setCalendarDockVisible(visible);
}

void AIActionDockWidget::setRescheduleDisplayBarType(int)
{
}

void AIActionDockWidget::updateTopView()
{
}

void AIActionDockWidget::closeAllPicker()
{
}

void AIActionDockWidget::showStartHerePicker()
{
}

void AIActionDockWidget::viewAsList()
{
    _displayStyle = DisplayStyle::List;
}

void AIActionDockWidget::viewAsListWithPreview()
{
    _displayStyle = DisplayStyle::ListWithPreview;
}

void AIActionDockWidget::viewAsMap(int style)
{
    _displayStyle = style == 1 ? DisplayStyle::WBS : style == 0 ? DisplayStyle::Map : DisplayStyle::List;
}

void AIActionDockWidget::viewAsMapWithPreview(int style)
{
    _displayStyle = style == 1 ? DisplayStyle::WBSWithPreview
                    : style == 0 ? DisplayStyle::MapWithPreview
                                 : DisplayStyle::ListWithPreview;
}

void AIActionDockWidget::updateAIDByMenuSelection(bool actions, bool information, bool decisions, bool intelligent)
{
    _mapWidget->setAIDFilter((actions ? 1 : 0) | (information ? 2 : 0) | (decisions ? 4 : 0) | (intelligent ? 8 : 0));
}

void AIActionDockWidget::updateCompletedByMenuSelection(bool)
{
}

void AIActionDockWidget::updateTaskStructureByMenuSelection(bool)
{
}

void AIActionDockWidget::updateInPlaceSubfoldersByMenuSelection(bool, bool)
{
}

void AIActionDockWidget::updateDashboardScopeByMenuSelection(int)
{
}
