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

class AIActionMapWidget;
class ActionModel;
class BackgroundReader;
class QAbstractItemModel;
class QQuickItem;

// The task view's project dashboard: the ordered tiles kept in the settings,
// and the panels that show them, charts of completion counts or the rows of
// a list. Each tile's counts or list are read off the GUI thread; the panels
// are filled one step a turn. The task view owns it and keeps the calls the
// scenes make.
class ProjectDashboard : public QObject
{
    Q_OBJECT

public:
    explicit ProjectDashboard(AIActionMapWidget &view);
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
    void tilesChanged();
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

    AIActionMapWidget &m_view;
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
