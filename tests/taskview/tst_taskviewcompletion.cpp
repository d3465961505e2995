/*
 * Drives the task view's controller through completing, reopening, deleting and restoring tasks,
 * and checks the outcome in the database, not just in the list. A test shows a list in a fresh
 * scene, queues answers in a fake dialog presenter, calls the controller, then compares the
 * questions asked, the rows stored, the undo records emitted and the uids in the change log. The
 * fixture is rebuilt before each data row, so the expected lists hold the whole state of the
 * table, tasks completed or deleted from the start included. The presenter must exist before the
 * controller is called, because the questions come up inside that call.
 */
#include "fakedialogs.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// These titles are compared, in order, with the titles the presenter was asked, so a reworded
// dialog title needs the same change here.
const QString OpenSubtasks = QStringLiteral("Open subtasks found");
const QString CompleteTemplate = QStringLiteral("You are completing a repeat template");
const QString DeleteMultiple = QStringLiteral("Delete multiple items");
const QString UndeletedSubtasks = QStringLiteral("Undeleted subtasks found");
const QString DeleteTemplate = QStringLiteral("You are deleting a repeat template");
const QString ReadOnly = QStringLiteral("Read Only Access");

// W1 has an open branch and a subtask completed two days ago; W4 is a repeat
// template with an open subtask, W5 one without; W8 is a deleted subtask of
// W2. P-SHARED is a shared project this member may only read.
bool buildCompletionFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // Puts the parent before the project, the reverse of TaskFixture::task, so that a subtask of
    // P-WORK needs two arguments. The qualified call is needed because the lambda's own name hides
    // the fixture function.
    auto task = [](const char *uid, const char *superUID = "", const char *project = "P-WORK") {
        return TaskFixture::task(uid, project, superUID);
    };
    // Already completed under W1, so Auto-Complete on W1 must leave it out: no record, no log
    // entry and an unchanged date.
    Task w1b = task("W1b", "W1");
    w1b.completed = at(-2, 8);
    Task w2 = task("W2");
    w2.review = at(1, 10);
    Task w3 = task("W3");
    w3.completed = at(-1, 12);
    Task w4 = task("W4");
    w4.repeat = QStringLiteral("d01");
    Task w5 = task("W5");
    w5.repeat = QStringLiteral("d01");
    // The one subtask of W2, and already deleted, so deleting W2 raises no question about
    // undeleted subtasks.
    Task w8 = task("W8", "W2");
    w8.deleted = 1;
    Task s1 = task("S1", "", "P-SHARED");
    s1.review = at(1, 9);
    // Deleted from the start, so the read-only test can try to restore it. With W8 it forms the
    // set of deleted tasks that most expectations begin with.
    Task s2 = task("S2", "", "P-SHARED");
    s2.deleted = 1;
    // W6's only subtask, and one of W7's, are above the access level: unseen.
    Task w6h = task("W6h", "W6");
    w6h.protection = 5;
    Task w7h = task("W7h", "W7");
    w7h.protection = 5;
    // Started fourteen days ago with a weekly rule for today's weekday, so today falls on the rule
    // again, two weeks after the start.
    Task r1 = task("R1");
    r1.start = at(-14, 9);
    r1.repeat = weeklyRuleForToday();
    bool ok = insertProject(db, QStringLiteral("P-WORK"), QStringLiteral("Work"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-SHARED', 'Shared', 'owner', '0', 'P')"));
    // Parents come before their subtasks. W7h1 hangs below the hidden W7h but has no protection
    // set here; it shows that a delete of W7 does not reach through a hidden task to what lies
    // below it.
    for (const Task &t : {task("W1"), task("W1a", "W1"), task("W1a1", "W1a"), w1b, w2, w3, w4, task("W4a", "W4"), w5,
                          w8, s1, s2, r1, task("W6"), w6h, task("W7"), task("W7a", "W7"), w7h,
                          task("W7h1", "W7h")})
        ok = ok && insertTask(db, t);
    // Comes last, so that anything logged for the inserts is gone and the change log holds just
    // what a test causes.
    return ok && exec(db, QStringLiteral("delete from aisynclog"));
}

// Reads one value straight from the database, past the model. The column is pasted into the SQL
// text, so an expression such as coalesce(deleted_flag, 0) works too. A NULL comes back as an
// empty string, while a failed query or an unknown uid gives "<missing>", so the two cannot be
// mixed up.
QString stored(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// The condition is raw SQL text. The result is ordered by uid, so expected lists must be written
// in that order, for example W1, W1a, W1a1, W1b. A failed query gives an empty list, just like a
// condition that matches nothing.
QStringList uidsWhere(const char *condition)
{
    QSqlQuery query(TestDatabase::master());
    QStringList uids;
    if (query.exec(QStringLiteral("select uid from aiitems where %1 order by uid").arg(QLatin1String(condition)))) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}

QStringList completedUIDs()
{
    return uidsWhere("completed_dt is not null");
}

// Covers every project, so S2 of P-SHARED shows up in the result even when a test works in P-WORK.
QStringList deletedUIDs()
{
    return uidsWhere("deleted_flag = 1");
}

// The tasks named in the change log, sorted and once each.
QStringList loggedUIDs()
{
    // The uid is taken from the third space-separated field onwards: section counts from 0, so "a
    // b W1" gives "W1".
    QStringList uids;
    for (const QString &row : SyncRows::changeLog())
        uids << row.section(QLatin1Char(' '), 2);
    uids.removeDuplicates();
    uids.sort();
    return uids;
}

// "kind uid field" of each record handed over.
QStringList records(const QSignalSpy &spy)
{
    // Keeps the order of emission, unlike the sorted uid lists, so expectations name the parent
    // before its subtasks. The spy holds pointers, not copies, so the records must still exist
    // when this runs. In the tables below kind 5 goes with completed_dt and kind 3 with
    // deleted_flag.
    QStringList texts;
    for (const QList<QVariant> &arguments : spy) {
        const auto *record = arguments.at(0).value<UndoRedoObject *>();
        texts << QStringLiteral("%1 %2 %3").arg(record->kind()).arg(record->text1(), record->text2());
    }
    return texts;
}

ViewCase workProject()
{
    return TaskViewFixture::project(QStringLiteral("P-WORK"));
}

} // namespace

class TestTaskViewCompletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spy stores signal arguments as QVariants by their meta type, and the tests read the
        // pointer back with value(). The type is therefore registered before init builds the first
        // spy.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
    }

    // Qt Test calls this before every test function and again before every data row, so no row
    // sees what another one stored.
    void init()
    {
        // Removes all tasks but just the projects whose uid starts with "P-", which are the ones
        // the fixture inserts again. Other projects in the prepared database stay.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitems")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojects where uid like 'P-%'")));
        QVERIFY(buildCompletionFixture(TestDatabase::master()));
        m_scene = std::make_unique<TaskViewScene>();
        // Attached before a list is shown, so it catches each undoable action from the start of
        // the test and m_records->size() counts from 0.
        m_records = std::make_unique<QSignalSpy>(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
    }

    void cleanup()
    {
        // The spy goes before the scene, because it watches the controller that the scene owns.
        m_records.reset();
        m_scene.reset();
        // aChangeNotStoredLeavesNoUndoStep may have created this trigger. Left in place, it would
        // refuse the deletes of later tests. It is dropped here and not in that test, since a
        // failed check returns early from the test function but cleanup still runs.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("drop trigger if exists refuse_trash")));
        // Comes after the scene is destroyed. A test that expects warnings has to take them itself
        // before it ends.
        SceneWarnings::verifyNone();
    }

    // The answers are used up in order, one for each question: 1 goes ahead, 0 cancels.
    // "completed" is the full set of completed tasks afterwards, and "made" the undo records in
    // the order they are emitted.
    void toggleCompleted_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QStringList>("made");

        const QStringList before{"W1b", "W3"};
        QTest::newRow("open task") << "W2" << QList<int>() << QStringList() << QStringList{"W1b", "W2", "W3"}
                                   << QStringList{"5 W2 completed_dt"};
        // W1b is in the completed set but not among the records, as it was completed before. The
        // branch is walked down to W1a1, two levels below W1.
        QTest::newRow("open subtasks, Auto-Complete")
            << "W1" << QList<int>{1} << QStringList{OpenSubtasks} << QStringList{"W1", "W1a", "W1a1", "W1b", "W3"}
            << QStringList{"5 W1 completed_dt", "5 W1a completed_dt", "5 W1a1 completed_dt"};
        QTest::newRow("open subtasks, cancel") << "W1" << QList<int>{0} << QStringList{OpenSubtasks} << before
                                               << QStringList();
        // Cancelling the second question must also undo the effect of the first yes: W4a stays
        // open, so nothing may be stored before the last answer.
        QTest::newRow("template with subtasks, template cancelled")
            << "W4" << QList<int>{1, 0} << QStringList{OpenSubtasks, CompleteTemplate} << before << QStringList();
        QTest::newRow("template with subtasks, both confirmed")
            << "W4" << QList<int>{1, 1} << QStringList{OpenSubtasks, CompleteTemplate}
            << QStringList{"W1b", "W3", "W4", "W4a"} << QStringList{"5 W4 completed_dt", "5 W4a completed_dt"};
        QTest::newRow("template, cancel") << "W5" << QList<int>{0} << QStringList{CompleteTemplate} << before
                                          << QStringList();
        QTest::newRow("template, confirm") << "W5" << QList<int>{1} << QStringList{CompleteTemplate}
                                           << QStringList{"W1b", "W3", "W5"} << QStringList{"5 W5 completed_dt"};
        // Reopening asks nothing and gives the same kind of record as completing; what differs is
        // that W3 leaves the completed set.
        QTest::newRow("completed task reopens") << "W3" << QList<int>() << QStringList() << QStringList{"W1b"}
                                                << QStringList{"5 W3 completed_dt"};
    }

    void toggleCompleted()
    {
        QFETCH(QString, uid);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, completed);
        QFETCH(QStringList, made);

        // Read before the toggle, so that the last check can tell a date that was kept from one
        // written anew.
        const QString olderCompletion = stored(QStringLiteral("W1b"), "completed_dt");
        showList(*m_scene, workProject());
        FakeDialogPresenter dialogs;
        dialogs.answers.append(answers);
        // Passes the uid alone, without a review date, unlike the tests that act on a row of Next
        // Steps.
        m_scene->controller.toggleCompletedForIndex(uid);

        QCOMPARE(dialogs.askedTitles, asked);
        QCOMPARE(completedUIDs(), completed);
        QCOMPARE(records(*m_records), made);
        // Exactly the rows that changed are offered to the sync partners.
        QStringList changed;
        // The middle field of a record is its uid: "5 W1a completed_dt" gives "W1a".
        for (const QString &record : made)
            changed << record.section(QLatin1Char(' '), 1, 1);
        // The records come in order of emission but loggedUIDs is sorted, so both sides need the
        // same order.
        changed.sort();
        QCOMPARE(loggedUIDs(), changed);
        // A subtask completed earlier keeps its date.
        QCOMPARE(stored(QStringLiteral("W1b"), "completed_dt"), olderCompletion);
    }

    // A question runs its own event loop, in which the list may be read
    // again (a sync pull brought the owner's change): the list read before is
    // gone when the answer comes. The task is found again by its uid, or,
    // gone from the list meanwhile, left as it is.
    void aListReadAgainWhileAsked_data()
    {
        // "before" is SQL run ahead of showing the list, empty for none. "goneMeanwhile" puts the
        // task in the Trash while the question is open. "changed" names the tasks the action
        // itself should complete or delete, without those that were so already.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("changed");

        // The answer is 1 and still nothing changes: in a read-only share no answer lets the
        // action through.
        QTest::newRow("read-only share, complete") << "S1" << "P-SHARED" << false << "" << false << QList<int>{1}
                                                   << QStringList{ReadOnly} << QStringList();
        // S1 gets a completion date first, so the toggle takes the reopening path. That path has
        // to be refused as well, and S1 must stay completed.
        QTest::newRow("read-only share, reopen")
            << "S1" << "P-SHARED" << false << "update aiitems set completed_dt='2026-01-05 10:00:00 +0000' where uid='S1'"
            << false << QList<int>{1} << QStringList{ReadOnly} << QStringList();
        QTest::newRow("read-only share, task gone meanwhile")
            << "S1" << "" << false << "" << true << QList<int>{1} << QStringList{ReadOnly} << QStringList();
        QTest::newRow("open subtasks, Auto-Complete") << "W1" << "P-WORK" << false << "" << false << QList<int>{1}
                                                      << QStringList{OpenSubtasks}
                                                      << QStringList{"W1", "W1a", "W1a1"};
        QTest::newRow("open subtasks, task gone meanwhile") << "W1" << "P-WORK" << false << "" << true << QList<int>{1}
                                                            << QStringList{OpenSubtasks} << QStringList();
        // The list is read again during the first question, and the second one is still asked. W4
        // and W4a must therefore be found in the new list after both answers.
        QTest::newRow("open subtasks of a template, both confirmed")
            << "W4" << "P-WORK" << false << "" << false << QList<int>{1, 1} << QStringList{OpenSubtasks, CompleteTemplate}
            << QStringList{"W4", "W4a"};
        QTest::newRow("template, confirm") << "W5" << "P-WORK" << false << "" << false << QList<int>{1}
                                           << QStringList{CompleteTemplate} << QStringList{"W5"};
        QTest::newRow("template, task gone meanwhile") << "W5" << "P-WORK" << false << "" << true << QList<int>{1}
                                                       << QStringList{CompleteTemplate} << QStringList();
        QTest::newRow("delete a template") << "W5" << "P-WORK" << true << "" << false << QList<int>{1}
                                           << QStringList{DeleteTemplate} << QStringList{"W5"};
        QTest::newRow("delete a template, task gone meanwhile") << "W5" << "P-WORK" << true << "" << true << QList<int>{1}
                                                                << QStringList{DeleteTemplate} << QStringList();
    }

    void aListReadAgainWhileAsked()
    {
        QFETCH(QString, uid);
        QFETCH(QString, list);
        QFETCH(bool, deleting);
        QFETCH(QString, before);
        QFETCH(bool, goneMeanwhile);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, changed);

        QVERIFY(before.isEmpty() || TaskFixture::exec(TestDatabase::master(), before));
        // Taken after the preparing SQL has run, so a date it set on S1 counts as the starting
        // state and not as a change.
        const QStringList completedBefore = completedUIDs();
        const QStringList deletedBefore = deletedUIDs();
        // An empty list uid is Next Steps.
        const ViewCase shown = list.isEmpty() ? TaskViewFixture::nextSteps() : TaskViewFixture::project(list);
        showList(*m_scene, shown);
        // This index belongs to the list as it was first read. The controller gets it, or the uid
        // and date taken from it, and the list is replaced before the answer arrives.
        const QModelIndex row = rowOf(*m_scene, uid);
        QVERIFY(row.isValid());

        FakeDialogPresenter dialogs;
        dialogs.answers.append(answers);
        // Only the first question: the list is read once.
        dialogs.meanwhile = [&] {
            dialogs.meanwhile = nullptr;
            // Gone from the list as a sync partner's trash would take it.
            QVERIFY(!goneMeanwhile
                    || TaskFixture::exec(TestDatabase::master(),
                                         QStringLiteral("update aiitems set deleted_flag=1 where uid='%1'").arg(uid)));
            // Runs after the task was marked deleted, so the new list no longer has it, while the
            // controller is still waiting for its answer.
            readListAgain(*m_scene, shown);
        };
        if (deleting)
            m_scene->controller.deleteItemAtIndex(row);
        else
            m_scene->controller.toggleCompletedForIndex(uidOf(row), reviewOf(row));
        // Lets posted events be delivered, so that late work of the controller shows up in the
        // checks below.
        QCoreApplication::processEvents();

        QCOMPARE(dialogs.askedTitles, asked);
        // The expected sets are the starting sets plus what the row adds. For W1 gone meanwhile,
        // "changed" is empty: completed stays W1b, W3 and deleted becomes S2, W1, W8, where W1
        // comes from the simulated sync and not from the controller.
        QStringList completed = completedBefore;
        QStringList deleted = deletedBefore;
        (deleting ? deleted : completed) << changed;
        if (goneMeanwhile)
            deleted << uid;
        completed.sort();
        deleted.sort();
        QCOMPARE(completedUIDs(), completed);
        QCOMPARE(deletedUIDs(), deleted);
        // A task left as it was keeps its row in the list shown now, with its
        // stored state.
        if (!goneMeanwhile && changed.isEmpty()) {
            // Looked up afresh, because the index taken before the question belongs to the list
            // that was replaced.
            const QModelIndex now = rowOf(*m_scene, uid);
            QVERIFY(now.isValid());
            const int completion = ActionModel::columnForFieldName(QStringLiteral("completed_dt"));
            // Compares just whether a date is there, as the model and the database may write it
            // differently. For the reopen row both must have one, for the complete row neither.
            QCOMPARE(now.sibling(now.row(), completion).data(Qt::EditRole).toString().isEmpty(),
                     stored(uid, "completed_dt").isEmpty());
        }
    }

    // In a reopening record value1 is the old date and value2 is empty. The date has to be in the
    // record, since the task's own row no longer has it.
    void reopeningRecordKeepsTheOldDate()
    {
        // Read first, because reopening clears the column.
        const QString completion = stored(QStringLiteral("W3"), "completed_dt");
        showList(*m_scene, workProject());
        m_scene->controller.uncompleteItemAtIndex(QStringLiteral("W3"));
        QCOMPARE(m_records->size(), 1);
        const auto *record = m_records->at(0).at(0).value<UndoRedoObject *>();
        QCOMPARE(record->value1().toString(), completion);
        QCOMPARE(record->value2().toString(), QString());
        QCOMPARE(stored(QStringLiteral("W3"), "completed_dt"), QString());
    }

    void completionRecordCarriesTheTime()
    {
        showList(*m_scene, workProject());
        // One second of slack: if the record keeps whole seconds, a completion at 10:00:00.7 reads
        // as 10:00:00 and would otherwise seem earlier than the start of the test.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("W1"), 0);
        FakeDialogPresenter dialogs;
        dialogs.answers << 1;
        // Takes the keyboard path, which acts on the selection made above instead of on a uid
        // passed in. The single answer confirms Auto-Complete.
        m_scene->controller.regularKeyPressed(QStringLiteral("x"));
        // One record each for W1, W1a and W1a1; the first, checked below, is the parent's.
        QCOMPARE(m_records->size(), 3);
        const auto *record = m_records->at(0).at(0).value<UndoRedoObject *>();
        QCOMPARE(record->value1().toString(), QString());
        QVERIFY(record->value2().toDateTime() >= before);
        QVERIFY(!record->value3().isValid());
    }

    // Tries the ways to change a task one after another: editing, toggling, deleting by index, by
    // uid and by selection, and restoring. The check must hold for each task, because Next Steps
    // also shows tasks that may be changed.
    void gateRefusesReadOnlySharedTaskInNextSteps()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::nextSteps());
        const QModelIndex shared = rowOf(*m_scene, QStringLiteral("S1"));
        QVERIFY(shared.isValid());
        FakeDialogPresenter dialogs;
        // More than one yes is queued, so a refusal cannot be mistaken for a cancelled question.
        dialogs.answers << 1 << 1 << 1;
        QVERIFY(!m_scene->controller.makeEditable(shared));
        m_scene->controller.toggleCompletedForIndex(uidOf(shared), reviewOf(shared));
        m_scene->controller.deleteItemAtIndex(model->indexForUID(QStringLiteral("S1"), QString()));
        m_scene->controller.deleteItem(QStringLiteral("S1"));
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("S1"), 0);
        m_scene->controller.delSelectedItem();
        m_scene->controller.undeleteItem(QStringLiteral("S2"));
        QCOMPARE(stored(QStringLiteral("S1"), "completed_dt"), QString());
        // The same two as in the fixture: S1 was not deleted, and S2 is still there because its
        // restore was refused too.
        QCOMPARE(deletedUIDs(), (QStringList{"S2", "W8"}));
        QCOMPARE(m_records->size(), 0);
        QVERIFY(SyncRows::changeLog().isEmpty());
        // The same list still lets a task of an ordinary project change.
        m_scene->controller.toggleCompletedForIndex(QStringLiteral("W2"));
        QVERIFY(completedUIDs().contains(QStringLiteral("W2")));
    }

    // A repeating task shows a row for each of its days, all of its uid: a
    // row's check box acts on the day its scene shows, also after the list
    // was read again, and stores that day as a task of its own first.
    void anOccurrenceRowActsOnItsOwnDay_data()
    {
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("as shown") << false;
        QTest::newRow("list read again") << true;
    }
    void anOccurrenceRowActsOnItsOwnDay()
    {
        QFETCH(bool, readAgain);
        showList(*m_scene, TaskViewFixture::nextSteps());
        // One of W5's rows on show: not the day a lookup by uid alone finds.
        QQuickItem *scene = nullptr;
        int days = 0;
        for (QQuickItem *node : m_scene->controller.nodeList()) {
            if (node->property("itemUID").toString() != QLatin1String("W5"))
                continue;
            // Keeps the first matching node and goes on counting the rest.
            scene = scene ? scene : node;
            ++days;
        }
        // With a single row, a lookup by uid alone would find the right day by chance and the test
        // would prove nothing.
        QVERIFY2(days >= 2, qPrintable(QString::number(days)));
        // Both values are copied out before the list is read again, so the scene item is not
        // touched after that.
        const QString uid = scene->property("itemUID").toString();
        const QString day = scene->property("itemReviewSQLDTS").toString();
        QVERIFY(!day.isEmpty());
        if (readAgain)
            readListAgain(*m_scene, TaskViewFixture::nextSteps());

        m_scene->controller.toggleCompletedForIndex(uid, day);
        // The completed day is a task of its own that points back to W5 through repeat_super_uid.
        // Exactly one may exist, its repeat_dt must be the day of the chosen row, and W5 itself
        // stays open.
        const QStringList made = uidsWhere("repeat_super_uid = 'W5' and completed_dt is not null");
        QCOMPARE(made.size(), 1);
        QCOMPARE(::stored(made.first(), "repeat_dt"), day);
        QCOMPARE(::stored(QStringLiteral("W5"), "completed_dt"), QString());
    }

    void computedOccurrenceIsStoredBeforeItIsCompleted()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::nextSteps());
        const int repeatDate = ActionModel::columnForFieldName(QStringLiteral("repeat_dt"));
        QModelIndex occurrence;
        // Column 2 holds the uid. A filled repeat_dt tells a computed occurrence from the row of
        // R1 itself, as both carry the uid R1. There is no break, so the last match is used.
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), 2).data().toString() == QLatin1String("R1")
                && !index.sibling(index.row(), repeatDate).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        m_scene->controller.toggleCompletedForIndex(uidOf(occurrence), reviewOf(occurrence));

        // This local hides the function of the same name, hence the "::" in the calls below.
        const QStringList stored = uidsWhere("repeat_super_uid = 'R1' and completed_dt is not null");
        QCOMPARE(stored.size(), 1);
        QCOMPARE(::stored(QStringLiteral("R1"), "completed_dt"), QString());
        // The record names the newly stored task and not R1, the uid of the row that was clicked.
        QCOMPARE(records(*m_records), QStringList{"5 " + stored.first() + " completed_dt"});
        // Its undo takes the stored task back: the record names what it was made from.
        const auto *record = m_records->at(0).at(0).value<UndoRedoObject *>();
        QCOMPARE(record->property(UndoRedoObject::MadeOccurrenceProperty).toStringList(),
                 (QStringList{QStringLiteral("R1"), ::stored(stored.first(), "repeat_dt")}));

        // Reopening and completing the stored task later makes no task.
        QTest::qWait(1);
        // The occurrence is now found under the uid of its stored task, no longer under R1, so the
        // row is looked up again after events have run.
        const QModelIndex storedRow = rowOf(*m_scene, stored.first());
        m_scene->controller.toggleCompletedForIndex(uidOf(storedRow), reviewOf(storedRow));
        QCOMPARE(m_records->size(), 2);
        // The property marks the one record whose undo has to remove a task. On a later record it
        // would make an undo take away a task that existed before that step.
        QVERIFY(!m_records->at(1).at(0).value<UndoRedoObject *>()->property(UndoRedoObject::MadeOccurrenceProperty).isValid());
    }

    // "deleted" is the full set afterwards, S2 and W8 included. "made" is filled in just the rows
    // where a single task is deleted without subtasks; deleting a branch or several tasks gives no
    // undo record.
    void deleteSelection_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("made");

        const QStringList before{"S2", "W8"};
        QTest::newRow("one without undeleted subtasks") << QStringList{"W2"} << QList<int>() << QStringList()
                                                        << QStringList{"S2", "W2", "W8"}
                                                        << QStringList{"3 W2 deleted_flag"};
        QTest::newRow("one with subtasks, Auto-Delete")
            << QStringList{"W1"} << QList<int>{1} << QStringList{UndeletedSubtasks}
            << QStringList{"S2", "W1", "W1a", "W1a1", "W1b", "W8"} << QStringList();
        QTest::newRow("one with subtasks, cancel") << QStringList{"W1"} << QList<int>{0}
                                                   << QStringList{UndeletedSubtasks} << before << QStringList();
        // W5 is a template, yet the question about templates is not asked: with several tasks
        // selected, one question covers them all.
        QTest::newRow("several without subtasks") << QStringList{"W2", "W5"} << QList<int>{1}
                                                  << QStringList{DeleteMultiple}
                                                  << QStringList{"S2", "W2", "W5", "W8"} << QStringList();
        // W4a goes along with W4 without a question of its own.
        QTest::newRow("several, one with subtasks") << QStringList{"W2", "W4"} << QList<int>{1}
                                                    << QStringList{DeleteMultiple}
                                                    << QStringList{"S2", "W2", "W4", "W4a", "W8"} << QStringList();
        QTest::newRow("several, cancel") << QStringList{"W2", "W5"} << QList<int>{0} << QStringList{DeleteMultiple}
                                         << before << QStringList();
        // Subtasks the user cannot see are neither asked about nor deleted.
        QTest::newRow("one whose only subtask is hidden") << QStringList{"W6"} << QList<int>() << QStringList()
                                                          << QStringList{"S2", "W6", "W8"}
                                                          << QStringList{"3 W6 deleted_flag"};
        // W7a makes the question come up, and the yes covers W7 and W7a. W7h stays, and so does
        // W7h1 below it.
        QTest::newRow("hidden subtask stays, Auto-Delete")
            << QStringList{"W7"} << QList<int>{1} << QStringList{UndeletedSubtasks}
            << QStringList{"S2", "W7", "W7a", "W8"} << QStringList();
        QTest::newRow("several, a hidden subtask stays") << QStringList{"W2", "W6"} << QList<int>{1}
                                                         << QStringList{DeleteMultiple}
                                                         << QStringList{"S2", "W2", "W6", "W8"} << QStringList();
        QTest::newRow("template, confirm") << QStringList{"W5"} << QList<int>{1} << QStringList{DeleteTemplate}
                                           << QStringList{"S2", "W5", "W8"} << QStringList{"3 W5 deleted_flag"};
        QTest::newRow("template, cancel") << QStringList{"W5"} << QList<int>{0} << QStringList{DeleteTemplate}
                                          << before << QStringList();
    }

    void deleteSelection()
    {
        QFETCH(QStringList, selection);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, made);

        showList(*m_scene, workProject());
        // The Ctrl modifier adds each uid to the selection; the multiple-delete rows depend on
        // both tasks being selected together.
        for (const QString &uid : selection)
            m_scene->controller.changeSelectionByIndex(QString(), uid, int(Qt::ControlModifier));
        FakeDialogPresenter dialogs;
        dialogs.answers.append(answers);
        m_scene->controller.keysDeletePressed();

        QCOMPARE(dialogs.askedTitles, asked);
        QCOMPARE(deletedUIDs(), deleted);
        QCOMPARE(records(*m_records), made);
        // The expected log entries come from the deleted set, because "made" is empty for branches
        // and multiple deletes. S2 and W8 were deleted by the fixture, so they must not be logged.
        QStringList changed = deleted;
        changed.removeAll(QStringLiteral("S2"));
        changed.removeAll(QStringLiteral("W8"));
        QCOMPARE(loggedUIDs(), changed);
    }

    void deletedRowLeavesTheListAtOnce()
    {
        showList(*m_scene, workProject());
        m_scene->controller.deleteItemAtIndex(rowOf(*m_scene, QStringLiteral("W2")));
        // Checked right after the call, without running events or reading the list again, so the
        // controller has to take the row out itself.
        QVERIFY(!rowOf(*m_scene, QStringLiteral("W2")).isValid());
    }

    // A delete or restore the database does not take (it refuses the mark,
    // or the delete finds the task sent to the Trash elsewhere since the list
    // was read) leaves no undo step and no change to offer: the row stays,
    // the list is read again to show what is stored, and the change not made
    // is traced.
    void aChangeNotStoredLeavesNoUndoStep_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("storedFlag");
        QTest::addColumn<QStringList>("traces");
        // Fires before the flag is written and aborts the statement, so the row keeps its old
        // value. The text "refused" becomes part of the database error and is looked for in the
        // first warning.
        const QString refusal = QStringLiteral("create trigger refuse_trash before update of deleted_flag on aiitems "
                                               "begin select raise(abort, 'refused'); end");
        QTest::newRow("delete refused by the database")
            << "W2" << false << refusal << "0" << QStringList{"refused", "was not moved to the Trash"};
        // The database raises no error here, so one warning is expected, where a refused update
        // gives two: the database's error, then the controller's own message.
        QTest::newRow("delete of a task in the Trash elsewhere")
            << "W2" << false << "update aiitems set deleted_flag=1 where uid='W2'" << "1"
            << QStringList{"was not moved to the Trash"};
        QTest::newRow("restore refused by the database")
            << "W8" << true << refusal << "1" << QStringList{"refused", "was not taken back from the Trash"};
    }
    void aChangeNotStoredLeavesNoUndoStep()
    {
        QFETCH(QString, uid);
        QFETCH(bool, restoring);
        QFETCH(QString, meanwhile);
        QFETCH(QString, storedFlag);
        QFETCH(QStringList, traces);
        showList(*m_scene, restoring ? TaskViewFixture::project(QStringLiteral("GLOBAL DELETED")) : workProject());
        QVERIFY(rowOf(*m_scene, uid).isValid());
        // Runs once the list is shown, so the list still offers the row while the database already
        // refuses the change or has made it elsewhere.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), meanwhile));
        // Created after the list is shown, so the count of 1 below stands for the reload asked for
        // by the failed change alone.
        QSignalSpy reads(&m_scene->controller, &AIActionMapWidget::itemListNeedsReload);

        if (restoring)
            m_scene->controller.undeleteItem(uid);
        else
            m_scene->controller.deleteItemAtIndex(rowOf(*m_scene, uid));

        QCOMPARE(records(*m_records), QStringList());
        QCOMPARE(loggedUIDs(), QStringList());
        QCOMPARE(stored(uid, "coalesce(deleted_flag, 0)"), storedFlag);
        QVERIFY(rowOf(*m_scene, uid).isValid());
        QCOMPARE(reads.size(), 1);
        // Takes the warnings out, so that the check in cleanup finds none left.
        const QStringList warnings = SceneWarnings::take();
        // The sizes must match before the loop, which uses the same index in both lists. Order
        // counts too: trace i has to be in warning i.
        QCOMPARE(warnings.size(), traces.size());
        for (int i = 0; i < traces.size(); ++i)
            QVERIFY2(warnings.at(i).contains(traces.at(i)), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A restored subtask goes back under its parent while the parent is live.
    void restoreKeepsALiveParent_data()
    {
        // An empty "parent" means the restored task ends up at the top level, since a parent in
        // the Trash cannot show it.
        QTest::addColumn<bool>("parentDeleted");
        QTest::addColumn<QString>("parent");
        QTest::newRow("parent live") << false << "W2";
        QTest::newRow("parent in the trash") << true << "";
    }
    void restoreKeepsALiveParent()
    {
        QFETCH(bool, parentDeleted);
        QFETCH(QString, parent);
        if (parentDeleted)
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set deleted_flag=1 where uid='W2'")));
        showList(*m_scene, TaskViewFixture::project(QStringLiteral("GLOBAL DELETED")));
        QVERIFY(rowOf(*m_scene, QStringLiteral("W8")).isValid());
        m_scene->controller.undeleteItem(QStringLiteral("W8"));
        // The coalesce makes a NULL flag and a 0 equal, as both mean not deleted; the next check
        // does the same for a missing parent.
        QCOMPARE(stored(QStringLiteral("W8"), "coalesce(deleted_flag, 0)"), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("W8"), "coalesce(super_uid, '')"), parent);
        QCOMPARE(records(*m_records), QStringList{"3 W8 deleted_flag"});
        const auto *record = m_records->at(0).at(0).value<UndoRedoObject *>();
        // The flag goes from "1" to an empty value, not to "0", so the record's new value must be
        // compared with an empty string.
        QCOMPARE(record->value1().toString(), QStringLiteral("1"));
        QCOMPARE(record->value2().toString(), QString());
        QCOMPARE(loggedUIDs(), QStringList{"W8"});
    }

    void modelReloadDuringDialog_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("completed");
        QTest::addColumn<QStringList>("deleted");

        QTest::newRow("open subtasks") << "W1" << QList<int>{1} << QStringList{"W1", "W1a", "W1a1", "W1b", "W3"}
                                       << QStringList{"S2", "W8"};
        QTest::newRow("template") << "W5" << QList<int>{1} << QStringList{"W1b", "W3", "W5"}
                                  << QStringList{"S2", "W8"};
    }

    // The dialogs run their own event loop; the model may be rebuilt meanwhile.
    void modelReloadDuringDialog()
    {
        QFETCH(QString, uid);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, completed);
        QFETCH(QStringList, deleted);

        ActionModel *model = showList(*m_scene, workProject());
        ReloadingDialogPresenter dialogs;
        // The presenter gets the model the list is shown from, so the controller's indexes into it
        // can go stale while a question is open.
        dialogs.model = model;
        dialogs.answers.append(answers);
        m_scene->controller.toggleCompletedForIndex(uid);
        QCOMPARE(completedUIDs(), completed);
        QCOMPARE(deletedUIDs(), deleted);
    }

    void modelReloadDuringDeleteTemplateDialog()
    {
        ActionModel *model = showList(*m_scene, workProject());
        ReloadingDialogPresenter dialogs;
        dialogs.model = model;
        dialogs.answers << 1;
        // The index is made before the question and the model may be rebuilt before the answer, so
        // the controller has to remember W5 by something other than this index.
        m_scene->controller.deleteItemAtIndex(rowOf(*m_scene, QStringLiteral("W5")));
        QCOMPARE(deletedUIDs(), (QStringList{"S2", "W5", "W8"}));
    }

private:
    // Declared before the spy, so that it is also destroyed after it if cleanup did not reset
    // them. Both are made anew in init.
    std::unique_ptr<TaskViewScene> m_scene;
    std::unique_ptr<QSignalSpy> m_records;
};

// The class has Q_OBJECT in a source file and not in a header, so the moc output has to be
// included below, after the class is complete.
QUORVANE_TEST_MAIN(TestTaskViewCompletion)
#include "tst_taskviewcompletion.moc"
