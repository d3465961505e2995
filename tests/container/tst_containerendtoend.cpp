#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "syncrows.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QMimeData>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString Project = QStringLiteral("P-BIG");
constexpr int TaskCount = 500;

QString uidOf(int i)
{
    return QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
}

// The manual order of the project's top level, first to last.
QStringList manualOrder()
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select itemuid from aiitemsorting where aitype='P' and aiprojects_uid=? "
                                 "and coalesce(super_uid, '')='' order by sorting"));
    query.addBindValue(Project);
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}
} // namespace

// The real task view controller in the real container over a project of 500
// tasks: a row dragged over the list marks the row under the pointer, and the
// drop there reorders the tasks in the database with a change-log row.
class TestContainerEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, Project, QStringLiteral("Big")));
        for (int i = 0; i < TaskCount; ++i) {
            TaskFixture::Task task;
            task.uid = uidOf(i);
            task.name = QStringLiteral("Task ") + task.uid;
            task.project = Project;
            QVERIFY(TaskFixture::insertTask(db, task));
            QVERIFY(TaskFixture::insertSorting(db, QStringLiteral("P"), Project, task.uid, i));
        }
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aisynclog")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aisyncdispatch")));
    }

    void init()
    {
        SceneWarnings::take();
        m_controller = std::make_unique<AIActionMapWidget>();
        m_scene = std::make_unique<ContainerScene>(ContainerOptions(), m_controller.get());
        QVERIFY(m_scene->root);
    }
    void cleanup()
    {
        // The nodes go before the scene they live in.
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    void rowDragMarksTheRowAndTheDropReordersIt()
    {
        QVERIFY(showProject());
        QCOMPARE(manualOrder().indexOf(uidOf(10)), 10);

        // A row far down the list, brought on show as a drag near the edge scrolls to it.
        QQuickItem *target = m_controller->showNodeForUID(uidOf(300));
        QVERIFY(target);
        const QPoint window = pointInRow(target);
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), uidOf(10).toUtf8());
        data.setData(QStringLiteral("vellomarin/drag/source/aiprojects_uid"), Project.toUtf8());
        QDragEnterEvent enter(window - QPoint(0, 30), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &enter);
        QDragMoveEvent move(window, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &move);

        // Exactly the row under the pointer is marked.
        QCOMPARE(markedRows(), QStringList{uidOf(300)});

        QDropEvent drop(window, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(markedRows(), QStringList());

        // Dropped on the upper part of the row: placed right before it.
        const QStringList order = manualOrder();
        QCOMPARE(order.size(), TaskCount);
        QCOMPARE(order.indexOf(uidOf(10)) + 1, order.indexOf(uidOf(300)));
        QCOMPARE(order.mid(0, 3), (QStringList{uidOf(0), uidOf(1), uidOf(2)}));
        const QStringList changes = SyncRows::changeLog();
        QVERIFY2(!changes.filter(uidOf(10)).isEmpty(), qPrintable(changes.join(QLatin1Char('\n'))));
        QCOMPARE(changes.filter(QStringLiteral("bad dts")), QStringList());
    }

    void forgedTaskDropsChangeNothing_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("project");
        QTest::newRow("unknown task") << "NO-SUCH-TASK" << Project;
        QTest::newRow("empty uid") << "" << Project;
        QTest::newRow("quoted uid") << "T001' or '1'='1" << Project;
    }

    void forgedTaskDropsChangeNothing()
    {
        QFETCH(QString, uid);
        QFETCH(QString, project);
        QVERIFY(showProject());
        const QStringList order = manualOrder();
        const QStringList changes = SyncRows::changeLog();
        QQuickItem *target = m_controller->showNodeForUID(uidOf(200));
        QVERIFY(target);
        const QPoint window = pointInRow(target);
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), uid.toUtf8());
        data.setData(QStringLiteral("vellomarin/drag/source/aiprojects_uid"), project.toUtf8());
        QDragEnterEvent enter(window, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &enter);
        QDropEvent drop(window, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &drop);
        QTest::qWait(50);
        QCOMPARE(manualOrder(), order);
        QCOMPARE(SyncRows::changeLog(), changes);
    }

private:
    bool showProject()
    {
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
        m_controller->setCurrentProjectUID(Project, 0);
        m_controller->setMapStyle(AIActionMapWidget::XA_MapStyleList);
        m_controller->setReadOnly(false);
        ViewCase view;
        view.uid = Project;
        view.sortOrder = 5;
        m_model = view.build(TestDatabase::master());
        m_controller->setModel(m_model.get());
        // Every task has its row in the list; the scenes come for the rows on show.
        if (!QTest::qWaitFor([this] { return !m_controller->rowsPending(); }, 20000))
            return false;
        int taskRows = 0;
        for (const RowRecord &row : m_controller->rowRecords().all())
            taskRows += row.uid.startsWith(QLatin1Char('T')) ? 1 : 0;
        return taskRows == TaskCount && m_controller->nodeForUID(uidOf(0));
    }

    // A point near the top of the row, in window coordinates, with the row
    // scrolled into the visible part of the document.
    QPoint pointInRow(QQuickItem *row)
    {
        QMetaObject::invokeMethod(m_scene->item("mapScrollView"), "mapSetY", Q_ARG(QVariant, int(row->y()) - 100));
        QCoreApplication::processEvents();
        return m_scene->item("mapContainer")->mapToScene(QPointF(row->x() + 20, row->y() + 2)).toPoint();
    }

    QStringList markedRows() const
    {
        QStringList marked;
        for (const QQuickItem *node : m_controller->nodeList()) {
            if (node->property("showDragOverMarker").toBool())
                marked << node->property("itemUID").toString();
        }
        return marked;
    }

    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
};

QUORVANE_TEST_MAIN(TestContainerEndToEnd)
#include "tst_containerendtoend.moc"
