// Single field edits from the scenes: titles, picker values, dates, the flag,
// progress, context pills and note clearing. Every write checks the task's
// own project first.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "taskcommands.h"
#include "taskviewlogging.h"
#include "typedname.h"
#include "xahelper.h"

#include <QQuickItem>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
// The one non-empty item type that dataChangedByIndex() accepts: the edit is a project's title. An
// empty type means a field of a task, and any other is refused.
const QString RootItemType = QStringLiteral("I");

// One pill area of the inspector: the item that holds the pills, the filter handed to
// reloadContextsForNode(), and the inspector property that receives the count it returns.
struct PillRow
{
    const char *container;
    const char *filter;
    const char *countProperty;
};

const PillRow InspectorPillRows[] = {
    {"extInspectorContextPillRect", "", "contextPillCount"},
    {"extInspectorRACI_R_PillRect", "R", "raci_R_PillCount"},
    {"extInspectorRACI_A_PillRect", "A", "raci_A_PillCount"},
    {"extInspectorRACI_C_PillRect", "C", "raci_C_PillCount"},
    {"extInspectorRACI_I_PillRect", "I", "raci_I_PillCount"},
};
} // namespace

// Takes an edit reported by a scene and sends it one of two ways: a task's field to
// writeTextIfChanged(), a project's title to the model. Refusals after the row is found show the
// stored title again, so the scene does not keep text that was not saved.
void AIActionMapWidget::dataChangedByIndex(const QString &sceneUID, const QString &itemType, const QString &field,
                                           const QString &newValue, const QString &review)
{
    // A report that arrives while the name question is open is dropped, or the same edit could be
    // asked about or written twice.
    if (_askingAboutName)
        return;
    // Kept across the note's write, which may read the list again.
    const QPersistentModelIndex index = rowFromScene({}, sceneUID, review, "dataChangedByIndex");
    if (!index.isValid())
        return;
    saveCachedUpdate();
    // Checked again because saving the note may have the list read anew; a persistent index turns
    // invalid when its row goes.
    if (!index.isValid())
        return;
    if (!makeEditable(index)) {
        showStoredTitle(index);
        return;
    }
    // Matters for a project's title only, where the row's UID is the project's own. For a task's
    // field the value is not used.
    const QString projectUID = index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::DisplayRole).toString();
    const bool taskField = itemType.isEmpty();
    if (taskField ? _projectIsReadOnly
                  : itemType != RootItemType || projectUID.isEmpty()
                        || XAHelper::isProjectReadOnly(_model, false, projectUID)) {
        showStoredTitle(index);
        return;
    }
    // A title as typed or pasted is stored cleaned, and shown as stored.
    const bool title = field == QLatin1String("name");
    const QString value = title ? TypedName::take(newValue, TypedName::Use::Rename) : newValue;
    // A title with nothing left after cleaning does not replace the stored one. Other fields may
    // be emptied: their value passes as it came.
    if (title && value.isEmpty()) {
        showStoredTitle(index);
        return;
    }
    if (!taskField) {
        // The list is read again with the new title.
        _model->setProjectTitleForProjectUID(value, projectUID, true);
        emit projectInvalidated(projectUID);
        return;
    }
    // True means the question was put and its answer carried out, so the normal write below must
    // not follow.
    if (title && askAboutNameChangedMeanwhile(index, value))
        return;
    writeTextIfChanged(index, field, value);
    // Cleaning changed the text, so the scene still shows what was typed and has to be given the
    // stored form.
    if (value != newValue)
        showStoredTitle(index);
}

// Returns false when there is nothing to ask and the caller should write. Say the row reads
// "Draft" and the model now holds "Final": typing "Report" asks, while typing "Final" does not, as
// both sides already agree.
bool AIActionMapWidget::askAboutNameChangedMeanwhile(const QModelIndex &index, const QString &typed)
{
    // Only a reload waiting for this edit can have brought another name.
    if (!_reloadAfterEdit.isHolding())
        return false;
    const QString uid = fieldText(index, "uid");
    const QString stored = _model->getNameForUID(uid);
    if (stored == fieldText(index, "name") || stored == typed)
        return false;
    // The guard resets the flag on every way out. The waiting below has no such guard: a return
    // added between its two calls would have to end it too.
    const QScopedValueRollback<bool> asking(_askingAboutName, true);
    _reloadAfterEdit.waitDuringQuestion(true);
    const QString title = tr("Name Changed Elsewhere");
    const int answer = DialogPresenter::current()->execDialog(
        title, title,
        tr("This task was renamed elsewhere to \"%1\" while you were renaming it here. Replace that name with "
           "the one you typed, or keep the name as it is stored now (what you typed here is then dropped)?")
            .arg(stored),
        QString(), QString(), tr("Keep Stored Name"), tr("Replace It"));
    // Any answer other than Confirm keeps the stored name.
    if (answer == DialogPresenter::Confirm)
        _model->writeNameOver(uid, typed, stored);
    else
        qCInfo(lcTaskView) << "A name typed over one changed elsewhere is dropped:" << uid;
    _reloadAfterEdit.waitDuringQuestion(false);
    return true;
}

// An unchanged value is not written, so nothing is logged for sync.
void AIActionMapWidget::writeTextIfChanged(const QModelIndex &index, const QString &field, const QString &newValue)
{
    // The comparison is made on text, so a stored number 5 and a new "5" count as equal. A cell
    // without a list is not written.
    const QModelIndex cell = index.sibling(index.row(), ActionModel::columnForFieldName(field));
    ActionModel *list = TaskCommands::listOf(cell);
    if (list && cell.data(Qt::EditRole).toString() != newValue)
        list->setData(cell, newValue);
}

void AIActionMapWidget::dateChanged(const QString &field, const QString &sqldts, bool updateProject)
{
    // Reports during loading are dropped, so that filling the scenes with stored dates cannot
    // write them back.
    if (_documentIsLoading || !_model)
        return;
    saveCachedUpdate();
    if (updateProject) {
        setProjectDate(field, sqldts);
        return;
    }
    // Fetched only after saveCachedUpdate(), which may have the list read again.
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !makeEditable(index))
        return;
    // Read before the write, so that reloadNode() does not depend on the index surviving it.
    const QString uid = fieldText(index, "uid");
    const QModelIndex cell = index.sibling(index.row(), ActionModel::columnForFieldName(field));
    if (cell.data(Qt::EditRole).toString() == sqldts)
        return;
    // An empty string clears the date: it is written as a null value instead of being parsed.
    _model->setData(cell, sqldts.isEmpty() ? QVariant(QVariant::String)
                                           : QVariant(XAHelper::dateTimeFromSQLString(sqldts)));
    reloadNode(uid);
    emit itemDateChanged();
}

// The date pop-over reports local time with its offset; the project row
// stores it in UTC like every other date.
void AIActionMapWidget::setProjectDate(const QString &field, const QString &sqldts)
{
    if (_projectIsReadOnly || XAHelper::isProjectReadOnly(_model, false, _currentProjectUID))
        return;
    // For example, 09:00 reported at two hours ahead of UTC is stored as 07:00.
    const QString stored = XAHelper::sqlStringFromDateTime(XAHelper::utcDateTimeFromSQLString(sqldts));
    // A field other than these three is ignored.
    if (field == QLatin1String("review_dt"))
        _model->setProjectReviewDTSForProjectUID(_currentProjectUID, stored);
    else if (field == QLatin1String("start_dt"))
        _model->setProjectStartDTSForProjectUID(_currentProjectUID, stored);
    else if (field == QLatin1String("end_dt"))
        _model->setProjectEndDTSForProjectUID(_currentProjectUID, stored);
}

// Writes to the current task alone, however many rows are selected; without a current task the
// empty UID ends it in setTaskField().
void AIActionMapWidget::selectionSetFieldToValue(const QString &field, const QVariant &value)
{
    setTaskField(currentUID(), field, value);
}

void AIActionMapWidget::setTaskField(const QString &uid, const QString &field, const QVariant &value)
{
    if (uid.isEmpty() || !taskAllowsChanges(uid))
        return;
    const QModelIndex index = _model->indexForUID(uid, QString());
    if (!index.isValid())
        return;
    _model->setData(index.sibling(index.row(), ActionModel::columnForFieldName(field)), value);
    // The row is looked up a second time because the write may have moved it.
    update(_model->indexForUID(uid, QString()));
}

void AIActionMapWidget::setFlaggedForItem(const QString &sceneUID, bool flagged, const QString &review)
{
    const QPersistentModelIndex updateIndex = rowFromScene({}, sceneUID, review, "setFlaggedForItem");
    // An index that was not found is refused by userMayChange(). The second check is for a row
    // lost while the permission was settled.
    if (!userMayChange(updateIndex) || !updateIndex.isValid())
        return;
    const QModelIndex cell = updateIndex.sibling(updateIndex.row(), ActionModel::columnForFieldName(QStringLiteral("flagged")));
    // Only the lowest bit is the flag; the others are kept. Flagging turns 6 into 7, and
    // unflagging turns 7 back into 6.
    const int flags = cell.data(Qt::DisplayRole).toInt();
    TaskCommands::listOf(cell)->setData(cell, flagged ? flags | 1 : flags & ~1);
}

void AIActionMapWidget::addProgress(const QString &uid, int percent, const QString &results)
{
    if (_projectIsReadOnly || !taskAllowsChanges(uid))
        return;
    const QString author = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudEmail"));
    _model->addProgressForUID(uid, author, results, QString(), percent);
}

// The model is changed first, then the remembered facts are dropped, and only then are the row and
// the inspector read again, so that neither shows the removed pill.
void AIActionMapWidget::removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                     const QString &itemUID)
{
    if (!taskAllowsChanges(itemUID))
        return;
    _model->removeContextForTypeFromUID(pillUID, itemUID, pillType);
    // A row out of sight reads its pills again when it comes back.
    _rowFacts.forgetTask(itemUID);
    if (QQuickItem *node = nodeForUID(itemUID)) {
        const int pills = reloadContextsForNode(node, itemUID, QStringLiteral("contextPillRect"), QStringLiteral("ALL"),
                                                true, false);
        node->setProperty("contextPillCount", pills);
    }
    QQuickItem *openInspector = sceneItem(QStringLiteral("mapExtInspector"));
    // The inspector may show another task, whose pills must stay. For this one every area is
    // reloaded, whatever the type of the pill removed, and each count is set anew.
    if (openInspector && openInspector->property("itemUID").toString() == itemUID) {
        for (const PillRow &row : InspectorPillRows) {
            const int count = reloadContextsForNode(openInspector, itemUID, QString::fromLatin1(row.container),
                                                    QString::fromLatin1(row.filter), true, true);
            openInspector->setProperty(row.countProperty, count);
        }
    }
    emit itemCountForContextUIDChanged(pillUID);
}

void AIActionMapWidget::clearCommentForItem(const QString &uid)
{
    // The slot takes no argument, so the UID travels in a member; of two calls before the timer
    // fires, the later UID counts.
    _commentToClearUID = uid;
    QTimer::singleShot(1, this, &AIActionMapWidget::_clearCommentForItem);
}

void AIActionMapWidget::_clearCommentForItem()
{
    closeAllPickers();
    // Copied, so a further request made while the question is open cannot change which task is
    // cleared.
    const QString uid = _commentToClearUID;
    if (uid.isEmpty() || !_model || !taskAllowsChanges(uid))
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), uid, 0);
    const QString heading = tr("Clear comment");
    const int answer = DialogPresenter::current()->execDialog(
        heading, heading, tr("Do you really want to clear the comment field for this task? This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Clear comment"));
    // The model is tested again, as it may have gone while the dialog was open.
    if (answer != DialogPresenter::Confirm || !_model)
        return;
    // A note typed but not yet saved is written first; saved later, it would bring text back into
    // the cleared field.
    saveCachedUpdate();
    PendingNotes::writeTaskNote(*_model, uid, QString());
}

// Only logs the point; nothing is changed.
void AIActionMapWidget::addPinchAction(int pinchCenterX, int pinchCenterY)
{
    qCDebug(lcTaskView) << "addPinchAction" << pinchCenterX << pinchCenterY;
}

