#include "actionmodel.h"
#include "partscene.h"
#include "reserveduids.h"
#include "scopebar.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
// The scope bar's field and the search field, recording what the bar asks of them.
const QByteArray Fields = R"(
    Item {
        objectName: "scopeFieldFrame"
        function setCurrentScopeFilter(selector, index) { parent.parent.record("scope " + selector + " " + index) }
        function reloadSelectionOptions() { parent.parent.record("reloadSelectionOptions") }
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
        QCOMPARE(m_bar->currentViewContextNameList(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("None"), QStringLiteral("Home")}));
        QCOMPARE(m_bar->projectFilterUID(0), QString(ReservedUID::DisplayAll));
        QCOMPARE(m_bar->projectFilterUID(1), QStringLiteral("P-MAP"));
        QCOMPARE(m_bar->contextFilterUID(1), QString(ReservedUID::DisplayNoContext));
        QCOMPARE(m_bar->contextFilterUID(2), QStringLiteral("C-HOME"));
        QCOMPARE(m_bar->scopePickerList().size(), 2);
        m_bar->setCurrentFilterSelector(1);
        QCOMPARE(m_bar->scopePickerList().size(), 3);
    }

    // A choice is read once the click has returned; one that names no
    // entry is not read at all.
    void choice()
    {
        m_bar->currentViewProjectNameList();
        m_bar->currentViewContextNameList();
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

private:
    std::unique_ptr<PartScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<ScopeBar> m_bar;
    int m_reloads = 0;
};

QUORVANE_TEST_MAIN(TestScopeBarChoice)
#include "tst_scopebarchoice.moc"
