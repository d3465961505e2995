// The pop-over pickers of a task's fields and of the shown project's dates
// and people: each opener closes the other pickers, toggles its own window,
// refuses what may not be edited, presets the window and places it next to
// the button that asked, below it or, where the screen's free area ends
// first, above it, and always inside that area.
// An open window always closes on its button, also once its task has become
// one the user may no longer change.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "pickerplacement.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QQuickItem>

namespace {
// The date pop-over's tabs, in the form's order.
const char *const DateTabFields[] = {"review_dt", "start_dt", "end_dt"};
// The count follows the array, here 3, so the tabs run from 0 to 2. An entry's place in the array
// is its tab number, so the order of the entries may not change without the pop-over's own tabs.
constexpr int DateTabCount = int(sizeof(DateTabFields) / sizeof(DateTabFields[0]));

// The tab of a date field; the review date's for any other text.
int dateTabForField(const QString &field)
{
    // The field is compared with each entry in turn and its place is the answer: "start_dt" gives
    // 1, "end_dt" gives 2.
    for (int tab = 0; tab < DateTabCount; ++tab) {
        if (field == QLatin1String(DateTabFields[tab]))
            return tab;
    }
    return 0;
}

// Tells a real date field from an unknown text, which dateTabForField() cannot do: it answers 0
// for both "review_dt" and a text it does not know.
bool isDateField(const QString &field)
{
    for (const char *name : DateTabFields) {
        if (field == QLatin1String(name))
            return true;
    }
    return false;
}
} // namespace

AICalendarInspector *AIActionMapWidget::calendarPickerWindow()
{
    // The window is made on first use and then kept. The signal is connected in the same branch,
    // so repeated calls cannot connect it twice and have one picked date reported twice.
    if (!_calendarPickerWindow) {
        _calendarPickerWindow = std::make_unique<AICalendarInspector>(globalsHandlerObject());
        connect(_calendarPickerWindow.get(), &AICalendarInspector::dateChanged, this, &AIActionMapWidget::dateChanged);
    }
    return _calendarPickerWindow.get();
}

AIContextInspector *AIActionMapWidget::contextPickerWindow()
{
    // Made once and shared by the task and the project context openers. Both connections belong to
    // the making of the window, not to its opening.
    if (!_contextPickerWindow) {
        _contextPickerWindow = std::make_unique<AIContextInspector>(globalsHandlerObject());
        connect(_contextPickerWindow.get(), &AIContextInspector::itemCountForContextUIDChanged, this,
                &AIActionMapWidget::setItemCountForContextUIDChanged);
        connect(_contextPickerWindow.get(), &AIContextInspector::contextListNeedsReload, this,
                &AIActionMapWidget::setContextModelInvalidated);
    }
    return _contextPickerWindow.get();
}

AIProjectInspector *AIActionMapWidget::projectPickerWindow()
{
    // Made on first use, with its three connections, and reused by later calls. The requests it
    // emits reach this view even if the list has changed since the window was opened.
    if (!_projectPickerWindow) {
        _projectPickerWindow = std::make_unique<AIProjectInspector>(globalsHandlerObject());
        connect(_projectPickerWindow.get(), &AIProjectInspector::projectListNeedsReload, this,
                &AIActionMapWidget::setProjectModelInvalidated);
        connect(_projectPickerWindow.get(), &AIProjectInspector::moveAIItemToAIProjectRequested, this,
                &AIActionMapWidget::moveAIItemToAIProject);
        // The task is found again in the list shown now, or the pick is dropped.
        connect(_projectPickerWindow.get(), &AIProjectInspector::dataChangeRequested, this,
                [this](const QString &uid, const QString &itemType, const QString &field, const QString &newValue) {
                    // The request carries a uid, not an index, because the row may have moved or
                    // gone since the pop-over opened. Without a model, or without such a row, the
                    // index is invalid and nothing is written.
                    const QModelIndex index = _model ? _model->indexForUID(uid, QString()) : QModelIndex();
                    if (index.isValid())
                        dataChangedByIndex(index, itemType, field, newValue);
                });
    }
    return _projectPickerWindow.get();
}

// Without a model this is false, so an opener is not stopped here and goes on to its later checks.
bool AIActionMapWidget::showsDashboard() const
{
    return _model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard;
}

// A missing model counts as read-only. The project openers rely on this: once the check has let
// them pass, they may use _model without testing it again.
bool AIActionMapWidget::shownProjectIsReadOnly() const
{
    return !_model || XAHelper::isProjectReadOnly(_model, false, currentProjectUID());
}

// Screen point for a button of the task inspector, from x and y as the inspector reports them. It
// is empty when the inspector's scene object is not there, and the openers then show nothing.
std::optional<QPoint> AIActionMapWidget::inspectorPickerAnchor(int x, int y) const
{
    QObject *inspectorScene = sceneObject(QStringLiteral("mapExtInspector"));
    if (!inspectorScene)
        return std::nullopt;
    // The offset is asked of the scene at each opening, so an inspector that has moved since the
    // last one is placed by its present position.
    const QPoint offset(callSceneInt(inspectorScene, "mapItemX", {0}), callSceneInt(inspectorScene, "mapItemY", {0}));
    const QPoint scenePoint = PickerPlacement::inspectorScenePoint(offset, leftMapInset(), topMapInset(), QPoint(x, y));
    // The order of the conversions matters: offset and insets are applied in scene coordinates,
    // mapToGlobal() then turns the point into a screen point, and only that one is adjusted by the
    // pixel scale.
    return PickerPlacement::inspectorAnchor(mapToGlobal(scenePoint), pixelScaleFactor());
}

// Chooses the origin that x and y count from: the inspector, or the task's node in the map. The
// item is not read in the inspector case, and only that case can come back empty.
std::optional<QPoint> AIActionMapWidget::taskPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const
{
    if (forInspector)
        return inspectorPickerAnchor(x, y);
    return mapToGlobal(PickerPlacement::nodeScenePoint(visualRect(item), leftMapInset(), topMapInset(), QPoint(x, y)));
}

// The counterpart of taskPickerAnchor() for the shown project. The node's point is built without
// the top inset, and the inspector's from the vertical position of the project settings item.
std::optional<QPoint> AIActionMapWidget::projectPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const
{
    if (!forInspector)
        return mapToGlobal(PickerPlacement::projectNodeScenePoint(visualRect(item), leftMapInset(), QPoint(x, y)));
    const QQuickItem *settings = sceneItem(QStringLiteral("mapExtPSInspector"));
    if (!settings)
        return std::nullopt;
    // The item's y is a floating-point number and is cut to whole pixels, so 120.7 counts as 120.
    const QPoint scenePoint = PickerPlacement::projectInspectorScenePoint(int(settings->y()), leftMapInset(), QPoint(x, y));
    return PickerPlacement::inspectorAnchor(mapToGlobal(scenePoint), pixelScaleFactor());
}

// Called by the openers after the window has its values and before show(), so the sizes read here
// are those of the filled window and it does not first appear in an old place. The free area is
// looked up from the anchor, which makes the button's position decide the area, not the window's
// earlier one.
void AIActionMapWidget::placePicker(AIPickerPopOver *window, const QPoint &anchor, int gapWhenAbove)
{
    window->setPlacement(PickerPlacement::place(anchor, window->localRect().size(), window->popOverSize(),
                                                PickerPlacement::availableAreaAt(anchor), pixelScaleFactor(),
                                                gapWhenAbove));
}

void AIActionMapWidget::displayDatePickerAt(const QString &field, int x, int y, QQuickItem *item,
                                            bool displayForInspector, const QModelIndex &index)
{
    // On the dashboard the call ends before closeAllPickers(), so pickers that are open stay as
    // they are.
    if (showsDashboard())
        return;
    AICalendarInspector *window = calendarPickerWindow();
    // This window is left out of the closing, because the test below needs to know whether it was
    // already open.
    closeAllPickers(window);
    const int tab = dateTabForField(field);
    // One window serves three fields, so being open is not enough to close it. Open on "start_dt"
    // (tab 1) and asked for "start_dt", it hides; asked for "end_dt" (tab 2), it stays open and is
    // filled and placed anew for that button.
    if (window->isVisible() && window->selectedTab() == tab) {
        window->hide();
        return;
    }
    // Comes after the toggle because it can do more than test: for a computed occurrence it stores
    // a copy. Merely closing the window must not cause that.
    if (!makeEditable(index))
        return;
    const std::optional<QPoint> anchor = taskPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    // All three dates are handed over, whichever field was asked for, since the other tabs are in
    // the same window.
    window->setSelectedDates(index, fieldText(index, "review_dt"), fieldText(index, "start_dt"),
                             fieldText(index, "end_dt"), true);
    // Chosen after the dates are loaded, so the asked tab is the one left in front. The next call
    // compares its own tab with this one.
    window->selectTab(tab);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}

// Every other picker closes; asked again, an open one closes too. Otherwise
// the anchor to open at, once the task may be changed.
std::optional<QPoint> AIActionMapWidget::openingTaskPicker(AIPickerPopOver *window, int x, int y, QQuickItem *item,
                                                           bool forInspector, const QModelIndex &index)
{
    // The steps have a fixed order: close the others, toggle this window, make the task editable,
    // then work out the anchor. An empty result can mean closed, refused or no anchor; the callers
    // treat these alike and simply return. Being visible is enough to close here, unlike in the
    // date and context openers, whose windows serve several fields or roles.
    closeAllPickers(window);
    if (window->isVisible()) {
        hidePicker(window);
        return std::nullopt;
    }
    if (!makeEditable(index))
        return std::nullopt;
    return taskPickerAnchor(x, y, item, forInspector);
}

void AIActionMapWidget::displayDurationPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                                const QModelIndex &index)
{
    AIDurationInspector *window = durationPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    // The uid is read only now, after makeEditable(), because storing a computed occurrence gives
    // the row a uid of its own. A duration that is empty or not a number becomes 0; base 10 reads
    // "090" as 90.
    window->setSelectedDurationInMinutes(index, uidForIndex(index), fieldText(index, "duration").toInt(nullptr, 10));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

void AIActionMapWidget::displayProgressPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                                const QModelIndex &index)
{
    AIProgressInspector *window = progressPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    // As with the duration, the uid is read after the row was made editable, and a text that is no
    // number opens the window at 0.
    window->setSelectedProgress(index, uidForIndex(index), fieldText(index, "progresspercent").toInt());
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

void AIActionMapWidget::displayRepeatPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                              const QModelIndex &index)
{
    // Tested before openingTaskPicker(), which would otherwise close pickers and could store a
    // copy of the occurrence.
    if (showsDashboard())
        return;
    AIRepeatInspector *window = repeatPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    // The rule goes to the window as the stored text, without being parsed here.
    window->setSelectedRepeatString(index, fieldText(index, "repeat"));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}

// Asked again for the role it shows, the window closes; asked for another
// role, it opens anew for that one.
bool AIActionMapWidget::toggleContextPicker(AIContextInspector *window, const QString &raciType)
{
    // A hidden window has nothing to toggle; false tells the caller to go on and open it.
    if (!window->isVisible())
        return false;
    // The role is read before hiding, so the answer does not depend on what hiding does to the
    // window. Open for role A and asked for A, it hides and true ends the call; asked for B, it
    // hides and false lets the caller open it again for B.
    const bool sameRole = window->contextType() == raciType;
    window->hide();
    return sameRole;
}

void AIActionMapWidget::displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                               bool displayForInspector, const QModelIndex &index)
{
    AIContextInspector *window = contextPickerWindow();
    closeAllPickers(window);
    // The order of the tests counts, as two of them act: the toggle may hide the window and
    // makeEditable() may store a copy. The latter is last, so it is not reached on the dashboard
    // or when the call only closes the window.
    if (showsDashboard() || toggleContextPicker(window, raciType) || !makeEditable(index))
        return;
    const std::optional<QPoint> anchor = taskPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    // The model is handed over at each opening, before the task, so that the window works on the
    // list this view has now.
    window->setModel(_model);
    window->setSelectedTaskForContextType(index, uidForIndex(index), raciType);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
    // Asked for once the window is shown, so that typing goes to the pop-over instead of the map.
    window->setFocus();
}

void AIActionMapWidget::displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector,
                                                       const QModelIndex &index)
{
    AIProtectionLevelInspector *window = protectionLevelPickerWindow();
    // This opener is given a uid instead of a node, so the node is looked up for the anchor. In
    // the inspector case the anchor does not use it.
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, nodeForUID(itemUID), displayForInspector, index);
    if (!anchor)
        return;
    const QModelIndex task = _model->indexForUID(itemUID, QString());
    window->setSelectedProtectionLevel(task, fieldText(task, "protectionlevel").toInt());
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

// The project pop-over opens for the task inspector only.
void AIActionMapWidget::displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID,
                                               const QModelIndex &index)
{
    AIProjectInspector *window = projectPickerWindow();
    closeAllPickers(window);
    // Here the dashboard is tested after the other pickers were closed, so they close even when
    // this one does not open.
    if (showsDashboard())
        return;
    if (window->isVisible()) {
        window->hide();
        return;
    }
    if (!makeEditable(index))
        return;
    const std::optional<QPoint> anchor = inspectorPickerAnchor(x, y);
    if (!anchor)
        return;
    window->setModel(_model);
    window->setSelectedTask(index, itemUID, itemProjectUID);
    placePicker(window, *anchor, PickerPlacement::upwardGap(true, true, pixelScaleFactor()));
    window->show();
    window->setFocus();
}

void AIActionMapWidget::displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                                      bool displayForInspector, const QString &projectUID)
{
    AIContextInspector *window = contextPickerWindow();
    closeAllPickers(window);
    // The window is shared with the task's context picker and the toggle compares roles only, so
    // one open for the same role closes here, whichever button opened it. A project has no task
    // row to make editable; the read-only test takes that place and also rules out a missing
    // model.
    if (showsDashboard() || toggleContextPicker(window, raciType) || shownProjectIsReadOnly())
        return;
    const std::optional<QPoint> anchor = projectPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    window->setModel(_model);
    window->setSelectedProjectForContextType(projectUID, raciType);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
    window->setFocus();
}

void AIActionMapWidget::displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item,
                                                   bool displayForInspector, const QString &projectUID)
{
    if (showsDashboard())
        return;
    AICalendarInspector *window = calendarPickerWindow();
    closeAllPickers(window);
    // An open calendar closes here whatever tab it shows; unlike with a task's dates, asking for
    // another field takes a second press to open it there.
    if (window->isVisible()) {
        window->hide();
        return;
    }
    if (shownProjectIsReadOnly())
        return;
    const std::optional<QPoint> anchor = projectPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    window->setSelectedProjectDates(projectUID, _model->getProjectReviewDTSForProjectUID(projectUID),
                                    _model->getProjectStartDTSForProjectUID(projectUID),
                                    _model->getProjectEndDTSForProjectUID(projectUID), true);
    // An unknown field leaves the window's tab alone. Without this test dateTabForField() would
    // answer 0 and bring the review date to the front.
    if (isDateField(field))
        window->selectTab(dateTabForField(field));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}
