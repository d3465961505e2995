/*
 * Exports a project tree to a template file and imports it again, checking the databases through
 * SQL before and after. addTemplateSource fills an SQLite master with projects and tasks, and
 * exportRoot writes the tree below "root" to a newly named file. A test then reads that file over
 * a connection of its own, or opens another master and imports it there, so that the rows counted
 * come from the import. The failure cases check that a refused call leaves the master or the
 * existing file as it was. m_files holds the files of all test functions and goes with the test
 * object.
 */
#include "dbhandler.h"
#include "libraryfixture.h"
#include "testenvironment.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

using namespace LibraryFixture;

namespace {
// Project "root" (with "Root's") holding "sub" holding "subsub"; a deleted
// sub-project; tasks with a subtask, a deleted task and a task whose parent
// is in another project.
bool addTemplateSource()
{
    // The chain stops at the first statement that fails and gives false to the caller's QVERIFY.
    // Parents go in before their children. t1a carries protection level 2 and the parent t1 of its
    // own project, while t3 lies in "subsub" and names t1 in "root" as its parent, which is the
    // pair the import has to part.
    return addProject("root", "Root's") && addProject("sub", "Sub", "root") && addProject("subsub", "Sub sub", "sub")
           && addProject("gone", "Gone", "root") && run("update aiprojects set deleted_flag=1 where uid='gone'")
           && addProject("other", "Other") && addTask({"t1", "root"}) && addTask({"t1a", "root", false, 0, 2, "t1"})
           && addTask({"t2", "sub", true}) && addTask({"t3", "subsub", false, 0, QVariant(), "t1"})
           && addTask({"dead", "sub", false, 1}) && addTask({"elsewhere", "other"})
           && run("update aiitems set name='Ann''s task', start_dt='' where uid='t1'")
           && run("update aiitems set review_dt='2024-02-03 10:00:00 +0000' where uid='t1a'");
}

// Gives the first column of each row as text. A database that does not open or a query that fails
// has no rows to step through, so the list comes back empty and the caller's comparison shows it.
QStringList fileColumn(const QString &path, const QString &sql)
{
    QStringList values;
    {
        // The inner block ends the life of the query and the database handle before removeDatabase
        // is called, since Qt warns about a connection that is still in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "INSPECT");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(sql);
        while (query.next())
            values << query.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("INSPECT");
    return values;
}

QString uidOfTask(const QString &name, const QString &exceptUID)
{
    return value("select uid from aiitems where name=? and uid<>? order by id desc", {name, exceptUID}).toString();
}
} // namespace

class TestProjectTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheProjectTreeAndLiveTasks();
    void importTwiceGivesTwoIndependentCopies_data();
    void importTwiceGivesTwoIndependentCopies();
    void fileUrlReadsTheSameFile();
    void brokenTemplatesChangeNothing_data();
    void brokenTemplatesChangeNothing();
    void exportToAnExistingFileFails();
    void exportOfAnUnknownProjectFails();

private:
    QString exportRoot();
    QTemporaryDir m_files;
};

void TestProjectTemplates::init()
{
    // Settings outlive a test function, so what an earlier one stored is dropped first.
    QSettings().clear();
}

void TestProjectTemplates::cleanup()
{
    // Runs after a failed test too, so the next one can open its own master.
    TestDatabase::closeMaster();
}

// Gives the path of the new file, or an empty string when the export fails, which callers check
// first. Each call takes a new UUID as the name, because an export to an existing file is refused.
QString TestProjectTemplates::exportRoot()
{
    const QString path = m_files.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".qvt");
    return DBHandler().exportProjectToTemplateFile(nullptr, "root", path) ? path : QString();
}

void TestProjectTemplates::exportWritesTheProjectTreeAndLiveTasks()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addTemplateSource());
    // Counted once the source rows are in, so the later comparison shows that the export itself
    // logs nothing.
    const int logRows = changeLog().size();
    const QString path = exportRoot();
    QVERIFY(!path.isEmpty());

    // Joining with a null gives null in SQL, so coalesce makes a null parent readable: "root<"
    // proves that the root's parent is an empty string. "gone" is missing as deleted, "other"
    // because it is not below the root.
    QCOMPARE(fileColumn(path, "select uid || '<' || coalesce(super_uid, 'null') from aiprojects order by uid"),
             QStringList({"root<", "sub<root", "subsub<sub"}));
    QCOMPARE(fileColumn(path, "select name from aiprojects where uid='root'"), QStringList({"Root's"}));
    // Deleted tasks stay out of the template.
    QCOMPARE(fileColumn(path, "select uid from aiitems order by uid"), QStringList({"t1", "t1a", "t2", "t3"}));
    QCOMPARE(fileColumn(path, "select name from aiitems where uid='t1'"), QStringList({"Ann's task"}));
    QCOMPARE(fileColumn(path, "select value from aiconfig where ckey='database.tables.version'"), QStringList({"5"}));
    QCOMPARE(fileColumn(path, "select count(*) from aisynclog"), QStringList({"0"}));
    QCOMPARE(changeLog().size(), logRows);
    QVERIFY(!QSqlDatabase::contains("EXPORTPROJECT"));
}

void TestProjectTemplates::importTwiceGivesTwoIndependentCopies_data()
{
    TestDatabase::addBackendRows();
}

void TestProjectTemplates::importTwiceGivesTwoIndependentCopies()
{
    // The source is exported from SQLite in each row; the backend only takes the import.
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addTemplateSource());
    const QString path = exportRoot();
    QVERIFY(!path.isEmpty());
    QVERIFY(TestDatabase::openFreshMaster(backend));

    // created_dt is compared in whole seconds: a row made at 10:00:05.9 reads 10:00:05, which
    // would lie before an unrounded start time. Two seconds of slack cover that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
    QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
    QVERIFY(!QSqlDatabase::contains("IMPORT"));

    const QStringList roots = column("select uid from aiprojects where name='Root''s' order by id");
    QCOMPARE(roots.size(), 2);
    // Neither copy may keep the uid of the template, or the second import would collide with the
    // first.
    QVERIFY(roots.at(0) != roots.at(1) && !roots.contains("root"));
    for (const QString &root : roots) {
        QVERIFY(value("select super_uid from aiprojects where uid=?", {root}).toString().isEmpty());
        const QString sub = value("select uid from aiprojects where super_uid=?", {root}).toString();
        QCOMPARE(value("select name from aiprojects where uid=?", {sub}).toString(), QStringLiteral("Sub"));
        QCOMPARE(value("select name from aiprojects where super_uid=?", {sub}).toString(), QStringLiteral("Sub sub"));
        // Tasks point to their new project and parent task.
        const QString t1 = value("select uid from aiitems where aiprojects_uid=? and name='Ann''s task'", {root}).toString();
        QVERIFY(!t1.isEmpty() && t1 != "t1");
        QCOMPARE(value("select super_uid from aiitems where aiprojects_uid=? and name='Task t1a'", {root}).toString(), t1);
        // The empty start date of t1 arrives as null, while the filled review date of t1a keeps
        // its text and offset.
        QVERIFY(value("select start_dt from aiitems where uid=?", {t1}).isNull());
        QCOMPARE(value("select review_dt from aiitems where aiprojects_uid=? and name='Task t1a'", {root}).toString(),
                 QStringLiteral("2024-02-03 10:00:00 +0000"));
        QCOMPARE(value("select protectionlevel from aiitems where aiprojects_uid=? and name='Task t1a'", {root}).toInt(), 2);
    }
    // A parent task in another project of the template is not carried over.
    QCOMPARE(countRows("select count(*) from aiitems where name='Task t3' and super_uid=''"), 2);
    QCOMPARE(countRows("select count(*) from aiitems where name='Task t2' and completed_dt is not null"), 2);
    QCOMPARE(countRows("select count(*) from aiitems where deleted_flag is not null and deleted_flag <> 0"), 0);
    // created_dt is the time of the import, in UTC.
    const QString created = value("select min(created_dt) from aiitems").toString();
    QVERIFY(created.endsWith(" +0000"));
    // The first 19 characters are the date and time without " +0000". fromString reads them as
    // local time, and setTimeSpec then declares the same clock reading to be UTC without shifting
    // it.
    QDateTime createdUtc = QDateTime::fromString(created.left(19), "yyyy-MM-dd HH:mm:ss");
    createdUtc.setTimeSpec(Qt::UTC);
    QVERIFY(createdUtc >= before);
    // One log and one dispatch row per inserted project and task.
    QCOMPARE(countRows("select count(*) from aisynclog where changetype='INSERT'"), 2 * (3 + 4));
    // Each import inserts root, sub and subsub and the tasks t1, t1a, t2 and t3, so two imports
    // make 14 rows.
    QCOMPARE(countRows("select count(*) from aisyncdispatch"), 2 * (3 + 4));
}

void TestProjectTemplates::fileUrlReadsTheSameFile()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addTemplateSource());
    const QString path = exportRoot();
    // A second new master leaves the source rows behind, so the one root counted below was
    // imported.
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(DBHandler().importProjectFromTemplateFile(nullptr, QString(), QUrl::fromLocalFile(path).toString()));
    QCOMPARE(countRows("select count(*) from aiprojects where name='Root''s'"), 1);
}

void TestProjectTemplates::brokenTemplatesChangeNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("content");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        // The 23 bytes repeated 200 times make 4600, well beyond the 100 bytes of an SQLite
        // header, so the file is refused for its content and not for being short.
        QTest::addRow("%s not a database", backend) << QString::fromLatin1(backend)
                                                    << QByteArray("this is not a template\n").repeated(200);
        // Empty content stands for a file that is not there at all.
        QTest::addRow("%s no file", backend) << QString::fromLatin1(backend) << QByteArray();
    }
}

void TestProjectTemplates::brokenTemplatesChangeNothing()
{
    QFETCH(QString, backend);
    QFETCH(QByteArray, content);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const QString path = m_files.filePath("broken.qvt");
    // The rows share one directory and one name, so a file left by the row before would spoil the
    // case without a file.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Projects are compared with the count from before the import, so the check holds whatever a
    // new master contains.
    const int projects = countRows("select count(*) from aiprojects");
    QVERIFY(!DBHandler().importProjectFromTemplateFile(nullptr, QString(), path));
    QCOMPARE(countRows("select count(*) from aiprojects"), projects);
    QCOMPARE(countRows("select count(*) from aiitems"), 0);
    QVERIFY(changeLog().isEmpty());
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content); // the file is only read
    }
}

void TestProjectTemplates::exportToAnExistingFileFails()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addTemplateSource());
    const QString path = m_files.filePath("taken.qvt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    // Closing writes the bytes to disk before the export looks at the file.
    file.close();
    QVERIFY(!DBHandler().exportProjectToTemplateFile(nullptr, "root", path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
}

void TestProjectTemplates::exportOfAnUnknownProjectFails()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QString path = m_files.filePath("unknown.qvt");
    QVERIFY(!DBHandler().exportProjectToTemplateFile(nullptr, "no such project", path));
    // A refused export must not leave an empty or half-made file behind.
    QVERIFY(!QFile::exists(path));
}

QUORVANE_TEST_MAIN(TestProjectTemplates)
#include "tst_projecttemplates.moc"
