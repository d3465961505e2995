// The scope bar: the projects and contexts of the shown tasks as names to
// narrow the list to, the choice among them, and the bar's state restored
// after each rebuild of the view.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QQuickItem>
#include <QTimer>

namespace {
// These numbers are shared with the scene: setCurrentScopeFilter sends them to the bar, and
// setCurrentFilterSelector takes one from its caller.
constexpr int ProjectScope = 0;
constexpr int ContextScope = 1;
constexpr int ScopeReloadDelayMs = 50;
} // namespace

// Rebuilds the names and uids side by side: entry n of one list belongs to entry n of the other,
// because the scene only reports a position. With projects A and B the names are All, A, B, so
// position 2 means B. Without a model only All is left.
QStringList AIActionMapWidget::currentViewProjectNameList()
{
    _scopeProjectNames = QStringList{tr("All")};
    _scopeProjectUIDs = QStringList{ReservedUID::DisplayAll};
    if (_model) {
        const QStringList uids = _model->getProjectUIDListForModel();
        const QHash<QString, QString> names = _model->getProjectNamesForProjectUIDs(uids);
        for (const QString &uid : uids) {
            // A uid without a known name adds an empty name rather than being skipped, which keeps
            // the two lists in step.
            _scopeProjectNames << names.value(uid);
            _scopeProjectUIDs << uid;
        }
    }
    return _scopeProjectNames;
}

// Works like the project list but starts with two fixed entries, so the first real context is at
// position 2, not 1.
QStringList AIActionMapWidget::currentViewContextNameList()
{
    _scopeContextNames = QStringList{tr("All"), tr("None")};
    _scopeContextUIDs = QStringList{ReservedUID::DisplayAll, ReservedUID::DisplayNoContext};
    if (_model) {
        const QStringList uids = _model->getContextUIDListForModel(true);
        const QHash<QString, QString> names = _model->getContextNamesForContextUIDs(uids);
        for (const QString &uid : uids) {
            _scopeContextNames << names.value(uid);
            _scopeContextUIDs << uid;
        }
    }
    return _scopeContextNames;
}

// Returns the list as it was last built and does not ask the model again. A selector that is
// neither project nor context gives an empty list.
QStringList AIActionMapWidget::scopePickerList() const
{
    if (_scopeFilterSelector == ProjectScope)
        return _scopeProjectNames;
    if (_scopeFilterSelector == ContextScope)
        return _scopeContextNames;
    return QStringList();
}

void AIActionMapWidget::filterProjectByNameList(int index)
{
    chooseScopeEntry(ProjectScope, index, _scopeProjectUIDs);
}

void AIActionMapWidget::filterContextByNameList(int index)
{
    chooseScopeEntry(ContextScope, index, _scopeContextUIDs);
}

// Stores the choice and asks for a reload; the uids serve only to check the position. With four
// entries, 0 to 3 are accepted, while -1 and 4 change nothing and start no reload.
void AIActionMapWidget::chooseScopeEntry(int selector, int index, const QStringList &uids)
{
    qCDebug(lcTaskView) << "chooseScopeEntry" << selector << index;
    if (index < 0 || index >= uids.size())
        return;
    _scopeFilterSelector = selector;
    _scopeFilterIndex = index;
    // The reload runs once the scene's click handler has returned.
    QTimer::singleShot(ScopeReloadDelayMs, this, &AIActionMapWidget::_requestReload);
}

// The position is read against whichever list the current selector names, so the selector has to
// be set before this is called.
void AIActionMapWidget::scopeSelectionChanged(int index)
{
    if (_scopeFilterSelector == ProjectScope)
        filterProjectByNameList(index);
    else if (_scopeFilterSelector == ContextScope)
        filterContextByNameList(index);
}

void AIActionMapWidget::scopePickerSelectionChanged(int index)
{
    scopeSelectionChanged(index);
}

// Changes only which list later positions refer to; it neither reloads the tasks nor tells the
// scene.
void AIActionMapWidget::setCurrentFilterSelector(int index)
{
    _scopeFilterSelector = index;
}

void AIActionMapWidget::setCurrentScopeFilter(int selector, int index)
{
    callScene(sceneObject(QStringLiteral("scopeFieldFrame")), "setCurrentScopeFilter", {selector, index});
}

// An empty text clears the field but does not activate it, so restoring a view without a search
// leaves the field alone.
void AIActionMapWidget::setSearchText(const QString &text)
{
    QQuickItem *field = sceneItem(QStringLiteral("searchFieldInput"));
    if (!field)
        return;
    field->setProperty("text", text);
    if (!text.isEmpty())
        callScene(field, "activate");
}

// Puts the bar back to the model's stored filter. Both filters are read before the bar is
// reloaded, and the position is looked up afterwards because it depends on the freshly built uid
// lists.
void AIActionMapWidget::initScopeBar()
{
    const QString projectFilter = _model ? _model->scopebarProjectUID() : QString();
    const QString contextFilter = _model ? _model->scopebarContextUID() : QString();
    reloadScopeBarAfterChanges(true, true);
    // The position stays -1 when no filter is set or its uid is no longer listed. With uids All,
    // A, B and a filter on B it becomes 2.
    int index = -1;
    if (_scopeFilterSelector == ContextScope && !contextFilter.isEmpty())
        index = _scopeContextUIDs.lastIndexOf(contextFilter);
    else if (_scopeFilterSelector == ProjectScope && !projectFilter.isEmpty())
        index = _scopeProjectUIDs.lastIndexOf(projectFilter);
    setCurrentScopeFilter(_scopeFilterSelector, index);
    setSearchText(_model ? _model->searchstring() : QString());
}
