#include "aiactiondockwidget.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "sceneitems.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "../taskmodel/taskfixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>

namespace {
constexpr int OpenTasks = 10000;
constexpr int LoadTimeoutMs = 120000;
// A frame at 60 Hz.
constexpr double FrameMs = 1000.0 / 60;
// The lists' sort orders: by priority, and the user's own order.
constexpr int ByPriority = 1;
constexpr int ManualOrder = 5;

QString taskUID(int i)
{
    return QStringLiteral("OPEN-%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Open tasks of the Inbox in three priorities, as a long-time user's list of
// every open task shows them.
bool fill(QSqlDatabase db)
{
    bool ok = db.transaction();
    for (int i = 0; i < OpenTasks && ok; ++i) {
        TaskFixture::Task task;
        task.uid = taskUID(i);
        task.project = QString(ReservedUID::Inbox);
        task.name = QStringLiteral("Open task %1").arg(i, 5, 10, QLatin1Char('0'));
        task.priority = 1 + i % 3;
        ok = TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}

QString storedSuperUID(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(super_uid, '') from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}

int storedDeletedFlag(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(deleted_flag, 0) from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// A row dropped onto another in a list of 10,000 open tasks ("Review by
// Priority") answers within a frame of the GUI thread's own time beside
// the write it makes, without reading the list again: the rows on show
// follow the drop in place. A task deleted from such a list (the Inbox) is
// followed in place as well, with the library's counts told.
class TestLongListDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
        QVERIFY(m_app.start(LoadTimeoutMs));
        QVERIFY(m_app.showAtDesktopSize());
    }

    void aDropOntoARowAnswersWithinAFrame_data()
    {
        QTest::addColumn<int>("sortOrder");
        QTest::newRow("in the user's order") << ManualOrder;
        QTest::newRow("by priority") << ByPriority;
    }
    void aDropOntoARowAnswersWithinAFrame()
    {
        QFETCH(int, sortOrder);
        AIActionMapWidget *view = m_app.taskView();
        view->setItemSortOrder(sortOrder);
        ActionModel *list = m_app.showList(QString(ReservedUID::ReviewPriority));
        QVERIFY(QTest::qWaitFor([view, list] { return !list->isLoading() && !view->rowsPending(); }, LoadTimeoutMs));
        const RowRecords &records = view->rowRecords();
        QVERIFY2(records.size() > OpenTasks, qPrintable(QString::number(records.size())));
        // The first two task rows on show: one dragged onto the other.
        int dragged = -1;
        int target = -1;
        for (int record = 1; record < records.size() && target < 0; ++record) {
            if (!records.at(record).isTask())
                continue;
            (dragged < 0 ? dragged : target) = record;
        }
        QVERIFY(target > 0);
        const QString draggedUID = records.at(dragged).uid;
        const QString targetUID = records.at(target).uid;
        QQuickItem *node = view->showNodeForUID(draggedUID);
        QVERIFY(node);
        const QPoint onTarget = records.at(target).place.center();
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        const ActionModel *shown = view->model();
        // The press that starts a drag selects the row, as a click does.
        view->changeSelectionByIndex(QString(), node->property("itemUID").toString(), 0);
        // Whatever the list's showing and the selection left for later is done first.
        QVERIFY(StatementCounter::waitUntilQuiet(200, 200, LoadTimeoutMs));
        QTest::qWait(100);

        ThreadClock clock;
        clock.start();
        view->dropItemOnMap(onTarget.x(), onTarget.y(), node, draggedUID);
        // The dragged row's drag ends: its scene asks for the list again, as after any move.
        view->reloadAfterDrag();
        const double dropMs = clock.msElapsed();
        // What the drop left for the turns after it (a rebuild, the rows' scenes) is done.
        QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
        QTest::qWait(150);
        const double totalMs = clock.msElapsed();
        // The write the drop made, timed alone as it stores the same order
        // again (the middle of three): the drop may take that and a frame.
        QVector<double> writes;
        for (int round = 0; round < 3; ++round)
            writes << timedOrderWrite(list, draggedUID, targetUID);
        std::sort(writes.begin(), writes.end());
        const double writeMs = writes.at(1);
        qInfo("the drop: %.1f ms on the GUI thread, %.1f ms with what followed; the write alone %.1f ms", dropMs,
              totalMs, writeMs);

        // A list of every open task keeps its parents and is not read again.
        QCOMPARE(storedSuperUID(draggedUID), QString());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(view->model(), shown);
        QVERIFY2(dropMs <= writeMs + FrameMs, qPrintable(QStringLiteral("%1 ms").arg(dropMs)));
        // In the user's order the dragged task follows the target; by
        // priority it stays. It is selected and on show.
        const RowRecords &after = view->rowRecords();
        QCOMPARE(after.find(draggedUID), sortOrder == ManualOrder ? after.find(targetUID) + 1 : dragged);
        QCOMPARE(view->currentUID(), draggedUID);
        QVERIFY(view->nodeForUID(draggedUID));
    }

    void aDeleteIsFollowedInPlaceWithTheCountsTold()
    {
        AIActionMapWidget *view = m_app.taskView();
        ActionModel *list = m_app.showList(QString(ReservedUID::Inbox));
        QVERIFY(QTest::qWaitFor([view, list] { return !list->isLoading() && !view->rowsPending(); }, LoadTimeoutMs));
        QTRY_COMPARE(shownInboxCount(), OpenTasks);
        const int trashBefore = shownTrashCount();
        const RowRecords &records = view->rowRecords();
        const int recordsBefore = records.size();
        // A task a few rows down: the rows above and below it stay.
        int deleted = -1;
        for (int record = 1, tasks = 0; record < records.size() && deleted < 0; ++record) {
            if (records.at(record).isTask() && ++tasks == 7)
                deleted = record;
        }
        QVERIFY(deleted > 0);
        const QString deletedUID = records.at(deleted).uid;
        const QString above = records.at(deleted - 1).uid;
        const QString below = records.at(deleted + 1).uid;
        view->changeSelectionByIndex(QString(), deletedUID, 0);
        QVERIFY(StatementCounter::waitUntilQuiet(200, 200, LoadTimeoutMs));
        QTest::qWait(100);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        const quint64 walkedBefore = records.walkedCount();

        ThreadClock clock;
        clock.start();
        // The menu's Delete on the selection, as the Delete key asks.
        m_app.controller->delSelectedItem();
        const double deleteMs = clock.msElapsed();
        QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
        const double rowsMs = clock.msElapsed();
        // Longer than the main window waits before it reads a list again.
        QTest::qWait(400);
        qInfo("the delete: %.1f ms on the GUI thread, %.1f ms until the rows were built", deleteMs, rowsMs);

        QCOMPARE(storedDeletedFlag(deletedUID), 1);
        QCOMPARE(view->model(), list);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(int(view->rowRecords().walkedCount() - walkedBefore), 0);
        const RowRecords &after = view->rowRecords();
        QCOMPARE(after.size(), recordsBefore - 1);
        QCOMPARE(after.find(deletedUID), -1);
        QCOMPARE(after.find(below), after.find(above) + 1);
        QTRY_COMPARE(shownInboxCount(), OpenTasks - 1);
        QTRY_COMPARE(shownTrashCount(), trashBefore + 1);
    }

private:
    // The count the library shows beside the Inbox, and beside the Trash.
    int shownInboxCount() const
    {
        QQuickItem *library = descendantNamed(m_app.window()->contentItem(), QStringLiteral("menu_content_"));
        return library ? library->property("itemInboxCount").toInt() : -1;
    }
    int shownTrashCount() const
    {
        const QModelIndex trash = m_app.taskView()->projectModel()->indexForUID(QString(ReservedUID::Deleted));
        return trash.isValid() ? trash.data(ProjectListModel::CountRole).toInt() : -1;
    }

    // The user's order as a drop of `uid` after `after` stores it, with the
    // order read before and after for its undo; the GUI thread's time.
    static double timedOrderWrite(ActionModel *list, const QString &uid, const QString &after)
    {
        constexpr int InjectAfter = 1;
        if (!list->isManuallySorted())
            return 0;
        const ActionModel::ManualOrderScope scope = list->manualOrderScopeForProject(QString(ReservedUID::Inbox));
        ThreadClock clock;
        clock.start();
        list->manualOrderRows(scope);
        list->removeManualSortingForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill, QString(), uid);
        list->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill, {uid}, after,
                                            InjectAfter);
        list->manualOrderRows(scope);
        return clock.msElapsed();
    }

    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestLongListDrop)
#include "tst_longlistdrop.moc"
