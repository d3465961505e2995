#include "aiactiondockwidget.h"
#include "pagevisits.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "sceneitems.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "userbounds.h"
#include "../taskmodel/taskfixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>

namespace {
constexpr int OpenTasks = 10000;
constexpr int LoadTimeoutMs = 120000;
// What a drop of one task onto the next may write in the user's order:
// the dragged task's row and its old one, and a neighbour's when the
// list has no room there; the statements beside its reads of the rows
// around the place.
constexpr int MostOrderLogRows = 6;
constexpr int MostStatements = 40;
// The pages of the library those statements visit: the rows around the
// place and their indexes, not a walk over the list's every task.
constexpr int MostPagesVisited = 400;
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
// Priority", and the Inbox that holds them) answers within a turn the user
// does not notice, writing the order of the rows that move and not the
// list's, without reading the list or its tasks' rows again: the rows on show follow the drop, its undo and its redo in place. A task deleted from such a list (the Inbox) is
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

    void aDropOntoARowAnswersWithinATurn_data()
    {
        QTest::addColumn<QString>("listUID");
        QTest::addColumn<int>("sortOrder");
        QTest::newRow("in the user's order") << QString(ReservedUID::ReviewPriority) << ManualOrder;
        QTest::newRow("by priority") << QString(ReservedUID::ReviewPriority) << ByPriority;
        // The Inbox keeps parents apart: the drop writes the task's place in it.
        QTest::newRow("the Inbox in the user's order") << QString(ReservedUID::Inbox) << ManualOrder;
    }
    void aDropOntoARowAnswersWithinATurn()
    {
        QFETCH(QString, listUID);
        QFETCH(int, sortOrder);
        AIActionMapWidget *view = m_app.taskView();
        view->setItemSortOrder(sortOrder);
        ActionModel *list = m_app.showList(listUID);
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

        const int loggedBefore = orderLogRows();
        const StatementCounter statements;
        const PageVisits pages(TestDatabase::master());
        ThreadClock clock;
        clock.start();
        view->dropItemOnMap(onTarget.x(), onTarget.y(), node, draggedUID);
        // The dragged row's drag ends: its scene asks for the list again, as after any move.
        view->reloadAfterDrag();
        const double dropMs = clock.msElapsed();
        const int dropStatements = statements.onApplicationThread();
        const int dropPages = pages.count();
        // What the drop left for the turns after it (a rebuild, the rows' scenes) is done.
        QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
        QTest::qWait(150);
        const double totalMs = clock.msElapsed();
        const int orderRowsLogged = orderLogRows() - loggedBefore;
        qInfo("the drop: %.1f ms on the GUI thread, %.1f ms with what followed; %d statements over %d pages, %d "
              "order rows logged",
              dropMs, totalMs, dropStatements, dropPages, orderRowsLogged);

        // A list of every open task keeps its parents and is not read again.
        QCOMPARE(storedSuperUID(draggedUID), QString());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(view->model(), shown);
        // The write takes the rows that move, not the list: its statements
        // and rows are counted, and the whole turn stays unnoticed.
        QVERIFY2(orderRowsLogged <= (sortOrder == ManualOrder ? MostOrderLogRows : 0),
                 qPrintable(QString::number(orderRowsLogged)));
        QVERIFY2(sortOrder != ManualOrder || orderRowsLogged > 0, "the drop wrote no order");
        QVERIFY2(dropStatements <= MostStatements, qPrintable(QString::number(dropStatements)));
        QVERIFY2(dropPages >= 0 && dropPages <= MostPagesVisited, qPrintable(QString::number(dropPages)));
        QVERIFY2(dropMs <= UserBounds::TurnWithRoomMs, qPrintable(QStringLiteral("%1 ms").arg(dropMs)));
        // In the user's order the dragged task follows the target; by
        // priority it stays. It is selected and on show.
        const RowRecords &after = view->rowRecords();
        QCOMPARE(after.find(draggedUID), sortOrder == ManualOrder ? after.find(targetUID) + 1 : dragged);
        QCOMPARE(view->currentUID(), draggedUID);
        QVERIFY(view->nodeForUID(draggedUID));
        if (sortOrder != ManualOrder)
            return;

        // Ctrl+Z and Ctrl+Y follow in the rows on show as the drop did,
        // each writing the rows the drop wrote.
        for (const bool undo : {true, false}) {
            QVERIFY(StatementCounter::waitUntilQuiet(200, 200, LoadTimeoutMs));
            const int logged = orderLogRows();
            ThreadClock replay;
            replay.start();
            undo ? m_app.controller->undo() : m_app.controller->redo();
            const double replayMs = replay.msElapsed();
            QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
            qInfo("%s: %.1f ms on the GUI thread, %d order rows logged", undo ? "undo" : "redo", replayMs,
                  orderLogRows() - logged);
            const RowRecords &shownAfter = view->rowRecords();
            QCOMPARE(shownAfter.find(draggedUID), undo ? dragged : shownAfter.find(targetUID) + 1);
            QCOMPARE(view->currentUID(), draggedUID);
            QCOMPARE(resets.count(), 0);
            QCOMPARE(view->model(), shown);
            QVERIFY2(orderLogRows() - logged <= MostOrderLogRows, qPrintable(QString::number(orderLogRows() - logged)));
            QVERIFY2(replayMs <= UserBounds::TurnWithRoomMs, qPrintable(QStringLiteral("%1 ms").arg(replayMs)));
        }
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

    // A task dropped onto a subtask's row goes below that subtask's parent;
    // Ctrl+Z takes it back to the top level before the row that followed it,
    // Ctrl+Y below the parent again, each in the rows on show and stored
    // with its log for the peers, the list not read again.
    void aDropBelowAnotherParentIsTakenBackInPlace()
    {
        const QString parentUID = taskUID(2);
        const QString subtaskUID = QStringLiteral("OPEN-SUB");
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(),
                                        TaskFixture::task("OPEN-SUB", "GLOBAL INBOX", "OPEN-00002")));
        AIActionMapWidget *view = m_app.taskView();
        view->setItemSortOrder(ManualOrder);
        ActionModel *list = m_app.showList(QString(ReservedUID::Inbox));
        QVERIFY(QTest::qWaitFor([view, list] { return !list->isLoading() && !view->rowsPending(); }, LoadTimeoutMs));
        const RowRecords &records = view->rowRecords();
        const int target = records.find(subtaskUID);
        QVERIFY2(target > 0, "the subtask is not on show");
        // A top-level task a few rows below the subtask, and the row after it.
        int dragged = -1;
        for (int record = target + 1, tasks = 0; record + 1 < records.size() && dragged < 0; ++record) {
            if (records.at(record).isTask() && ++tasks == 3)
                dragged = record;
        }
        QVERIFY(dragged > 0);
        const QString draggedUID = records.at(dragged).uid;
        const QString nextUID = records.at(dragged + 1).uid;
        const QStringList orderBefore = storedOrderRows(draggedUID);
        QQuickItem *node = view->showNodeForUID(draggedUID);
        QVERIFY(node);
        const QPoint onSubtask = records.at(target).place.center();
        view->changeSelectionByIndex(QString(), draggedUID, 0);
        QVERIFY(StatementCounter::waitUntilQuiet(200, 200, LoadTimeoutMs));

        view->dropItemOnMap(onSubtask.x(), onSubtask.y(), node, draggedUID);
        view->reloadAfterDrag();
        QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
        QCOMPARE(storedSuperUID(draggedUID), parentUID);
        const QStringList orderAfter = storedOrderRows(draggedUID);
        const int droppedRecord = view->rowRecords().find(draggedUID);
        QVERIFY(droppedRecord > 0);
        QCOMPARE(view->rowRecords().find(subtaskUID), droppedRecord - 1);
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        const ActionModel *shown = view->model();

        for (const bool undo : {true, false}) {
            QVERIFY(StatementCounter::waitUntilQuiet(200, 200, LoadTimeoutMs));
            const int logged = logRowsOf(draggedUID);
            undo ? m_app.controller->undo() : m_app.controller->redo();
            QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
            QCOMPARE(storedSuperUID(draggedUID), undo ? QString() : parentUID);
            QCOMPARE(storedOrderRows(draggedUID), undo ? orderBefore : orderAfter);
            QVERIFY2(logRowsOf(draggedUID) > logged, "the peers are not told");
            const RowRecords &after = view->rowRecords();
            if (undo)
                QCOMPARE(after.find(nextUID), after.find(draggedUID) + 1);
            else
                QCOMPARE(after.find(draggedUID), after.find(subtaskUID) + 1);
            QCOMPARE(view->currentUID(), draggedUID);
            QCOMPARE(resets.count(), 0);
            QCOMPARE(view->model(), shown);
        }
    }

private:
    // The task's rows in the lists' order, as stored.
    static QStringList storedOrderRows(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select aitype, aiprojects_uid, coalesce(super_uid, ''), sorting from aiitemsorting"
                                     " where itemuid=? order by aitype, aiprojects_uid"));
        query.addBindValue(uid);
        QStringList rows;
        if (query.exec()) {
            while (query.next())
                rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                    query.value(3).toString()}
                            .join(QLatin1Char(' '));
        }
        return rows;
    }

    // The change-log rows of one task.
    static int logRowsOf(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=?"));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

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

    // The change-log rows of the lists' order rows.
    static int orderLogRows()
    {
        QSqlQuery query(TestDatabase::master());
        return query.exec(QStringLiteral("select count(*) from aisynclog where tablename='aiitemsorting'"))
                && query.next()
            ? query.value(0).toInt()
            : -1;
    }

    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestLongListDrop)
#include "tst_longlistdrop.moc"
