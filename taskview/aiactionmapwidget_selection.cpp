// Selection and keyboard: the selection model's operations, the nodes that
// show its state, the walk from task to task, and the key slots.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QWidget>

namespace {
constexpr auto NewSelection = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
constexpr auto AddRow = QItemSelectionModel::Select | QItemSelectionModel::Rows;
constexpr auto ToggleRow = QItemSelectionModel::Toggle | QItemSelectionModel::Rows;

QModelIndex nodeIndex(const QQuickItem *node)
{
    return node ? SceneProperties::read(node, "itemModelIndex").value<QModelIndex>() : QModelIndex();
}

bool isHeaderNode(const QQuickItem *node)
{
    return node && SceneProperties::read(node, "itemUID").toString().startsWith(ReservedUID::InternalPrefix);
}
} // namespace

QString AIActionMapWidget::uidForIndex(const QModelIndex &index) const
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                           : QString();
}

int AIActionMapWidget::selectionCount() const
{
    return _selectionModel ? _selectionModel->selectedRows().size() : 0;
}

QStringList AIActionMapWidget::selectedItemUIDs() const
{
    QStringList uids;
    if (_selectionModel) {
        for (const QModelIndex &row : _selectionModel->selectedRows())
            uids << uidForIndex(row);
    }
    return uids;
}

QModelIndex AIActionMapWidget::currentIndex() const
{
    if (!_selectionModel)
        return QModelIndex();
    const QModelIndex current = _selectionModel->currentIndex();
    if (current.isValid())
        return current;
    return _selectionModel->selectedRows().value(0);
}

QQuickItem *AIActionMapWidget::currentItem() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? nodeForIndex(index) : nullptr;
}

QString AIActionMapWidget::currentUID() const
{
    const QQuickItem *node = currentItem();
    return node ? node->property("itemUID").toString() : QString();
}

QString AIActionMapWidget::currentTitle() const
{
    const QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar"));
    return topBar ? topBar->property("projectTitle").toString() : QString();
}

void AIActionMapWidget::setReadOnly(bool readOnly)
{
    _projectIsReadOnly = readOnly;
    callScene(sceneItem(QStringLiteral("mapContainer")), readOnly ? "disableDropMode" : "enableDropMode");
    if (QQuickItem *topBar = sceneItem(QStringLiteral("mapExtTopBar")))
        topBar->setProperty("projectIsReadOnly", readOnly);
}

void AIActionMapWidget::changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers)
{
    qCDebug(lcTaskView) << "changeSelectionByIndex" << type;
    selectionWillChange();
    // The node's index may be older than the model: its uid is what counts.
    const QString uid = uidForIndex(index);
    hideContextMenu();
    closeAllPickers();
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
        emit selectionChanged(QModelIndex());
    } else if (!_selectionAnchorUID.isEmpty() && toggle) {
        _selectionModel->select(index, ToggleRow);
        emit selectionChanged(QModelIndex());
        _selectionAnchorUID = uid;
    } else if (!_selectionAnchorUID.isEmpty() && (held & Qt::ShiftModifier)) {
        QQuickItem *clicked = nodeForIndex(index);
        if (!clicked || !currentItem())
            return;
        selectRangeToNode(clicked);
        emit selectionChanged(QModelIndex());
        _selectionAnchorUID = uid;
    } else {
        _selectionModel->clear();
        _selectionModel->select(index, NewSelection);
        _selectionModel->setCurrentIndex(index, NewSelection);
        emit selectionChanged(index);
        _selectionAnchorUID = uid;
    }
    syncDisplayWithSelectionModel();
}

// Adds every node between the current node and the clicked one, in display order.
void AIActionMapWidget::selectRangeToNode(QQuickItem *clicked)
{
    const QList<QQuickItem *> &nodes = nodeList();
    const int a = nodes.indexOf(clicked);
    const int b = nodes.indexOf(currentItem());
    for (int p = qMin(a, b); p <= qMax(a, b); ++p) {
        const QModelIndex index = nodeIndex(nodes.at(p));
        if (index.isValid())
            _selectionModel->select(index, AddRow);
    }
}

void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    if (!_selectionModel)
        return;
    // A new selection makes the next multi-selection drag read its tasks again.
    clearMultiSelectionDrag();
    int count = selectionCount();
    const bool multi = count > 1;
    const bool dashboard = _model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard;
    for (QQuickItem *node : qAsConst(_nodeList)) {
        if (!node || !SceneProperties::read(node, "itemType").toString().isEmpty())
            continue;
        const QModelIndex index = nodeIndex(node);
        bool selected = false;
        if (dashboard) {
            // One task may show in several panels; each of its nodes is marked.
            selected = index.isValid() && index == _selectionModel->currentIndex();
            if (selected)
                count = 1;
        } else {
            selected = index.isValid() && _selectionModel->isRowSelected(index.row(), index.parent());
        }
        if (selected)
            callScene(node, "select", {multi});
        else if (SceneProperties::read(node, "isSelected").toBool())
            callScene(node, "deselect");
    }
    if (QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarRight"))) {
        callScene(sideBar, "setSelectionCount", {count, _projectIsReadOnly});
        if (count == 0 && autohideTaskInspector())
            callScene(sideBar, "hideSideBarRight");
    }
}

void AIActionMapWidget::markSelectedAmong(int firstNew)
{
    // A dashboard marks only the current task, in each panel: its sync does that.
    if (!_selectionModel || !_selectionModel->hasSelection()
        || (_model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard))
        return;
    const bool multi = selectionCount() > 1;
    for (int i = firstNew; i < _nodeList.size(); ++i) {
        QQuickItem *node = _nodeList.at(i);
        if (!node || !SceneProperties::read(node, "itemType").toString().isEmpty())
            continue;
        const QModelIndex index = nodeIndex(node);
        if (index.isValid() && _selectionModel->isRowSelected(index.row(), index.parent()))
            callScene(node, "select", {multi});
    }
}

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
        _selectionModel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        _selectionModel->setCurrentIndex(index, NewSelection);
        _selectionAnchorUID = uid;
    }
    return index;
}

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

void AIActionMapWidget::selectItem(QQuickItem *item)
{
    selectIndex(nodeIndex(item));
}

void AIActionMapWidget::selectAll()
{
    selectionWillChange();
    if (!_selectionModel || !_model)
        return;
    _selectionModel->clear();
    _selectionAnchorUID.clear();
    for (const QModelIndex &index : _model->flatListOfAllIndexes(QModelIndex())) {
        if (!index.isValid())
            continue;
        _selectionModel->select(index, AddRow);
        _selectionAnchorUID = uidForIndex(index);
    }
    syncDisplayWithSelectionModel();
    hideContextMenu();
    setFocus(true);
}

void AIActionMapWidget::deselectAll(const QString &except)
{
    qCDebug(lcTaskView) << "deselectAll" << except;
    endEdit(true);
    clearSelection();
    emit selectionChanged(QModelIndex());
    syncDisplayWithSelectionModel();
}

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

void AIActionMapWidget::selectionWillChange()
{
    saveCachedUpdate();
    if (selectionCount() == 1)
        callScene(sceneItem(QStringLiteral("mapExtInspector")), "reviewAllDataForChanges");
}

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
        selectIndex(nodeIndex(item));
        centerOn(int(item->x()), int(item->y()));
    }
    setFocus(true);
}

int AIActionMapWidget::indexOfNextTaskInNodemap(int index, int breakIndex) const
{
    const QList<QQuickItem *> &nodes = nodeList();
    const bool wraps = index >= nodes.size() - 1;
    const int p = wraps ? 1 : index + 1;
    const int stop = wraps ? 1 : breakIndex;
    if (isHeaderNode(nodes.value(p)) && (stop == -1 || p != stop))
        return indexOfNextTaskInNodemap(p, stop);
    return p;
}

int AIActionMapWidget::indexOfPrevTaskInNodemap(int index, int breakIndex) const
{
    const QList<QQuickItem *> &nodes = nodeList();
    const bool wraps = index <= 1;
    const int p = wraps ? nodes.size() - 1 : index - 1;
    const int stop = wraps ? index : breakIndex;
    if (isHeaderNode(nodes.value(p)) && (stop == -1 || p != stop))
        return indexOfPrevTaskInNodemap(p, stop);
    return p;
}

void AIActionMapWidget::walkSelection(bool down, bool extend)
{
    // A walk may wrap to the list's other end: every row must be there.
    const QList<QQuickItem *> &nodes = nodeList();
    if (nodes.isEmpty() || !_selectionModel
        || (_model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard))
        return;
    QQuickItem *current = currentItem();
    selectionWillChange();
    if (current) {
        const int from = nodes.indexOf(current);
        QQuickItem *target =
            nodes.value(down ? indexOfNextTaskInNodemap(from, -1) : indexOfPrevTaskInNodemap(from, -1));
        if (!target)
            return;
        if (extend) {
            const QModelIndex index = _model->indexForUID(target->property("itemUID").toString(),
                                                          target->property("itemProjectUID").toString());
            _selectionModel->select(index, AddRow);
            _selectionModel->setCurrentIndex(index, NewSelection);
            _selectionAnchorUID = target->property("itemUID").toString();
            syncDisplayWithSelectionModel();
            emit selectionChanged(QModelIndex());
            return;
        }
        _selectionModel->clear();
        selectItem(target);
        ensureVisible(target);
        return;
    }
    QQuickItem *target = nodes.value(down ? indexOfNextTaskInNodemap(0, -1)
                                          : indexOfPrevTaskInNodemap(nodes.size(), -1));
    if (!target || isHeaderNode(target))
        return;
    _selectionModel->clear();
    selectItem(target);
    ensureVisible(target);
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

void AIActionMapWidget::keysEscapePressed()
{
    closeAllPickers();
    // The shortcut page and the settings panels over the list close as pickers do.
    hideHelpOverlay();
    callScene(_sceneRoot, "hideSettingsOverlays");
    QQuickItem *grid = sceneItem(QStringLiteral("menu_content_"));
    if (grid && grid->property("isInSourceDragOperation").toBool()) {
        callScene(grid, "cancelSourceDrag");
        return;
    }
    emit escapePressed();
}

void AIActionMapWidget::keysExpandPressed()
{
    if (const QQuickItem *node = currentItem())
        expandItem(node->property("itemUID").toString(), node->property("itemProjectUID").toString());
}

void AIActionMapWidget::keysCollapsePressed()
{
    if (const QQuickItem *node = currentItem())
        collapseItem(node->property("itemUID").toString(), node->property("itemProjectUID").toString());
}

void AIActionMapWidget::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(currentIndex());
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
    callScene(currentItem(), function, arguments);
}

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
