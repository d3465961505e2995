// Drops the task view hands over, and tasks dropped on the segments of a
// review list's bar.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "dragformats.h"
#include "dropimport.h"
#include "outlookstore.h"
#include "taskmoves.h"
#include "xawinhelper.h"
#include "reserveduids.h"
#include "taskaddtransaction.h"
#include "taskvalues.h"
#include "undoredoobject.h"
#include "xahelper.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
using DragFormats::ContextFormat;
using DragFormats::TaskFormat;
using DragFormats::CalendarEntryFormat;
const QString MultiSelectionFormat = QStringLiteral("xa-action");
const QString MultiSelectionCountFormat = QStringLiteral("xa-uidcount");
const QString MultiSelectionUIDFormat = QStringLiteral("xa-uid-");
const QString UrlNameListFormat = QStringLiteral("application/x-zanderwick-url-name-list");
const QString ResponsibleRole = QStringLiteral("R");
using TaskValues::ReviewField;
using TaskValues::DurationField;
// A URL dropped this close to a row's indentation lands beside the list.
constexpr int IndentPerLevel = 14;
constexpr int IndentMargin = 5;
constexpr int ReloadDelayMs = 10;

bool isOutlookDrop(const QMimeData *data)
{
    const QStringList &formats = OutlookStore::mailDragFormats();
    return std::all_of(formats.begin(), formats.end(),
                       [data](const QString &format) { return data->hasFormat(format); });
}

// The uids of a multi-selection drag. The count comes with the drag, from
// any program: only the uid formats actually present are read.
QStringList draggedUIDs(const QMimeData *data)
{
    bool isNumber = false;
    const int count = QString::fromUtf8(data->data(MultiSelectionCountFormat)).toInt(&isNumber);
    QStringList uids;
    if (!isNumber)
        return uids;
    for (const QString &format : data->formats()) {
        if (!format.startsWith(MultiSelectionUIDFormat))
            continue;
        bool isIndex = false;
        const int index = format.mid(MultiSelectionUIDFormat.size()).toInt(&isIndex);
        if (isIndex && index >= 0 && index < count)
            uids << QString::fromUtf8(data->data(format));
    }
    return uids;
}

// The stored parents of the tasks, in their order.
QStringList superUIDsIn(const QHash<QString, ActionModel::TaskPlace> &places, const QStringList &uids)
{
    QStringList parents;
    for (const QString &uid : uids)
        parents << places.value(uid).superUID;
    return parents;
}

bool isMultiSelection(const QMimeData *data)
{
    return data->hasFormat(MultiSelectionFormat) && data->hasFormat(MultiSelectionCountFormat);
}
} // namespace

bool AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                                        const QDateTime &overrideReview, const QString &overrideDuration)
{
    ActionModel *model = actionModel();
    const QMimeData *data = event ? event->mimeData() : nullptr;
    if (!model || !data) {
        if (event)
            event->ignore();
        return false;
    }
    const QString project = overrideProject.isEmpty() ? model->selectedProjectUID() : overrideProject;
    QModelIndex target;
    int segment = ActionModel::DroppedOnNodeSegmentNone;
    if (!dropOnTopView) {
        target = _mapWidget->indexAt(event->pos());
        if (uidOfRow(target) == ReservedUID::RecentlyCompleted)
            target = QModelIndex();
        if (QQuickItem *node = target.isValid() ? _mapWidget->nodeForIndex(target) : nullptr)
            segment = _mapWidget->getDropSegmentForNode(node, event->pos().x(), event->pos().y());
    }
    const QDateTime review = overrideReview.isValid() ? overrideReview
        : project == ReservedUID::ReviewNextSteps     ? dropDateForCurrentView()
                                                      : QDateTime();
    const QString duration = !overrideDuration.isEmpty() ? overrideDuration
        : project == ReservedUID::ReviewDuration         ? dropDurationForCurrentView()
                                                         : QString();

    const bool outlook = isOutlookDrop(data);
    const bool movedTasks = isMultiSelection(data) && !data->hasFormat(TaskFormat)
        && !data->hasFormat(ContextFormat) && !data->hasFormat(CalendarEntryFormat);
    const bool addsTasks = outlook || (!movedTasks && !data->hasFormat(TaskFormat) && !data->hasFormat(ContextFormat));
    // A drop that makes tasks is refused once as a whole, before its first
    // task: a list of links, lines or mails would else be refused one by one.
    if (addsTasks && !acceptsNewTasksIn(project)) {
        event->ignore();
        return false;
    }
    if (outlook)
        return dropOutlookMails(event, target, project, review);
    if (movedTasks)
        return dropMultiSelection(event, target, segment, project);

    bool created = false;
    if (data->hasFormat(ContextFormat)) {
        dropContext(event, target);
    } else if (data->hasFormat(TaskFormat)) {
        // The task view moves a task dragged inside it itself.
    } else if (dropOnTopView && !overrideProject.isEmpty()) {
        // A list named by an entry beside the task view (a library row, the
        // desktop drop frame): one task per link or line, with the entry's
        // review date and duration.
        created = dropIntoOtherList(data, project, review, duration);
        if (created) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
        emit itemCountInListChanged(QString(), project);
    } else if (data->hasFormat(CalendarEntryFormat)) {
        created = selectDropResult(DropImport::processTextDropOnIndex(event, target, segment, model, project,
                                                                      model->loadflag(), review, duration),
                                   project);
        emit itemCountInListChanged(QString(), QString());
    } else if (!data->urls().isEmpty()) {
        if (target.isValid()
            && event->pos().x() <= IndentPerLevel * XAHelper::levelOfIndex(target) + IndentMargin)
            target = QModelIndex();
        created = selectDropResult(DropImport::processURLDropOnIndex(event, target, segment, model, project,
                                                                     model->loadflag(), review, duration),
                                   project);
        if (!created)
            emit itemCountInListChanged(QString(), project);
        emit itemCountInListChanged(QString(), QString());
    } else if (!data->text().trimmed().isEmpty()) {
        created = selectDropResult(DropImport::processTextDropOnIndex(event, target, segment, model, project,
                                                                      model->loadflag(), review, duration),
                                   project);
    }
    emit deactivateFirstRun();
    return created;
}

bool AIActionDockWidget::selectDropResult(const QModelIndex &created, const QString &project)
{
    if (!created.isValid()) {
        _mapWidget->reloadAfterDrag();
        return false;
    }
    updateAndSelect(created, false);
    if (actionModel() && actionModel()->loadflag() == ActionModel::LoadByContextUID)
        emit itemCountForContextUIDChanged(project);
    return true;
}

bool AIActionDockWidget::dropIntoOtherList(const QMimeData *data, const QString &project, const QDateTime &review,
                                           const QString &duration)
{
    bool created = false;
    if (data->hasUrls()) {
        const QStringList names = QString::fromUtf8(data->data(UrlNameListFormat)).split(QLatin1Char('\n'));
        const QList<QUrl> urls = data->urls();
        for (int i = 0; i < urls.size(); ++i) {
            const QString link = urls.at(i).toString();
            const QString name = names.value(i).trimmed();
            created |= !addTaskToProject(project, name.isEmpty() ? link : name, link, review, duration).isEmpty();
        }
    } else if (data->hasText()) {
        for (const QString &line : data->text().split(QLatin1Char('\n'))) {
            const QString title = line.trimmed();
            if (!title.isEmpty())
                created |= !addTaskToProject(project, title, QString(), review, duration).isEmpty();
        }
    }
    actionModel()->reloadItems();
    return created;
}

bool AIActionDockWidget::dropOutlookMails(QDropEvent *event, const QModelIndex &target, const QString &project,
                                          const QDateTime &review)
{
    OutlookStore *outlook = OutlookStore::current();
    if (!outlook || !outlook->isAvailable()) {
        event->ignore();
        return false;
    }
    ActionModel *model = actionModel();
    const bool reviewList = project == ReservedUID::ReviewNextSteps || project == ReservedUID::ReviewDuration;
    const QString nextReview =
        project == ReservedUID::ReviewNextSteps && review.isValid() ? XAHelper::sqlStringFromDateTime(review) : QString();
    constexpr int InformationType = 1;
    int read = 0;
    for (const QStringList &mail : XAWinHelper::currentOutlookSelection()) {
        const QString subject = mail.value(1);
        const QString body = mail.value(2);
        TaskAddTransaction add(model);
        const QString uid =
            model->appendRowAsSibling(-1, target, InformationType, subject, QString(), nextReview, QString(), true);
        add.finish(uid, body.isEmpty() || (!uid.isEmpty() && model->setCommentForUID(uid, body)));
        ++read;
        if (reviewList)
            emit itemCountInListChanged(ReservedUID::Inbox, QString());
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit itemCountInListChanged(QString(), QString());
    emit deactivateFirstRun();
    if (read > 0)
        _mapWidget->reload(true);
    return read > 0;
}

void AIActionDockWidget::addOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid,
                                                         const QString &nextReview, const QString &addContextUID)
{
    ActionModel *model = actionModel();
    if (!event || !event->mimeData() || !model || !isOutlookDrop(event->mimeData()))
        return;
    OutlookStore *outlook = OutlookStore::current();
    if (!outlook->isAvailable() || !acceptsNewTasksIn(uid)) {
        event->ignore();
        return;
    }
    const bool shown = uid == model->selectedProjectUID();
    bool created = false;
    for (const QStringList &mail : XAWinHelper::currentOutlookSelection()) {
        const QString subject = mail.value(1);
        const QString body = mail.value(2);
        TaskAddTransaction add(model);
        const QString task = shown
            ? model->appendRowAsSibling(-1, QModelIndex(), -1, subject, QString(), nextReview, uid, true)
            : model->appendRowToCollection(uid, subject, QString(), nextReview, QString(), QString(), QString(),
                                           QString());
        const bool linked = !shown && !addContextUID.isEmpty();
        const bool written = !task.isEmpty() && (body.isEmpty() || model->setCommentForUID(task, body))
            && (!linked || model->assignContextToUID(addContextUID, task, QString()));
        if (!add.finish(task, written))
            continue;
        created = true;
        if (shown) {
            updateAndSelect(model->indexForUID(task, QString()), false);
            continue;
        }
        emit itemCountForContextUIDChanged(uid);
        if (linked)
            emit itemCountForContextUIDChanged(addContextUID);
    }
    // A drop that added nothing is not confirmed.
    if (!created) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

bool AIActionDockWidget::dropContext(QDropEvent *event, const QModelIndex &target)
{
    ActionModel *model = actionModel();
    const QString taskUID = uidOfRow(target);
    const QString contextUID = QString::fromUtf8(event->mimeData()->data(ContextFormat));
    // Linking a context changes the task: its own project must allow it.
    if (taskUID.isEmpty() || !TaskMoves::taskAllowsChanges(model, taskUID))
        return false;
    const QString role = event->keyboardModifiers() == Qt::ShiftModifier ? ResponsibleRole : QString();
    if (!model->assignContextToUID(contextUID, taskUID, role))
        return false;
    _mapWidget->update(target);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit itemCountForContextUIDChanged(contextUID);
    return false;
}

bool AIActionDockWidget::dropMultiSelection(QDropEvent *event, const QModelIndex &target, int segment,
                                            const QString &project)
{
    ActionModel *model = actionModel();
    QStringList dragged;
    QSet<QString> seen;
    for (const QString &uid : draggedUIDs(event->mimeData())) {
        if (!seen.contains(uid)) {
            seen.insert(uid);
            dragged << uid;
        }
    }
    // The dragged rows are read once: for their rights, their parents before
    // the move and the move itself.
    SelectionReads reads;
    reads.places = model->getPlacesForUIDs(dragged);
    // A read-only task stays where it is.
    QStringList uids = TaskMoves::tasksAllowingChanges(model, dragged, reads);
    // Only the top-most of the dragged tasks move; their subtasks come along.
    reads.childrenOf = model->getChildUIDsBelowUIDs(uids);
    QSet<QString> subtasks;
    for (const QString &uid : qAsConst(uids)) {
        for (const QString &subtask : ActionModel::subtaskUIDsIn(reads.childrenOf, uid))
            subtasks.insert(subtask);
    }
    uids.erase(std::remove_if(uids.begin(), uids.end(), [&](const QString &uid) { return subtasks.contains(uid); }),
               uids.end());
    if (!uids.isEmpty()) {
        const QString targetUID = uidOfRow(target);
        if (!targetUID.isEmpty() && subtasks.contains(targetUID)) {
            event->ignore();
            return false;
        }
        const QStringList superBefore = superUIDsIn(reads.places, uids);
        if (XAHelper::moveUIDListToIndex(uids, target, segment, model, &reads)) {
            event->accept();
            emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParents, targetUID,
                                                            QStringLiteral("super_uid"), superBefore, uids, this,
                                                            superUIDsIn(model->getPlacesForUIDs(uids), uids)));
        }
    }
    if (project.startsWith(ReservedUID::InternalPrefix))
        _mapWidget->reloadAfterDrag();
    return false;
}

void AIActionDockWidget::moveDropItemToDateSegment(QDropEvent *event, int segment)
{
    moveDropItemsToSegment(event, segment, ReservedUID::ReviewNextSteps, ReviewField);
}

void AIActionDockWidget::moveDropItemToDurationSegment(QDropEvent *event, int segment)
{
    moveDropItemsToSegment(event, segment, ReservedUID::ReviewDuration, DurationField);
}

void AIActionDockWidget::moveDropItemsToSegment(QDropEvent *event, int segment, const QString &list,
                                                const QString &field)
{
    ActionModel *model = actionModel();
    if (!event || !model || currentListUID() != list)
        return;
    const QMimeData *data = event->mimeData();
    const bool dates = field == ReviewField;
    const QString newValue = dates ? XAHelper::sqlStringFromDateTime(_mapWidget->filterBar()->getDefaultReviewDate().toUTC())
                                   : _mapWidget->filterBar()->getDurationFilterText();
    // Without a selected segment there is no value to give: nothing is cleared.
    if (newValue.isEmpty()) {
        event->ignore();
        return;
    }
    QStringList uids;
    const bool single = segment >= 0 && data->hasFormat(TaskFormat);
    if (single) {
        const QModelIndex row = model->indexForUID(QString::fromUtf8(data->data(TaskFormat)), QString());
        if (row.isValid() && _mapWidget->makeEditable(row))
            uids << uidOfRow(model->indexForUID(QString::fromUtf8(data->data(TaskFormat)), QString()));
    } else if (isMultiSelection(data)) {
        uids = draggedUIDs(data);
    } else {
        event->ignore();
        return;
    }
    _mapWidget->prepareModelChange();
    _mapWidget->deselectAll();
    for (const QString &uid : qAsConst(uids)) {
        if (uid.isEmpty() || !TaskMoves::taskAllowsChanges(model, uid))
            continue;
        const QString oldValue = dates ? model->getReviewDateForUID(uid) : model->getDurationForUID(uid);
        if (dates)
            model->setReviewDateForUID(newValue, uid);
        else
            model->setDurationForUID(newValue, uid);
        emit undoableActionTriggered(
            new UndoRedoObject(UndoRedoObject::KindField, uid, field, oldValue, newValue, this));
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    composeAndSetLayout(dates ? DatePickerBar : DurationPickerBar);
    if (!single)
        QTimer::singleShot(ReloadDelayMs, this, &AIActionDockWidget::reloadWithFilterAppliedSavePosition);
    // A duration set on one task changes no date.
    if (dates || !single)
        emit itemDateChanged();
}

void AIActionDockWidget::clickedReviewTrashSegment(int newseg)
{
    // The trash list's segment bar is never attached in this program.
    Q_UNUSED(newseg)
}

void AIActionDockWidget::clickedReviewCompletedSegment(int newseg)
{
    // The completed list's segment bar is never attached in this program.
    Q_UNUSED(newseg)
}
