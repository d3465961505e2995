// The list shown as the library picked it, with what the main controller and
// the scene build ask of it: its uid and kind, the history buttons, the
// trash commands, the search field's focus and the calendar of Outlook.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskcommands.h"
#include "taskviewlogging.h"
#include "xawinhelper.h"

#include <QQuickItem>

// Keeps the uid and kind of the list shown and passes them to the commands, the cloud status and
// the library scene, so that these agree on one list. Scene items are looked up by name at each
// call and skipped when absent, so a call made before an item exists has no effect on it. The
// trash commands change the project model first, then announce the counts, and last reload the
// view if it shows one of the two lists concerned.
void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int listType)
{
    _currentProjectUID = uid;
    _currentListKind = listType;
    _commands->setList(uid, _projectIsReadOnly);
    _cloudStatus->setShownList(uid, listType == ListKind::Project || listType == ListKind::SharedProject);
    if (QObject *library = libraryScene())
        library->setProperty("selectedUID", uid);
}

// Only the first row counts: its project uid is returned when the row is a section header. An
// empty result means no rows, or a first row of another kind.
QString AIActionMapWidget::rootItemSectionProjectUID() const
{
    const RowRecords &records = rowRecords();
    if (records.isEmpty() || records.at(0).uid != ReservedUID::SectionHeader)
        return QString();
    return records.at(0).projectUID;
}

// The list header's history buttons follow the dock's history.

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("historyCount", count);
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("forwardHistoryCount", count);
}

void AIActionMapWidget::goToPrevInHistory()
{
    emit reloadPrevFromHistory();
}

void AIActionMapWidget::goToNextInHistory()
{
    emit reloadNextFromHistory();
}

// The flag is stored before the bar is looked up, so it holds even while the scene has no top bar.
void AIActionMapWidget::setProjectJoinedAsManager(bool joinedAsManager)
{
    _projectJoinedAsManager = joinedAsManager;
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("joinedProjectAsManager", joinedAsManager);
}

void AIActionMapWidget::currentListNeedsRecount()
{
    emit itemCountInListChanged(currentUID(), QString());
}

// The trash commands, asked for by the dock after its confirmation.

void AIActionMapWidget::emptyTrash()
{
    if (!libraryModels().projects())
        return;
    libraryModels().projects()->purgeDeletedItems();
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
    reloadIfShowingTrashOrCompleted();
}

void AIActionMapWidget::moveAllCompletedToTrash()
{
    if (!libraryModels().projects())
        return;
    libraryModels().projects()->moveAllCompletedToTrash();
    // Two counts are announced because the move changes both lists: tasks leave the completed ones
    // and enter the trash.
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
    emit itemCountInListChanged(QString(), ReservedUID::Completed);
    reloadIfShowingTrashOrCompleted();
}

void AIActionMapWidget::reloadIfShowingTrashOrCompleted()
{
    const QString list = _model ? _model->selectedProjectUID() : QString();
    if (list != ReservedUID::Completed && list != ReservedUID::Deleted)
        return;
    // The model reads its items again before the view reloads; the other way round the view would
    // be built from the old items.
    _model->reloadItems();
    reload(false);
}

void AIActionMapWidget::showEventInCalendar()
{
    if (!_drops->outlookHelper()->eventShowInCalendar(QDateTime::currentDateTime()))
        qCDebug(lcTaskView) << "showEventInCalendar: no calendar to open";
}

void AIActionMapWidget::showEventInCalendar(const QString &itemIdentifier)
{
    // A single entry is not opened: only noted.
    qCDebug(lcTaskView) << "showEventInCalendar" << itemIdentifier;
}

// The search is cleared only if the field holds text, so an idle field causes no clearSearch call
// in the scene.
void AIActionMapWidget::endSearch()
{
    const QQuickItem *input = sceneItem(QStringLiteral("searchFieldInput"));
    QQuickItem *search = sceneItem(QStringLiteral("searchFieldFrame"));
    if (search && input && !input->property("text").toString().isEmpty())
        callScene(search, "clearSearch");
}

void AIActionMapWidget::focusSearchField()
{
    if (QQuickItem *search = sceneItem(QStringLiteral("searchFieldFrame"))) {
        // The widget takes the keyboard focus before the scene activates its field.
        setFocus(true);
        callScene(search, "activate");
    }
}
