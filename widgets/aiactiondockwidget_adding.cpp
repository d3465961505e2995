// Adding tasks to the shown list and the drops the task view hands over.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "xahelper.h"

#include <QDateTime>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {
constexpr int LevelBelow = 0;
constexpr int LevelBeside = 1;
constexpr int LevelTop = 2;
const QString UrlNameListFormat = QStringLiteral("application/x-zanderwick-url-name-list");

// The uid of a row of the task model.
QString uidOfRow(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                           : QString();
}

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

QString AIActionDockWidget::addNewItem(const QUrl &, const QString &)
{
    return QString();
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
        if (!acceptsNewTasksIn(ReservedUID::Inbox))
            return QString();
        uid = model->appendRowAsSibling(-1, model->index(0, 0), aidType, QString(), QString(), QString(), ReservedUID::Inbox, true);
        // This list always opens the new task for editing.
        autoEdit = true;
    } else if (levelRuleApplies(model, current)) {
        const QString selectedUID = uidOfRow(current);
        if (!AIActionMapWidget::taskAllowsChanges(model, selectedUID))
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
        if (!acceptsNewTasksIn(list))
            return QString();
        const QModelIndex reference =
            model->loadflag() == ActionModel::LoadByContextUID ? model->sectionHeaderForIndex(current) : QModelIndex();
        uid = model->appendRowAsSibling(-1, reference, aidType, QString(), QString(), QString(), QString(), true);
        if (!uid.isEmpty() && list == ReservedUID::ReviewFlagged)
            model->setFlagForUID(uid, true);
        else if (!uid.isEmpty() && list == ReservedUID::ReviewPriority)
            model->setPriorityForUID(uid, 3);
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
    return actionModel() && !XAHelper::isProjectReadOnly(actionModel(), false, projectUID);
}

QString AIActionDockWidget::addTaskToProject(const QString &projectUID, const QString &title, const QString &url,
                                             const QDateTime &review, const QString &duration)
{
    ActionModel *model = actionModel();
    const QString uid =
        model->appendRowAsSibling(-1, QModelIndex(), -1, title, url, QString(), projectUID, false);
    if (uid.isEmpty())
        return uid;
    if (review.isValid())
        model->setReviewDateForUID(review, uid);
    if (!duration.isEmpty())
        model->setDurationForUID(duration, uid);
    return uid;
}

void AIActionDockWidget::addItemByOSService(const QString &title, const QString &note, const QString &targetUID,
                                            int option, bool parseNoteAsFilepath)
{
    Q_UNUSED(option)
    ActionModel *model = actionModel();
    const QString target = targetUID.isEmpty() ? QString(ReservedUID::Inbox) : targetUID;
    if (!model || XAHelper::isProjectReadOnly(model, true, target))
        return;
    const bool shown = target == model->selectedProjectUID();
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, title, QString(), QString(), target, shown);
    if (uid.isEmpty())
        return;
    if (parseNoteAsFilepath)
        model->addAttachmentToUID(QUrl::fromLocalFile(note).toString(), uid, false);
    else if (!note.isEmpty())
        model->setCommentForUID(uid, note);
    if (shown) {
        _mapWidget->reload(true);
        const QModelIndex row = model->indexForUID(uid, QString());
        if (row.isValid())
            _mapWidget->selectIndex(row);
    }
    emit itemCountInListChanged(QString(), shown ? target : QString(ReservedUID::Inbox));
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                                        const QDateTime &overrideReview, const QString &overrideDuration)
{
    Q_UNUSED(dropOnTopView)
    ActionModel *model = actionModel();
    const QMimeData *data = event ? event->mimeData() : nullptr;
    const QString project = overrideProject.isEmpty() ? (model ? model->selectedProjectUID() : QString())
                                                      : overrideProject;
    if (!data || !acceptsNewTasksIn(project)) {
        if (event)
            event->ignore();
        return;
    }
    if (data->hasUrls()) {
        const QStringList names = QString::fromUtf8(data->data(UrlNameListFormat)).split(QLatin1Char('\n'));
        const QList<QUrl> urls = data->urls();
        for (int i = 0; i < urls.size(); ++i) {
            const QString link = urls.at(i).toString();
            const QString name = names.value(i).trimmed();
            addTaskToProject(project, name.isEmpty() ? link : name, link, overrideReview, overrideDuration);
        }
    } else if (data->hasText()) {
        for (const QString &line : data->text().split(QLatin1Char('\n'))) {
            const QString title = line.trimmed();
            if (!title.isEmpty())
                addTaskToProject(project, title, QString(), overrideReview, overrideDuration);
        }
    }
    model->reloadItems();
    emit itemCountInListChanged(QString(), project);
}
