// The dock's smaller commands: editing, deleting and restoring tasks, the
// trash, new review dates, durations and progress of the selection, and the
// settings the main controller hands over.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "reserveduids.h"
#include "taskmoves.h"
#include "undoredoobject.h"
#include "widgetslogging.h"
#include "xahelper.h"

#include <QItemSelectionModel>
#include <QTimer>

namespace {
constexpr int EditDelayMs = 100;
constexpr int ReloadAfterRedateMs = 10;
const char StoredDateFormat[] = "yyyy-MM-dd HH:mm:ss +0000";
} // namespace

void AIActionDockWidget::setAuthenticationLevel(int level, bool reload)
{
    _authenticationLevel = level;
    if (!reload)
        return;
    // The controller follows on the dashboard too, so that both report the
    // same level; only the dashboard's list is not reloaded.
    _mapWidget->setLibraryAuthenticationLevel(level);
    if (_currentListUID != ReservedUID::ProjectDashboard)
        reloadWithFilterApplied(true, false);
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    _mapWidget->setProjectDockVisible(visible);
}

void AIActionDockWidget::setCalendarDockVisible(bool visible)
{
    _mapWidget->setCalendarDockVisible(visible);
}

void AIActionDockWidget::setRescheduleDisplayBarType(int type)
{
    _rescheduleDisplayBarType = type;
    emit rescheduleDisplayBarTypeChanged();
}

void AIActionDockWidget::showStartHerePicker()
{
    _mapWidget->showStartHerePicker();
}

void AIActionDockWidget::hideStartHerePicker()
{
    _mapWidget->hideStartHerePicker();
}

void AIActionDockWidget::edit()
{
    if (XAHelper::isProjectReadOnly(_mapWidget->model(), true, _currentListUID))
        return;
    _mapWidget->edit();
}

void AIActionDockWidget::editCurrentSelection()
{
    edit();
}

void AIActionDockWidget::update(const QModelIndex &index)
{
    if (index.isValid())
        _mapWidget->update(index);
}

void AIActionDockWidget::updateAndSelect(const QModelIndex &index, bool enableEdit)
{
    if (!index.isValid()) {
        _mapWidget->deselectAll(QString());
        return;
    }
    _mapWidget->clearSelection();
    const QString uid = uidOfRow(index);
    _mapWidget->hideContextMenu();
    _mapWidget->reload(true);
    // The rebuild may have replaced the rows: the task is found again by uid.
    ActionModel *model = _mapWidget->model();
    const QModelIndex row = model ? model->indexForUID(uid, QString()) : QModelIndex();
    if (row.isValid())
        _mapWidget->selectIndex(row);
    if (enableEdit)
        QTimer::singleShot(EditDelayMs, _mapWidget, &AIActionMapWidget::edit);
}

void AIActionDockWidget::delSelectedItem()
{
    _mapWidget->delSelectedItem();
}

void AIActionDockWidget::deselectAll()
{
    _mapWidget->deselectAll(QString());
}

void AIActionDockWidget::toggleViewCompleted()
{
    emit toggleCompletedTriggered();
}

void AIActionDockWidget::toggleViewTaskStructure()
{
    emit toggleTaskStructureTriggered();
}

void AIActionDockWidget::requestViewAuthentication()
{
    emit requestAuthenticationTriggered();
}

void AIActionDockWidget::deleteItemWithUID(const QString &uid)
{
    if (!_model)
        return;
    _model->checkAndMarkAsDeleted(uid);
    if (_model->getProjectUIDForUID(uid) == _currentListUID)
        reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void AIActionDockWidget::undoDeleteItemWithUID(const QString &uid)
{
    if (!_model)
        return;
    _model->undeleteItem(uid);
    if (_model->getProjectUIDForUID(uid) == _currentListUID)
        reloadWithFilterApplied(true, false);
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void AIActionDockWidget::emptyTrash()
{
    const int answer = DialogPresenter::current()->execDialog(
        tr("Empty Trash"), tr("Empty Trash"),
        tr("Do you really want to permanently delete all items from the Trash? This action cannot be undone."),
        QString(), QString(), tr("Cancel"), tr("Empty Trash"));
    qCDebug(lcWidgets) << "DIALOG RETURN VALUE: " << answer;
    if (answer == 1)
        _mapWidget->emptyTrash();
}

void AIActionDockWidget::moveAllCompletedToTrash()
{
    const int answer = DialogPresenter::current()->execDialog(
        tr("Move all Completed items to Trash"), tr("Move all Completed items to Trash"),
        tr("Do you really want to move all Completed items to the Trash? This action cannot be undone."), QString(),
        QString(), tr("Cancel"), tr("Move to Trash"));
    qCDebug(lcWidgets) << "DIALOG RETURN VALUE: " << answer;
    if (answer == 1)
        _mapWidget->moveAllCompletedToTrash();
}

void AIActionDockWidget::setReviewDateForSelection(const QDateTime &nextReviewDate)
{
    const QModelIndexList rows = selectedRows();
    if (rows.isEmpty())
        return;
    _mapWidget->prepareModelChange();
    // Tasks of read-only shares keep their dates; the menu has already said so.
    for (const QModelIndex &row : rows) {
        if (TaskMoves::taskAllowsChanges(_mapWidget->model(), uidOfRow(row)))
            updateReviewDate(row, nextReviewDate, true);
    }
    if (_currentListUID == ReservedUID::ReviewNextSteps)
        composeAndSetLayout(DatePickerBar);
    QTimer::singleShot(ReloadAfterRedateMs, _mapWidget, [view = _mapWidget] { view->reload(); });
    emit itemDateChanged();
}

void AIActionDockWidget::updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT,
                                          bool createUndoObject)
{
    if (!index.isValid())
        return;
    const int column = ActionModel::columnForFieldName(QStringLiteral("review_dt"));
    const QModelIndex cell = index.sibling(index.row(), column);
    const QString oldReview = cell.data(Qt::EditRole).toString();
    const QString uid = uidOfRow(index);
    auto *model = const_cast<QAbstractItemModel *>(index.model());
    model->setData(cell, newReviewDT, Qt::EditRole);
    if (!createUndoObject)
        return;
    const QString newReview = newReviewDT.isNull() ? QString()
                                                   : newReviewDT.toUTC().toString(QLatin1String(StoredDateFormat));
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindField, uid, QStringLiteral("review_dt"),
                                                    oldReview, newReview, this, QVariant()));
}

void AIActionDockWidget::updateDurationForSelection(const QString &)
{
    if (_currentListUID == ReservedUID::ReviewDuration) {
        // The task may have left the filtered range.
        reloadWithFilterApplied(true, false);
        return;
    }
    for (const QModelIndex &row : selectedRows()) {
        if (row.isValid())
            _mapWidget->update(row);
    }
    updateTopViewTotals();
}

void AIActionDockWidget::updateProgressForSelection(int)
{
    for (const QModelIndex &row : selectedRows()) {
        if (row.isValid())
            _mapWidget->update(row);
    }
    updateTopViewTotals();
}
