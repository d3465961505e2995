// The context menu of the task view: where it opens, who builds it, and when
// it goes away. Only one menu exists at a time.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "wiringlogging.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
constexpr int ShowMenuDelayMs = 1;
} // namespace

void AIActionMapWidget::setContextMenuProxy(QObject *proxy)
{
    _contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(QObject *proxy)
{
    _libraryContextMenuProxy = proxy;
}

QMenu *AIActionMapWidget::contextMenu() const
{
    return _contextMenu;
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY)
{
    showContextMenu(x, y, nodeX, nodeY, QModelIndex());
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, const QModelIndex &contextMenuTarget)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, QModelIndex)"
                        << x << y << nodeX << nodeY;
    // Kept across the note's write, which may read the list again.
    const QPersistentModelIndex row = rowFromScene(contextMenuTarget, "showContextMenu");
    saveCachedUpdate();
    if (!_model || _model->selectedProjectUID() == ReservedUID::ProjectDashboard)
        return;
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    const int mx = scrollView ? callSceneInt(scrollView, "mapItemX", {x}) : 0;
    const int my = scrollView ? callSceneInt(scrollView, "mapItemY", {y}) : 0;
    const int menuX = x + leftMapInset() + mx;
    const int menuY = y + my;
    hideContextMenu();
    // A node's index may be older than the model: the task is found again by
    // its uid, and a task that is gone leaves the menu of the list.
    QModelIndex target = _model->index(-1, 0);
    if (row.isValid() && row.model() == _model.data()) {
        const QModelIndex current = _model->indexForUID(uidForIndex(row), QString());
        if (current.isValid())
            target = current;
    }
    _contextMenu = createContextMenuForIndex(target);
    _contextMenuX = nodeX + menuX;
    _contextMenuY = menuY + nodeY;
    QTimer::singleShot(ShowMenuDelayMs, this, &AIActionMapWidget::_showContextMenu);
}

void AIActionMapWidget::_showContextMenu()
{
    if (!_contextMenu)
        return;
    const QWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    const QPoint position(_contextMenuX, _contextMenuY);
    runContextMenuAt(window ? window->mapToGlobal(position) : position);
}

void AIActionMapWidget::showContextMenu(const QPoint &pnt, bool actionWheelClicked)
{
    const QModelIndex target = indexAt(pnt);
    QPoint globalPos;
    if (!actionWheelClicked) {
        const int record = recordAtPos(pnt, -1);
        if (record >= 0 && record != recordOf(currentIndex()))
            selectIndex(rows().records().at(record).index);
        const QWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
        globalPos = window ? window->mapToGlobal(pnt) : pnt;
    }
    hideContextMenu();
    _contextMenu = createContextMenuForIndex(target);
    runContextMenuAt(globalPos);
}

// The menu runs its own event loop; the model may be reloaded meanwhile, so
// the proxy's actions carry uids, never rows.
void AIActionMapWidget::runContextMenuAt(const QPoint &globalPos)
{
    if (_contextMenu)
        _contextMenu->exec(globalPos);
}

void AIActionMapWidget::hideContextMenu()
{
    if (!_contextMenu)
        return;
    _contextMenu->hide();
    _contextMenu->deleteLater();
    _contextMenu = nullptr;
}

QMenu *AIActionMapWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    qCDebug(lcTaskView) << "createContextMenuForIndex: selected indexes"
                        << (_selectionModel ? _selectionModel->selectedIndexes().size() : 0) << "selected rows"
                        << selectionCount();
    QMenu *menu = nullptr;
    if (_contextMenuProxy
        && !QMetaObject::invokeMethod(_contextMenuProxy, "createContextMenuForIndex", Qt::DirectConnection,
                                      Q_RETURN_ARG(QMenu *, menu), Q_ARG(QModelIndex, contextMenuTarget),
                                      Q_ARG(QItemSelectionModel *, _selectionModel)))
        qCWarning(lcWiring) << "no createContextMenuForIndex(QModelIndex,QItemSelectionModel*) on"
                            << _contextMenuProxy->metaObject()->className();
    return menu;
}
