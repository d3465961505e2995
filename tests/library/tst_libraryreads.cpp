// A library model made with its reads held, as the program's start makes
// them: the builds asked for while held come to one read on release, the
// project and context trees read on the reader's thread, and the rows that
// come in are those a build on this thread makes; a build asked for in the
// meantime wins, and a write in the meantime has the tree read again. Once
// its counts came from the counter's worker, a rebuild counts there too.
#include "libraryfixture.h"
#include "backgroundreader.h"
#include "projectlistmodel.h"
#include "sqlrunner.h"
#include "statementcounter.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <memory>

using namespace LibraryFixture;

namespace {
constexpr int Level = 3;
constexpr int ReadTimeoutMs = 10000;

// Nested projects (one collapsed below), a paused, a completed, a shared
// and a deleted one; nested contexts; tasks for the sub-row marks.
bool addLibrary()
{
    return addProject("pa", "Alpha") && addProject("pa1", "Alpha One", "pa") && addProject("pa2", "Alpha Two", "pa1")
           && addProject("pb", "Beta", QString(), 1) && addProject("pc", "Gamma", QString(), 3)
           && addProject("ps", "Shared", QString(), 0, "owner") && addProject("pd", "Dropped")
           && run(QStringLiteral("update aiprojects set deleted_flag=1 where uid='pd'"))
           && run(QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype) values ('m1', 'pa', 'OWNER')"))
           && addContext("ch", "Home") && addContext("cw", "Work") && addContext("co", "Office", "cw")
           && addTask({"t1", "pa"}) && addTask({"t2", "pa2"});
}

// How the program's settings shape a tree before its first read.
struct Shape
{
    int modelType = ProjectListModel::ProjectModelType;
    int sortOrder = 1;
    bool showPaused = true;
    bool showCompleted = true;
    QStringList collapsed;
};

void applyShape(ProjectListModel &model, const Shape &shape)
{
    model.setSortOrder(shape.sortOrder);
    model.setContextSortOrder(shape.sortOrder);
    model.setProjectFilterFlags(shape.showPaused, true, shape.showCompleted);
    if (shape.modelType == ProjectListModel::ContextModelType)
        model.setCollapsedContextUIDList(shape.collapsed, true);
    else
        model.setCollapsedProjectUIDList(shape.collapsed, true);
}

std::unique_ptr<ProjectListModel> modelOf(const Shape &shape, ProjectListModel::Reading reading,
                                          ProjectListModel::Counting counting = ProjectListModel::Counting::OnRelease)
{
    auto model = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, Level,
                                                    shape.modelType, nullptr, counting, reading);
    applyShape(*model, shape);
    return model;
}

// Every row with every value it holds, in row order.
QStringList everyValue(const ProjectListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < ProjectListModel::ColumnCount; ++column)
            values << model.index(row, column).data(Qt::EditRole).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList builtHere(const Shape &shape)
{
    return everyValue(*modelOf(shape, ProjectListModel::Reading::AtOnce));
}

QStringList countedHere(const Shape &shape)
{
    return everyValue(*modelOf(shape, ProjectListModel::Reading::AtOnce, ProjectListModel::Counting::WithRows));
}

// The statements one rebuild of a model of this shape runs here without its counts.
int rowStatements(const Shape &shape)
{
    const auto model = modelOf(shape, ProjectListModel::Reading::AtOnce);
    const StatementCounter counter;
    model->reloadProjects();
    return counter.onApplicationThread();
}

bool write(const QString &sql)
{
    return SqlRunner::exec(TestDatabase::master(), SqlStatement(sql));
}
} // namespace

Q_DECLARE_METATYPE(Shape)

class TestLibraryReads : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { TestDatabase::closeMaster(); }

    void heldReadsComeToOneReadOfTheRowsBuiltHere_data();
    void heldReadsComeToOneReadOfTheRowsBuiltHere();
    void aBuildAskedForMeanwhileWins();
    void aWriteMeanwhileHasTheTreeReadAgain();
    void aRebuildAfterTheCountsCountsOnTheWorker_data();
    void aRebuildAfterTheCountsCountsOnTheWorker();
};

void TestLibraryReads::heldReadsComeToOneReadOfTheRowsBuiltHere_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("onTheReader");
    Shape byName;
    Shape handOrdered = byName;
    handOrdered.sortOrder = 0;
    Shape filtered = byName;
    filtered.showPaused = false;
    filtered.showCompleted = false;
    filtered.collapsed = QStringList{QStringLiteral("pa1")};
    Shape contexts;
    contexts.modelType = ProjectListModel::ContextModelType;
    contexts.sortOrder = 6;
    contexts.collapsed = QStringList{QStringLiteral("cw")};
    Shape focus;
    focus.modelType = ProjectListModel::FocusModelType;
    const QList<std::tuple<const char *, Shape, bool>> shapes = {
        {"projects by name", byName, true},
        {"projects in the hand-made order", handOrdered, true},
        {"projects filtered, one collapsed", filtered, true},
        {"contexts, one collapsed", contexts, true},
        {"focus lists, read here", focus, false},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &shape : shapes)
            QTest::addRow("%s: %s", backend, std::get<0>(shape))
                << QString::fromLatin1(backend) << std::get<1>(shape) << std::get<2>(shape);
    }
}

void TestLibraryReads::heldReadsComeToOneReadOfTheRowsBuiltHere()
{
    QFETCH(QString, backend);
    QFETCH(Shape, shape);
    QFETCH(bool, onTheReader);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    const QStringList expected = builtHere(shape);
    QVERIFY(!expected.isEmpty());

    BackgroundReader reader(TestDatabase::master().connectionName());
    const StatementCounter whileHeld;
    const auto held = modelOf(shape, ProjectListModel::Reading::OnRelease);
    // Made and shaped (each setting asks for a build), it read nothing.
    QCOMPARE(whileHeld.count(), 0);
    QCOMPARE(held->rowCount(), 0);
    QVERIFY(held->isAwaitingRows());

    QSignalSpy reset(held.get(), &QAbstractItemModel::modelReset);
    const StatementCounter released;
    held->releaseReads(reader);
    QCOMPARE(held->isAwaitingRows(), onTheReader);
    QTRY_VERIFY_WITH_TIMEOUT(!held->isAwaitingRows(), ReadTimeoutMs);
    QCOMPARE(everyValue(*held), expected);
    QCOMPARE(reset.count(), 1);
    if (onTheReader) {
        QVERIFY(released.count() > 0);
        QCOMPARE(released.onApplicationThread(), 0);
    }
}

// A tree read again here while the reader reads it: the reader's answer is
// for a build that no longer shows, and is dropped.
void TestLibraryReads::aBuildAskedForMeanwhileWins()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    Shape shape;
    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto held = modelOf(shape, ProjectListModel::Reading::OnRelease);
    held->releaseReads(reader);
    // The reader has answered; the answer waits for this thread's events.
    QThread::msleep(300);
    shape.showPaused = false;
    applyShape(*held, shape);
    held->reloadProjects();
    const QStringList rereadHere = everyValue(*held);
    QCOMPARE(rereadHere, builtHere(shape));
    QVERIFY(rereadHere != builtHere(Shape()));
    QSignalSpy reset(held.get(), &QAbstractItemModel::modelReset);
    QTest::qWait(200);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(everyValue(*held), rereadHere);
    QVERIFY(!held->isAwaitingRows());
}

// The program writes while the reader's answer is on its way: the tree is
// read again and shows the write.
void TestLibraryReads::aWriteMeanwhileHasTheTreeReadAgain()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    const Shape shape;
    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto held = modelOf(shape, ProjectListModel::Reading::OnRelease);
    held->releaseReads(reader);
    QThread::msleep(300);
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("insert into aiprojects (uid, name, category, flagged, status) "
                                                        "values ('pn', 'New', 0, 0, 0)"))));
    QTRY_VERIFY_WITH_TIMEOUT(!held->isAwaitingRows(), ReadTimeoutMs);
    const QStringList expected = builtHere(shape);
    QVERIFY(expected.join(QLatin1Char('\n')).contains(QLatin1String("|pn|")));
    QCOMPARE(everyValue(*held), expected);
}

void TestLibraryReads::aRebuildAfterTheCountsCountsOnTheWorker_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Shape>("before");
    QTest::addColumn<Shape>("after");
    QTest::addColumn<bool>("writeMeanwhile");
    Shape byName;
    Shape byStatus = byName;
    byStatus.sortOrder = 2;
    Shape filtered = byName;
    filtered.showPaused = false;
    filtered.collapsed = QStringList{QStringLiteral("pa")};
    Shape contexts;
    contexts.modelType = ProjectListModel::ContextModelType;
    contexts.sortOrder = 6;
    Shape contextsByName = contexts;
    contextsByName.sortOrder = 1;
    Shape focus;
    focus.modelType = ProjectListModel::FocusModelType;
    const QList<std::tuple<const char *, Shape, Shape>> changes = {
        {"projects sorted by status", byName, byStatus},
        {"projects filtered, one collapsed", byName, filtered},
        {"contexts sorted by name", contexts, contextsByName},
        {"focus lists read again", focus, focus},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &change : changes) {
            for (bool writeMeanwhile : {false, true})
                QTest::addRow("%s: %s%s", backend, std::get<0>(change), writeMeanwhile ? ", a write meanwhile" : "")
                    << QString::fromLatin1(backend) << std::get<1>(change) << std::get<2>(change) << writeMeanwhile;
        }
    }
}

// The rebuild's rows come at once, with the counts they had; the worker's
// counts follow: those of the tasks stored when they come in.
void TestLibraryReads::aRebuildAfterTheCountsCountsOnTheWorker()
{
    QFETCH(QString, backend);
    QFETCH(Shape, before);
    QFETCH(Shape, after);
    QFETCH(bool, writeMeanwhile);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    QVERIFY(addTask({"t3", "pb"}) && addTask({"t4", "ps"}) && addTask({"t5", "pc", true}));
    QVERIFY(addLink("x1", "t1", "cw"));
    const auto model = modelOf(before, ProjectListModel::Reading::AtOnce);
    model->releaseCounts();
    QTRY_COMPARE_WITH_TIMEOUT(everyValue(*model), countedHere(before), ReadTimeoutMs);
    applyShape(*model, after);
    QTRY_COMPARE_WITH_TIMEOUT(everyValue(*model), countedHere(after), ReadTimeoutMs);
    const int rowsOnly = rowStatements(after);

    const StatementCounter rebuild;
    model->reloadProjects();
    QCOMPARE(rebuild.onApplicationThread(), rowsOnly);
    QCOMPARE(everyValue(*model), countedHere(after));
    if (writeMeanwhile) {
        QVERIFY(write(QStringLiteral("update aiitems set aiprojects_uid='pa1' where uid in ('t1', 't3', 't4')")));
        QVERIFY(write(QStringLiteral("update aiitemcontext set contextuid='ch' where uid='x1'")));
        QVERIFY(write(QStringLiteral("update aiitems set completed_dt=null where uid='t5'")));
    }
    const QStringList expected = countedHere(after);
    // The write changes counts of the rows on show, which still show those from before it.
    QVERIFY(!writeMeanwhile || everyValue(*model) != expected);
    QTRY_COMPARE_WITH_TIMEOUT(everyValue(*model), expected, ReadTimeoutMs);
}

QUORVANE_TEST_MAIN(TestLibraryReads)
#include "tst_libraryreads.moc"
