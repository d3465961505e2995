/*
 * Edits task titles and notes through a scene's controller and checks with separate queries what
 * reached the master database and its change log. A title edit selects a task, presses the edit
 * key and waits for the row's editor; dataChangedByIndex() then reports the title and endEdit
 * closes the editor. Notes are only cached as they are typed and get written at a later commit
 * point, such as selecting another task or saveCachedUpdate(). The fixture is built once for the
 * whole run, while init() makes a new scene and empties the change log.
 */
#include "fakedialogs.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// Next to the fixture project: RO1 in a shared project this member may only
// read, reviewed tomorrow, and R1, repeating weekly on today's weekday.
bool buildEditingFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // at() takes days from today and an hour, so this is tomorrow at 8.
    Task readOnly = task("RO1", "P-RO", "", "Shared with me");
    readOnly.review = at(1, 8);
    Task repeating = task("R1", "P-MAP", "", "Weekly");
    // Fourteen days back is two whole weeks, so the weekly rule has an occurrence falling on
    // today, which the next steps list can show.
    repeating.start = at(-14, 9);
    repeating.repeat = weeklyRuleForToday();
    // The base fixture comes first and the project before its task. The chain stops at the first
    // failure, which then fails initTestCase().
    return TaskViewFixture::build(db)
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"))
        && insertTask(db, readOnly) && insertTask(db, repeating);
}

// Table and column go into the text because SQL can't bind identifiers. This also allows an
// expression as the column, which taskNote() uses; the uid is bound. A missing row or a failed
// query gives "<missing>", so it can't pass for an empty value.
QString stored(const char *table, const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from %2 where uid=?").arg(QLatin1String(column), QLatin1String(table)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// Reads the note and the flag stored with it in one string: "one 1" after the note "one" was
// saved, " 0" for a task that has none. One comparison thus catches a note written without its
// flag.
QString taskNote(const QString &uid)
{
    return stored("aiitems", uid, "coalesce(comment, '') || ' ' || coalesce(delegatedto, '')");
}

bool clearChangeLog()
{
    return TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog"));
}
} // namespace

class TestTaskViewEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildEditingFixture)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        // Comes after the scene is built, so the log holds only what the test itself changes.
        QVERIFY(clearChangeLog());
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void returnEditsAnOrdinaryTask()
    {
        showList(*m_scene, TaskViewFixture::project());
        // The edit key acts on the selection, so the task has to be selected first.
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("T1b"), 0);
        m_scene->controller.keysEditPressed();
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("T1b"));
        // The row's item keeps a list of the calls it received, which shows what the controller
        // asked of it.
        QVERIFY(node->property("calls").toStringList().contains(QStringLiteral("select false")));
        QTRY_VERIFY(m_scene->controller.isEditing());
        QVERIFY(node->property("isEditing").toBool());
    }

    void returnOnAReadOnlySharedTaskInNextSteps()
    {
        showList(*m_scene, TaskViewFixture::nextSteps());
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("RO1"), 0);
        m_scene->controller.keysEditPressed();
        // An editor would open with a delay, so checking at once would prove nothing.
        QTest::qWait(30);
        QVERIFY(!m_scene->controller.isEditing());
        QVERIFY(!m_scene->controller.nodeForUID(QStringLiteral("RO1"))->property("calls").toStringList().contains(
            QStringLiteral("startEdit")));
    }

    void returnOnAComputedOccurrenceStoresItFirst()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::nextSteps());
        const int repeatDate = ActionModel::columnForFieldName(QStringLiteral("repeat_dt"));
        QModelIndex occurrence;
        // An occurrence computed from the series carries the uid of the series, R1, in column 2.
        // Only a filled repeat_dt tells it from the stored task.
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), 2).data().toString() == QLatin1String("R1")
                && !index.sibling(index.row(), repeatDate).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        // The uid alone is ambiguous here, so the review time goes along to pick the occurrence.
        m_scene->controller.changeSelectionByIndex(QString(), uidOf(occurrence), 0, reviewOf(occurrence));
        m_scene->controller.keysEditPressed();

        QSqlQuery query(TestDatabase::master());
        // The occurrence must have a row of its own, pointing back to R1, as soon as the key press
        // returns and before the editor is waited for. That insert also has to be the first entry
        // in the change log.
        QVERIFY(query.exec(QStringLiteral("select uid from aiitems where repeat_super_uid='R1'")));
        QVERIFY(query.next());
        QCOMPARE(SyncRows::changeLog().value(0), QStringLiteral("INSERT aiitems ") + query.value(0).toString());
        QTRY_VERIFY(m_scene->controller.isEditing());
    }

    // A reload from outside (a sync) while a title is typed waits for the
    // edit's end, and runs once however often it was asked for.
    void outsideReloadWaitsForTheEditToEnd()
    {
        showList(*m_scene, TaskViewFixture::project());
        QObject receiver;
        int reloads = 0;
        const auto reload = [&] { ++reloads; };
        // With no edit open the answer is false and the function is neither run nor kept, as the
        // count of 0 below confirms. Reloading is then up to the caller.
        QVERIFY(!m_scene->controller.reloadWhenEditEnds(&receiver, reload));
        QQuickItem *node = startEditing(QStringLiteral("T1b"));
        QVERIFY(m_scene->controller.reloadWhenEditEnds(&receiver, reload));
        QVERIFY(m_scene->controller.reloadWhenEditEnds(&receiver, reload));
        // Lets pending events run, to show that the reload is held back by the edit and not merely
        // queued.
        QCoreApplication::processEvents();
        QCOMPARE(reloads, 0);
        QVERIFY(QMetaObject::invokeMethod(node, "endEdit", Q_ARG(QVariant, true)));
        QTRY_COMPARE(reloads, 1);
        // One more round of events, so that a second reload from the repeated request would show
        // up.
        QCoreApplication::processEvents();
        QCOMPARE(reloads, 1);
    }

    // While a sync's reload waits for the title being typed, another device
    // stores a change of that task: a name changed meanwhile is asked about,
    // as a note changed elsewhere is; any other change lets the typed name in.
    void nameTypedOverAChangeBroughtMeanwhile_data()
    {
        // The answer matters only where a question is asked. Confirm stores the typed name and
        // logs it; Cancel keeps the name from the other device and logs nothing. In the note row
        // no question comes up, so the typed name is stored although the answer says Cancel.
        QTest::addColumn<QString>("changedColumn");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("changeLog");
        const QString typed = QStringLiteral("Beta typed here");
        const QString pulled = QStringLiteral("Beta from the phone");
        const QStringList asked{QStringLiteral("Name Changed Elsewhere")};
        const QStringList logged{QStringLiteral("UPDATE aiitems T2")};
        QTest::newRow("name, replaced") << "name" << int(DialogPresenter::Confirm) << typed << asked << logged;
        QTest::newRow("name, stored kept") << "name" << int(DialogPresenter::Cancel) << pulled << asked
                                           << QStringList();
        QTest::newRow("note") << "comment" << int(DialogPresenter::Cancel) << typed << QStringList() << logged;
    }

    void nameTypedOverAChangeBroughtMeanwhile()
    {
        QFETCH(QString, changedColumn);
        QFETCH(int, answer);
        QFETCH(QString, storedName);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, changeLog);
        // The rows change the same task, so each one starts by restoring its name and note.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set name='Beta', comment=null where uid='T2'")));
        showList(*m_scene, TaskViewFixture::project());
        QQuickItem *node = startEditing(QStringLiteral("T2"));
        QObject receiver;
        int reloads = 0;
        // Must be asked for while the editor is open, otherwise the reload isn't held.
        QVERIFY(m_scene->controller.reloadWhenEditEnds(&receiver, [&] { ++reloads; }));
        // What the pull stored.
        QSqlQuery pull(TestDatabase::master());
        QVERIFY(pull.prepare(QStringLiteral("update aiitems set %1=? where uid='T2'").arg(changedColumn)));
        pull.addBindValue(QStringLiteral("Beta from the phone"));
        QVERIFY(pull.exec());
        // Leaves the log to what pressing Return adds, so an empty log means that nothing was
        // written.
        QVERIFY(clearChangeLog());

        // Return, as the row's editor reports it: the title, then the edit's end.
        const auto pressReturn = [&] {
            m_scene->controller.dataChangedByIndex(QStringLiteral("T2"), QString(), QStringLiteral("name"),
                                                   QStringLiteral("Beta typed here"));
            QMetaObject::invokeMethod(node, "endEdit", Q_ARG(QVariant, true));
        };
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;
        // Stays -1 if no question is asked, which tells that case from a question during which no
        // reload ran.
        int reloadsWhileAsked = -1;
        // The question takes the focus from the editor, which reports its
        // title once more, and runs an event loop of its own.
        dialogs.meanwhile = [&] {
            // This second Return arrives while the first is still waiting for its answer. It must
            // not ask again, and its endEdit must not let the reload run under the open question.
            pressReturn();
            QCoreApplication::processEvents();
            reloadsWhileAsked = reloads;
        };
        pressReturn();
        QCOMPARE(dialogs.askedTitles, questions);
        // 0 means the reload was still waiting while the question was open.
        QCOMPARE(reloadsWhileAsked, questions.isEmpty() ? -1 : 0);
        QCOMPARE(stored("aiitems", QStringLiteral("T2"), "name"), storedName);
        QCOMPARE(SyncRows::changeLog(), changeLog);
        // The reload isn't lost either: it runs once after the question is settled.
        QTRY_COMPARE(reloads, 1);
    }

    void twoCachedNotesInARowAreBothSaved()
    {
        showList(*m_scene, TaskViewFixture::project());
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T1")), QStringLiteral("one"));
        // The cache holds the note of one task at a time. Caching one for T2 writes out that of
        // T1, which is why T1 is checked before saveCachedUpdate().
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T2")), QStringLiteral("two"));
        QCOMPARE(taskNote(QStringLiteral("T1")), QStringLiteral("one 1"));
        m_scene->controller.saveCachedUpdate();
        QCOMPARE(taskNote(QStringLiteral("T2")), QStringLiteral("two 1"));
    }

    void noteSurvivesAModelReload()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::project());
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T1a")), QStringLiteral("kept"));
        // The note was cached with a model index, which can't be relied on after a reload. It has
        // to be kept by task, not by row.
        model->reloadItems();
        // Clicking another task is a commit point.
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("T1b"), 0);
        QCOMPARE(taskNote(QStringLiteral("T1a")), QStringLiteral("kept 1"));
        // Selecting T1b commits the note of the task left behind; T1b itself must stay without
        // one.
        QCOMPARE(taskNote(QStringLiteral("T1b")), QStringLiteral(" 0"));
    }

    void noteOfATaskThatLeftTheListIsStillSaved()
    {
        showList(*m_scene, TaskViewFixture::project());
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T1a1")), QStringLiteral("away"));
        // T1a1 has to be out of the shown model by now, so the commit can't depend on finding its
        // row there.
        showList(*m_scene, TaskViewFixture::context());
        m_scene->controller.saveCachedUpdate();
        QCOMPARE(taskNote(QStringLiteral("T1a1")), QStringLiteral("away 1"));
    }

    void equalNoteChangesNothing()
    {
        showList(*m_scene, TaskViewFixture::project());
        // T1b has no note, and a null string counts as equal to that. An update here would log a
        // change for the sync although nothing differs.
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T1b")), QString());
        m_scene->controller.saveCachedUpdate();
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    void noteInAReadOnlyListIsIgnored()
    {
        showList(*m_scene, TaskViewFixture::project());
        // Set after the list is loaded, so the controller has to check it when the note comes in
        // or is saved.
        m_scene->controller.setReadOnly(true);
        m_scene->controller.cachedCommentChangedByIndex(rowOf(*m_scene, QStringLiteral("T1")), QStringLiteral("no"));
        m_scene->controller.saveCachedUpdate();
        QVERIFY(SyncRows::changeLog().isEmpty());
    }

    // The list shown changes before the commit: the note still goes to its own table.
    void contextNoteKeepsItsTable()
    {
        showList(*m_scene, TaskViewFixture::context());
        // One call takes the notes of both projects and contexts, and the uid doesn't tell which
        // it is. The kind has to be remembered now, while the context list is shown.
        m_scene->controller.cachedProjectCommentChanged(QStringLiteral("C-HOME"), QStringLiteral("context note"));
        showList(*m_scene, TaskViewFixture::project());
        m_scene->controller.saveCachedUpdate();
        QCOMPARE(m_scene->controller.model()->getContextCommentForContextUID(QStringLiteral("C-HOME")),
                 QStringLiteral("context note"));
        // Looks for the same uid among the projects, where the note would turn up if the kind were
        // taken from the list shown at commit.
        QCOMPARE(m_scene->controller.model()->getProjectCommentForProjectUID(QStringLiteral("C-HOME")), QString());
    }

    void textCommandsWithoutAnEditorDoNothing()
    {
        showList(*m_scene, TaskViewFixture::project());
        // Known text on the clipboard makes an unwanted copy visible, even one of an empty
        // selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        m_scene->controller.copySelectedText();
        m_scene->controller.cutSelectedText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(!m_scene->controller.isUndoTextAvailable());
        // Takes its text as an argument and therefore works without an editor.
        m_scene->controller.copyTextToClipboard(QStringLiteral("new"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
    }

private:
    // The task selected alone, its title editor open.
    QQuickItem *startEditing(const QString &uid)
    {
        m_scene->controller.changeSelectionByIndex(QString(), uid, 0);
        m_scene->controller.keysEditPressed();
        QQuickItem *node = m_scene->controller.nodeForUID(uid);
        // Null if the row has no item or the editor doesn't open in time. invokeMethod() on a null
        // object returns false, so a test that verifies its endEdit call fails there instead of
        // crashing.
        if (!node || !QTest::qWaitFor([&] { return m_scene->controller.isEditing(); }))
            return nullptr;
        return node;
    }

    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewEditing)
#include "tst_taskviewediting.moc"
