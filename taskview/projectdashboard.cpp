#include "projectdashboard.h"


#include "actionmodel.h"
#include "backgroundreader.h"
#include "clock.h"
#include "dashboardtiles.h"
#include "dbhandler.h"
#include "pixelscale.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "scenecomponents.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <limits>
#include <memory>
#include <utility>

namespace {
// A change of the tiles reaches the screen a moment later, so that the
// header button asking for it is not destroyed while its handler runs.
constexpr int ReloadDelayMs = 50;

// The default tiles are stored this long after their first use: the whole
// settings file is written, which would hold up the first panels.
constexpr int DefaultTilesStoreDelayMs = 1000;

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

// The component's object in the context, with these properties from the
// start, which then lives as long as the object; an object that is no item
// goes again, with the context.
QQuickItem *createdItem(QQmlComponent *component, QQmlContext *context, const QVariantMap &initial = {})
{
    std::unique_ptr<QQmlContext> owned(context);
    std::unique_ptr<QObject> object(component->createWithInitialProperties(initial, context));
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

ProjectDashboard::ProjectDashboard(std::unique_ptr<DashboardView> view, TaskViewSceneAccess &scene,
                                   const TaskViewSceneMetrics &metrics, SceneComponents &components,
                                   QObject &sceneHandler)
    : m_view(std::move(view))
    , m_scene(scene)
    , m_metrics(metrics)
    , m_components(components)
    , m_sceneHandler(sceneHandler)
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &ProjectDashboard::takeStep);
    m_defaultTilesStore.setSingleShot(true);
    m_defaultTilesStore.setInterval(DefaultTilesStoreDelayMs);
    connect(&m_defaultTilesStore, &QTimer::timeout, this, [] {
        // Tiles stored since (by a change) are not written again.
        if (!DashboardTiles::everStored())
            DashboardTiles::store(DashboardTiles::stored());
    });
}

ProjectDashboard::~ProjectDashboard() = default;

// Tiles.

void ProjectDashboard::loadTilesFromSettings()
{
    m_tiles = DashboardTiles::stored();
    // The default list counts as stored from its first use on.
    if (!DashboardTiles::everStored() && !m_defaultTilesStore.isActive())
        m_defaultTilesStore.start();
}

void ProjectDashboard::storeTiles()
{
    DashboardTiles::store(m_tiles);
}

void ProjectDashboard::changeTiles()
{
    storeTiles();
    reloadSoon();
    emit tilesChanged();
}

void ProjectDashboard::reloadSoon()
{
    QTimer::singleShot(ReloadDelayMs, this, [this] { m_view->reloadDashboard(); });
}

void ProjectDashboard::addTile(const QString &uid, int index)
{
    loadTilesFromSettings();
    if (uid.isEmpty() || m_tiles.contains(uid))
        return;
    if (index < 0 || index >= m_tiles.size())
        m_tiles.append(uid);
    else
        m_tiles.insert(index, uid);
    changeTiles();
}

void ProjectDashboard::removeTile(const QString &uid)
{
    loadTilesFromSettings();
    if (!m_tiles.contains(uid))
        return;
    m_tiles.removeAll(uid);
    changeTiles();
}

// A tile not shown stays away.
void ProjectDashboard::moveTileUp(const QString &uid)
{
    loadTilesFromSettings();
    const int position = m_tiles.indexOf(uid);
    if (position < 0)
        return;
    m_tiles.removeAll(uid);
    if (position == 0)
        m_tiles.append(uid);
    else
        m_tiles.insert(position - 1, uid);
    changeTiles();
}

void ProjectDashboard::moveTileDown(const QString &uid)
{
    loadTilesFromSettings();
    const int position = m_tiles.indexOf(uid);
    if (position < 0)
        return;
    m_tiles.removeAll(uid);
    if (position == m_tiles.size())
        m_tiles.insert(0, uid);
    else
        m_tiles.insert(position + 1, uid);
    changeTiles();
}

void ProjectDashboard::loadTileSwitches(QQuickItem *inspector)
{
    const bool stored = DashboardTiles::everStored();
    if (!stored)
        qCDebug(lcTaskView) << "LOADING DEFAULT SETTING for dashboardTiles";
    const QStringList tiles = stored ? DashboardTiles::stored() : QStringList();
    for (const TileSwitch &tile : TileSwitches)
        inspector->setProperty(tile.property, stored ? tiles.contains(tile.uid) : tile.shownByDefault);
}

// Panels.

int ProjectDashboard::buildPanels()
{
    loadTilesFromSettings();
    // The lists and the counts are asked for first and read while the
    // document takes its whole size, with every panel's frame.
    for (const QString &uid : qAsConst(m_tiles))
        askForTile(uid);
    const double psf = pixelScaleFactor();
    int height = 0;
    for (const QString &uid : qAsConst(m_tiles)) {
        addPanel(uid, height);
        height = int(PanelPitch * psf + height);
    }
    // The charts the view shows (a few milliseconds each) come with the
    // frames, so that the frame after this turn shows them; made a turn
    // each, every one waited for the frame before it to be drawn. Those
    // below the view come a step a turn.
    makeChartsWithin(m_view->shownArea());
    return height;
}

void ProjectDashboard::retirePanels()
{
    // The panels' row scenes go back to the view's spares, for the next
    // build's panels; the rest of each panel goes with it, its list too.
    QQuickItem *container = m_scene.sceneItem(QStringLiteral("mapContainer"));
    for (const auto &panel : m_panels) {
        if (container && panel->frame && panel->frame->parentItem() == container)
            panel->rows->handRowScenesOver([this, container](QQuickItem *scene, quint64 kind) {
                adopt(scene, container);
                m_view->keepSpareRowScene(scene, kind);
            });
    }
    m_panels.clear();
    m_charts.clear();
    m_stepTimer.stop();
    m_readsPending = 0;
    m_totals.reset();
    m_totalsAsked = false;
    ++m_generation;
    for (QQuickItem *frame : qAsConst(m_frames))
        m_retiredFrames.retire(frame);
    m_frames.clear();
}

void ProjectDashboard::resizePanels(int panelWidth)
{
    for (QQuickItem *frame : qAsConst(m_frames)) {
        if (frame)
            frame->setWidth(panelWidth);
    }
    for (const auto &panel : m_panels) {
        panel->rows->setLayout(&RowLayouts::placePanelRows, RowsOnShow::Arrangement::List, panelRowMetrics());
        panel->rows->place();
        panel->rows->show();
    }
}

bool ProjectDashboard::pending() const
{
    return m_readsPending > 0
        || std::any_of(m_charts.cbegin(), m_charts.cend(), [](const auto &chart) { return !chart->made; })
        || std::any_of(m_panels.cbegin(), m_panels.cend(), [](const auto &panel) {
               return (panel->model && panel->model->isLoading()) || panel->rowsDue || panel->rows->pending();
           });
}

bool ProjectDashboard::holdsModel(const QAbstractItemModel *model) const
{
    return std::any_of(m_panels.cbegin(), m_panels.cend(),
                       [model](const auto &panel) { return panel->model.data() == model; });
}

QModelIndex ProjectDashboard::rowOfTask(const QString &uid) const
{
    for (const auto &panel : m_panels) {
        const QModelIndex row = panel->model ? panel->model->indexForUID(uid, QString()) : QModelIndex();
        if (row.isValid())
            return row;
    }
    return QModelIndex();
}

QList<QQuickItem *> ProjectDashboard::rowScenes() const
{
    QList<QQuickItem *> scenes;
    for (const auto &panel : m_panels) {
        for (QQuickItem *scene : panel->rows->rowScenes()) {
            if (scene->isVisible())
                scenes << scene;
        }
    }
    return scenes;
}

void ProjectDashboard::takeStep()
{
    // A panel's rows still bound a slice a turn have the turn to themselves,
    // the last slice's included (it may come due in the turn before this
    // step's): a step beside a slice would double the turn.
    const bool slicing =
        std::any_of(m_panels.cbegin(), m_panels.cend(), [](const auto &panel) { return panel->rows->pending(); });
    if (std::exchange(m_panelRowsSlicing, slicing) || slicing) {
        m_stepTimer.start(0);
        return;
    }
    const auto unmade = [](const auto &chart) { return !chart->made; };
    const auto due = [](const auto &panel) { return panel->rowsDue; };
    // The panels are filled in the order they are placed, the top first: the
    // user reads the view's panels, and those below it come after them. Of a
    // chart and a panel's rows at the same place the rows come first. The
    // scenes of the list shown before go in the turns left over; spares are
    // kept for the panels whose lists are still read.
    const bool listsRead = std::none_of(m_panels.cbegin(), m_panels.cend(), [](const auto &panel) {
        return panel->model && panel->model->isLoading();
    });
    const bool shownRows = !chartComesFirst() && showDuePanelRows();
    if (!shownRows && !makeNextChart() && listsRead)
        m_view->letSpareRowScenesGo(ListScenesLetGoPerStep);
    // The panel whose first slice this step bound is slicing from now on:
    // its last slice may come due in the same turn as the next step.
    m_panelRowsSlicing = shownRows && std::any_of(m_panels.cbegin(), m_panels.cend(),
                                                  [](const auto &panel) { return panel->rows->pending(); });
    const bool listScenesLeft = listsRead && m_view->spareRowScenes() > 0;
    if (std::any_of(m_panels.cbegin(), m_panels.cend(), due))
        m_stepTimer.start(0);
    else if (std::any_of(m_charts.cbegin(), m_charts.cend(), unmade))
        m_stepTimer.start(chartSceneLoading() && !listScenesLeft ? ChartSceneLoadingPollMs : 0);
    else if (listScenesLeft)
        m_stepTimer.start(0);
}

namespace {
// Where a panel lies in the document; one without a frame yet lies below every other.
double placeOf(const QQuickItem *frame)
{
    return frame ? frame->y() : std::numeric_limits<double>::max();
}
} // namespace

bool ProjectDashboard::chartComesFirst() const
{
    const auto chart = std::find_if(m_charts.cbegin(), m_charts.cend(), [](const auto &each) { return !each->made; });
    const auto panel = std::find_if(m_panels.cbegin(), m_panels.cend(), [](const auto &each) { return each->rowsDue; });
    return chart != m_charts.cend() && panel != m_panels.cend() && !chartSceneLoading()
           && placeOf((*chart)->frame) < placeOf((*panel)->frame);
}

namespace {
// The panel's frame lies inside the area, in part at least.
bool liesWithin(const QQuickItem *frame, const QRectF &area)
{
    return frame && area.intersects(QRectF(frame->x(), frame->y(), frame->width(), frame->height()));
}
} // namespace

bool ProjectDashboard::pendingWithin(const QRectF &area) const
{
    const auto inside = [&area](const QQuickItem *frame) { return liesWithin(frame, area); };
    return std::any_of(m_charts.cbegin(), m_charts.cend(),
                       [&inside](const auto &chart) { return inside(chart->frame) && !chart->made; })
        // A panel shows its list's first rows as they come: the rest of a
        // long list, still read, lies below what the panel shows.
        || std::any_of(m_panels.cbegin(), m_panels.cend(), [&inside](const auto &panel) {
               const bool noRowsIn = panel->model && panel->model->isLoading() && panel->model->rowCount() == 0;
               return inside(panel->frame) && (noRowsIn || panel->rowsDue || panel->rows->pending());
           });
}

bool ProjectDashboard::chartSceneLoading() const
{
    QQmlComponent *component = m_components.component(m_scene.engine(), m_components.dashboardChartScene());
    return component && component->isLoading();
}

bool ProjectDashboard::makeNextChart()
{
    const auto next = std::find_if(m_charts.begin(), m_charts.end(), [](const auto &chart) { return !chart->made; });
    if (next == m_charts.end() || chartSceneLoading())
        return false;
    makeChart(**next);
    return true;
}

void ProjectDashboard::makeChartsWithin(const QRectF &area)
{
    for (const auto &chart : m_charts) {
        if (!chart->made && liesWithin(chart->frame, area) && !chartSceneLoading())
            makeChart(*chart);
    }
}

void ProjectDashboard::makeChart(Chart &panel)
{
    QQmlComponent *component = m_components.component(m_scene.engine(), m_components.dashboardChartScene());
    // A chart that cannot be made is not tried again.
    panel.made = true;
    auto *content = panel.frame ? panel.frame->findChild<QQuickItem *>(PanelContent) : nullptr;
    QQuickItem *sceneRoot = m_scene.sceneRoot();
    if (content && component && !component->isError()) {
        const double psf = pixelScaleFactor();
        QQmlContext *context = childContext(
            m_scene.engine(), {{QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(m_scene.globalsHandlerObject())},
                               {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_sceneHandler)},
                             {QStringLiteral("QtWindow"),
                              QVariant::fromValue<QObject *>(sceneRoot ? sceneRoot->window() : nullptr)},
                             {QStringLiteral("qtPixelScaleFactor"), psf}});
        // Made while its counts may still be read, it is given its labels
        // from the start: each value written after runs its bindings again.
        QVariantMap labels{{QStringLiteral("pixelScaleFactor"), psf}};
        for (int i = 0; i < panel.labels.size(); ++i)
            labels.insert(QStringLiteral("wLabel%1").arg(i), panel.labels.at(i));
        QQuickItem *chart = createdItem(component, context, labels);
        if (!chart) {
            qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD CHART: " + component->errorString();
        } else {
            const bool wasLoading = m_view->documentIsLoading();
            m_view->setDocumentIsLoading(true);
            adopt(chart, content);
            TaskViewSceneAccess::callScene(chart, "reanchor");
            panel.chart = chart;
            showChartCounts(panel);
            m_view->setDocumentIsLoading(wasLoading);
        }
    }
    if (sceneRoot) {
        sceneRoot->update();
        sceneRoot->polish();
    }
}

void ProjectDashboard::showChartCounts(const Chart &panel)
{
    if (!panel.chart || !panel.periods || !m_totals)
        return;
    QQuickItem *chart = panel.chart;
    chart->setProperty("openTasks", m_totals->open);
    chart->setProperty("completedTasks", m_totals->completed);
    chart->setProperty("deletedTasks", m_totals->deleted);
    const PeriodCounts &counts = *panel.periods;
    for (int i = 0; i < counts.due.size(); ++i) {
        chart->setProperty(qPrintable(QStringLiteral("wDueTasks%1").arg(i)), counts.due.at(i));
        chart->setProperty(qPrintable(QStringLiteral("wCompletedTasks%1").arg(i)), counts.done.at(i));
    }
    TaskViewSceneAccess::callScene(chart, "reloadBarChart");
}

void ProjectDashboard::addPanel(const QString &paneluid, int top)
{
    Chart *chart = unframedChart(paneluid);
    Panel *panel = unframedPanel(paneluid);
    if (!chart && !panel) {
        askForTile(paneluid);
        chart = unframedChart(paneluid);
        panel = unframedPanel(paneluid);
    }
    QQmlComponent *component = m_components.component(m_scene.engine(), m_components.dashboardFrameScene());
    if (!component)
        return;
    if (component->isError()) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD FRAME: " + paneluid + " " + component->errorString();
        return;
    }
    const double psf = pixelScaleFactor();
    QQmlContext *context =
        childContext(m_scene.engine(), {{QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_sceneHandler)}});
    auto *frame = createdItem(component, context);
    if (!frame) {
        qCDebug(lcTaskView).noquote() << "ERROR CREATING DASHBOARD FRAME: " + paneluid + " "
                                             + component->errorString();
        return;
    }
    m_frames.append(frame);
    if (QQuickItem *container = m_scene.sceneItem(QStringLiteral("mapContainer")))
        adopt(frame, container);
    frame->setProperty("pixelScaleFactor", psf);
    frame->setX(PanelInset * psf);
    frame->setY(PanelInset * psf + top);
    // One width for the panels and their rows: the document's, less the insets.
    frame->setWidth(m_view->panelWidth() - 2 * PanelInset * psf);
    frame->setHeight(PanelHeight * psf);
    frame->setProperty("uid", paneluid);

    if (chart)
        frameChart(*chart, frame);
    else if (panel)
        framePanel(*panel, frame);
}

void ProjectDashboard::askForTile(const QString &paneluid)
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

ProjectDashboard::Chart *ProjectDashboard::unframedChart(const QString &paneluid) const
{
    return unframedTile(m_charts, paneluid);
}

ProjectDashboard::Panel *ProjectDashboard::unframedPanel(const QString &paneluid) const
{
    return unframedTile(m_panels, paneluid);
}

void ProjectDashboard::askForChartCounts(const QString &paneluid)
{
    if (!m_view->libraryReady())
        return;
    auto panel = std::make_unique<Chart>();
    panel->uid = paneluid;
    const QDate today = Clock::current()->now().date();
    const bool weekly = paneluid == ReservedUID::ReviewCompletedWeekly;
    const bool daily = paneluid == ReservedUID::ReviewCompletedDaily;
    // The periods, newest last; the newest week runs from the Sunday before
    // today to the Saturday after it. Both ends belong to the period; stored
    // times count to the second.
    QVector<QPair<QDateTime, QDateTime>> periods;
    if (weekly || daily) {
        // Translated in the task view's context, where the charts' titles have always been.
        panel->title = weekly ? QCoreApplication::translate("AIActionMapWidget", "Weekly Statistics")
                              : QCoreApplication::translate("AIActionMapWidget", "Daily Statistics");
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
    // The totals go through every task, the periods' counts through those
    // of their dates: the totals are read once, each chart's periods on a
    // worker of their own.
    askForTotals();
    Chart *shown = panel.get();
    m_charts.push_back(std::move(panel));
    // The chart's scene is compiled off this thread while the lists are read.
    m_components.compileInBackground(m_scene.engine(), m_components.dashboardChartScene());
    m_stepTimer.start(0);
    ++m_readsPending;
    const int generation = m_generation;
    countsReader(int(m_charts.size()) - 1)
        .read<PeriodCounts>(
            [periods](QSqlDatabase db) {
                PeriodCounts counts;
                for (const auto &period : periods) {
                    counts.due << ProjectListModel::countDueTasks(db, period.first, period.second, false, true);
                    counts.done << ProjectListModel::countCompletedTasks(db, period.first, period.second, true);
                }
                return counts;
            },
            this,
            [this, shown, generation](const PeriodCounts &counts) {
                // Counts for panels let go since are of no use.
                if (generation != m_generation)
                    return;
                --m_readsPending;
                shown->periods = counts;
                showChartCounts(*shown);
            });
}

void ProjectDashboard::askForTotals()
{
    if (std::exchange(m_totalsAsked, true))
        return;
    ++m_readsPending;
    const int generation = m_generation;
    totalsReader().read<Totals>(
        [](QSqlDatabase db) {
            Totals totals;
            totals.open = ProjectListModel::countOpenTasks(db, QDateTime(), QDateTime());
            totals.completed = ProjectListModel::countCompletedTasks(db, QDateTime(), QDateTime(), false);
            totals.deleted = ProjectListModel::countDeletedTasks(db);
            return totals;
        },
        this,
        [this, generation](const Totals &totals) {
            if (generation != m_generation)
                return;
            --m_readsPending;
            m_totals = totals;
            for (const auto &chart : m_charts)
                showChartCounts(*chart);
        });
}

void ProjectDashboard::frameChart(Chart &panel, QQuickItem *frame)
{
    panel.frame = frame;
    if (!panel.title.isEmpty())
        frame->setProperty("label", panel.title);
}

namespace {
BackgroundReader &readerIn(std::unique_ptr<BackgroundReader> &reader)
{
    if (!reader) {
        reader = std::make_unique<BackgroundReader>(QString::fromLatin1(DBHandler::MasterConnectionName));
        // The readers start while the panels' frames and charts are made:
        // on two processors six readers at once took three quarters of the
        // window's thread's time.
        reader->readBehindOtherThreads();
    }
    return *reader;
}
} // namespace

BackgroundReader &ProjectDashboard::countsReader(int chart)
{
    return readerIn(m_countsReaders[chart % CountsReaders]);
}

BackgroundReader &ProjectDashboard::totalsReader()
{
    return readerIn(m_totalsReader);
}

BackgroundReader &ProjectDashboard::listReader(int panel)
{
    return readerIn(m_listReaders[panel % ListReaders]);
}

void ProjectDashboard::askForPanelList(const QString &paneluid)
{
    // The panel's own list, read in the background; it lives as long as the panel.
    auto panel = std::make_unique<Panel>();
    panel->uid = paneluid;
    panel->model = new ActionModel(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)),
                                   paneluid, ActionModel::LoadDashboardList, QString(), QDateTime(), QDateTime(), 7, 1,
                                   0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true, nullptr,
                                   ActionModel::LoadTime::Later);
    panel->rows = std::make_unique<RowsOnShow>(panelRowOwner(*panel));
    panel->rows->setLayout(&RowLayouts::placePanelRows, RowsOnShow::Arrangement::List, panelRowMetrics());
    panel->rows->resetHeights(m_metrics.nodeHeight());
    Panel *shown = panel.get();
    ActionModel *model = shown->model;
    m_panels.push_back(std::move(panel));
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
    // A row taken out of the list (its task deleted from the panel) moves
    // the rows below it: the records are built again at once.
    connect(model, &QAbstractItemModel::rowsRemoved, receiver, [this, shown] { showPanelRows(*shown); });
    model->loadInBackground(listReader(int(m_panels.size()) - 1));
}

void ProjectDashboard::framePanel(Panel &panel, QQuickItem *frame)
{
    panel.frame = frame;
    frame->setProperty("label", panel.model->getProjectNameForProjectUID(panel.uid, true));
    panel.content = frame->findChild<QQuickItem *>(PanelContent);
}

ProjectDashboard::Panel::~Panel()
{
    rows.reset();
    delete model.data();
}

void ProjectDashboard::panelRowsDue(Panel &panel)
{
    panel.rowsDue = true;
    m_stepTimer.start(0);
}

bool ProjectDashboard::showDuePanelRows()
{
    const auto next =
        std::find_if(m_panels.begin(), m_panels.end(), [](const auto &panel) { return panel->rowsDue; });
    if (next == m_panels.end())
        return false;
    (*next)->rowsDue = false;
    showPanelRows(**next);
    return true;
}

void ProjectDashboard::showPanelRows(Panel &panel)
{
    if (!panel.model || !panel.content)
        return;
    RowRecords::Walk walk = m_view->recordWalk();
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

RowMetrics ProjectDashboard::panelRowMetrics() const
{
    RowMetrics metrics = m_view->rowMetrics();
    metrics.nodeWidth = int(m_view->panelWidth() - pixelScaleFactor() * PanelRowInset);
    return metrics;
}

RowsOnShow::Owner ProjectDashboard::panelRowOwner(Panel &panel)
{
    RowsOnShow::Owner owner = m_view->rowOwner();
    // The rows live as long as their panel, whose content comes with its frame.
    const Panel *shown = &panel;
    DashboardView *view = m_view.get();
    // A row takes a spare scene of the view first (those of the panels let
    // go by the build before): a new scene, with all its parts, costs many
    // binds.
    owner.createRow = [view, shown](quint64 kind) -> QQuickItem * {
        QQuickItem *content = shown->content;
        if (!content)
            return nullptr;
        QQuickItem *scene = view->takeRowScene(kind);
        if (scene)
            adopt(scene, content);
        return scene;
    };
    owner.bindRow = [view](QQuickItem *scene, const RowRecord &record, bool fresh) {
        // A panel shows no subtasks.
        RowRecord shown = record;
        shown.hasChildren = false;
        shown.collapsed = false;
        view->bindRow(scene, shown, fresh);
        scene->setVisible(true);
    };
    owner.placeRow = [view](QQuickItem *scene, const RowRecord &record) {
        const double psf = pixelScaleFactor();
        scene->setX(psf);
        scene->setY(record.place.y());
        scene->setWidth(view->panelWidth() - psf * PanelRowInset);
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
