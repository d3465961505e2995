// The context menu of the task view: where it opens, who builds it, and when
// it goes away. Only one menu exists at a time.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
// The menu opens from the event loop, after showContextMenu has returned to the scene that called
// it.
constexpr int ShowMenuDelayMs = 1;
} // namespace

void AIActionMapWidget::setContextMenuProxy(QObject *proxy)
{
    _menus.setProxy(proxy);
}

void AIActionMapWidget::setLibraryContextMenuProxy(QObject *proxy)
{
    _menus.setLibraryProxy(proxy);
}

QMenu *AIActionMapWidget::contextMenu() const
{
    return _menus.menu();
}

void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid, const QString &review)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::showContextMenu(int x, int y, int nodeX, int nodeY, QString)"
                        << x << y << nodeX << nodeY;
    // Comes before the early return, so a pending change is stored even when the dashboard shows
    // no menu.
    saveCachedUpdate();
    if (!_model || _model->selectedProjectUID() == ReservedUID::ProjectDashboard)
        return;
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    // Without a scroll view both offsets are 0 and the position rests on the given coordinates and
    // the inset alone.
    const int mx = scrollView ? callSceneInt(scrollView, "mapItemX", {x}) : 0;
    const int my = scrollView ? callSceneInt(scrollView, "mapItemY", {y}) : 0;
    // Only the horizontal position takes the inset. With x 10, an inset of 200, mx 5 and nodeX 30,
    // menuX is 215 and the menu is held at 245.
    const int menuX = x + leftMapInset() + mx;
    const int menuY = y + my;
    hideContextMenu();
    // Found after the note's write, which may read the list again; a task
    // that is gone leaves the menu of the list.
    const QModelIndex row = rowFromScene({}, uid, review, "showContextMenu");
    // A valid row may still belong to another model than the list's, so the models are compared
    // too; if they differ, the menu is built for index(-1, 0).
    const QModelIndex target = row.isValid() && row.model() == _model.data() ? row : _model->index(-1, 0);
    // The position is held in window coordinates; _showContextMenu turns it into a global one when
    // the menu opens.
    _menus.hold(createContextMenuForIndex(target), QPoint(nodeX + menuX, menuY + nodeY));
    QTimer::singleShot(ShowMenuDelayMs, this, &AIActionMapWidget::_showContextMenu);
}

void AIActionMapWidget::_showContextMenu()
{
    // The menu may have been hidden between the call and the timer; then there is nothing left to
    // run.
    if (!_menus.menu())
        return;
    const QWindow *window = sceneRoot() ? sceneRoot()->window() : nullptr;
    const QPoint position = _menus.position();
    // Without a window the held position is used unmapped.
    _menus.runAt(window ? window->mapToGlobal(position) : position);
}

void AIActionMapWidget::showContextMenu(const QPoint &pnt, bool actionWheelClicked)
{
    const QModelIndex target = indexAt(pnt);
    QPoint globalPos;
    if (!actionWheelClicked) {
        const int record = recordAtPos(pnt, -1);
        // A click on a row other than the current one selects that row before the menu is built,
        // since createContextMenuForIndex also hands over the selection. A click on the current
        // row keeps a multiple selection, and a click beside the rows (record below 0) changes
        // nothing.
        if (record >= 0 && record != recordOf(currentIndex()))
            selectIndex(rows().records().at(record).index);
        const QWindow *window = sceneRoot() ? sceneRoot()->window() : nullptr;
        globalPos = window ? window->mapToGlobal(pnt) : pnt;
    }
    // The old menu goes before the new one is held. This overload then runs the menu directly,
    // without the timer.
    hideContextMenu();
    _menus.hold(createContextMenuForIndex(target));
    _menus.runAt(globalPos);
}

void AIActionMapWidget::hideContextMenu()
{
    _menus.hide();
}

QMenu *AIActionMapWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    qCDebug(lcTaskView) << "createContextMenuForIndex: selected indexes"
                        << (_selectionModel ? _selectionModel->selectedIndexes().size() : 0) << "selected rows"
                        << selectionCount();
    // The target and the selection go along separately, as the menu can be asked for at a place
    // that is not selected.
    return _menus.createForIndex(contextMenuTarget, _selectionModel);
}
