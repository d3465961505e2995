/*
 * Makes tasks from dropped text and links by way of the ActionModel. Both process methods first
 * look at the target row: a valid one goes to addNewDropItemWithURL(), while a drop on empty space
 * tries addToReviewList() and then falls back on the load flag. An empty uid stands for "no task
 * made" all the way through, and each new task is closed with TaskAddTransaction::finish(), whose
 * result decides whether it counts. The event is accepted only when a task counted, and the
 * returned index is looked up by uid after the writes.
 */
#include "dropimport.h"

#include "actionmodel.h"
#include "iologging.h"
#include "taskaddtransaction.h"
#include "xahelper.h"
#include "xaimporthelper.h"

#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The first two are matched against the target row's UID cell, Inbox is passed as the project of a
// new task, and the others are compared with lastSelectionUID. The comparisons are exact, so the
// spelling must stay that of the model.
const QString SectionHeader = QStringLiteral("INTERNAL SECTION HEADER");
const QString RepeatRow = QStringLiteral("REPEAT????");
const QString Inbox = QStringLiteral("GLOBAL INBOX");
const QString NextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString DurationReview = QStringLiteral("INTERNAL REVIEW DURATION");
const QString FlaggedReview = QStringLiteral("INTERNAL REVIEW FLAGGED");
const QString PriorityReview = QStringLiteral("INTERNAL REVIEW PRIORITY");
const QString EverythingReview = QStringLiteral("INTERNAL REVIEW EVERYTHING");
const QString RepeatingReview = QStringLiteral("INTERNAL REVIEW REPEATING");

// Reads from the same row whatever column was hit; an invalid index gives an empty string.
QString cellText(const QModelIndex &row, int column)
{
    return row.sibling(row.row(), column).data(Qt::DisplayRole).toString();
}

QStringList splitLines(const QString &text)
{
    // A break takes one following non-word character with it, so "a\n\nb" splits at a single match
    // into "a" and "b". Text made of line breaks alone gives an empty list, which callers must
    // check before first().
    static const QRegularExpression lineBreak(QStringLiteral("\\n\\W?"));
    return text.split(lineBreak, Qt::SkipEmptyParts);
}

QString storedReview(const QDateTime &reviewDropDate)
{
    // An empty string stands for no review date; an invalid date is never formatted.
    return reviewDropDate.isValid() ? XAHelper::sqlStringFromDateTime(reviewDropDate) : QString();
}

void setTaskField(ActionModel *model, const QString &uid, const QString &field, const QVariant &value)
{
    // A task with a row in the model is edited through that row, in the column of the field; one
    // without a row is written by its uid.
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
    static const QStringList lists = {NextSteps, DurationReview, FlaggedReview, PriorityReview, EverythingReview,
                                      RepeatingReview};
    // False leaves *uid untouched and lets the caller try the load flag instead.
    if (!lists.contains(list))
        return false;
    qCDebug(lcIo) << "ADDING BY" << list;
    *uid = model->appendRowAsSibling(-1, QModelIndex(), -1, title, url, review, Inbox, true);
    // Still true: the list was the right one, but no task came of it. The caller sees the empty
    // uid and must not try a second route.
    if (uid->isEmpty())
        return true;
    // The new task gets the value its list goes by: the given duration, flagged 1 or priority 3.
    // For the other lists the review string passed above is all that is added.
    if (list == DurationReview && !reviewDuration.isEmpty())
        setTaskField(model, *uid, QStringLiteral("duration"), reviewDuration);
    else if (list == FlaggedReview)
        setTaskField(model, *uid, QStringLiteral("flagged"), 1);
    else if (list == PriorityReview)
        setTaskField(model, *uid, QStringLiteral("priority"), 3);
    return true;
}
} // namespace

// Returns the new task's uid, or an empty string when none was made. lastSelectionUID is read as a
// project under the project flags and as a context under LoadByContextUID; under another load flag
// nothing is written.
QString DropImport::addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                          const QString &lastSelectionUID, int loadflag, const QString &title,
                                          const QString &urlstring, const QDateTime &reviewDropDate)
{
    qCDebug(lcIo) << "QString XAHelper::addNewDropItemWithURL(...)" << urlstring.size() << lastSelectionUID
                  << reviewDropDate;
    if (!actionmodel)
        return QString();
    const QString review = storedReview(reviewDropDate);
    QString uid;
    if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID) {
        qCDebug(lcIo) << "_loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadBySharedProjectUID";
        // A drop on the list the model shows goes into the loaded view, placed
        // by the target row; a drop for another project is only written.
        const bool intoLoadedList =
            lastSelectionUID.isEmpty() || lastSelectionUID == actionmodel->selectedProjectUID();
        // With project P loaded, a drop for project Q passes Q here and false for intoLoadedList;
        // a drop for P, or with no selection, passes an empty string and true.
        const QString forcedProject = intoLoadedList ? QString() : lastSelectionUID;
        // The hit may lie in any column, while rows of a Qt tree model hang by convention from
        // column 0. An invalid index stays invalid, with row -1.
        const QModelIndex target = index.isValid() ? index.sibling(index.row(), 0) : index;
        // The segment below makes a subtask, the first child of the target. The other two make
        // siblings: for a target in row 4, the segment above passes row 4 and the rest pass 5.
        // Without a target, -1 + 1 passes row 0.
        if (dropInSegment == ActionModel::DroppedOnNodeSegmentBelow)
            uid = actionmodel->appendRowAsChild(0, target, -1, title, urlstring, review, forcedProject, intoLoadedList);
        else if (dropInSegment == ActionModel::DroppedOnNodeSegmentAbove)
            uid = actionmodel->appendRowAsSibling(target.row(), target, -1, title, urlstring, review, forcedProject,
                                                  intoLoadedList);
        else
            uid = actionmodel->appendRowAsSibling(target.row() + 1, target, -1, title, urlstring, review,
                                                  forcedProject, intoLoadedList);

        // Under manual sorting the inserted row also needs its place in the stored order, which
        // can only be set once the uid exists. The scope comes from the new task's own project,
        // not from the target's.
        if (!uid.isEmpty() && index.isValid() && actionmodel->isManuallySorted()) {
            const QString targetUID = cellText(index, ActionModel::UIDColumn);
            const QString project = actionmodel->getProjectUIDForUID(uid);
            if (!targetUID.isEmpty() && !project.isEmpty()) {
                // 0 for above the target, 2 for the segment that made a subtask, 1 for anything
                // else, including -1.
                const int position = dropInSegment == ActionModel::DroppedOnNodeSegmentAbove   ? 0
                    : dropInSegment == ActionModel::DroppedOnNodeSegmentBelow                   ? 2
                                                                                                : 1;
                actionmodel->reorderManualSortingForTasksIn(actionmodel->manualOrderScopeForProject(project), {uid},
                                                            targetUID, position);
            }
        }
    } else if (loadflag == ActionModel::LoadByContextUID) {
        // The segment plays no part here. The task is made in the Inbox first, because the context
        // is assigned by its uid.
        uid = actionmodel->appendRowAsSibling(-1, index, -1, title, urlstring, review, Inbox, true);
        if (!uid.isEmpty())
            actionmodel->assignContextToUID(lastSelectionUID, uid, QString(QLatin1String("")));
    }
    return uid;
}

// The whole text, line breaks included, becomes the title of one task. Returns that task's index,
// or an invalid one when none was made.
QModelIndex DropImport::processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                               int dropInSegment, ActionModel *actionmodel,
                                               const QString &lastSelectionUID, int loadflag,
                                               const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcIo) << "QModelIndex XAHelper::processTextDropOnIndex(...)";
    if (!event || !actionmodel)
        return QModelIndex();
    const QString text = event->mimeData()->text();
    // The dropped text is the user's: only its size reaches the trace.
    qCDebug(lcIo) << "XAHelper::processTextDropOnIndex Text=" << text.size() << " with dropInSegment "
                  << dropInSegment;
    const QString targetUID = droptargetIndex.isValid() ? cellText(droptargetIndex, ActionModel::UIDColumn) : QString();
    if (targetUID == RepeatRow)
        return QModelIndex();
    // Opened ahead of the first write. The early returns lie above it, so each path from here
    // reaches finish().
    TaskAddTransaction add(actionmodel);
    QString uid;
    if (droptargetIndex.isValid()) {
        qCDebug(lcIo) << "XAHelper::processURLDropOnIndex targetid=" << targetUID;
        // On a section row the text is the new task's link as well.
        const QString url = targetUID == SectionHeader ? text : QString();
        uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag, text,
                                    url, QDateTime());
    } else {
        // Only Next Steps uses the review date of a text drop; the calls to
        // addNewDropItemWithURL() pass an invalid date, which is stored as none.
        const QString review = lastSelectionUID == NextSteps ? storedReview(reviewDropDate) : QString();
        // addToReviewList() makes the task while it is being tested. When it returns true the load
        // flag is not looked at, even if the uid is empty.
        if (!addToReviewList(actionmodel, lastSelectionUID, text, QString(), review, reviewDuration, &uid)
            && (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadByContextUID)) {
            uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag, text,
                                        QString(), QDateTime());
        }
    }
    // A task that finish() turns down is treated like one never made, so the event is ignored
    // below.
    if (!add.finish(uid))
        uid.clear();
    event->setDropAction(Qt::CopyAction);
    // A list that cannot take the drop leaves it unaccepted.
    if (uid.isEmpty()) {
        event->ignore();
        return QModelIndex();
    }
    event->accept();
    return actionmodel->indexForUID(uid, QString());
}

// Each link is handled on its own: one that fails is passed over and the rest go on. With three
// links of which the second fails, the event is accepted and the index is that of the third task.
QModelIndex DropImport::processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                              int dropInSegment, ActionModel *actionmodel,
                                              const QString &lastSelectionUID, int loadflag,
                                              const QDateTime &reviewDropDate, const QString &reviewDuration)
{
    qCDebug(lcIo) << "QModelIndex XAHelper::processURLDropOnIndex(...)" << lastSelectionUID << dropInSegment
                  << loadflag << reviewDropDate << reviewDuration;
    if (!event || !actionmodel)
        return QModelIndex();
    const QMimeData *data = event->mimeData();
    const QList<QUrl> urls = data->urls();
    const QString text = data->text();
    qCDebug(lcIo) << "XAHelper::processURLDropOnIndex URL count=" << urls.size();
    const QString targetUID =
        droptargetIndex.isValid() ? cellText(droptargetIndex, ActionModel::UIDColumn) : QString();
    QString lastUID;
    for (const QUrl &url : urls) {
        const QString urlText = url.toString();
        // The link itself is the tag unless the drop has text. The text belongs to the whole drop,
        // so its first line serves every link: "Hello" gives "MAIL: Hello" for a message: link and
        // "Hello" for others.
        QString tag = urlText;
        if (!text.isEmpty()) {
            const QStringList lines = splitLines(text);
            qCDebug(lcIo) << "XAHelper::processURLDropOnIndex tags found=" << lines.size();
            if (!lines.isEmpty()) {
                tag = lines.first();
                if (urlText.startsWith(QLatin1String("message:"), Qt::CaseInsensitive))
                    tag = QStringLiteral("MAIL: ") + lines.first();
            }
        }
        // Usually one location, the link itself; an empty URL gives none and so makes no task.
        const QStringList locations = splitLines(urlText);
        for (const QString &location : locations) {
            // On a repeat row every location is skipped, lastUID stays empty and the event is
            // ignored at the end.
            if (targetUID == RepeatRow)
                continue;
            const QString decoded = XAHelper::decodeURLEscapes(location);
            const XAImportHelper importer(tag, event);
            const QString title = importer.parsedSubject();
            QString note;
            // A clipping takes the full dropped text as its note, not just the line used for the
            // tag. Otherwise the note is the parsed body, or empty if there is none.
            if (location.endsWith(QLatin1String(".textClipping")))
                note = text;
            else if (importer.hasParsedBody())
                note = importer.parsedBody();

            // One transaction for each location, so that a failure concerns this task alone.
            TaskAddTransaction add(actionmodel);
            QString uid;
            // The order of the branches matters: the second condition already makes the task, so
            // it must run only without a target row, and the load flag comes last, for lists that
            // are no review list.
            if (droptargetIndex.isValid()) {
                qCDebug(lcIo) << "XAHelper::processURLDropOnIndex targetid=" << targetUID
                              << " dropInSegment=" << dropInSegment;
                uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag,
                                            title, decoded, reviewDropDate);
            } else if (addToReviewList(actionmodel, lastSelectionUID, title, decoded, storedReview(reviewDropDate),
                                       reviewDuration, &uid)) {
                // A local file named by the tag is attached too, unless the
                // link itself named that file (and is attached already).
                const QString linkedFile =
                    decoded.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(decoded).toLocalFile() : QString();
                // For a link of another scheme linkedFile is empty and so rules out no file named
                // by the tag.
                if (!uid.isEmpty() && lastSelectionUID == NextSteps && importer.localFileExists()
                    && importer.localFilePath() != linkedFile)
                    actionmodel->addAttachmentToUID(QUrl::fromLocalFile(importer.localFilePath()).toString(), uid);
            } else if (loadflag == ActionModel::LoadByProjectUID || loadflag == ActionModel::LoadByContextUID
                       || loadflag == ActionModel::LoadBySharedProjectUID) {
                qCDebug(lcIo) << "ADDING BY loadflag";
                uid = addNewDropItemWithURL(droptargetIndex, dropInSegment, actionmodel, lastSelectionUID, loadflag,
                                            title, decoded, reviewDropDate);
                // Here the duration is set whatever the load flag. In a review list it counts only
                // for the duration list, and a drop on a row does not use it.
                if (!uid.isEmpty() && !reviewDuration.isEmpty())
                    setTaskField(actionmodel, uid, QStringLiteral("duration"), reviewDuration);
            }
            // The mail's text or the clipping is the user's: only its size is traced.
            qCDebug(lcIo) << "PARSED BODY: " << note.size();
            // The argument is worked out before finish() runs, so the note is written while the
            // transaction is open. A note that cannot be written makes the whole task fail, and
            // without a uid no note is tried.
            if (!add.finish(uid, note.isEmpty() || (!uid.isEmpty() && actionmodel->setCommentForUID(uid, note))))
                continue;
            lastUID = uid;
        }
    }
    event->setDropAction(Qt::CopyAction);
    // One counted task is enough to accept the drop, even when other links failed.
    if (lastUID.isEmpty()) {
        event->ignore();
        return QModelIndex();
    }
    event->accept();
    // Found after every write: a note reloads the whole model.
    return actionmodel->indexForUID(lastUID, QString());
}
