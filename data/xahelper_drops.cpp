#include "xahelper.h"

#include "actionmodel.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "xaimporthelper.h"

#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString RepeatRow = QStringLiteral("REPEAT????");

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

QStringList splitLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\n\\W?"));
    return text.split(lineBreak, Qt::SkipEmptyParts);
}

QString storedReview(const QDateTime &reviewDropDate)
{
    return reviewDropDate.isValid() ? XAHelper::sqlStringFromDateTime(reviewDropDate) : QString();
}

void setTaskField(ActionModel *model, const QString &uid, const QString &field, const QVariant &value)
{
    const QModelIndex row = model->indexForUID(uid, QString());
    if (row.isValid())
        model->setData(row.sibling(row.row(), ActionModel::columnForFieldName(field)), value, Qt::EditRole);
    else
        model->setValueForUID(uid, field, value);
}

// A task for a drop on the empty space of a review list: an Inbox task at the
// end of the list, with what the list shows it by. False when the list is no
// review list that takes drops.
bool addToReviewList(ActionModel *model, const QString &list, const QString &title, const QString &url,
                     const QString &review, const QString &reviewDuration, QString *uid)
{
    static const QStringList lists = {ReservedUID::ReviewNextSteps, ReservedUID::ReviewDuration,
                                      ReservedUID::ReviewFlagged, ReservedUID::ReviewPriority,
                                      ReservedUID::ReviewEverything, ReservedUID::ReviewRepeating};
    if (!lists.contains(list))
        return false;
    qCDebug(lcData) << "ADDING BY" << list;
    *uid = model->appendRowAsSibling(-1, QModelIndex(), -1, title, url, review, ReservedUID::Inbox, true);
    if (uid->isEmpty())
        return true;
    if (list == ReservedUID::ReviewDuration && !reviewDuration.isEmpty())
        setTaskField(model, *uid, QStringLiteral("duration"), reviewDuration);
    else if (list == ReservedUID::ReviewFlagged)
        setTaskField(model, *uid, QStringLiteral("flagged"), 1);
    else if (list == ReservedUID::ReviewPriority)
        setTaskField(model, *uid, QStringLiteral("priority"), 3);
    return true;
}

// Moves one task below a new parent and, when its project changes, every
// task below it into the new project. False when nothing was moved.
bool moveTaskWithSubtasks(ActionModel *model, const QString &uid, const QString &newParent, const QString &newProject,
                          QStringList *moved)
{
    const QString currentProject = model->getProjectUIDForUID(uid);
    if (XAHelper::isProjectReadOnly(model, false, currentProject)) {
        qCDebug(lcData) << "REFUSED: source project is read-only";
        return false;
    }
    qCDebug(lcData) << "TARGET PROJECT UID: " << newProject;
    qCDebug(lcData) << "TARGET TASK SUPER_UID: " << (newParent.isEmpty() ? QStringLiteral("TOP LEVEL") : newParent);
    if (!model->setSuperUIDForUID(newParent, uid, newProject, true))
        return false;
    if (moved)
        *moved << uid;
    if (!newProject.isEmpty() && currentProject != newProject) {
        for (const QString &subtask : model->getSubtasksUIDListForTaskUID(uid, QString())) {
            if (model->setProjectUIDForUID(subtask, newProject, false, true) && moved)
                *moved << subtask;
        }
    }
    return true;
}
} // namespace

bool XAHelper::moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                  ActionModel *actionmodel)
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
    QStringList moved;
    for (const QString &uid : uidlist) {
        if (moveTaskWithSubtasks(actionmodel, uid, newParent, newProject, nullptr))
            moved << uid;
    }

    if (droptargetIndex.isValid() && actionmodel->isManuallySorted() && !moved.isEmpty()) {
        const QString targetUID = cellText(droptargetIndex, ActionModel::UIDColumn);
        if (!actionmodel->getProjectUIDForUID(targetUID).isEmpty()) {
            int position = 2;
            QString orderParent = targetUID;
            if (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove
                || dropInSegment == ActionModel::DroppedOnNodeSegmentOnTop) {
                position = dropInSegment == ActionModel::DroppedOnNodeSegmentAbove ? 0 : 1;
                orderParent = actionmodel->getSuperUIDForUID(targetUID);
            }
            actionmodel->reorderManualSortingForTasksIn(
                actionmodel->manualOrderScopeForProject(cellText(droptargetIndex, ActionModel::ProjectUIDColumn)),
                orderParent, moved, targetUID, position);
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
    QStringList moved;
    for (const QString &uid : taskuidlist)
        moveTaskWithSubtasks(actionmodel, uid, QString(), projectuid, &moved);
    // Tasks of a shared project carry its sharing text.
    if (resetInformOnProgress) {
        for (const QString &uid : qAsConst(moved))
            actionmodel->setInformOnProgressForUID(sharing, uid);
    }
    if (!transaction.commit())
        return {};
    return moved;
}

QString XAHelper::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                        const QString &lastSelectionUID, int loadflag, const QString &title,
                                        const QString &urlstring, const QDateTime &reviewDropDate)
{
    qCDebug(lcData) << "QString XAHelper::addNewDropItemWithURL(...)" << urlstring.size() << lastSelectionUID
                    << reviewDropDate;
    if (!actionmodel)
        return QString();
    const QString review = storedReview(reviewDropDate);
    QString uid;
    if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID) {
        qCDebug(lcData) << "_loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID";
        // A drop on the list the model shows goes into the loaded view, placed
        // by the target row; a drop for another project is only written.
        const bool intoLoadedList =
            lastSelectionUID.isEmpty() || lastSelectionUID == actionmodel->selectedProjectUID();
        const QString forcedProject = intoLoadedList ? QString() : lastSelectionUID;
        const QString targetProject = !forcedProject.isEmpty() ? forcedProject
            : index.isValid()                                  ? cellText(index, ActionModel::ProjectUIDColumn)
                                                               : actionmodel->insertProjectUID();
        if (isProjectReadOnly(actionmodel, false, targetProject)) {
            qCDebug(lcData) << "REFUSED: target project is read-only";
            return QString();
        }
        const QModelIndex target = index.isValid() ? index.sibling(index.row(), 0) : index;
        if (dropInSegment == ActionModel::DroppedOnNodeSegmentBelow)
            uid = actionmodel->appendRowAsChild(0, target, -1, title, urlstring, review, forcedProject, intoLoadedList);
        else if (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove)
            uid = actionmodel->appendRowAsSibling(target.row(), target, -1, title, urlstring, review, forcedProject,
                                                  intoLoadedList);
        else
            uid = actionmodel->appendRowAsSibling(target.row() + 1, target, -1, title, urlstring, review,
                                                  forcedProject, intoLoadedList);

        if (!uid.isEmpty() && index.isValid() && actionmodel->isManuallySorted()) {
            const QString targetUID = cellText(index, ActionModel::UIDColumn);
            const QString project = actionmodel->getProjectUIDForUID(uid);
            if (!targetUID.isEmpty() && !project.isEmpty()) {
                const int position = dropInSegment == ActionModel::DroppedOnNodeSegmentAbove   ? 0
                    : dropInSegment == ActionModel::DroppedOnNodeSegmentBelow                   ? 2
                                                                                                : 1;
                actionmodel->reorderManualSortingForTasksIn(actionmodel->manualOrderScopeForProject(project),
                                                            actionmodel->getSuperUIDForUID(uid), {uid}, targetUID,
                                                            position);
            }
        }
    } else if (loadflag == ActionModel::LoadByContextUID) {
        uid = actionmodel->appendRowAsSibling(-1, index, -1, title, urlstring, review, ReservedUID::Inbox, true);
        if (!uid.isEmpty())
            actionmodel->assignContextToUID(lastSelectionUID, uid, QString(QLatin1String("")));
    }
    return uid;
}

QModelIndex XAHelper::processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                             int dropInSegment, ActionModel *actionmodel,
                                             const QString &lastSelectionUID, int loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcData) << "QModelIndex XAHelper::processTextDropOnIndex(...)";
    if (!event || !actionmodel)
        return QModelIndex();
    const QString text = event->mimeData()->text();
    // The dropped text is the user's: only its size reaches the trace.
    qCDebug(lcData) << "XAHelper::processTextDropOnIndex Text=" << text.size() << " with dropInSegment "
                    << dropInSegment;
    QString uid;
    if (droptargetIndex.isValid()) {
        const QString targetUID = cellText(droptargetIndex, ActionModel::UIDColumn);
        if (targetUID == RepeatRow)
            return QModelIndex();
        qCDebug(lcData) << "XAHelper::processURLDropOnIndex targetid=" << targetUID;
        // On a section row the text is the new task's link as well.
        const QString url = targetUID == ReservedUID::SectionHeader ? text : QString();
        uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag, text,
                                    url, QDateTime());
    } else {
        const QString review =
            lastSelectionUID == ReservedUID::ReviewNextSteps ? storedReview(reviewDropDate) : QString();
        if (!addToReviewList(actionmodel, lastSelectionUID, text, QString(), review, reviewDuration, &uid)
            && (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadByContextUID)) {
            uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag, text,
                                        QString(), QDateTime());
        }
    }
    event->setDropAction(Qt::CopyAction);
    // A list that cannot take the drop leaves it unaccepted.
    if (uid.isEmpty()) {
        event->ignore();
        return QModelIndex();
    }
    event->accept();
    return actionmodel->indexForUID(uid, QString());
}

QModelIndex XAHelper::processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                            int dropInSegment, ActionModel *actionmodel,
                                            const QString &lastSelectionUID, int loadflag,
                                            const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcData) << "QModelIndex XAHelper::processURLDropOnIndex(...)" << lastSelectionUID << dropInSegment
                    << loadflag << reviewDropDate << reviewDuration;
    if (!event || !actionmodel)
        return QModelIndex();
    const QMimeData *data = event->mimeData();
    const QList<QUrl> urls = data->urls();
    const QString text = data->text();
    qCDebug(lcData) << "XAHelper::processURLDropOnIndex URL count=" << urls.size();
    const QString targetUID =
        droptargetIndex.isValid() ? cellText(droptargetIndex, ActionModel::UIDColumn) : QString();
    QString lastUID;
    for (const QUrl &url : urls) {
        const QString urlText = url.toString();
        QString tag = urlText;
        if (!text.isEmpty()) {
            const QStringList lines = splitLines(text);
            qCDebug(lcData) << "XAHelper::processURLDropOnIndex tags found=" << lines.size();
            if (!lines.isEmpty()) {
                tag = lines.first();
                if (urlText.startsWith(QLatin1String("message:"), Qt::CaseInsensitive))
                    tag = QStringLiteral("MAIL: ") + lines.first();
            }
        }
        const QStringList locations = splitLines(urlText);
        for (const QString &location : locations) {
            if (targetUID == RepeatRow)
                continue;
            const QString decoded = decodeURLEscapes(location);
            const XAImportHelper importer(tag, event);
            const QString title = importer.parsedSubject();
            QString note;
            if (location.endsWith(QLatin1String(".textClipping")))
                note = text;
            else if (importer.hasParsedBody())
                note = importer.parsedBody();

            QString uid;
            if (droptargetIndex.isValid()) {
                qCDebug(lcData) << "XAHelper::processURLDropOnIndex targetid=" << targetUID
                                << " dropInSegment=" << dropInSegment;
                uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag,
                                            title, decoded, reviewDropDate);
            } else if (addToReviewList(actionmodel, lastSelectionUID, title, decoded, storedReview(reviewDropDate),
                                       reviewDuration, &uid)) {
                // A local file named by the tag is attached too, unless the
                // link itself named that file (and is attached already).
                const QString linkedFile =
                    decoded.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(decoded).toLocalFile() : QString();
                if (!uid.isEmpty() && lastSelectionUID == ReservedUID::ReviewNextSteps && importer.localFileExists()
                    && importer.localFilePath() != linkedFile)
                    actionmodel->addAttachmentToUID(QUrl::fromLocalFile(importer.localFilePath()).toString(), uid);
            } else if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadByContextUID
                       || loadflag == ActionModel::LoadBySharedProjectUID) {
                qCDebug(lcData) << "ADDING BY loadflag";
                uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag,
                                            title, decoded, reviewDropDate);
                if (!uid.isEmpty() && !reviewDuration.isEmpty())
                    setTaskField(actionmodel, uid, QStringLiteral("duration"), reviewDuration);
            }
            if (uid.isEmpty())
                continue;
            // The mail's text or the clipping is the user's: only its size is traced.
            qCDebug(lcData) << "PARSED BODY: " << note.size();
            if (!note.isEmpty())
                actionmodel->setCommentForUID(uid, note);
            lastUID = uid;
        }
    }
    event->setDropAction(Qt::CopyAction);
    if (lastUID.isEmpty()) {
        event->ignore();
        return QModelIndex();
    }
    event->accept();
    // Found after every write: a note reloads the whole model.
    return actionmodel->indexForUID(lastUID, QString());
}
