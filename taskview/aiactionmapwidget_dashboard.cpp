// The project dashboard: the ordered tiles kept in the settings, their
// panels of completion statistics or of a list's tasks, and the dashboard
// settings inspector's switches.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "backgroundreader.h"
#include "clock.h"
#include "dashboardtiles.h"
#include "dbhandler.h"
#include "pixelscale.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"

#include <QItemSelectionModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace {
// A change of the tiles reaches the screen a moment later, so that the
// header button asking for it is not destroyed while its handler runs.
constexpr int DashboardReloadDelayMs = 50;

// While the charts' scene is compiled, the next step looks again this often.
constexpr int ChartSceneLoadingPollMs = 10;
// The scenes of the list shown before that go in one step of their own.
constexpr int ListScenesLetGoPerStep = 8;

// Panel geometry, in unscaled pixels.
constexpr int PanelInset = 12;
constexpr int PanelHeight = 339;
constexpr int PanelPitch = 363;
// A panel's rows are as wide as the panel less this, from 1 in.
constexpr int PanelRowInset = 28;

// Bars of the completion charts: the newest is the last one.
constexpr int StatisticsPeriods = 7;
constexpr int DaysPerWeek = 7;

const QString StatisticsPrefix = QStringLiteral("INTERNAL REVIEW COMPSTATS");
const QString PanelContent = QStringLiteral("dashboardContent_");
const QString BarLabelFormat = QStringLiteral("dd MMM");

// The dashboard settings inspector's switch of each reserved tile.
struct TileSwitch
{
    QLatin1String uid;
    const char *property;
    bool shownByDefault;
};
const TileSwitch TileSwitches[] = {
    {ReservedUID::ReviewCompletedDaily, "displayStatsCompletionDaily", true},
    {ReservedUID::ReviewCompletedWeekly, "displayStatsCompletionWeekly", true},
    {ReservedUID::Inbox, "displayInbox", true},
    {ReservedUID::ReviewOverdue, "displayOverdue", true},
    {ReservedUID::ReviewToday, "displayToday", true},
    {ReservedUID::ReviewThisWeek, "displayThisWeek", true},
    {ReservedUID::ReviewFlagged, "displayFlagged", false},
    {ReservedUID::ReviewSomeday, "displaySomeday", false},
    {ReservedUID::ReviewEverything, "displayEverything", false},
    {ReservedUID::ReviewPriority, "displayPriority", false},
};

// A new scene context below the engine's root, with these context properties.
QQmlContext *childContext(QQmlEngine *engine, const QList<QPair<QString, QVariant>> &properties)
{
    auto *context = new QQmlContext(engine->rootContext());
    for (const auto &property : properties)
        context->setContextProperty(property.first, property.second);
    return context;
}

// The component's object in the context, which then lives as long as the
// object; an object that is no item goes again, with the context.
QQuickItem *createdItem(QQmlComponent *component, QQmlContext *context)
{
    std::unique_ptr<QQmlContext> owned(context);
    std::unique_ptr<QObject> object(component->create(context));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item)
        return nullptr;
    object.release();
    owned.release()->setParent(item);
    return item;
}

// Takes the new item into a parent item, as object and as visual child.
void adopt(QQuickItem *child, QQuickItem *parent)
{
    child->setParent(parent);
    child->setParentItem(parent);
}
} // namespace

// Tiles.

void AIActionMapWidget::loadDashboardTilesFromSettings()
{
    _dashboardTiles = DashboardTiles::stored();
    // The default list counts as stored from its first use on.
    if (!DashboardTiles::everStored())
        DashboardTiles::store(_dashboardTiles);
}

void AIActionMapWidget::saveDashboardTilesToSettings()
{
    DashboardTiles::store(_dashboardTiles);
}

void AIActionMapWidget::dashboardTilesChanged()
{
    saveDashboardTilesToSettings();
    reloadDashboardSoon();
    emit projectDashboardSettingsChanged();
}

void AIActionMapWidget::reloadDashboardSoon()
{
    QTimer::singleShot(DashboardReloadDelayMs, this, &AIActionMapWidget::reloadDashboard);
}

bool AIActionMapWidget::dashboardContainsProject(const QString &uid) const
{
    return _dashboardTiles.contains(uid);
}

// Every change starts from the stored tiles, so that it never writes back a
// list that was not read or is out of date.
void AIActionMapWidget::addProjectToDashboard(const QString &uid, int index)
{
    loadDashboardTilesFromSettings();
    if (uid.isEmpty() || _dashboardTiles.contains(uid))
        return;
    if (index < 0 || index >= _dashboardTiles.size())
        _dashboardTiles.append(uid);
    else
        _dashboardTiles.insert(index, uid);
    dashboardTilesChanged();
}

void AIActionMapWidget::removeProjectFromDashboard(const QString &uid)
{
    loadDashboardTilesFromSettings();
    if (!_dashboardTiles.contains(uid))
        return;
    _dashboardTiles.removeAll(uid);
    dashboardTilesChanged();
}

// The first tile moved up becomes the last; a tile not shown stays away.
void AIActionMapWidget::moveDashboardProjectUp(const QString &uid)
{
    loadDashboardTilesFromSettings();
    const int position = _dashboardTiles.indexOf(uid);
    if (position < 0)
        return;
    _dashboardTiles.removeAll(uid);
    if (position == 0)
        _dashboardTiles.append(uid);
    else
        _dashboardTiles.insert(position - 1, uid);
    dashboardTilesChanged();
}

// The last tile moved down becomes the first; a tile not shown stays away.
void AIActionMapWidget::moveDashboardProjectDown(const QString &uid)
{
    loadDashboardTilesFromSettings();
    const int position = _dashboardTiles.indexOf(uid);
    if (position < 0)
        return;
    _dashboardTiles.removeAll(uid);
    if (position == _dashboardTiles.size())
        _dashboardTiles.insert(0, uid);
    else
        _dashboardTiles.insert(position + 1, uid);
    dashboardTilesChanged();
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
    QQuickItem *inspector = sceneItem(QStringLiteral("mapExtDashboardInspectorDetails"));
    if (!inspector)
        return;
    const bool stored = DashboardTiles::everStored();
    if (!stored)
        qCDebug(lcTaskView) << "LOADING DEFAULT SETTING for dashboardTiles";
    const QStringList tiles = stored ? DashboardTiles::stored() : QStringList();
    for (const TileSwitch &tile : TileSwitches)
        inspector->setProperty(tile.property, stored ? tiles.contains(tile.uid) : tile.shownByDefault);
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
    _dropTargetNode = nullptr;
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
    const double psf = pixelScaleFactor();
    // The panels' rows are made with the dashboard's setup.
    adoptNodeSetup();
    updateRowContext();
    loadDashboardTilesFromSettings();
    // The lists and the counts are asked for first and read while the
    // document takes its whole size, with every panel's frame. Each chart
    // comes in a turn of its own: a key or a frame waits for one chart at
    // most.
    for (const QString &uid : qAsConst(_dashboardTiles))
        askForDashboardTile(uid);
    for (const QString &uid : qAsConst(_dashboardTiles)) {
        addDashboardPanel(uid, _mapHeight);
        _mapHeight = int(PanelPitch * psf + _mapHeight);
    }
    _documentIsLoading = false;
    setMapSizeByMax(_mapWidth, _mapHeight, false, false);
    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
}

void AIActionMapWidget::takeDashboardStep()
{
    const auto unmade = [](const auto &chart) { return !chart->made; };
    const auto due = [](const auto &panel) { return panel->rowsDue; };
    // A panel's rows come before a chart: a list is what the user reads
    // first; the scenes of the list shown before go in the turns left over.
    if (!showDuePanelRows() && !makeNextDashboardChart())
        rows().letSparesGo(ListScenesLetGoPerStep);
    const bool listScenesLeft = rows().spareScenes() > 0;
    if (std::any_of(_dashboardPanels.cbegin(), _dashboardPanels.cend(), due))
        _dashboardStepTimer.start(0);
    else if (std::any_of(_dashboardCharts.cbegin(), _dashboardCharts.cend(), unmade))
        _dashboardStepTimer.start(chartSceneLoading() && !listScenesLeft ? ChartSceneLoadingPollMs : 0);
    else if (listScenesLeft)
        _dashboardStepTimer.start(0);
}

bool AIActionMapWidget::chartSceneLoading()
{
    QQmlComponent *component = componentForPath(_dashboardGraphCompletionPath);
    return component && component->isLoading();
}

bool AIActionMapWidget::makeNextDashboardChart()
{
    const auto next = std::find_if(_dashboardCharts.begin(), _dashboardCharts.end(),
                                   [](const auto &chart) { return !chart->made; });
    if (next == _dashboardCharts.end() || chartSceneLoading())
        return false;
    QQmlComponent *component = componentForPath(_dashboardGraphCompletionPath);
    DashboardChart &panel = **next;
    // A chart that cannot be made is not tried again.
    panel.made = true;
    auto *content = panel.frame ? panel.frame->findChild<QQuickItem *>(PanelContent) : nullptr;
    if (content && component && !component->isError()) {
        const double psf = pixelScaleFactor();
        QQmlContext *context = childContext(
            _engine, {{QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(globalsHandlerObject())},
                      {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
                      {QStringLiteral("QtWindow"),
                       QVariant::fromValue<QObject *>(_sceneRoot ? _sceneRoot->window() : nullptr)},
                      {QStringLiteral("qtPixelScaleFactor"), psf}});
        QQuickItem *chart = createdItem(component, context);
        if (!chart) {
            qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD CHART: " + component->errorString();
        } else {
            const QScopedValueRollback<bool> loading(_documentIsLoading, true);
            adopt(chart, content);
            chart->setProperty("pixelScaleFactor", psf);
            callScene(chart, "reanchor");
            for (int i = 0; i < panel.labels.size(); ++i)
                chart->setProperty(qPrintable(QStringLiteral("wLabel%1").arg(i)), panel.labels.at(i));
            panel.chart = chart;
            showChartCounts(panel);
        }
    }
    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
    return true;
}

void AIActionMapWidget::showChartCounts(const DashboardChart &panel)
{
    if (!panel.chart || !panel.counts)
        return;
    QQuickItem *chart = panel.chart;
    const DashboardCounts &counts = *panel.counts;
    chart->setProperty("openTasks", counts.open);
    chart->setProperty("completedTasks", counts.completed);
    chart->setProperty("deletedTasks", counts.deleted);
    for (int i = 0; i < counts.due.size(); ++i) {
        chart->setProperty(qPrintable(QStringLiteral("wDueTasks%1").arg(i)), counts.due.at(i));
        chart->setProperty(qPrintable(QStringLiteral("wCompletedTasks%1").arg(i)), counts.done.at(i));
    }
    callScene(chart, "reloadBarChart");
}

void AIActionMapWidget::addDashboardPanel(const QString &paneluid, int top)
{
    DashboardChart *chart = unframedChart(paneluid);
    DashboardPanel *panel = unframedPanel(paneluid);
    if (!chart && !panel) {
        askForDashboardTile(paneluid);
        chart = unframedChart(paneluid);
        panel = unframedPanel(paneluid);
    }
    QQmlComponent *component = componentForPath(_dashboardFrameComponentPath);
    if (!component)
        return;
    if (component->isError()) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD FRAME: " + paneluid + " " + component->errorString();
        return;
    }
    const double psf = pixelScaleFactor();
    QQmlContext *context = childContext(_engine, {{QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)}});
    auto *frame = createdItem(component, context);
    if (!frame) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD FRAME: " + paneluid + " "
                                             + component->errorString();
        return;
    }
    _dashboardPanelList.append(frame);
    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer")))
        adopt(frame, container);
    frame->setProperty("pixelScaleFactor", psf);
    frame->setX(PanelInset * psf);
    frame->setY(PanelInset * psf + top);
    // One width for the panels and their rows: the document's, less the insets.
    frame->setWidth(_dashboardPanelWidth - 2 * PanelInset * psf);
    frame->setHeight(PanelHeight * psf);
    frame->setProperty("uid", paneluid);

    if (chart)
        frameChart(*chart, frame);
    else if (panel)
        framePanel(*panel, frame);
}

void AIActionMapWidget::askForDashboardTile(const QString &paneluid)
{
    if (paneluid.startsWith(StatisticsPrefix))
        askForChartCounts(paneluid);
    else
        askForPanelList(paneluid);
}

namespace {
// The first of the tile's charts or panels that has no frame yet.
template<typename Tile>
Tile *unframedTile(const std::vector<std::unique_ptr<Tile>> &tiles, const QString &uid)
{
    const auto found = std::find_if(tiles.cbegin(), tiles.cend(),
                                    [&uid](const auto &tile) { return tile->uid == uid && !tile->frame; });
    return found == tiles.cend() ? nullptr : found->get();
}
} // namespace

AIActionMapWidget::DashboardChart *AIActionMapWidget::unframedChart(const QString &paneluid) const
{
    return unframedTile(_dashboardCharts, paneluid);
}

AIActionMapWidget::DashboardPanel *AIActionMapWidget::unframedPanel(const QString &paneluid) const
{
    return unframedTile(_dashboardPanels, paneluid);
}

void AIActionMapWidget::askForChartCounts(const QString &paneluid)
{
    if (!_projectModel)
        return;
    auto panel = std::make_unique<DashboardChart>();
    panel->uid = paneluid;
    const QDate today = Clock::current()->now().date();
    const bool weekly = paneluid == ReservedUID::ReviewCompletedWeekly;
    const bool daily = paneluid == ReservedUID::ReviewCompletedDaily;
    // The periods, newest last; the newest week runs from the Sunday before
    // today to the Saturday after it. Both ends belong to the period; stored
    // times count to the second.
    QVector<QPair<QDateTime, QDateTime>> periods;
    if (weekly || daily) {
        panel->title = weekly ? tr("Weekly Statistics") : tr("Daily Statistics");
        const QDate firstDay = weekly ? today.addDays(-today.dayOfWeek()) : today;
        const int step = weekly ? DaysPerWeek : 1;
        for (int i = 0; i < StatisticsPeriods; ++i) {
            const QDate from = firstDay.addDays(-step * (StatisticsPeriods - 1 - i));
            periods.append({QDateTime(from, QTime(0, 0)), QDateTime(from.addDays(step - 1), QTime(23, 59, 59))});
        }
        for (const auto &period : qAsConst(periods)) {
            const QDateTime &start = period.first;
            const QDateTime &end = period.second;
            panel->labels << (weekly ? start.toString(BarLabelFormat) + QLatin1Char('-') + end.toString(BarLabelFormat)
                                     : end.toString(BarLabelFormat));
        }
    }
    // The counts go through every task: each chart's are read on a worker
    // of their own, and the chart shows them when both are there.
    DashboardChart *shown = panel.get();
    _dashboardCharts.push_back(std::move(panel));
    // The chart's scene is compiled off this thread while the lists are read.
    if (!_componentCache.contains(_dashboardGraphCompletionPath) && _engine)
        _componentCache.insert(_dashboardGraphCompletionPath,
                               new QQmlComponent(_engine, QUrl(_dashboardGraphCompletionPath),
                                                 QQmlComponent::Asynchronous, this));
    _dashboardStepTimer.start(0);
    ++_dashboardReadsPending;
    const int generation = _dashboardGeneration;
    dashboardCountsReader(int(_dashboardCharts.size()) - 1)
        .read<DashboardCounts>(
            [periods](QSqlDatabase db) {
                DashboardCounts counts;
                counts.open = ProjectListModel::countOpenTasks(db, QDateTime(), QDateTime());
                counts.completed = ProjectListModel::countCompletedTasks(db, QDateTime(), QDateTime(), false);
                counts.deleted = ProjectListModel::countDeletedTasks(db);
                for (const auto &period : periods) {
                    counts.due << ProjectListModel::countDueTasks(db, period.first, period.second, false, true);
                    counts.done << ProjectListModel::countCompletedTasks(db, period.first, period.second, true);
                }
                return counts;
            },
            this,
            [this, shown, generation](const DashboardCounts &counts) {
                // Counts for panels let go since are of no use.
                if (generation != _dashboardGeneration)
                    return;
                --_dashboardReadsPending;
                shown->counts = counts;
                showChartCounts(*shown);
            });
}

void AIActionMapWidget::frameChart(DashboardChart &panel, QQuickItem *frame)
{
    panel.frame = frame;
    if (!panel.title.isEmpty())
        frame->setProperty("label", panel.title);
}

namespace {
BackgroundReader &readerIn(std::unique_ptr<BackgroundReader> &reader)
{
    if (!reader)
        reader = std::make_unique<BackgroundReader>(QString::fromLatin1(DBHandler::MasterConnectionName));
    return *reader;
}
} // namespace

BackgroundReader &AIActionMapWidget::dashboardCountsReader(int chart)
{
    return readerIn(_dashboardCountsReaders[chart % DashboardCountsReaders]);
}

BackgroundReader &AIActionMapWidget::dashboardListReader(int panel)
{
    return readerIn(_dashboardListReaders[panel % DashboardListReaders]);
}

void AIActionMapWidget::askForPanelList(const QString &paneluid)
{
    // The panel's own list, read in the background; it lives as long as the panel.
    auto panel = std::make_unique<DashboardPanel>();
    panel->uid = paneluid;
    panel->model = new ActionModel(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)),
                                   paneluid, ActionModel::LoadDashboardList, QString(), QDateTime(), QDateTime(), 7, 1,
                                   0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true, nullptr,
                                   ActionModel::LoadTime::Later);
    panel->rows = std::make_unique<RowsOnShow>(panelRowOwner(*panel));
    panel->rows->setLayout(&RowLayouts::placePanelRows, RowsOnShow::Arrangement::List, panelRowMetrics());
    panel->rows->resetHeights(_nodeHeight);
    DashboardPanel *shown = panel.get();
    ActionModel *model = shown->model;
    _dashboardPanels.push_back(std::move(panel));
    // The panel shows the list's first rows as soon as they are in, and
    // takes its records once more when the whole list is: the parts that
    // come between lie below what the panel shows. The panel's rows are the
    // receiver: a panel let go hears nothing of its list.
    QObject *receiver = shown->rows.get();
    connect(model, &ActionModel::firstRowsLoaded, receiver, [this, shown] { panelRowsDue(*shown); });
    connect(model, &ActionModel::loaded, receiver, [this, shown] { panelRowsDue(*shown); });
    connect(model, &QAbstractItemModel::modelReset, receiver, [this, shown] {
        if (!shown->model->isLoading())
            panelRowsDue(*shown);
    });
    model->loadInBackground(dashboardListReader(int(_dashboardPanels.size()) - 1));
}

void AIActionMapWidget::framePanel(DashboardPanel &panel, QQuickItem *frame)
{
    panel.frame = frame;
    frame->setProperty("label", panel.model->getProjectNameForProjectUID(panel.uid, true));
    panel.content = frame->findChild<QQuickItem *>(PanelContent);
}

AIActionMapWidget::DashboardPanel::~DashboardPanel()
{
    rows.reset();
    delete model.data();
}

void AIActionMapWidget::panelRowsDue(DashboardPanel &panel)
{
    panel.rowsDue = true;
    _dashboardStepTimer.start(0);
}

bool AIActionMapWidget::showDuePanelRows()
{
    const auto next = std::find_if(_dashboardPanels.begin(), _dashboardPanels.end(),
                                   [](const auto &panel) { return panel->rowsDue; });
    if (next == _dashboardPanels.end())
        return false;
    (*next)->rowsDue = false;
    showPanelRows(**next);
    return true;
}

void AIActionMapWidget::showPanelRows(DashboardPanel &panel)
{
    if (!panel.model || !panel.content)
        return;
    RowRecords::Walk walk = recordWalk();
    walk.topLevelOnly = true;
    // The panel's own row has no scene of its own to show.
    RowRecord root;
    root.uid = panel.model->selectedProjectUID();
    root.projectUID = root.uid;
    root.type = QStringLiteral("C");
    root.index = panel.model->index(-1, 0);
    root.place = QRect(0, 1, 0, 0);
    panel.rows->rebuild(*panel.model, root, walk);
    panel.rows->place();
    panel.rows->show();
}

RowMetrics AIActionMapWidget::panelRowMetrics() const
{
    RowMetrics metrics = rowMetrics();
    metrics.nodeWidth = int(_dashboardPanelWidth - pixelScaleFactor() * PanelRowInset);
    return metrics;
}

RowsOnShow::Owner AIActionMapWidget::panelRowOwner(DashboardPanel &panel)
{
    RowsOnShow::Owner owner = rowOwner();
    // The rows live as long as their panel, whose content comes with its frame.
    const DashboardPanel *shown = &panel;
    owner.createRow = [this, shown](quint64 kind) -> QQuickItem * {
        QQuickItem *content = shown->content;
        QQuickItem *scene = content ? createRowScene(kind) : nullptr;
        if (scene) {
            scene->setParent(content);
            scene->setParentItem(content);
        }
        return scene;
    };
    owner.bindRow = [this](QQuickItem *scene, const RowRecord &record, bool fresh) {
        // A panel shows no subtasks.
        RowRecord shown = record;
        shown.hasChildren = false;
        shown.collapsed = false;
        bindRowScene(scene, shown, fresh);
        scene->setVisible(true);
    };
    owner.placeRow = [this](QQuickItem *scene, const RowRecord &record) {
        const double psf = pixelScaleFactor();
        scene->setX(psf);
        scene->setY(record.place.y());
        scene->setWidth(_dashboardPanelWidth - psf * PanelRowInset);
    };
    // The rows a panel shows lie inside it: the panel does not scroll, and
    // the rows below its edge are cut off.
    owner.viewport = [shown] {
        const QQuickItem *content = shown->content;
        return content ? QRectF(0, 0, content->width(), content->height()) : QRectF();
    };
    owner.scrolls = false;
    // The panel's own row has no scene to show.
    owner.showsRoot = false;
    owner.createLine = nullptr;
    owner.placeLine = nullptr;
    owner.scrollToTop = nullptr;
    owner.sizeChanged = nullptr;
    return owner;
}

QList<QQuickItem *> AIActionMapWidget::panelRowScenes() const
{
    QList<QQuickItem *> scenes;
    for (const QPointer<QQuickItem> &node : _panelRows) {
        if (node)
            scenes << node;
    }
    for (const auto &panel : _dashboardPanels) {
        for (QQuickItem *scene : panel->rows->rowScenes()) {
            if (scene->isVisible())
                scenes << scene;
        }
    }
    return scenes;
}
