#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "clock.h"
#include "mainwindowqmlintegrated.h"
#include "containerscene.h"
#include "dashboardtiles.h"
#include "fakedialogs.h"
#include "reserveduids.h"
#include "rows/rowsonshow.h"
#include "sceneitems.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <utility>

namespace {
const QString Garden = QStringLiteral("P-GARDEN");
const QString TodayTask = QStringLiteral("T-TODAY");
const QString Daily = ReservedUID::ReviewCompletedDaily;
// How long a case waits for the panels' lists before it gives up.
constexpr int LoadTimeoutMs = 60000;
const QString Weekly = ReservedUID::ReviewCompletedWeekly;
const QString Today = ReservedUID::ReviewToday;
const QString Overdue = ReservedUID::ReviewOverdue;
const QString ThisWeek = ReservedUID::ReviewThisWeek;
// Three totals, read once for every chart of the dashboard, then due and
// completed tasks for each of a chart's seven periods.
constexpr int TotalsStatements = 3;
constexpr int PeriodStatementsPerChart = 7 * 2;
constexpr int StatementsPerStatisticsPanel = TotalsStatements + PeriodStatementsPerChart;

bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task due = task("T-TODAY", "P-GARDEN", "", "Water the roses");
    due.review = QDateTime(QDate::currentDate(), QTime(10, 0));
    // An action: the charts count actions only.
    due.taskType = 0;
    return insertProject(db, Garden, QStringLiteral("Garden")) && insertTask(db, due)
        && exec(db, QStringLiteral("update aiitems set created_dt='2026-03-04 08:00:00 +0000' where uid='T-TODAY'"))
        && exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link) values ('A-1', 'T-TODAY', 'https://example.org/plan')"));
}

QString barLabel(const QDate &date)
{
    return date.toString(QStringLiteral("dd MMM"));
}

// "dd MMM" of a day of 2025, the month as the system's locale abbreviates it.
QString dayLabel(int day, int month)
{
    return QStringLiteral("%1 %2").arg(day, 2, 10, QLatin1Char('0')).arg(QLocale::system().monthName(month, QLocale::ShortFormat));
}

// Tasks of the period cases, removed after each test.
const QString PeriodTaskPrefix = QStringLiteral("T-PERIOD");

bool insertAction(const QString &uid, const QDateTime &review, const QDateTime &completed)
{
    TaskFixture::Task action = TaskFixture::task("", "P-GARDEN");
    action.uid = PeriodTaskPrefix + uid;
    action.review = review;
    action.completed = completed;
    action.taskType = 0;
    return TaskFixture::insertTask(TestDatabase::master(), action);
}

// The uids of the tasks made by a case that are completed, sorted.
QStringList completedCaseTasks()
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiitems where uid like ? and completed_dt is not null order by uid"));
    query.addBindValue(PeriodTaskPrefix + QLatin1Char('%'));
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}

QVariantList intList(const QVariant &value)
{
    QVariantList ints;
    for (const QVariant &number : value.toList())
        ints << number.toInt();
    return ints;
}
} // namespace

// The project dashboard of the real container, built by the real task view
// controller from a real SQLite file and the tiles kept in the settings.
class TestContainerDashboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<UndoRedoObject *>();
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        QSettings().clear();
        SceneWarnings::take();
        openContainer();
    }

    void cleanup()
    {
        if (m_controller)
            closeControlledContainer(m_controller, m_scene, m_model);
        Clock::install(nullptr);
        qunsetenv("QUORVANE_PIXEL_SCALE");
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitems where uid like ?"),
                                  {PeriodTaskPrefix + QLatin1Char('%')}));
        // The other cases read the SQLite file they began with.
        if (std::exchange(m_masterReplaced, false)) {
            QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
            QVERIFY(fill(TestDatabase::master()));
        }
        SceneWarnings::verifyNone();
    }

    // One panel per tile, 363 apart, in the document's order; a statistics
    // panel's chart holds the numbers the controller wrote.
    void buildStacksOnePanelPerTile_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }

    void buildStacksOnePanelPerTile()
    {
        QFETCH(int, scale);
        openAtScale(scale);
        const QStringList tiles{Daily, Garden, Weekly, Today};
        DashboardTiles::store(tiles);
        showDashboard();
        QCOMPARE(panelUIDs(), tiles);
        const QList<QQuickItem *> shown = panels();
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown.at(i)->x(), 12.0 * scale);
            QCOMPARE(shown.at(i)->y(), (12.0 + i * 363) * scale);
            QCOMPARE(shown.at(i)->height(), 339.0 * scale);
        }
        QCOMPARE(m_scene->item("mapContainer")->height(), 4 * 363.0 * scale);
        QCOMPARE(panel(Garden)->property("label").toString(), QStringLiteral("Garden"));
        QCOMPARE(panel(Weekly)->property("label").toString(), QStringLiteral("Weekly Statistics"));

        // The chart drew the fourteen series values and the pie the three totals.
        QQuickItem *chart = chartIn(Daily);
        QVERIFY(chart);
        QCOMPARE(chart->width(), panel(Daily)->width() - 2.0 * scale);
        QVariantList due;
        QVariantList completed;
        for (int i = 0; i < 7; ++i) {
            due << chart->property(qPrintable(QStringLiteral("wDueTasks%1").arg(i))).toInt();
            completed << chart->property(qPrintable(QStringLiteral("wCompletedTasks%1").arg(i))).toInt();
        }
        QCOMPARE(due.last().toInt(), 1);
        QQuickItem *bars = chartPart(chart, "completionChartMonthBar_");
        const QVariantList drawn = bars->property("drawnValues").toList();
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(intList(drawn.at(0)), due);
        QCOMPARE(intList(drawn.at(1)), completed);
        QCOMPARE(bars->property("drawnLabels").toStringList().last(), chart->property("wLabel6").toString());
        QCOMPARE(bars->property("drawnScaleStart").toDouble(), 0.0);
        QCOMPARE(bars->property("drawnScaleEnd").toDouble(), 10.0);
        QCOMPARE(intList(chartPart(chart, "completionChartPie_")->property("drawnValues")),
                 (QVariantList{chart->property("completedTasks").toInt(), chart->property("openTasks").toInt(),
                               chart->property("deletedTasks").toInt()}));
        QCOMPARE(chartPart(chart, "completionStatsLabel_")->property("text").toString(),
                 QStringLiteral("Open Tasks: 1<br/>Completed Tasks: 0<br/>Deleted Tasks: 0"));

        // The dashboard settings beside it, at the same scale.
        QQuickItem *settings = shownDashboardSettings();
        QVERIFY(settings);
        QCOMPARE(childNamed(settings, "extInspectorDashboardDefaultsPicker7")->height(), 32.0 * scale);
        QVERIFY(settings->property("displayToday").toBool());
        QVERIFY(!settings->property("displayInbox").toBool());
    }

    // A panel that cannot be made leaves its place empty; the others keep theirs.
    void failedPanelsLeaveTheirPlace()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile broken(folder.filePath(QStringLiteral("DashboardFrame.qml")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("import QtQuick 2.7\nQtObject {}\n") > 0);
        broken.close();
        m_controller->setSceneComponentFolder(QUrl::fromLocalFile(folder.path()).toString() + QLatin1Char('/'));
        DashboardTiles::store({Daily, Today, Garden});
        showDashboard();
        QVERIFY(panels().isEmpty());
        QCOMPARE(m_scene->item("mapContainer")->height(), 3 * 363.0);

        m_controller->setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        m_controller->reloadDashboard();
        QTRY_VERIFY(!m_controller->rowsPending());
        QCOMPARE(panelUIDs(), (QStringList{Daily, Today, Garden}));
    }

    // The chart's scale: ten steps reaching the largest value, from 0.
    void chartScale_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("stepWidth");
        QTest::addColumn<double>("scaleEnd");
        QTest::newRow("all zero") << 0 << 0 << 1 << 10.0;
        QTest::newRow("largest 7") << 7 << 0 << 1 << 10.0;
        QTest::newRow("largest 100") << 100 << 0 << 10 << 100.0;
        QTest::newRow("largest 101") << 101 << 0 << 20 << 200.0;
        QTest::newRow("largest 250") << 250 << 0 << 30 << 300.0;
        QTest::newRow("smallest 3") << 5 << 3 << 1 << 10.0;
    }

    void chartScale()
    {
        QFETCH(int, largest);
        QFETCH(int, others);
        QFETCH(int, stepWidth);
        QFETCH(double, scaleEnd);
        DashboardTiles::store({Daily});
        showDashboard();
        QQuickItem *chart = chartIn(Daily);
        QVERIFY(chart);
        for (int i = 0; i < 7; ++i) {
            chart->setProperty(qPrintable(QStringLiteral("wDueTasks%1").arg(i)), i == 3 ? largest : others);
            chart->setProperty(qPrintable(QStringLiteral("wCompletedTasks%1").arg(i)), others);
        }
        m_scene->call(chart, "reloadBarChart");
        QCOMPARE(chart->property("scaleMaxValue_").toInt(), largest);
        QCOMPARE(chart->property("scaleMinValue_").toInt(), others);
        QCOMPARE(chart->property("scaleStepWidth_").toInt(), stepWidth);
        QQuickItem *bars = chartPart(chart, "completionChartMonthBar_");
        QCOMPARE(bars->property("drawnScaleStart").toDouble(), 0.0);
        QCOMPARE(bars->property("drawnScaleEnd").toDouble(), scaleEnd);
        QCOMPARE(bars->property("drawnScaleSteps").toInt(), 10);
        // The smallest bar stands above the scale's start.
        QCOMPARE(intList(bars->property("drawnValues").toList().value(1)).value(0).toInt(), others);
        // Each of the fourteen bars stands on the plot's base, as high as its share of the scale.
        const QList<QQuickItem *> drawn = descendantsNamed(bars, QStringLiteral("chartBar"));
        QCOMPARE(drawn.size(), 14);
        const double plotTop = bars->property("plotTop_").toDouble();
        const double plotHeight = bars->property("plotHeight_").toDouble();
        QVERIFY(plotHeight > 100);
        for (QQuickItem *bar : drawn) {
            const QRectF place = bar->mapRectToItem(bars, bar->boundingRect());
            QVERIFY(qAbs(place.bottom() - (plotTop + plotHeight)) < 0.5);
            QVERIFY2(qAbs(place.height() - bar->property("value").toInt() / scaleEnd * plotHeight) < 0.5,
                     qPrintable(QStringLiteral("%1 high for %2").arg(place.height()).arg(bar->property("value").toInt())));
        }
    }

    // The periods' labels stay inside the chart below its plot, apart from
    // each other, upright where they are too wide for their bars (the
    // weekly ones always are in a panel of this width).
    void chartLabelsStayInsideTheirChartApart_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2}) {
            QTest::addRow("daily, scale %d", scale) << Daily << scale;
            QTest::addRow("weekly, scale %d", scale) << Weekly << scale;
        }
    }

    void chartLabelsStayInsideTheirChartApart()
    {
        QFETCH(QString, tile);
        QFETCH(int, scale);
        openAtScale(scale);
        DashboardTiles::store({tile});
        showDashboard();
        QQuickItem *bars = chartPart(chartIn(tile), "completionChartMonthBar_");
        QVERIFY(bars);
        const QList<QQuickItem *> labels = descendantsNamed(bars, QStringLiteral("chartLabel"));
        QCOMPARE(labels.size(), 7);
        const double plotBottom = bars->property("plotTop_").toDouble() + bars->property("plotHeight_").toDouble();
        const bool upright = bars->property("labelsSlanted_").toBool();
        QVERIFY(upright || tile != Weekly);
        QRectF before;
        for (QQuickItem *label : labels) {
            QCOMPARE(label->rotation(), upright ? -90.0 : 0.0);
            const QRectF place = label->mapRectToItem(bars, label->boundingRect());
            QVERIFY(!label->property("text").toString().isEmpty());
            QVERIFY(place.top() >= plotBottom && place.bottom() <= bars->height() + 0.5);
            QVERIFY(place.left() >= 0 && place.right() <= bars->width() + 0.5);
            QVERIFY(before.isNull() || place.left() > before.right());
            before = place;
        }
    }

    // The periods of the charts with the clock on a fixed day: the newest
    // ends at the day's last second.
    // The completion chart's bars grow for at most 300 ms, and stand at once
    // where the scenes are drawn in software: there each frame of the growth
    // would be the window's thread's work.
    void chartBarsStandAtOnceWhereDrawnInSoftware()
    {
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
        DashboardTiles::store({Daily});
        showDashboard();
        QQuickItem *bars = chartPart(chartIn(Daily), "completionChartMonthBar_");
        QVERIFY(bars);
        QVERIFY(bars->property("chartAnimationDuration").toInt() <= 300);
        QCOMPARE(bars->property("chartAnimated").toBool(), false);
        QCOMPARE(bars->property("growth_").toReal(), 1.0);
    }

    void chartPeriods_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("dailyNewest");
        QTest::addColumn<QString>("dailyOldest");
        QTest::addColumn<QString>("weeklyNewest");
        QTest::addColumn<QString>("weeklyOldest");
        QTest::addColumn<int>("weeklyCompletedNewest");
        QTest::newRow("Monday") << QDate(2025, 3, 3) << dayLabel(3, 3) << dayLabel(25, 2)
                                << dayLabel(2, 3) + "-" + dayLabel(8, 3) << dayLabel(19, 1) + "-" + dayLabel(25, 1) << 2;
        QTest::newRow("Saturday") << QDate(2025, 3, 8) << dayLabel(8, 3) << dayLabel(2, 3)
                                  << dayLabel(2, 3) + "-" + dayLabel(8, 3) << dayLabel(19, 1) + "-" + dayLabel(25, 1) << 2;
        // The newest week starts on the Sunday before today: on a Sunday today is in none.
        QTest::newRow("Sunday") << QDate(2025, 3, 9) << dayLabel(9, 3) << dayLabel(3, 3)
                                << dayLabel(2, 3) + "-" + dayLabel(8, 3) << dayLabel(19, 1) + "-" + dayLabel(25, 1) << 1;
        QTest::newRow("month end") << QDate(2025, 2, 28) << dayLabel(28, 2) << dayLabel(22, 2)
                                   << dayLabel(23, 2) + "-" + dayLabel(1, 3) << dayLabel(12, 1) + "-" + dayLabel(18, 1) << 2;
    }

    void chartPeriods()
    {
        QFETCH(QDate, today);
        QFETCH(QString, dailyNewest);
        QFETCH(QString, dailyOldest);
        QFETCH(QString, weeklyNewest);
        QFETCH(QString, weeklyOldest);
        QFETCH(int, weeklyCompletedNewest);
        ManualClock clock(QDateTime(today, QTime(15, 0)));
        Clock::install(&clock);
        // Completed and due in the last minute of today and of yesterday.
        const QDateTime lastMinute(today, QTime(23, 59, 30));
        QVERIFY(insertAction(QStringLiteral("-DONE-TODAY"), QDateTime(), lastMinute));
        QVERIFY(insertAction(QStringLiteral("-DONE-YESTERDAY"), QDateTime(), lastMinute.addDays(-1)));
        QVERIFY(insertAction(QStringLiteral("-DUE-TODAY"), lastMinute, QDateTime()));
        DashboardTiles::store({Daily, Weekly});
        showDashboard();

        QQuickItem *daily = chartIn(Daily);
        QQuickItem *weekly = chartIn(Weekly);
        QVERIFY(daily && weekly);
        QCOMPARE(daily->property("wLabel6").toString(), dailyNewest);
        QCOMPARE(daily->property("wLabel0").toString(), dailyOldest);
        QCOMPARE(daily->property("wCompletedTasks6").toInt(), 1);
        QCOMPARE(daily->property("wCompletedTasks5").toInt(), 1);
        QCOMPARE(daily->property("wDueTasks6").toInt(), 1);
        QCOMPARE(weekly->property("wLabel6").toString(), weeklyNewest);
        QCOMPARE(weekly->property("wLabel0").toString(), weeklyOldest);
        QCOMPARE(weekly->property("wCompletedTasks6").toInt(), weeklyCompletedNewest);
    }

    // Each chart's counts are read on a worker of its own, beside the
    // other's: both charts hold the stored counts, on every backend.
    void bothChartsHoldTheStoredCounts_data() { TestDatabase::addBackendRows(); }

    void bothChartsHoldTheStoredCounts()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        // The container reads the master it was opened on: it opens anew.
        closeControlledContainer(m_controller, m_scene, m_model);
        m_masterReplaced = true;
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QVERIFY(fill(TestDatabase::master()));
        openContainer();
        // A Wednesday: yesterday lies in this week.
        const QDate today(2025, 3, 5);
        ManualClock clock(QDateTime(today, QTime(15, 0)));
        Clock::install(&clock);
        for (int i = 0; i < 2; ++i)
            QVERIFY(insertAction(QStringLiteral("-DUE-%1").arg(i), QDateTime(today, QTime(9, i)), QDateTime()));
        for (int i = 0; i < 3; ++i)
            QVERIFY(insertAction(QStringLiteral("-DONE-%1").arg(i), QDateTime(), QDateTime(today.addDays(-1), QTime(12, i))));
        QVERIFY(insertAction(QStringLiteral("-GONE"), QDateTime(), QDateTime()));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set deleted_flag=1 where uid=?"),
                                  {PeriodTaskPrefix + QStringLiteral("-GONE")}));
        DashboardTiles::store({Daily, Weekly});
        showDashboard();

        QQuickItem *daily = chartIn(Daily);
        QQuickItem *weekly = chartIn(Weekly);
        QVERIFY(daily && weekly);
        for (QQuickItem *chart : {daily, weekly}) {
            // Today's task of the fixture and the two due today are open.
            QCOMPARE(chart->property("openTasks").toInt(), 3);
            QCOMPARE(chart->property("completedTasks").toInt(), 3);
            QCOMPARE(chart->property("deletedTasks").toInt(), 1);
            QCOMPARE(chart->property("wDueTasks6").toInt(), 2);
        }
        QCOMPARE(daily->property("wCompletedTasks6").toInt(), 0);
        QCOMPARE(daily->property("wCompletedTasks5").toInt(), 3);
        QCOMPARE(daily->property("wDueTasks5").toInt(), 0);
        QCOMPARE(weekly->property("wCompletedTasks6").toInt(), 3);
        QCOMPARE(weekly->property("wCompletedTasks5").toInt(), 0);
    }

    // The list shown before leaves the screen as the dashboard opens; its
    // scenes go over the turns after, not in the one the panels wait for.
    void theListBeforeGoesAfterTheDashboardOpens()
    {
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(db.transaction());
        for (int i = 0; i < 30; ++i) {
            TaskFixture::Task task = TaskFixture::task("", "P-GARDEN");
            task.uid = PeriodTaskPrefix + QStringLiteral("-LIST-%1").arg(i);
            task.name = QStringLiteral("Garden task %1").arg(i);
            QVERIFY(TaskFixture::insertTask(db, task));
        }
        QVERIFY(db.commit());
        const std::unique_ptr<ActionModel> list = showGardenAsList();
        QVERIFY(list);
        const QList<QPointer<QQuickItem>> scenes = rowScenesInContainer();
        QVERIFY2(scenes.size() > 10, qPrintable(QString::number(scenes.size())));

        DashboardTiles::store({Today});
        askForDashboard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QQuickItem> &scene : qAsConst(scenes))
            QVERIFY(scene && !scene->isVisible());

        QTRY_VERIFY(!m_controller->rowsPending());
        QTRY_COMPARE(m_controller->rowScenesAlive(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The panel's row took one of the list's scenes; the others are gone.
        QQuickItem *panelRow = m_controller->nodeForUID(TodayTask);
        QVERIFY(panelRow);
        QVERIFY(scenes.contains(panelRow));
        for (const QPointer<QQuickItem> &scene : qAsConst(scenes))
            QVERIFY(!scene || scene == panelRow);
    }

    // A panel's row takes a scene the list before left, and the list shown
    // again takes the panel's: each looks as it does in a scene made for it.
    void panelAndListRowsShareTheirScenes()
    {
        QVERIFY(!addGardenTasks(QStringLiteral("Shared"), 6).isEmpty());
        DashboardTiles::store({Today});
        showDashboard();
        const QVariantMap newPanelRow = rowLook(m_controller->nodeForUID(TodayTask));
        QVERIFY(!newPanelRow.isEmpty());
        reopen(ContainerOptions());

        std::unique_ptr<ActionModel> list = showGardenAsList();
        QVERIFY(list);
        QHash<QString, QVariantMap> newListRows;
        for (QQuickItem *row : m_controller->nodeList()) {
            if (row->isVisible() && !row->property("itemUID").toString().isEmpty())
                newListRows.insert(row->property("itemUID").toString(), rowLook(row));
        }
        const QList<QPointer<QQuickItem>> listScenes = rowScenesInContainer();
        QVERIFY(newListRows.contains(TodayTask));

        showDashboard();
        QPointer<QQuickItem> panelRow = m_controller->nodeForUID(TodayTask);
        QVERIFY(panelRow && panel(Today) && panel(Today)->isAncestorOf(panelRow));
        QVERIFY2(listScenes.contains(panelRow), "the panel's row got a new scene while the list's were spare");
        QCOMPARE(rowLook(panelRow), newPanelRow);

        list = showGardenAsList();
        QVERIFY(list);
        bool panelSceneTaken = false;
        for (auto it = newListRows.cbegin(); it != newListRows.cend(); ++it) {
            QQuickItem *row = m_controller->nodeForUID(it.key());
            QVERIFY2(row && row->isVisible(), qPrintable(it.key()));
            QCOMPARE(rowLook(row), it.value());
            panelSceneTaken = panelSceneTaken || row == panelRow;
        }
        QVERIFY2(panelSceneTaken, "no list row took the panel's scene");
    }

    // A build after a tile change shows its panels' rows in the scenes the
    // panels before it gave back, each row of its own panel's list; so does
    // the dashboard opened again after a list.
    void panelsTakeTheRowScenesOfTheBuildBefore()
    {
        const QStringList added = addGardenTasks(QStringLiteral("Panel"), 4);
        QVERIFY(!added.isEmpty());
        const QStringList gardenTasks = QStringList{TodayTask} + added;
        DashboardTiles::store({Garden, Today});
        showDashboard();
        const QList<QPointer<QQuickItem>> before = panelRowsIn({Garden, Today}, {gardenTasks, {TodayTask}});
        QCOMPARE(before.size(), gardenTasks.size() + 1);

        m_controller->moveDashboardProjectDown(Garden);
        QTest::qWait(150);
        QTRY_VERIFY(!m_controller->rowsPending());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panelUIDs(), (QStringList{Today, Garden}));
        const QList<QPointer<QQuickItem>> after = panelRowsIn({Today, Garden}, {{TodayTask}, gardenTasks});
        QCOMPARE(after.size(), before.size());
        for (const QPointer<QQuickItem> &scene : after)
            QVERIFY2(before.contains(scene), "a panel row got a new scene while spares were left");

        const std::unique_ptr<ActionModel> list = showGardenAsList();
        QVERIFY(list);
        for (const QString &uid : qAsConst(gardenTasks)) {
            QQuickItem *row = m_controller->nodeForUID(uid);
            QVERIFY2(row && row->isVisible(), qPrintable(uid));
            QCOMPARE(row->property("itemModelIndex").value<QModelIndex>().model(), list.get());
        }
        showDashboard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panelRowsIn({Today, Garden}, {{TodayTask}, gardenTasks}).size(), before.size());
    }

    // Leaving the dashboard, its panels leave the screen in the switch's
    // turn and are deleted one a turn after it: all of them in that turn
    // would hold the input for as long.
    void leavingTheDashboardDeletesItsPanelsOneATurn()
    {
        DashboardTiles::store({Garden, Today, Daily});
        showDashboard();
        QList<QPointer<QQuickItem>> frames;
        for (QQuickItem *panel : panels())
            frames << panel;
        QCOMPARE(frames.size(), 3);
        const auto alive = [&frames] {
            return int(std::count_if(frames.cbegin(), frames.cend(), [](const QPointer<QQuickItem> &frame) { return !frame.isNull(); }));
        };

        m_controller->setCurrentProjectUID(Garden, 0);
        m_controller->setMapStyle(AIActionMapWidget::XA_MapStyleList);
        ViewCase garden;
        garden.uid = Garden;
        const std::unique_ptr<ActionModel> list = garden.build(TestDatabase::master());
        QVERIFY(list);
        m_controller->setModel(list.get());
        QVERIFY(panels().isEmpty());
        // What the switch's turn let go later goes at the end of that turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(alive(), frames.size());
        for (int turn = 1; alive() > 0; ++turn) {
            QVERIFY2(turn <= 100, "the panels were never deleted");
            const int before = alive();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(before - alive() <= 1, qPrintable(QStringLiteral("%1 panels deleted in one turn").arg(before - alive())));
        }
    }

    // A task deleted from a panel's row is the one deleted, through the
    // panel's own list, and the rows left show their own tasks: asked by the
    // row, by the uid the row's swipe names, or by the Delete key over it.
    void aPanelRowDeletesItsOwnTask_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("by its row") << "row";
        QTest::newRow("by its uid") << "uid";
        QTest::newRow("by the Delete key") << "key";
    }
    void aPanelRowDeletesItsOwnTask()
    {
        QFETCH(QString, way);
        QStringList left = addGardenTasks(QStringLiteral("Kept"), 3);
        QVERIFY(!left.isEmpty());
        const QString gone = left.takeAt(1);
        left << TodayTask;
        DashboardTiles::store({Garden});
        showDashboard();
        QQuickItem *row = m_controller->nodeForUID(gone);
        QVERIFY(row);
        if (way == QLatin1String("row")) {
            m_controller->deleteItemAtIndex(row->property("itemModelIndex").value<QModelIndex>());
        } else if (way == QLatin1String("uid")) {
            m_controller->deleteItem(gone);
        } else {
            m_controller->changeSelectionByIndex(QString(), gone, 0);
            m_controller->keysDeletePressed();
        }

        QSqlQuery deleted(TestDatabase::master());
        QVERIFY(deleted.exec(QStringLiteral("select uid from aiitems where coalesce(deleted_flag, 0)=1")));
        QStringList uids;
        while (deleted.next())
            uids << deleted.value(0).toString();
        QCOMPARE(uids, QStringList{gone});
        QTRY_VERIFY(!m_controller->rowsPending());
        QCOMPARE(panelRowsIn({Garden}, {left}).size(), left.size());
    }

    // A panel row's title and flag are written through the panel's own
    // list, which tells its rows of the change.
    void aPanelRowWritesItsFieldsThroughItsList_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("title") << "name" << "Prune the roses";
        QTest::newRow("flag") << "flagged" << "1";
    }
    void aPanelRowWritesItsFieldsThroughItsList()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        const QStringList made = addGardenTasks(QStringLiteral("Edited"), 1);
        QCOMPARE(made.size(), 1);
        const QString task = made.first();
        DashboardTiles::store({Garden});
        showDashboard();
        QQuickItem *row = m_controller->nodeForUID(task);
        QVERIFY(row);
        const QModelIndex index = row->property("itemModelIndex").value<QModelIndex>();
        QVERIFY(index.isValid() && index.model() != m_controller->model());
        QSignalSpy changes(index.model(), &QAbstractItemModel::dataChanged);

        if (field == QLatin1String("flagged"))
            m_controller->setFlaggedForItem(task, true);
        else
            m_controller->dataChangedByIndex(task, QString(), field, stored);

        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(field));
        query.addBindValue(task);
        QVERIFY(query.exec());
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), stored);
        QVERIFY(!changes.isEmpty());
        const int column = ActionModel::columnForFieldName(field);
        QCOMPARE(index.sibling(index.row(), column).data(Qt::EditRole).toString(), stored);
    }

    // A panel row's task that asks before it is completed (for its open
    // subtasks, or as a repeat template) is completed once confirmed: the
    // task of the panel's own list, which the list on show does not hold.
    void aPanelRowCompletesItsOwnTaskAfterItsQuestion_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("asked");
        QTest::newRow("open subtasks, Auto-Complete") << QString() << "Open subtasks found";
        QTest::newRow("repeat template, Complete Template") << "d01" << "You are completing a repeat template";
    }
    void aPanelRowCompletesItsOwnTaskAfterItsQuestion()
    {
        QFETCH(QString, repeat);
        QFETCH(QString, asked);
        TaskFixture::Task asking = TaskFixture::task("", "P-GARDEN");
        asking.uid = PeriodTaskPrefix + QStringLiteral("-ASKING");
        asking.name = QStringLiteral("Asking task");
        asking.repeat = repeat;
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), asking));
        QStringList completed{asking.uid};
        if (repeat.isEmpty()) {
            TaskFixture::Task subtask = TaskFixture::task("", "P-GARDEN");
            subtask.uid = asking.uid + QStringLiteral("-SUB");
            subtask.superUID = asking.uid;
            QVERIFY(TaskFixture::insertTask(TestDatabase::master(), subtask));
            completed << subtask.uid;
        }
        DashboardTiles::store({Garden});
        showDashboard();
        QVERIFY(m_controller->nodeForUID(asking.uid));
        QVERIFY(!m_controller->model()->indexForUID(asking.uid, QString()).isValid());
        QSignalSpy records(m_controller.get(), &AIActionMapWidget::undoableActionTriggered);
        FakeDialogPresenter dialogs;
        dialogs.answers << 1 << 1;

        m_controller->toggleCompletedForIndex(asking.uid);

        QCOMPARE(dialogs.askedTitles, QStringList{asked});
        QCOMPARE(completedCaseTasks(), completed);
        // The undo step names the task completed.
        QVERIFY(!records.isEmpty());
        QCOMPARE(records.first().at(0).value<UndoRedoObject *>()->text1(), asking.uid);
    }

    // The header's actions, clicked with the pointer over the header, on the
    // tiles (A, B, C).
    void headerActions_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        const QString a = Today;
        const QString b = Garden;
        const QString c = ThisWeek;
        QTest::newRow("up on A") << a << "dashboardActionUp_" << QStringList{b, c, a};
        QTest::newRow("up on B") << b << "dashboardActionUp_" << QStringList{b, a, c};
        QTest::newRow("down on C") << c << "dashboardActionDown_" << QStringList{c, a, b};
        QTest::newRow("down on A") << a << "dashboardActionDown_" << QStringList{b, a, c};
        QTest::newRow("remove B") << b << "dashboardActionRemove_" << QStringList{a, c};
    }

    void headerActions()
    {
        QFETCH(QString, uid);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        openForPointer();
        DashboardTiles::store({Today, Garden, ThisWeek});
        showDashboard();
        QQuickItem *shown = panel(uid);
        QQuickItem *button = childNamed(shown, qPrintable(action));
        QVERIFY(button);
        QVERIFY(!button->isVisible());
        hoverOver(childNamed(shown, "dashboardHeader_"));
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(DashboardTiles::stored(), expected);
        QTRY_COMPARE(panelUIDs(), expected);
    }

    // A click on a panel's title opens its list; the actions lie above it.
    void titleClickOpensTheList()
    {
        openForPointer();
        DashboardTiles::store({Daily, Garden});
        showDashboard();
        QSignalSpy opened(m_controller.get(), &AIActionMapWidget::goToProjectRequested);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(childNamed(panel(Garden), "dashboardTitle_")));
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), Garden);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(childNamed(panel(Daily), "dashboardTitle_")));
        QTRY_COMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toString(), Daily);
    }

    // Two changes a moment apart: each builds, and the later build takes
    // away what the earlier one made.
    void quickChangesLeaveOneSetOfPanels()
    {
        DashboardTiles::store({Today, Garden, ThisWeek});
        showDashboard();
        m_controller->moveDashboardProjectUp(Garden);
        QTest::qWait(20);
        m_controller->moveDashboardProjectUp(Garden);
        const QStringList expected{Today, ThisWeek, Garden};
        QCOMPARE(DashboardTiles::stored(), expected);
        QTest::qWait(150);
        QTRY_VERIFY(!m_controller->rowsPending());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panelUIDs(), expected);
    }

    // The defaults are stored a moment after the first show; a tile removed
    // in that moment stays removed.
    void aChangeBeforeTheDefaultsAreStoredStays()
    {
        showDashboard();
        QVERIFY(!DashboardTiles::everStored());
        m_controller->removeProjectFromDashboard(Weekly);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Daily, Overdue, Today, ThisWeek}));
        QTest::qWait(1500);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Daily, Overdue, Today, ThisWeek}));
    }

    void firstStartShowsAndSavesTheDefaults()
    {
        QVERIFY(!DashboardTiles::everStored());
        // Nothing read yet: the tiles in memory are none.
        QVERIFY(!m_controller->dashboardContainsProject(Today));
        showDashboard();
        QCOMPARE(panelUIDs(), (QStringList{Daily, Weekly, Overdue, Today, ThisWeek}));
        // Stored after the panels are up.
        QTRY_COMPARE(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt(), 5);
        QVERIFY(m_controller->dashboardContainsProject(Today));

        // Today's panel holds today's task, as wide as the panel allows.
        QQuickItem *today = panel(Today);
        QQuickItem *row = m_controller->nodeForUID(TodayTask);
        QVERIFY(row);
        QVERIFY(today->isAncestorOf(row));
        QCOMPARE(row->property("itemUID").toString(), TodayTask);
        const double documentWidth = m_scene->item("mapScrollView")->property("viewportWidth").toDouble();
        QCOMPARE(today->width(), documentWidth - 24);
        QCOMPARE(row->width(), documentWidth - 28);
        QCOMPARE(panel(Overdue)->y() - panel(Daily)->y(), 2 * 363.0);
        QVERIFY(panel(Daily)->property("label").toString() == QLatin1String("Daily Statistics"));
    }

    // A panel's row shows its task's own attachment count and created date,
    // and a click selects it through the panel's own list.
    void panelRowsShowAndSelectTheirTask()
    {
        showDashboard();
        QQuickItem *row = m_controller->nodeForUID(TodayTask);
        QVERIFY(row);
        QCOMPARE(row->property("itemAttachmentCount").toInt(), 1);
        QVERIFY(!row->property("itemCreatedDTS").toString().isEmpty());

        const QModelIndex index = row->property("itemModelIndex").value<QModelIndex>();
        QVERIFY(index.isValid() && index.model() != m_controller->model());
        m_controller->changeSelectionByIndex(QString(), TodayTask, 0);
        QCOMPARE(m_controller->selectionModel()->model(), index.model());
        QCOMPARE(m_controller->selectedItemUIDs(), QStringList{TodayTask});
        QCOMPARE(m_controller->currentUID(), TodayTask);
    }

    // A panel of a list full of occurrences (2,100 this week) has scenes for
    // the rows it shows only, read for them in one go.
    void aPanelOfOccurrencesMakesScenesForItsShownRowsOnly()
    {
        // Daily tasks: a row for each of their days this week.
        constexpr int DailyTasks = 300;
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(db.transaction());
        for (int i = 0; i < DailyTasks; ++i) {
            TaskFixture::Task task = TaskFixture::task("", "P-GARDEN");
            task.uid = PeriodTaskPrefix + QStringLiteral("-DAILY-%1").arg(i);
            task.name = QStringLiteral("Daily task %1").arg(i);
            task.repeat = QStringLiteral("d01");
            task.start = TaskFixture::at(-30, 6 + i % 12);
            QVERIFY(TaskFixture::insertTask(db, task));
        }
        QVERIFY(db.commit());
        DashboardTiles::store({ThisWeek});
        StatementCounter statements;
        showDashboard();
        const QList<QQuickItem *> rows = m_controller->nodeList();
        QQuickItem *shown = panel(ThisWeek);
        QVERIFY(shown);
        const double rowPitch = rows.value(0) ? rows.value(0)->height() + 1 : 1;
        QVERIFY2(rows.size() > 3 && rows.size() <= shown->height() / rowPitch + 1,
                 qPrintable(QString::number(rows.size())));
        QVERIFY2(statements.count() < 100, qPrintable(QString::number(statements.count())));
        for (const QQuickItem *row : rows)
            QVERIFY(row->isVisible() && shown->mapRectFromItem(row, QRectF(0, 0, 1, 1)).top() < shown->height());
    }

    // The turn that opens the dashboard makes every panel's frame and asks
    // for every list and count; a chart below the view comes in a later
    // turn, with the rows.
    void theDashboardOpensWithEveryFrameAndTheChartsBelowAfter()
    {
        DashboardTiles::store({Daily, Today, Weekly, Garden});
        askForDashboard();
        QCOMPARE(panelUIDs(), (QStringList{Daily, Today, Weekly, Garden}));
        QVERIFY(panel(Weekly)->y() > m_scene->window->height());
        QVERIFY(!chartIn(Weekly));
        QVERIFY(m_controller->rowsPending());

        QTRY_VERIFY(!m_controller->rowsPending());
        for (const QString &uid : {Daily, Weekly}) {
            QQuickItem *chart = chartIn(uid);
            QVERIFY2(chart, qPrintable(uid));
            QCOMPARE(chart->property("openTasks").toInt(), 1);
            QVERIFY(!chart->property("wLabel6").toString().isEmpty());
        }
        QVERIFY(!m_controller->nodeList().isEmpty());
    }

    // The panels are filled from the top, a step a turn: a chart above the
    // lists is made before any list's rows, whichever list came in first.
    // Once the panels inside the view are whole, the view is told so while
    // the panels below it may still come.
    void thePanelsAreFilledFromTheTop()
    {
        QVERIFY(!addGardenTasks(QStringLiteral("Below the chart"), 5).isEmpty());
        DashboardTiles::store({Daily, Garden, Today});
        // Built once, so that the charts' scene is compiled; then built anew.
        showDashboard();
        m_controller->reloadDashboard();
        QVERIFY(m_controller->dashboardViewPending());
        QDeadlineTimer hang(LoadTimeoutMs);
        const auto rowsShown = [this] {
            const QVector<int> rows = rowsPerPanel();
            return std::any_of(rows.cbegin(), rows.cend(), [](int count) { return count > 0; });
        };
        while (!rowsShown() && !hang.hasExpired())
            QCoreApplication::processEvents();
        QVERIFY(rowsShown());
        QVERIFY2(chartIn(Daily), "a list's rows came before the chart above them");

        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->rowsPending(), LoadTimeoutMs);
        QVERIFY(!m_controller->dashboardViewPending());
        QVERIFY(rowsPerPanel().value(1) >= 5);
    }

    // The charts the view shows are made in the turn that builds the
    // panels, so that the first frame after it shows them; a chart below
    // the view comes in a later turn.
    void theChartsTheViewShowsComeWithTheirFrames()
    {
        DashboardTiles::store({Daily, Today, Weekly});
        // Built once, so that the charts' scene is compiled; then built anew.
        showDashboard();
        QVERIFY(panel(Weekly)->y() > m_scene->window->height());
        m_controller->reloadDashboard();
        QVERIFY(chartIn(Daily));
        QVERIFY(!chartIn(Weekly));
        QVERIFY(m_controller->dashboardViewPending());

        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->rowsPending(), LoadTimeoutMs);
        QVERIFY(chartIn(Weekly));
        QVERIFY(!m_controller->dashboardViewPending());
    }

    void tileChanges_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        const QStringList shown{Daily, Today, Garden};
        QTest::newRow("add to the top") << "add" << ThisWeek << 0 << QStringList{ThisWeek, Daily, Today, Garden};
        QTest::newRow("add in between") << "add" << ThisWeek << 2 << QStringList{Daily, Today, ThisWeek, Garden};
        QTest::newRow("add past the end") << "add" << ThisWeek << 3 << QStringList{Daily, Today, Garden, ThisWeek};
        QTest::newRow("add before the start") << "add" << ThisWeek << -1 << QStringList{Daily, Today, Garden, ThisWeek};
        QTest::newRow("add one shown") << "add" << Today << 0 << shown;
        QTest::newRow("remove") << "remove" << Today << 0 << QStringList{Daily, Garden};
        QTest::newRow("remove one not shown") << "remove" << Weekly << 0 << shown;
        QTest::newRow("first up wraps to the end") << "up" << Daily << 0 << QStringList{Today, Garden, Daily};
        QTest::newRow("up") << "up" << Garden << 0 << QStringList{Daily, Garden, Today};
        QTest::newRow("last down wraps to the top") << "down" << Garden << 0 << QStringList{Garden, Daily, Today};
        QTest::newRow("down") << "down" << Daily << 0 << QStringList{Today, Daily, Garden};
        QTest::newRow("up one not shown") << "up" << Weekly << 0 << shown;
        QTest::newRow("down one not shown") << "down" << Weekly << 0 << shown;
    }

    void tileChanges()
    {
        QFETCH(QString, operation);
        QFETCH(QString, uid);
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        const QStringList shown{Daily, Today, Garden};
        DashboardTiles::store(shown);
        showDashboard();
        QCOMPARE(panelUIDs(), shown);
        QSignalSpy changed(m_controller.get(), &AIActionMapWidget::projectDashboardSettingsChanged);

        if (operation == QLatin1String("add"))
            m_controller->addProjectToDashboard(uid, index);
        else if (operation == QLatin1String("remove"))
            m_controller->removeProjectFromDashboard(uid);
        else if (operation == QLatin1String("up"))
            m_controller->moveDashboardProjectUp(uid);
        else
            m_controller->moveDashboardProjectDown(uid);

        QCOMPARE(DashboardTiles::stored(), expected);
        QCOMPARE(changed.count(), expected == shown ? 0 : 1);
        // The panels follow a moment later.
        QTRY_COMPARE(panelUIDs(), expected);
    }

    void projectSwitchPutsTheProjectOnTop()
    {
        DashboardTiles::store({Daily, Today});
        m_controller->setProjectDashboard(Garden, true);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Garden, Daily, Today}));
        m_controller->setProjectDashboard(Garden, false);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Daily, Today}));
        QVERIFY(!m_controller->dashboardContainsProject(Garden));
    }

    void statisticsPanels_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("newestLabel");
        QTest::addColumn<QString>("oldestLabel");
        QTest::addColumn<int>("newestDue");
        const QDate today = QDate::currentDate();
        const QDate weekStart = today.addDays(-today.dayOfWeek());
        QTest::newRow("daily") << Daily << barLabel(today) << barLabel(today.addDays(-6)) << 1;
        // The newest week ends on the Saturday after the Sunday before today:
        // on a Sunday, today lies in no week shown.
        QTest::newRow("weekly") << Weekly << barLabel(weekStart) + "-" + barLabel(weekStart.addDays(6))
                                << barLabel(weekStart.addDays(-42)) + "-" + barLabel(weekStart.addDays(-36))
                                << (today.dayOfWeek() == Qt::Sunday ? 0 : 1);
    }

    void statisticsPanels()
    {
        QFETCH(QString, uid);
        QFETCH(QString, newestLabel);
        QFETCH(QString, oldestLabel);
        QFETCH(int, newestDue);
        DashboardTiles::store({});
        showDashboard();
        StatementCounter statements;
        m_controller->addDashboardPanel(uid, 0);
        // The counts are read in the background.
        QTRY_VERIFY(!m_controller->rowsPending());
        QCOMPARE(statements.count(), StatementsPerStatisticsPanel);

        QQuickItem *chart = chartIn(uid);
        QVERIFY(chart);
        QCOMPARE(chart->property("wLabel6").toString(), newestLabel);
        QCOMPARE(chart->property("wLabel0").toString(), oldestLabel);
        QCOMPARE(chart->property("openTasks").toInt(), 1);
        QCOMPARE(chart->property("wDueTasks6").toInt(), newestDue);
        QCOMPARE(chart->property("wDueTasks0").toInt(), 0);
    }

    // A chart added beside another shows the totals read for the first:
    // they are read once for both.
    void chartsShareOneReadOfTheTotals()
    {
        QVERIFY(insertAction(QStringLiteral("-DONE"), QDateTime(), QDateTime::currentDateTime().addDays(-1)));
        DashboardTiles::store({});
        showDashboard();
        StatementCounter statements;
        m_controller->addDashboardPanel(Daily, 0);
        m_controller->addDashboardPanel(Weekly, 400);
        QTRY_VERIFY(!m_controller->rowsPending());
        QCOMPARE(statements.count(), TotalsStatements + 2 * PeriodStatementsPerChart);
        for (const QString &uid : {Daily, Weekly}) {
            QQuickItem *chart = chartIn(uid);
            QVERIFY2(chart, qPrintable(uid));
            QCOMPARE(chart->property("openTasks").toInt(), 1);
            QCOMPARE(chart->property("completedTasks").toInt(), 1);
        }
    }

    // A panel whose rows are bound over several turns has each of them to
    // itself: the next panel's rows wait for a turn its slices leave free
    // (both in one turn would double it). Each slice binds a fixed number of
    // rows, so that the case is the same on any machine: the first panel's
    // rows in one slice, in exactly two (the last of them in the turn after
    // the step that began them), or a row a slice.
    void aPanelsRowsShareNoTurnWithTheNextPanelsRows_data()
    {
        // The slices the first panel's rows take; 0: a row each.
        QTest::addColumn<int>("slices");
        QTest::newRow("all rows in one slice") << 1;
        QTest::newRow("two slices") << 2;
        QTest::newRow("a row a slice") << 0;
    }
    void aPanelsRowsShareNoTurnWithTheNextPanelsRows()
    {
        QFETCH(int, slices);
        // More rows than a panel shows, in both panels.
        QVERIFY(!addGardenTasks(QStringLiteral("full"), 30).isEmpty());
        DashboardTiles::store({Garden, QString(ReservedUID::ReviewEverything)});
        showDashboard();
        const int shown = rowsPerPanel().value(0);
        QVERIFY2(shown > 2, qPrintable(QString::number(shown)));
        reopen(ContainerOptions());
        const int rowsPerSlice = slices == 0 ? 1 : (shown + slices - 1) / slices;
        RowsOnShow::setRowsPerSlice(rowsPerSlice);
        const auto timeSlices = qScopeGuard([] { RowsOnShow::setRowsPerSlice(0); });

        askForDashboard();
        QDeadlineTimer hang(LoadTimeoutMs);
        QVector<int> before = rowsPerPanel();
        // The panel whose rows each turn bound, in the order of the turns:
        // whichever list came in first, its panel's turns come together.
        QVector<int> turns;
        while (m_controller->rowsPending() && !hang.hasExpired()) {
            QCoreApplication::processEvents();
            const QVector<int> after = rowsPerPanel();
            QVector<int> grew;
            for (int i = 0; i < after.size(); ++i) {
                if (after.at(i) > before.value(i)) {
                    grew << i;
                    QVERIFY2(after.at(i) - before.value(i) <= rowsPerSlice, "a turn bound more than a slice");
                }
            }
            QVERIFY2(grew.size() <= 1, "the rows of two panels were bound in one turn");
            if (!grew.isEmpty()) {
                QVERIFY2(turns.isEmpty() || turns.last() == grew.first() || !turns.contains(grew.first()),
                         "a panel's rows were bound between the turns of another panel's");
                turns << grew.first();
            }
            before = after;
        }
        QVERIFY(!m_controller->rowsPending());
        QCOMPARE(before.size(), 2);
        QCOMPARE(before.at(0), shown);
        for (int i = 0; i < before.size(); ++i) {
            QVERIFY(before.at(i) > 0);
            QCOMPARE(int(turns.count(i)), (before.at(i) + rowsPerSlice - 1) / rowsPerSlice);
        }
    }

    void menuSwitchesFollowTheStoredTiles_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("switchedOn");
        QTest::newRow("nothing stored: the menu's defaults")
            << false
            << QStringList{"displayStatsCompletionDaily", "displayStatsCompletionWeekly", "displayInbox",
                           "displayOverdue", "displayToday", "displayThisWeek"};
        QTest::newRow("stored tiles") << true << QStringList{"displayStatsCompletionWeekly", "displayFlagged"};
    }

    void menuSwitchesFollowTheStoredTiles()
    {
        QFETCH(bool, stored);
        QFETCH(QStringList, switchedOn);
        if (stored)
            DashboardTiles::store({Weekly, Garden, QString(ReservedUID::ReviewFlagged)});
        showDashboard();
        m_scene->call(m_scene->root, "showDashboardSettingsOverlay");
        QQuickItem *inspector = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            inspector = m_scene->item("mapExtDashboardInspectorDetails");
            return inspector && inspector->isVisible();
        }));
        if (!stored)
            QSettings().remove(QStringLiteral("projectDashboardTileCount"));
        m_controller->loadProjectDashboardMenuFromSettings();
        QStringList on;
        for (const char *name : {"displayStatsCompletionDaily", "displayStatsCompletionWeekly", "displayInbox",
                                 "displayOverdue", "displayToday", "displayThisWeek", "displayFlagged",
                                 "displaySomeday", "displayEverything", "displayPriority"}) {
            if (inspector->property(name).toBool())
                on << QString::fromLatin1(name);
        }
        QCOMPARE(on, switchedOn);
    }

    // A tile stored twice shows as one switch that is on; one click takes
    // both away, and the projects stay.
    void settingsSwitchTakesEveryOccurrence()
    {
        openForPointer();
        DashboardTiles::store({Weekly, Garden, Weekly});
        showDashboard();
        QQuickItem *inspector = shownDashboardSettings();
        QVERIFY(inspector);
        QQuickItem *weekly = childNamed(inspector, "extInspectorDashboardStatsPicker0");
        QQuickItem *daily = childNamed(inspector, "extInspectorDashboardStatsPicker1");
        QCOMPARE(childNamed(weekly, "segment0")->property("color").value<QColor>(), QColor("#1f6fbf"));
        QCOMPARE(childNamed(daily, "segment0")->property("color").value<QColor>(), QColor("#9dc3ed"));
        QSignalSpy asked(m_controller.get(), &AIActionMapWidget::toggleProjectDashboardRequested);
        connect(m_controller.get(), &AIActionMapWidget::toggleProjectDashboardRequested, &m_scene->mainController,
                &MainWindowQMLIntegrated::toggleProjectDashboard);

        // While a load runs a click switches nothing.
        inspector->setProperty("itemIsLoading", true);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(weekly));
        QCOMPARE(asked.count(), 0);
        inspector->setProperty("itemIsLoading", false);

        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(weekly));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 100);
        QCOMPARE(DashboardTiles::stored(), QStringList{Garden});
        m_controller->loadProjectDashboardMenuFromSettings();
        QCOMPARE(childNamed(weekly, "segment0")->property("color").value<QColor>(), QColor("#9dc3ed"));

        // A second click puts the tile back, at the end.
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, centreOf(daily));
        QCOMPARE(asked.at(1).at(0).toInt(), 101);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Garden, Daily}));
    }

private:
    void openContainer()
    {
        m_controller = std::make_unique<AIActionMapWidget>();
        m_scene = std::make_unique<ContainerScene>(ContainerOptions(), m_controller.get());
        QVERIFY(m_scene->root);
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
    }

    // A new scene and controller laid out for this pixel scale.
    void openAtScale(int scale)
    {
        ContainerOptions options;
        options.pixelScaleFactor = scale;
        qputenv("QUORVANE_PIXEL_SCALE", QByteArray::number(scale));
        reopen(options);
    }

    // A window tall enough for three panels, with nothing over them.
    void openForPointer()
    {
        ContainerOptions options;
        options.windowSize = QSize(1100, 1300);
        reopen(options);
        m_scene->call(m_scene->item("mapSideBarRight"), "hideSideBarRight");
    }

    void reopen(const ContainerOptions &options)
    {
        closeControlledContainer(m_controller, m_scene, m_model);
        m_controller = std::make_unique<AIActionMapWidget>();
        m_scene = std::make_unique<ContainerScene>(options, m_controller.get());
        QVERIFY(m_scene->root);
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
    }

    static QQuickItem *childNamed(QQuickItem *parent, const char *name)
    {
        return parent ? descendantNamed(parent, QString::fromLatin1(name)) : nullptr;
    }

    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The pointer comes in from outside the item and rests on its middle.
    void hoverOver(QQuickItem *item)
    {
        QTest::mouseMove(m_scene->window, item->mapToScene(QPointF(-5, -5)).toPoint());
        QTest::mouseMove(m_scene->window, centreOf(item));
    }

    // The dashboard settings as the top bar's button opens them.
    QQuickItem *shownDashboardSettings() const
    {
        m_scene->call(m_scene->root, "showDashboardSettingsOverlay");
        QQuickItem *inspector = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            inspector = m_scene->item("mapExtDashboardInspectorDetails");
            return inspector && inspector->isVisible() && inspector->width() > 0;
        });
        return shown ? inspector : nullptr;
    }

    // The completion chart of a statistics panel.
    QQuickItem *chartIn(const QString &uid) const
    {
        QQuickItem *shown = panel(uid);
        for (QQuickItem *item : shown ? shown->findChildren<QQuickItem *>() : QList<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("DashboardGraphCompletion")))
                return item;
        }
        return nullptr;
    }

    static QQuickItem *chartPart(QQuickItem *chart, const char *name) { return childNamed(chart, name); }

    // The dashboard as the view's model asks for it, in this turn.
    void askForDashboard()
    {
        m_controller->setCurrentProjectUID(ReservedUID::ProjectDashboard, 0);
        ViewCase view;
        view.uid = ReservedUID::ProjectDashboard;
        view.loadflag = ActionModel::LoadDashboardList;
        m_model = view.build(TestDatabase::master());
        m_controller->setReadOnly(false);
        m_controller->setModel(m_model.get());
    }

    void showDashboard()
    {
        askForDashboard();
        // The panels' lists are read in the background.
        QTRY_VERIFY(!m_controller->rowsPending());
    }

    // The panels shown, top to bottom.
    QList<QQuickItem *> panels() const
    {
        QList<QQuickItem *> shown;
        QQuickItem *container = m_scene->item("mapContainer");
        for (QQuickItem *item : container->childItems()) {
            if (item->isVisible()
                && QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("DashboardFrame")))
                shown << item;
        }
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return shown;
    }

    // The row scenes on show in each panel, top to bottom.
    QVector<int> rowsPerPanel() const
    {
        const QList<QQuickItem *> rows = m_controller->nodeList();
        QVector<int> counts;
        for (const QQuickItem *panel : panels())
            counts << int(std::count_if(rows.cbegin(), rows.cend(), [panel](const QQuickItem *row) {
                return row->isVisible() && panel->isAncestorOf(row);
            }));
        return counts;
    }

    QStringList panelUIDs() const
    {
        QStringList uids;
        for (const QQuickItem *item : panels())
            uids << item->property("uid").toString();
        return uids;
    }

    // Tasks of the Garden project named after `kind`; their uids, none when
    // one could not be stored.
    static QStringList addGardenTasks(const QString &kind, int count)
    {
        QSqlDatabase db = TestDatabase::master();
        QStringList uids;
        if (!db.transaction())
            return uids;
        for (int i = 0; i < count; ++i) {
            TaskFixture::Task task = TaskFixture::task("", "P-GARDEN");
            task.uid = PeriodTaskPrefix + QStringLiteral("-%1-%2").arg(kind.toUpper()).arg(i);
            task.name = QStringLiteral("%1 task %2").arg(kind).arg(i);
            if (!TaskFixture::insertTask(db, task)) {
                db.rollback();
                return {};
            }
            uids << task.uid;
        }
        return db.commit() ? uids : QStringList();
    }

    // The Garden project shown as a list, with every row in view made; null when it could not be read.
    std::unique_ptr<ActionModel> showGardenAsList()
    {
        m_controller->setCurrentProjectUID(Garden, 0);
        m_controller->setMapStyle(AIActionMapWidget::XA_MapStyleList);
        ViewCase garden;
        garden.uid = Garden;
        std::unique_ptr<ActionModel> list = garden.build(TestDatabase::master());
        if (!list)
            return nullptr;
        // A project of the user's, open to edits as the dashboard's panels are.
        m_controller->setReadOnly(false);
        m_controller->setModel(list.get());
        if (!QTest::qWaitFor([this] { return !m_controller->rowsPending(); }))
            return nullptr;
        return list;
    }

    // The visible row scenes of these panels, after checking that each shows
    // exactly the tasks given for its panel, inside it, through a list of its
    // own; empty when one does not.
    QList<QPointer<QQuickItem>> panelRowsIn(const QStringList &uids, const QList<QStringList> &tasks) const
    {
        QList<QPointer<QQuickItem>> scenes;
        QSet<const QAbstractItemModel *> lists;
        const QList<QQuickItem *> rows = m_controller->nodeList();
        for (int i = 0; i < uids.size(); ++i) {
            QQuickItem *shown = panel(uids.at(i));
            QStringList seen;
            const QAbstractItemModel *list = nullptr;
            for (QQuickItem *row : rows) {
                if (!shown || !shown->isAncestorOf(row) || !row->isVisible())
                    continue;
                const QModelIndex index = row->property("itemModelIndex").value<QModelIndex>();
                if (!index.isValid() || (list && index.model() != list))
                    return {};
                list = index.model();
                seen << row->property("itemUID").toString();
                scenes << row;
            }
            seen.sort();
            QStringList expected = tasks.at(i);
            expected.sort();
            if (seen != expected || lists.contains(list)) {
                qWarning() << uids.at(i) << "shows" << seen << "instead of" << expected;
                return {};
            }
            lists.insert(list);
        }
        return scenes;
    }

    // Every row scene of the view, bound or spare.
    QList<QPointer<QQuickItem>> rowScenesInContainer() const
    {
        QList<QPointer<QQuickItem>> scenes;
        for (QQuickItem *item : m_scene->item("mapContainer")->childItems()) {
            if (QByteArray(item->metaObject()->className()).startsWith("ItemViewTree"))
                scenes << item;
        }
        return scenes;
    }

    // What a row's style decides of its scene.
    static QVariantMap rowLook(const QQuickItem *row)
    {
        QVariantMap look;
        if (!row)
            return look;
        for (const char *name : {"mapStyle", "width", "height", "titleHeight", "_itemContainerWidth", "_itemLevel"})
            look.insert(QString::fromLatin1(name), row->property(name));
        return look;
    }

    QQuickItem *panel(const QString &uid) const
    {
        for (QQuickItem *item : panels()) {
            if (item->property("uid").toString() == uid)
                return item;
        }
        return nullptr;
    }

    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
    // A case opened a master of its own in place of the SQLite file.
    bool m_masterReplaced = false;
};

QUORVANE_TEST_MAIN(TestContainerDashboard)

#include "tst_containerdashboard.moc"
