// Node reloads: single nodes refreshed in place, and the entry points of the
// full rebuild.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QQuickItem>

namespace {
constexpr int MissingNodeRebuildDelayMs = 50;
} // namespace

void AIActionMapWidget::reloadNode(const QModelIndex &index)
{
    saveCachedUpdate();
    if ((rows().records().isEmpty() && panelRowScenes().isEmpty()) || !_model)
        return;
    const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
    emit itemNeedsReload(uid);
    // The task's values are read again when its row next shows.
    _rowFacts.forgetTask(uid);
    _rowFacts.forgetProjects();

    if (!showsPanelRows()) {
        refreshRowsIfStale();
        const int record = rows().records().find(uid);
        if (record < 0) {
            rows().markRecordsOutOfDate();
            QTimer::singleShot(MissingNodeRebuildDelayMs, this, [this] { reload(); });
            return;
        }
        // A row not on show has nothing to refresh: it shows the task's values when it comes.
        rows().rowsChanged(index, index);
        adjustNodeToWidth(rows().sceneOf(record), -1);
        if (rows().records().at(record).selected)
            loadInspectorValues();
        return;
    }
    // On the dashboard one task can show in several panels.
    for (QQuickItem *node : panelRowScenes()) {
        if (node->property("itemUID").toString() != uid)
            continue;
        loadValuesInNode(node, node->property("itemType").toString(), index, false);
        if (node->property("isSelected").toBool())
            loadInspectorValues();
    }
}

void AIActionMapWidget::reloadNode(const QString &uid)
{
    if (!_model)
        return;
    const QModelIndex index = _model->indexForUID(uid, QString());
    if (index.isValid())
        reloadNode(index);
}

void AIActionMapWidget::reloadRootNode()
{
    QQuickItem *root = showsPanelRows() ? _panelRows.value(0).data() : rows().sceneOf(0);
    if (!root || !_model || _model->loadflag() != ActionModel::LoadByProjectUID)
        return;
    const QString uid = _model->selectedProjectUID();
    callScene(root, "setTitle", {_model->getProjectNameForProjectUID(uid, true)});
    callScene(root, "setStatus", {_model->getProjectStatusForProjectUID(uid)});
    callScene(root, "setRunstatus", {_model->getProjectRunstatusForProjectUID(uid)});
}

void AIActionMapWidget::reloadTask(const QString &uid)
{
    if (!_model)
        return;
    const QModelIndex index = _model->indexForUID(uid, QString());
    if (index.isValid())
        _model->reloadItemAtIndex(index);
}

void AIActionMapWidget::reloadFromModel(ActionModel *model, bool restore)
{
    if (!model)
        return;
    if (model->selectedProjectUID() == ReservedUID::ProjectDashboard) {
        reloadDashboard();
        return;
    }
    if (model != _model) {
        // Attaching builds the scene through this same path.
        setModel(model, restore);
        return;
    }
    reloadTaskmap(restore);
}

void AIActionMapWidget::reload(bool restore)
{
    hideContextMenu();
    reloadFromModel(_model, restore);
}

void AIActionMapWidget::reloadAndFocusDocument()
{
    hideContextMenu();
    reloadFromModel(_model, true);
    setFocus(false);
    callScene(sceneItem(QStringLiteral("mapContainer")), "setFocus");
}

bool AIActionMapWidget::reloadWhenEditEnds(QObject *receiver, std::function<void()> reload)
{
    return _reloadAfterEdit.holdWhileEditing(activeEditor(), receiver, std::move(reload));
}

void AIActionMapWidget::keepSelectionThroughRebuild()
{
    // The dashboard's panels are built apart from the list's rows.
    if (showsPanelRows() || selectionCount() != 1 || !currentIndex().isValid())
        return;
    _selectAfterRebuildUID = currentUID();
    _keepPlaceThroughRebuild = true;
}
