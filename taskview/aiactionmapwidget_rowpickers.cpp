// What the task rows ask of the controller beyond selection, editing and the
// field pickers: the task and note inspectors, the on-screen keyboard and the
// row pointer style.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"

#include <QQuickItem>

bool AIActionMapWidget::autoshowTaskInspector() const
{
    return PreferenceStore::intValue(QStringLiteral("itemUIAutoshowInspector"), 0) != 0;
}

bool AIActionMapWidget::uiFeatureMobileDrag() const
{
    // The touch style belongs to the phone platforms; the desktop never uses it.
    QObject *globals = globalsHandlerObject();
    const QString platform = globals ? globals->property("platformName").toString() : QString();
    return platform == QLatin1String("ios") || platform == QLatin1String("android");
}

void AIActionMapWidget::showTaskInspector()
{
    endEdit(true);
    callScene(sceneObject(QStringLiteral("mapSideBarRight")), "showSideBarRight");
}

void AIActionMapWidget::hideTaskInspector()
{
    endEdit(true);
    callScene(sceneObject(QStringLiteral("mapSideBarRight")), "hideSideBarRight");
}

void AIActionMapWidget::toggleTaskInspector()
{
    endEdit(true);
    callScene(sceneObject(QStringLiteral("mapSideBarRight")), "toggleSideBarRight");
}

// The side bar reports itself shown or hidden; it comes back as it was left.
void AIActionMapWidget::inspectorStatusChanged(bool display)
{
    PreferenceStore::setValue(QStringLiteral("SideBarInspectorVisible"), display);
}

void AIActionMapWidget::showCommentInspectorForItem(const QString &uid)
{
    closeAllPickers();
    if (uid.isEmpty() || !_model)
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), uid, 0);
    _commentInspectorUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showCommentInspectorForItem);
}

void AIActionMapWidget::_showCommentInspectorForItem()
{
    if (!_commentInspectorUID.isEmpty())
        emit showCommentInspectorRequested(_commentInspectorUID);
}

// This platform has no on-screen keyboard object, so there is nothing to relay to.
void AIActionMapWidget::showInputMethod()
{
}

void AIActionMapWidget::hideInputMethod()
{
}
