#include "backgroundreader.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "xaquickitemviewdrag.h"
#include "../rows/rowtree.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStyleHints>
#include <QtTest>
#include <algorithm>

using Styles = AIActionMapWidget::XA_MapStyles;
using namespace TaskViewActions;

namespace {
const QString LongProject = QStringLiteral("P-LONG");
constexpr int LongTasks = 300;

// Lists of 20 and of 20,000 tasks: top-level tasks only (a list), or
// groups of a task and three subtasks (a tree).
constexpr int ShortList = 20;
constexpr int LongList = 20000;
// A tree of 100,000 tasks in groups of a task and three subtasks, changed
// in place by a new task, a delete and a drop.
const QString FollowedProject = QStringLiteral("P-FOLLOWED");
constexpr int FollowedTasks = 100000;
// A task with 5,000 subtasks, and tasks after it.
const QString WideProject = QStringLiteral("P-WIDE");
constexpr int WideChildren = 5000;
constexpr int TasksAfterWide = 10;

QString listProject(int tasks, bool tree)
{
    return QStringLiteral("P-%1-%2").arg(tasks).arg(tree ? QStringLiteral("TREE") : QStringLiteral("LIST"));
}

QString taskUID(const QString &project, int i)
{
    return QStringLiteral("%1-T%2").arg(project).arg(i);
}

bool insertTasks(QSqlDatabase db, const QString &project, int count, int groupOf)
{
    using namespace TaskFixture;
    bool ok = insertProject(db, project, project);
    TaskInserter inserter(db);
    for (int i = 0; i < count && ok; ++i) {
        Task task;
        task.uid = taskUID(project, i);
        task.name = QStringLiteral("Task %1").arg(i, 6, 10, QLatin1Char('0'));
        task.project = project;
        if (groupOf > 1 && i % groupOf != 0)
            task.superUID = taskUID(project, i - i % groupOf);
        ok = inserter.insert(task);
    }
    return ok;
}

// A task with two subtasks, over and over: the walk goes down and back up;
// the lists of 20 and 20,000 tasks; and a parent of 5,000 subtasks.
bool buildLongProjects(QSqlDatabase db)
{
    bool ok = db.transaction() && insertTasks(db, LongProject, LongTasks, 3);
    for (const int tasks : {ShortList, LongList}) {
        ok = ok && insertTasks(db, listProject(tasks, false), tasks, 1)
            && insertTasks(db, listProject(tasks, true), tasks, 4);
    }
    ok = ok && insertTasks(db, WideProject, 1 + WideChildren + TasksAfterWide, 1)
        && insertTasks(db, FollowedProject, FollowedTasks, 4);
    TaskFixture::Statement underWideParent(db, QStringLiteral("update aiitems set super_uid=? where uid=?"));
    for (int i = 1; i <= WideChildren && ok; ++i)
        ok = underWideParent.run({taskUID(WideProject, 0), taskUID(WideProject, i)});
    return ok && db.commit();
}

ViewCase projectList(const QString &project)
{
    ViewCase view = TaskViewFixture::project(project);
    view.showRecentlyCompleted = false;
    return view;
}

// A row of the second half of the long project, far past the first screen.
const QString LateTask = QStringLiteral("P-LONG-T250");

// How a caller finds a row's node.
enum class Lookup { ByUID, ByIndex, AsCurrent };

// The styles of the table, with the list as a flat list and as a tree.
struct Shown
{
    Styles style;
    bool tree;
};
} // namespace

Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(Styles)

class TestTaskViewLongRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildLongProjects)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setReadOnly(false);
    }

    void cleanup()
    {
        m_scene->controller.resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // A rebuild of a long list places its rows where the first build put
    // them, makes scenes for the view only, and keeps the map's size.
    void rebuildsLayOutLikeTheFirstBuild_data() { styleRows(); }
    void rebuildsLayOutLikeTheFirstBuild()
    {
        QFETCH(Styles, style);
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, style);
        const QStringList nodes = m_scene->nodePositions();
        const QStringList lines = m_scene->linePositions();
        const QStringList records = recordPlaces();
        const QSize mapSize(controller.mapWidth(), controller.mapHeight());
        QCOMPARE(controller.rowRecords().size(), 1 + LongTasks);
        QVERIFY2(nodes.size() < LongTasks / 2, qPrintable(QString::number(nodes.size())));

        controller.reload(false);
        QTRY_VERIFY(!controller.rowsPending());
        QVERIFY(!controller.documentIsLoading());
        QCOMPARE(m_scene->nodePositions(), nodes);
        QCOMPARE(m_scene->linePositions(), lines);
        QCOMPARE(recordPlaces(), records);
        QCOMPARE(QSize(controller.mapWidth(), controller.mapHeight()), mapSize);
    }

    // A rebuild while the margin's rows still come starts over: every task
    // once, no scene twice.
    void rebuildWhileRowsComeStartsOver()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setCurrentProjectUID(LongProject, 0);
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(projectList(LongProject)));
        controller.reload(false);
        QTRY_VERIFY(!controller.rowsPending());
        QStringList uids;
        for (const RowRecord &row : controller.rowRecords().all())
            uids << row.uid;
        QCOMPARE(uids.size(), 1 + LongTasks);
        QCOMPARE(uids.removeDuplicates(), 0);
        QStringList shown;
        for (const QQuickItem *node : controller.nodeList())
            shown << node->property("itemUID").toString();
        QCOMPARE(shown.removeDuplicates(), 0);
    }

    // Up from nothing selected reaches the list's last task, not the last one on show.
    void walkingTheSelectionFindsEveryRow()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        controller.keysUpPressed(false, false);
        const QString last = controller.rowRecords().at(LongTasks).uid;
        QCOMPARE(controller.currentUID(), last);
        QQuickItem *node = controller.nodeForUID(last);
        QVERIFY(node);
        QTRY_VERIFY(node->property("isSelected").toBool());
        QVERIFY(onScreen(node));
    }

    // Shown another way, the list gets new scenes: the old ones hide at once and go.
    void oldRowsHideAtOnceAndGo()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        QList<QPointer<QQuickItem>> old;
        for (QQuickItem *node : controller.nodeList())
            old << node;
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.reload(false);
        for (const QPointer<QQuickItem> &node : qAsConst(old))
            QVERIFY(node && !node->isVisible());
        QTRY_VERIFY(std::none_of(old.cbegin(), old.cend(), [](const QPointer<QQuickItem> &node) { return node; }));
        QTRY_VERIFY(!controller.rowsPending());
        QCOMPARE(controller.rowRecords().size(), 1 + LongTasks);
    }

    // A rebuild of the list on show fills the scenes it has: the same scene
    // for each task on show, where the first build put it, and none left over.
    void rebuildOfTheListOnShowTakesItsScenesAgain()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        const QStringList positions = m_scene->nodePositions();
        QHash<QString, QQuickItem *> rows;
        for (QQuickItem *node : controller.nodeList())
            rows.insert(node->property("itemUID").toString(), node);
        const int children = m_scene->item("mapContainer")->childItems().size();
        const int made = controller.rowScenesMade();

        controller.reload(false);
        QTRY_VERIFY(!controller.rowsPending());
        for (QQuickItem *node : controller.nodeList()) {
            QCOMPARE(node, rows.value(node->property("itemUID").toString()));
            QVERIFY(node->isVisible() || node == controller.nodeList().first());
        }
        QCOMPARE(m_scene->nodePositions(), positions);
        QCOMPARE(controller.rowScenesMade(), made);
        QCOMPARE(m_scene->item("mapContainer")->childItems().size(), children);
    }

    // A flat list after a tree takes the tree's scenes (rows of both kinds
    // share them), and back at the tree the list takes its scenes again:
    // neither makes any.
    void aListShownAgainTakesItsScenesAgain()
    {
        AIActionMapWidget &controller = m_scene->controller;
        const QString tree = listProject(ShortList, true);
        show(tree, Styles::XA_MapStyleList);
        const QStringList positions = m_scene->nodePositions();
        const int madeForTheTree = controller.rowScenesMade();
        show(listProject(ShortList, false), Styles::XA_MapStyleList);
        const int made = controller.rowScenesMade();
        QCOMPARE(made, madeForTheTree);
        show(tree, Styles::XA_MapStyleList);
        QCOMPARE(controller.rowScenesMade(), made);
        QCOMPARE(m_scene->nodePositions(), positions);
        for (QQuickItem *node : controller.nodeList())
            QVERIFY(node->isVisible() || node == controller.nodeList().first());
    }

    // While the margin's rows come, no scene shows over another: a task
    // renamed to the top of the list moves every row down.
    // A long list read in the background goes on show with its first rows,
    // the others following in blocks: the map takes its whole size once,
    // when the last block is in, since each new size draws the window again;
    // the rows sit where a build of the whole list places them.
    void aListComingInBlocksTakesItsSizeOnce_data()
    {
        QTest::addColumn<Styles>("style");
        QTest::addColumn<bool>("tree");
        QTest::newRow("list") << Styles::XA_MapStyleList << false;
        QTest::newRow("tree") << Styles::XA_MapStyleList << true;
        QTest::newRow("mind map") << Styles::XA_MapStyleMindMap << true;
        QTest::newRow("wbs") << Styles::XA_MapStyleWBS << true;
    }

    void aListComingInBlocksTakesItsSizeOnce()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        AIActionMapWidget &controller = m_scene->controller;
        const QString project = listProject(LongList, tree);
        controller.setCurrentProjectUID(project, 0);
        controller.setMapStyle(style);
        BackgroundReader reader(TestDatabase::master().connectionName());
        m_scene->models.push_back(projectList(project).build(TestDatabase::master(), ActionModel::LoadTime::Later));
        ActionModel *model = m_scene->models.back().get();
        QQuickItem *container = m_scene->item("mapContainer");
        QSignalSpy heights(container, SIGNAL(heightChanged()));
        QSignalSpy widths(container, SIGNAL(widthChanged()));
        QSignalSpy loaded(model, &ActionModel::loaded);
        int recordsWhenShown = 0;
        std::unique_ptr<QSignalSpy> firstRowWidths;
        // As the dock does: on show in a turn of its own.
        connect(model, &ActionModel::firstRowsLoaded, this, [&] {
            QMetaObject::invokeMethod(
                this,
                [&] {
                    controller.setModel(model);
                    recordsWhenShown = controller.rowRecords().size();
                    heights.clear();
                    widths.clear();
                    firstRowWidths = std::make_unique<QSignalSpy>(
                        controller.nodeForUID(controller.rowRecords().at(1).uid), SIGNAL(widthChanged()));
                },
                Qt::QueuedConnection);
        });
        model->loadInBackground(reader);
        QVERIFY(loaded.wait(20000));
        QTRY_VERIFY(!controller.rowsPending());

        QVERIFY2(recordsWhenShown > 1 && recordsWhenShown < LongList / 10, qPrintable(QString::number(recordsWhenShown)));
        QCOMPARE(controller.rowRecords().size(), 1 + LongList);
        // Once the first rows are on show: the whole size, and nothing between.
        QVERIFY2(heights.count() <= 1 && widths.count() <= 2,
                 qPrintable(QStringLiteral("%1 heights, %2 widths").arg(heights.count()).arg(widths.count())));
        // The rows on show keep their width meanwhile.
        QVERIFY(firstRowWidths && firstRowWidths->isValid());
        QCOMPARE(firstRowWidths->count(), 0);
        const QString lastUID = controller.rowRecords().at(LongList).uid;
        QVERIFY(controller.showNodeForUID(lastUID));
        QVERIFY(onScreen(controller.nodeForUID(lastUID)));

        // The places and the size a build of the whole list gives.
        const QStringList places = recordPlaces();
        const QSize grown(controller.mapWidth(), controller.mapHeight());
        const QSizeF containerSize = container->size();
        show(project, style);
        QCOMPARE(recordPlaces(), places);
        QCOMPARE(QSize(controller.mapWidth(), controller.mapHeight()), grown);
        QCOMPARE(container->size(), containerSize);
    }

    void rowsOnShowNeverOverlap()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set name='Task !' where uid='P-LONG-T150'")));
        controller.setModel(m_scene->load(projectList(LongProject)));
        int turns = 0;
        do {
            QCOMPARE(overlappingRows(), QString());
            QCoreApplication::processEvents();
        } while (controller.rowsPending() && ++turns < 10000);
        QVERIFY(!controller.rowsPending());
        QCOMPARE(overlappingRows(), QString());
        QCOMPARE(controller.nodeList().at(1)->property("itemUID").toString(), QStringLiteral("P-LONG-T150"));
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set name='Task 000150' where uid='P-LONG-T150'")));
    }

    // A row far from the view is known to the records at once and gets its
    // scene when it is brought on show; it has none before.
    void farRowsAreFoundAndBroughtOnShow_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::newRow("by uid") << Lookup::ByUID;
        QTest::newRow("by model index") << Lookup::ByIndex;
        QTest::newRow("as the current row") << Lookup::AsCurrent;
    }
    void farRowsAreFoundAndBroughtOnShow()
    {
        QFETCH(Lookup, lookup);
        AIActionMapWidget &controller = m_scene->controller;
        ActionModel *model = show(LongProject, Styles::XA_MapStyleList);
        const QModelIndex index = model->indexForUID(LateTask, QString());
        QVERIFY(index.isValid());
        QVERIFY(controller.rowRecords().find(LateTask) > 0);

        QQuickItem *node = nullptr;
        switch (lookup) {
        case Lookup::ByUID:
            QCOMPARE(controller.nodeForUID(LateTask), nullptr);
            node = controller.showNodeForUID(LateTask);
            break;
        case Lookup::ByIndex:
            QCOMPARE(controller.nodeForIndex(index), nullptr);
            node = controller.showNodeForUID(LateTask);
            QCOMPARE(controller.nodeForIndex(index), node);
            break;
        case Lookup::AsCurrent:
            controller.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            QCOMPARE(controller.currentUID(), LateTask);
            QCOMPARE(controller.currentItem(), nullptr);
            controller.edit();
            node = controller.currentItem();
            break;
        }
        QVERIFY(node);
        QCOMPARE(node->property("itemUID").toString(), LateTask);
        QVERIFY(onScreen(node));
    }

    // Selecting every task marks every record: rows shown later show it too.
    void selectAllMarksRowsShownLater()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        controller.selectAll();
        QTRY_VERIFY(controller.nodeList().at(1)->property("isSelected").toBool());
        QCOMPARE(controller.selectionCount(), LongTasks);
        QQuickItem *late = controller.showNodeForUID(LateTask);
        QVERIFY(late);
        QTRY_VERIFY(late->property("isSelected").toBool());
    }

    // A collapse in place shows the list as a rebuild shows it.
    void collapseInPlaceLaysOutLikeARebuild()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        controller.collapseItem(QStringLiteral("P-LONG-T0"), LongProject);
        const QStringList inPlace = m_scene->nodePositions();
        const QStringList records = recordPlaces();
        QCOMPARE(controller.rowRecords().size(), 1 + LongTasks - 2);
        controller.reload(false);
        QTRY_VERIFY(!controller.rowsPending());
        QCOMPARE(m_scene->nodePositions(), inPlace);
        QCOMPARE(recordPlaces(), records);
    }

    // Deleting an early row: the records follow the model at once, none
    // left out, none twice, placed where a build of the list places them.
    void deletingARowLeavesNoRowOut_data() { styleRows(); }
    void deletingARowLeavesNoRowOut()
    {
        QFETCH(Styles, style);
        AIActionMapWidget &controller = m_scene->controller;
        ActionModel *model = show(LongProject, style);
        controller.deleteItemAtIndex(model->indexForUID(QStringLiteral("P-LONG-T3"), QString()));
        QVERIFY(!model->indexForUID(QStringLiteral("P-LONG-T3"), QString()).isValid());
        QTRY_VERIFY(!controller.rowsPending());
        const QStringList stillListed = model->getUIDListForModel();
        QCOMPARE(stillListed.size(), LongTasks - 3);
        QStringList recorded;
        for (const RowRecord &row : controller.rowRecords().all())
            recorded << row.uid;
        for (const QString &uid : stillListed)
            QVERIFY2(recorded.contains(uid), qPrintable(uid));
        QVERIFY(!recorded.contains(QStringLiteral("P-LONG-T3")));
        QCOMPARE(recorded.removeDuplicates(), 0);
        if (style == Styles::XA_MapStyleList)
            QCOMPARE(overlappingRows(), QString());
        const QStringList places = recordPlaces();
        show(LongProject, style);
        QCOMPARE(recordPlaces(), places);
    }

    // A new task, a delete and a drop in a list of 100,000 tasks read only
    // the rows that changed from the model, rebuilds included: the records
    // of the others stay, and the list then shows the rows a fresh read of
    // the file gives. The new task is selected and edited.
    void aChangeInPlaceReadsOnlyTheRowsThatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("walked");
        QTest::newRow("+") << QStringLiteral("+") << 1;
        QTest::newRow("delete") << QStringLiteral("delete") << 0;
        QTest::newRow("drop") << QStringLiteral("drop") << 1;
    }
    void aChangeInPlaceReadsOnlyTheRowsThatChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, walked);
        AIActionMapWidget &controller = m_scene->controller;
        ActionModel *model = show(FollowedProject, Styles::XA_MapStyleList);
        const quint64 walkedBefore = controller.rowRecords().walkedCount();
        ThreadClock clock;
        clock.start();
        QString added;
        if (change == QLatin1String("+")) {
            // As the task view's "+" adds a task: stored, shown, selected and
            // edited; named so that a read of the file lists it last as well.
            added = model->appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("Task 100000"), QString(),
                                              QString(), QString(), true);
            QVERIFY(!added.isEmpty());
            controller.reload(true);
            controller.selectIndex(model->indexForUID(added, QString()));
            controller.edit();
        } else if (change == QLatin1String("delete")) {
            const QString deleted = taskUID(FollowedProject, 6);
            controller.deleteItemAtIndex(model->indexForUID(deleted, QString()));
            QVERIFY(!model->indexForUID(deleted, QString()).isValid());
        } else {
            // A subtask dropped on the lower part of an earlier group's task
            // goes below it, after its subtasks.
            const QString source = taskUID(FollowedProject, 13);
            const QString target = taskUID(FollowedProject, 8);
            QPointer<QQuickItem> dragged = controller.nodeForUID(source);
            QVERIFY(dragged);
            const QRect place = controller.rowRecords().at(controller.rowRecords().find(target)).place;
            const QPoint over(place.center().x(), place.y() + 3 * place.height() / 4);
            dragged->setProperty("inDragOperation", true);
            controller.updateDropTargetMarker(over.x(), over.y(), nullptr);
            controller.dropItemOnMap(over.x(), over.y(), dragged, source, FollowedProject, 0);
            QVERIFY(dragged);
            dragged->setProperty("inDragOperation", false);
            controller.removeDropTargetMarker();
            QCOMPARE(storedParent(source), target);
        }
        const double ms = clock.msElapsed();
        QTRY_VERIFY(!controller.rowsPending());
        // The rebuilds the change asks for later (a layout change's) read nothing either.
        QTest::qWait(100);
        const double settledMs = clock.msElapsed();
        qInfo("GUI-thread own time of the change in a list of %d tasks: %.1f ms, %.1f ms until settled",
              FollowedTasks, ms, settledMs);
        QCOMPARE(int(controller.rowRecords().walkedCount() - walkedBefore), walked);
        if (!added.isEmpty()) {
            QTRY_VERIFY(controller.isEditing());
            QCOMPARE(controller.currentUID(), added);
            QVERIFY(onScreen(controller.currentItem()));
            QVERIFY(controller.currentItem()->property("isSelected").toBool());
        }
        const QStringList shown = RowTree::shape(controller.rowRecords());
        const QStringList places = recordPlaces();
        show(FollowedProject, Styles::XA_MapStyleList);
        QCOMPARE(RowTree::shape(controller.rowRecords()), shown);
        QCOMPARE(recordPlaces(), places);
    }

    // Records built again after the model's rows moved, when something
    // looks them up before the view is rebuilt, keep the rows' places.
    void recordsBuiltAgainKeepTheirPlaces_data() { styleRows(); }
    void recordsBuiltAgainKeepTheirPlaces()
    {
        QFETCH(Styles, style);
        ActionModel *model = show(LongProject, style);
        const QStringList places = recordPlaces();
        emit model->layoutChanged();
        QCOMPARE(recordPlaces(), places);
        QTRY_VERIFY(!m_scene->controller.rowsPending());
        QCOMPARE(recordPlaces(), places);
    }

    // Focusing a row far down scrolls to it.
    void focusingALateRowScrollsToIt()
    {
        AIActionMapWidget &controller = m_scene->controller;
        show(LongProject, Styles::XA_MapStyleList);
        QQuickItem *node = controller.showNodeForUID(LateTask);
        QVERIFY(node);
        controller.focusItem(node);
        QCOMPARE(controller.currentUID(), LateTask);
        QTRY_VERIFY(m_scene->item("mapScrollView")->property("contentY").toDouble() > 0);
        QVERIFY(onScreen(controller.nodeForUID(LateTask)));
    }

    // A click on a row whose scene showed the task clicked just before is
    // a click on its own task, not the second half of a double click.
    void aSceneGivenAnotherTaskTakesAClick()
    {
        AIActionMapWidget &controller = m_scene->controller;
        // Every step below falls within the interval, however slow the machine.
        QStyleHints *hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(60000);
        const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
        const QString project = listProject(LongList, false);
        show(project, Styles::XA_MapStyleList);
        const QString first = taskUID(project, 0);
        QPointer<QQuickItem> node = controller.nodeForUID(first);
        QVERIFY(node);
        // The pointer handling of a row lies over the whole row, as in the program's rows.
        auto *pointer = new XAQuickItemViewDrag(node);
        pointer->setSize(node->size());
        QSignalSpy clicks(pointer, &XAQuickItemClickBase::clicked);
        QSignalSpy doubleClicks(pointer, &XAQuickItemClickBase::doubleClicked);
        const auto click = [&] {
            QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier,
                              pointer->mapToScene(QPointF(pointer->width() / 2, pointer->height() / 2)).toPoint());
        };
        click();
        QCOMPARE(clicks.count(), 1);

        // Far down the list, the scene shows another task.
        m_scene->item("mapScrollView")->setProperty("contentY", controller.mapHeight() / 2);
        QTRY_VERIFY(!controller.rowsPending());
        QVERIFY(node);
        const QString other = node->property("itemUID").toString();
        QVERIFY(!other.isEmpty() && other != first);
        QCOMPARE(controller.showNodeForUID(other), node.data());
        QVERIFY(onScreen(node));
        click();
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(doubleClicks.count(), 0);
        // The next click on the same task is a double click.
        click();
        QCOMPARE(doubleClicks.count(), 1);
    }

    // Lists of 20 and 20,000 tasks in every style: the scenes follow the
    // view, not the list.
    void scenesFollowTheView_data() { tableRows(); }
    void scenesFollowTheView()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        QFETCH(int, tasks);
        AIActionMapWidget &controller = m_scene->controller;
        show(listProject(tasks, tree), style);
        QCOMPARE(controller.rowRecords().size(), 1 + tasks);
        QVERIFY2(controller.rowScenesMade() <= reachableRows(),
                 qPrintable(QStringLiteral("%1 made, %2 reachable").arg(controller.rowScenesMade()).arg(reachableRows())));
        QVERIFY(viewIsShown());

        // To the end and back, a view at a time: no more scenes than the pool holds.
        int mostReachable = reachableRows();
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        const bool sideways = style == Styles::XA_MapStyleWBS;
        const char *axis = sideways ? "contentX" : "contentY";
        const double step = sideways ? scrollView->width() : scrollView->height();
        const double end = sideways ? controller.mapWidth() : controller.mapHeight();
        for (double at = 0; at < end; at += step) {
            scrollView->setProperty(axis, at);
            QVERIFY2(viewIsShown(), qPrintable(QStringLiteral("at %1").arg(at)));
            mostReachable = qMax(mostReachable, reachableRows());
        }
        for (double at = end; at > 0; at -= step * 7)
            scrollView->setProperty(axis, at);
        scrollView->setProperty(axis, 0);
        QTRY_VERIFY(!controller.rowsPending());
        QVERIFY(viewIsShown());
        QVERIFY2(controller.rowScenesMade() <= mostReachable,
                 qPrintable(QStringLiteral("%1 made, at most %2").arg(controller.rowScenesMade()).arg(mostReachable)));
        QTRY_COMPARE(controller.rowScenesAlive(), rowScenesInTheContainer());
    }

    // Selecting a row on show marks it; a far row selected marks its scene
    // when it comes on show.
    void selectingAnswersAsBefore_data() { tableRows(); }
    void selectingAnswersAsBefore()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        QFETCH(int, tasks);
        AIActionMapWidget &controller = m_scene->controller;
        const QString project = listProject(tasks, tree);
        show(project, style);
        const QString first = taskUID(project, 0);
        controller.changeSelectionByIndex(QString(), first, 0);
        QTRY_COMPARE(markedNodes(*m_scene), QStringList{first});
        const QString last = taskUID(project, tasks - 1);
        controller.changeSelectionByIndex(QString(), last, 0);
        QCOMPARE(selectedUIDs(*m_scene), QStringList{last});
        QQuickItem *node = controller.showNodeForUID(last);
        QVERIFY(node && onScreen(node));
        QTRY_COMPARE(markedNodes(*m_scene), QStringList{last});
    }

    // Down past the last row in view, End and Page Down select the row they
    // reach and bring it on show.
    void keyboardMovesAnswerAsBefore_data() { tableRows(); }
    void keyboardMovesAnswerAsBefore()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        QFETCH(int, tasks);
        AIActionMapWidget &controller = m_scene->controller;
        const QString project = listProject(tasks, tree);
        show(project, style);
        const RowRecords &records = controller.rowRecords();

        // The last task whose row is in view, then Down.
        int lastInView = -1;
        for (int record = 1; record < records.size(); ++record) {
            if (controller.visibleMapRect().intersects(records.at(record).place))
                lastInView = record;
        }
        QVERIFY(lastInView > 0);
        controller.changeSelectionByIndex(QString(), records.at(lastInView).uid, 0);
        controller.keysDownPressed(false, false);
        const int next = lastInView + 1 < records.size() ? lastInView + 1 : 1;
        QCOMPARE(controller.currentUID(), records.at(next).uid);
        expectCurrentOnShow();

        controller.keysEndPressed(false, false);
        QCOMPARE(controller.currentUID(), records.at(records.size() - 1).uid);
        expectCurrentOnShow();

        controller.keysHomePressed(false, false);
        QCOMPARE(controller.currentUID(), records.at(1).uid);
        controller.keysPageDownPressed(false, false);
        const int page = qMin(1 + controllerTasksPerView(), records.size() - 1);
        QCOMPARE(controller.currentUID(), records.at(page).uid);
        expectCurrentOnShow();
        controller.keysPageUpPressed(false, false);
        QCOMPARE(controller.currentUID(), records.at(1).uid);
        // With Shift, End selects every task from the current one on.
        controller.keysEndPressed(true, false);
        QCOMPARE(controller.selectionCount(), tasks);
        expectCurrentOnShow();
    }

    // A far row scrolled into view and edited in place: its scene comes,
    // shows the edit, and stays while the view moves away.
    void farRowsAreEditedInPlace_data() { tableRows(); }
    void farRowsAreEditedInPlace()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        QFETCH(int, tasks);
        AIActionMapWidget &controller = m_scene->controller;
        const QString project = listProject(tasks, tree);
        show(project, style);
        const QString far = taskUID(project, tasks - 2);
        controller.selectIndex(rowOf(*m_scene, far));
        controller.edit();
        QTRY_VERIFY(controller.isEditing());
        QPointer<QQuickItem> node = controller.nodeForUID(far);
        QVERIFY(node && onScreen(node));
        QVERIFY(node->property("isEditing").toBool());
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        scrollView->setProperty("contentY", 0);
        scrollView->setProperty("contentX", 0);
        QCOMPARE(controller.nodeForUID(far), node.data());
        QVERIFY(controller.isEditing());
        controller.endEdit(true);
        QVERIFY(!controller.isEditing());
        QVERIFY(!node->property("isEditing").toBool());
    }

    // A row dragged to a far row: the view scrolls under the drag, the
    // dragged row keeps its scene, the far row shows the marker and takes the drop.
    void dragOntoAFarRowScrollsThere_data() { tableRows(); }
    void dragOntoAFarRowScrollsThere()
    {
        QFETCH(Styles, style);
        QFETCH(bool, tree);
        QFETCH(int, tasks);
        AIActionMapWidget &controller = m_scene->controller;
        const QString project = listProject(tasks, tree);
        show(project, style);
        const RowRecords &records = controller.rowRecords();
        const QString source = taskUID(project, 0);
        QPointer<QQuickItem> dragged = controller.nodeForUID(source);
        QVERIFY(dragged);
        dragged->setProperty("inDragOperation", true);
        // A top-level task some screens down (the last one of a short list).
        const int target = farTopLevelRecord();
        const QRect place = records.at(target).place;
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        int steps = 0;
        while (!controller.visibleMapRect().contains(QRectF(place).center()) && ++steps < 100000) {
            const QRectF view = controller.visibleMapRect();
            // The pointer at the view's far edge in the direction of the target.
            const int x = place.center().x() > view.right() ? int(view.right()) - 2 : place.center().x();
            const int y = place.center().y() > view.bottom() ? int(view.bottom()) - 2 : place.center().y();
            controller.dragScrollTrigger(dragged, x, y);
            controller.updateDropTargetMarker(x, y, nullptr);
            QVERIFY(dragged);
        }
        QVERIFY2(steps < 100000, "the view never reached the target");
        QCOMPARE(controller.nodeForUID(source), dragged.data());
        // On the row's lower part: the task goes below it, as its subtask.
        const QPoint over(place.center().x(), place.y() + 3 * place.height() / 4);
        controller.updateDropTargetMarker(over.x(), over.y(), nullptr);
        if (style == Styles::XA_MapStyleList) {
            QQuickItem *marked = controller.dropTargetNode();
            QVERIFY(marked);
            QCOMPARE(marked->property("itemUID").toString(), records.at(target).uid);
            QVERIFY(marked->property("showDragOverMarker").toBool());
        }
        const QString targetUID = records.at(target).uid;
        controller.dropItemOnMap(over.x(), over.y(), dragged, source, project, 0);
        dragged->setProperty("inDragOperation", false);
        QCOMPARE(storedParent(source), targetUID);
        controller.removeDropTargetMarker();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set super_uid=? where uid=?"),
                                  {QString(), source}));
    }

    // A parent with 5,000 subtasks collapses and expands again: in the list
    // in place, in the maps by a rebuild.
    void wideParentsCollapseAndExpand_data() { styleRows(); }
    void wideParentsCollapseAndExpand()
    {
        QFETCH(Styles, style);
        AIActionMapWidget &controller = m_scene->controller;
        show(WideProject, style);
        const QString parent = taskUID(WideProject, 0);
        const QString after = taskUID(WideProject, WideChildren + 1);
        QCOMPARE(controller.rowRecords().size(), 2 + WideChildren + TasksAfterWide);
        controller.collapseItem(parent, WideProject);
        QTRY_COMPARE(controller.rowRecords().size(), 2 + TasksAfterWide);
        QTRY_VERIFY(!controller.rowsPending());
        QVERIFY(controller.rowRecords().at(1).collapsed);
        QCOMPARE(controller.rowRecords().at(2).uid, after);
        QQuickItem *next = controller.nodeForUID(after);
        QVERIFY(next && onScreen(next));
        QVERIFY(viewIsShown());

        controller.expandItem(parent, WideProject);
        QTRY_COMPARE(controller.rowRecords().size(), 2 + WideChildren + TasksAfterWide);
        QTRY_VERIFY(!controller.rowsPending());
        QVERIFY(!controller.rowRecords().at(1).collapsed);
        QVERIFY(controller.nodeForUID(taskUID(WideProject, 1)));
        QVERIFY(viewIsShown());
        QVERIFY(controller.rowScenesMade() <= reachableRows() * 2);
    }

private:
    static void styleRows()
    {
        QTest::addColumn<Styles>("style");
        QTest::newRow("list") << Styles::XA_MapStyleList;
        QTest::newRow("mind map") << Styles::XA_MapStyleMindMap;
        QTest::newRow("wbs") << Styles::XA_MapStyleWBS;
    }

    static void tableRows()
    {
        QTest::addColumn<Styles>("style");
        QTest::addColumn<bool>("tree");
        QTest::addColumn<int>("tasks");
        const Shown shown[] = {{Styles::XA_MapStyleList, false}, {Styles::XA_MapStyleList, true},
                               {Styles::XA_MapStyleMindMap, true}, {Styles::XA_MapStyleWBS, true}};
        const char *const names[] = {"list", "tree", "mind map", "wbs"};
        for (int s = 0; s < 4; ++s) {
            for (const int tasks : {ShortList, LongList})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 tasks").arg(QLatin1String(names[s])).arg(tasks)))
                    << shown[s].style << shown[s].tree << tasks;
        }
    }

    ActionModel *show(const QString &project, Styles style)
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setCurrentProjectUID(project, 0);
        controller.setMapStyle(style);
        ActionModel *model = m_scene->load(projectList(project));
        controller.setModel(model);
        [&] { QTRY_VERIFY(!controller.rowsPending()); }();
        return model;
    }

    // Each record as "uid x,y w h".
    QStringList recordPlaces() const
    {
        QStringList places;
        for (const RowRecord &row : m_scene->controller.rowRecords().all())
            places << QStringLiteral("%1 %2,%3 %4").arg(row.uid).arg(row.place.x()).arg(row.place.y()).arg(row.place.height());
        return places;
    }

    bool onScreen(const QQuickItem *node) const
    {
        return node && node->isVisible()
            && m_scene->controller.visibleMapRect().intersects(QRectF(node->x(), node->y(), node->width(), node->height()));
    }

    void expectCurrentOnShow()
    {
        QQuickItem *node = m_scene->controller.currentItem();
        QVERIFY(node);
        QVERIFY(onScreen(node));
        QTRY_VERIFY(node->property("isSelected").toBool());
    }

    int controllerTasksPerView() const
    {
        const AIActionMapWidget &controller = m_scene->controller;
        const int pitch = controller.nodeHeight()
            + (controller.mapStyle() == Styles::XA_MapStyleList ? controller.nodeInset() : controller.itemSpacingY());
        return qMax(1, int(controller.visibleMapRect().height() / pitch));
    }

    // The records within the view and half a view around it: the most
    // scenes the view may have.
    int reachableRows() const
    {
        const QRectF view = m_scene->controller.visibleMapRect();
        const QRectF reach = view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2);
        int rows = 1;
        for (const RowRecord &row : m_scene->controller.rowRecords().all())
            rows += reach.intersects(row.place) ? 1 : 0;
        // A row being measured may bring one more at the edge.
        return rows + 2;
    }

    // Every row in view has its scene where its record says.
    bool viewIsShown() const
    {
        const AIActionMapWidget &controller = m_scene->controller;
        const QRectF view = controller.visibleMapRect();
        const RowRecords &records = controller.rowRecords();
        for (int record = 1; record < records.size(); ++record) {
            const RowRecord &row = records.at(record);
            if (!view.intersects(row.place))
                continue;
            const QQuickItem *node = controller.nodeForUID(row.uid);
            if (!node || !node->isVisible() || node->y() != row.place.y() || node->x() != row.place.x())
                return false;
        }
        return true;
    }

    int rowScenesInTheContainer() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QQuickItem *> items = m_scene->item("mapContainer")->childItems();
        return int(std::count_if(items.cbegin(), items.cend(), [](const QQuickItem *item) {
            return !item->property("lineStyle").isValid() && item->property("itemUID").isValid();
        }));
    }

    // A top-level task two views away in the direction the map grows (the
    // last one of a shorter list).
    int farTopLevelRecord() const
    {
        const AIActionMapWidget &controller = m_scene->controller;
        const RowRecords &records = controller.rowRecords();
        const QRectF view = controller.visibleMapRect();
        const bool sideways = controller.mapStyle() == Styles::XA_MapStyleWBS;
        int last = 1;
        for (int record = 2; record < records.size(); ++record) {
            const RowRecord &row = records.at(record);
            if (row.level != 1)
                continue;
            last = record;
            if ((sideways ? row.place.x() - view.right() : row.place.y() - view.bottom())
                > 2 * (sideways ? view.width() : view.height()))
                return record;
        }
        return last;
    }

    static QString storedParent(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select super_uid from aiitems where uid=?"));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
    }

    // The first pair of rows on show of which one covers part of the other,
    // as "uid/uid"; empty when none does.
    QString overlappingRows() const
    {
        QList<QQuickItem *> rows;
        for (QQuickItem *row : m_scene->item("mapContainer")->childItems()) {
            if (row->isVisible() && row->height() > 0 && row->property("itemType").toString().isEmpty()
                && !row->property("itemUID").toString().isEmpty())
                rows << row;
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        for (int i = 1; i < rows.size(); ++i) {
            if (rows.at(i)->y() < rows.at(i - 1)->y() + rows.at(i - 1)->height() - 0.5)
                return rows.at(i - 1)->property("itemUID").toString() + QLatin1Char('/')
                    + rows.at(i)->property("itemUID").toString();
        }
        return QString();
    }

    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewLongRows)
#include "tst_taskviewlongrows.moc"
