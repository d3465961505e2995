// Adding tasks: by command to the shown list, from links and from other programs.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "addlink.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskaddtransaction.h"
#include "taskvalues.h"

#include <QDateTime>
#include <QUrl>

namespace {
constexpr int LevelBelow = 0;
constexpr int LevelBeside = 1;
constexpr int LevelTop = 2;
using TaskValues::HighPriority;

// Tasks are placed relative to the selected one only in a project list.
bool levelRuleApplies(const ActionModel *model, const QModelIndex &current)
{
    const QString list = model->selectedProjectUID();
    return current.isValid() && (model->loadflag() == ActionModel::LoadByProjectUID
                                 || model->loadflag() == ActionModel::LoadBySharedProjectUID)
        && list.size() >= 9 && !list.startsWith(ReservedUID::InternalPrefix)
        && list != ReservedUID::Completed && list != ReservedUID::Deleted;
}
} // namespace

QString AIActionDockWidget::uidOfRow(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                           : QString();
}

QDateTime AIActionDockWidget::dropDateForCurrentView() const
{
    return currentListUID() == ReservedUID::ReviewNextSteps ? _mapWidget->filterBar()->getDefaultReviewDate() : QDateTime();
}

QString AIActionDockWidget::dropDurationForCurrentView() const
{
    return currentListUID() == ReservedUID::ReviewDuration ? _mapWidget->filterBar()->getDurationFilterText() : QString();
}

QString AIActionDockWidget::addNewItem(const QUrl &url, const QString &title)
{
    const AddLink link = AddLink::parse(url);
    if (link.isOwnScheme)
        return link.isAddLink && link.nameRefusal.isEmpty() ? addItemWithNote(link.name, link.note, link.noteIsHTML)
                                                            : QString();
    ActionModel *model = actionModel();
    const QString text = url.toString();
    if (!model || text.isEmpty())
        return QString();
    const QString uid = model->appendRowAsSibling(-1, currentIndex(), -1, title.isEmpty() ? text : title, text,
                                                  QString(), QString(), true);
    if (uid.isEmpty())
        return uid;
    emit itemCountInListChanged(QString(), QString());
    emit itemSelectionChanged(model->indexForUID(uid, QString()), true, true);
    return uid;
}

QString AIActionDockWidget::addItemWithNote(const QString &title, const QString &note, bool isHTML)
{
    ActionModel *model = actionModel();
    const bool inboxShown = model && model->selectedProjectUID() == ReservedUID::Inbox;
    const QString uid =
        TaskAddTransaction::addToInbox(model, inboxShown, inboxShown ? currentIndex() : QModelIndex(), title, note, isHTML);
    if (uid.isEmpty())
        return uid;
    if (inboxShown) {
        updateAndSelect(model->indexForUID(uid, QString()), true);
        emit itemCountInListChanged(QString(), QString());
        emit itemSelectionChanged(model->indexForUID(uid, QString()), true, false);
    } else {
        emit itemCountInListChanged(QString(), ReservedUID::Inbox);
    }
    return uid;
}

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    ActionModel *model = actionModel();
    if (!model)
        return QString();
    const QString list = model->selectedProjectUID();
    const QModelIndex current = currentIndex();
    QString uid;
    if (list == ReservedUID::ReviewNextSteps) {
        uid = model->appendRowAsSibling(-1, model->index(0, 0), aidType, QString(), QString(), QString(), ReservedUID::Inbox, true);
        const QDateTime review = _mapWidget->filterBar()->getDefaultReviewDate();
        if (!uid.isEmpty() && review.isValid())
            model->setReviewDateForUID(review, uid);
        // This list always opens the new task for editing.
        autoEdit = true;
    } else if (levelRuleApplies(model, current)) {
        // A task the user asked for: a refusal is said (a read-only share, a
        // protected task), as the checkbox and F2 say it.
        const QString selectedUID = uidOfRow(current);
        if (!_mapWidget->userMayChangeTask(selectedUID))
            return QString();
        const int level =
            addAtLevel < 0 ? PreferenceStore::value(QStringLiteral("displayTaskListAddTaskBehaviour"), 0).toInt()
                           : addAtLevel;
        if (level == LevelBelow)
            uid = model->appendRowAsChild(1, current, aidType, QString(), QString(), QString(), QString(), true);
        else if (level == LevelBeside)
            uid = model->appendRowAsSibling(-1, current, aidType, QString(), QString(), QString(), QString(), true);
        else if (level == LevelTop)
            uid = model->appendRowAsSibling(-1, model->sectionHeaderForIndex(current), aidType, QString(), QString(),
                                            QString(), QString(), true);
    } else {
        const QModelIndex reference =
            model->loadflag() == ActionModel::LoadByContextUID ? model->sectionHeaderForIndex(current) : QModelIndex();
        // A review list, the trash or the completed list is no project: what
        // is added there goes into the Inbox.
        const QString project = ReservedUID::takesNoNewTasks(list) ? QString(ReservedUID::Inbox) : QString();
        uid = model->appendRowAsSibling(-1, reference, aidType, QString(), QString(), QString(), project, true);
        if (!uid.isEmpty() && list == ReservedUID::ReviewFlagged)
            model->setFlagForUID(uid, true);
        else if (!uid.isEmpty() && list == ReservedUID::ReviewPriority)
            model->setPriorityForUID(uid, HighPriority);
        else if (!uid.isEmpty() && list == ReservedUID::ReviewDuration && !dropDurationForCurrentView().isEmpty())
            model->setDurationForUID(dropDurationForCurrentView(), uid);
    }
    if (uid.isEmpty())
        return QString();
    emit itemCountInListChanged(uid, model->getProjectUIDForUID(uid));
    emit deactivateFirstRun();
    updateAndSelect(model->indexForUID(uid, QString()), autoEdit);
    return uid;
}

void AIActionDockWidget::addAndEdit()
{
    addNewItem(-1, -1, true);
}

void AIActionDockWidget::addPlain(bool autoEditInInspector)
{
    Q_UNUSED(autoEditInInspector)
    addNewItem(-1, -1, false);
}

void AIActionDockWidget::addTopLevelAndEdit()
{
    addNewItem(-1, LevelTop, true);
}

bool AIActionDockWidget::acceptsNewTasksIn(const QString &projectUID) const
{
    return actionModel() && actionModel()->acceptsNewTaskIn(projectUID);
}

QString AIActionDockWidget::addTaskToProject(const QString &projectUID, const QString &title, const QString &url,
                                             const QDateTime &review, const QString &duration)
{
    ActionModel *model = actionModel();
    TaskAddTransaction add(model);
    const QString uid =
        model->appendRowAsSibling(-1, QModelIndex(), -1, title, url, QString(), projectUID, false);
    const bool written = !uid.isEmpty() && (!review.isValid() || model->setReviewDateForUID(review, uid))
        && (duration.isEmpty() || model->setDurationForUID(duration, uid));
    return add.finish(uid, written) ? uid : QString();
}

void AIActionDockWidget::addItemByOSService(const QString &title, const QString &note, const QString &targetUID,
                                            int option, bool parseNoteAsFilepath)
{
    Q_UNUSED(option)
    ActionModel *model = actionModel();
    const QString target = targetUID.isEmpty() ? QString(ReservedUID::Inbox) : targetUID;
    if (!model)
        return;
    const bool shown = target == model->selectedProjectUID();
    TaskAddTransaction add(model);
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, title, QString(), QString(), target, shown);
    bool written = true;
    // A file that cannot be read is no reason to lose the task.
    if (!uid.isEmpty() && parseNoteAsFilepath)
        model->addAttachmentToUID(QUrl::fromLocalFile(note).toString(), uid, false);
    else if (!uid.isEmpty() && !note.isEmpty())
        written = model->setCommentForUID(uid, note);
    if (!add.finish(uid, written))
        return;
    if (shown) {
        _mapWidget->reload(true);
        const QModelIndex row = model->indexForUID(uid, QString());
        if (row.isValid())
            _mapWidget->selectIndex(row);
    }
    emit itemCountInListChanged(QString(), shown ? target : QString(ReservedUID::Inbox));
}
