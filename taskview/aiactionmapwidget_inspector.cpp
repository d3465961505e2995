// The task inspector of the right side bar: filling it with the selected
// task, its settings, its title edit and the note windows it opens.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QTimer>

namespace {
// "itemUIShowInspectorOnStartup": hidden, shown, or as it was last left.
constexpr int InspectorStartsHidden = 0;
constexpr int InspectorStartsShown = 1;
// "displayInspectorPickerStyle": the value that opens pickers inside the inspector.
constexpr int InplacePickerStyle = 0;
constexpr int PopOverPickerStyle = 1;
// Picker buttons have square corners.
constexpr int SquarePickerButtonRadius = 0;
} // namespace

int AIActionMapWidget::onStartupShowTaskInspectorStyle() const
{
    return PreferenceStore::intValue(QStringLiteral("itemUIShowInspectorOnStartup"), InspectorStartsShown);
}

bool AIActionMapWidget::useInplacePickers() const
{
    return PreferenceStore::intValue(QStringLiteral("displayInspectorPickerStyle"), PopOverPickerStyle)
           == InplacePickerStyle;
}

int AIActionMapWidget::pickerButtonRadius() const
{
    return SquarePickerButtonRadius;
}

void AIActionMapWidget::loadInspectorValues()
{
    if (!sceneRoot() || !_model)
        return;
    QModelIndex index;
    if (_model->selectedProjectUID() == ReservedUID::ProjectDashboard) {
        index = _selectionModel ? _selectionModel->currentIndex() : QModelIndex();
    } else if (_selectionModel) {
        const QModelIndexList rows = selectedRowIndexes();
        if (rows.size() == 1)
            index = rows.first();
    }
    // Without one task to show, the bar keeps its message: loading would
    // bring the last task's fields up under it.
    if (!index.isValid())
        return;
    callScene(sceneRoot(), "loadInspector");
    QQuickItem *inspector = sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    inspector->setProperty("useInPlacePickers", useInplacePickers());
    loadValuesInNode(inspector, QString(), index, true);
}

bool AIActionMapWidget::isInspectorExpanded() const
{
    QObject *sideBar = sceneObject(QStringLiteral("mapSideBarRight"));
    return sideBar && callScene(sideBar, "isSideBarRightVisible").toBool();
}

// Armed so that a caller that has just added or selected a task finishes first.
void AIActionMapWidget::editInspectorTitle()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_editInspectorTitle);
}

void AIActionMapWidget::_editInspectorTitle()
{
    if (!isInspectorExpanded())
        return;
    callScene(sceneObject(QStringLiteral("mapExtInspector")), "editTitle");
}

void AIActionMapWidget::showCommentInspectorForProject(const QString &uid)
{
    closeAllPickers();
    if (!uid.isEmpty())
        emit showCommentInspectorForProjectRequested(uid);
}

void AIActionMapWidget::showCommentInspectorForContext(const QString &uid)
{
    closeAllPickers();
    if (!uid.isEmpty())
        emit showCommentInspectorForContextRequested(uid);
}
