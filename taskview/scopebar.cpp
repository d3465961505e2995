/*
 * Turns the projects and contexts of the shown list into parallel lists of names and uids, and a
 * picked index into a new read of the list. The scene asks for the names, a filter call stores
 * selector and index, and a queued reload follows once the scene's handler is done. Context names
 * may arrive later from a worker: m_contextRead holds the number of the awaited read, and changing
 * it drops the answer of an older one. initScopeBar() puts the choice, the search text and the
 * search outcome back after a rebuild.
 */
#include "scopebar.h"

#include "actionmodel.h"
#include "backgroundreader.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

#include <QQuickItem>

namespace {
constexpr int ProjectScope = 0;
constexpr int ContextScope = 1;
} // namespace

ScopeBar::ScopeBar(const TaskViewSceneAccess &scene, std::function<ActionModel *()> shownList,
                   std::function<void()> reloadForScope, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_shownList(std::move(shownList))
    , m_reloadForScope(std::move(reloadForScope))
{
}

ScopeBar::~ScopeBar() = default;

QStringList ScopeBar::currentViewProjectNameList()
{
    // The scene shows the projects now: a contexts' answer still due is not shown.
    m_contextRead = 0;
    m_contextToRestore.clear();
    m_projectNames = QStringList{tr("All")};
    // Names and uids are filled in step, so one index fits both: with the projects p1 and p2,
    // index 0 is "All" and index 2 is p2. A uid without a name still adds an empty name, which
    // keeps the two lists the same length.
    m_projectUIDs = QStringList{ReservedUID::DisplayAll};
    if (ActionModel *model = m_shownList()) {
        const QStringList uids = model->getProjectUIDListForModel();
        const QHash<QString, QString> names = model->getProjectNamesForProjectUIDs(uids);
        for (const QString &uid : uids) {
            m_projectNames << names.value(uid);
            m_projectUIDs << uid;
        }
    }
    return m_projectNames;
}

QStringList ScopeBar::currentViewContextNameList()
{
    // An earlier read is given up first, so its answer cannot replace the names even when this
    // call goes on without a worker.
    m_contextRead = 0;
    ActionModel *model = m_shownList();
    BackgroundReader *reader = model ? readerFor(model->database()) : nullptr;
    if (!model || !reader) {
        // The model hands out a function that reads the contexts from a given database; here it
        // runs at once, on the calling thread. Without a model the names are just "All" and
        // "None".
        const ActionModel::ContextNames contexts =
            model ? model->contextNamesOfRowsRead(true)(model->database()) : ActionModel::ContextNames();
        takeContextNames(contexts.uids, contexts.names);
        return m_contextNames;
    }
    // The uids are reset together with the names, so an index picked during the read cannot hit a
    // context of the previous list.
    takeContextNames({}, {});
    // The counter starts at 0 and is raised before use, as 0 stands for no read. If the names are
    // asked for twice, the reads are 1 and 2, and the answer of read 1 finds 2 awaited and is
    // dropped.
    const quint64 read = m_contextRead = ++m_contextReads;
    reader->read<ActionModel::ContextNames>(
        model->contextNamesOfRowsRead(true), this,
        [this, read, model = QPointer<ActionModel>(model)](const ActionModel::ContextNames &contexts) {
            // Asked again, or for another list, since: the answer is another's.
            if (read != m_contextRead || !model || model != m_shownList())
                return;
            // Cleared before the scene is called, so isReadingContexts() is already false while
            // the scene takes the names.
            m_contextRead = 0;
            // A worker that could not open its connection read nothing: the model's own reads them.
            const ActionModel::ContextNames taken =
                contexts.read ? contexts : model->contextNamesOfRowsRead(true)(model->database());
            takeContextNames(taken.uids, taken.names);
            TaskViewSceneAccess::callScene(m_scene.sceneObject(QStringLiteral("scopeFieldFrame")), "showNames",
                                           {m_contextNames});
            // The exchange empties m_contextToRestore as it is used, so a later read does not
            // choose that context again. A uid that is not among the contexts gives index -1.
            if (!m_contextToRestore.isEmpty())
                setCurrentScopeFilter(ContextScope, m_contextUIDs.lastIndexOf(std::exchange(m_contextToRestore, {})));
        });
    return m_contextNames;
}

void ScopeBar::takeContextNames(const QStringList &uids, const QHash<QString, QString> &names)
{
    // The two fixed entries come first, so the first context read has index 2.
    m_contextNames = QStringList{tr("All"), tr("None")};
    m_contextUIDs = QStringList{ReservedUID::DisplayAll, ReservedUID::DisplayNoContext};
    for (const QString &uid : uids) {
        m_contextNames << names.value(uid);
        m_contextUIDs << uid;
    }
}

BackgroundReader *ScopeBar::readerFor(const QSqlDatabase &db)
{
    if (!BackgroundReader::readsSameData(db))
        return nullptr;
    // The reader is kept as long as the list's database connection has the same name, and replaced
    // when a list of another connection is shown.
    if (!m_reader || m_readerConnection != db.connectionName()) {
        m_reader = std::make_unique<BackgroundReader>(db.connectionName());
        m_readerConnection = db.connectionName();
    }
    return m_reader.get();
}

QStringList ScopeBar::scopePickerList() const
{
    if (m_selector == ProjectScope)
        return m_projectNames;
    if (m_selector == ContextScope)
        return m_contextNames;
    return QStringList();
}

void ScopeBar::filterProjectByNameList(int index)
{
    chooseScopeEntry(ProjectScope, index, m_projectUIDs);
}

void ScopeBar::filterContextByNameList(int index)
{
    chooseScopeEntry(ContextScope, index, m_contextUIDs);
}

void ScopeBar::chooseScopeEntry(int selector, int index, const QStringList &uids)
{
    qCDebug(lcTaskView) << "chooseScopeEntry" << selector << index;
    // An index outside the list, such as -1 for no choice, leaves the earlier choice standing and
    // starts no read.
    if (index < 0 || index >= uids.size())
        return;
    m_selector = selector;
    m_index = index;
    reloadForScopeInNextTurn();
}

void ScopeBar::reloadForScopeInNextTurn()
{
    // Once the scene's handler has returned: the read takes the field's text
    // and the choice as they are then. No later: the user waits for the list.
    QMetaObject::invokeMethod(this, [this] { m_reloadForScope(); }, Qt::QueuedConnection);
}

void ScopeBar::scopeSelectionChanged(int index)
{
    if (m_selector == ProjectScope)
        filterProjectByNameList(index);
    else if (m_selector == ContextScope)
        filterContextByNameList(index);
}

void ScopeBar::scopePickerSelectionChanged(int index)
{
    scopeSelectionChanged(index);
}

void ScopeBar::setCurrentFilterSelector(int index)
{
    // Decides which names scopePickerList() gives and which scope scopeSelectionChanged() acts on.
    // The list is not read again by this call.
    m_selector = index;
}

void ScopeBar::setCurrentScopeFilter(int selector, int index)
{
    TaskViewSceneAccess::callScene(m_scene.sceneObject(QStringLiteral("scopeFieldFrame")), "setCurrentScopeFilter",
                                   {selector, index});
}

void ScopeBar::setSearchText(const QString &text)
{
    QQuickItem *field = m_scene.sceneItem(QStringLiteral("searchFieldInput"));
    if (!field)
        return;
    field->setProperty("text", text);
    // An empty text is written without activating the field.
    if (!text.isEmpty())
        TaskViewSceneAccess::callScene(field, "activate");
}

void ScopeBar::startSearch()
{
    reloadForScopeInNextTurn();
}

void ScopeBar::resetSearch()
{
    // The emptied field is read the same way as a search.
    startSearch();
}

QString ScopeBar::searchFieldText() const
{
    const QQuickItem *field = m_scene.sceneItem(QStringLiteral("searchFieldInput"));
    return field ? field->property("text").toString() : QString();
}

void ScopeBar::initScopeBar()
{
    // A context still waiting from an earlier rebuild must not be chosen in this one.
    m_contextToRestore.clear();
    ActionModel *model = m_shownList();
    const QString projectFilter = model ? model->scopebarProjectUID() : QString();
    const QString contextFilter = model ? model->scopebarContextUID() : QString();
    // The indexes below are looked up in the uid lists which the scene's ask for names fills, so
    // the reload comes first.
    reloadScopeBarAfterChanges(true, true);
    int index = -1;
    // While the worker reads, m_contextUIDs holds only the two fixed entries and a lookup would
    // miss the context. Its uid is kept for the answer to choose, and the scene gets -1 for now.
    if (m_selector == ContextScope && !contextFilter.isEmpty() && isReadingContexts())
        m_contextToRestore = contextFilter;
    else if (m_selector == ContextScope && !contextFilter.isEmpty())
        index = m_contextUIDs.lastIndexOf(contextFilter);
    else if (m_selector == ProjectScope && !projectFilter.isEmpty())
        index = m_projectUIDs.lastIndexOf(projectFilter);
    setCurrentScopeFilter(m_selector, index);
    setSearchText(model ? model->searchstring() : QString());
    // The connection to the list shown before is cut, so repeated rebuilds do not stack up calls
    // and an older list's load no longer sets the outcome.
    disconnect(m_listRead);
    if (model)
        m_listRead = connect(model, &ActionModel::loaded, this, &ScopeBar::showSearchOutcome);
    showSearchOutcome();
}

void ScopeBar::showSearchOutcome()
{
    QQuickItem *field = m_scene.sceneItem(QStringLiteral("searchFieldFrame"));
    if (!field)
        return;
    const ActionModel *model = m_shownList();
    // A list still loading does not count as empty, so the field does not report a failed search
    // before the rows are in.
    const bool nothingFound = model && !model->searchstring().isEmpty() && !model->isLoading()
        && model->rowCount(QModelIndex()) == 0;
    field->setProperty("nothingFound", nothingFound);
}

int ScopeBar::currentFilterSelector() const
{
    return m_selector;
}

int ScopeBar::currentFilterIndex() const
{
    return m_index;
}

QString ScopeBar::projectFilterUID(int index) const
{
    // An index out of range gives an empty string.
    return m_projectUIDs.value(index);
}

QString ScopeBar::contextFilterUID(int index) const
{
    return m_contextUIDs.value(index);
}

void ScopeBar::reloadScopeBarAfterChanges(bool, bool)
{
    // The scene asks again for the names of whichever scope is selected.
    TaskViewSceneAccess::callScene(m_scene.sceneObject(QStringLiteral("scopeFieldFrame")), "reloadSelectionOptions");
}
