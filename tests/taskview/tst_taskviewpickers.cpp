#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "pickerplacement.h"
#include "reserveduids.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// More contexts than the context pop-over shows at once.
bool insertContexts(QSqlDatabase db, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!TaskFixture::exec(db, QStringLiteral("insert into aicontexts (uid, subject, type) "
                                                  "values ('C-%1', 'Place %1', 'C')")
                                       .arg(number)))
            return false;
    }
    return true;
}

// Keeps every asynchronous creation of a scene waiting, as a window that
// draws no frame does.
class StalledIncubation : public QQmlIncubationController
{
};

QQuickItem *listViewOf(QQuickItem *root)
{
    for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
        if (item->inherits("QQuickListView"))
            return item;
    }
    return nullptr;
}

// Two tasks of a project, one of a project shared read-only, and W1
// repeating weekly on today's weekday.
bool buildOpenerFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task repeating = task("W1", "P-O", "", "Weekly");
    repeating.start = at(-14, 9);
    repeating.repeat = weeklyRuleForToday();
    Task dated = task("O1", "P-O");
    dated.review = at(2, 9);
    return insertProject(db, QStringLiteral("P-O"), QStringLiteral("Openers"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"))
        && insertTask(db, dated) && insertTask(db, task("O2", "P-O")) && insertTask(db, task("RO1", "P-RO"))
        && insertTask(db, repeating) && insertContexts(db, 30);
}

ViewCase listOf(const QString &uid)
{
    return TaskViewFixture::project(uid);
}
} // namespace

// Opening, toggling, refusing and placing the field pickers' pop-overs.
class TestTaskViewPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildOpenerFixture)); }

    void init() { m_scene = std::make_unique<TaskViewScene>(); }

    void cleanup()
    {
        m_scene->controller.closeAllPickers();
        m_scene.reset();
        QStringList warnings = SceneWarnings::take();
        // The offscreen platform cannot grab the keyboard for the typing
        // pop-overs; nothing else may warn.
        warnings.removeAll(QStringLiteral("This plugin does not support grabbing the keyboard"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A date button of another tab switches the open window's tab; the same
    // button again closes it.
    void dateTabSwitchesOrCloses()
    {
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        const QString row = QStringLiteral("O1");
        QQuickItem *node = c.nodeForUID(QStringLiteral("O1"));
        c.displayDatePickerAt(QStringLiteral("start_dt"), 10, 10, node, false, row);
        AICalendarInspector *window = c.calendarPickerWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->selectedTab(), 1);
        c.displayDatePickerAt(QStringLiteral("end_dt"), 10, 10, node, false, row);
        QVERIFY(window->isVisible());
        QCOMPARE(window->selectedTab(), 2);
        c.displayDatePickerAt(QStringLiteral("end_dt"), 10, 10, node, false, row);
        QVERIFY(!window->isVisible());
        QVERIFY(!c.isAnyPickerVisible());
    }

    void contextRoleSwitchReopens()
    {
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        const QString row = QStringLiteral("O1");
        QQuickItem *node = c.nodeForUID(QStringLiteral("O1"));
        c.displayContextPickerAt(10, 10, node, QStringLiteral("A"), false, row);
        AIContextInspector *window = c.contextPickerWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(window->contextType(), QStringLiteral("A"));
        c.displayContextPickerAt(10, 10, node, QStringLiteral("R"), false, row);
        QVERIFY(window->isVisible());
        QCOMPARE(window->contextType(), QStringLiteral("R"));
        c.displayContextPickerAt(10, 10, node, QStringLiteral("R"), false, row);
        QVERIFY(!window->isVisible());
    }

    // The context list filtered to no row and then replaced by another
    // task's list while rows below the visible ones were still being made:
    // the list asks for nothing it cannot have.
    void contextListEmptiedWhileRowsAreMade()
    {
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        c.displayContextPickerAt(10, 10, c.nodeForUID(QStringLiteral("O1")), QStringLiteral("R"), false,
                                 QStringLiteral("O1"));
        AIContextInspector *window = c.contextPickerWindow();
        QVERIFY(window->isVisible());
        StalledIncubation stalled;
        QQmlIncubationController *drawn = window->engine()->incubationController();
        window->engine()->setIncubationController(&stalled);
        const auto restore = qScopeGuard([window, drawn] { window->engine()->setIncubationController(drawn); });
        QQuickItem *list = listViewOf(window->rootObject());
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() >= 30);
        // A list that makes rows ahead asks for those below the ones on show
        // within a few frames; one that does not makes nothing more. Either
        // way the filter below must leave no row half made.
        if (!QTest::qWaitFor([&stalled] { return stalled.incubatingObjectCount() > 0; }, 500))
            qInfo("the list made no rows ahead");
        window->filterDisplayContentBy(QStringLiteral("no such place"));
        QCOMPARE(list->property("count").toInt(), 0);
        c.closeAllPickers();
        c.displayContextPickerAt(10, 10, c.nodeForUID(QStringLiteral("O2")), QStringLiteral("R"), false,
                                 QStringLiteral("O2"));
        // The list's warnings fail the test in cleanup().
        QTRY_VERIFY(list->property("count").toInt() >= 30);
    }

    // The list is read again into a model of its own while the project
    // pop-over is open: the pick goes to the task, found again by its uid in
    // the list shown now, and to nothing once the task has left it.
    void aProjectPickedAfterTheListWasReadAgain()
    {
        const ViewCase list = listOf(QStringLiteral("P-O"));
        showList(*m_scene, list);
        AIActionMapWidget &c = m_scene->controller;
        AIProjectInspector *window = c.projectPickerWindow();
        window->setModel(c.model());
        window->setSelectedTask(QStringLiteral("O1"), QStringLiteral("P-O"));
        readListAgain(*m_scene, list);
        window->dataChangedByIndex(QStringLiteral("O1"), QString(), QStringLiteral("aiprojects_uid"), QString(ReservedUID::Inbox));
        QCOMPARE(storedProject(QStringLiteral("O1")), QString(ReservedUID::Inbox));

        window->setSelectedTask(QStringLiteral("O2"), QStringLiteral("P-O"));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set deleted_flag=1 where uid='O2'")));
        readListAgain(*m_scene, list);
        window->dataChangedByIndex(QStringLiteral("O2"), QString(), QStringLiteral("aiprojects_uid"), QString(ReservedUID::Inbox));
        QCOMPARE(storedProject(QStringLiteral("O2")), QStringLiteral("P-O"));
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set deleted_flag=0, aiprojects_uid='P-O' "
                                                 "where uid in ('O1', 'O2')")));
    }

    // Each opener closes the others: at most one window is shown.
    void oneWindowAtATime()
    {
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        const QString row = QStringLiteral("O1");
        QQuickItem *node = c.nodeForUID(QStringLiteral("O1"));
        c.displayDurationPickerAt(10, 10, node, false, row);
        QVERIFY(c.durationPickerWindow()->isVisible());
        c.displayProgressPickerAt(10, 10, node, false, row);
        QVERIFY(c.progressPickerWindow()->isVisible());
        QVERIFY(!c.durationPickerWindow()->isVisible());
        c.displayRepeatPickerAt(10, 10, node, false, row);
        QVERIFY(c.repeatPickerWindow()->isVisible());
        QVERIFY(c.isAnyPickerVisible(c.repeatPickerWindow()) == false);
        c.closeAllPickers();
        QVERIFY(!c.isAnyPickerVisible());
    }

    // Over the project dashboard only the duration, progress and protection
    // level pop-overs open.
    void dashboardOpensOnlyItsOwnPickers()
    {
        ViewCase dashboard;
        dashboard.uid = QString(ReservedUID::ProjectDashboard);
        showList(*m_scene, dashboard);
        AIActionMapWidget &c = m_scene->controller;
        // The dashboard's panels show the projects' tasks; O1 stands for one of them.
        const QString row = QStringLiteral("O1");
        QCOMPARE(c.model()->selectedProjectUID(), QString(ReservedUID::ProjectDashboard));
        c.displayDatePickerAt(QStringLiteral("review_dt"), 10, 10, nullptr, false, row);
        c.displayRepeatPickerAt(10, 10, nullptr, false, row);
        c.displayContextPickerAt(10, 10, nullptr, QString(), false, row);
        c.displayProjectPickerAt(10, 10, QStringLiteral("O1"), QStringLiteral("P-O"));
        c.displayAIDPickerAt(10, 10, nullptr, row);
        c.displayPriorityPickerAt(10, 10, nullptr, row);
        QVERIFY(!c.isAnyPickerVisible());
    }

    // The single keys that open a picker act on one task: with several
    // selected they open nothing, so no key writes to one task of many.
    void keyOpenersWaitForASingleTask_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("opens");
        const QStringList one{QStringLiteral("O1")};
        const QStringList two{QStringLiteral("O1"), QStringLiteral("O2")};
        for (const char *key : {"@", "R", "a", "C", "i", "N"}) {
            QTest::addRow("%s, one task", key) << QString::fromLatin1(key) << one << true;
            QTest::addRow("%s, two tasks", key) << QString::fromLatin1(key) << two << false;
        }
    }

    void keyOpenersWaitForASingleTask()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, selected);
        QFETCH(bool, opens);
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        c.changeSelectionByIndex(QString(), selected.constFirst(), 0);
        for (const QString &uid : selected.mid(1))
            c.selectionModel()->select(rowOf(*m_scene, uid), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(c.selectionCount(), selected.size());
        QQuickItem *current = c.nodeForUID(selected.constFirst());
        current->setProperty("calls", QVariantList());
        c.regularKeyPressed(key);
        const QStringList asked = current->property("calls").toStringList().filter(QStringLiteral("PickerRequested"));
        QCOMPARE(asked.size(), opens ? 1 : 0);
    }

    void readOnlyTaskOpensNothing()
    {
        showList(*m_scene, listOf(QStringLiteral("P-RO")));
        AIActionMapWidget &c = m_scene->controller;
        const QString row = QStringLiteral("RO1");
        QVERIFY(rowOf(*m_scene, row).isValid());
        QQuickItem *node = c.nodeForUID(QStringLiteral("RO1"));
        c.displayDatePickerAt(QStringLiteral("review_dt"), 10, 10, node, false, row);
        c.displayDurationPickerAt(10, 10, node, false, row);
        c.displayProgressPickerAt(10, 10, node, false, row);
        c.displayRepeatPickerAt(10, 10, node, false, row);
        c.displayContextPickerAt(10, 10, node, QStringLiteral("R"), false, row);
        c.displayProtectionLevelPickerAt(10, 10, QStringLiteral("RO1"), false);
        c.displayProjectPickerAt(10, 10, QStringLiteral("RO1"), QStringLiteral("P-RO"));
        c.displayProjectDatePickerAt(QStringLiteral("start_dt"), 10, 10, node, false, QStringLiteral("P-RO"));
        c.displayProjectContextPickerAt(10, 10, node, QStringLiteral("A"), false, QStringLiteral("P-RO"));
        QVERIFY(!c.isAnyPickerVisible());
    }

    // Near the bottom of the screen's free area a window opens above its
    // anchor: right above it for a node's date, 8 scaled pixels above for a
    // duration.
    void opensAboveNearTheScreensBottom_data()
    {
        QTest::addColumn<bool>("duration");
        QTest::addColumn<int>("gap");
        QTest::newRow("date of a node") << false << 0;
        QTest::newRow("duration of a node") << true << 8;
    }

    void opensAboveNearTheScreensBottom()
    {
        QFETCH(bool, duration);
        QFETCH(int, gap);
        showList(*m_scene, listOf(QStringLiteral("P-O")));
        AIActionMapWidget &c = m_scene->controller;
        const QString row = QStringLiteral("O2");
        QQuickItem *node = c.nodeForUID(QStringLiteral("O2"));
        // A button in the middle of the screen, 20 pixels above the bottom of
        // its free area.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint top = c.mapToGlobal(
            PickerPlacement::nodeScenePoint(c.visualRect(node), c.leftMapInset(), c.topMapInset(), QPoint(10, 0)));
        const int x = area.center().x() - top.x() + 10;
        const int y = area.bottom() - 20 - top.y();
        AIPickerPopOver *window = nullptr;
        if (duration) {
            c.displayDurationPickerAt(x, y, node, false, row);
            window = c.durationPickerWindow();
        } else {
            c.displayDatePickerAt(QStringLiteral("review_dt"), x, y, node, false, row);
            window = c.calendarPickerWindow();
        }
        QVERIFY(window->isVisible());
        QCOMPARE(window->pickerDirection(), int(AIPickerPopOver::PopDirectionDown));
        const QPoint anchor = c.mapToGlobal(
            PickerPlacement::nodeScenePoint(c.visualRect(node), c.leftMapInset(), c.topMapInset(), QPoint(x, y)));
        QCOMPARE(window->geometry().top(), anchor.y() - window->height() - gap);
        QVERIFY(area.contains(window->geometry()));

        // Further up it opens below, 16 pixels away.
        c.closeAllPickers();
        if (duration)
            c.displayDurationPickerAt(x, 10, node, false, row);
        else
            c.displayDatePickerAt(QStringLiteral("review_dt"), x, 10, node, false, row);
        QCOMPARE(window->pickerDirection(), int(AIPickerPopOver::PopDirectionUp));
        const QPoint upper = c.mapToGlobal(
            PickerPlacement::nodeScenePoint(c.visualRect(node), c.leftMapInset(), c.topMapInset(), QPoint(x, 10)));
        QCOMPARE(window->geometry().top(), upper.y() + 16);
        // Centred on the anchor, the odd pixel to the right.
        QCOMPARE(window->geometry().left() + window->geometry().width() / 2, upper.x());
    }

    // The picker edits the occurrence stored for it, never the computed one.
    void occurrenceIsStoredBeforeThePickerOpens()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::nextSteps());
        const int repeatDate = ActionModel::columnForFieldName(QStringLiteral("repeat_dt"));
        QModelIndex occurrence;
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), ActionModel::UIDColumn).data().toString() == QLatin1String("W1")
                && !index.sibling(index.row(), repeatDate).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        AIActionMapWidget &c = m_scene->controller;
        c.displayProgressPickerAt(10, 10, c.nodeForIndex(occurrence), false, uidOf(occurrence), reviewOf(occurrence));
        QVERIFY(c.progressPickerWindow()->isVisible());
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select count(*) from aiitems where repeat_super_uid='W1'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

private:
    static QString storedProject(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select aiprojects_uid from aiitems where uid=?"));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }

    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewPickers)
#include "tst_taskviewpickers.moc"
