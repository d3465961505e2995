#include "../taskmodel/taskfixture.h"
#include "aiactiondockwidget.h"
#include "runningcontroller.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {
const QString Project = QStringLiteral("P-MOVE");
const QString OtherProject = QStringLiteral("P-ELSE");
const QString ReadOnlyProject = QStringLiteral("P-SHARED-RO");
// The protection level the list is shown with; LOCK lies above it.
constexpr int AuthenticationLevel = 3;

// Every task as "uid>parent@project", by uid.
QStringList storedTasks()
{
    QSqlQuery query(TestDatabase::master());
    QStringList rows;
    if (query.exec(QStringLiteral("select uid, coalesce(super_uid, ''), aiprojects_uid from aiitems order by uid"))) {
        while (query.next())
            rows << QStringLiteral("%1>%2@%3").arg(query.value(0).toString(), query.value(1).toString(),
                                                  query.value(2).toString());
    }
    return rows;
}

// The change-log or dispatch rows as "type table uid", in the order written;
// the made-up uids of order rows as "*".
QStringList storedChanges(const QString &table, const QString &typeColumn)
{
    QSqlQuery query(TestDatabase::master());
    QStringList rows;
    if (query.exec(QStringLiteral("select %1, tablename, uid from %2 order by id").arg(typeColumn, table))) {
        while (query.next()) {
            const QString changed = query.value(1).toString();
            rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), changed,
                                                  changed == QLatin1String("aiitemsorting") ? QStringLiteral("*")
                                                                                          : query.value(2).toString());
        }
    }
    return rows;
}

// The manual order rows as "scope/parent/task=position".
QStringList storedOrder()
{
    QSqlQuery query(TestDatabase::master());
    QStringList rows;
    if (query.exec(QStringLiteral("select aiprojects_uid, coalesce(super_uid, ''), itemuid, sorting from aiitemsorting "
                                  "order by aiprojects_uid, super_uid, sorting, itemuid"))) {
        while (query.next())
            rows << QStringLiteral("%1/%2/%3=%4").arg(query.value(0).toString(), query.value(1).toString(),
                                                      query.value(2).toString(), query.value(3).toString());
    }
    return rows;
}

QString joined(const QVariant &list)
{
    return list.toStringList().join(QLatin1Char(','));
}

// The drag data of tasks selected in this order.
void setSelection(QMimeData &data, const QStringList &selection)
{
    data.setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
    data.setData(QStringLiteral("xa-uidcount"), QByteArray::number(selection.size()));
    for (int i = 0; i < selection.size(); ++i)
        data.setData(QStringLiteral("xa-uid-%1").arg(i), selection.at(i).toUtf8());
}

// Where a drop lands on a row: its upper or its lower part.
QPointF pointOn(const QQuickItem *node, bool lowerPart)
{
    return QPointF(node->x() + node->width() / 2, node->y() + node->height() * (lowerPart ? 0.8 : 0.2));
}
} // namespace

// Several selected tasks dragged onto a task of the shown list, on the real
// controller and scene: read-only and protected tasks stay, a selected
// subtask comes along with its parent, a drop into the selection's own
// subtrees is refused, and what is stored, logged and recorded for undo is
// pinned row by row.
class TestDockMultiMove : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        // The drops aim at points of rows that take their width from the window.
        QVERIFY(m_app.showAtDesktopSize());
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, Project, QStringLiteral("Moves")));
        QVERIFY(TaskFixture::insertProject(db, OtherProject, QStringLiteral("Elsewhere")));
        QVERIFY(TaskFixture::insertProject(db, ReadOnlyProject, QStringLiteral("Club board")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("update aiprojects set informonprogress = 'owner', "
                                                     "publish_flag = '0' where uid = ?"),
                                  {ReadOnlyProject}));
    }

    void init()
    {
        QSqlDatabase db = TestDatabase::master();
        for (const char *table : {"aiitems", "aiitemsorting", "aisynclog", "aisyncdispatch"})
            QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from ") + QLatin1String(table)));
        // A deep chain D0 > D1 > D2 > D3 > D4 with side rows, a small tree S,
        // a protected task, a tree of another project and a task of a
        // project shared to read only.
        const QList<TaskFixture::Task> tasks{
            TaskFixture::task("TARGET", "P-MOVE"),  TaskFixture::task("D0", "P-MOVE"),
            TaskFixture::task("D1", "P-MOVE", "D0"), TaskFixture::task("E", "P-MOVE", "D1"),
            TaskFixture::task("D2", "P-MOVE", "D1"), TaskFixture::task("D3", "P-MOVE", "D2"),
            TaskFixture::task("D3a", "P-MOVE", "D3"), TaskFixture::task("D4", "P-MOVE", "D3"),
            TaskFixture::task("S", "P-MOVE"),       TaskFixture::task("S1", "P-MOVE", "S"),
            TaskFixture::task("S1a", "P-MOVE", "S1"), TaskFixture::task("LOCK", "P-MOVE"),
            TaskFixture::task("X", "P-ELSE"),       TaskFixture::task("X1", "P-ELSE", "X"),
            TaskFixture::task("X2", "P-ELSE", "X1"), TaskFixture::task("R1", "P-SHARED-RO")};
        for (TaskFixture::Task task : tasks) {
            if (task.uid == QLatin1String("LOCK"))
                task.protection = AuthenticationLevel + 2;
            QVERIFY(TaskFixture::insertTask(db, task));
        }
        m_app.showList(Project, AuthenticationLevel);
    }

    void selectionDroppedOnATask_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("lowerPart");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("undo");

        // The tasks' rows with D2, S and X at each place; X's tree also
        // leaves its project.
        auto movedTo = [](const QString &d2, const QString &s, const QString &x) {
            return QStringList{"D0>@P-MOVE",  "D1>D0@P-MOVE", d2 + "@P-MOVE",   "D3>D2@P-MOVE", "D3a>D3@P-MOVE",
                               "D4>D3@P-MOVE", "E>D1@P-MOVE",  "LOCK>@P-MOVE",  "R1>@P-SHARED-RO", s + "@P-MOVE",
                               "S1>S@P-MOVE",  "S1a>S1@P-MOVE", "TARGET>@P-MOVE", x + "@P-MOVE", "X1>X@P-MOVE",
                               "X2>X1@P-MOVE"};
        };
        const QStringList unchanged{
            "D0>@P-MOVE",  "D1>D0@P-MOVE", "D2>D1@P-MOVE", "D3>D2@P-MOVE", "D3a>D3@P-MOVE", "D4>D3@P-MOVE",
            "E>D1@P-MOVE", "LOCK>@P-MOVE", "R1>@P-SHARED-RO", "S>@P-MOVE",  "S1>S@P-MOVE",   "S1a>S1@P-MOVE",
            "TARGET>@P-MOVE", "X>@P-ELSE", "X1>X@P-ELSE", "X2>X1@P-ELSE"};
        const QStringList movedTrees{"UPDATE aiitems D2", "UPDATE aiitems S", "UPDATE aiitems X", "UPDATE aiitems X1",
                                     "UPDATE aiitems X2"};
        const QString orderRow = QStringLiteral("INSERT aiitemsorting *");

        QTest::newRow("above a top-level task: to the top level")
            << "TARGET" << false << true << movedTo("D2>", "S>", "X>")
            << movedTrees + QStringList{orderRow, orderRow, orderRow}
            << QStringList{"P-MOVE//D2=1024", "P-MOVE//S=2048", "P-MOVE//X=3072"}
            << QStringList{"TARGET", "D1,,", "D2,S,X", ",,"};
        QTest::newRow("below a selected task: the others hang below it")
            << "D2" << true << true << movedTo("D2>D1", "S>D2", "X>D2")
            << movedTrees.mid(1) + QStringList{orderRow, orderRow}
            << QStringList{"P-MOVE/D2/S=1024", "P-MOVE/D2/X=2048"}
            << QStringList{"D2", "D1,,", "D2,S,X", "D1,D2,D2"};
        QTest::newRow("above a row deep in a chain: below its parent")
            << "E" << false << true << movedTo("D2>D1", "S>D1", "X>D1")
            << movedTrees + QStringList{orderRow, orderRow, orderRow}
            << QStringList{"P-MOVE/D1/D2=1024", "P-MOVE/D1/S=2048", "P-MOVE/D1/X=3072"}
            << QStringList{"E", "D1,,", "D2,S,X", "D1,D1,D1"};
        QTest::newRow("onto a subtask of the selection: refused")
            << "S1" << false << false << unchanged << QStringList() << QStringList() << QStringList();
    }

    void selectionDroppedOnATask()
    {
        QFETCH(QString, target);
        QFETCH(bool, lowerPart);
        QFETCH(bool, accepted);
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, order);
        QFETCH(QStringList, undo);
        // The target row is brought on show, as a drag near the edge scrolls to it.
        const bool built = QTest::qWaitFor([&] { return m_app.taskView()->showNodeForUID(target) != nullptr; }, 2000);
        QVERIFY(built);
        const QQuickItem *node = m_app.taskView()->nodeForUID(target);
        // Selected in this order: a read-only task, a deep task, its own
        // subtask, a small tree, a protected task, a tree of another project,
        // the deep task again and a uid that names no task.
        QMimeData data;
        setSelection(data, {"R1", "D2", "D4", "S", "LOCK", "X", "D2", "NO-SUCH-TASK"});
        QDropEvent event(pointOn(node, lowerPart), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(!accepted);
        QSignalSpy records(m_app.controller->dock(), &AIActionDockWidget::undoableActionTriggered);

        m_app.controller->dock()->addNewDropItem(&event);

        QCOMPARE(event.isAccepted(), accepted);
        QCOMPARE(storedTasks(), tasks);
        QCOMPARE(storedChanges(QStringLiteral("aisynclog"), QStringLiteral("changetype")), changes);
        QCOMPARE(storedChanges(QStringLiteral("aisyncdispatch"), QStringLiteral("action")), changes);
        QCOMPARE(storedOrder(), order);
        QStringList recorded;
        if (!records.isEmpty()) {
            QCOMPARE(records.size(), 1);
            const auto *record = records.constFirst().constFirst().value<UndoRedoObject *>();
            QCOMPARE(record->kind(), int(UndoRedoObject::KindParents));
            recorded = QStringList{record->text1(), joined(record->value1()), joined(record->value2()),
                                   joined(record->value3())};
        }
        QCOMPARE(recorded, undo);
    }

    // More tasks than one statement takes, each with a subtask, from another
    // project: every task, log row, backlog row and order row is written, in
    // the order the tasks were selected.
    void largeSelectionMovesWhole_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("a few") << 3;
        QTest::newRow("more than one statement takes") << SqlInList::ChunkSize + 1;
    }

    void largeSelectionMovesWhole()
    {
        QFETCH(int, selected);
        QSqlDatabase db = TestDatabase::master();
        QStringList selection;
        QStringList tasks = storedTasks();
        QStringList changes;
        QStringList order;
        {
            ScopedTransaction transaction(db);
            for (int i = 0; i < selected; ++i) {
                const QString head = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
                const QString subtask = head + QStringLiteral("-1");
                TaskFixture::Task task = TaskFixture::task("", "P-ELSE");
                task.uid = head;
                QVERIFY(TaskFixture::insertTask(db, task));
                task.uid = subtask;
                task.superUID = head;
                QVERIFY(TaskFixture::insertTask(db, task));
                selection << head;
                tasks << head + QStringLiteral(">@P-MOVE") << subtask + QStringLiteral(">") + head + QStringLiteral("@P-MOVE");
                changes << QStringLiteral("UPDATE aiitems ") + head << QStringLiteral("UPDATE aiitems ") + subtask;
                order << QStringLiteral("P-MOVE//%1=%2").arg(head).arg(1024 * (i + 1));
            }
            QVERIFY(transaction.commit());
        }
        // In the order of their uids, as stored.
        std::sort(tasks.begin(), tasks.end(), [](const QString &left, const QString &right) {
            return left.section(QLatin1Char('>'), 0, 0) < right.section(QLatin1Char('>'), 0, 0);
        });
        // Above the first top-level row of a list without stored positions:
        // the moved tasks get positions in their order, the rows below keep none.
        for (int i = 0; i < order.size(); ++i)
            changes << QStringLiteral("INSERT aiitemsorting *");
        const QString target = QStringLiteral("TARGET");
        const bool built = QTest::qWaitFor([&] { return m_app.taskView()->showNodeForUID(target) != nullptr; }, 2000);
        QVERIFY(built);
        const QQuickItem *node = m_app.taskView()->nodeForUID(target);
        QMimeData data;
        setSelection(data, selection);
        QDropEvent event(pointOn(node, false), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QSignalSpy records(m_app.controller->dock(), &AIActionDockWidget::undoableActionTriggered);

        m_app.controller->dock()->addNewDropItem(&event);

        QVERIFY(event.isAccepted());
        QCOMPARE(storedTasks(), tasks);
        QCOMPARE(storedChanges(QStringLiteral("aisynclog"), QStringLiteral("changetype")), changes);
        QCOMPARE(storedChanges(QStringLiteral("aisyncdispatch"), QStringLiteral("action")), changes);
        QCOMPARE(storedOrder(), order);
        QCOMPARE(records.size(), 1);
        const auto *record = records.constFirst().constFirst().value<UndoRedoObject *>();
        const QStringList noParents = QVector<QString>(selected).toList();
        QCOMPARE(record->text1(), target);
        QCOMPARE(record->value1().toStringList(), noParents);
        QCOMPARE(record->value2().toStringList(), selection);
        QCOMPARE(record->value3().toStringList(), noParents);
    }

private:
    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestDockMultiMove)
#include "tst_dockmultimove.moc"
