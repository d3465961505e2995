#include "actionmodel.h"
#include "partscene.h"
#include "reserveduids.h"
#include "scopebar.h"
#include "sqlrunner.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "userbounds.h"

#include <QtTest>

namespace {
constexpr int LongListTasks = 20000;
constexpr int LongListContexts = 50;
// Of the long list's tasks, each this many-th is linked to a context.
constexpr int LinkedEvery = 4;

// A project of many tasks, some of them linked to one of many contexts.
bool buildLongList(QSqlDatabase db)
{
    ScopedTransaction transaction(db);
    bool ok = TaskFixture::insertProject(db, QStringLiteral("P-LONG"), QStringLiteral("Long project"));
    for (int i = 0; i < LongListContexts && ok; ++i)
        ok = TaskFixture::insertContext(db, QStringLiteral("C-LONG-%1").arg(i), QStringLiteral("Place %1").arg(i));
    for (int i = 0; i < LongListTasks && ok; ++i) {
        const QString uid = QStringLiteral("LONG-%1").arg(i);
        ok = TaskFixture::insertTask(db, TaskFixture::task(qPrintable(uid), "P-LONG", "", qPrintable(uid)))
            && (i % LinkedEvery != 0
                || TaskFixture::linkContext(db, uid, QStringLiteral("C-LONG-%1").arg(i / LinkedEvery % LongListContexts)));
    }
    return ok && transaction.commit();
}

// The scope bar's field and the search field, recording what the bar asks of them.
const QByteArray Fields = R"(
    Item {
        objectName: "scopeFieldFrame"
        function setCurrentScopeFilter(selector, index) { parent.parent.record("scope " + selector + " " + index) }
        function reloadSelectionOptions() { parent.parent.record("reloadSelectionOptions") }
        function showNames(names) { parent.parent.record("names " + names.join("|")) }
    }
    Item {
        objectName: "searchFieldInput"
        property string text: ""
        function activate() { parent.parent.record("activate search") }
    }
)";
} // namespace

// The scope bar alone over a real task model of a real SQLite file and the
// stand-in scene: the names it offers, the choice the next read takes and
// the bar's state after a rebuild.
class TestScopeBarChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        m_scene = std::make_unique<PartScene>(Fields);
        m_model = TaskViewFixture::nextSteps().build(TestDatabase::master());
        m_reloads = 0;
        m_bar = std::make_unique<ScopeBar>(m_scene->access, [this] { return m_model.get(); }, [this] { ++m_reloads; });
    }

    void cleanup()
    {
        m_bar.reset();
        m_model.reset();
        m_scene.reset();
    }

    // The names of the shown tasks' projects and contexts, after "All" (and "None").
    void names()
    {
        QCOMPARE(m_bar->currentViewProjectNameList(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("Map project")}));
        QVERIFY(readContextNames());
        QCOMPARE(m_scene->calls(), QStringList{QStringLiteral("names All|None|Home")});
        QCOMPARE(m_bar->projectFilterUID(0), QString(ReservedUID::DisplayAll));
        QCOMPARE(m_bar->projectFilterUID(1), QStringLiteral("P-MAP"));
        QCOMPARE(m_bar->contextFilterUID(1), QString(ReservedUID::DisplayNoContext));
        QCOMPARE(m_bar->contextFilterUID(2), QStringLiteral("C-HOME"));
        QCOMPARE(m_bar->scopePickerList().size(), 2);
        m_bar->setCurrentFilterSelector(1);
        QCOMPARE(m_bar->scopePickerList().size(), 3);
    }

    // The contexts are read on the worker: the scene has "All" and "None"
    // at once, and the others once the read is in, with the choice the
    // rebuild of the bar restores among them.
    void contextsAreReadOffTheGuiThread()
    {
        ViewCase view = TaskViewFixture::nextSteps();
        view.scopeContext = QStringLiteral("C-HOME");
        m_model = view.build(TestDatabase::master());
        m_bar->setCurrentFilterSelector(1);
        const StatementCounter counts;
        QCOMPARE(m_bar->currentViewContextNameList(), (QStringList{QStringLiteral("All"), QStringLiteral("None")}));
        QVERIFY(m_bar->isReadingContexts());
        // As the scene's bar asks when it is rebuilt with Contexts chosen.
        m_bar->initScopeBar();
        QCOMPARE(m_scene->calls(), (QStringList{QStringLiteral("reloadSelectionOptions"), QStringLiteral("scope 1 -1")}));
        QTRY_VERIFY(!m_bar->isReadingContexts());
        QCOMPARE(m_scene->calls().mid(2),
                 (QStringList{QStringLiteral("names All|None|Home"), QStringLiteral("scope 1 2")}));
        QCOMPARE(m_bar->contextFilterUID(2), QStringLiteral("C-HOME"));
        QCOMPARE(counts.onApplicationThread(), 0);
        QVERIFY(counts.count() > 0);
    }

    // A later ask supersedes a read still running: the scene gets the
    // answer of the last ask alone, with what was stored before it.
    void aLaterAskSupersedesAnEarlierRead_data()
    {
        QTest::addColumn<bool>("projectsBetween");
        QTest::newRow("contexts twice") << false;
        QTest::newRow("projects between") << true;
    }

    void aLaterAskSupersedesAnEarlierRead()
    {
        QFETCH(bool, projectsBetween);
        QSqlDatabase db = TestDatabase::master();
        m_bar->currentViewContextNameList();
        if (projectsBetween)
            m_bar->currentViewProjectNameList();
        QVERIFY(TaskFixture::insertContext(db, QStringLiteral("C-WORK"), QStringLiteral("Work")));
        QVERIFY(TaskFixture::linkContext(db, QStringLiteral("T1"), QStringLiteral("C-WORK")));
        m_bar->currentViewContextNameList();
        QTRY_VERIFY(!m_bar->isReadingContexts());
        const bool unlinked =
            TaskFixture::exec(db, QStringLiteral("delete from aiitemcontext where contextuid='C-WORK'"))
            && TaskFixture::exec(db, QStringLiteral("delete from aicontexts where uid='C-WORK'"));
        // The first read's answer came before the last's, in the order asked.
        const QStringList names = m_scene->calls();
        QCOMPARE(names.size(), 1);
        QVERIFY2(names.first().split(QLatin1Char('|')).contains(QStringLiteral("Work")), qPrintable(names.first()));
        QVERIFY(unlinked);
    }

    // A choice is read once the click has returned; one that names no
    // entry is not read at all.
    void choice()
    {
        m_bar->currentViewProjectNameList();
        QVERIFY(readContextNames());
        m_bar->filterContextByNameList(7);
        m_bar->filterContextByNameList(2);
        QCOMPARE(m_reloads, 0);
        QTRY_COMPARE(m_reloads, 1);
        QCOMPARE(m_bar->currentFilterSelector(), 1);
        QCOMPARE(m_bar->currentFilterIndex(), 2);

        // The scope picker chooses among the names of the selector in force.
        m_bar->scopePickerSelectionChanged(1);
        QTRY_COMPARE(m_reloads, 2);
        QCOMPARE(m_bar->currentFilterSelector(), 1);
        QCOMPARE(m_bar->currentFilterIndex(), 1);
    }

    // After a rebuild the bar shows the entry and the search the list was read with.
    void restoredAfterARebuild()
    {
        ViewCase view = TaskViewFixture::nextSteps();
        view.scopeProject = QStringLiteral("P-MAP");
        view.search = QStringLiteral("Alpha");
        m_model = view.build(TestDatabase::master());
        // The names as the scene read them on the bar's reload.
        m_bar->currentViewProjectNameList();
        m_bar->initScopeBar();
        QCOMPARE(m_scene->calls(), (QStringList{QStringLiteral("reloadSelectionOptions"), QStringLiteral("scope 0 1"),
                                                QStringLiteral("activate search")}));
        QCOMPARE(m_bar->searchFieldText(), QStringLiteral("Alpha"));
        // A search the user emptied reads the list again.
        m_bar->resetSearch();
        QTRY_COMPARE(m_reloads, 1);
    }

    // Over a list of many tasks neither the click on Contexts nor the
    // answer holds the GUI thread for a turn a user notices, counted on the
    // thread's own clock: the rows' contexts are read on the worker.
    void manyTasksAnswerWithoutALongTurn()
    {
        QVERIFY(buildLongList(TestDatabase::master()));
        m_model = TaskViewFixture::project(QStringLiteral("P-LONG")).build(TestDatabase::master());
        QCOMPARE(m_model->getUIDListForModel().size(), LongListTasks);
        m_bar->setCurrentFilterSelector(1);
        const StatementCounter counts;
        ThreadClock click;
        click.start();
        m_bar->currentViewContextNameList();
        const double clickMs = click.msElapsed();
        ThreadClock answer;
        answer.start();
        QVERIFY(QTest::qWaitFor([this] { return !m_bar->isReadingContexts(); }));
        const double answerMs = answer.msElapsed();
        qInfo("the click %.1f ms, the answer %.1f ms of the GUI thread", clickMs, answerMs);
        QCOMPARE(m_bar->scopePickerList().size(), 2 + LongListContexts);
        QCOMPARE(counts.onApplicationThread(), 0);
        QVERIFY2(clickMs < UserBounds::TurnWithRoomMs, qPrintable(QString::number(clickMs)));
        QVERIFY2(answerMs < UserBounds::TurnWithRoomMs, qPrintable(QString::number(answerMs)));
    }

private:
    // The contexts' names asked for, as the scene asks, and their read waited for.
    bool readContextNames()
    {
        m_bar->currentViewContextNameList();
        return QTest::qWaitFor([this] { return !m_bar->isReadingContexts(); });
    }

    std::unique_ptr<PartScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<ScopeBar> m_bar;
    int m_reloads = 0;
};

QUORVANE_TEST_MAIN(TestScopeBarChoice)
#include "tst_scopebarchoice.moc"
