/*
 * Runs an AICommentInspector against a freshly opened SQLite master database and checks both the
 * stored row and what the window still holds after a save. typeIntoTheNoteOf inserts a project and
 * a task, opens the window on that task and hands it a typed text; storedComment then reads the
 * column with its own query, so the checks do not lean on the window's model. One test has a
 * trigger refuse the update and later drops it, the other changes the row behind the window and
 * answers the resulting question from a queue. The database must be open before the helpers run.
 */
#include "aicommentinspector.h"
#include "fakedialogs.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QtTest>

namespace {
// A failed query and an absent task both give "(no row)", a text that no check here expects, so
// either shows up as a mismatch and cannot pass for an empty note.
QString storedComment(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select comment from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}

// The task's note window, in which "<p>typed</p>" waits to be saved.
struct TypedNote
{
    // Declared before the window and therefore destroyed after it: the window is handed only a raw
    // pointer to this model.
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<AICommentInspector> window;
};

// When an insert fails, both pointers of the result stay null, so callers check note.window before
// they dereference it.
TypedNote typeIntoTheNoteOf(const TaskFixture::Task &task)
{
    QSqlDatabase db = TestDatabase::master();
    TypedNote note;
    if (!TaskFixture::insertProject(db, QStringLiteral("P-W"), QStringLiteral("Writes"))
        || !TaskFixture::insertTask(db, task))
        return note;
    ViewCase view;
    view.uid = QStringLiteral("P-W");
    note.model = view.build(db);
    note.window = std::make_unique<AICommentInspector>();
    note.window->setModel(note.model.get());
    note.window->showForTask(task.uid, false);
    // From here on the window holds a text that differs from the row, which still has
    // task.comment.
    note.window->cachedCommentChanged(task.uid, QStringLiteral("<p>typed</p>"));
    return note;
}
} // namespace

// The note window's write of a typed note on a real SQLite file.
class TestNoteWindowWrites : public QObject
{
    Q_OBJECT

private slots:
    void aRefusedWriteStaysPendingUntilItSucceeds()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        writeTwice();
        TestDatabase::closeMaster();
    }

    void aNoteChangedElsewhereIsAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("replace it") << int(DialogPresenter::Confirm) << "<p>typed</p>" << false << "<p>typed</p>";
        QTest::newRow("show the stored note")
            << int(DialogPresenter::Info) << "<p>written elsewhere</p>" << false << "<p>written elsewhere</p>";
        QTest::newRow("keep editing") << int(DialogPresenter::Cancel) << "<p>written elsewhere</p>" << true
                                      << "<p>typed</p>";
    }

    // Another program on the database writes the note while it is typed
    // here: the window's save writes only over the note it opened, and asks.
    void aNoteChangedElsewhereIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(QString, storedAfter);
        QFETCH(bool, pending);
        QFETCH(QString, shownAfter);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        TaskFixture::Task task = TaskFixture::task("T-W", "P-W", "", "Order seeds");
        task.comment = QStringLiteral("<p>opened</p>");
        task.delegatedto = QStringLiteral("1");
        const TypedNote note = typeIntoTheNoteOf(task);
        QVERIFY(note.window);
        AICommentInspector &window = *note.window;
        // This goes past the window and its model, so the window has not been told that the text
        // it opened is gone.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set comment=? where uid=?"),
                                  {QStringLiteral("<p>written elsewhere</p>"), QStringLiteral("T-W")}));

        // The answer must be queued before the save: the question is asked inside
        // saveCachedUpdate, and its title is compared as soon as that call returns.
        FakeDialogPresenter dialogs;
        dialogs.answers.enqueue(answer);
        window.saveCachedUpdate();
        QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Note Changed Elsewhere")});
        QVERIFY(dialogs.askedTexts.value(0).contains(QStringLiteral("\"Order seeds\"")));
        QCOMPARE(dialogs.askedButtons.value(0),
                 QStringList({QStringLiteral("Show Stored Note"), QStringLiteral("Keep Editing"),
                              QStringLiteral("Replace It")}));
        QCOMPARE(storedComment(QStringLiteral("T-W")), storedAfter);
        QCOMPARE(window.hasCachedUpdate(), pending);
        // Only "keep editing" expects true here; the other two answers settle the note and clear
        // both flags.
        QCOMPARE(window.keptEditing(), pending);
        // The window may show the text only after events have run, so this polls and does not
        // compare at once.
        QTRY_COMPARE(window.itemComment(), shownAfter);
        // Nothing else is asked: a kept note is asked about again at its next save.
        QTest::qWait(50);
        QCOMPARE(dialogs.askedTitles.size(), 1);
        TestDatabase::closeMaster();
    }

private:
    void writeTwice()
    {
        QSqlDatabase db = TestDatabase::master();
        TaskFixture::Task task = TaskFixture::task("T-W", "P-W");
        task.comment = QStringLiteral("stored");
        const TypedNote note = typeIntoTheNoteOf(task);
        QVERIFY(note.window);
        AICommentInspector &window = *note.window;

        // The database refuses every change of the task.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("create trigger refuse before update on aiitems "
                                                     "begin select raise(abort, 'refused'); end")));
        // The trigger's abort makes the update fail, so the row keeps "stored" and the typed text
        // must still be pending.
        window.saveCachedUpdate();
        QVERIFY(window.hasCachedUpdate());
        QCOMPARE(storedComment(QStringLiteral("T-W")), QStringLiteral("stored"));

        // With the trigger gone, a second call writes the same pending text, without anything
        // being typed again.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("drop trigger refuse")));
        window.saveCachedUpdate();
        QVERIFY(!window.hasCachedUpdate());
        QCOMPARE(storedComment(QStringLiteral("T-W")), QStringLiteral("<p>typed</p>"));
    }
};

QUORVANE_TEST_MAIN(TestNoteWindowWrites)
#include "tst_notewindowwrites.moc"
