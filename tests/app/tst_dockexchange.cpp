/*
 * Drives a running dock, with its controller and task view, against a fresh SQLite database, and
 * checks what ends up in the tables, in written files, in opened links and in shown messages. The
 * database, the window, one project and one context are set up once. Before each test run the task
 * and link tables are emptied, three fixture tasks are inserted and the project is shown again, so
 * a test may change tasks freely. The tests call the dock or controller directly, with hand-built
 * drop events where a drop is needed, and then read the result back through the small SQL helpers.
 * Fake dialogs, choosers and mail stores live on the stack of a test and have to exist before the
 * call they observe.
 */
#include "../taskmodel/taskfixture.h"
#include "actionmodel.h"
#include "addlink.h"
#include "aiactiondockwidget.h"
#include "hostilenames.h"
#include "itemname.h"
#include "outlookstore.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "userbounds.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Long enough to be taken for a project uid.
const QString Project = QStringLiteral("P-EXCHANGE");
const QString Context = QStringLiteral("C-EXCH");
// The loose word after the section block and the block itself are there to be dropped: report()
// expects the output to run from the closing title tag straight to the first list item. The part
// between the repeat markers is written once per task.
const QString Template = QStringLiteral(
    "<html><title>##TITLE##</title>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
    "unused##REPEAT-START##<li>##ACTIONTITLE##|##ACTIONPRIORITY##|##ACTIONAIDTAG##|##ACTIONFLAGTAG##|"
    "##ACTIONCOMMENT##|<a href=\"##ADDITEMHREF##\">add</a>|##ACTIONRACIPILLS##|##ACTIONPROJECT##</li>"
    "##REPEAT-END##</html>");

// One stored task row: the fields these tests look at.
struct Row
{
    // The order of the fields has to match the column order of the select in storedRow(), which
    // fills the struct by position. Since every field is a string, a swapped pair would compile
    // and go unnoticed.
    QString name;
    QString project;
    QString superUID;
    QString comment;
    // Holds "1" when the note is HTML. The fixture sets it that way for the rich note of T1, and
    // addLinkRoundTrip() checks that it follows the isHTML argument of the link.
    QString delegatedto;
    QString review;
    QString duration;
    // Kept as text, so a column that is null arrives as an empty string. Tests that expect a
    // default of zero turn empty into "0" before they compare.
    QString flagged;
    QString priority;
};

// Reads the first task whose given column equals the value. The column name is put into the SQL
// text, because a placeholder can stand for a value but not for an identifier, so callers pass a
// fixed column name; the value itself is bound. With several matches the database decides which
// one is returned, so a lookup by name needs a name that is unique within the test.
Row storedRow(const QString &column, const QString &value)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name, aiprojects_uid, coalesce(super_uid, ''), coalesce(comment, ''), "
                                 "coalesce(delegatedto, ''), coalesce(review_dt, ''), coalesce(duration, ''), "
                                 "coalesce(flagged, ''), coalesce(priority, '') from aiitems where %1 = ?")
                      .arg(column));
    query.addBindValue(value);
    // Without a match, or when the query fails, this row goes back with all fields empty. A check
    // for an empty field therefore says little by itself and is best paired with one on the uid or
    // the task count.
    Row row;
    if (query.exec() && query.next()) {
        row = {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
               query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
               query.value(6).toString(), query.value(7).toString(), query.value(8).toString()};
    }
    return row;
}

// Finds the uid of a task that was created by a call which does not hand it back, such as
// pasteAsTask(). Gives an empty string when no task has that name.
QString uidNamed(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiitems where name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Counts every stored row, including those flagged as deleted, so a test can see that a call added
// nothing at all and not just that the list looks the same. A failed query gives -1, which no real
// count can equal.
int taskCount()
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next() ? query.value(0).toInt() : -1;
}

// Tells three cases apart: "(none)" when there is no live link between task and context, an empty
// string when they are linked without a role, and the stored role, such as "R", otherwise. A link
// flagged as deleted counts as no link.
QString contextRole(const QString &task, const QString &context)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(type, '') from aiitemcontext where itemuid = ? and contextuid = ? "
                                 "and (deleted_flag = 0 or deleted_flag is null)"));
    query.addBindValue(task);
    query.addBindValue(context);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(none)");
}

// review_dt, start_dt and end_dt of a task as stored.
QStringList storedDates(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(review_dt, ''), coalesce(start_dt, ''), coalesce(end_dt, '') "
                                 "from aiitems where uid = ?"));
    query.addBindValue(uid);
    // An empty list for a missing task differs from three empty dates, so quickTask() still fails
    // for a task that was not stored, even in the rows where no date is expected.
    if (!query.exec() || !query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

// The names are read without regard to the deleted flag. The tests compare the number of names
// before and after a call, so a project that already holds tasks does no harm.
QStringList namesInProject(const QString &project)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name from aiitems where aiprojects_uid = ? order by name"));
    query.addBindValue(project);
    QStringList names;
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

// The data of a mail dragged out of Outlook.
void setOutlookFormats(QMimeData *data)
{
    // The same dummy bytes serve for every format, as the tests take the mails from the installed
    // store. What matters in the drop data is which formats are present.
    for (const char *format : {"RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                               "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents", "Object Descriptor"})
        data->setData(QString::fromLatin1(format), QByteArrayLiteral("Outlook"));
}

// The ways a user adds a task to the shown list.
enum class AddWay { AddTask, AddTaskBesideARow, PasteAsTask, QuickTask, QuickList };

// Catches mailto links for as long as the object lives, so a test can read the link instead of
// starting a mail program. The handler is registered for the whole process and per scheme, so use
// one instance at a time: a second would replace the first, and whichever is destroyed first would
// remove the handler for both.
class MailLinks : public QObject
{
    Q_OBJECT

public:
    // The slot is looked up by the name given here, so renaming open() without changing this
    // string compiles but no link arrives any more.
    MailLinks() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // The registration does not own this object. Without this step, a later mailto link would
    // still be directed at an object that is gone.
    ~MailLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    QList<QUrl> links;

public slots:
    void open(const QUrl &url) { links << url; }
};
} // namespace

// The dock on the real controller and scene over a fresh database: tasks
// from add links, drops of every kind, the report, the mails and the picture.
class TestDockExchange : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, and the order counts: the database is opened before the controller starts on it,
    // and the window gets its size before any test computes a drop point.
    void initTestCase()
    {
        // Signal spies keep each argument as a QVariant, and forgedCountReturnsAtOnce() takes the
        // undo record back out of one as this pointer type.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        // The drops aim at points of rows that take their width from the window.
        QVERIFY(m_app.showAtDesktopSize());
        QSqlDatabase db = TestDatabase::master();
        // The project and the context are inserted once, as init() empties just the task and link
        // tables. Tests may use them but should leave them unchanged for those that follow.
        QVERIFY(TaskFixture::insertProject(db, Project, QStringLiteral("Release 1.2")));
        QVERIFY(TaskFixture::insertContext(db, Context, QStringLiteral("Office")));
    }

    // Qt Test calls this before each test function and again before each of its data rows, so
    // every row starts from the same three tasks: T1 with its subtask T1a, and T2 beside them.
    void init()
    {
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiitems")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiitemcontext")));
        TaskFixture::Task parent = TaskFixture::task("T1", "P-EXCHANGE", "", "Write plan");
        // These values come back as words in report(): priority 3 is expected as "High" and the
        // flag as "Flagged", while the child below, left at its default priority, is expected as
        // "Low".
        parent.priority = 3;
        parent.flagged = 1;
        // Mixes markup that should survive in the report, the bold word, with a script element and
        // a click handler that should not. report() checks for both.
        parent.comment = QStringLiteral("<p onclick=\"steal()\">Read <b>this</b><script>alert(1)</script></p>");
        parent.delegatedto = QStringLiteral("1");
        TaskFixture::Task child = TaskFixture::task("T1a", "P-EXCHANGE", "T1", "A & B");
        child.taskType = 2;
        // A plain note with two traps for the report: a "<" that has to be escaped, and the text
        // of a template marker that must not be replaced by the task's name.
        child.comment = QStringLiteral("x < y ##ACTIONTITLE##");
        TaskFixture::Task other = TaskFixture::task("T2", "P-EXCHANGE", "", "Ship it");
        for (const TaskFixture::Task &task : {parent, child, other})
            QVERIFY(TaskFixture::insertTask(db, task));
        // Just T2 is linked to the context. T1 stays without a link, so the context drop tests can
        // tell from T1 alone whether a drop linked anything.
        QVERIFY(TaskFixture::linkContext(db, QStringLiteral("T2"), Context, QStringLiteral("R")));
        m_app.showList(Project);
        // Showing a list does not mean its rows exist yet. Waiting for T2 here lets tests select
        // it or aim at it at once; tests that need the row of T1a wait for it themselves.
        QVERIFY(nodeFor(QStringLiteral("T2")));
    }

    // Each row holds characters that have a meaning in a link's query, and would be lost or
    // changed if the link were built without encoding them or decoded a wrong number of times.
    void addLinkRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("isHTML");
        QTest::newRow("percent") << "50% done" << "" << false;
        QTest::newRow("ampersand") << "A & B" << "" << false;
        QTest::newRow("plus") << "1+1" << "a+b" << false;
        QTest::newRow("hash") << "#1 task" << "see #2" << false;
        // Shows that decoding happens exactly once. The percent sign has to travel encoded, so the
        // name goes out as a%2520b and one decoding gives back a%20b; a second one would turn it
        // into "a b".
        QTest::newRow("encoded blank stays") << "a%20b" << "%20" << false;
        QTest::newRow("non-ASCII") << "Grüße an Zoë 東京" << "Œuvre" << false;
        QTest::newRow("quote in note") << "Quote" << "it's \"fine\"'; drop table aiitems; --" << false;
        QTest::newRow("HTML note") << "Rich" << "<p>Hello <b>you</b></p>" << true;
    }

    void addLinkRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(bool, isHTML);
        // The name travels in the link, so the second argument stays empty.
        // otherLinkBecomesATaskOfTheShownList() shows the other use, where the argument supplies
        // the name.
        const QString uid = dock()->addNewItem(QUrl(AddLink::build(name, note, isHTML, false)), QString());
        QVERIFY(!uid.isEmpty());
        const Row row = storedRow(QStringLiteral("uid"), uid);
        QCOMPARE(row.name, name);
        // The Inbox is expected although the project is the shown list: an add link does not file
        // into whatever happens to be open.
        QCOMPARE(row.project, QString(ReservedUID::Inbox));
        QCOMPARE(row.comment, note);
        QCOMPARE(row.delegatedto == QLatin1String("1"), isHTML);
        // The shown list stays.
        QCOMPARE(dock()->currentListUID(), Project);
    }

    void addLinkForms_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("adds");
        QTest::newRow("three slashes") << "quorvane:///add?name=Milk&note=2%25" << true;
        // In this form a URL parser sees "add" as the host and "/" as the path, while with three
        // slashes the host is empty and "add" is part of the path. Both have to be read as the
        // same command.
        QTest::newRow("host form") << "quorvane://add/?name=Milk&note=2%25" << true;
        QTest::newRow("empty name") << "quorvane:///add?name=&note=x" << false;
        QTest::newRow("no name") << "quorvane:///add?note=x" << false;
        QTest::newRow("other command") << "quorvane:///remove?name=Milk" << false;
    }

    void addLinkForms()
    {
        QFETCH(QString, link);
        QFETCH(bool, adds);
        const int before = taskCount();
        const QString uid = dock()->addNewItem(QUrl(link), QString());
        // Checking the count as well as the uid catches a refused link that still leaves a row
        // behind. For the accepted forms the note 2%25 is decoded once and stored as "2%".
        QCOMPARE(taskCount(), before + (adds ? 1 : 0));
        if (adds)
            QCOMPARE(storedRow(QStringLiteral("uid"), uid).comment, QStringLiteral("2%"));
    }

    // Any page can hand over a link: its name is cleaned before it becomes
    // a task's, and a name with nothing to show or beyond the bound adds nothing.
    void addLinkNamesAreCleaned_data()
    {
        QTest::addColumn<QString>("sent");
        // An empty string here stands for a name that must be refused, which the test turns into
        // an empty uid and an unchanged task count.
        QTest::addColumn<QString>("stored");
        for (const HostileName &name : hostileNames())
            QTest::newRow(name.tag.constData()) << name.sent << name.stored;
    }

    void addLinkNamesAreCleaned()
    {
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        const int before = taskCount();
        const QString uid = dock()->addNewItem(QUrl(AddLink::build(sent, QStringLiteral("n"), false, false)), QString());
        QCOMPARE(uid.isEmpty(), stored.isEmpty());
        QCOMPARE(taskCount(), before + (stored.isEmpty() ? 0 : 1));
        if (!uid.isEmpty())
            QCOMPARE(storedRow(QStringLiteral("uid"), uid).name, stored);
    }

    // A link that is not an add command becomes a task itself, named by the second argument.
    // Unlike an add link, it goes into the shown project and not into the Inbox.
    void otherLinkBecomesATaskOfTheShownList()
    {
        const QString uid = dock()->addNewItem(QUrl(QStringLiteral("https://example.org/a?b=1")), QStringLiteral("Docs"));
        const Row row = storedRow(QStringLiteral("uid"), uid);
        QCOMPARE(row.name, QStringLiteral("Docs"));
        QCOMPARE(row.project, Project);
    }

    void addLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("parent");
        // The selected task is the subtask T1a of T1.
        QTest::newRow("below the selected task") << 0 << "T1a";
        QTest::newRow("beside the selected task") << 1 << "T1";
        QTest::newRow("at the top of its section") << 2 << "";
        // A level of -1 leaves the choice to the stored setting, whose default acts like level 0,
        // so the new task is expected below T1a in both rows.
        QTest::newRow("stored default (below)") << -1 << "T1a";
    }

    void addLevels()
    {
        QFETCH(int, level);
        QFETCH(QString, parent);
        // The row of the subtask has to exist before it can be selected, and init() has waited
        // just for T2.
        QVERIFY(nodeFor(QStringLiteral("T1a")));
        m_app.select({QStringLiteral("T1a")});
        const QString uid = dock()->addNewItem(-1, level, false);
        QVERIFY(!uid.isEmpty());
        const Row row = storedRow(QStringLiteral("uid"), uid);
        QCOMPARE(row.project, Project);
        QCOMPARE(row.superUID, parent);
    }

    // "+" in a project shared with this user to read only adds nothing and
    // says why, with or without a task of it selected.
    void addInAReadOnlyShareSaysWhy_data()
    {
        QTest::addColumn<bool>("taskSelected");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("a task of it selected") << true;
    }
    void addInAReadOnlyShareSaysWhy()
    {
        QFETCH(bool, taskSelected);
        QSqlDatabase db = TestDatabase::master();
        // The test runs once per data row and init() does not clear the project table, so a plain
        // insert would meet the project of the first run the second time.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("insert or replace into aiprojects (uid, name, informonprogress, "
                                                     "publish_flag, type) values ('P-READ', 'Read only', 'owner', "
                                                     "'0', 'P')")));
        QVERIFY(TaskFixture::insertTask(db, TaskFixture::task("R1", "P-READ", "", "Agenda")));
        m_app.showList(QStringLiteral("P-READ"));
        QVERIFY(nodeFor(QStringLiteral("R1")));
        if (taskSelected)
            m_app.select({QStringLiteral("R1")});
        const int before = taskCount();
        // Has to be in place before the call, so that the dialog ends up in its lists instead of
        // waiting for a user.
        FakeDialogPresenter dialogs;
        QCOMPARE(dock()->addNewItem(-1, -1, false), QString());
        // Adds both lists together, so the test accepts either a question or a message but insists
        // on exactly one dialog with this title.
        QCOMPARE(dialogs.askedTitles + dialogs.messageHeadings, QStringList{QStringLiteral("Read Only Access")});
        QCOMPARE(taskCount(), before);
    }

    // Showing the list again in the style it has keeps its rows and the
    // task the user has just picked, as a list chosen anew does.
    void sameStyleKeepsTheRowsAndThePick()
    {
        AIActionMapWidget *taskView = m_app.taskView();
        m_app.select({QStringLiteral("T2")});
        QQuickItem *row = nodeFor(QStringLiteral("T2"));
        // Passes the style and the note preview setting the view already has, which makes this a
        // request without a change.
        dock()->viewAsMenuStyle(taskView->mapStyle(), taskView->notePreviewLines() != 0);
        QCOMPARE(taskView->selectedItemUIDs(), QStringList{QStringLiteral("T2")});
        // Compares the item pointers, not just the uid: the row from before the call must still be
        // the one in use, where a rebuilt list would have a new item for T2.
        QCOMPARE(taskView->nodeForUID(QStringLiteral("T2")), row);
    }

    void addDefaultsOfReviewLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("flagged");
        QTest::addColumn<QString>("priority");
        // Each review list marks a new task so that it belongs there: the flagged list sets the
        // flag, the priority list sets priority 3, and the list of everything sets neither.
        QTest::newRow("flagged") << QString(ReservedUID::ReviewFlagged) << "1" << "0";
        QTest::newRow("priority") << QString(ReservedUID::ReviewPriority) << "0" << "3";
        QTest::newRow("everything") << QString(ReservedUID::ReviewEverything) << "0" << "0";
    }

    void addDefaultsOfReviewLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, flagged);
        QFETCH(QString, priority);
        m_app.showList(list);
        const QString uid = dock()->addNewItem(-1, -1, false);
        QVERIFY(!uid.isEmpty());
        const Row row = storedRow(QStringLiteral("uid"), uid);
        QCOMPARE(row.project, QString(ReservedUID::Inbox));
        // A column left null and a stored zero mean the same here, so empty is read as "0" before
        // the comparison.
        QCOMPARE(row.flagged.isEmpty() ? QStringLiteral("0") : row.flagged, flagged);
        QCOMPARE(row.priority.isEmpty() ? QStringLiteral("0") : row.priority, priority);
    }

    // A pasted task, and one from quick add, is stored where the shown list
    // files new tasks: never under a review list's or a context's uid.
    void pasteAsTaskFilesIntoAProject_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("project");
        // Uses the values of contextRole(): "(none)" where no link may appear, and an empty string
        // where the new task has to be linked to the context, but without a role.
        QTest::addColumn<QString>("linked");
        QTest::newRow("project") << Project << int(ActionModel::LoadByProjectUID) << Project << "(none)";
        QTest::newRow("review list") << QString(ReservedUID::ReviewFlagged) << int(ActionModel::LoadByProjectUID)
                                     << QString(ReservedUID::Inbox) << "(none)";
        QTest::newRow("context") << Context << int(ActionModel::LoadByContextUID) << QString(ReservedUID::Inbox)
                                 << "";
    }

    void pasteAsTaskFilesIntoAProject()
    {
        QFETCH(QString, list);
        QFETCH(int, loadflag);
        QFETCH(QString, project);
        QFETCH(QString, linked);
        // The load flag says how the uid is to be read, as a project or as a context. The task is
        // expected in the Inbox for a context, with the link recording where it was added.
        m_app.showList(list, 3, loadflag);
        // The first line gives the name, with a prefix, while the whole text becomes the note.
        // There the blanks turn into non-breaking ones and the line feed into a break tag, as the
        // comparison below spells out.
        QApplication::clipboard()->setText(QStringLiteral("Pasted line\nsecond line"));
        m_app.controller->pasteAsTask();
        const Row pasted = storedRow(QStringLiteral("name"), QStringLiteral("PASTED: Pasted line"));
        QCOMPARE(pasted.project, project);
        QCOMPARE(pasted.comment, QStringLiteral("Pasted&nbsp;line<br>second&nbsp;line"));
        QCOMPARE(contextRole(uidNamed(QStringLiteral("PASTED: Pasted line")), Context), linked);

        // The same list is used for a quick add, so both ways of adding have to agree on the
        // project and on the context link.
        dock()->addNewQuickList(list, QStringLiteral("Quick line"));
        QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Quick line")).project, project);
        QCOMPARE(contextRole(uidNamed(QStringLiteral("Quick line")), Context), linked);
    }

    // The trash and the completed list show no task stored under their id,
    // yet emptying the trash would take it: every way of adding a task while
    // one of them is shown files the task into the Inbox.
    void addsWhileTrashOrCompletedIsShownGoToTheInbox_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("way");
        const QList<QPair<const char *, QString>> lists{{"trash", QString(ReservedUID::Deleted)},
                                                        {"completed", QString(ReservedUID::Completed)}};
        const QList<QPair<const char *, AddWay>> ways{{"add task", AddWay::AddTask},
                                                      {"add task with a row selected", AddWay::AddTaskBesideARow},
                                                      {"paste as task", AddWay::PasteAsTask},
                                                      {"quick add", AddWay::QuickTask},
                                                      {"quick list", AddWay::QuickList}};
        // Crosses the two lists with the five ways, which gives ten rows with names such as
        // "trash, quick add". The way is stored as an int and turned back into the enum in the
        // test.
        for (const auto &list : lists) {
            for (const auto &way : ways)
                QTest::addRow("%s, %s", list.first, way.first) << list.second << int(way.second);
        }
    }

    void addsWhileTrashOrCompletedIsShownGoToTheInbox()
    {
        QFETCH(QString, list);
        QFETCH(int, way);
        QSqlDatabase db = TestDatabase::master();
        // A row for the list to show: a deleted or a completed task.
        const QString shownRow = list == ReservedUID::Deleted
            ? QStringLiteral("update aiitems set deleted_flag = 1 where uid = 'T2'")
            : QStringLiteral("update aiitems set completed_dt = '2026-03-10 09:00:00 +0000' where uid = 'T2'");
        // Comes before the list is shown, so that T2 is part of what gets loaded. Without it the
        // list would have no row to wait for or to select.
        QVERIFY(TaskFixture::exec(db, shownRow));
        m_app.showList(list);
        QVERIFY(nodeFor(QStringLiteral("T2")));
        const int before = taskCount();
        const QString title = QStringLiteral("Added there");
        switch (AddWay(way)) {
        case AddWay::AddTask:
            QVERIFY(!dock()->addNewItem(-1, -1, false).isEmpty());
            break;
        case AddWay::AddTaskBesideARow:
            m_app.select({QStringLiteral("T2")});
            // Level 1 asks for a place beside the selected task, which is itself deleted or
            // completed. The new task may take over neither the list's id nor the deleted flag
            // from it.
            QVERIFY(!dock()->addNewItem(-1, 1, false).isEmpty());
            break;
        case AddWay::PasteAsTask:
            QApplication::clipboard()->setText(title);
            m_app.controller->pasteAsTask();
            break;
        case AddWay::QuickTask:
            QVERIFY(!dock()->addNewQuickTask(list, title, QString(), QString(), QString(), QString()).isEmpty());
            break;
        case AddWay::QuickList:
            dock()->addNewQuickList(list, title);
            break;
        }
        QCOMPARE(taskCount(), before + 1);
        QSqlQuery added(db);
        // The query leaves out the three fixture tasks, so what remains is the added one. The
        // count check just above has made sure that there is exactly one.
        QVERIFY(added.exec(QStringLiteral("select aiprojects_uid, coalesce(super_uid, ''), coalesce(deleted_flag, 0) "
                                          "from aiitems where uid not in ('T1', 'T1a', 'T2')")));
        QVERIFY(added.next());
        QCOMPARE(added.value(0).toString(), QString(ReservedUID::Inbox));
        // No parent, and below it no deleted flag: a task in the Inbox that kept either would be
        // hidden or lost together with the rows it was added beside.
        QCOMPARE(added.value(1).toString(), QString());
        QCOMPARE(added.value(2).toInt(), 0);
    }

    void contextDrop_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("role");
        QTest::newRow("plain") << int(Qt::NoModifier) << "";
        QTest::newRow("Shift: responsible") << int(Qt::ShiftModifier) << "R";
        // Control takes back the effect of Shift, so the pair links without a role just like a
        // drop without any key.
        QTest::newRow("Shift and Control: plain") << int(Qt::ShiftModifier | Qt::ControlModifier) << "";
    }

    void contextDrop()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, role);
        QMimeData data;
        // The data is the bare uid of the context. The event keeps a pointer to the mime data and
        // does not own it, so the data is declared first and outlives the event.
        data.setData(QStringLiteral("vellomarin/aicontexts_uid"), Context.toUtf8());
        QDropEvent event(pointOn(QStringLiteral("T1")), Qt::CopyAction, &data, Qt::LeftButton,
                         Qt::KeyboardModifiers(modifiers));
        QSignalSpy counts(dock(), &AIActionDockWidget::itemCountForContextUIDChanged);
        // The result is false although the link is stored, so a caller cannot take false to mean
        // that nothing happened. textAndLinkDropsOnARow() shows true for drops that create a task.
        QVERIFY(!dock()->addNewDropItem(&event));
        QCOMPARE(contextRole(QStringLiteral("T1"), Context), role);
        QCOMPARE(counts.count(), 1);
    }

    void contextDropBesideTheTasksLinksNothing()
    {
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aicontexts_uid"), Context.toUtf8());
        // A point left of and above the view's origin lies on no row, so there is no task to link.
        // T1 has no link from init(), which makes any link found on it the work of this drop.
        QDropEvent event(QPointF(-50, -50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        dock()->addNewDropItem(&event);
        QCOMPARE(contextRole(QStringLiteral("T1"), Context), QStringLiteral("(none)"));
    }

    void textAndLinkDropsOnARow_data()
    {
        QTest::addColumn<bool>("isLink");
        QTest::newRow("text") << false;
        QTest::newRow("link") << true;
    }

    void textAndLinkDropsOnARow()
    {
        QFETCH(bool, isLink);
        QMimeData data;
        const QString link = QStringLiteral("https://example.org/x");
        if (isLink)
            data.setUrls({QUrl(link)});
        else
            data.setText(QStringLiteral("Call the printer"));
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(dock()->addNewDropItem(&event));
        // A dropped link is looked up by its address, as the test does not lay down a name for it;
        // a dropped text is looked up by name, because the text becomes the name.
        const Row row = isLink ? storedRow(QStringLiteral("url"), link)
                               : storedRow(QStringLiteral("name"), QStringLiteral("Call the printer"));
        QCOMPARE(row.project, Project);
        QCOMPARE(dock()->currentUID().isEmpty(), false);
        // After the drop the new task has to be the current one. The check goes through the
        // database by uid, so it compares the stored task and not just what the view displays.
        QCOMPARE(storedRow(QStringLiteral("uid"), dock()->currentUID()).name, row.name);
    }

    void segmentDropsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another list shown") << Project << 0 << false;
        QTest::newRow("one task without a segment") << QString(ReservedUID::ReviewNextSteps) << -1 << true;
    }

    void segmentDropsThatChangeNothing()
    {
        QFETCH(QString, list);
        QFETCH(int, segment);
        QFETCH(bool, refused);
        // Gives T2 a known review date before the list is loaded. Finding the same text afterwards
        // shows that the drop did not write the date.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set review_dt = '2001-02-03 09:00:00 +0000' where uid = 'T2'")));
        m_app.showList(list);
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), QByteArrayLiteral("T2"));
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Accepts the event beforehand, so that a state of not accepted after the call can come
        // just from the dock refusing the drop.
        event.accept();
        QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
        dock()->moveDropItemToDateSegment(&event, segment);
        // The two rows differ here: with another list shown the event stays accepted, while a
        // segment of -1 is actively refused. Neither may leave an undo record or touch the date.
        QCOMPARE(event.isAccepted(), !refused);
        QCOMPARE(undo.count(), 0);
        QCOMPARE(storedRow(QStringLiteral("uid"), QStringLiteral("T2")).review, QStringLiteral("2001-02-03 09:00:00 +0000"));
    }

    void nullPictureReportsFailure()
    {
        // A task view without its scene has nothing to picture.
        QObject owner;
        // The owner is the parent of this second dock and deletes it when the test ends, so the
        // shared dock of the running controller is not involved.
        auto *bare = new AIActionDockWidget(TestDatabase::master(), &owner);
        QVERIFY(bare->mapWidget()->grabMapImage().isNull());
        QTemporaryDir folder;
        FakeFileChooser chooser;
        FakeDialogPresenter dialogs;
        OpenedUrls opened;
        // The chooser answers with this path, so the export gets past the question for a file name
        // and has to stop at the missing picture.
        chooser.paths << QDir(folder.path()).filePath(QStringLiteral("list.png"));
        bare->exportCurrentListAsImage(0);
        QCOMPARE(dialogs.messageHeadings.size(), 1);
        QVERIFY(opened.urls.isEmpty());
        // One message, nothing opened, and no file either: a failed export must not leave an empty
        // picture behind.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void calendarEntryDrop()
    {
        QMimeData data;
        data.setText(QStringLiteral("Team meeting"));
        // The extra format marks the text as a calendar entry and carries its notes. The plain
        // text still supplies the name of the task.
        data.setData(QStringLiteral("vellomarin/aicalendar_entry_notes"), QByteArrayLiteral("Agenda"));
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(dock()->addNewDropItem(&event));
        QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Team meeting")).project, Project);
    }

    void forgedCountReturnsAtOnce()
    {
        QMimeData data;
        data.setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
        // Claims the largest signed 32-bit number of tasks while a single uid follows. The count
        // comes with the drop, so a loop that trusted it would look for some two billion entries
        // that are not there.
        data.setData(QStringLiteral("xa-uidcount"), QByteArrayLiteral("2147483647"));
        data.setData(QStringLiteral("xa-uid-0"), QByteArrayLiteral("T2"));
        QDropEvent event(pointOn(QStringLiteral("T1")), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
        ThreadClock work;
        work.start();
        dock()->addNewDropItem(&event);
        QVERIFY2(work.msElapsed() < UserBounds::TurnWithRoomMs, qPrintable(QStringLiteral("the count was walked: %1 ms").arg(work.msElapsed())));
        // The one uid that is present still has to be moved. The first argument of the first
        // signal is the undo record, which is expected to list T2 alone as the moved task.
        QCOMPARE(undo.count(), 1);
        const auto *record = undo.constFirst().constFirst().value<UndoRedoObject *>();
        QCOMPARE(record->kind(), int(UndoRedoObject::KindParents));
        QCOMPARE(record->value2().toStringList(), QStringList{QStringLiteral("T2")});
    }

    // Moving T1 below T1a would make a task its own ancestor. The drop is refused as a whole, so
    // the subtask, which is also among the dragged tasks, stays where it is too.
    void parentAndChildDroppedOnTheChildIsRefused()
    {
        QMimeData data;
        data.setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
        data.setData(QStringLiteral("xa-uidcount"), QByteArrayLiteral("2"));
        data.setData(QStringLiteral("xa-uid-0"), QByteArrayLiteral("T1"));
        data.setData(QStringLiteral("xa-uid-1"), QByteArrayLiteral("T1a"));
        QVERIFY(nodeFor(QStringLiteral("T1a")));
        QDropEvent event(pointOn(QStringLiteral("T1a")), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts from an accepted event, so the check below sees the refusal and not the initial
        // state.
        event.accept();
        QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
        dock()->addNewDropItem(&event);
        QVERIFY(!event.isAccepted());
        QCOMPARE(undo.count(), 0);
        QCOMPARE(storedRow(QStringLiteral("uid"), QStringLiteral("T1a")).superUID, QStringLiteral("T1"));
        QCOMPARE(storedRow(QStringLiteral("uid"), QStringLiteral("T1")).superUID, QString());
    }

    void outlookDrop_data()
    {
        QTest::addColumn<int>("mails");
        QTest::newRow("no mail selected") << 0;
        QTest::newRow("two mails") << 2;
    }

    void outlookDrop()
    {
        QFETCH(int, mails);
        InMemoryOutlookStore outlook;
        OutlookStore::install(&outlook);
        // The first mail has a body and the others have none, so the run with two mails covers a
        // filled and an empty note.
        for (int i = 0; i < mails; ++i)
            outlook.selection << OutlookMail{QString::number(i), QStringLiteral("Mail %1").arg(i),
                                             i == 0 ? QStringLiteral("Body") : QString()};
        QMimeData data;
        setOutlookFormats(&data);
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        const int before = taskCount();
        // The result has to be true exactly when the store has selected mails. With none selected
        // the formats alone must not create a task.
        QCOMPARE(dock()->addNewDropItem(&event), mails > 0);
        OutlookStore::install(nullptr);
        QCOMPARE(taskCount(), before + mails);
        if (mails) {
            QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Mail 0")).comment, QStringLiteral("Body"));
            QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Mail 1")).comment, QString());
        }
    }

    // No store is installed here, while the drop still announces mail formats. It has to be
    // refused openly, with the event no longer accepted, and no task may be made from the dummy
    // data.
    void outlookDropWithoutOutlookIsRefused()
    {
        QMimeData data;
        setOutlookFormats(&data);
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.accept();
        const int before = taskCount();
        QVERIFY(!dock()->addNewDropItem(&event));
        QVERIFY(!event.isAccepted());
        QCOMPARE(taskCount(), before);
    }

    void quickList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("flagged");
        QTest::addColumn<QString>("priority");
        const QStringList two{QStringLiteral("Bread"), QStringLiteral("Milk")};
        QTest::newRow("project, empty line between, line feed at the end")
            << Project << "Milk\n\nBread\n" << Project << two << "0" << "0";
        // The carriage return must not become part of the name. The test finds "Milk" by an exact
        // comparison, so a name ending in a return would not be found.
        QTest::newRow("Windows line ends") << Project << "Milk\r\nBread\r\n" << Project << two << "0" << "0";
        QTest::newRow("flagged") << QString(ReservedUID::ReviewFlagged) << "Milk\nBread" << QString(ReservedUID::Inbox)
                                 << two << "1" << "0";
        QTest::newRow("priority") << QString(ReservedUID::ReviewPriority) << "Milk\nBread"
                                  << QString(ReservedUID::Inbox) << two << "0" << "3";
        QTest::newRow("everything") << QString(ReservedUID::ReviewEverything) << "Milk\nBread"
                                    << QString(ReservedUID::Inbox) << two << "0" << "0";
        // No list shows tasks stored under a made-up uid: they go to the Inbox.
        QTest::newRow("other made-up list") << QString(ReservedUID::ReviewSomeday) << "Milk\nBread"
                                            << QString(ReservedUID::Inbox) << two << "0" << "0";
        QTest::newRow("blank lines only") << Project << " \n\n" << Project << QStringList() << "0" << "0";
        QTest::newRow("empty text") << Project << "" << Project << QStringList() << "0" << "0";
    }

    void quickList()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QString, project);
        QFETCH(QStringList, names);
        QFETCH(QString, flagged);
        QFETCH(QString, priority);
        const QStringList before = namesInProject(project);
        QSignalSpy reloads(dock(), &AIActionDockWidget::actionModelChanged);
        QSignalSpy resets(dock()->actionModel(), &QAbstractItemModel::modelReset);
        // The project from init() stays the shown list in every row. The flag and the priority
        // expected for the review lists therefore come from the list passed here and not from the
        // one on screen.
        dock()->addNewQuickList(list, text);
        QCOMPARE(namesInProject(project).size(), before.size() + names.size());
        // One reload for the whole list, none when nothing was added, and
        // no refresh of the shown model line by line.
        QCOMPARE(reloads.count(), text.isEmpty() ? 0 : 1);
        QCOMPARE(resets.count(), 0);
        for (const QString &name : names) {
            const Row row = storedRow(QStringLiteral("name"), name);
            QCOMPARE(row.project, project);
            QCOMPARE(row.flagged.isEmpty() ? QStringLiteral("0") : row.flagged, flagged);
            QCOMPARE(row.priority.isEmpty() ? QStringLiteral("0") : row.priority, priority);
        }
    }

    // One line too long for a name: the others are stored, and the refused
    // one is named by its number and start, with the reason.
    void quickListStoresTheLinesItCanAndNamesTheRefusedOne()
    {
        FakeDialogPresenter dialogs;
        // Nine characters of "Overlong " followed by as many x as a name may have, so the line is
        // nine above the bound: with 4,096 allowed it has 4,105, the two figures the message is
        // checked for.
        const QString tooLong = QStringLiteral("Overlong ") + QString(ItemName::MaxLength, QLatin1Char('x'));
        const QStringList before = namesInProject(Project);
        dock()->addNewQuickList(Project, QStringLiteral("Milk\n") + tooLong + QStringLiteral("\nBread"));
        // The lines before and after the refused one are both stored, so one bad line neither
        // stops the rest nor undoes what came earlier.
        QCOMPARE(namesInProject(Project).size(), before.size() + 2);
        QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Milk")).project, QString(Project));
        QCOMPARE(storedRow(QStringLiteral("name"), QStringLiteral("Bread")).project, QString(Project));
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Quick Add")});
        const QString told = dialogs.messageTexts.constFirst();
        QVERIFY2(told.contains(QStringLiteral("Line 2 (\"Overlong xxx")) && told.contains(QStringLiteral("4,096"))
                     && told.contains(QStringLiteral("4,105")),
                 qPrintable(told));
        // The general wording about failed storage must be absent, because the user is meant to
        // learn the actual reason, the length.
        QVERIFY2(!told.contains(QStringLiteral("could not be stored")), qPrintable(told));
    }

    void quickTask_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("project");
        // Dates are stored in UTC: 14:30 at +0200 is two hours ahead, so 12:30 is stored. In the
        // next row 22:15 at -0500 becomes 03:15 of the following day, so the date has to move
        // along with the time.
        QTest::newRow("local offset to UTC") << Project << "2026-03-10 14:30:00 +0200" << "2026-03-10 12:30:00 +0000"
                                             << Project;
        QTest::newRow("negative offset over midnight")
            << Project << "2026-03-10 22:15:00 -0500" << "2026-03-11 03:15:00 +0000" << Project;
        QTest::newRow("UTC stays") << Project << "2026-03-10 09:00:00 +0000" << "2026-03-10 09:00:00 +0000"
                                   << Project;
        QTest::newRow("no date") << Project << "" << "" << Project;
        QTest::newRow("unreadable date is left out") << Project << "tomorrow" << "" << Project;
        QTest::newRow("made-up list goes to the Inbox")
            << QString(ReservedUID::ReviewSomeday) << "" << "" << QString(ReservedUID::Inbox);
    }

    void quickTask()
    {
        QFETCH(QString, list);
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QFETCH(QString, project);
        QSqlDatabase db = TestDatabase::master();
        // The contexts picked in the form before the task exists.
        QVERIFY(TaskFixture::linkContext(db, QStringLiteral("QUICK ADD TEMP"), Context, QString()));
        QSignalSpy contexts(dock(), &AIActionDockWidget::itemCountForContextUIDChanged);
        const QString uid = dock()->addNewQuickTask(list, QStringLiteral("Call Ann"), QStringLiteral("<p>About it</p>"),
                                                    given, given, given);
        QVERIFY(!uid.isEmpty());
        const Row row = storedRow(QStringLiteral("uid"), uid);
        QCOMPARE(row.name, QStringLiteral("Call Ann"));
        QCOMPARE(row.project, project);
        QCOMPARE(row.comment, QStringLiteral("<p>About it</p>"));
        // The same date was passed for all three arguments, so this checks the conversion of each
        // one but cannot tell if two were swapped.
        QCOMPARE(storedDates(uid), (QStringList{stored, stored, stored}));
        QCOMPARE(contextRole(uid, Context), QString());
        // One signal for the context, carrying its uid, tells the listeners which count has
        // changed.
        QCOMPARE(contexts.count(), 1);
        QCOMPARE(contexts.constFirst().constFirst().toString(), Context);
    }

    void outlookDropOnAList_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("mails");
        QTest::newRow("shown list, two mails") << true << Project << "" << 2;
        QTest::newRow("shown list, no mail") << true << Project << "" << 0;
        // Differs from the shown project on purpose, so that a task filed into the shown list
        // instead of the target would be noticed.
        QTest::newRow("other list with a context") << true << QString(ReservedUID::Inbox) << Context << 2;
        QTest::newRow("other list without context") << true << QString(ReservedUID::Inbox) << "" << 1;
        QTest::newRow("no Outlook") << false << Project << "" << 1;
    }

    void outlookDropOnAList()
    {
        QFETCH(bool, available);
        QFETCH(QString, list);
        QFETCH(QString, context);
        QFETCH(int, mails);
        InMemoryOutlookStore outlook;
        outlook.available = available;
        for (int i = 0; i < mails; ++i)
            outlook.selection << OutlookMail{QString::number(i), QStringLiteral("Mail %1").arg(i),
                                             i == 0 ? QStringLiteral("Body") : QString()};
        OutlookStore::install(&outlook);
        QMimeData data;
        setOutlookFormats(&data);
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.accept();
        const QString review = QStringLiteral("2026-03-10 09:00:00 +0000");
        const int before = taskCount();
        // The target is the list passed here. The event still points at the row of T2 in the shown
        // project, and the tasks must follow the argument and not that point.
        dock()->addOutlookItemsDroppedOnProject(&event, list, review, context);
        // Removed before the checks, because a failing check returns from the function at once and
        // the installed pointer would then refer to a local object that is gone.
        OutlookStore::install(nullptr);
        const int added = available ? mails : 0;
        QCOMPARE(taskCount(), before + added);
        // The event stays accepted just when something was added. No selected mail and no
        // reachable program both end in a refusal.
        QCOMPARE(event.isAccepted(), added > 0);
        for (int i = 0; i < added; ++i) {
            const QString name = QStringLiteral("Mail %1").arg(i);
            const Row row = storedRow(QStringLiteral("name"), name);
            QCOMPARE(row.project, list);
            QCOMPARE(row.review, review);
            QCOMPARE(row.comment, i == 0 ? QStringLiteral("Body") : QString());
            QSqlQuery uid(TestDatabase::master());
            uid.prepare(QStringLiteral("select uid from aiitems where name = ?"));
            uid.addBindValue(name);
            QVERIFY(uid.exec() && uid.next());
            // A given context is linked without a role, and an empty one must leave no link at
            // all.
            QCOMPARE(contextRole(uid.value(0).toString(), Context), context.isEmpty() ? QStringLiteral("(none)") : QString());
        }
    }

    void outlookDropOnAListNeedsOutlookData()
    {
        InMemoryOutlookStore outlook;
        // A selected mail is waiting in the store, but the drop carries plain text. If the formats
        // were not checked first, this unrelated mail would become a task.
        outlook.selection << OutlookMail{QStringLiteral("1"), QStringLiteral("Mail"), QString()};
        OutlookStore::install(&outlook);
        QMimeData data;
        data.setText(QStringLiteral("Mail"));
        QDropEvent event(pointOn(QStringLiteral("T2")), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        const int before = taskCount();
        dock()->addOutlookItemsDroppedOnProject(&event, Project);
        OutlookStore::install(nullptr);
        QCOMPARE(taskCount(), before);
    }

    void report()
    {
        const QString html = dock()->composeHTMLFromTemplate(Template);
        QVERIFY2(html.startsWith(QStringLiteral("<html><title>Release 1.2</title><li>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<li>Write plan|High|Action|Flagged|")), qPrintable(html));
        QVERIFY2(html.endsWith(QStringLiteral("</li></html>")), qPrintable(html));
        // Every marker filled; the only "##" left are the note's own text.
        QVERIFY2(html.count(QStringLiteral("##")) == 2, qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("onclick="), Qt::CaseInsensitive), qPrintable(html));
        // Accepts either form of bold, since rich text handling may write the tag as a style with
        // a font weight.
        QVERIFY2(html.contains(QStringLiteral("<b>this</b>")) || html.contains(QStringLiteral("font-weight")),
                 qPrintable(html));
        // A plain note is escaped, and the marker text in it stays text.
        QVERIFY2(html.contains(QStringLiteral("<li>A &amp; B|Low|Decision|&nbsp;|x &lt; y ##ACTIONTITLE##|"
                                              "<a href=\"quorvane:///add?name=A%20%26%20B&amp;note=")),
                 qPrintable(html));
        // T2 is the task with the context in role R, so its line shows the role in front of the
        // context's name. It closes with the project's title and not its uid.
        QVERIFY2(html.contains(QStringLiteral("color:#7c9be4;\">R </span>Office</span>|Release 1.2</li>")),
                 qPrintable(html));
        // A subtask follows its parent.
        QVERIFY(html.indexOf(QStringLiteral("Write plan")) < html.indexOf(QStringLiteral("A &amp; B")));
    }

    void reportFile()
    {
        QTemporaryDir folder;
        OpenedUrls opened;
        dock()->exportWithTemplateRequested(Template, folder.path());
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.constFirst().endsWith(QStringLiteral("_export_Release 1.2.html")), qPrintable(files.constFirst()));
        QFile file(QDir(folder.path()).filePath(files.constFirst()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The three bytes in front are the UTF-8 byte order mark, by which a browser can tell the
        // encoding of a local file. They have to come before any markup.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<html><title>Release 1.2</title>"));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(file.fileName())});
    }

    // Where no program opens the written file, the user learns where it is:
    // without a launcher, and with one that finds no program for the file
    // (xdg-open ends with 3 then).
    void writtenFileWithoutAProgramToOpenIt_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<QByteArray>("launcher");
        QTest::newRow("report, no launcher") << true << QByteArray();
        QTest::newRow("picture, no launcher") << false << QByteArray();
        // The script needs nothing from the search path, which the test empties: the shell is
        // named by its full path and "exit" is built into it.
        QTest::newRow("report, no program for it") << true << QByteArray("#!/bin/sh\nexit 3\n");
        QTest::newRow("picture, no program for it") << false << QByteArray("#!/bin/sh\nexit 3\n");
    }

    void writtenFileWithoutAProgramToOpenIt()
    {
        QFETCH(bool, report);
        QFETCH(QByteArray, launcher);
        QTemporaryDir folder;
        QTemporaryDir launcherPath;
        if (!launcher.isEmpty()) {
            QFile script(QDir(launcherPath.path()).filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(launcher);
            script.close();
            // A lookup along the search path skips files that are not executable, so without this
            // right the row would repeat the case without a launcher.
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        FakeDialogPresenter dialogs;
        FakeFileChooser chooser;
        chooser.paths << QDir(folder.path()).filePath(QStringLiteral("list.png"));
        // The search path holds that launcher alone, or none.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", launcherPath.path().toLocal8Bit());
        if (report)
            dock()->exportWithTemplateRequested(Template, folder.path());
        else
            dock()->exportCurrentListAsImage(0);
        // Put back right after the call and before the first check, since a failing check leaves
        // the function and later tests would run with the temporary path.
        qputenv("PATH", path);
        // Polls instead of comparing once: that the launcher ended with a failure may become known
        // after the export call has returned.
        QTRY_COMPARE(dialogs.messageHeadings,
                     QStringList{report ? QStringLiteral("Report saved") : QStringLiteral("Picture saved")});
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The message shows the path as the platform writes it, so the separators are converted
        // before the search.
        const QString shown = QDir::toNativeSeparators(QDir(folder.path()).filePath(files.constFirst()));
        QVERIFY2(dialogs.messageTexts.value(0).contains(shown), qPrintable(dialogs.messageTexts.value(0)));
    }

    void reportFileNameStaysInTheFolder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        // Each slash and each pair of dots becomes one underscore. The leading "../../" thus gives
        // four, after the one that ends "_export_", and the title can no longer name another
        // folder.
        QTest::newRow("parent folder") << "../../etc/evil" << "_export_____etc_evil.html";
        // The title already ends in an HTML suffix, in capitals, so it is kept as it is and
        // ".html" is not added.
        QTest::newRow("ends in .htm") << "page.HTM" << "_export_page.HTM";
        // Every reserved character is replaced by one underscore of its own, so neighbours such as
        // the question mark and the quote give two in a row.
        QTest::newRow("reserved characters") << "a:b*c?\"d\"<e>|f\\g" << "_export_a_b_c__d__e__f_g.html";
    }

    void reportFileNameStaysInTheFolder()
    {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const QString path =
            AIActionDockWidget::reportFilePath(folder.path(), title, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        // The file has to lie directly in the chosen folder. A separator surviving in the title
        // would change this path, even if the last part of the name looked right.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        // The time is passed in, so the name can be foretold: 3:04:05 on 2 January 2026 gives
        // 2026-01-02_03-04-05, with leading zeros and no colons.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("2026-01-02_03-04-05") + suffix);
    }

    void reportToAFolderThatCannotBeWritten()
    {
        // A folder below a plain file can be neither made nor written, not even by root.
        QTemporaryDir parent;
        QFile blocker(parent.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FakeDialogPresenter dialogs;
        OpenedUrls opened;
        dock()->exportWithTemplateRequested(Template, parent.filePath(QStringLiteral("file/folder")));
        // The failure has to be told once, and nothing may be opened, as there is no file to show.
        QCOMPARE(dialogs.messageHeadings.size(), 1);
        QVERIFY(opened.urls.isEmpty());
    }

    void listMail()
    {
        MailLinks mail;
        dock()->sendCurrentListByEmail();
        QCOMPARE(mail.links.size(), 1);
        const QUrlQuery query(mail.links.constFirst());
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Your tasks for Release 1.2"));
        const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // The number of hyphens gives the depth: T1 has one, its subtask T1a has two and follows
        // directly. The full decoding above is needed to see "&" and the line feeds as plain text.
        QVERIFY2(body.contains(QStringLiteral("- Write plan\n-- A & B\n")), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("- Ship it\n")), qPrintable(body));
        QVERIFY2(body.contains(QStringLiteral("\n\n\n\nList generated by Zanderwick\nGet it from https://")),
                 qPrintable(body));
    }

    void listMailSubjects_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("subject");
        QTest::newRow("priority") << QString(ReservedUID::ReviewPriority) << "Your High Priority Tasks";
        QTest::newRow("flagged") << QString(ReservedUID::ReviewFlagged) << "Your flagged Tasks";
        QTest::newRow("inbox") << QString(ReservedUID::Inbox) << "Your Inbox tasks";
    }

    void listMailSubjects()
    {
        QFETCH(QString, list);
        QFETCH(QString, subject);
        // Each subject depends on the shown list, so the list is switched first. No mail is sent
        // here; the subject is asked for directly.
        m_app.showList(list);
        QCOMPARE(dock()->currentListMailSubject(), subject);
    }

    void taskMail()
    {
        MailLinks mail;
        m_app.select({QStringLiteral("T2")});
        dock()->sendCurrentTaskByEmail();
        QCOMPARE(mail.links.size(), 1);
        const QUrlQuery query(mail.links.constFirst());
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Ship it"));
        // Neither review nor due date: only the (empty) note and the footer.
        QVERIFY(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("\n\n\nList generated by Zanderwick")));
    }

    void picture_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("header");
        // The chosen name has no suffix, so the file is expected as list.png. The other row
        // already ends in .pdf and keeps its name.
        QTest::newRow("PNG, suffix added") << 0 << "list" << QByteArray("\x89PNG");
        QTest::newRow("PDF") << 1 << "list.pdf" << QByteArray("%PDF");
    }

    void picture()
    {
        QFETCH(int, style);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, header);
        QTemporaryDir folder;
        FakeFileChooser chooser;
        FakeDialogPresenter dialogs;
        OpenedUrls opened;
        chooser.paths << QDir(folder.path()).filePath(chosen);
        // Makes sure the view can be pictured at all, so that a later failure points at the export
        // and not at an empty scene.
        QVERIFY(!m_app.taskView()->grabMapImage().isNull());
        dock()->exportCurrentListAsImage(style);
        const QString path = QDir(folder.path()).filePath(style == 0 ? chosen + QStringLiteral(".png") : chosen);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        // Looks at the first bytes of the content, which identify the format whatever the file is
        // called.
        QVERIFY(file.readAll().startsWith(header));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(dialogs.messageHeadings.isEmpty());
    }

    void cancelledPictureWritesNothing()
    {
        // No path is queued, which makes the fake answer like a user who closes the dialog. The
        // export then has to end without opening anything.
        FakeFileChooser chooser;
        OpenedUrls opened;
        dock()->exportCurrentListAsImage(0);
        QVERIFY(opened.urls.isEmpty());
    }

private:
    AIActionDockWidget *dock() const { return m_app.controller->dock(); }

    // Rows appear while the event loop runs, so this keeps it running for up to two seconds until
    // the task has one. It gives null when the time is up and does not fail the test by itself, so
    // callers check the result.
    QQuickItem *nodeFor(const QString &uid) const
    {
        const bool built = QTest::qWaitFor([&] { return m_app.taskView()->nodeForUID(uid) != nullptr; }, 2000);
        return built ? m_app.taskView()->nodeForUID(uid) : nullptr;
    }

    // A point on the upper half of the task's row, in the task view's coordinates.
    QPointF pointOn(const QString &uid) const
    {
        QQuickItem *node = nodeFor(uid);
        // Without a row the point lies outside the view, so the drop hits no task and the checks
        // after it fail, instead of a null item being read here.
        if (!node)
            return QPointF(-1, -1);
        // Halfway across and a quarter down: a row at 0, 40 that is 800 wide and 32 high gives the
        // point 400, 48.
        return QPointF(node->x() + node->width() / 2, node->y() + node->height() / 4);
    }

    // Shared by all tests, so the shown list and the selection outlive a single test. init() shows
    // the project again for that reason.
    RunningController m_app;
};

// The include that follows is needed because the classes with Q_OBJECT are defined in a source
// file: their generated code has to be compiled where these definitions are visible.
QUORVANE_TEST_MAIN(TestDockExchange)
#include "tst_dockexchange.moc"
