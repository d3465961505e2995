#include "taskviewscene.h"
#include "testenvironment.h"

#include <QPointer>
#include <QtTest>
#include <algorithm>

using Styles = AIActionMapWidget::XA_MapStyles;

namespace {
const QString LongProject = QStringLiteral("P-LONG");
constexpr int LongTasks = 300;
// The task rows that the rebuild makes before it returns.
constexpr int FirstBatchRows = 120;

// A task with two subtasks, over and over: the walk goes down and back up.
bool buildLongProject(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertProject(db, LongProject, QStringLiteral("Long project"));
    for (int i = 0; i < LongTasks && ok; ++i) {
        const int inGroup = i % 3;
        const QString parent = inGroup == 0 ? QString() : QStringLiteral("L%1").arg(i - inGroup);
        ok = insertTask(db, task(qPrintable(QStringLiteral("L%1").arg(i)), "P-LONG", qPrintable(parent),
                                 qPrintable(QStringLiteral("Task %1").arg(i, 3, 10, QLatin1Char('0')))));
    }
    return ok && db.commit();
}

ViewCase longList()
{
    ViewCase view = TaskViewFixture::project(LongProject);
    view.showRecentlyCompleted = false;
    return view;
}

// A row of the second half of the list, far past the first batch.
const QString LateTask = QStringLiteral("L250");

// How a caller finds a row's node.
enum class Lookup { ByUID, ByIndex, AsCurrent };
} // namespace

Q_DECLARE_METATYPE(Lookup)

class TestTaskViewBatches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildLongProject)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setReadOnly(false);
        m_scene->controller.setCurrentProjectUID(LongProject, 0);
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // The rows made in batches sit where one build at once puts them.
    void batchesLayOutLikeOneBuild_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("list") << int(Styles::XA_MapStyleList);
        QTest::newRow("mind map") << int(Styles::XA_MapStyleMindMap);
        QTest::newRow("wbs") << int(Styles::XA_MapStyleWBS);
    }
    void batchesLayOutLikeOneBuild()
    {
        QFETCH(int, style);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles(style));
        controller.setModel(m_scene->load(longList()));
        controller.finishSceneBuild();
        const QStringList nodes = m_scene->nodePositions();
        const QStringList lines = m_scene->linePositions();
        const QSize mapSize(controller.mapWidth(), controller.mapHeight());
        QCOMPARE(nodes.size(), 1 + LongTasks);

        controller.reload(false);
        QVERIFY(controller.sceneBuildPending());
        QCOMPARE(tasksOnShow(), FirstBatchRows);
        QVERIFY(controller.documentIsLoading());
        QTRY_VERIFY(!controller.sceneBuildPending());
        QVERIFY(!controller.documentIsLoading());
        QCOMPARE(m_scene->nodePositions(), nodes);
        QCOMPARE(m_scene->linePositions(), lines);
        QCOMPARE(QSize(controller.mapWidth(), controller.mapHeight()), mapSize);
    }

    // A rebuild while the batches of another run starts over: every task once.
    void rebuildDuringBatchesStartsOver()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        QVERIFY(controller.sceneBuildPending());
        controller.reload(false);
        QTRY_VERIFY(!controller.sceneBuildPending());
        QStringList uids;
        for (const QQuickItem *node : controller.nodeList())
            uids << node->property("itemUID").toString();
        QCOMPARE(uids.size(), 1 + LongTasks);
        QCOMPARE(uids.removeDuplicates(), 0);
    }

    // Up from nothing selected reaches the list's last task, not the last one made so far.
    void walkingTheSelectionFindsEveryRow()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        QVERIFY(controller.sceneBuildPending());
        controller.keysUpPressed(false, false);
        QVERIFY(!controller.sceneBuildPending());
        QCOMPARE(controller.nodeList().size(), 1 + LongTasks);
        QCOMPARE(controller.currentUID(), controller.nodeList().constLast()->property("itemUID").toString());
    }

    // The rows of a long list hide with the rebuild and go soon after.
    void oldRowsHideAtOnceAndGo()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        controller.finishSceneBuild();
        QList<QPointer<QQuickItem>> old;
        for (QQuickItem *node : controller.nodeList())
            old << node;
        // Shown another way, the list gets new rows.
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.reload(false);
        for (const QPointer<QQuickItem> &node : qAsConst(old))
            QVERIFY(node && !node->isVisible());
        QTRY_VERIFY(std::none_of(old.cbegin(), old.cend(), [](const QPointer<QQuickItem> &node) { return node; }));
        QTRY_VERIFY(!controller.sceneBuildPending());
        QCOMPARE(controller.nodeList().size(), 1 + LongTasks);
    }

    // A rebuild of the list on show fills the rows it has: the same row for
    // each task, where one build from scratch puts it, and no row left over.
    void rebuildOfTheListOnShowTakesItsRowsAgain()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        controller.finishSceneBuild();
        const QStringList positions = m_scene->nodePositions();
        QHash<QString, QQuickItem *> rows;
        for (QQuickItem *node : controller.nodeList())
            rows.insert(node->property("itemUID").toString(), node);
        const int children = m_scene->item("mapContainer")->childItems().size();

        controller.reload(false);
        QTRY_VERIFY(!controller.sceneBuildPending());
        QCOMPARE(controller.nodeList().size(), 1 + LongTasks);
        for (QQuickItem *node : controller.nodeList()) {
            QCOMPARE(node, rows.value(node->property("itemUID").toString()));
            QVERIFY(node->isVisible() || node == controller.nodeList().first());
        }
        QCOMPARE(m_scene->nodePositions(), positions);
        QCOMPARE(m_scene->item("mapContainer")->childItems().size(), children);
    }

    // While a rebuild goes on in batches, a kept row no batch has taken yet
    // never shows over the rows placed so far. A task renamed to the top of
    // the list moves every row down: the kept rows at the first batch's end
    // would show under the new ones in their places.
    void keptRowsNotTakenYetNeverShowOverPlacedOnes()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        controller.finishSceneBuild();
        const int children = m_scene->item("mapContainer")->childItems().size();

        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set name='Task !' where uid='L150'")));
        controller.setModel(m_scene->load(longList()));
        QVERIFY(controller.sceneBuildPending());
        int turns = 0;
        do {
            QCOMPARE(overlappingRows(), QString());
            QCoreApplication::processEvents();
        } while (controller.sceneBuildPending() && ++turns < 10000);
        QVERIFY(!controller.sceneBuildPending());
        QCOMPARE(overlappingRows(), QString());
        QCOMPARE(controller.nodeList().at(1)->property("itemUID").toString(), QStringLiteral("L150"));
        QTRY_COMPARE(m_scene->item("mapContainer")->childItems().size(), children);
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set name='Task 150' where uid='L150'")));
    }

    // A row past the first batch is there for a caller the moment the rebuild returns.
    void lookupsFindRowsPastTheFirstBatch_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::newRow("by uid") << Lookup::ByUID;
        QTest::newRow("by model index") << Lookup::ByIndex;
        QTest::newRow("as the current row") << Lookup::AsCurrent;
    }
    void lookupsFindRowsPastTheFirstBatch()
    {
        QFETCH(Lookup, lookup);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        ActionModel *model = m_scene->load(longList());
        controller.setModel(model);
        QVERIFY(controller.sceneBuildPending());
        const QModelIndex index = model->indexForUID(LateTask, QString());
        QVERIFY(index.isValid());

        QQuickItem *node = nullptr;
        switch (lookup) {
        case Lookup::ByUID:
            node = controller.nodeForUID(LateTask);
            break;
        case Lookup::ByIndex:
            node = controller.nodeForIndex(index);
            break;
        case Lookup::AsCurrent:
            controller.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            node = controller.currentItem();
            break;
        }
        QVERIFY(node);
        QCOMPARE(node->property("itemUID").toString(), LateTask);
        QVERIFY(!controller.sceneBuildPending());
        QCOMPARE(tasksOnShow(), LongTasks);
    }

    // Selecting every task while the rows are made marks the late rows too.
    void selectAllDuringBatchesMarksEveryRow()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        QVERIFY(controller.sceneBuildPending());
        controller.selectAll();
        QTRY_VERIFY(!controller.sceneBuildPending());
        const QList<QQuickItem *> &nodes = controller.nodeList();
        QTRY_VERIFY(std::all_of(nodes.cbegin() + 1, nodes.cend(),
                                [](const QQuickItem *node) { return node->property("isSelected").toBool(); }));
        QCOMPARE(controller.selectionCount(), LongTasks);
    }

    // Collapsing a row in place while the rows are made moves every later row
    // up, the ones not made yet included: the list shows as a rebuild shows it.
    void collapsingDuringBatchesMovesEveryLaterRow()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(longList()));
        QVERIFY(controller.sceneBuildPending());
        controller.collapseItem(QStringLiteral("L0"), LongProject);
        QVERIFY(!controller.sceneBuildPending());
        const QStringList inPlace = m_scene->nodePositions();
        QCOMPARE(inPlace.size(), 1 + LongTasks - 2);

        controller.reload(false);
        QCOMPARE(m_scene->nodePositions(), inPlace);
    }

    // Deleting an early row while the rows are made shifts the rows still to
    // make: none of them is left out, none made twice.
    void deletingDuringBatchesLeavesNoRowOut()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        ActionModel *model = m_scene->load(longList());
        controller.setModel(model);
        QVERIFY(controller.sceneBuildPending());
        controller.deleteItemAtIndex(model->indexForUID(QStringLiteral("L3"), QString()));
        QVERIFY(!model->indexForUID(QStringLiteral("L3"), QString()).isValid());
        QTRY_VERIFY(!controller.sceneBuildPending());
        const QStringList stillListed = model->getUIDListForModel();
        QCOMPARE(stillListed.size(), LongTasks - 3);
        QStringList made;
        for (const QQuickItem *node : controller.nodeList())
            made << node->property("itemUID").toString();
        for (const QString &uid : stillListed)
            QVERIFY2(made.contains(uid), qPrintable(uid));
        QCOMPARE(made.removeDuplicates(), 0);
    }

    // Scrolling to the current row reaches a row past the first batch.
    void focusingALateRowScrollsToIt()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        ActionModel *model = m_scene->load(longList());
        controller.setModel(model);
        QVERIFY(controller.sceneBuildPending());
        QQuickItem *node = controller.nodeForUID(LateTask);
        QVERIFY(node);
        controller.focusItem(node);
        QCOMPARE(controller.currentUID(), LateTask);
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        QVERIFY(scrollView);
        QTRY_VERIFY(scrollView->property("contentY").toDouble() > 0);
    }

private:
    // The first pair of rows on show of which one covers part of the other, as
    // "uid/uid"; empty when none does.
    QString overlappingRows() const
    {
        QList<QQuickItem *> rows;
        for (QQuickItem *row : m_scene->item("mapContainer")->childItems()) {
            if (row->isVisible() && row->y() >= 0 && row->height() > 0)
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

    // The task nodes a user reaches: those placed so far. Old ones are hidden;
    // kept ones no batch took yet wait out of reach: above the map, or in a
    // list past the end of the rows placed.
    int tasksOnShow() const
    {
        const bool list = m_scene->controller.mapStyle() == Styles::XA_MapStyleList;
        const QRectF map(0, 0, m_scene->controller.mapWidth(), m_scene->controller.mapHeight());
        const QList<QQuickItem *> items = m_scene->item("mapContainer")->childItems();
        return int(std::count_if(items.cbegin(), items.cend(), [list, &map](const QQuickItem *item) {
            const bool inReach = list ? map.intersects(QRectF(item->x(), item->y(), item->width(), item->height()))
                                      : item->y() >= 0;
            return item->isVisible() && inReach && !item->property("itemUID").toString().isEmpty()
                && item->property("itemType").toString().isEmpty();
        }));
    }

    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewBatches)
#include "tst_taskviewbatches.moc"
