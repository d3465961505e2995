// Completion, deletion and restore of tasks: the commands are the shared
// TaskCommands'; the view follows with its rows, counts and dashboard.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskcommands.h"
#include "undoredoobject.h"

QString AIActionMapWidget::fieldText(const QModelIndex &index, const char *fieldName) const
{
    // An index from a model this view does not hold gives an empty string, the same as an invalid
    // one, and TaskCommands is not asked.
    return index.isValid() && holdsModel(index.model()) ? TaskCommands::fieldText(index, fieldName) : QString();
}

void AIActionMapWidget::connectTaskCommands()
{
    _commands->setModel(_model);
    // The commands know tasks by uid and get their rows through the view's own lookup. The lambda
    // captures the widget, so it must not be called once the widget is gone.
    _commands->setRowFinder([this](const QString &uid) { return rowFromScene({}, uid, QString(), "TaskCommands"); });
    connect(_commands, &TaskCommands::undoableActionTriggered, this, &AIActionMapWidget::undoableActionTriggered);
    // reloadNode is overloaded; qOverload picks the version that takes a uid, without which the
    // connection would not compile.
    connect(_commands, &TaskCommands::rowNeedsReload, this, qOverload<const QString &>(&AIActionMapWidget::reloadNode));
    // The row is repainted first, then the count is announced with the task's uid and its
    // project's uid, the latter read from the project column of the same row.
    connect(_commands, &TaskCommands::occurrenceStored, this, [this](const QModelIndex &index) {
        update(index);
        emit itemCountInListChanged(fieldText(index, "uid"),
                                    index.sibling(index.row(), ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString());
    });
    connect(_commands, &TaskCommands::itemCountInListChanged, this,
            qOverload<QString, QString>(&AIActionMapWidget::itemCountInListChanged));
    connect(_commands, &TaskCommands::itemListNeedsReload, this, &AIActionMapWidget::itemListNeedsReload);
}

void AIActionMapWidget::toggleCompletedForIndex(const QString &sceneUID, const QString &review)
{
    // Followed by the model across the questions the command may ask.
    const QPersistentModelIndex itemindex = rowFromScene({}, sceneUID, review, "toggleCompletedForIndex");
    if (!itemindex.isValid())
        return;
    const QString uid = _commands->toggleCompleted(itemindex);
    // An empty uid from the command ends the method here: no counts are announced and the
    // dashboard is left alone. The steps below use the returned uid, so they don't depend on
    // itemindex still being valid after the command.
    if (uid.isEmpty())
        return;
    // Two announcements with opposite halves filled: the first names the task and no list, the
    // second names the Completed list and no task.
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Completed);
    // The dashboard's lists and charts count completions: they are built anew.
    if (showsDashboard())
        _dashboard->reloadSoon();
}

bool AIActionMapWidget::completeItemAtIndex(const QString &sceneUID, bool autoCompleteSubs, const QString &review)
{
    const QPersistentModelIndex itemindex = rowFromScene({}, sceneUID, review, "completeItemAtIndex");
    // A row that can't be found gives false without running the command. Unlike
    // toggleCompletedForIndex, nothing is emitted here directly; changes reach the view through
    // the signals wired in connectTaskCommands.
    return itemindex.isValid() && _commands->completeItemAtIndex(itemindex, autoCompleteSubs);
}

void AIActionMapWidget::uncompleteItemAtIndex(const QString &sceneUID, const QString &review)
{
    const QPersistentModelIndex itemindex = rowFromScene({}, sceneUID, review, "uncompleteItemAtIndex");
    if (itemindex.isValid())
        _commands->uncompleteItemAtIndex(itemindex);
}

void AIActionMapWidget::delSelectedItem()
{
    const QString uid = currentUID();
    // With exactly one task selected the current uid is enough; for any other count the whole
    // selection is handed over. Without a current task nothing is deleted.
    if (!uid.isEmpty())
        _commands->deleteTasks(selectionCount() == 1 ? QStringList{uid} : selectedItemUIDs());
}

void AIActionMapWidget::deleteItem(const QString &uid)
{
    _commands->deleteItem(uid);
}

void AIActionMapWidget::deleteItemAtIndex(const QModelIndex &sceneIndex)
{
    // The only one of these commands that looks its row up by the scene's index; uid and review
    // stay empty.
    const QPersistentModelIndex itemindex = rowFromScene(sceneIndex, {}, {}, "deleteItemAtIndex");
    if (itemindex.isValid())
        _commands->deleteItemAtIndex(itemindex);
}

void AIActionMapWidget::undeleteItem(const QString &uid)
{
    _commands->undeleteItem(uid);
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    closeAllPickers();
    // The view does not copy the task itself: autoEdit only chooses which of the two requests is
    // emitted.
    if (autoEdit)
        emit requestDuplicate();
    else
        emit requestDuplicatePlain();
}
