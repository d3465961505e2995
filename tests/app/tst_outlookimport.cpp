// The Outlook task import of the running main controller: without Outlook
// it says so and writes nothing; over an in-memory Outlook it makes one
// project per task folder with the folder's tasks.
#include "outlookstore.h"
#include "runningcontroller.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSqlQuery>
#include <QTextDocument>
#include <QtTest>

namespace {
// A count query yields one row even for an empty table, so 0 means empty and -1 means the query
// itself failed, for example on a missing table. The table name is joined into the SQL because a
// name cannot be a bound value.
int count(const QString &table)
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select count(*) from ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

// Looks a project up by name and parent uid together, so the same name under another parent does
// not match. The result is empty when there is no such project.
QString projectUid(const QString &name, const QString &parent)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiprojects where name = ? and coalesce(super_uid, '') = ?"));
    query.addBindValue(name);
    // Qt binds a null QString as SQL NULL, and a comparison with NULL matches no row, so a
    // top-level lookup has to pass an empty string that is not null.
    query.addBindValue(parent);
    query.exec();
    return query.next() ? query.value(0).toString() : QString();
}

// Text for a failure message: each project as its name, "<" and its parent's uid, such as
// "Garden<u1, Tasks<u1" for two projects under u1.
QString projectNames()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select name, super_uid from aiprojects"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString() + QLatin1Char('<') + query.value(1).toString();
    return names.join(QStringLiteral(", "));
}

// One stored task with its columns read as text, so the tests compare dates exactly as the
// database writes them. A NULL column reads as an empty string.
struct ImportedTask
{
    QString project;
    QString note;
    QString end;
    QString completed;
    // "1" for a rich-text note.
    QString richText;
};

// Finds a task by name alone, so the names in these tests have to be unique in the database.
// Without a match each member is empty.
ImportedTask task(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    // The columns stand in the order of the members of ImportedTask, because the return below
    // fills the struct by position.
    query.prepare(QStringLiteral("select aiprojects_uid, comment, end_dt, completed_dt, delegatedto from aiitems where name = ?"));
    query.addBindValue(name);
    query.exec();
    if (!query.next())
        return {};
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
            query.value(4).toString()};
}

// The subject doubles as the entry id, so tasks made here have distinct ids as long as their
// subjects differ.
OutlookTask outlookTask(const QString &subject)
{
    OutlookTask made;
    made.subject = subject;
    made.entryId = subject;
    return made;
}
} // namespace

class TestOutlookImport : public QObject
{
    Q_OBJECT

private:
    // One controller and one database serve all the test functions, so rows written by one remain
    // for those after it.
    RunningController m_running;

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_running.start());
        // The library is read once the window shows.
        QTRY_VERIFY(m_running.taskView()->projectModel());
    }

    void withoutOutlookTheImportSaysSoAndWritesNothing()
    {
        HeadingDialogPresenter dialogs;
        // Counts from before the import are the yardstick, since the started library may already
        // hold rows of its own.
        const int projects = count(QStringLiteral("aiprojects"));
        const int tasks = count(QStringLiteral("aiitems"));
        m_running.controller->importFromOutlookTasks();
        QCOMPARE(dialogs.messageHeadings, QStringList(QStringLiteral("Import Outlook Tasks")));
        QVERIFY(dialogs.messageTexts.constFirst().contains(QStringLiteral("Outlook is not available")));
        // The import stops at the message and does not go on to ask its question.
        QVERIFY(dialogs.headings.isEmpty());
        QCOMPARE(count(QStringLiteral("aiprojects")), projects);
        QCOMPARE(count(QStringLiteral("aiitems")), tasks);
    }

    void aCancelledQuestionWritesNothing()
    {
        InMemoryOutlookStore outlook;
        outlook.tasksFolder.name = QStringLiteral("Tasks");
        outlook.tasksFolder.entryId = QStringLiteral("root");
        OutlookStore::install(&outlook);
        HeadingDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Cancel;
        const int projects = count(QStringLiteral("aiprojects"));
        m_running.controller->importFromOutlookTasks();
        // Taken out before the checks: a failing QCOMPARE returns at once and would leave the
        // installed pointer aimed at a local that is gone.
        OutlookStore::install(nullptr);
        QCOMPARE(dialogs.headings, QStringList(QStringLiteral("Import Outlook Tasks")));
        QCOMPARE(count(QStringLiteral("aiprojects")), projects);
    }

    void eachTaskFolderBecomesAProjectWithItsTasks()
    {
        InMemoryOutlookStore outlook;
        outlook.tasksFolder.name = QStringLiteral("Tasks");
        outlook.tasksFolder.entryId = QStringLiteral("root");
        OutlookTask done = outlookTask(QStringLiteral("Renew the passport"));
        done.complete = true;
        // The task is complete, but no completion date is set; the start date given here is the
        // one expected back as the completion date below.
        done.startDate = QDateTime(QDate(2026, 2, 3), QTime(8, 0), Qt::UTC);
        done.dueDate = QDateTime(QDate(2026, 2, 28), QTime(17, 0), Qt::UTC);
        // The "<" and the line break would be lost or misread if the body were stored as HTML
        // without escaping.
        done.body = QStringLiteral("Photos < 6 months\nForm B");
        outlook.tasksFolder.tasks << done << outlookTask(QStringLiteral("Book the dentist"));
        OutlookFolder garden;
        garden.name = QStringLiteral("Garden");
        garden.entryId = QStringLiteral("garden");
        OutlookFolder empty;
        empty.name = QStringLiteral("Someday");
        empty.entryId = QStringLiteral("someday");
        garden.tasks << outlookTask(QStringLiteral("Cut the hedge"));
        // Both folders are filled before this line because the list takes them by value; a task
        // added to garden afterwards would not be in the list.
        outlook.tasksFolder.folders << garden << empty;
        OutlookStore::install(&outlook);
        HeadingDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Confirm;
        m_running.controller->importFromOutlookTasks();
        OutlookStore::install(nullptr);
        QVERIFY(dialogs.messageHeadings.isEmpty());

        // A project of the library's top level.
        const QString top = projectUid(QStringLiteral("Outlook Tasks Import"), QString(""));
        QVERIFY2(!top.isEmpty(), qPrintable(projectNames()));
        const QString tasks = projectUid(QStringLiteral("Tasks"), top);
        const QString gardenProject = projectUid(QStringLiteral("Garden"), top);
        QVERIFY(!tasks.isEmpty() && !gardenProject.isEmpty());
        // A folder without tasks gets its project too.
        QVERIFY(!projectUid(QStringLiteral("Someday"), top).isEmpty());

        const ImportedTask passport = task(QStringLiteral("Renew the passport"));
        QCOMPARE(passport.project, tasks);
        QCOMPARE(passport.end, QStringLiteral("2026-02-28 17:00:00 +0000"));
        QCOMPARE(passport.completed, QStringLiteral("2026-02-03 08:00:00 +0000"));
        // The plain body becomes a rich-text note that shows it as it was.
        QCOMPARE(passport.richText, QStringLiteral("1"));
        QTextDocument note;
        // The note is compared by the text a reader sees, not by its markup, so the HTML may be
        // written differently as long as it shows the same.
        note.setHtml(passport.note);
        QCOMPARE(note.toPlainText(), QStringLiteral("Photos < 6 months\nForm B"));
        const ImportedTask dentist = task(QStringLiteral("Book the dentist"));
        QCOMPARE(dentist.project, tasks);
        // A task that was not found would have empty dates as well; the project comparison above
        // is what proves that this one was stored.
        QVERIFY(dentist.completed.isEmpty() && dentist.end.isEmpty());
        QCOMPARE(task(QStringLiteral("Cut the hedge")).project, gardenProject);
        // The new projects are shown.
        QTRY_COMPARE(m_running.controller->dock()->actionModel()->selectedProjectUID(), top);
    }
};

QUORVANE_TEST_MAIN(TestOutlookImport)
#include "tst_outlookimport.moc"
