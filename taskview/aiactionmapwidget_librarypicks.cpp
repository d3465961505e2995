// Picks in the library sidebar, handed on to the main controller, the
// reloads of the library's models (LibraryModels) and the Inbox's count on show.
#include "aiactionmapwidget.h"

#include "aiactionmapwidget_values.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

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
    _library.reloadProject(uid);
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    _library.reloadContext(uid);
}

void AIActionMapWidget::reloadFocus(const QString &uid)
{
    _library.reloadFocus(uid);
}

void AIActionMapWidget::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

void AIActionMapWidget::reloadCalendar()
{
    _library.reloadCalendar();
}

void AIActionMapWidget::updateInboxCounter()
{
    if (!_library.projects() || !_sceneRoot)
        return;
    _library.countInbox(_libraryAuthenticationLevel);
    if (QObject *library = libraryScene())
        library->setProperty("itemInboxPublishedByMe",
                             _library.projects()->sharingStateForProjectUID(ReservedUID::Inbox) == PublishedByMe);
}

void AIActionMapWidget::showInboxCount(const QString &count)
{
    if (_sceneRoot)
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
