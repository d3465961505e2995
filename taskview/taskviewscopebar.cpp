/*
 * Keeps the scope bar's names and UIDs in parallel lists, so that an index picked in the scene
 * leads to the UID to filter by. The name list calls rebuild both lists from the shown list; a
 * pick stores selector and index and queues reloadForScope(). Searches queue the same reload, and
 * the field's text is read from the scene when asked for. initScopeBar() goes the other way and
 * puts the model's saved filter and search text back into the scene.
 */
#include "taskviewscopebar.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QQuickItem>

namespace {
constexpr int ProjectScope = 0;
constexpr int ContextScope = 1;
} // namespace

QStringList TaskViewScopeBar::currentViewProjectNameList()
{
    // Both lists restart together and grow in step, since a name's position is used to find its
    // UID. "All" is always entry 0, even without a model, so the model's first project is entry 1.
    m_projectNames = QStringList{tr("All")};
    m_projectUIDs = QStringList{ReservedUID::DisplayAll};
    if (ActionModel *model = shownList()) {
        const QStringList uids = model->getProjectUIDListForModel();
        const QHash<QString, QString> names = model->getProjectNamesForProjectUIDs(uids);
        for (const QString &uid : uids) {
            // A UID without a name still adds an empty entry; skipping it would shift each later
            // name away from its UID.
            m_projectNames << names.value(uid);
            m_projectUIDs << uid;
        }
    }
    return m_projectNames;
}

QStringList TaskViewScopeBar::currentViewContextNameList()
{
    // Two fixed entries come first here, so the model's first context is entry 2, not 1 as with
    // projects.
    m_contextNames = QStringList{tr("All"), tr("None")};
    m_contextUIDs = QStringList{ReservedUID::DisplayAll, ReservedUID::DisplayNoContext};
    if (ActionModel *model = shownList()) {
        const QStringList uids = model->getContextUIDListForModel(true);
        const QHash<QString, QString> names = model->getContextNamesForContextUIDs(uids);
        for (const QString &uid : uids) {
            m_contextNames << names.value(uid);
            m_contextUIDs << uid;
        }
    }
    return m_contextNames;
}

QStringList TaskViewScopeBar::scopePickerList() const
{
    // Returns the names as last built and does not ask the model; before the first build the list
    // is empty.
    if (m_selector == ProjectScope)
        return m_projectNames;
    if (m_selector == ContextScope)
        return m_contextNames;
    return QStringList();
}

void TaskViewScopeBar::filterProjectByNameList(int index)
{
    chooseScopeEntry(ProjectScope, index, m_projectUIDs);
}

void TaskViewScopeBar::filterContextByNameList(int index)
{
    chooseScopeEntry(ContextScope, index, m_contextUIDs);
}

void TaskViewScopeBar::chooseScopeEntry(int selector, int index, const QStringList &uids)
{
    qCDebug(lcTaskView) << "chooseScopeEntry" << selector << index;
    // Checked against the UIDs of the last build. With three entries, 0 to 2 pass, while -1 and 3
    // change nothing and start no reload. Before the first build every index is refused.
    if (index < 0 || index >= uids.size())
        return;
    // Both values are stored before the reload is queued, because the reload runs later and has
    // only these members to go by.
    m_selector = selector;
    m_index = index;
    reloadForScopeInNextTurn();
}

void TaskViewScopeBar::reloadForScopeInNextTurn()
{
    // Once the scene's handler has returned: the read takes the field's text
    // and the choice as they are then. No later: the user waits for the list.
    QMetaObject::invokeMethod(this, [this] { reloadForScope(); }, Qt::QueuedConnection);
}

void TaskViewScopeBar::scopeSelectionChanged(int index)
{
    if (m_selector == ProjectScope)
        filterProjectByNameList(index);
    else if (m_selector == ContextScope)
        filterContextByNameList(index);
}

void TaskViewScopeBar::scopePickerSelectionChanged(int index)
{
    scopeSelectionChanged(index);
}

void TaskViewScopeBar::setCurrentFilterSelector(int index)
{
    // Only switches the scope: m_index stays and nothing is reloaded. A value other than 0 or 1
    // makes scopePickerList() empty and scopeSelectionChanged() do nothing.
    m_selector = index;
}

void TaskViewScopeBar::setCurrentScopeFilter(int selector, int index)
{
    callScene(sceneObject(QStringLiteral("scopeFieldFrame")), "setCurrentScopeFilter", {selector, index});
}

void TaskViewScopeBar::setSearchText(const QString &text)
{
    QQuickItem *field = sceneItem(QStringLiteral("searchFieldInput"));
    if (!field)
        return;
    field->setProperty("text", text);
    // Only a real search text activates the field; clearing it leaves the activation alone.
    if (!text.isEmpty())
        callScene(field, "activate");
}

void TaskViewScopeBar::startSearch()
{
    reloadForScopeInNextTurn();
}

void TaskViewScopeBar::resetSearch()
{
    // The emptied field is read the same way as a search.
    startSearch();
}

QString TaskViewScopeBar::searchFieldText() const
{
    const QQuickItem *field = sceneItem(QStringLiteral("searchFieldInput"));
    return field ? field->property("text").toString() : QString();
}

void TaskViewScopeBar::initScopeBar()
{
    ActionModel *model = shownList();
    const QString projectFilter = model ? model->scopebarProjectUID() : QString();
    const QString contextFilter = model ? model->scopebarContextUID() : QString();
    // Comes before the index search below, since the scene's renewed request for names is what
    // rebuilds the UID lists searched there.
    reloadScopeBarAfterChanges(true, true);
    // Stays -1 when the selected scope has no saved filter, and lastIndexOf() also gives -1 for a
    // UID that is no longer listed. With the UIDs All, a, b and the filter b it becomes 2.
    int index = -1;
    if (m_selector == ContextScope && !contextFilter.isEmpty())
        index = m_contextUIDs.lastIndexOf(contextFilter);
    else if (m_selector == ProjectScope && !projectFilter.isEmpty())
        index = m_projectUIDs.lastIndexOf(projectFilter);
    setCurrentScopeFilter(m_selector, index);
    setSearchText(model ? model->searchstring() : QString());
}

int TaskViewScopeBar::currentFilterSelector() const
{
    return m_selector;
}

int TaskViewScopeBar::currentFilterIndex() const
{
    return m_index;
}

QString TaskViewScopeBar::projectFilterUID(int index) const
{
    // An index out of range gives an empty string, not a failure.
    return m_projectUIDs.value(index);
}

QString TaskViewScopeBar::contextFilterUID(int index) const
{
    return m_contextUIDs.value(index);
}

void TaskViewScopeBar::reloadScopeBarAfterChanges(bool, bool)
{
    // The scene asks again for the names of whichever scope is selected.
    callScene(sceneObject(QStringLiteral("scopeFieldFrame")), "reloadSelectionOptions");
}
