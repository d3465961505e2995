/*
 * Serves the library side of the task view by passing commands to the list models in _library and
 * by setting properties on QML objects found by name. Commands that depend on the shown tab ask
 * the library scene for it on each call, so no copy of the tab is kept here. A picked sort order
 * or a matched protection level leaves as a signal; the stored value changes only when the
 * matching preset or set method is called. The inbox number takes two steps as well: a count is
 * requested, and the inboxCounted signal brings the result to the scene root.
 */
#include "taskviewlibrary.h"

#include "levelpasswords.h"
#include "librarylists.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QTimer>

namespace {
const QString AutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");
constexpr int AutoHideAfterPick = 1;
// The bright look of the grids shows checked rows in their own style.
constexpr int CheckedRowStyle = 1;
constexpr int LibraryAuthenticationDelayMs = 50;
constexpr int AuthorizeDialogDelayMs = 100;
// Sharing state of a list that this user shares with others.
const QString PublishedByMe = QStringLiteral("2");
const QString LibraryGrid = QStringLiteral("menu_content_");

// Picker index to the project sort order of the library, and back.
constexpr int ProjectSortOrders[] = {1, 5, 2, 3, 4, 0};
// Picker index to the context sort order of the library.
constexpr int ContextSortOrders[] = {6, 7, 8, 0};

// Turns a picker row into its sort order: row 1 of the project table gives 5. An index outside the
// table comes back unchanged, so -1 stays -1.
template <size_t N>
int sortOrderForIndex(const int (&orders)[N], int index)
{
    return index >= 0 && index < int(N) ? orders[index] : index;
}

// The way back, by a linear search: project order 5 is found at row 1 and order 0 at row 5. An
// order missing from the table gives -1 and not the order itself, so the two functions undo each
// other only for values of the table.
template <size_t N>
int indexForSortOrder(const int (&orders)[N], int order)
{
    for (size_t i = 0; i < N; ++i)
        if (orders[i] == order)
            return int(i);
    return -1;
}
} // namespace

TaskViewLibrary::TaskViewLibrary(QObject *parent)
    : TaskViewRequests(parent)
{
    // The inbox count arrives through this signal; updateInboxCounter starts the count but does
    // not show a number itself.
    connect(&_library, &LibraryModels::inboxCounted, this, &TaskViewLibrary::showInboxCount);
}

// Tabs and models.

QString TaskViewLibrary::selectedLibraryTabType() const
{
    // Each tab other than Contexts reports "P", the Focus tab and a missing library scene
    // included.
    return selectedLibraryTabIndex() == LibraryTab::Contexts ? QStringLiteral("C") : QStringLiteral("P");
}

QString TaskViewLibrary::selectedLibraryUID() const
{
    const QObject *library = libraryScene();
    return library ? library->property("selectedUID").toString() : QString();
}

int TaskViewLibrary::selectedLibraryTabIndex() const
{
    const QObject *library = libraryScene();
    // Without a library scene the tab counts as Focus, which makes the expand and collapse
    // commands for the selected tab do nothing.
    return library ? library->property("selectedTab").toInt() : LibraryTab::Focus;
}

void TaskViewLibrary::selectLibraryTab(int tab)
{
    // Also the fallback: a value that is neither Projects nor Contexts selects the focus tab.
    QString name = QStringLiteral("FOCUS");
    if (tab == LibraryTab::Projects)
        name = QStringLiteral("PROJECT");
    else if (tab == LibraryTab::Contexts)
        name = QStringLiteral("CONTEXT");
    callScene(libraryScene(), "changeTabBarSelection", {QVariant(name)});
}

void TaskViewLibrary::reloadFocus(const QString &uid)
{
    _library.reloadFocus(uid);
}

void TaskViewLibrary::reloadProject(const QString &uid)
{
    _library.reloadProject(uid);
}

void TaskViewLibrary::reloadContext(const QString &uid)
{
    _library.reloadContext(uid);
}

void TaskViewLibrary::reloadCalendar()
{
    _library.reloadCalendar();
}

void TaskViewLibrary::reloadLibrary()
{
    // The calendar is not part of this round; it is reloaded only through reloadCalendar.
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

// Counters, refreshed one entry at a time after a task changed.

void TaskViewLibrary::updateProjectCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "updateProjectCounterForUID" << uid;
    if (uid.isEmpty())
        return;
    // The inbox takes both paths: its number and sharing flag on the scene are refreshed here, and
    // its entry in the models is still recounted below.
    if (uid == ReservedUID::Inbox)
        updateInboxCounter();
    // Any entry of the library: a reserved list, a project or a context.
    _library.recount(uid);
}

void TaskViewLibrary::updateContextCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "updateContextCounterForUID" << uid;
    if (!uid.isEmpty())
        _library.recountContext(uid);
}

void TaskViewLibrary::updateInboxCounter()
{
    // Needs the project model for the sharing state and a scene to show the result; without
    // either, no count is started.
    if (!_library.projects() || !_sceneRoot)
        return;
    // The count depends on the protection level in force, so a change of level has to start a new
    // one, as _setLibraryAuthenticationLevel does.
    _library.countInbox(m_authenticationLevel);
    if (QObject *library = libraryScene())
        library->setProperty("itemInboxPublishedByMe",
                             _library.projects()->sharingStateForProjectUID(ReservedUID::Inbox) == PublishedByMe);
}

void TaskViewLibrary::showInboxCount(const QString &count)
{
    // The count comes as text; an empty or non-numeric one becomes 0.
    if (_sceneRoot)
        _sceneRoot->setProperty("itemInboxCount", count.toInt());
}

// The protection level.

int TaskViewLibrary::libraryAuthenticationLevel() const
{
    return m_authenticationLevel;
}

// The password is neither logged nor kept; the stored digests are compared
// in constant time. The level itself changes when the dock hands it back.
QString TaskViewLibrary::authorizeButtonPressed(const QString &password)
{
    const int matched = LevelPasswords::levelFor(password);
    qCDebug(lcTaskView) << "GOT LEVEL " << matched;
    // A match is only announced, and m_authenticationLevel stays as it is here. The returned text
    // is the message for the user; it is empty when a level matched.
    if (matched > 0)
        emit authenticationLevelChanged(matched);
    return matched == LevelPasswords::NoLevel ? tr("Password does not match any Authentication Level. Please verify.") : QString();
}

void TaskViewLibrary::deauthorizeButtonPressed()
{
    qCDebug(lcTaskView) << Q_FUNC_INFO;
    // Takes the same route as a matched password, with level 0: the field changes only through
    // setLibraryAuthenticationLevel.
    emit authenticationLevelChanged(0);
}

void TaskViewLibrary::qmlAuthorizeButtonPressed()
{
    // The pickers close at once, while the signal waits for the timer, so the calling handler has
    // returned by then. With this object as the timer's context, the pending call is dropped if
    // the object is destroyed first.
    closeOpenPickers();
    QTimer::singleShot(AuthorizeDialogDelayMs, this, &TaskViewLibrary::_qmlAuthorizeButtonPressed);
}

void TaskViewLibrary::_qmlAuthorizeButtonPressed()
{
    emit authorizeButtonPressed();
}

void TaskViewLibrary::setLibraryAuthenticationLevel(int level)
{
    // Stored at once, so a count started meanwhile already uses the new level; the models follow
    // after the delay. The timer carries no level: if 1 and then 2 are set within 50 ms, both
    // timer calls read the field and apply 2.
    m_authenticationLevel = level;
    QTimer::singleShot(LibraryAuthenticationDelayMs, this, &TaskViewLibrary::_setLibraryAuthenticationLevel);
}

void TaskViewLibrary::_setLibraryAuthenticationLevel()
{
    updateInboxCounter();
    // The list of models can hold null entries, so each is tested here and in setLibraryUIStyle.
    for (ProjectListModel *library : _library.all()) {
        if (library)
            library->setAuthenticationLevel(m_authenticationLevel, true);
    }
}

// Look and sections.

void TaskViewLibrary::triggerProjectDockAutoHide()
{
    // An unset preference reads as 0 and leaves the dock open; only the value 1 hides it after a
    // pick.
    if (PreferenceStore::intValue(AutoHideKey, 0) == AutoHideAfterPick)
        setProjectDockVisible(false);
}

void TaskViewLibrary::setLibraryUISize(int size)
{
    // Each grid is looked up on its own, so a missing one does not keep the other from getting the
    // size.
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiSize", size);
    }
}

void TaskViewLibrary::setLibraryUIStyle(int style)
{
    if (_mainSceneRoot)
        _mainSceneRoot->setProperty("uiStyle", style);
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiStyle", style);
    }
    for (ProjectListModel *library : _library.all()) {
        if (!library)
            continue;
        // Style 1 switches the checked row look on, and each other style switches it off again, so
        // the flag has to be written on each change.
        library->setCheckedStyleFlag(style == CheckedRowStyle);
        library->setUIStyle(style);
    }
    // The library style is not handed on: the inspector works out its look from its own stored
    // style and the user setting.
    loadInspectorUIStyle();
}

void TaskViewLibrary::setGlobalEventStoreDisplayEnabled(bool enabled)
{
    if (QObject *calendar = sceneObject(QStringLiteral("calendar_content_")))
        calendar->setProperty("globalEventStoreEnabled", enabled);
}

void TaskViewLibrary::expandLibrarySection(const QString &uid)
{
    // The uid is looked for only in the model of the selected tab; on the Focus tab the call has
    // no effect.
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && _library.projects())
        _library.projects()->expandProject(uid);
    else if (tab == LibraryTab::Contexts && _library.contexts())
        _library.contexts()->expandContext(uid);
}

void TaskViewLibrary::collapseLibrarySection(const QString &uid)
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && _library.projects())
        _library.projects()->collapseProject(uid);
    else if (tab == LibraryTab::Contexts && _library.contexts())
        _library.contexts()->collapseContext(uid);
}

void TaskViewLibrary::libraryExpandAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeExpandAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeExpandAll();
}

void TaskViewLibrary::libraryCollapseAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeCollapseAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeCollapseAll();
}

void TaskViewLibrary::libraryExpandActive()
{
    // Contexts have no counterpart to this command, so it acts on the Projects tab alone.
    if (selectedLibraryTabIndex() == LibraryTab::Projects)
        projectTreeExpandActive();
}

void TaskViewLibrary::projectTreeExpandAll()
{
    // The tab is not checked here, so a direct call changes the project tree even while another
    // tab is shown. libraryExpandAll adds that check.
    if (_library.projects())
        _library.projects()->expandAllProjects();
}

void TaskViewLibrary::projectTreeCollapseAll()
{
    if (_library.projects())
        _library.projects()->collapseAllProjects();
}

void TaskViewLibrary::projectTreeExpandActive()
{
    // Only the active projects stay open.
    if (_library.projects())
        _library.projects()->collapseInactiveProjects();
}

void TaskViewLibrary::contextTreeExpandAll()
{
    if (_library.contexts())
        _library.contexts()->expandAllContexts();
}

void TaskViewLibrary::contextTreeCollapseAll()
{
    if (_library.contexts())
        _library.contexts()->collapseAllContexts();
}

// Sort orders.

void TaskViewLibrary::presetProjectSortOrder(int order)
{
    // Sets the order in the models and mirrors it on the grid. It emits no projectSortOrderChanged
    // itself, so it can be called in answer to that signal.
    _library.setProjectSortOrder(order);
    if (QObject *grid = sceneObject(LibraryGrid))
        grid->setProperty("projectSortOrder", order);
}

void TaskViewLibrary::presetContextSortOrder(int order)
{
    _library.setContextSortOrder(order);
    if (QObject *grid = sceneObject(LibraryGrid))
        grid->setProperty("contextSortOrder", order);
}

QStringList TaskViewLibrary::sortProjectsPickerList() const
{
    // The rows stand in the order of ProjectSortOrders: Priority is row 1 and maps to 5, Manual is
    // row 5 and maps to 0. Moving a row means moving its table entry too.
    return {tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual")};
}

int TaskViewLibrary::sortProjectsPickerSelection() const
{
    return indexForSortOrder(ProjectSortOrders, _library.projectSortOrder());
}

void TaskViewLibrary::sortProjectsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // Only announces the choice; the order in _library is set by presetProjectSortOrder.
    emit projectSortOrderChanged(sortOrderForIndex(ProjectSortOrders, index));
}

QStringList TaskViewLibrary::sortContextsPickerList() const
{
    // Tied to ContextSortOrders in the same way: Name, Contact and Location map to 6, 7 and 8,
    // Manual to 0.
    return {tr("Name"), tr("Contact"), tr("Location"), tr("Manual")};
}

int TaskViewLibrary::sortContextsPickerSelection() const
{
    // Gives -1, and so no row, while the models hold an order that the context table does not
    // list.
    return indexForSortOrder(ContextSortOrders, _library.contextSortOrder());
}

void TaskViewLibrary::sortContextsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    emit contextSortOrderChanged(sortOrderForIndex(ContextSortOrders, index));
}
