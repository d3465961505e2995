// Picks in the library sidebar, handed on to the main controller, and the
// reloads, counters and readers of the three library models.
#include "aiactionmapwidget.h"

#include "aiactionmapwidget_values.h"
#include "dbhandler.h"
#include "librarycounter.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "xacalendarmodel.h"

#include <QQuickItem>

namespace {
using MapWidgetValues::ProjectKind;
using MapWidgetValues::ContextKind;
// Sharing state of a list that this user shares with others.
const QString PublishedByMe = QStringLiteral("2");
} // namespace

void AIActionMapWidget::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    qCDebug(lcTaskView) << "projectSelectionChanged" << uid << ignoreAutoHide;
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers();
    emit projectSelectionChanged(ProjectKind, uid);
}

void AIActionMapWidget::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    qCDebug(lcTaskView) << "contextSelectionChanged" << uid << ignoreAutoHide;
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers();
    emit projectSelectionChanged(ContextKind, uid);
}

void AIActionMapWidget::focusSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    // Focus entries are lists of the project kind.
    projectSelectionChanged(uid, ignoreAutoHide);
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    QString name = QStringLiteral("FOCUS");
    if (tab == LibraryTab::Projects)
        name = QStringLiteral("PROJECT");
    else if (tab == LibraryTab::Contexts)
        name = QStringLiteral("CONTEXT");
    callScene(libraryScene(), "changeTabBarSelection", {QVariant(name)});
}

int AIActionMapWidget::selectedLibraryTabIndex() const
{
    const QObject *library = libraryScene();
    return library ? library->property("selectedTab").toInt() : LibraryTab::Focus;
}

void AIActionMapWidget::reloadProject(const QString &uid)
{
    if (!_projectModel)
        return;
    _projectModel->setSortOrder(_projectSortOrder);
    _projectModel->setProjectFilterFlags(_showPausedProjects, _showCanceledProjects, _showCompletedProjects);
    if (uid.isEmpty())
        _projectModel->reloadProjects();
    else
        _projectModel->reloadProjectFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    if (!_contextModel)
        return;
    _contextModel->setContextSortOrder(_contextSortOrder);
    if (uid.isEmpty())
        _contextModel->reloadContexts();
    else
        _contextModel->reloadContextFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadFocus(const QString &uid)
{
    // The focus entries are built in: only the shared projects among them change.
    if (uid.isEmpty() && _focusModel)
        _focusModel->reloadSharedProjects();
}

void AIActionMapWidget::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

void AIActionMapWidget::reloadCalendar()
{
    if (!_calendarModel)
        return;
    _calendarModel->reloadFromCalendarStore();
    _calendarModel->reload();
}

void AIActionMapWidget::updateInboxCounter()
{
    if (!_projectModel || !_sceneRoot)
        return;
    // With a counter the count comes from its worker; the number on show
    // stays until it is in.
    if (_libraryCounter) {
        LibraryCountRequest request;
        request.authenticationLevel = _libraryAuthenticationLevel;
        request.inbox = true;
        _inboxCountTicket = _libraryCounter->count(request);
    } else {
        showInboxCount(_projectModel->countItemsForProject(ReservedUID::Inbox, _libraryAuthenticationLevel));
    }
    if (QObject *library = libraryScene())
        library->setProperty("itemInboxPublishedByMe",
                             _projectModel->sharingStateForProjectUID(ReservedUID::Inbox) == PublishedByMe);
}

void AIActionMapWidget::takeInboxCount(const LibraryCounts &counts)
{
    LibraryCounts answer = counts;
    if (_sceneRoot && _libraryCounter->takeLatest(&answer, &_inboxCountTicket, DBHandler::masterDatabase()))
        showInboxCount(answer.inbox);
}

void AIActionMapWidget::showInboxCount(const QString &count)
{
    _sceneRoot->setProperty("itemInboxCount", count.toInt());
}

void AIActionMapWidget::setItemCountInListChanged(const QString &itemUID, const QString &listUID)
{
    emit itemCountInListChanged(itemUID, listUID);
}

// A context linked or unlinked in a pop-over picker: the library counts
// follow, and so do the pills of the project settings when they show.
void AIActionMapWidget::setItemCountForContextUIDChanged(const QString &uid)
{
    emit itemCountForContextUIDChanged(uid);
    loadRACIForProjectSettings(true);
}
