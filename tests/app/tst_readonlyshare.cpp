// Every way a task enters or changes, aimed at a project joined from another
// member who allowed reading only: nothing is stored or queued for sync, and
// the refusal is said once.
#include "../taskmodel/taskfixture.h"
#include "aiactiondockwidget.h"
#include "runningcontroller.h"
#include "storedtask.h"
#include "syncrows.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// These uids link the inserted rows, the table of paths and the final checks. initTestCase() and
// init() spell them out again inside their SQL, so a value changed here must be changed there too.
const QString Own = QStringLiteral("P-OWN");
const QString Shared = QStringLiteral("P-SHARED");
// Compared word for word with what the fake presenter records: a reworded refusal fails each row
// that expects it.
const QString ReadOnlyAccess = QStringLiteral("Read Only Access");

bool exec(const QString &sql)
{
    return TaskFixture::exec(TestDatabase::master(), sql);
}

// Gives -1 when the query fails or yields no row. No count can be -1, so a broken database can't
// pass for an empty or unchanged table.
int taskCount()
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next() ? query.value(0).toInt() : -1;
}

// A drop of outside data at the top left of the task view.
struct Drop
{
    QMimeData data;
    // The event keeps only a pointer to data, which is why data is declared first and why a row
    // may fill it after the Drop is built. Both must live until the drop call returns.
    QDropEvent event{QPointF(1, 1), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier};
};

using Path = std::function<void(RunningController &, const QString &folder)>;
} // namespace

// Lets a test table carry a std::function in its QVariant columns. The macro has to stand at
// global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Path)

class TestReadOnlyShare : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The database is opened before the program objects start on it, and the two
    // projects then stay for the whole run; init() renews only tasks and sync rows.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        // A joined project as the cloud pull stores it: the owner's address in
        // informonprogress, and publish_flag 0 for a member who may only read.
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('P-OWN', 'Own', 'P')")));
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values ('P-SHARED', 'Shared', 'owner@example.org', '0', 'P')")));
    }

    // Runs before each data row, so a path that did store or change something can't spoil the rows
    // after it.
    void init()
    {
        QVERIFY(exec(QStringLiteral("delete from aiitems")));
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid) values "
                                    "('S1', 'P-SHARED', 'Shared task', null), ('O1', 'P-OWN', 'Own task', null)")));
        // Emptied after the inserts, so that nothing left by them or by an earlier row is counted
        // against the path under test.
        QVERIFY(exec(QStringLiteral("delete from aisynclog")));
        QVERIFY(exec(QStringLiteral("delete from aisyncdispatch")));
    }

    void nothingEntersOrChangesAReadOnlyShare_data()
    {
        // "shown" is the project whose list is open, "selected" a task uid or empty for no
        // selection. Rows that open Own aim at the share through an argument or a dragged uid, so
        // the refusal must follow the target and not the visible list.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Path>("path");
        // Each refusal that the user asked for is said once; a dragged task
        // that may not go there is let go without a word, as drags are.
        QTest::addColumn<QStringList>("said");
        const QStringList once{ReadOnlyAccess};

        // No project is passed here: the open list alone makes the share the target.
        QTest::newRow("+") << Shared << QString() << Path([](RunningController &app, const QString &) {
            app.controller->addNewItemAsDefault();
        }) << once;
        QTest::newRow("add subtask") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.controller->addNewItemAtSublevelAsDefault();
        }) << once;
        QTest::newRow("duplicate (toolbar)") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.controller->duplicate();
        }) << once;
        QTest::newRow("duplicate (inspector)") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.controller->duplicatePlain();
        }) << once;
        QTest::newRow("paste as task") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            QApplication::clipboard()->setText(QStringLiteral("Pasted"));
            app.controller->pasteAsTask();
        }) << once;
        QTest::newRow("quick add") << Own << QString() << Path([](RunningController &app, const QString &) {
            app.controller->dock()->addNewQuickTask(Shared, QStringLiteral("Quick"), QString());
        }) << once;
        // Two lines of text, yet one refusal is expected, not one for each line.
        QTest::newRow("quick add of a list") << Own << QString() << Path([](RunningController &app, const QString &) {
            app.controller->dock()->addNewQuickList(Shared, QStringLiteral("One\nTwo"));
        }) << once;
        QTest::newRow("text dropped onto the list") << Shared << QString() << Path([](RunningController &app, const QString &) {
            Drop drop;
            drop.data.setText(QStringLiteral("Dropped"));
            app.controller->dock()->addNewDropItem(&drop.event);
        }) << once;
        QTest::newRow("text dropped onto its library row") << Own << QString() << Path([](RunningController &app, const QString &) {
            Drop drop;
            drop.data.setText(QStringLiteral("Dropped"));
            app.controller->dock()->addNewDropItem(&drop.event, true, Shared);
        }) << once;
        // A real file, closed before the drop so that its content is on disk when the path is
        // followed.
        QTest::newRow("file dropped from outside") << Shared << QString() << Path([](RunningController &app, const QString &folder) {
            const QString path = folder + QStringLiteral("/note.txt");
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("a note");
            file.close();
            Drop drop;
            drop.data.setUrls({QUrl::fromLocalFile(path)});
            app.controller->dock()->addNewDropItem(&drop.event);
        }) << once;
        QTest::newRow("calendar entry dropped onto its library row") << Own << QString() << Path([](RunningController &app, const QString &) {
            app.taskView()->dropXACALOnMap(1, 1, QStringLiteral("entry"), QStringLiteral("Entry"), Shared, 1);
        }) << once;
        QTest::newRow("link handed over") << Shared << QString() << Path([](RunningController &app, const QString &) {
            app.controller->dock()->addNewItem(QUrl(QStringLiteral("https://example.org/page")), QStringLiteral("Page"));
        }) << once;
        QTest::newRow("task from another program") << Own << QString() << Path([](RunningController &app, const QString &) {
            app.controller->dock()->addItemByOSService(QStringLiteral("Service"), QString(), Shared, 0, false);
        }) << once;
        QTest::newRow("checkbox") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.taskView()->toggleCompletedForIndex(QStringLiteral("S1"));
        }) << once;
        QTest::newRow("F2") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.controller->dock()->edit();
        }) << once;
        QTest::newRow("own task dragged onto its library row") << Own << "O1" << Path([](RunningController &app, const QString &) {
            app.taskView()->dropMultiSelectionUIDsOnMap(1, 1, QStringLiteral("1"), {QStringLiteral("O1")}, Shared, 1);
        }) << QStringList();
        // The opposite direction: taking S1 out of the share would change the share as well, so it
        // must keep its project.
        QTest::newRow("its task dragged onto an own library row") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.taskView()->dropMultiSelectionUIDsOnMap(1, 1, QStringLiteral("1"), {QStringLiteral("S1")}, Own, 1);
        }) << QStringList();
        QTest::newRow("convert to project") << Shared << "S1" << Path([](RunningController &app, const QString &) {
            app.controller->convertItemToProject(QStringLiteral("S1"));
        }) << once;
    }

    void nothingEntersOrChangesAReadOnlyShare()
    {
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        QFETCH(Path, path);
        QFETCH(QStringList, said);
        m_app.showList(shown, 3, 4);
        // One m_app serves all rows, so the selection of the row before has to be cleared by hand.
        if (selected.isEmpty())
            m_app.taskView()->clearSelection();
        else
            m_app.select({selected});
        // Created once list and selection are in place, so that the titles compared at the end
        // come from the path alone.
        FakeDialogPresenter dialogs;
        // A question before the refusal would be answered yes.
        dialogs.answers << DialogPresenter::Confirm;
        path(m_app, m_folder.path());
        // The two tasks are S1 and O1 from init(). A third means a copy got in; a lower count
        // means one was lost.
        QCOMPARE(taskCount(), 2);
        QCOMPARE(storedTaskValue(QStringLiteral("S1"), QStringLiteral("aiprojects_uid")), Shared);
        QCOMPARE(storedTaskValue(QStringLiteral("O1"), QStringLiteral("aiprojects_uid")), Own);
        // coalesce turns a null date into empty text, so an untouched task compares equal to the
        // empty string.
        QCOMPARE(storedTaskValue(QStringLiteral("S1"), QStringLiteral("coalesce(completed_dt, '')")), QString());
        QCOMPARE(SyncRows::changeLog(), QStringList());
        QCOMPARE(SyncRows::dispatch().size(), 0);
        // Questions and messages are joined into one list. A question followed by a refusal gives
        // two entries and fails against the single expected one, as does a refusal said twice.
        QCOMPARE(dialogs.askedTitles + dialogs.messageHeadings, said);
    }

    // A copy in the member's own project is stored and logged as before.
    void ownProjectTakesTheCopy()
    {
        // The counterpart to the refusals: it shows that the same checks do notice a stored task,
        // so the rows above don't pass merely because nothing works in this setup.
        m_app.showList(Own, 3, 4);
        m_app.select({QStringLiteral("O1")});
        FakeDialogPresenter dialogs;
        QVERIFY(m_app.controller->duplicate(false));
        QCOMPARE(taskCount(), 3);
        // One new task, one entry: the log was emptied in init().
        QCOMPARE(SyncRows::changeLog().size(), 1);
        QCOMPARE(dialogs.askedTitles + dialogs.messageHeadings, QStringList());
    }

private:
    // Declared before m_app and therefore destroyed after it, so dropped files outlive the program
    // objects that may refer to them.
    QTemporaryDir m_folder;
    RunningController m_app;
};

// Builds the application object before the test object, which the widgets and the clipboard used
// here depend on.
QTEST_MAIN(TestReadOnlyShare)
#include "tst_readonlyshare.moc"
