// Selection and keyboard: the selection model's operations, the nodes that
// show its state, the walk from task to task, and the key slots.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskcommands.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QWidget>
#include <algorithm>

namespace {
// There is no Clear flag here: selecting with this adds to what is selected. Code that wants a
// single row must clear the selection model first.
constexpr auto NewSelection = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
constexpr auto AddRow = QItemSelectionModel::Select | QItemSelectionModel::Rows;
constexpr auto ToggleRow = QItemSelectionModel::Toggle | QItemSelectionModel::Rows;

// Reads the row a scene node stands for; a null node gives an invalid index, which callers test
// with isValid.
QModelIndex nodeIndex(const QQuickItem *node)
{
    return node ? SceneProperties::read(node, "itemModelIndex").value<QModelIndex>() : QModelIndex();
}

// A repeating task shows a row for each of its occurrences, all of its uid;
// any other task has one row in a list.
bool repeats(const QModelIndex &row)
{
    return !TaskCommands::fieldText(row, "repeat").isEmpty() || !TaskCommands::fieldText(row, "repeat_dt").isEmpty();
}

// The row of the task with that review date among rows; none when the
// occurrence is no longer there.
QModelIndex rowOfDay(const QModelIndexList &rows, const QString &uid, const QString &review)
{
    for (const QModelIndex &row : rows) {
        if (TaskCommands::fieldText(row, "uid") == uid && TaskCommands::fieldText(row, "review_dt") == review)
            return row;
    }
    return QModelIndex();
}

// The rows the records have of the task.
QModelIndexList recordedRows(const RowRecords &records, const QString &uid)
{
    QModelIndexList found;
    for (const RowRecord &record : records.all()) {
        if (record.uid == uid)
            found << record.index;
    }
    return found;
}

// Headers share the record list with tasks and are told apart only by the reserved prefix of their
// uid. The keyboard walks use this to step over them.
bool isHeaderRow(const RowRecord &row)
{
    return row.uid.startsWith(ReservedUID::InternalPrefix);
}

// The rows as one selection of ranges: neighbours under one parent share a
// range, so that a long list is selected in one step, not one merge per row.
QItemSelection rowRanges(const QModelIndexList &rows)
{
    QItemSelection selection;
    QModelIndex first;
    QModelIndex last;
    const auto close = [&] {
        if (first.isValid())
            selection.append(QItemSelectionRange(first, last));
    };
    for (const QModelIndex &row : rows) {
        // Invalid rows are skipped without closing the open range.
        if (!row.isValid())
            continue;
        if (last.isValid() && row.row() == last.row() + 1 && row.parent() == last.parent()) {
            last = row;
            continue;
        }
        close();
        first = row;
        last = row;
    }
    close();
    return selection;
}
} // namespace

// Compares addresses only and never reads through the pointer, because the model may already be
// gone when a scene hands in an old index.
bool AIActionMapWidget::holdsModel(const QAbstractItemModel *model) const
{
    if (!model)
        return false;
    if (model == _model.data())
        return true;
    return _dashboard->holdsModel(model);
}

// Turns what a scene knows of a row into a row of a list on show, or an invalid index if there is
// none. A valid index is accepted or refused on its model alone; otherwise the task is looked up
// by uid, in the dashboard's lists or in the records, and then narrowed to the occurrence with the
// given review date.
QModelIndex AIActionMapWidget::rowFromScene(const QModelIndex &index, const QString &uid, const QString &review,
                                            const char *call) const
{
    if (index.isValid()) {
        // A scene can outlive the list it showed (a kept list freed, a
        // dashboard left): the model's address is compared before anything is read.
        if (holdsModel(index.model()))
            return index;
        qCInfo(lcTaskView) << call << "refused: the row's list is no longer on show";
        return QModelIndex();
    }
    if (uid.isEmpty() || !_model)
        return QModelIndex();
    QModelIndex row;
    if (showsPanelRows()) {
        row = _dashboard->rowOfTask(uid);
    } else {
        // The records find a row at once; a record a step behind its model is passed over.
        refreshRowsIfStale();
        const int record = rows().records().find(uid);
        const QModelIndex recorded = record >= 0 ? rows().records().at(record).index : QModelIndex();
        // The record is trusted only if it points into the current model and still reads back the
        // same uid; otherwise the model itself is searched. The model is compared first, so an
        // index of another list is not read.
        row = recorded.model() == _model.data() && uidForIndex(recorded) == uid ? recorded
                                                                                 : _model->indexForUID(uid, QString());
    }
    // The row's review date tells a repeating task's rows apart.
    if (row.isValid() && !review.isEmpty() && TaskCommands::fieldText(row, "review_dt") != review && repeats(row)) {
        // Reached only when the row found has another review date and the task repeats. For
        // occurrences on days 1, 8 and 15 a uid search may give day 1 while the scene meant day 8;
        // the search over all rows then finds day 8, or nothing if it has gone.
        const auto *list = qobject_cast<const ActionModel *>(row.model());
        row = rowOfDay(showsPanelRows() ? list->flatListOfAllIndexes(QModelIndex())
                                          : recordedRows(rows().records(), uid),
                       uid, review);
    }
    if (!row.isValid())
        qCInfo(lcTaskView) << call << "refused: the task is no longer in the list on show";
    return row;
}

// Works from an index in any column, since it moves to the uid column of the same row. An invalid
// index, or one of a list no longer held, gives an empty string.
QString AIActionMapWidget::uidForIndex(const QModelIndex &index) const
{
    return index.isValid() && holdsModel(index.model())
        ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
        : QString();
}

QModelIndexList AIActionMapWidget::selectedRowIndexes() const
{
    // Read from the ranges: the selection model's own list asks every range
    // for every row, which a long tree's selection makes quadratic.
    QModelIndexList rows;
    if (!_selectionModel)
        return rows;
    // Overlapping ranges must not count a row twice: ranges 1 to 3 and 3 to 5 give five rows, not
    // six. The parent is part of the key because row numbers repeat under different parents.
    QSet<QPair<QModelIndex, int>> seen;
    for (const QItemSelectionRange &range : _selectionModel->selection()) {
        // Rows are selected whole: a range of later columns only selects no row.
        if (range.left() > 0)
            continue;
        const QModelIndex parent = range.parent();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (seen.contains({parent, row}))
                continue;
            seen.insert({parent, row});
            rows << range.model()->index(row, 0, parent);
        }
    }
    return rows;
}

int AIActionMapWidget::selectionCount() const
{
    return selectedRowIndexes().size();
}

QStringList AIActionMapWidget::selectedItemUIDs() const
{
    QStringList uids;
    for (const QModelIndex &row : selectedRowIndexes())
        uids << uidForIndex(row);
    return uids;
}

// Falls back to the first selected row when the selection model has no current one, as after
// selectAll. With nothing selected the result is an invalid index.
QModelIndex AIActionMapWidget::currentIndex() const
{
    if (!_selectionModel)
        return QModelIndex();
    const QModelIndex current = _selectionModel->currentIndex();
    if (current.isValid())
        return current;
    return selectedRowIndexes().value(0);
}

// Gives null when the current row has no node at the moment; unlike showCurrentItem it does not
// bring the row on show.
QQuickItem *AIActionMapWidget::currentItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? nodeForIndex(index) : nullptr;
}

// A long list does not need a node for every row, so a row without one is brought on show through
// its record. Panel rows have no such path and give null.
QQuickItem *AIActionMapWidget::showCurrentItem()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return nullptr;
    if (QQuickItem *node = nodeForIndex(index))
        return node;
    return showsPanelRows() ? nullptr : showRecord(recordOf(index));
}

QString AIActionMapWidget::currentUID() const
{
    const QModelIndex index = currentIndex();
    // A panel's row is read in the panel's own list, whose rows may still be
    // on their way to the scenes.
    if (showsPanelRows())
        return uidForIndex(index);
    const int record = recordOf(index);
    return record >= 0 ? rows().records().at(record).uid : QString();
}

QString AIActionMapWidget::currentTitle() const
{
    const QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar"));
    return topBar ? topBar->property("projectTitle").toString() : QString();
}

// The state is kept in three places that have to agree: this widget, the commands, which also get
// the project's uid, and the scene, where dropping and the top bar depend on it.
void AIActionMapWidget::setReadOnly(bool readOnly)
{
    _projectIsReadOnly = readOnly;
    _commands->setList(_currentProjectUID, readOnly);
    callScene(sceneItem(QStringLiteral("mapContainer")), readOnly ? "disableDropMode" : "enableDropMode");
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectIsReadOnly", readOnly);
}

// Handles a click on a row. Control or Alt toggles the row, Shift adds a range, and a plain click
// selects the row alone; an empty uid clears everything. Toggle is tested before Shift, so both
// together toggle. The signal carries the row only for a plain click and an invalid index in the
// other cases.
void AIActionMapWidget::changeSelectionByIndex(const QString &type, const QString &sceneUID, int modifiers,
                                               const QString &review)
{
    qCDebug(lcTaskView) << "changeSelectionByIndex" << type;
    const QModelIndex index = rowFromScene({}, sceneUID, review, "changeSelectionByIndex");
    // A task no longer on show selects nothing, and clears nothing either.
    if (!sceneUID.isEmpty() && !index.isValid())
        return;
    // Runs before the selection model is touched, because it looks at the selection that is about
    // to be replaced.
    selectionWillChange();
    const QString uid = uidForIndex(index);
    hideContextMenu();
    closeAllPickers();
    // A caller passes -1 when it does not know the modifiers; the keyboard is then asked directly.
    const Qt::KeyboardModifiers held =
        modifiers == -1 ? QGuiApplication::queryKeyboardModifiers() : Qt::KeyboardModifiers(modifiers);
    const bool toggle = held & (Qt::ControlModifier | Qt::AltModifier);
    if (!_selectionModel)
        return;
    // A task of a dashboard panel is a row of the panel's own list.
    if (index.isValid() && index.model() != _selectionModel->model())
        _selectionModel->setModel(const_cast<QAbstractItemModel *>(index.model()));
    if (uid.isEmpty()) {
        _selectionAnchorUID.clear();
        _selectionModel->clear();
        // The invalid index tells listeners that there is no single row to show.
        emit selectionChanged(QModelIndex());
    } else if (!_selectionAnchorUID.isEmpty() && toggle) {
        // Toggling does not move the selection model's current row, so a later Shift click still
        // ranges from the earlier current row. An empty anchor skips this branch, and the first
        // click selects plainly even with a modifier held.
        _selectionModel->select(index, ToggleRow);
        emit selectionChanged(QModelIndex());
        _selectionAnchorUID = uid;
    } else if (!_selectionAnchorUID.isEmpty() && (held & Qt::ShiftModifier)) {
        const int clicked = recordOf(index);
        // A range needs a record at both ends; if either is absent, the selection stays as it was.
        if (clicked < 0 || recordOf(currentIndex()) < 0)
            return;
        selectRangeToRecord(clicked);
        emit selectionChanged(QModelIndex());
        _selectionAnchorUID = uid;
    } else {
        // The clear is needed because the flags used next only add rows.
        _selectionModel->clear();
        _selectionModel->select(index, NewSelection);
        _selectionModel->setCurrentIndex(index, NewSelection);
        emit selectionChanged(index);
        _selectionAnchorUID = uid;
    }
    syncDisplayWithSelectionModel();
}

// Adds every row between the current row and the clicked one, in display order.
void AIActionMapWidget::selectRangeToRecord(int clicked)
{
    // The range starts from the current row, not from the anchor uid. With current 3 and clicked 6
    // it covers records 3 to 6, with clicked 1 records 1 to 3. Rows selected earlier stay
    // selected, and both records must be valid positions.
    const int current = recordOf(currentIndex());
    const RowRecords &records = rows().records();
    QModelIndexList range;
    for (int p = qMin(clicked, current); p <= qMax(clicked, current); ++p)
        range << records.at(p).index;
    _selectionModel->select(rowRanges(range), AddRow);
}

// Brings the marks on the nodes in line with the selection model, then tells the side bar how many
// tasks are selected. Panels are handled node by node; a plain list is handled through its
// records, so that rows without a node get the right mark later.
void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    if (!_selectionModel)
        return;
    // A new selection makes the next multi-selection drag read its tasks again.
    clearMultiSelectionDrag();
    int count = selectionCount();
    const bool multi = count > 1;
    const bool dashboard = _model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard;
    // A selected node is always told again, because its look depends on whether others are
    // selected too; a node is deselected only if it shows a mark.
    const auto show = [](QQuickItem *node, bool selected, bool multi) {
        if (selected)
            callScene(node, "select", {multi});
        else if (SceneProperties::read(node, "isSelected").toBool())
            callScene(node, "deselect");
    };
    if (showsPanelRows()) {
        for (QQuickItem *node : panelRowScenes()) {
            // Nodes that carry an item type are passed over here; only those without one are
            // matched with the selection.
            if (!SceneProperties::read(node, "itemType").toString().isEmpty())
                continue;
            const QModelIndex index = nodeIndex(node);
            bool selected = false;
            if (dashboard) {
                // One task may show in several panels; each of its nodes is marked.
                selected = index.isValid() && index == _selectionModel->currentIndex();
                // On the dashboard only the current row is marked, so the count is one however
                // many panels show the task.
                if (selected)
                    count = 1;
            } else {
                selected = index.isValid() && _selectionModel->isRowSelected(index.row(), index.parent());
            }
            show(node, selected, multi);
        }
    } else {
        // The marks live in the records: a row shown later shows them too.
        // The records marked before and those selected now are all that change.
        refreshRowsIfStale();
        RowRecords &records = rows().records();
        QSet<int> marked;
        for (const QModelIndex &index : selectedRowIndexes()) {
            const int record = records.find(index);
            // Record 0 and records that are not tasks are never marked, even when a range such as
            // select all covers them.
            if (record > 0 && records.at(record).isTask())
                marked.insert(record);
        }
        // The union of old and new marks is visited. With 2 and 5 marked before and 5 and 7 now,
        // record 2 loses its mark, 7 gains one, and 5 is visited again because its multi-selection
        // state may have changed.
        for (const int record : qAsConst(_markedRecords) + marked) {
            // Old marks are plain positions, so after a rebuild to a shorter list some may lie
            // past its end.
            if (record >= records.size())
                continue;
            RowRecord &row = records[record];
            row.selected = marked.contains(record);
            row.inMultiSelection = row.selected && multi;
            if (QQuickItem *node = rows().sceneOf(record))
                show(node, row.selected, multi);
        }
        // A scene may show a mark its record no longer has (a rebuild took the records).
        for (QQuickItem *node : rows().rowScenes()) {
            const int record = recordOf(node);
            if (record > 0 && !marked.contains(record) && SceneProperties::read(node, "isSelected").toBool())
                show(node, false, multi);
        }
        _markedRecords = marked;
    }
    if (QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarRight"))) {
        callScene(sideBar, "setSelectionCount", {count, _projectIsReadOnly});
        // The inspector is hidden only when nothing is selected and the preference asks for it.
        if (count == 0 && autohideTaskInspector())
            callScene(sideBar, "hideSideBarRight");
    }
}

// Selects nothing yet; it only keeps the uid, which stays meaningful when the rebuild changes the
// row numbers.
void AIActionMapWidget::selectTaskAfterRebuild(const QString &uid)
{
    _selectAfterRebuildUID = uid;
}

QModelIndex AIActionMapWidget::reselectTask(const QString &uid)
{
    // The selection model forgot its rows with the reset, or holds the row
    // numbers of the old list: the task is found again by its uid.
    const QModelIndex index = _model ? _model->indexForUID(uid, QString()) : QModelIndex();
    if (_selectionModel && index.isValid()) {
        // Clears and selects in one step, so the old rows are not left selected. If the task is
        // gone, neither the selection nor the anchor changes. No signal is sent and no node is
        // marked here; that is left to the caller.
        _selectionModel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        _selectionModel->setCurrentIndex(index, NewSelection);
        _selectionAnchorUID = uid;
    }
    return index;
}

// Adds the row to the selection and makes it current. It does not clear first: walkSelection and
// moveSelectionTo do so themselves when they want this row alone. The signal comes last, once the
// nodes show the new state.
void AIActionMapWidget::selectIndex(const QModelIndex &index)
{
    selectionWillChange();
    if (_selectionModel) {
        _selectionModel->select(index, NewSelection);
        _selectionModel->setCurrentIndex(index, NewSelection);
    }
    _selectionAnchorUID = uidForIndex(index);
    syncDisplayWithSelectionModel();
    emit selectionChanged(index);
}

// Prefers the index in the row's record and reads the one on the node only when the node has no
// record, as with a panel's row.
void AIActionMapWidget::selectItem(QQuickItem *item)
{
    const int record = recordOf(item);
    selectIndex(record >= 0 ? rows().records().at(record).index : nodeIndex(item));
}

void AIActionMapWidget::selectAll()
{
    selectionWillChange();
    if (!_selectionModel || !_model)
        return;
    _selectionModel->clear();
    // The list is flattened first and selected as ranges in one call. No current row is set, so
    // currentIndex falls back to the first selected row.
    const QModelIndexList all = _model->flatListOfAllIndexes(QModelIndex());
    _selectionModel->select(rowRanges(all), AddRow);
    _selectionAnchorUID.clear();
    // Searches from the end for the last row with a uid. The anchor must not stay empty, or the
    // next Control or Shift click would count as a plain one.
    for (auto index = all.crbegin(); index != all.crend() && _selectionAnchorUID.isEmpty(); ++index)
        _selectionAnchorUID = uidForIndex(*index);
    syncDisplayWithSelectionModel();
    hideContextMenu();
    setFocus(true);
}

// The edit is ended first, while its row is still selected; the nodes are brought in line after
// the listeners have been told.
void AIActionMapWidget::deselectAll(const QString &except)
{
    qCDebug(lcTaskView) << "deselectAll" << except;
    endEdit(true);
    clearSelection();
    emit selectionChanged(QModelIndex());
    syncDisplayWithSelectionModel();
}

// Empties the model and the anchor together but leaves the nodes as they are; a caller that needs
// the marks gone has to sync the display afterwards, as deselectAll does.
void AIActionMapWidget::clearSelection()
{
    if (_selectionModel)
        _selectionModel->clear();
    _selectionAnchorUID.clear();
    hideContextMenu();
}

void AIActionMapWidget::clearFocus()
{
    deselectAll(QString());
}

// To be called before each change of the selection. Pending updates are saved, and with exactly
// one task selected the inspector is asked to review its data, which still belongs to that task at
// this point.
void AIActionMapWidget::selectionWillChange()
{
    saveCachedUpdate();
    if (selectionCount() == 1)
        callScene(sceneItem(QStringLiteral("mapExtInspector")), "reviewAllDataForChanges");
}

// Takes the keyboard focus from whichever widget has it. The container scene gets the focus only
// when no task is selected.
void AIActionMapWidget::setFocus(bool)
{
    if (QWidget *widget = QApplication::focusWidget())
        widget->clearFocus();
    if (selectionCount() == 0)
        callScene(sceneItem(QStringLiteral("mapContainer")), "setFocus");
}

void AIActionMapWidget::focusItem(QQuickItem *item)
{
    if (item) {
        selectItem(item);
        centerOn(int(item->x()), int(item->y()));
    }
    setFocus(true);
}

// Steps to the next record that is not a header, going from the last record back to record 1;
// record 0 is never a target. A breakIndex of -1 means no stop yet. Once the walk has wrapped a
// stop is set, which ends the recursion even in a list of headers alone. From 3, with a header at
// 4, it gives 5.
int AIActionMapWidget::indexOfNextTaskInNodemap(int index, int breakIndex) const
{
    const RowRecords &records = rows().records();
    const bool wraps = index >= records.size() - 1;
    const int p = wraps ? 1 : index + 1;
    const int stop = wraps ? 1 : breakIndex;
    if (p < records.size() && isHeaderRow(records.at(p)) && (stop == -1 || p != stop))
        return indexOfNextTaskInNodemap(p, stop);
    return p;
}

// The mirror of the step forward: from record 1 it wraps to the last record and stops at the
// latest where it wrapped. Passing the record count as index starts behind the end, which is how
// the End key finds the last task.
int AIActionMapWidget::indexOfPrevTaskInNodemap(int index, int breakIndex) const
{
    const RowRecords &records = rows().records();
    const bool wraps = index <= 1;
    const int p = wraps ? records.size() - 1 : index - 1;
    const int stop = wraps ? index : breakIndex;
    if (p >= 0 && p < records.size() && isHeaderRow(records.at(p)) && (stop == -1 || p != stop))
        return indexOfPrevTaskInNodemap(p, stop);
    return p;
}

int AIActionMapWidget::nextTaskRecord(int record, bool down) const
{
    const int target = down ? indexOfNextTaskInNodemap(record, -1) : indexOfPrevTaskInNodemap(record, -1);
    // The steps can return a position outside the list: with one record, the step down from 0
    // gives 1. Such results become -1, so callers test only for a negative value.
    return target >= 0 && target < rows().records().size() ? target : -1;
}

// Moves the selection one task up or down, wrapping at the ends. With extend the target is added
// and made current; otherwise it replaces the selection and is brought on show. Panels and the
// dashboard are left out, as their rows are not in these records.
void AIActionMapWidget::walkSelection(bool down, bool extend)
{
    // A walk may wrap to the list's other end: the records know every row.
    refreshRowsIfStale();
    const RowRecords &records = rows().records();
    if (records.isEmpty() || !_selectionModel || showsPanelRows()
        || (_model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard))
        return;
    const int current = recordOf(currentIndex());
    // The current record is taken before this call and the model is cleared only later, so the
    // starting point of the step is not lost.
    selectionWillChange();
    if (current >= 0) {
        const int target = nextTaskRecord(current, down);
        if (target < 0)
            return;
        const QModelIndex index = records.at(target).index;
        if (extend) {
            _selectionModel->select(index, AddRow);
            // These flags hold no Clear, so making the row current keeps the rows added by earlier
            // steps.
            _selectionModel->setCurrentIndex(index, NewSelection);
            _selectionAnchorUID = records.at(target).uid;
            syncDisplayWithSelectionModel();
            emit selectionChanged(QModelIndex());
            return;
        }
        _selectionModel->clear();
        selectIndex(index);
        showRecord(target);
        return;
    }
    // With no current row, down starts before the first task and up starts behind the last one.
    const int target = down ? nextTaskRecord(0, true) : nextTaskRecord(records.size(), false);
    // When the list holds nothing but headers the step can end on one, and a header must not be
    // selected.
    if (target < 0 || isHeaderRow(records.at(target)))
        return;
    _selectionModel->clear();
    selectIndex(records.at(target).index);
    showRecord(target);
}

// Counts the rows that fit in the visible height, the gap included. A view 600 high with nodes of
// 24 and a gap of 6 gives 20. The result is at least 1, so the page keys still move when the view
// is empty or lower than one row.
int AIActionMapWidget::tasksPerView() const
{
    const QRectF view = visibleMapRect();
    const int gap = viewStyle().listsRows ? _metrics.nodeInset() : _metrics.sceneItemSpacingY();
    const int pitch = _metrics.nodeHeight() + gap;
    return view.isEmpty() || pitch <= 0 ? 1 : qMax(1, int(view.height() / pitch));
}

// Counts tasks, not records, and does not wrap. Three steps down from record 5, with a header at
// 6, end at 9. If the list ends sooner, the last task reached is returned, and -1 if there was
// none.
int AIActionMapWidget::taskRecordAway(int steps, bool down) const
{
    const RowRecords &records = rows().records();
    int record = recordOf(currentIndex());
    // Without a current row the count starts just outside the list, so the first step already
    // lands on a row.
    if (record < 0)
        record = down ? 0 : records.size();
    int found = -1;
    for (int at = record + (down ? 1 : -1); at > 0 && at < records.size() && steps > 0; at += down ? 1 : -1) {
        if (isHeaderRow(records.at(at)))
            continue;
        found = at;
        --steps;
    }
    return found;
}

// Shared end of the Home, End and page keys; a negative record, meaning no target, does nothing.
// With extend the rows from the current one to the target are added, otherwise the target alone is
// selected.
void AIActionMapWidget::moveSelectionTo(int record, bool extend)
{
    refreshRowsIfStale();
    if (record < 0 || !_selectionModel || showsPanelRows()
        || (_model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard))
        return;
    const RowRecords &records = rows().records();
    const int current = recordOf(currentIndex());
    selectionWillChange();
    if (extend && current >= 0) {
        selectRangeToRecord(record);
        // The range stays as it is: only the current row moves.
        _selectionModel->setCurrentIndex(records.at(record).index, QItemSelectionModel::NoUpdate);
        _selectionAnchorUID = records.at(record).uid;
        syncDisplayWithSelectionModel();
        emit selectionChanged(QModelIndex());
    } else {
        _selectionModel->clear();
        selectIndex(records.at(record).index);
    }
    showRecord(record);
}

void AIActionMapWidget::keysHomePressed(bool shiftModifier, bool altModifier)
{
    moveSelectionTo(nextTaskRecord(0, true), shiftModifier || altModifier);
}

void AIActionMapWidget::keysEndPressed(bool shiftModifier, bool altModifier)
{
    moveSelectionTo(nextTaskRecord(rows().records().size(), false), shiftModifier || altModifier);
}

void AIActionMapWidget::keysPageUpPressed(bool shiftModifier, bool altModifier)
{
    moveSelectionTo(taskRecordAway(tasksPerView(), false), shiftModifier || altModifier);
}

void AIActionMapWidget::keysPageDownPressed(bool shiftModifier, bool altModifier)
{
    moveSelectionTo(taskRecordAway(tasksPerView(), true), shiftModifier || altModifier);
}

void AIActionMapWidget::keysUpPressed(bool shiftModifier, bool altModifier)
{
    walkSelection(false, shiftModifier || altModifier);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier, bool altModifier)
{
    walkSelection(true, shiftModifier || altModifier);
}

void AIActionMapWidget::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::keysDeletePressed()
{
    delSelectedItem();
}

// Closes what lies over the list first. A drag under way in the grid then uses up the key: it is
// cancelled and escapePressed is not sent, so one press does not do both.
void AIActionMapWidget::keysEscapePressed()
{
    closeAllPickers();
    // The shortcut page and the settings panels over the list close as pickers do.
    hideHelpOverlay();
    callScene(sceneRoot(), "hideSettingsOverlays");
    QQuickItem *grid = sceneItem(QStringLiteral("menu_content_"));
    if (grid && grid->property("isInSourceDragOperation").toBool()) {
        callScene(grid, "cancelSourceDrag");
        return;
    }
    emit escapePressed();
}

// Acts on the current row's record, so a row without a record, such as a panel's, is left alone.
void AIActionMapWidget::keysExpandPressed()
{
    const int record = recordOf(currentIndex());
    if (record >= 0)
        expandItem(rows().records().at(record).uid, rows().records().at(record).projectUID);
}

void AIActionMapWidget::keysCollapsePressed()
{
    const int record = recordOf(currentIndex());
    if (record >= 0)
        collapseItem(rows().records().at(record).uid, rows().records().at(record).projectUID);
}

// The review date goes along with the uid because the occurrences of a repeating task share one
// uid.
void AIActionMapWidget::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(currentUID(), fieldText(currentIndex(), "review_dt"));
}

void AIActionMapWidget::keysToggleQuickLook()
{
    emit toggleQuicklook();
}

void AIActionMapWidget::keysSelectAll()
{
    selectAll();
}

void AIActionMapWidget::callOnCurrentNode(const char *function, const QVariantList &arguments)
{
    // A picker opens at the row: it is brought on show first.
    callScene(showCurrentItem(), function, arguments);
}

// The first four keys also act while several tasks are selected; the pickers further down need a
// single one.
void AIActionMapWidget::regularKeyPressed(const QString &text)
{
    if (text == QLatin1String("X") || text == QLatin1String("x")) {
        keysToggleCompletedPressed();
    } else if (text == QLatin1String(" ")) {
        keysToggleQuickLook();
    } else if (text == QLatin1String("-")) {
        keysCollapsePressed();
    } else if (text == QLatin1String("+")) {
        keysExpandPressed();
    } else if (selectionCount() > 1) {
        // A picker writes one task: with several selected, a typed word
        // must not open one and fill it with the rest of the word.
        return;
    } else if (text == QLatin1String("@")) {
        callOnCurrentNode("contextPickerRequested", {QString()});
    } else if (text == QLatin1String("N") || text == QLatin1String("n")) {
        callOnCurrentNode("datePickerRequested", {QString()});
    } else {
        static const QString Roles = QStringLiteral("RACI");
        const QString role = text.toUpper();
        // The length is tested because a substring search alone would also accept an empty text or
        // "RA". Typing r becomes R and opens the context picker with that role; z does nothing.
        if (role.size() == 1 && Roles.contains(role))
            callOnCurrentNode("contextPickerRequested", {role});
    }
}

int AIActionMapWidget::itemDoubleClickDefaultBehaviour()
{
    return PreferenceStore::intValue(QStringLiteral("itemDefaultEditor"), 1);
}

bool AIActionMapWidget::autohideTaskInspector() const
{
    return PreferenceStore::intValue(QStringLiteral("itemUIAutohideInspector"), 0) != 0;
}
