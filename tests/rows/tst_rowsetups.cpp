#include "rows/rowsetups.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
RowSetup setupOfStyle(int mapStyle)
{
    RowSetup setup;
    setup.componentPath = QStringLiteral("qrc:/QMLUI/Map/ItemViewTree.qml");
    setup.mapStyle = mapStyle;
    return setup;
}

constexpr int ListStyle = 2;
constexpr int DashboardStyle = 3;
constexpr int MapStyle = 0;
} // namespace

// The generations the kinds of row scenes carry: a setup's scenes fit only
// rows of that setup, whether they were made for it while it was on show or
// ahead of it.
class TestRowSetups : public QObject
{
    Q_OBJECT

private slots:
    // Scenes made ahead for a setup not shown yet fit its rows once it is
    // adopted: it takes the generation they were made for, and its rows may
    // take those spares (a List change).
    void aSetupKnownAheadKeepsItsGenerationWhenAdopted()
    {
        RowSetups setups;
        setups.adopt(setupOfStyle(ListStyle));
        const quint64 list = setups.generation();
        const quint64 ahead = setups.generationOf(setupOfStyle(DashboardStyle));
        QVERIFY(ahead != list);
        QCOMPARE(setups.generation(), list);
        QCOMPARE(setups.current(), setupOfStyle(ListStyle));
        QCOMPARE(setups.generationOf(setupOfStyle(DashboardStyle)), ahead);

        QCOMPARE(setups.adopt(setupOfStyle(DashboardStyle)), RowSetups::Change::List);
        QCOMPARE(setups.generation(), ahead);
        QCOMPARE(setups.adopt(setupOfStyle(ListStyle)), RowSetups::Change::List);
        QCOMPARE(setups.generation(), list);
    }

    // The setup on show, or one met before, answers its own generation; a
    // setup never met gets one no other setup has.
    void everySetupHasAGenerationOfItsOwn()
    {
        RowSetups setups;
        setups.adopt(setupOfStyle(ListStyle));
        const quint64 list = setups.generation();
        QCOMPARE(setups.generationOf(setupOfStyle(ListStyle)), list);
        setups.adopt(setupOfStyle(MapStyle));
        const quint64 map = setups.generation();
        QCOMPARE(setups.generationOf(setupOfStyle(ListStyle)), list);
        const quint64 dashboard = setups.generationOf(setupOfStyle(DashboardStyle));
        QCOMPARE(QSet<quint64>({list, map, dashboard}).size(), 3);
        QCOMPARE(setups.generation(), map);
    }
};

QUORVANE_TEST_MAIN(TestRowSetups)
#include "tst_rowsetups.moc"
