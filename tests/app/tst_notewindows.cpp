/*
 * Opens and closes note windows through the application's controller and checks which text ends up
 * in the test database. One fixture is started before the tests and shared by them, so tasks,
 * projects and preferences outlive the test that made them; each test therefore adds its own task
 * or project and closes the windows it opened. Typed text usually enters through the window's
 * cached-change calls, waits there as an unsaved edit, and is written when the window closes. Task
 * notes are then read back with plain SQL, project notes through the action model. The closing
 * checks read right after the close call, so writing has to be finished when that call returns.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "controllerfixture.h"
#include "fakedialogs.h"
#include "mainwindowqmlintegrated.h"
#include "notepaste.h"
#include "preferencestore.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QSqlQuery>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

namespace {
// The ways a note window can go away: through the window itself, through the controller for one
// uid, or through the controller for the whole set. Each has to save the typed note first.
enum class CloseBy { WindowClose, CloseCommand, CloseAll };

// Goes through the application's top-level windows instead of asking the controller, so a second
// window for the same note would be counted even if the controller had lost track of it. Hidden
// windows are left out, because a closed one may still exist until its deferred deletion runs.
int openNoteWindows()
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<AICommentInspector *>(window) && window->isVisible())
            ++count;
    }
    return count;
}

// Reads the table directly, so a value that merely sits in a model or a window does not pass for a
// stored one. The column name becomes part of the statement, since SQL placeholders can stand for
// values but not for names; pass a plain column name. A failed query, an absent row and a null
// value each give an empty string, so compare with a text that is not empty.
QString storedTaskColumn(const QString &uid, const QString &column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(column));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}
} // namespace

// Lets the enum travel as a column of test data. The macro specialises a Qt template and has to
// stand at global scope, which is why it comes after the unnamed namespace and not inside it.
Q_DECLARE_METATYPE(CloseBy)

class TestNoteWindows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test functions and skips them if it fails, so they can use
    // m_controller without checking it for null.
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
    }

    void sameNoteTwiceGivesOneWindow()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Twice"), QStringLiteral("<p>stored</p>"));
        // The task view asks for the note through its signal.
        emit m_controller->mapWidget()->showCommentInspectorRequested(uid);
        AICommentInspector *first = m_controller->commentInspectorForUID(uid);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->title(), QStringLiteral("Twice"));
        // Puts an edit into the window without saving it. It differs from the stored note, so the
        // later comparison can tell a kept window from one that was loaded afresh.
        first->cachedCommentChanged(uid, QStringLiteral("<p>typed, not yet saved</p>"));

        // The first request came as a signal from the task view, this one goes straight to the
        // controller; both have to arrive at the same window.
        m_controller->showCommentInspector(uid);
        QCOMPARE(m_controller->commentInspectorForUID(uid), first);
        QCOMPARE(openNoteWindows(), 1);
        // Reopening shows the window as it was, with the text it already had.
        QCOMPARE(first->itemComment(), QStringLiteral("<p>typed, not yet saved</p>"));
        m_controller->closeAllCommentInspectors();
        QCOMPARE(openNoteWindows(), 0);
    }

    void closingKeepsTheTypedNote_data()
    {
        // Each row runs the test function of the same name once, with a new task and another way
        // of closing.
        QTest::addColumn<CloseBy>("closeBy");
        QTest::newRow("window closed by the user") << CloseBy::WindowClose;
        QTest::newRow("close command") << CloseBy::CloseCommand;
        QTest::newRow("all windows closed") << CloseBy::CloseAll;
    }
    void closingKeepsTheTypedNote()
    {
        QFETCH(CloseBy, closeBy);
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Typed"), QStringLiteral("<p>old</p>"));
        m_controller->showCommentInspector(uid);
        // A guarded pointer, because closing ends in the deletion of the window: it turns null at
        // that moment, which the wait at the end watches for. A raw pointer could not show it.
        QPointer<AICommentInspector> window = m_controller->commentInspectorForUID(uid);
        QVERIFY(window);
        window->cachedCommentChanged(uid, QStringLiteral("<p>typed note</p>"));

        switch (closeBy) {
        case CloseBy::WindowClose:
            window->close();
            break;
        case CloseBy::CloseCommand:
            m_controller->closeCommentInspector(uid);
            break;
        case CloseBy::CloseAll:
            m_controller->closeAllCommentInspectors();
            break;
        }

        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>typed note</p>"));
        // This column tells how the note is kept: "1" after a rich text was written, whereas a
        // plain text note carries "0", as aPlainNoteShowsNoMarkup sets it up.
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("delegatedto")), QStringLiteral("1"));
        // The controller has to forget the window at once, although the object itself lives a
        // little longer. Otherwise a new request for the same note could be given a window about
        // to be deleted.
        QVERIFY(!m_controller->commentInspectorForUID(uid));
        // The closed window goes away shortly after.
        QTRY_VERIFY(!window);
    }

    void aRefusedNoteKeepsItsWindowOpen()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Refused"), QStringLiteral("<p>old</p>"));
        m_controller->showCommentInspector(uid);
        QPointer<AICommentInspector> window = m_controller->commentInspectorForUID(uid);
        window->cachedCommentChanged(uid, QStringLiteral("<p>kept</p>"));
        FakeDialogPresenter dialogs;
        // The trigger aborts updates of aiitems while reading still works. That makes the save
        // fail inside the database, and the old note can still be read to show that nothing was
        // changed.
        QSqlQuery refuse(TestDatabase::master());
        QVERIFY(refuse.exec(QStringLiteral("create trigger refuse before update on aiitems "
                                           "begin select raise(abort, 'refused'); end")));

        window->close();
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("The note could not be saved")});
        // After the refusal the window is still registered, visible and marked as holding an
        // unsaved edit. The last point matters most: it is what makes the second close below try
        // the write again.
        QCOMPARE(m_controller->commentInspectorForUID(uid), window.data());
        QVERIFY(window->isVisible());
        QVERIFY(window->hasCachedUpdate());
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>old</p>"));

        // The trigger belongs to the shared database and not to this query object, so it has to be
        // dropped by hand; the retry and the updates in later tests depend on that.
        QVERIFY(refuse.exec(QStringLiteral("drop trigger refuse")));
        m_controller->closeCommentInspector(uid);
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>kept</p>"));
        QVERIFY(!m_controller->commentInspectorForUID(uid));
        QTRY_VERIFY(!window);
    }

    void aNoteTypedAcrossAListChangeIsStored()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Across"), QStringLiteral("<p>old</p>"));
        m_controller->showCommentInspector(uid);
        AICommentInspector *window = m_controller->commentInspectorForUID(uid);
        // This edit is made while the first model is still there. The one after the reload
        // replaces it in the window, so the later text is the one expected in the database.
        window->cachedCommentChanged(uid, QStringLiteral("<p>typed before the reload</p>"));

        // The list is loaded again: the window's model goes away.
        const QPointer<ActionModel> before = m_controller->dock()->actionModel();
        m_controller->dock()->reloadWithFilterApplied();
        // Objects given to deleteLater() go away when their deferred delete event is handled,
        // which normally needs a running event loop. Sending these events here destroys the old
        // model now; without it the guarded pointer could still be set, and the test would not
        // show that the window outlives its model.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!before);
        window->cachedCommentChanged(uid, QStringLiteral("<p>typed after the reload</p>"));
        m_controller->closeCommentInspector(uid);

        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>typed after the reload</p>"));
    }

    // De-authorising closes the note of a level-3 task (its typed text is
    // written first); below its level the note does not open at all.
    void aLoweredLevelClosesProtectedNotes()
    {
        // Two notes are opened, one of a task at protection level 3 and one of an unprotected
        // task, so that the test shows which window is closed and which is left alone.
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Secret"), QStringLiteral("<p>old</p>"));
        QSqlQuery protect(TestDatabase::master());
        QVERIFY(protect.exec(QStringLiteral("update aiitems set protectionlevel = 3 where uid = '%1'").arg(uid)));
        const QString open = m_fixture.addInboxTask(QStringLiteral("Open"), QStringLiteral("<p>open</p>"));
        AIActionDockWidget *dock = m_controller->dock();
        // The level has to be raised before the note is requested: with a level below 3 the
        // controller would open no window for the protected task.
        dock->setAuthenticationLevel(3, false);
        m_controller->showCommentInspector(uid);
        m_controller->showCommentInspector(open);
        QPointer<AICommentInspector> window = m_controller->commentInspectorForUID(uid);
        QVERIFY(window);
        window->cachedCommentChanged(uid, QStringLiteral("<p>typed secret</p>"));

        m_controller->mapWidget()->deauthorizeButtonPressed();
        QCOMPARE(dock->authenticationLevel(), 0);
        QVERIFY(!m_controller->commentInspectorForUID(uid));
        // The unprotected note stays open, so lowering the level picks windows by the protection
        // of their task and does not simply close the whole set.
        QVERIFY(m_controller->commentInspectorForUID(open));
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>typed secret</p>"));
        QTRY_VERIFY(!window);

        // The level is 0 now and the task needs 3, so the same request that worked before gives no
        // window.
        m_controller->showCommentInspector(uid);
        QVERIFY(!m_controller->commentInspectorForUID(uid));
        m_controller->closeAllCommentInspectors();
    }

    // A change of the task elsewhere while its note is typed keeps the typed
    // text; without typed text the window shows the stored note again.
    void aChangeElsewhereKeepsTheTypedNote()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Busy"), QStringLiteral("<p>old</p>"));
        m_controller->showCommentInspector(uid);
        AICommentInspector *window = m_controller->commentInspectorForUID(uid);
        window->cachedCommentChanged(uid, QStringLiteral("<p>typing</p>"));
        ActionModel *model = m_controller->dock()->actionModel();
        // Setting the flag changes the task without touching its note, and the reload then fetches
        // the row, in which the note is still "old". The window must not take that over while it
        // holds an edit.
        QVERIFY(model->setFlagForUID(uid, true));
        model->reloadItemWithUID(uid, false);
        QVERIFY(window->hasCachedUpdate());
        QCOMPARE(window->itemComment(), QStringLiteral("<p>typing</p>"));
        m_controller->closeCommentInspector(uid);
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>typing</p>"));
    }

    // Keys typed are held in the editor until typing rests: whatever comes
    // right after them still writes every key.
    void keysTypedJustBeforeAnEventAreStored_data()
    {
        // The first two rows differ in the call that closes the window. The other two put an event
        // between typing and closing, when the keys are still in the editor and have not reached
        // the window's cached edit.
        QTest::addColumn<QString>("event");
        QTest::newRow("closing") << QStringLiteral("close");
        QTest::newRow("closing all, as on quitting") << QStringLiteral("closeAll");
        QTest::newRow("a change elsewhere, then closing") << QStringLiteral("change");
        QTest::newRow("a replaced model, then closing") << QStringLiteral("model");
    }

    void keysTypedJustBeforeAnEventAreStored()
    {
        QFETCH(QString, event);
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Keys"), QStringLiteral("<p>stored</p>"));
        m_controller->showCommentInspector(uid);
        AICommentInspector *window = m_controller->commentInspectorForUID(uid);
        // Two items matter here: the text area takes the keys and the cursor, while the item
        // around the note tells through hasPendingEdit whether typed text is still waiting to be
        // handed on.
        auto *textArea = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        auto *editor = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("commentInput"));
        QVERIFY(textArea && editor);
        // Key events reach the item with active focus in an active window, so the window has to be
        // active before the focus is set and the keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(window));
        textArea->forceActiveFocus();
        const int length = textArea->property("length").toInt();
        // With the cursor at the end the keys are appended, so "stored" becomes "storedxyz", the
        // text looked for at the end. At another position the keys would land elsewhere in the
        // note.
        textArea->setProperty("cursorPosition", length);
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z})
            QTest::keyClick(window, key);
        QCOMPARE(textArea->property("length").toInt(), length + 3);
        // Makes sure the case under test is really there: the keys are in the text but still
        // pending. Had they been handed on already, closing would prove nothing about held keys.
        QVERIFY(editor->property("hasPendingEdit").toBool());
        if (event == QLatin1String("change")) {
            ActionModel *model = m_controller->dock()->actionModel();
            QVERIFY(model->setFlagForUID(uid, true));
            model->reloadItemWithUID(uid, false);
        } else if (event == QLatin1String("model")) {
            m_controller->dock()->reloadWithFilterApplied();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (event == QLatin1String("closeAll"))
            m_controller->closeAllCommentInspectors();
        else
            m_controller->closeCommentInspector(uid);
        const QString stored = storedTaskColumn(uid, QStringLiteral("comment"));
        // The stored note is rich text with markup around it, so the test looks for the run of
        // characters and does not compare the whole. On failure the stored text is printed.
        QVERIFY2(stored.contains(QStringLiteral("storedxyz")), qPrintable(stored));
    }

    // A long paste comes in piece by piece; the window closed, or the
    // program ended, before the last piece came in writes the whole paste.
    void closingDuringAPasteStoresAllOfIt_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("closing") << QStringLiteral("close");
        QTest::newRow("ending, as on quitting") << QStringLiteral("closeAll");
    }

    void closingDuringAPasteStoresAllOfIt()
    {
        QFETCH(QString, event);
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Pasting"), QStringLiteral("<p>start</p>"));
        m_controller->showCommentInspector(uid);
        AICommentInspector *window = m_controller->commentInspectorForUID(uid);
        auto *textArea = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(textArea && QTest::qWaitForWindowExposed(window));
        // Twenty pieces' worth of text, long enough that the paste is still under way after the
        // short wait below. The length follows the piece size, so the test holds if that constant
        // changes.
        const QString pasted = QString(20 * NotePaste::PlainPieceCharacters, QLatin1Char('p'));
        QGuiApplication::clipboard()->setText(pasted);
        const int end = textArea->property("length").toInt();
        // Both positions are the end of the text, so nothing is replaced and the paste goes in
        // after "start".
        window->commentHandler()->paste(textArea->property("textDocument").value<QQuickTextDocument *>(), end, end);
        // Some pieces are in, not all.
        QTest::qWait(1);
        // Guards the premise: with the whole paste in, the length would be the 5 characters of
        // "start" plus the pasted ones, and closing would have nothing left to complete.
        QVERIFY(textArea->property("length").toInt() < end + pasted.size());

        if (event == QLatin1String("closeAll"))
            m_controller->closeAllCommentInspectors();
        else
            m_controller->closeCommentInspector(uid);
        // Parsing the stored HTML in a separate document gives back its plain text, free of the
        // markup added on saving. The size, 5 for "start" plus the paste, is compared first, as a
        // differing number is easier to read than two very long strings.
        QTextDocument stored;
        stored.setHtml(storedTaskColumn(uid, QStringLiteral("comment")));
        QCOMPARE(stored.toPlainText().size(), 5 + pasted.size());
        QCOMPARE(stored.toPlainText(), QStringLiteral("start") + pasted);
    }

    // Three windows across a replaced model: typing into each and closing
    // stores all three.
    void threeWindowsAcrossAReplacedModel()
    {
        QStringList uids;
        for (const char *title : {"One", "Two", "Three"}) {
            uids << m_fixture.addInboxTask(QString::fromLatin1(title), QStringLiteral("<p>old</p>"));
            m_controller->showCommentInspector(uids.last());
        }
        const QPointer<ActionModel> before = m_controller->dock()->actionModel();
        m_controller->dock()->reloadWithFilterApplied();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!before);
        // The edits are made after the model was replaced and before the first window closes, so
        // three unsaved notes exist side by side. Each text contains its task's uid, which would
        // reveal a note written to the wrong task.
        for (const QString &uid : uids)
            m_controller->commentInspectorForUID(uid)->cachedCommentChanged(uid, QStringLiteral("<p>new %1</p>").arg(uid));
        for (const QString &uid : uids) {
            m_controller->closeCommentInspector(uid);
            QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>new %1</p>").arg(uid));
        }
    }

    // A note kept as plain text shows as its text, markup characters and all.
    void aPlainNoteShowsNoMarkup()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Plain"));
        QSqlQuery plain(TestDatabase::master());
        // The note is written by SQL because the plain form needs both columns set together: the
        // raw text and "0" in delegatedto.
        QVERIFY(plain.prepare(QStringLiteral("update aiitems set comment = ?, delegatedto = '0' where uid = ?")));
        plain.addBindValue(QStringLiteral("a < b & c\nsecond line"));
        plain.addBindValue(uid);
        QVERIFY(plain.exec());
        m_controller->showCommentInspector(uid);
        AICommentInspector *window = m_controller->commentInspectorForUID(uid);
        auto *textArea = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(textArea);
        auto *document = textArea->property("textDocument").value<QQuickTextDocument *>();
        QVERIFY(document);
        // Read as HTML, the line break would collapse into a space and the text would no longer
        // match, so this comparison shows that the note was taken literally.
        QCOMPARE(document->textDocument()->toPlainText(), QStringLiteral("a < b & c\nsecond line"));
        m_controller->closeCommentInspector(uid);
        // Opening and closing without an edit must not turn the note into rich text.
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("delegatedto")), QStringLiteral("0"));
    }

    void unchangedNoteWritesNothing()
    {
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Untouched"), QStringLiteral("<p>same</p>"));
        m_controller->showCommentInspector(uid);
        // The window is told of a change, but the text equals the stored one, as when something is
        // typed and then removed again.
        m_controller->commentInspectorForUID(uid)->cachedCommentChanged(uid, QStringLiteral("<p>same</p>"));
        // Comparing the column alone could not tell "not written" from "written with the same
        // text"; the model's change signal can. The spy starts after the window has opened, so it
        // counts what closing causes.
        QSignalSpy written(m_controller->dock()->actionModel(), &QAbstractItemModel::dataChanged);
        m_controller->closeCommentInspector(uid);
        QCOMPARE(storedTaskColumn(uid, QStringLiteral("comment")), QStringLiteral("<p>same</p>"));
        QCOMPARE(written.count(), 0);
    }

    void projectNoteIsWrittenAndAnnounced()
    {
        ActionModel *model = m_controller->dock()->actionModel();
        const QString project = QStringLiteral("NOTE-PROJECT-1");
        // The project row is inserted straight into the table; the bound values follow the order
        // of the placeholders: uid, name, note.
        QSqlQuery insert(TestDatabase::master());
        QVERIFY(insert.prepare(
            QStringLiteral("insert into aiprojects (uid, name, comment, deleted_flag) values (?, ?, ?, 0)")));
        insert.addBindValue(project);
        insert.addBindValue(QStringLiteral("Garden"));
        insert.addBindValue(QStringLiteral("<p>plan</p>"));
        QVERIFY(insert.exec());

        emit m_controller->mapWidget()->showCommentInspectorForProjectRequested(project);
        AICommentInspector *window = m_controller->commentInspectorForUID(project);
        QVERIFY(window);
        // The window reports type 1 for a project's note, which is edited through
        // cachedProjectCommentChanged and not through the call used for tasks.
        QCOMPARE(window->itemType(), 1);
        // The spy has to be in place before the close, because the signal is sent while the note
        // is being written. It counts one announcement for one edit.
        QSignalSpy updated(window, &AICommentInspector::projectCommentUpdated);
        window->cachedProjectCommentChanged(project, QStringLiteral("<p>new plan</p>"));
        m_controller->closeCommentInspector(project);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(model->getProjectCommentForProjectUID(project), QStringLiteral("<p>new plan</p>"));
    }

    // A project's note cleared elsewhere shows cleared in its open window,
    // unless the window holds an edit of its own.
    void aClearedProjectNoteShowsInItsWindow()
    {
        ActionModel *model = m_controller->dock()->actionModel();
        const QString project = QStringLiteral("NOTE-PROJECT-CLEAR");
        QSqlQuery insert(TestDatabase::master());
        QVERIFY(insert.prepare(
            QStringLiteral("insert into aiprojects (uid, name, comment, deleted_flag) values (?, ?, ?, 0)")));
        insert.addBindValue(project);
        insert.addBindValue(QStringLiteral("Cleared"));
        insert.addBindValue(QStringLiteral("<p>plan</p>"));
        QVERIFY(insert.exec());
        m_controller->showCommentInspectorForProject(project);
        AICommentInspector *window = m_controller->commentInspectorForUID(project);
        QCOMPARE(window->itemComment(), QStringLiteral("<p>plan</p>"));

        // Clearing the note in the model is followed by the signal that the project is out of
        // date, which stands for the change made elsewhere. The window has no edit of its own, so
        // it may show the empty note.
        QVERIFY(model->setProjectCommentForProjectUID(project, QString()));
        emit m_controller->mapWidget()->projectInvalidated(project);
        QVERIFY(window->itemComment().isEmpty());
        m_controller->closeCommentInspector(project);
        // Closing must not bring the old "plan" text back from the window.
        QVERIFY(model->getProjectCommentForProjectUID(project).isEmpty());
    }

    void readOnlySharedProjectNoteIsNotWritten()
    {
        ActionModel *model = m_controller->dock()->actionModel();
        const QString project = QStringLiteral("NOTE-SHARED-1");
        QSqlQuery insert(TestDatabase::master());
        // Unlike the other projects here, this row also fills informonprogress with an address and
        // sets publish_flag to "0"; the window opened for it reports itself read-only.
        QVERIFY(insert.prepare(QStringLiteral("insert into aiprojects (uid, name, comment, informonprogress, "
                                              "publish_flag, deleted_flag) values (?, ?, ?, ?, ?, 0)")));
        insert.addBindValue(project);
        insert.addBindValue(QStringLiteral("Shared"));
        insert.addBindValue(QStringLiteral("<p>owner's</p>"));
        insert.addBindValue(QStringLiteral("owner@example.com"));
        insert.addBindValue(QStringLiteral("0"));
        QVERIFY(insert.exec());

        m_controller->showCommentInspectorForProject(project);
        AICommentInspector *window = m_controller->commentInspectorForUID(project);
        QVERIFY(window->itemIsReadOnly());
        // Its editor only shows the note: no ribbon, no typing.
        auto *textArea = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(textArea);
        QVERIFY(textArea->property("readOnly").toBool());
        QVERIFY(!window->rootObject()->findChild<QQuickItem *>(QStringLiteral("ribbonBarForNotes"))->isVisible());
        // Goes round the locked editor and hands the window a text directly. The close still must
        // not write it, so the protection does not rest on the editor alone.
        window->cachedProjectCommentChanged(project, QStringLiteral("<p>mine</p>"));
        m_controller->closeCommentInspector(project);
        QCOMPARE(model->getProjectCommentForProjectUID(project), QStringLiteral("<p>owner's</p>"));

        // In place in the main window too, after its read-only warning.
        FakeDialogPresenter dialogs;
        // With this preference on, the note opens inside the main window and not in a window of
        // its own. The setting is shared, so it is put back after the note is closed.
        PreferenceStore::setValue(QStringLiteral("displayCommentEditorInplace"), true);
        m_controller->showCommentInspectorForProject(project);
        auto *loader = m_fixture.root()->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
        // The page exists only once the loader has filled its item. A missing loader gives null
        // here too, so the check below fails cleanly before the page is used.
        auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        QVERIFY(page);
        QVERIFY(page->findChild<QQuickItem *>(QStringLiteral("textArea"))->property("readOnly").toBool());
        QVERIFY(!page->findChild<QQuickItem *>(QStringLiteral("ribbonBarForNotes"))->isVisible());
        m_controller->closeCommentInspector(project);
        PreferenceStore::setValue(QStringLiteral("displayCommentEditorInplace"), false);
        QCOMPARE(model->getProjectCommentForProjectUID(project), QStringLiteral("<p>owner's</p>"));
    }

    void inWindowModeCloseDoesNotOpenWindows()
    {
        // Waits until no note window from an earlier test is visible, since the count of 0 further
        // down would otherwise say nothing about this request.
        QTRY_COMPARE(openNoteWindows(), 0);
        PreferenceStore::setValue(QStringLiteral("displayCommentEditorInplace"), true);
        const QString uid = m_fixture.addInboxTask(QStringLiteral("Inline"));
        m_controller->showCommentInspector(uid);
        // The controller's lookup covers separate windows, so a note shown in place is not found
        // there even while it is open.
        QVERIFY(!m_controller->commentInspectorForUID(uid));
        QCOMPARE(openNoteWindows(), 0);
        m_controller->closeCommentInspector(uid);
        PreferenceStore::setValue(QStringLiteral("displayCommentEditorInplace"), false);
    }

private:
    // Lives as long as the test object and is started once, so what one test leaves in it is there
    // for the next.
    ControllerFixture m_fixture;
    // Borrowed from the fixture and not deleted here; null until initTestCase has started the
    // fixture.
    Controller *m_controller = nullptr;
};

QUORVANE_TEST_MAIN(TestNoteWindows)
#include "tst_notewindows.moc"
