/*
 * Clicks the floating add button in a real scene window and reads the result back from the
 * "MASTER" database and the task view controller. Each test builds its own container over the
 * database opened once for the process, loads the Inbox and compares the task list before and
 * after the mouse events. Tasks a test adds therefore stay for the next one, so the checks compare
 * with a list read first, not a fixed count.
 */
#include "barsscene.h"
#include "testenvironment.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// The Inbox's tasks, newest last, as "name|parent".
QStringList inboxTasks()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select name, super_uid from aiitems where aiprojects_uid='GLOBAL INBOX' "
                              "and (deleted_flag=0 or deleted_flag is null) order by id"));
    QStringList tasks;
    while (query.next())
        tasks << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return tasks;
}

// The middle of the floating add button, from the action bar's geometry.
QPoint addButtonCentre(const TaskViewContainer &container)
{
    // At scale 1 the 36 high bar gives x = 16 + 21 = 37 and y = 36 - 8 - 21 = 7, so the button
    // reaches above the bar's top edge.
    const QQuickItem *bar = container.item("mapExtActionBar");
    const double s = container.scale();
    const double side = 42 * s;
    return bar->mapToScene(QPointF(16 * s + side / 2, bar->height() - 8 * s - side / 2)).toPoint();
}

} // namespace

// The floating add button over the real task view, dock and database: a
// click adds a top-level task to the list on show and opens its title.
class TestContainerAddButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ContainerScene::prepareProcess();
    }
    void init() { SceneWarnings::take(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    void clickAddsATopLevelTaskWithItsTitleInEdit()
    {
        TaskViewContainer container;
        QVERIFY(container.ready());
        AIActionMapWidget *controller = container.controller();
        container.showInbox();
        const QStringList before = inboxTasks();

        QTest::mouseClick(container.scene->window, Qt::LeftButton, {}, addButtonCentre(container));

        QTRY_COMPARE(inboxTasks().size(), before.size() + 1);
        // A lone separator means both columns are empty: no title yet and no parent.
        QCOMPARE(inboxTasks().constLast(), QStringLiteral("|"));
        QTRY_VERIFY(controller->isEditing());
        QQuickItem *node = controller->currentItem();
        QVERIFY(node);
        QVERIFY(node->property("isEditing").toBool());
    }

    void pressReleasedOutsideAddsNothing()
    {
        TaskViewContainer container;
        QVERIFY(container.ready());
        container.showInbox();
        const QStringList before = inboxTasks();
        const QPoint centre = addButtonCentre(container);
        QQuickWindow *window = container.scene->window;

        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QTest::mouseMove(window, centre - QPoint(0, 200));
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre - QPoint(0, 200));
        // Gives a late add time to reach the database, since an immediate check could pass too
        // early.
        QTest::qWait(300);

        QCOMPARE(inboxTasks(), before);
        QVERIFY(!container.controller()->isEditing());
    }
};

QUORVANE_TEST_MAIN(TestContainerAddButton)
#include "tst_containeraddbutton.moc"
