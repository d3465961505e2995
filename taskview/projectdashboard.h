#pragma once

#include "retiredscenes.h"
#include "rows/rowsonshow.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

class ActionModel;
class BackgroundReader;
class QAbstractItemModel;
class QQuickItem;
class SceneComponents;
class TaskViewSceneAccess;
class TaskViewSceneMetrics;

// What the dashboard asks of the task view it shows in: the row scenes its
// panels share with the view's rows, how the view reads and lays out rows,
// the width of its document, and the dashboard's rebuild.
class DashboardView
{
public:
    virtual ~DashboardView() = default;

    // How the view's row scenes are told apart, parked, measured and read;
    // a panel binds and places its rows itself.
    virtual RowsOnShow::Owner rowOwner() = 0;
    virtual void bindRow(QQuickItem *scene, const RowRecord &record, bool fresh) = 0;
    // A row scene of that kind, a spare of the view's rows when there is one; null when none can be made.
    virtual QQuickItem *takeRowScene(quint64 kind) = 0;
    // A panel's row scene goes back to the view's spares.
    virtual void keepSpareRowScene(QQuickItem *scene, quint64 kind) = 0;
    virtual void letSpareRowScenesGo(int count) = 0;
    virtual int spareRowScenes() const = 0;
    virtual RowRecords::Walk recordWalk() const = 0;
    virtual RowMetrics rowMetrics() const = 0;
    // The width the document shows, which the panels take.
    virtual int panelWidth() const = 0;
    // The part of the document the view shows, in the panels' coordinates;
    // empty when there is no view to ask.
    virtual QRectF shownArea() const = 0;
    // The library's models exist (the scene has been set up).
    virtual bool libraryReady() const = 0;
    // A chart joining the scene while the document counts as loading resizes nothing.
    virtual bool documentIsLoading() const = 0;
    virtual void setDocumentIsLoading(bool loading) = 0;
    // Builds the dashboard again, when it is still shown.
    virtual void reloadDashboard() = 0;
};

// The task view's project dashboard: the ordered tiles kept in the settings,
// and the panels that show them, charts of completion counts or the rows of
// a list. Each tile's counts or list are read off the GUI thread; the panels
// are filled one step a turn. The task view owns it and keeps the calls the
// scenes make; the panels' scenes call `sceneHandler` as their QtHandler.
class ProjectDashboard : public QObject
{
    Q_OBJECT

public:
    ProjectDashboard(std::unique_ptr<DashboardView> view, TaskViewSceneAccess &scene,
                     const TaskViewSceneMetrics &metrics, SceneComponents &components, QObject &sceneHandler);
    ~ProjectDashboard() override;

    // The tiles in order: lists, projects and statistics. Every change
    // starts from the stored tiles, so that it never writes back a list that
    // was not read or is out of date.
    const QStringList &tiles() const { return m_tiles; }
    void loadTilesFromSettings();
    void addTile(const QString &uid, int index);
    void removeTile(const QString &uid);
    // The first tile moved up becomes the last, the last moved down the first.
    void moveTileUp(const QString &uid);
    void moveTileDown(const QString &uid);
    // The dashboard is built again a moment later, when it is still shown.
    void reloadSoon();
    // Sets each reserved tile's switch of the dashboard settings inspector.
    static void loadTileSwitches(QQuickItem *inspector);

    // Builds a panel for every tile of the stored list below each other,
    // from the top of the document; their height.
    int buildPanels();
    // A panel for the tile at `top`, its counts or list asked for now unless
    // they were.
    void addPanel(const QString &uid, int top);
    // Every panel leaves the scene; what they still read is of no use.
    void retirePanels();
    // The panels take the document's new width.
    void resizePanels(int panelWidth);
    // Panels still wait for their counts, their charts, their lists or their rows.
    bool pending() const;
    // Panels inside the area of the document still wait for their charts,
    // their lists' first rows or the scenes of the rows they show.
    bool pendingWithin(const QRectF &area) const;
    // The model is a panel's list: compared, never read.
    bool holdsModel(const QAbstractItemModel *model) const;
    // The task's row in the first panel's list that holds it; none when no panel does.
    QModelIndex rowOfTask(const QString &uid) const;
    // The visible row scenes of the task panels.
    QList<QQuickItem *> rowScenes() const;

signals:
    // The stored tiles changed here.
    void tilesChanged();

private:
    // A task panel: its list, read in the background, and its rows, with
    // scenes for those inside the panel only.
    struct Panel
    {
        // Its list goes with it, and with the list a read still under way.
        ~Panel();

        // The tile it shows; its frame and content come after its list is asked for.
        QString uid;
        QPointer<QQuickItem> frame;
        QPointer<QQuickItem> content;
        QPointer<ActionModel> model;
        std::unique_ptr<RowsOnShow> rows;
        // Its list came in (or changed) and its rows are still to be shown.
        bool rowsDue = false;
    };
    // A chart panel: its counts are asked for with the panel, its chart is
    // made in a later turn; the counts show in the chart once the chart, its
    // periods' counts and the totals every chart shows are there.
    struct Totals
    {
        int open = 0;
        int completed = 0;
        int deleted = 0;
    };
    struct PeriodCounts
    {
        QVector<int> due;
        QVector<int> done;
    };
    struct Chart
    {
        // The tile it shows and its title; its frame comes after its counts are asked for.
        QString uid;
        QString title;
        QPointer<QQuickItem> frame;
        QPointer<QQuickItem> chart;
        bool made = false;
        // The bars' labels, oldest first.
        QStringList labels;
        std::optional<PeriodCounts> periods;
    };

    void storeTiles();
    // Saves the tiles, rebuilds the dashboard shortly and tells the menu.
    void changeTiles();
    // What a tile shows is asked for before its frame is made, so that it is
    // read while the frames are: a chart's counts or a panel's list.
    void askForTile(const QString &uid);
    void askForChartCounts(const QString &uid);
    // The totals every chart shows, read once for the charts of this generation.
    void askForTotals();
    void askForPanelList(const QString &uid);
    // The chart or panel asked for the tile with no frame yet; null when none.
    Chart *unframedChart(const QString &uid) const;
    Panel *unframedPanel(const QString &uid) const;
    void frameChart(Chart &chart, QQuickItem *frame);
    void framePanel(Panel &panel, QQuickItem *frame);
    // After the panels' frames, one step a turn: the rows of a panel whose
    // list came in (lists that come in together would otherwise hold the
    // turn for all of them) or a chart still to be made, the upper first.
    void takeStep();
    void panelRowsDue(Panel &panel);
    bool showDuePanelRows();
    // The next chart to make lies above the next panel whose rows are due.
    bool chartComesFirst() const;
    // False when no chart could be made now.
    bool makeNextChart();
    // The charts inside the area that can be made now are, in this turn.
    void makeChartsWithin(const QRectF &area);
    void makeChart(Chart &chart);
    // The charts' scene is still being compiled (off this thread).
    bool chartSceneLoading() const;
    void showChartCounts(const Chart &chart);
    RowsOnShow::Owner panelRowOwner(Panel &panel);
    RowMetrics panelRowMetrics() const;
    // Records for the panel's rows from its model, and scenes for those it shows.
    void showPanelRows(Panel &panel);
    // The counts' reader of the chart, and the lists' reader of the task
    // panel, of that number; the totals have a reader of their own.
    BackgroundReader &countsReader(int chart);
    BackgroundReader &totalsReader();
    BackgroundReader &listReader(int panel);

    std::unique_ptr<DashboardView> m_view;
    TaskViewSceneAccess &m_scene;
    const TaskViewSceneMetrics &m_metrics;
    SceneComponents &m_components;
    QObject &m_sceneHandler;
    QStringList m_tiles;
    // The frames of every panel, in the scene's container.
    QList<QQuickItem *> m_frames;
    std::vector<std::unique_ptr<Panel>> m_panels;
    std::vector<std::unique_ptr<Chart>> m_charts;
    // Read the panels' lists, and apart from them the charts' counts and
    // their totals (which go through every task), off this thread: the
    // lists never wait for the counts, nor the first panels' lists for the
    // others', nor one chart's counts for the other's or for the totals.
    static constexpr int ListReaders = 3;
    static constexpr int CountsReaders = 2;
    std::unique_ptr<BackgroundReader> m_countsReaders[CountsReaders];
    std::unique_ptr<BackgroundReader> m_totalsReader;
    std::unique_ptr<BackgroundReader> m_listReaders[ListReaders];
    std::optional<Totals> m_totals;
    bool m_totalsAsked = false;
    // Chart counts and totals asked for and not in yet, for the panels of this generation.
    int m_readsPending = 0;
    int m_generation = 0;
    QTimer m_stepTimer;
    // A panel's rows were still bound in slices at the step before.
    bool m_panelRowsSlicing = false;
    // The frames of panels gone, deleted in turns of their own.
    RetiredScenes m_retiredFrames;
    // The default tiles are to be stored.
    QTimer m_defaultTilesStore;
};
