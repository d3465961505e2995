// Top bar and action bar: the header of the current list and the bar's
// buttons; the bars' and panels' looks are PanelLooks'.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Wait before the request for the day view is emitted; viewMyDayPanel itself returns at once.
constexpr int MyDayDelayMs = 50;

} // namespace

QString AIActionMapWidget::objectNameForActionBarButton(AIActionBarButton button)
{
    // Indexed directly by the enum value, so the names must stand in the order of
    // AIActionBarButton and a new button needs its name at the same position.
    static const char *const names[] = {"addButton",      "quickAddButton",           "deleteButton",
                                        "showCompletedToggleButton", "authorizeButton", "uiStylePickerButton"};
    // A value outside the range gives a null string instead of reading past the table.
    if (button < AddButton || button > UIStylePickerButton)
        return QString();
    return QString::fromLatin1(names[button]);
}

QObject *AIActionMapWidget::actionBarButton(AIActionBarButton button) const
{
    // Looked for in the action bar alone: other parts of the scene have
    // buttons of the same names, and a button the bar does not have is
    // missed without a walk through every row of the list.
    const QString name = objectNameForActionBarButton(button);
    // The empty name has to stop here: findChild takes a null name as a match for any child, so an
    // unknown button would otherwise yield some unrelated object of the bar.
    QObject *bar = name.isEmpty() ? nullptr : sceneObject(QStringLiteral("mapExtActionBar"));
    return bar ? bar->findChild<QObject *>(name) : nullptr;
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    if (QObject *object = actionBarButton(button))
        object->setProperty("enabled", enabled);
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    if (QObject *object = actionBarButton(button))
        object->setProperty("checked", checked);
}

// Pushes the current list's state into the bar. Kinds 0 and 4 are looked up as projects, kind 1 as
// a context; for another kind title and type stay empty. Without a bar or a model nothing is set.
void AIActionMapWidget::initTopBar()
{
    QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar"));
    if (!topBar || !_model)
        return;
    const QString uid = _currentProjectUID;
    const int kind = _currentListKind;
    QString title;
    if (kind == 0 || kind == 4)
        title = _model->getProjectNameForProjectUID(uid, false);
    else if (kind == 1)
        title = _model->getContextNameForContextUID(uid);
    const bool internal = uid.startsWith(ReservedUID::InternalPrefix);
    // The inbox is exempt from the global prefix only; a uid with the internal prefix counts as
    // built in whatever else holds.
    const bool builtIn = (uid.startsWith(ReservedUID::GlobalPrefix) && uid != ReservedUID::Inbox) || internal;
    topBar->setProperty("viewStyleSelectionEnabled", !builtIn && (kind == 0 || kind == 4));

    // At most one of the three access flags becomes true: "1" sets only the manager flag, and any
    // text besides "0", "1" and "2" clears them all. Read-only comes from the widget's own state,
    // not from this text.
    const QString access = _model->getSyncAccessTypeForProjectUID(uid);
    topBar->setProperty("projectIsSharedByMe", access == QLatin1String("2"));
    topBar->setProperty("projectIsReadOnly", _projectIsReadOnly);
    topBar->setProperty("joinedProjectAsTeamMember", access == QLatin1String("0"));
    topBar->setProperty("joinedProjectAsManager", access == QLatin1String("1"));

    _looks.showBarLooks();
    topBar->setProperty("projectUID", uid);
    topBar->setProperty("projectTitle", title);

    // The internal prefix matters for kind 0 alone: such a uid gives "R" there but still "P" under
    // kind 4.
    QString type;
    if (kind == 4)
        type = QStringLiteral("P");
    else if (kind == 1)
        type = QStringLiteral("C");
    else if (kind == 0)
        type = internal ? QStringLiteral("R") : QStringLiteral("P");
    topBar->setProperty("projectType", type);
    const bool context = type == QLatin1String("C");
    // The context's type is a number and goes over as text, for example 2 as "2", so the property
    // holds a string in both cases.
    topBar->setProperty("projectCategory", context ? QString::number(_model->getContextTypeForContextUID(uid))
                                                   : _model->getProjectCategoryForProjectUID(uid));
    topBar->setProperty("projectFlagged", context ? QString() : _model->getProjectFlaggedForProjectUID(uid));
}

void AIActionMapWidget::uiStyleSelectionChanged(int style)
{
    // Kept before the repaint and the signal, so both already find the new style.
    _looks.keepUiStyle(style);
    repaint();
    emit uistyleChanged(style);
}

void AIActionMapWidget::hideAccessoryButtons()
{
    // Only a row on show can show them.
    for (QQuickItem *node : rowScenesOnShow()) {
        // Rows with an item type are passed over, and the scene is called only where the buttons
        // are visible.
        if (node->property("itemType").toString().isEmpty() && node->property("accessoryButtonVisible").toBool())
            callScene(node, "hideAccessoryButtons");
    }
}

void AIActionMapWidget::toggleSideBarLeftTriggered()
{
    emit toggleViewLibrary();
}

void AIActionMapWidget::toggleSideBarRightTriggered()
{
    emit toggleViewCalendar();
}

QString AIActionMapWidget::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                           const QString &flagged, int iconStyle, bool multiColorIcons) const
{
    // The style shrinks to a yes or no: 0 is false, 1 and 2 are both true.
    return XAHelper::iconPathForNode(uid, type, category, flagged, iconStyle != 0, multiColorIcons);
}

void AIActionMapWidget::viewMyDayPanel()
{
    qCDebug(lcTaskView) << Q_FUNC_INFO;
    // Bound to this widget, so the call lapses if the widget is destroyed during the wait.
    QTimer::singleShot(MyDayDelayMs, this, &AIActionMapWidget::_viewMyDayPanel);
}

void AIActionMapWidget::_viewMyDayPanel()
{
    emit myDayViewRequested();
}
