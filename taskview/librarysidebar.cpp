/*
 * Connects the library's models with the scene that shows them. Calls that pick entries or tabs
 * look the scene up afresh and read its properties, so the tab and selection live in the scene,
 * while sort orders and rows live in m_models and the protection level in m_authenticationLevel.
 * Changes the user asks for, such as a new level or sort order, leave as signals; the new value
 * takes effect here only when it is handed back through a setter. Scenes and models may both be
 * absent, so the methods check for null before they use them.
 */
#include "librarysidebar.h"

#include "dockframe.h"
#include "levelpasswords.h"
#include "librarylists.h"
#include "panellooks.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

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

// Turns a picker row into a sort order: row 1 of ProjectSortOrders gives 5, row 5 gives 0. An
// index outside the table comes back unchanged, so -1 stays -1 and the receiver must cope with it.
template <size_t N>
int sortOrderForIndex(const int (&orders)[N], int index)
{
    return index >= 0 && index < int(N) ? orders[index] : index;
}

// Searches the table for the order and returns its row: project order 5 gives row 1, order 0 gives
// row 5. An order the table lacks gives -1, so it is not mistaken for the first row.
template <size_t N>
int indexForSortOrder(const int (&orders)[N], int order)
{
    for (size_t i = 0; i < N; ++i)
        if (orders[i] == order)
            return int(i);
    return -1;
}
} // namespace

LibrarySideBar::LibrarySideBar(const TaskViewSceneAccess &scene, DockFrame &docks, const PanelLooks &looks,
                               std::function<void()> closeOpenPickers, QObject &modelOwner, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_docks(docks)
    , m_looks(looks)
    , m_closeOpenPickers(std::move(closeOpenPickers))
    , m_models(modelOwner)
{
    // The Inbox count comes back through this signal, since countInbox() may answer at once or
    // only after a worker is done.
    connect(&m_models, &LibraryModels::inboxCounted, this, &LibrarySideBar::showInboxCount);
}

// Tabs and models.

QString LibrarySideBar::selectedLibraryTabType() const
{
    return selectedLibraryTabIndex() == LibraryTab::Contexts ? QStringLiteral("C") : QStringLiteral("P");
}

QString LibrarySideBar::selectedLibraryUID() const
{
    const QObject *library = m_scene.libraryScene();
    return library ? library->property("selectedUID").toString() : QString();
}

int LibrarySideBar::selectedLibraryTabIndex() const
{
    const QObject *library = m_scene.libraryScene();
    // Without a library scene the focus tab is assumed, so the expand and collapse calls below do
    // nothing.
    return library ? library->property("selectedTab").toInt() : LibraryTab::Focus;
}

// The scene takes the tab by name, not by number. Any value other than Projects or Contexts
// selects the focus tab.
void LibrarySideBar::selectLibraryTab(int tab)
{
    QString name = QStringLiteral("FOCUS");
    if (tab == LibraryTab::Projects)
        name = QStringLiteral("PROJECT");
    else if (tab == LibraryTab::Contexts)
        name = QStringLiteral("CONTEXT");
    TaskViewSceneAccess::callScene(m_scene.libraryScene(), "changeTabBarSelection", {QVariant(name)});
}

void LibrarySideBar::reloadFocus(const QString &uid)
{
    m_models.reloadFocus(uid);
}

void LibrarySideBar::reloadProject(const QString &uid)
{
    m_models.reloadProject(uid);
}

void LibrarySideBar::reloadContext(const QString &uid)
{
    m_models.reloadContext(uid);
}

void LibrarySideBar::reloadCalendar()
{
    m_models.reloadCalendar();
}

// Reads the three list trees again; the calendar is not among them and needs reloadCalendar().
void LibrarySideBar::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

// Counters, refreshed one entry at a time after a task changed.

void LibrarySideBar::updateProjectCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "updateProjectCounterForUID" << uid;
    if (uid.isEmpty())
        return;
    // The Inbox has two counters: the scene's own itemInboxCount, and that of its entry in the
    // models. This branch has no return, so recount() below still runs for the second.
    if (uid == ReservedUID::Inbox)
        updateInboxCounter();
    // Any entry of the library: a reserved list, a project or a context.
    m_models.recount(uid);
}

void LibrarySideBar::updateContextCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "updateContextCounterForUID" << uid;
    if (!uid.isEmpty())
        m_models.recountContext(uid);
}

void LibrarySideBar::updateInboxCounter()
{
    // The projects model is dereferenced below for the sharing state, so nothing is counted before
    // the models are made.
    if (!m_models.projects() || !m_scene.sceneRoot())
        return;
    m_models.countInbox(m_authenticationLevel);
    if (QObject *library = m_scene.libraryScene())
        library->setProperty("itemInboxPublishedByMe",
                             m_models.projects()->sharingStateForProjectUID(ReservedUID::Inbox) == PublishedByMe);
}

void LibrarySideBar::showInboxCount(const QString &count)
{
    // toInt() turns text that is not a number into 0. The root is tested again because the count
    // may arrive long after it was asked for.
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("itemInboxCount", count.toInt());
}

// The protection level.

int LibrarySideBar::libraryAuthenticationLevel() const
{
    return m_authenticationLevel;
}

// The password is neither logged nor kept; the stored digests are compared
// in constant time. The level itself changes when the dock hands it back.
QString LibrarySideBar::authorizeButtonPressed(const QString &password)
{
    const int matched = LevelPasswords::levelFor(password);
    qCDebug(lcTaskView) << "GOT LEVEL " << matched;
    // Only a level above 0 is announced. m_authenticationLevel is still the old one here and
    // changes in setLibraryAuthenticationLevel().
    if (matched > 0)
        emit authenticationLevelChanged(matched);
    return matched == LevelPasswords::NoLevel ? tr("Password does not match any Authentication Level. Please verify.")
                                              : QString();
}

void LibrarySideBar::deauthorizeButtonPressed()
{
    qCDebug(lcTaskView) << Q_FUNC_INFO;
    // Locking takes the same route as unlocking, with level 0, so the models follow only once the
    // level is handed back.
    emit authenticationLevelChanged(0);
}

void LibrarySideBar::qmlAuthorizeButtonPressed()
{
    m_closeOpenPickers();
    // The pickers are told to close first and the dialog is asked for 100 ms later. With this as
    // the timer's context, the call is dropped if the side bar is destroyed meanwhile.
    QTimer::singleShot(AuthorizeDialogDelayMs, this, &LibrarySideBar::_qmlAuthorizeButtonPressed);
}

void LibrarySideBar::_qmlAuthorizeButtonPressed()
{
    emit authorizeButtonPressed();
}

void LibrarySideBar::setLibraryAuthenticationLevel(int level)
{
    // The level is stored at once, so libraryAuthenticationLevel() reports it while the models
    // follow 50 ms later. The delayed call reads the member, not a captured value: setting 1 and
    // then 2 within the delay applies 2 twice.
    m_authenticationLevel = level;
    QTimer::singleShot(LibraryAuthenticationDelayMs, this, &LibrarySideBar::_setLibraryAuthenticationLevel);
}

void LibrarySideBar::_setLibraryAuthenticationLevel()
{
    // Counts the Inbox with the level just stored; the loop then hands the same level to each
    // model that exists.
    updateInboxCounter();
    for (ProjectListModel *library : m_models.all()) {
        if (library)
            library->setAuthenticationLevel(m_authenticationLevel, true);
    }
}

// Look and sections.

void LibrarySideBar::triggerProjectDockAutoHide()
{
    // Only the stored value 1 hides the dock; a missing preference reads as 0 and leaves it open.
    if (PreferenceStore::intValue(AutoHideKey, 0) == AutoHideAfterPick)
        m_docks.setProjectDockVisible(false);
}

void LibrarySideBar::setLibraryUISize(int size)
{
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = m_scene.sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiSize", size);
    }
}

void LibrarySideBar::setLibraryUIStyle(int style)
{
    if (QObject *mainSceneRoot = m_scene.mainSceneRoot())
        mainSceneRoot->setProperty("uiStyle", style);
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = m_scene.sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiStyle", style);
    }
    for (ProjectListModel *library : m_models.all()) {
        if (!library)
            continue;
        // Style 1 turns the checked look on and any other style turns it off, so switching back
        // needs no extra step.
        library->setCheckedStyleFlag(style == CheckedRowStyle);
        library->setUIStyle(style);
    }
    m_looks.loadInspectorUIStyle();
}

void LibrarySideBar::setGlobalEventStoreDisplayEnabled(bool enabled)
{
    if (QObject *calendar = m_scene.sceneObject(QStringLiteral("calendar_content_")))
        calendar->setProperty("globalEventStoreEnabled", enabled);
}

// The uid is looked for only in the tree of the tab on show; on the focus tab the call does
// nothing.
void LibrarySideBar::expandLibrarySection(const QString &uid)
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && m_models.projects())
        m_models.projects()->expandProject(uid);
    else if (tab == LibraryTab::Contexts && m_models.contexts())
        m_models.contexts()->expandContext(uid);
}

void LibrarySideBar::collapseLibrarySection(const QString &uid)
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && m_models.projects())
        m_models.projects()->collapseProject(uid);
    else if (tab == LibraryTab::Contexts && m_models.contexts())
        m_models.contexts()->collapseContext(uid);
}

void LibrarySideBar::libraryExpandAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeExpandAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeExpandAll();
}

void LibrarySideBar::libraryCollapseAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeCollapseAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeCollapseAll();
}

void LibrarySideBar::libraryExpandActive()
{
    // Applies to the projects tab alone; unlike the expand and collapse calls above, it has no
    // counterpart for contexts.
    if (selectedLibraryTabIndex() == LibraryTab::Projects)
        projectTreeExpandActive();
}

void LibrarySideBar::projectTreeExpandAll()
{
    if (m_models.projects())
        m_models.projects()->expandAllProjects();
}

void LibrarySideBar::projectTreeCollapseAll()
{
    if (m_models.projects())
        m_models.projects()->collapseAllProjects();
}

void LibrarySideBar::projectTreeExpandActive()
{
    // Only the active projects stay open.
    if (m_models.projects())
        m_models.projects()->collapseInactiveProjects();
}

void LibrarySideBar::contextTreeExpandAll()
{
    if (m_models.contexts())
        m_models.contexts()->expandAllContexts();
}

void LibrarySideBar::contextTreeCollapseAll()
{
    if (m_models.contexts())
        m_models.contexts()->collapseAllContexts();
}

// Sort orders.

void LibrarySideBar::presetProjectSortOrder(int order)
{
    // Stores the order without reading any rows, so a tree already loaded keeps its sequence until
    // it is reloaded. The grid gets the same number, not the picker row.
    m_models.setProjectSortOrder(order);
    if (QObject *grid = m_scene.sceneObject(LibraryGrid))
        grid->setProperty("projectSortOrder", order);
}

void LibrarySideBar::presetContextSortOrder(int order)
{
    m_models.setContextSortOrder(order);
    if (QObject *grid = m_scene.sceneObject(LibraryGrid))
        grid->setProperty("contextSortOrder", order);
}

QStringList LibrarySideBar::sortProjectsPickerList() const
{
    // The names must stay in step with ProjectSortOrders, as the row number is all that links
    // them: "Priority" is row 1 and gives order 5, "Manual" is row 5 and gives 0.
    return {tr("Name"), tr("Priority"), tr("Status"), tr("Start Date"), tr("Due Date"), tr("Manual")};
}

int LibrarySideBar::sortProjectsPickerSelection() const
{
    return indexForSortOrder(ProjectSortOrders, m_models.projectSortOrder());
}

void LibrarySideBar::sortProjectsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // Only announces the choice. sortProjectsPickerSelection() goes on returning the old row until
    // m_models is given the new order.
    emit projectSortOrderChanged(sortOrderForIndex(ProjectSortOrders, index));
}

QStringList LibrarySideBar::sortContextsPickerList() const
{
    // Same pairing with ContextSortOrders: "Name" is row 0 and gives order 6, "Manual" is row 3
    // and gives 0.
    return {tr("Name"), tr("Contact"), tr("Location"), tr("Manual")};
}

int LibrarySideBar::sortContextsPickerSelection() const
{
    return indexForSortOrder(ContextSortOrders, m_models.contextSortOrder());
}

void LibrarySideBar::sortContextsPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    emit contextSortOrderChanged(sortOrderForIndex(ContextSortOrders, index));
}
