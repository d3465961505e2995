// The pop-over pickers of a task's fields and of the shown project's dates
// and people: each opener closes the other pickers, toggles its own window,
// refuses what may not be edited, presets the window and places it next to
// the button that asked, below it or, where the screen's free area ends
// first, above it, and always inside that area.
// An open window always closes on its button, also once its task has become
// one the user may no longer change.
#include "fieldpickers.h"

#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "pickerplacement.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"
#include "xahelper.h"

#include <QQuickItem>

namespace {
// The date pop-over's tabs, in the form's order.
const char *const DateTabFields[] = {"review_dt", "start_dt", "end_dt"};
// Taken from the array, so a field added there is searched too; its position must match the
// pop-over's tab number.
constexpr int DateTabCount = int(sizeof(DateTabFields) / sizeof(DateTabFields[0]));

// The tab of a date field; the review date's for any other text.
int dateTabForField(const QString &field)
{
    for (int tab = 0; tab < DateTabCount; ++tab) {
        if (field == QLatin1String(DateTabFields[tab]))
            return tab;
    }
    // 0 is also the index of review_dt, so the result alone does not tell an unknown field from
    // the review date; isDateField() does.
    return 0;
}

bool isDateField(const QString &field)
{
    for (const char *name : DateTabFields) {
        if (field == QLatin1String(name))
            return true;
    }
    return false;
}
} // namespace

AICalendarInspector *FieldPickers::calendarPickerWindow()
{
    // Created on first use and then kept. The connection is made in the same branch, so repeated
    // calls do not connect it again and one pick arrives once.
    if (!m_calendarWindow) {
        m_calendarWindow = std::make_unique<AICalendarInspector>(m_scene.globalsHandlerObject());
        connect(m_calendarWindow.get(), &AICalendarInspector::dateChanged, this, &FieldPickers::datePicked);
    }
    return m_calendarWindow.get();
}

AIContextInspector *FieldPickers::contextPickerWindow()
{
    if (!m_contextWindow) {
        m_contextWindow = std::make_unique<AIContextInspector>(m_scene.globalsHandlerObject());
        connect(m_contextWindow.get(), &AIContextInspector::itemCountForContextUIDChanged, this,
                &FieldPickers::contextCountChanged);
        connect(m_contextWindow.get(), &AIContextInspector::contextListNeedsReload, this,
                &FieldPickers::contextListNeedsReload);
    }
    return m_contextWindow.get();
}

AIProjectInspector *FieldPickers::projectPickerWindow()
{
    if (!m_projectWindow) {
        m_projectWindow = std::make_unique<AIProjectInspector>(m_scene.globalsHandlerObject());
        connect(m_projectWindow.get(), &AIProjectInspector::projectListNeedsReload, this,
                &FieldPickers::projectListNeedsReload);
        connect(m_projectWindow.get(), &AIProjectInspector::moveAIItemToAIProjectRequested, this,
                &FieldPickers::moveToProjectRequested);
        // The task is found again in the list shown now, or the pick is dropped.
        connect(m_projectWindow.get(), &AIProjectInspector::dataChangeRequested, this,
                [this](const QString &uid, const QString &itemType, const QString &field, const QString &newValue) {
                    m_view->dataChangedByIndex(uid, itemType, field, newValue);
                });
    }
    return m_projectWindow.get();
}

std::optional<QPoint> FieldPickers::inspectorPickerAnchor(int x, int y) const
{
    // No inspector in the scene means no anchor, and the openers then leave without showing a
    // window.
    QObject *inspectorScene = m_scene.sceneObject(QStringLiteral("mapExtInspector"));
    if (!inspectorScene)
        return std::nullopt;
    // The offset comes from the inspector's own functions. It is combined with the map insets and
    // the asked point in scene coordinates first; only that result is mapped to the screen, where
    // inspectorAnchor() takes the pixel scale into account.
    const QPoint offset(TaskViewSceneAccess::callSceneInt(inspectorScene, "mapItemX", {0}), TaskViewSceneAccess::callSceneInt(inspectorScene, "mapItemY", {0}));
    const QPoint scenePoint = PickerPlacement::inspectorScenePoint(offset, m_scene.leftMapInset(), m_scene.topMapInset(), QPoint(x, y));
    return PickerPlacement::inspectorAnchor(m_view->mapToGlobal(scenePoint), pixelScaleFactor());
}

std::optional<QPoint> FieldPickers::taskPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const
{
    // x and y count from different origins in the two cases, so forInspector must match the button
    // that asked; item matters only for a node in the list.
    if (forInspector)
        return inspectorPickerAnchor(x, y);
    return m_view->mapToGlobal(PickerPlacement::nodeScenePoint(m_view->visualRect(item), m_scene.leftMapInset(), m_scene.topMapInset(), QPoint(x, y)));
}

std::optional<QPoint> FieldPickers::projectPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const
{
    if (!forInspector)
        return m_view->mapToGlobal(PickerPlacement::projectNodeScenePoint(m_view->visualRect(item), m_scene.leftMapInset(), QPoint(x, y)));
    const QQuickItem *settings = m_scene.sceneItem(QStringLiteral("mapExtPSInspector"));
    if (!settings)
        return std::nullopt;
    const QPoint scenePoint = PickerPlacement::projectInspectorScenePoint(int(settings->y()), m_scene.leftMapInset(), QPoint(x, y));
    return PickerPlacement::inspectorAnchor(m_view->mapToGlobal(scenePoint), pixelScaleFactor());
}

void FieldPickers::placePicker(AIPickerPopOver *window, const QPoint &anchor, int gapWhenAbove)
{
    // Works from the window's own size, its pop-over size and the free area of the screen at the
    // anchor. The openers call it before show(), so the window has its place by the time it
    // appears.
    window->setPlacement(PickerPlacement::place(anchor, window->localRect().size(), window->popOverSize(),
                                                PickerPlacement::availableAreaAt(anchor), pixelScaleFactor(),
                                                gapWhenAbove));
}

void FieldPickers::displayDatePickerAt(const QString &field, int x, int y, QQuickItem *item,
                                            bool displayForInspector, const QModelIndex &index)
{
    // Left before closeAllPickers(), so on a dashboard the other pickers stay as they are and the
    // window is not created.
    if (m_view->showsDashboard())
        return;
    AICalendarInspector *window = calendarPickerWindow();
    // Spares the window passed in, whose visibility decides below between closing and opening.
    closeAllPickers(window);
    const int tab = dateTabForField(field);
    // Open on start_dt, tab 1, and asked for start_dt again, it closes. Asked for end_dt, tab 2,
    // by a task that may be changed, it stays open, gets the dates anew and switches to that tab.
    if (window->isVisible() && window->selectedTab() == tab) {
        window->hide();
        return;
    }
    // Asked only when the window is to open or switch, since closing needs no right to change the
    // task.
    if (!m_view->makeEditable(index))
        return;
    const std::optional<QPoint> anchor = taskPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    // All three dates are handed over, whichever field was asked for, because the one window has a
    // tab for each.
    window->setSelectedDates(index, m_view->fieldText(index, "review_dt"), m_view->fieldText(index, "start_dt"),
                             m_view->fieldText(index, "end_dt"), true);
    window->selectTab(tab);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}

// Every other picker closes; asked again, an open one closes too. Otherwise
// the anchor to open at, once the task may be changed.
std::optional<QPoint> FieldPickers::openingTaskPicker(AIPickerPopOver *window, int x, int y, QQuickItem *item,
                                                           bool forInspector, const QModelIndex &index)
{
    // An empty result has three causes: the window was open and has closed, the task may not be
    // changed, or there is no place to anchor. The callers treat them alike and do not show the
    // window.
    closeAllPickers(window);
    if (window->isVisible()) {
        hidePicker(window);
        return std::nullopt;
    }
    if (!m_view->makeEditable(index))
        return std::nullopt;
    return taskPickerAnchor(x, y, item, forInspector);
}

void FieldPickers::displayDurationPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                                const QModelIndex &index)
{
    AIDurationInspector *window = durationPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    // The field is text: "90" gives 90 minutes, and text that is no whole number gives 0.
    window->setSelectedDurationInMinutes(index, m_view->uidForIndex(index), m_view->fieldText(index, "duration").toInt(nullptr, 10));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

void FieldPickers::displayProgressPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                                const QModelIndex &index)
{
    AIProgressInspector *window = progressPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    window->setSelectedProgress(index, m_view->uidForIndex(index), m_view->fieldText(index, "progresspercent").toInt());
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

void FieldPickers::displayRepeatPickerAt(int x, int y, QQuickItem *item, bool displayForInspector,
                                              const QModelIndex &index)
{
    if (m_view->showsDashboard())
        return;
    AIRepeatInspector *window = repeatPickerWindow();
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, item, displayForInspector, index);
    if (!anchor)
        return;
    window->setSelectedRepeatString(index, m_view->fieldText(index, "repeat"));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}

// Asked again for the role it shows, the window closes; asked for another
// role, it opens anew for that one.
bool FieldPickers::toggleContextPicker(AIContextInspector *window, const QString &raciType)
{
    if (!window->isVisible())
        return false;
    // The window hides either way; the result tells the caller whether to stop. Showing role A and
    // asked for A gives true, and it stays closed; asked for B gives false, and the caller goes on
    // to preset B and show it again.
    const bool sameRole = window->contextType() == raciType;
    window->hide();
    return sameRole;
}

void FieldPickers::displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                               bool displayForInspector, const QModelIndex &index)
{
    AIContextInspector *window = contextPickerWindow();
    closeAllPickers(window);
    // The order matters: on a dashboard the window is not toggled, and makeEditable() is reached
    // only when it is to open. A refusal there after a change of role leaves the window closed, as
    // toggleContextPicker() has hidden it already.
    if (m_view->showsDashboard() || toggleContextPicker(window, raciType) || !m_view->makeEditable(index))
        return;
    const std::optional<QPoint> anchor = taskPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    // The window outlives a single opening, so it is given the list shown now each time, before
    // the selection is set.
    window->setModel(m_shownList());
    window->setSelectedTaskForContextType(index, m_view->uidForIndex(index), raciType);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
    window->setFocus();
}

void FieldPickers::displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector,
                                                       const QModelIndex &index)
{
    AIProtectionLevelInspector *window = protectionLevelPickerWindow();
    // Only a uid is given, so the node to anchor at is looked up; for the inspector it plays no
    // part.
    const std::optional<QPoint> anchor = openingTaskPicker(window, x, y, m_view->nodeForUID(itemUID), displayForInspector, index);
    if (!anchor)
        return;
    // The row is looked up by uid once the task may be changed, and both the preset level and the
    // window's selection use it; index serves only the test in openingTaskPicker().
    const QModelIndex task = m_shownList()->indexForUID(itemUID, QString());
    window->setSelectedProtectionLevel(task, m_view->fieldText(task, "protectionlevel").toInt());
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, true, pixelScaleFactor()));
    window->show();
}

// The project pop-over opens for the task inspector only.
void FieldPickers::displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID,
                                               const QModelIndex &index)
{
    AIProjectInspector *window = projectPickerWindow();
    // Comes before the dashboard test, so asking on a dashboard still closes the other pickers,
    // unlike with the date and repeat pickers.
    closeAllPickers(window);
    if (m_view->showsDashboard())
        return;
    // No role or tab is compared, so asking again closes the window even for another task.
    if (window->isVisible()) {
        window->hide();
        return;
    }
    if (!m_view->makeEditable(index))
        return;
    const std::optional<QPoint> anchor = inspectorPickerAnchor(x, y);
    if (!anchor)
        return;
    window->setModel(m_shownList());
    window->setSelectedTask(itemUID, itemProjectUID);
    placePicker(window, *anchor, PickerPlacement::upwardGap(true, true, pixelScaleFactor()));
    window->show();
    window->setFocus();
}

void FieldPickers::displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                                      bool displayForInspector, const QString &projectUID)
{
    AIContextInspector *window = contextPickerWindow();
    closeAllPickers(window);
    // This is the window the task opener uses, so asking for the role it shows closes it even when
    // it was opened for a task. The right to change is that of the shown project; no row is made
    // editable.
    if (m_view->showsDashboard() || toggleContextPicker(window, raciType) || m_view->shownProjectIsReadOnly())
        return;
    const std::optional<QPoint> anchor = projectPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    window->setModel(m_shownList());
    window->setSelectedProjectForContextType(projectUID, raciType);
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
    window->setFocus();
}

void FieldPickers::displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item,
                                                   bool displayForInspector, const QString &projectUID)
{
    if (m_view->showsDashboard())
        return;
    AICalendarInspector *window = calendarPickerWindow();
    closeAllPickers(window);
    // Unlike the task's date picker, an open window closes whichever tab it shows: open on
    // start_dt and asked for end_dt, it closes, and a second request opens it on tab 2.
    if (window->isVisible()) {
        window->hide();
        return;
    }
    if (m_view->shownProjectIsReadOnly())
        return;
    const std::optional<QPoint> anchor = projectPickerAnchor(x, y, item, displayForInspector);
    if (!anchor)
        return;
    window->setSelectedProjectDates(projectUID, m_shownList()->getProjectReviewDTSForProjectUID(projectUID),
                                    m_shownList()->getProjectStartDTSForProjectUID(projectUID),
                                    m_shownList()->getProjectEndDTSForProjectUID(projectUID), true);
    // dateTabForField() would turn an unknown field into tab 0; the test leaves the tab unselected
    // here instead. For end_dt it selects tab 2.
    if (isDateField(field))
        window->selectTab(dateTabForField(field));
    placePicker(window, *anchor, PickerPlacement::upwardGap(displayForInspector, false, pixelScaleFactor()));
    window->show();
}
