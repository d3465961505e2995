#include "xahelper.h"

#include "actionmodel.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"

namespace {

QString cellText(const QModelIndex &row, int column)
{
    return row.sibling(row.row(), column).data(Qt::DisplayRole).toString();
}

// The project a row stands for when tasks are moved onto it: a task's own
// project, the subproject of a project view's section; nothing for other
// section rows (their column names a context or a list).
QString projectOfRow(const ActionModel *model, const QModelIndex &row)
{
    const QString uid = cellText(row, ActionModel::UIDColumn);
    const QString project = cellText(row, ActionModel::ProjectUIDColumn);
    if (ReservedUID::isMadeUpRow(uid)
        && (uid != ReservedUID::SectionHeader || model->loadflag() == ActionModel::LoadByContextUID))
        return QString();
    return project.startsWith(ReservedUID::InternalPrefix) ? QString() : project;
}

// The project of the list shown, when the list is a project.
QString projectOfView(const ActionModel *model)
{
    const QString uid = model->selectedProjectUID();
    const bool projectList =
        model->loadflag() == ActionModel::LoadByProjectUID || model->loadflag() == ActionModel::LoadBySharedProjectUID;
    return projectList && !uid.startsWith(ReservedUID::InternalPrefix) ? uid : QString();
}

// Moves each task below a new parent and, when its project changes, every
// task below it into the new project; answers the tasks moved, each followed
// by its subtasks that changed project when listSubtasks is set, or nothing
// when the writes failed. What the move needs to know is read once for all
// the tasks and kept current while the moves are planned, so each task is
// moved as it stands at its turn; the writes then go in a few statements.
// Reads the caller made are taken instead.
QStringList moveTasksWithSubtasks(ActionModel *model, const QStringList &uids, const QString &newParent,
                                  const QString &newProject, bool listSubtasks, const SelectionReads *reads = nullptr)
{
    QHash<QString, ActionModel::TaskPlace> places = reads ? reads->places : model->getPlacesForUIDs(uids);
    QStringList projects{newProject};
    QStringList leaving;
    for (const QString &uid : uids) {
        const QString project = places.value(uid).projectUID;
        projects << project;
        if (!newProject.isEmpty() && project != newProject)
            leaving << uid;
    }
    const QSet<QString> readOnly = XAHelper::readOnlyProjectsAmong(projects);
    QHash<QString, QStringList> childrenOf = reads ? reads->childrenOf : model->getChildUIDsBelowUIDs(leaving);
    const QSet<QString> newParentChain = model->superChainOf(newParent);
    qCDebug(lcData) << "TARGET PROJECT UID: " << newProject;
    qCDebug(lcData) << "TARGET TASK SUPER_UID: " << (newParent.isEmpty() ? QStringLiteral("TOP LEVEL") : newParent);

    ActionModel::TaskMoves moves{newParent, newProject, {}, {}, {}, places};
    QStringList moved;
    for (const QString &uid : uids) {
        const auto place = places.find(uid);
        if (place == places.end())
            continue; // names no task
        const QString currentProject = place->projectUID;
        if (readOnly.contains(currentProject)) {
            qCDebug(lcData) << "REFUSED: source project is read-only";
            continue;
        }
        // A task never hangs below itself or below one of its own subtasks.
        if (newParentChain.contains(uid)) {
            qCDebug(lcData) << "REFUSED: the new parent lies in the task's own subtree";
            continue;
        }
        moves.hung << uid;
        moves.changed << uid;
        moved << uid;
        childrenOf[place->superUID].removeAll(uid);
        childrenOf[newParent] << uid;
        place->superUID = newParent;
        if (newProject.isEmpty() || currentProject == newProject)
            continue;
        for (const QString &subtask : ActionModel::subtaskUIDsIn(childrenOf, uid)) {
            moves.carried << subtask;
            moves.changed << subtask;
            const auto moving = places.find(subtask);
            if (moving != places.end())
                moving->projectUID = newProject;
            if (listSubtasks)
                moved << subtask;
        }
    }
    if (!model->writeTaskMoves(moves))
        return {};
    return moved;
}
} // namespace

bool XAHelper::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                  ActionModel *actionmodel, const SelectionReads *reads)
{
    qCDebug(lcData) << "bool XAHelper::moveUIDListToIndex(QStringList uidlist, QModelIndex droptargetIndex, ActionModel::DroppedOnNodeSegment dropInSegment, ActionModel *actionmodel)"
                    << uidlist.size() << dropInSegment;
    if (!actionmodel)
        return false;
    QString newParent;
    QString newProject;
    if (droptargetIndex.isValid()) {
        if (dropInSegment == ActionModel::DroppedOnNodeSegmentBelow) {
            qCDebug(lcData) << "void XAHelper::moveUIDListToIndex DroppedOnNodeSegmentBelow";
            newParent = cellText(droptargetIndex, ActionModel::UIDColumn);
        } else {
            qCDebug(lcData) << "void XAHelper::moveUIDListToIndex"
                            << (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove ? "Above" : "OnTop");
            const QModelIndex parentRow = droptargetIndex.parent();
            if (parentRow.isValid())
                newParent = cellText(parentRow, ActionModel::UIDColumn);
        }
        // Section rows are never parents: a task dropped there is top level.
        if (ReservedUID::isMadeUpRow(newParent))
            newParent.clear();
        newProject = projectOfRow(actionmodel, droptargetIndex);
    } else {
        newProject = projectOfView(actionmodel);
    }
    if (isProjectReadOnly(actionmodel, false, newProject)) {
        qCDebug(lcData) << "REFUSED: target project is read-only";
        return false;
    }

    // The whole move commits at once or not at all.
    ScopedTransaction transaction(actionmodel->database());
    const QStringList moved = moveTasksWithSubtasks(actionmodel, uidlist, newParent, newProject, false, reads);

    if (droptargetIndex.isValid() && actionmodel->isManuallySorted() && !moved.isEmpty()) {
        const QString targetUID = cellText(droptargetIndex, ActionModel::UIDColumn);
        if (!actionmodel->getProjectUIDForUID(targetUID).isEmpty()) {
            int position = 2;
            if (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove
                || dropInSegment == ActionModel::DroppedOnNodeSegmentOnTop)
                position = dropInSegment == ActionModel::DroppedOnNodeSegmentAbove ? 0 : 1;
            actionmodel->reorderManualSortingForTasksIn(
                actionmodel->manualOrderScopeForProject(cellText(droptargetIndex, ActionModel::ProjectUIDColumn)),
                moved, targetUID, position);
        }
    }
    return transaction.commit();
}

QStringList XAHelper::moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                           ActionModel *actionmodel, bool resetInformOnProgress)
{
    qCDebug(lcData) << "QStringList XAHelper::moveUIDListToProject(QStringList taskuidlist, QString projectuid, ActionModel *actionmodel, bool resetInformOnProgress)"
                    << taskuidlist.size() << resetInformOnProgress;
    qCDebug(lcData) << "TARGET PROJECT UID: " << projectuid << "TARGET TASK SUPER_UID: TOP LEVEL";
    if (!actionmodel || isProjectReadOnly(actionmodel, false, projectuid))
        return {};
    const QString sharing =
        resetInformOnProgress
            ? actionmodel->runQuery(SqlStatement(QStringLiteral("select informonprogress from aiprojects where uid=?"),
                                                 {projectuid}))
                  .toString()
            : QString();

    ScopedTransaction transaction(actionmodel->database());
    const QStringList moved = moveTasksWithSubtasks(actionmodel, taskuidlist, QString(), projectuid, true);
    // Tasks of a shared project carry its sharing text.
    if (resetInformOnProgress) {
        for (const QString &uid : qAsConst(moved))
            actionmodel->setInformOnProgressForUID(sharing, uid);
    }
    if (!transaction.commit())
        return {};
    return moved;
}
