/*
 * Drives field edits through the view's controller and checks what is stored afterwards. Most
 * tests show a list, call a controller method, then read the column back and often compare the
 * sync change log, which tells a real write from a skipped or refused one. The database is built
 * once for the class, so an edit stays stored for the tests after it; only the log is emptied
 * before each test. Dialog questions are answered by a fake presenter, whose answers are queued
 * before the call that asks.
 */
#include "fakedialogs.h"
#include "storedtask.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
const QString ClearComment = QStringLiteral("Clear comment");

// F-tasks of one project with flags, notes and a context link, next to a
// shared project this member may only read (RO1, with a note and a link).
bool buildFieldFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // This lambda hides the fixture function of the same name, hence the qualified call inside it.
    // Each task gets a review date and the text "note of " plus its uid, so that clearing a date
    // or a note has something to remove and a note left alone can be recognised.
    auto task = [](const char *uid, int flagged = 0, const char *project = "P-FIELDS") {
        Task t = TaskFixture::task(uid, project);
        t.flagged = flagged;
        t.review = at(1, 9);
        t.comment = QStringLiteral("note of ") + t.uid;
        return t;
    };
    // The chain stops at the first insert that fails. ok then carries the failure past the loop,
    // where no more tasks are inserted, into the result.
    bool ok = insertProject(db, QStringLiteral("P-FIELDS"), QStringLiteral("Fields"))
        && insertContext(db, QStringLiteral("C-DESK"), QStringLiteral("Desk"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"));
    // F0, F1, F6 and F7 carry the flag values from which the rows of flag() start. F8 and F9 take
    // the default of 0.
    for (const Task &t : {task("F0", 0), task("F1", 1), task("F6", 6), task("F7", 7), task("F8"), task("F9"),
                          task("RO1", 0, "P-RO")})
        ok = ok && insertTask(db, t);
    return ok && linkContext(db, QStringLiteral("F8"), QStringLiteral("C-DESK"), QStringLiteral("R"))
        && linkContext(db, QStringLiteral("RO1"), QStringLiteral("C-DESK"), QStringLiteral("R"));
}

// Reads the deleted mark of a task's context link as text. A null mark reads as "0", and
// "<missing>" tells a removed row, or a failed query, from one that is only marked. The query
// filters by task alone and takes the first row, so a task asked about here should have a single
// link, as F8 and RO1 do.
QString linkDeleted(const QString &taskUID)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(deleted_flag, 0) from aiitemcontext where itemuid=?"));
    query.addBindValue(taskUID);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

ViewCase fieldsProject()
{
    return TaskViewFixture::project(QStringLiteral("P-FIELDS"));
}

} // namespace

class TestTaskViewFieldEdits : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. If this check fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildFieldFixture)); }

    void init()
    {
        // Also runs before every data row, so selection and shown list start afresh each time. The
        // log is emptied after the scene is made, so rows written during its setup would go too.
        m_scene = std::make_unique<TaskViewScene>();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
    }

    void cleanup()
    {
        // The scene is destroyed first, so that warnings raised during its teardown come before
        // the check.
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void title_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("logged");
        // This row has to stay first: the row after it renames F0 in the shared database, and
        // "Task F0" would then be a change.
        QTest::newRow("unchanged title writes nothing") << "Task F0" << QStringList();
        QTest::newRow("new title") << "Renamed" << QStringList{"UPDATE aiitems F0"};
    }

    void title()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, logged);
        showList(*m_scene, fieldsProject());
        m_scene->controller.dataChangedByIndex(QStringLiteral("F0"), QString(), QStringLiteral("name"),
                                               title);
        QCOMPARE(storedTaskValue(QStringLiteral("F0"), "name"), title);
        QCOMPARE(SyncRows::changeLog(), logged);
    }

    void flag_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("expected");
        // Setting or clearing touches the lowest bit and keeps the others: 6 is binary 110 and
        // becomes 111, which is 7, and clearing takes 7 back to 6. A plain 0 or 1 written over the
        // value would lose the upper bits.
        QTest::newRow("set on 6") << "F6" << true << "7";
        QTest::newRow("clear on 7") << "F7" << false << "6";
        QTest::newRow("set on 0") << "F0" << true << "1";
        QTest::newRow("clear on 1") << "F1" << false << "0";
    }

    void flag()
    {
        QFETCH(QString, uid);
        QFETCH(bool, flagged);
        QFETCH(QString, expected);
        showList(*m_scene, fieldsProject());
        m_scene->controller.setFlaggedForItem(uid, flagged);
        QCOMPARE(storedTaskValue(uid, "flagged"), expected);
        // Put it back for the next row of the table.
        m_scene->controller.setFlaggedForItem(uid, !flagged);
    }

    void clearedDateStoresNull()
    {
        showList(*m_scene, fieldsProject());
        // dateChanged names no task, so F9 has to be made the current one first.
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("F9"), 0);
        QSignalSpy dated(&m_scene->controller, &AIActionMapWidget::itemDateChanged);
        m_scene->controller.dateChanged(QStringLiteral("review_dt"), QString(), false);
        // coalesce turns a database null into the word NULL, so an empty text stored in its place
        // would fail the comparison.
        QCOMPARE(storedTaskValue(QStringLiteral("F9"), "coalesce(review_dt, 'NULL')"), QStringLiteral("NULL"));
        QCOMPARE(dated.size(), 1);
        // Set again: the stored text is the date given.
        const QString sqldts = XAHelper::sqlStringFromDateTime(TaskFixture::at(3, 14));
        m_scene->controller.dateChanged(QStringLiteral("review_dt"), sqldts, false);
        QCOMPARE(storedTaskValue(QStringLiteral("F9"), "review_dt"), sqldts);
    }

    void pickerValueChangesOnlyTheCurrentTask()
    {
        showList(*m_scene, fieldsProject());
        // Ctrl adds each task to the selection. The value is expected on F0, the first one picked,
        // and not on F6, the last one added.
        for (const char *uid : {"F0", "F1", "F6"})
            m_scene->controller.changeSelectionByIndex(QString(), QString::fromLatin1(uid),
                                                       int(Qt::ControlModifier));
        QCOMPARE(m_scene->controller.selectionCount(), 3);
        m_scene->controller.selectionSetFieldToValue(QStringLiteral("priority"), 4);
        QCOMPARE(storedTaskValue(QStringLiteral("F0"), "priority"), QStringLiteral("4"));
        QCOMPARE(storedTaskValue(QStringLiteral("F1"), "priority"), QStringLiteral("0"));
        QCOMPARE(storedTaskValue(QStringLiteral("F6"), "priority"), QStringLiteral("0"));
    }

    void pickedValueGoesToTheCurrentTaskOnly_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("value");
        // Slots are named as text, since the test calls them by name. Priority uses 3 because the
        // test before this one leaves F0 at 4: writing the same value again might not be logged.
        QTest::newRow("priority") << QByteArray("selectedItemPriorityChanged") << "priority" << 3;
        QTest::newRow("AID type") << QByteArray("selectedItemAIDChanged") << "task_type" << 2;
        QTest::newRow("duration") << QByteArray("selectedItemDurationChanged") << "duration" << 1505;
        QTest::newRow("progress") << QByteArray("selectedItemProgressChanged") << "progresspercent" << 40;
        QTest::newRow("protection level") << QByteArray("selectedItemProtectionLevelChanged") << "protectionlevel" << 1;
    }

    // What a pop-over reports reaches the current task, with its change-log row.
    void pickedValueGoesToTheCurrentTaskOnly()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, column);
        QFETCH(int, value);
        showList(*m_scene, fieldsProject());
        for (const char *uid : {"F0", "F1", "F6"})
            m_scene->controller.changeSelectionByIndex(QString(), QString::fromLatin1(uid),
                                                       int(Qt::ControlModifier));
        // Taken from F1 but used for F6 as well: the fixture builds both alike except for the
        // flag, which is not among the columns tested.
        const QString before = storedTaskValue(QStringLiteral("F1"), column);
        // invokeMethod returns false when no slot of that name takes an int, so a renamed slot
        // fails here and not at compile time. The controller lives in the test's own thread, so
        // the slot has run when the call returns.
        QVERIFY(QMetaObject::invokeMethod(&m_scene->controller, slot.constData(), Q_ARG(int, value)));
        QCOMPARE(storedTaskValue(QStringLiteral("F0"), column), QString::number(value));
        QCOMPARE(storedTaskValue(QStringLiteral("F1"), column), before);
        QCOMPARE(storedTaskValue(QStringLiteral("F6"), column), before);
        // One entry for F0 shows both that the edit was logged once and that the other selected
        // tasks were not written.
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems F0"});
    }

    void repeatRuleIsWrittenOnlyWhenItChanges()
    {
        showList(*m_scene, fieldsProject());
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("F9"), 0);
        // An empty rule on F9 is no change and must leave the log empty. The single entry found
        // further down therefore belongs to "d01".
        m_scene->controller.repeatStringChanged(QString());
        QCOMPARE(SyncRows::changeLog(), QStringList());
        m_scene->controller.repeatStringChanged(QStringLiteral("d01"));
        QCOMPARE(storedTaskValue(QStringLiteral("F9"), "repeat"), QStringLiteral("d01"));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems F9"});
    }

    // The row pickers refuse a task of a project this member may only read.
    void readOnlyTaskOpensNoRowPicker()
    {
        showList(*m_scene, TaskViewFixture::nextSteps());
        const QString row = QStringLiteral("RO1");
        // Without this check a task absent from the list would also open no picker, and the test
        // would pass for the wrong reason.
        QVERIFY(rowOf(*m_scene, row).isValid());
        m_scene->controller.displayPriorityPickerAt(10, 10, nullptr, row);
        m_scene->controller.displayAIDPickerAt(10, 10, nullptr, row);
        QVERIFY(!m_scene->controller.isAnyPickerVisible());
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    void removingAPillMarksTheLinkDeleted()
    {
        showList(*m_scene, fieldsProject());
        QSignalSpy counts(&m_scene->controller, &AIActionMapWidget::itemCountForContextUIDChanged);
        m_scene->controller.removeContextForTypeFromItem(QStringLiteral("C-DESK"), QStringLiteral("R"),
                                                         QStringLiteral("F8"));
        // The link row stays in the table with its mark set to 1; a deleted row would read
        // "<missing>".
        QCOMPARE(linkDeleted(QStringLiteral("F8")), QStringLiteral("1"));
        QCOMPARE(counts.size(), 1);
    }

    void clearingANoteReducesTheSelectionThenAsks()
    {
        showList(*m_scene, fieldsProject());
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("F0"), 0);
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("F1"),
                                                   int(Qt::ControlModifier));
        FakeDialogPresenter dialogs;
        // The answer must be queued before the call. The question may come after the call has
        // returned, which is why the title is waited for.
        dialogs.answers << 1;
        m_scene->controller.clearCommentForItem(QStringLiteral("F1"));
        QTRY_COMPARE(dialogs.askedTitles, QStringList{ClearComment});
        QCOMPARE(m_scene->controller.selectedItemUIDs(), QStringList{QStringLiteral("F1")});
        // Two columns are read in one text: an empty note, a space and delegatedto 1 give " 1".
        // delegatedto has no coalesce, so a null there would make the whole text null and fail the
        // test.
        QCOMPARE(storedTaskValue(QStringLiteral("F1"), "coalesce(comment, '') || ' ' || delegatedto"), QStringLiteral(" 1"));
        QCOMPARE(storedTaskValue(QStringLiteral("F0"), "comment"), QStringLiteral("note of F0"));
    }

    void reloadDuringTheClearQuestionClearsTheRightTask()
    {
        ActionModel *model = showList(*m_scene, fieldsProject());
        ReloadingDialogPresenter dialogs;
        // The presenter needs the model in order to reload it while the question is open. F7 is
        // inserted right after F6, so its untouched note shows that the clearing did not slip to a
        // neighbour.
        dialogs.model = model;
        dialogs.answers << 1;
        m_scene->controller.clearCommentForItem(QStringLiteral("F6"));
        QTRY_COMPARE(dialogs.askedTitles, QStringList{ClearComment});
        QCOMPARE(storedTaskValue(QStringLiteral("F6"), "coalesce(comment, '')"), QString());
        QCOMPARE(storedTaskValue(QStringLiteral("F7"), "comment"), QStringLiteral("note of F7"));
    }

    // A review list is not read-only, but the task's own project is.
    void readOnlySharedTaskInNextStepsIsRefused()
    {
        showList(*m_scene, TaskViewFixture::nextSteps());
        const QString row = QStringLiteral("RO1");
        QVERIFY(rowOf(*m_scene, row).isValid());
        FakeDialogPresenter dialogs;
        dialogs.answers << 1;
        m_scene->controller.dataChangedByIndex(row, QString(), QStringLiteral("name"), QStringLiteral("Changed"));
        m_scene->controller.setFlaggedForItem(row, true);
        m_scene->controller.changeSelectionByIndex(QString(), row, 0);
        m_scene->controller.selectionSetFieldToValue(QStringLiteral("priority"), 4);
        m_scene->controller.dateChanged(QStringLiteral("review_dt"), QString(), false);
        m_scene->controller.addProgress(QStringLiteral("RO1"), 50, QStringLiteral("half"));
        m_scene->controller.removeContextForTypeFromItem(QStringLiteral("C-DESK"), QStringLiteral("R"),
                                                         QStringLiteral("RO1"));
        m_scene->controller.clearCommentForItem(QStringLiteral("RO1"));
        // Gives questions that come late time to arrive, so that the list of titles is complete
        // when compared.
        QTest::qWait(20);
        // Only the flag is a click of the user's own, and its refusal is said.
        QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Read Only Access")});
        QCOMPARE(SyncRows::changeLog(), QStringList());
        QCOMPARE(linkDeleted(QStringLiteral("RO1")), QStringLiteral("0"));
        QCOMPARE(storedTaskValue(QStringLiteral("RO1"), "comment"), QStringLiteral("note of RO1"));
    }

    void actionBarRelaysAfterADelay()
    {
        QSignalSpy add(&m_scene->controller, &AIActionMapWidget::addPlainButtonPressed);
        QSignalSpy quick(&m_scene->controller, &AIActionMapWidget::quickAddButtonPressed);
        m_scene->controller.qmlAddButtonPressed(false);
        m_scene->controller.qmlQuickAddButtonPressed();
        // The add button was pressed first, yet only the quick one has been relayed by now. No
        // events are processed between the presses and these two checks, so the delayed signal
        // cannot slip in.
        QCOMPARE(quick.size(), 1);
        QCOMPARE(add.size(), 0);
        QTRY_COMPARE(add.size(), 1);
    }

private:
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewFieldEdits)
#include "tst_taskviewfieldedits.moc"
