// The project dashboard's calls, which its part (projectdashboard.cpp) serves:
// the ordered tiles, their panels and the dashboard settings inspector's switches.
#include "aiactionmapwidget.h"

#include "projectdashboard.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QItemSelectionModel>
#include <QQuickItem>

namespace {
// The part of the container the scroll view shows.
QRectF areaShown(const QQuickItem *container, const QQuickItem *scrollView)
{
    return container->mapRectFromItem(scrollView, QRectF(0, 0, scrollView->width(), scrollView->height()));
}
} // namespace

// The row scenes, row setup and document width of this view that the dashboard uses.
class AIActionMapWidget::DashboardRows final : public DashboardView
{
public:
    explicit DashboardRows(AIActionMapWidget &view)
        : m_view(view)
    {
    }

    RowsOnShow::Owner rowOwner() override { return m_view._rowScenes.owner(); }
    void bindRow(QQuickItem *scene, const RowRecord &record, bool fresh) override
    {
        m_view._rowScenes.bind(scene, record, fresh);
    }
    QQuickItem *takeRowScene(quint64 kind) override
    {
        QQuickItem *scene = m_view.rows().giveSpareRow(kind);
        return scene ? scene : m_view.createRowScene(kind);
    }
    void keepSpareRowScene(QQuickItem *scene, quint64 kind) override { m_view.rows().takeSpareRow(scene, kind); }
    void letSpareRowScenesGo(int count) override { m_view.rows().letSparesGo(count); }
    int spareRowScenes() const override { return m_view.rows().spareScenes(); }
    RowRecords::Walk recordWalk() const override { return m_view.recordWalk(); }
    RowMetrics rowMetrics() const override { return m_view.rowMetrics(); }
    int panelWidth() const override { return m_view._dashboardPanelWidth; }
    QRectF shownArea() const override
    {
        const QQuickItem *container = m_view.sceneItem(QStringLiteral("mapContainer"));
        const QQuickItem *scrollView = m_view.sceneItem(QStringLiteral("mapScrollView"));
        return container && scrollView ? areaShown(container, scrollView) : QRectF();
    }
    bool libraryReady() const override { return m_view.libraryModels().projects(); }
    bool documentIsLoading() const override { return m_view._documentIsLoading; }
    void setDocumentIsLoading(bool loading) override { m_view._documentIsLoading = loading; }
    void reloadDashboard() override { m_view.reloadDashboard(); }

private:
    AIActionMapWidget &m_view;
};

std::unique_ptr<ProjectDashboard> AIActionMapWidget::makeDashboard()
{
    auto dashboard = std::make_unique<ProjectDashboard>(std::make_unique<DashboardRows>(*this), _scene, _metrics, _components, *this);
    connect(dashboard.get(), &ProjectDashboard::tilesChanged, this,
            &AIActionMapWidget::projectDashboardSettingsChanged);
    return dashboard;
}

// Tiles.

bool AIActionMapWidget::dashboardContainsProject(const QString &uid) const
{
    return _dashboard->tiles().contains(uid);
}

void AIActionMapWidget::addProjectToDashboard(const QString &uid, int index)
{
    _dashboard->addTile(uid, index);
}

void AIActionMapWidget::removeProjectFromDashboard(const QString &uid)
{
    _dashboard->removeTile(uid);
}

void AIActionMapWidget::moveDashboardProjectUp(const QString &uid)
{
    _dashboard->moveTileUp(uid);
}

void AIActionMapWidget::moveDashboardProjectDown(const QString &uid)
{
    _dashboard->moveTileDown(uid);
}

// The project settings inspector's switch: a project shown goes to the top.
void AIActionMapWidget::setProjectDashboard(const QString &uid, bool show)
{
    if (show)
        addProjectToDashboard(uid, 0);
    else
        removeProjectFromDashboard(uid);
}

void AIActionMapWidget::toggleProjectDashboard(int order)
{
    emit toggleProjectDashboardRequested(order);
}

void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
    if (QQuickItem *inspector = sceneItem(QStringLiteral("mapExtDashboardInspectorDetails")))
        ProjectDashboard::loadTileSwitches(inspector);
}

void AIActionMapWidget::setupFlickableForDashboard()
{
    callScene(sceneItem(QStringLiteral("mapScrollView")), "setupFlickableForDashboard");
}

// Panels.

void AIActionMapWidget::reloadDashboard()
{
    if (_currentProjectUID != ReservedUID::ProjectDashboard)
        return;
    if (_selectionModel)
        _selectionModel->clear();
    _drops->forgetDropTarget();
    setMapStyle(XA_MapStyleDashboard);
    setupFlickableForDashboard();
    // The list's scenes leave the screen now and go a few a turn, in the
    // turns the panels leave over: all of them at once take a turn.
    rows().clear();
    retireDashboardPanels();
    resetSceneForList();
    initScopeBar();
    initTopBar();
    if (QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarLeft"))) {
        callScene(sideBar, "hideSideBarLeft");
        qCDebug(lcTaskView) << "+ LEFT SIDEBAR DISABLED";
    }

    _documentIsLoading = true;
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    // The width the document shows, beside a scroll bar; the sizing after a
    // resize uses the same.
    _dashboardPanelWidth = scrollView ? int(scrollView->property("viewportWidth").toDouble()) : 0;
    _mapWidth = _dashboardPanelWidth;
    _mapHeight = 0;
    // The panels' rows are made with the dashboard's setup.
    _rowScenes.adoptSetup();
    _mapHeight = _dashboard->buildPanels();
    _documentIsLoading = false;
    setMapSizeByMax(_mapWidth, _mapHeight, false, false);
    if (sceneRoot()) {
        sceneRoot()->update();
        sceneRoot()->polish();
    }
}

bool AIActionMapWidget::dashboardViewPending() const
{
    QQuickItem *container = sceneItem(QStringLiteral("mapContainer"));
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!container || !scrollView)
        return _dashboard->pending();
    return _dashboard->pendingWithin(areaShown(container, scrollView));
}

void AIActionMapWidget::addDashboardPanel(const QString &paneluid, int top)
{
    _dashboard->addPanel(paneluid, top);
}

QList<QQuickItem *> AIActionMapWidget::panelRowScenes() const
{
    QList<QQuickItem *> scenes;
    for (const QPointer<QQuickItem> &node : _panelRows) {
        if (node)
            scenes << node;
    }
    return scenes + _dashboard->rowScenes();
}
