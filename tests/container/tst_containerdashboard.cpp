#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "dashboardtiles.h"
#include "reserveduids.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString Garden = QStringLiteral("P-GARDEN");
const QString TodayTask = QStringLiteral("T-TODAY");
const QString Daily = ReservedUID::ReviewCompletedDaily;
const QString Weekly = ReservedUID::ReviewCompletedWeekly;
const QString Today = ReservedUID::ReviewToday;
const QString Overdue = ReservedUID::ReviewOverdue;
const QString ThisWeek = ReservedUID::ReviewThisWeek;
// Three totals, then due and completed tasks for each of seven periods.
constexpr int StatementsPerStatisticsPanel = 3 + 7 * 2;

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
} // namespace

// The project dashboard of the real container, built by the real task view
// controller from a real SQLite file and the tiles kept in the settings.
class TestContainerDashboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        QSettings().clear();
        SceneWarnings::take();
        m_controller = std::make_unique<AIActionMapWidget>();
        m_scene = std::make_unique<ContainerScene>(ContainerOptions(), m_controller.get());
        QVERIFY(m_scene->root);
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
    }

    void cleanup()
    {
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    void firstStartShowsAndSavesTheDefaults()
    {
        QVERIFY(!DashboardTiles::everStored());
        // Nothing read yet: the tiles in memory are none.
        QVERIFY(!m_controller->dashboardContainsProject(Today));
        showDashboard();
        QCOMPARE(panelUIDs(), (QStringList{Daily, Weekly, Overdue, Today, ThisWeek}));
        QCOMPARE(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt(), 5);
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
        m_controller->changeSelectionByIndex(QString(), index, 0);
        QCOMPARE(m_controller->selectionModel()->model(), index.model());
        QCOMPARE(m_controller->selectedItemUIDs(), QStringList{TodayTask});
        QCOMPARE(m_controller->currentUID(), TodayTask);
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
        QCOMPARE(statements.count(), StatementsPerStatisticsPanel);

        QQuickItem *chart = nullptr;
        for (QQuickItem *item : panel(uid)->findChildren<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("DashboardGraphCompletion")))
                chart = item;
        }
        QVERIFY(chart);
        QCOMPARE(chart->property("wLabel6").toString(), newestLabel);
        QCOMPARE(chart->property("wLabel0").toString(), oldestLabel);
        QCOMPARE(chart->property("openTasks").toInt(), 1);
        QCOMPARE(chart->property("wDueTasks6").toInt(), newestDue);
        QCOMPARE(chart->property("wDueTasks0").toInt(), 0);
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

private:
    void showDashboard()
    {
        m_controller->setCurrentProjectUID(ReservedUID::ProjectDashboard, 0);
        ViewCase view;
        view.uid = ReservedUID::ProjectDashboard;
        view.loadflag = ActionModel::LoadDashboardList;
        m_model = view.build(TestDatabase::master());
        m_controller->setReadOnly(false);
        m_controller->setModel(m_model.get());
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

    QStringList panelUIDs() const
    {
        QStringList uids;
        for (const QQuickItem *item : panels())
            uids << item->property("uid").toString();
        return uids;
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
};

QUORVANE_TEST_MAIN(TestContainerDashboard)

#include "tst_containerdashboard.moc"
