#include "taskmoves.h"

#include "actionmodel.h"
#include "actionmodelquery.h"
#include "reserveduids.h"
#include "xahelper.h"

namespace {
// A task's protection level is within the model's access level.
bool protectionAllowsChanges(ActionModel *model, const QString &protection)
{
    return protection.isEmpty() || protection.toInt() <= model->topLevel().authenticationLevel;
}
} // namespace

bool TaskMoves::taskAllowsChanges(ActionModel *model, const QString &uid)
{
    if (!model || uid.isEmpty())
        return false;
    // The list shown may not be the task's project (review lists, contexts,
    // the dashboard): the task's own stored project and protection decide.
    const QList<QVariant> row = model->storedOrShownItemByUID(uid);
    if (row.isEmpty() || XAHelper::isProjectReadOnly(model, false, row.value(3).toString()))
        return false;
    return protectionAllowsChanges(model,
                                   row.value(ActionModel::columnForFieldName(QStringLiteral("protectionlevel"))).toString());
}

QStringList TaskMoves::tasksAllowingChanges(ActionModel *model, const QStringList &uids)
{
    if (!model)
        return {};
    SelectionReads reads;
    reads.places = model->getPlacesForUIDs(uids);
    return tasksAllowingChanges(model, uids, reads);
}

QStringList TaskMoves::tasksAllowingChanges(ActionModel *model, const QStringList &uids, const SelectionReads &reads)
{
    if (!model)
        return {};
    const QHash<QString, ActionModel::TaskPlace> &places = reads.places;
    QStringList projects;
    for (const ActionModel::TaskPlace &place : places)
        projects << place.projectUID;
    const QSet<QString> readOnly = XAHelper::readOnlyProjectsAmong(projects);
    QStringList allowed;
    for (const QString &uid : uids) {
        const auto place = places.constFind(uid);
        if (!uid.isEmpty() && place != places.constEnd() && !readOnly.contains(place->projectUID)
            && protectionAllowsChanges(model, place->protection))
            allowed << uid;
    }
    return allowed;
}

bool TaskMoves::taskMayMove(ActionModel *model, const QString &uid)
{
    if (!taskAllowsChanges(model, uid))
        return false;
    const QList<QVariant> row = model->loadItemByUID(uid);
    const int deleted = row.value(ActionModel::columnForFieldName(QStringLiteral("deleted_flag"))).toInt();
    return deleted == 0;
}

bool TaskMoves::projectAcceptsTasks(ActionModel *model, const QString &projectUID)
{
    // Of the built-in lists only the Inbox holds tasks by their project: a
    // task whose project named the trash or the completed list would show in
    // no list, and emptying the trash would purge it unseen.
    const bool builtIn = ReservedUID::isReserved(projectUID) && projectUID != ReservedUID::Inbox;
    if (!model || projectUID.isEmpty() || builtIn
        || !model->projectExists(projectUID) || XAHelper::isProjectReadOnly(model, false, projectUID))
        return false;
    return model->getProjectProtectionLevelForProjectUID(projectUID).toInt() <= model->topLevel().authenticationLevel;
}

bool TaskMoves::moveTaskToProject(ActionModel *model, const QString &uid, const QString &projectUID)
{
    return taskMayMove(model, uid) && projectAcceptsTasks(model, projectUID)
        && model->setSuperUIDForUID(QString(), uid, projectUID, true);
}

void TaskMoves::moveSubtasksToProject(ActionModel *model, const QString &uid, const QString &projectUID)
{
    model->setProjectUIDForTasks(model->getSubtasksUIDListForTaskUID(uid, QString()), projectUID);
}
