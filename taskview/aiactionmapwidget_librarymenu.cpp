// The context menu of the library's rows: built by the dock's library menu
// proxy for the model of the shown tab, opened where the row was clicked.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QMenu>
#include <QQuickItem>
#include <QTimer>

namespace {
// Builds the menu for a library row and opens it in two steps: the menu and its position are first
// held in _menus, and a timer then shows them, once the click has been handled. The tab open in
// the library scene decides which model the menu is built for.
constexpr int ShowLibraryMenuDelayMs = 1;
} // namespace

void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
{
    qCDebug(lcTaskView) << "showLibraryContextMenu" << x << y << nodeX << nodeY << uid;
    saveCachedUpdate();
    // The dashboard gets no library menu, but a cached update has already been saved by then.
    if (_model && _model->selectedProjectUID() == ReservedUID::ProjectDashboard)
        return;
    if (const QQuickItem *grid = sceneItem(QStringLiteral("menu_content_"))) {
        // The click is relative to its row and the row to the grid, so the three offsets add up:
        // grid 10, row 40 and click 5 give 55.
        x += int(grid->x());
        y += int(grid->y());
    }
    // The old menu is hidden before the new one is held, so that this call cannot hide the new
    // one.
    hideContextMenu();
    _menus.hold(createLibraryContextMenuForUID(uid), QPoint(x + nodeX, y + nodeY));
    QTimer::singleShot(ShowLibraryMenuDelayMs, this, &AIActionMapWidget::_showContextMenu);
}

void AIActionMapWidget::_showLibraryContextMenu()
{
    _showContextMenu();
}

QMenu *AIActionMapWidget::createLibraryContextMenuForUID(const QString &uid)
{
    // Stays null without a library scene or for a tab not listed below, and is passed on as null.
    ProjectListModel *library = nullptr;
    if (const QObject *grid = libraryScene()) {
        switch (grid->property("selectedTab").toInt()) {
        case LibraryTab::Focus: library = libraryModels().focusLists(); break;
        case LibraryTab::Projects: library = libraryModels().projects(); break;
        case LibraryTab::Contexts: library = libraryModels().contexts(); break;
        default: break;
        }
    }
    return _menus.createForLibrary(library, uid);
}
