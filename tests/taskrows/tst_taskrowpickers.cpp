/*
 * Exercises the picker strips of a task row and the controller calls around selection, dragging,
 * pills and notes. Tests of a single row get it from hostRow, which puts it in a TaskRowHost, and
 * those that expect a picker request read it from the calls the host's handler recorded. Tests of
 * the controller open a TaskViewScene through startScene, and most then show a project from the
 * database that initTestCase prepared. A test uses one of the two setups, and cleanup takes it
 * down again. The platform name decides much of the behaviour, so it comes from the host's globals
 * or from the shared m_globals.
 */
#include "../taskview/taskviewactions.h"
#include "../taskview/taskviewscene.h"
#include "taskrowhost.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QQmlContext>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>

using namespace TaskViewActions;

namespace {
// Three tasks of a project with contexts on the second, and a task of a
// project shared read-only.
bool buildPickerFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task first = task("K1", "P-K", "", "First");
    // Copies of the first task stay in project P-K with it; only uid and name are changed.
    Task second = first;
    second.uid = QStringLiteral("K2");
    second.name = QStringLiteral("Second");
    Task third = first;
    third.uid = QStringLiteral("K3");
    third.name = QStringLiteral("Third");
    Task shared = task("KRO", "P-KRO", "", "Shared with me");
    // The chain stops at the first insert that fails and returns false. Projects and contexts go
    // in before the tasks and links that name them.
    return insertProject(db, QStringLiteral("P-K"), QStringLiteral("Pickers"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-KRO', 'Read only', 'owner', '0', 'P')"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"))
        && insertContext(db, QStringLiteral("C-ANNA"), QStringLiteral("Anna")) && insertTask(db, first)
        && insertTask(db, second) && insertTask(db, third) && insertTask(db, shared)
        && linkContext(db, QStringLiteral("K2"), QStringLiteral("C-HOME"))
        && linkContext(db, QStringLiteral("K2"), QStringLiteral("C-ANNA"), QStringLiteral("R"));
}

// Describes the list of one project for showList. The uid is copied into a QString, so a caller
// may pass the short-lived result of qPrintable, as the priority picker test does.
ViewCase project(const char *uid)
{
    ViewCase view;
    view.uid = QString::fromLatin1(uid);
    view.sortOrder = 4;
    return view;
}

// The cells of a picker strip, by their names.
QQuickItem *cell(QQuickItem *row, const char *name)
{
    // Returns the first descendant with the name, or null when there is none, so callers check the
    // result before they use it.
    for (QQuickItem *candidate : descendantItems(row)) {
        if (candidate->objectName() == QLatin1String(name))
            return candidate;
    }
    return nullptr;
}
} // namespace

// Qt Test runs a function once for each row its _data function adds, with cleanup after each run.
// A data row therefore starts without the host or scene of the row before.
class TestTaskRowPickers : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the other tests, and cleanup does not rebuild the data. A new test should
    // not count on K2 keeping its second context after removedPillUpdatesTheCount has run.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildPickerFixture)); }

    void cleanup()
    {
        if (m_scene) {
            // The order matters: the view is reset while the scene still exists, then objects
            // queued by deleteLater are destroyed at once. No event loop runs here to do that, and
            // they would otherwise still be pending when the scene goes.
            m_scene->controller.resetSceneView();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_scene.reset();
        }
        m_host.reset();
        // Comes last, so that warnings set off by the teardown itself are not missed.
        SceneWarnings::verifyNone();
    }

    // The strips show on a selected, open, editable task of the desktop
    // platforms only, and follow the task's state.
    void stripsShowFor_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("state");
        // An invalid QVariant goes with an empty state name; stripsShowFor then sets no property
        // and checks the row as it was created.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("shown");

        QTest::newRow("windows") << "windows" << "" << "" << QVariant() << true;
        QTest::newRow("osx") << "osx" << "" << "" << QVariant() << true;
        QTest::newRow("linux") << "linux" << "" << "" << QVariant() << false;
        QTest::newRow("ios") << "ios" << "" << "" << QVariant() << false;
        QTest::newRow("project row") << "windows" << "P" << "" << QVariant() << false;
        QTest::newRow("completed") << "windows" << "" << "itemCompleted" << QVariant(true) << false;
        QTest::newRow("read-only") << "windows" << "" << "itemIsReadOnly" << QVariant(true) << false;
        QTest::newRow("not editable") << "windows" << "" << "isEditable" << QVariant(false) << false;
        QTest::newRow("multi-selection") << "windows" << "" << "isPartOfMultiselection" << QVariant(true) << false;
    }

    void stripsShowFor()
    {
        QFETCH(QString, platform);
        QFETCH(QString, type);
        QFETCH(QString, state);
        QFETCH(QVariant, value);
        QFETCH(bool, shown);

        QQuickItem *row = hostRow(platform, type);
        // The state is set after the selection, so the strips have to react to a change on a row
        // that is already selected, not just start out hidden.
        TaskRowHost::call(row, "select", {false});
        if (!state.isEmpty())
            row->setProperty(qPrintable(state), value);
        // isVisible is the effective visibility: it is also false when a parent item is hidden.
        QCOMPARE(TaskRowHost::part(row, "contextAndRACIPicker")->isVisible(), shown);
        QCOMPARE(TaskRowHost::part(row, "timeAndRepeatPicker")->isVisible(), shown);
    }

    // Sizes and places at a pixel scale factor of 2, from the row's right edge.
    void stripGeometryAtScaleTwo()
    {
        QQuickItem *row = hostRow(QStringLiteral("windows"));
        row->setProperty("pixelScaleFactor", 2);
        m_host->settle();
        QQuickItem *contexts = TaskRowHost::part(row, "contextAndRACIPicker");
        QQuickItem *times = TaskRowHost::part(row, "timeAndRepeatPicker");
        // Both strips are placed from the right edge: at this scale contexts ends 228 before it
        // and times starts 140 + 74 = 214 before it, which leaves a gap of 14 between them.
        QCOMPARE(contexts->width(), 156.0);
        QCOMPARE(contexts->height(), 32.0);
        QCOMPARE(row->width() - (contexts->x() + contexts->width()), 228.0);
        QCOMPARE(times->width(), 74.0);
        QCOMPARE(row->width() - (times->x() + times->width()), 140.0);
    }

    // The keyboard requests: only the five exact types and the review date.
    void keyRequests_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("call");

        // An empty type leaves two spaces in a row in the recorded call, and they are part of the
        // comparison.
        QTest::newRow("@") << "contextPickerRequested" << "" << "displayContextPickerAt 508 23  false T1";
        QTest::newRow("R") << "contextPickerRequested" << "R" << "displayContextPickerAt 523 23 R false T1";
        QTest::newRow("I") << "contextPickerRequested" << "I" << "displayContextPickerAt 568 23 I false T1";
        // An empty call means that the handler must record nothing: types are case-sensitive, and
        // unknown ones are dropped.
        QTest::newRow("lower r") << "contextPickerRequested" << "r" << "";
        QTest::newRow("X") << "contextPickerRequested" << "X" << "";
        // With no argument the date request falls back to review_dt, so this row and the next
        // expect the same call.
        QTest::newRow("date") << "datePickerRequested" << "" << "displayDatePickerAt review_dt 593 23 false T1";
        QTest::newRow("review date") << "datePickerRequested" << "review_dt"
                                     << "displayDatePickerAt review_dt 593 23 false T1";
        QTest::newRow("start date") << "datePickerRequested" << "start_dt" << "";
    }

    void keyRequests()
    {
        QFETCH(QString, function);
        QFETCH(QString, argument);
        QFETCH(QString, call);

        // Hidden strips: the request still goes out, from where they would be.
        QQuickItem *row = hostRow(QStringLiteral("linux"));
        // The expected x values depend on this width. Half the sizes of stripGeometryAtScaleTwo
        // give 700 - 114 - 78 = 508 for the context strip and 700 - 70 - 37 = 593 for the time
        // strip.
        row->setWidth(700);
        m_host->settle();
        TaskRowHost::call(row, qPrintable(function), {argument});
        QCOMPARE(m_host->handler.calls, call.isEmpty() ? QStringList() : QStringList{call});
    }

    // A press on a cell asks for its picker at the cell's pitch in the strip.
    void cellPresses_data()
    {
        QTest::addColumn<QString>("cellName");
        QTest::addColumn<QString>("call");

        QTest::newRow("@") << "contextPicker" << "displayContextPickerAt 508 23  false T1";
        // Context cells are 15 apart in the order @, R, A, C, I, so A lies at 508 + 2 * 15 = 538.
        // The repeat cell follows the clock by 17.
        QTest::newRow("A") << "contextAPicker" << "displayContextPickerAt 538 23 A false T1";
        QTest::newRow("C") << "contextCPicker" << "displayContextPickerAt 553 23 C false T1";
        QTest::newRow("clock") << "timePicker" << "displayDatePickerAt review_dt 593 23 false T1";
        QTest::newRow("repeat") << "repeatPicker" << "displayRepeatPickerAt 610 23 false T1";
    }

    void cellPresses()
    {
        QFETCH(QString, cellName);
        QFETCH(QString, call);

        QQuickItem *row = hostRow(QStringLiteral("windows"));
        row->setWidth(700);
        TaskRowHost::call(row, "select", {false});
        // Lets the new width and the selection take effect before the cell's position is read; the
        // press would otherwise aim at an outdated place.
        m_host->settle();
        QQuickItem *target = cell(row, qPrintable(cellName));
        QVERIFY(target && target->isVisible());
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        // Compared before the release, so the press alone has to send the request, and exactly
        // once.
        QCOMPARE(m_host->handler.calls, QStringList{call});
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier,
                            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // The touch style belongs to the phone platforms.
    void mobileDragFollowsThePlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("mobile");

        QTest::newRow("windows") << "windows" << false;
        QTest::newRow("linux") << "linux" << false;
        QTest::newRow("ios") << "ios" << true;
        QTest::newRow("android") << "android" << true;
    }

    void mobileDragFollowsThePlatform()
    {
        QFETCH(QString, platform);
        QFETCH(bool, mobile);

        startScene();
        // Set after the scene has started, so the controller's answer has to follow the current
        // name.
        m_globals.setPlatformName(platform);
        QCOMPARE(m_scene->controller.uiFeatureMobileDrag(), mobile);
        // m_globals is shared with the tests that run later, so the platform goes back to windows.
        m_globals.setPlatformName(QStringLiteral("windows"));
    }

    // A multi-selection dragged from any of its rows carries the selection
    // as the controller lists it, and no single task.
    void multiSelectionDragDataOfTheController()
    {
        startScene();
        showList(*m_scene, project("P-K"));
        // The Control modifier adds each task to the selection; a plain selection would replace
        // the one before.
        for (const char *uid : {"K1", "K2", "K3"})
            m_scene->controller.changeSelectionByIndex(QString(), QString::fromLatin1(uid),
                                                       int(Qt::ControlModifier));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("K2"));
        // The row learns of the multi-selection through the event loop, so the test waits before
        // it composes the drag data.
        QTRY_VERIFY(node->property("isPartOfMultiselection").toBool());

        const QVariantMap data = TaskRowHost::call(node, "composeDragMimeData").toMap();
        const QStringList keys = TaskRowHost::call(node, "composeDragKeys").toStringList();
        QCOMPARE(data.value("xa-uidcount").toString(), QStringLiteral("3"));
        QCOMPARE(data.value("xa-action").toString(), QStringLiteral("MOVE TASKS"));
        QStringList uids;
        for (int i = 0; i < 3; ++i)
            uids << data.value(QStringLiteral("xa-uid-%1").arg(i)).toString();
        // First the order has to match the controller's own list; the sorted copy then shows that
        // the list really holds the three tasks, whatever their order.
        QCOMPARE(uids, m_scene->controller.selectedItemUIDs());
        uids.sort();
        QCOMPARE(uids, (QStringList{"K1", "K2", "K3"}));
        QVERIFY(!data.contains("vellomarin/aiitems_id"));
        QVERIFY(!data.contains("vellomarin/drag/source/aiprojects_uid"));
        QCOMPARE(keys, (QStringList{"vellomarin/drag/source/type", "xa-action", "xa-uidcount", "xa-uid-0", "xa-uid-1",
                                    "xa-uid-2"}));
        // The keys above are checked by name; equal sizes also rule out an entry in the data that
        // the key list leaves out.
        QCOMPARE(data.keys().size(), keys.size());
    }

    // Removing a pill from a row leaves the row's count right.
    void removedPillUpdatesTheCount()
    {
        startScene();
        showList(*m_scene, project("P-K"));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("K2"));
        // buildPickerFixture links K2 to C-HOME and, with type R, to C-ANNA, which makes two
        // pills. The removal below has to name the same type as the link.
        QCOMPARE(node->property("contextPillCount").toInt(), 2);
        m_scene->controller.removeContextForTypeFromItem(QStringLiteral("C-ANNA"), QStringLiteral("R"),
                                                         QStringLiteral("K2"));
        QCOMPARE(node->property("contextPillCount").toInt(), 1);
        // The pill of the removed person is hidden, kept for the next task.
        const QList<QQuickItem *> pills = TaskRowHost::part(node, "contextPillRect")->childItems();
        QCOMPARE(std::count_if(pills.cbegin(), pills.cend(), [](const QQuickItem *pill) { return pill->isVisible(); }),
                 1);
    }

    // A field picker selects the task it opens for, unless it may not be changed.
    void priorityPickerSelectsOnlyEditableTasks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("selected");

        QTest::newRow("editable") << "P-K" << "K3" << 1;
        QTest::newRow("read-only share") << "P-KRO" << "KRO" << 0;
    }

    void priorityPickerSelectsOnlyEditableTasks()
    {
        QFETCH(QString, list);
        QFETCH(QString, uid);
        QFETCH(int, selected);

        startScene();
        showList(*m_scene, project(qPrintable(list)));
        QQuickItem *node = m_scene->controller.nodeForUID(uid);
        // Without this check, a missing row could pass for the read-only case, which expects that
        // nothing is selected.
        QVERIFY(node);
        m_scene->controller.displayPriorityPickerAt(10, 10, node, uid);
        QCOMPARE(m_scene->controller.selectionCount(), selected);
    }

    // A note request selects the task and opens its note a moment later.
    void commentInspectorForItem()
    {
        startScene();
        showList(*m_scene, project("P-K"));
        QSignalSpy requested(&m_scene->controller, &AIActionMapWidget::showCommentInspectorRequested);
        // An empty uid must request nothing. Had it sent a signal, that one would come first in
        // the spy and the check for K1 would fail.
        m_scene->controller.showCommentInspectorForItem(QString());
        m_scene->controller.showCommentInspectorForItem(QStringLiteral("K1"));
        QCOMPARE(m_scene->controller.selectedItemUIDs(), QStringList{"K1"});
        // The selection is there at once, but the signal comes later and needs the event loop to
        // run.
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), QStringLiteral("K1"));
    }

private:
    QQuickItem *hostRow(const QString &platform, const QString &type = QString())
    {
        // Each call replaces the host. The platform is set before the row is created, so the row's
        // bindings see it from the start; T1 is the uid that ends the recorded picker calls.
        m_host = std::make_unique<TaskRowHost>();
        m_host->globals.setPlatformName(platform);
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), type);
        row->setHeight(40);
        m_host->settle();
        return row;
    }

    void startScene()
    {
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        // Has to come before showList, so that the rows find the name when they are created. The
        // context does not take ownership of m_globals.
        m_scene->view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
    }

    // Declared before m_scene and so destroyed after it: the scene's QML context holds a plain
    // pointer to this object.
    XAGlobalsHandler m_globals;
    std::unique_ptr<TaskViewScene> m_scene;
    std::unique_ptr<TaskRowHost> m_host;
};

QUORVANE_TEST_MAIN(TestTaskRowPickers)
#include "tst_taskrowpickers.moc"
