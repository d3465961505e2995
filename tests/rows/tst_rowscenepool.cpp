#include "rows/rowscenepool.h"
#include "rowwindow.h"
#include "testenvironment.h"

#include <QPointer>
#include <QtTest>
#include <memory>

namespace {
// A pool over real row scenes; every bind is written down as "record" or
// "record again" (a scene bound once more to its own record).
struct PoolFixture
{
    PoolFixture()
        : pool(RowScenePool::Scenes{
              [this](quint64) { return window.makeRow(); },
              [this](int record) { return kinds.value(record, 1); },
              [this](QQuickItem *scene, int record, bool fresh) {
                  scene->setProperty("uid", QString::number(record));
                  scene->setVisible(true);
                  binds << (fresh ? QString::number(record) : QStringLiteral("%1 again").arg(record));
              },
              [](const QQuickItem *scene) { return scene->property("busy").toBool(); },
              [this](QQuickItem *scene) {
                  scene->setVisible(false);
                  parked << scene;
              }})
    {
    }

    RowWindow window;
    QHash<int, quint64> kinds;
    QStringList binds;
    // The scenes parked, in order.
    QList<QQuickItem *> parked;
    RowScenePool pool;
};
} // namespace

class TestRowScenePool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RowWindow::prepareProcess(); }
    void init() { m_fixture = std::make_unique<PoolFixture>(); }
    void cleanup()
    {
        m_fixture.reset();
        SceneWarnings::verifyNone();
    }

    // A record gets one scene and keeps it; the scene knows its record.
    void aRecordKeepsItsScene()
    {
        RowScenePool &pool = m_fixture->pool;
        QQuickItem *scene = pool.bind(3);
        QVERIFY(scene);
        QCOMPARE(pool.bind(3), scene);
        QCOMPARE(pool.sceneOf(3), scene);
        QCOMPARE(pool.recordOf(scene), 3);
        QCOMPARE(pool.sceneOf(4), nullptr);
        QCOMPARE(pool.madeCount(), 1);
        QCOMPARE(m_fixture->binds, QStringList{"3"});
        QCOMPARE(scene->property("uid").toString(), QStringLiteral("3"));
    }

    // A scene deleted elsewhere (with the item it was placed in) shows no
    // record any more, even to a scene made later at its address; its
    // record takes a scene anew.
    void aSceneDeletedElsewhereLeavesItsRecord()
    {
        RowScenePool &pool = m_fixture->pool;
        for (int record = 0; record < 3; ++record)
            pool.bind(record);
        QQuickItem *gone = pool.sceneOf(1);
        delete gone;
        QCOMPARE(pool.sceneOf(1), nullptr);
        QCOMPARE(pool.boundRecords(), (QVector<int>{0, 2}));
        QCOMPARE(pool.boundCount(), 2);
        QCOMPARE(pool.recordOf(gone), -1);
        pool.releaseWhere([](int) { return true; });
        QQuickItem *again = pool.bind(1);
        QVERIFY(again && again != pool.sceneOf(0) && again != pool.sceneOf(2));
        QCOMPARE(pool.recordOf(again), 1);
        QCOMPARE(pool.boundRecords(), (QVector<int>{0, 1, 2}));
    }

    // Scenes of records that leave go to the spares, hidden; records that
    // come take them before a scene is made.
    void spareScenesShowTheRecordsThatCome()
    {
        RowScenePool &pool = m_fixture->pool;
        for (int record = 0; record < 10; ++record)
            pool.bind(record);
        QList<QPointer<QQuickItem>> first;
        for (int record = 0; record < 10; ++record)
            first << pool.sceneOf(record);
        pool.releaseWhere([](int record) { return record >= 5; });
        QCOMPARE(pool.boundRecords(), (QVector<int>{5, 6, 7, 8, 9}));
        QCOMPARE(pool.spareCount(), 5);
        for (int record = 0; record < 5; ++record)
            QVERIFY(!first.at(record)->isVisible());
        for (int record = 10; record < 15; ++record) {
            QQuickItem *scene = pool.bind(record);
            QVERIFY(first.mid(0, 5).contains(scene));
            QVERIFY(scene->isVisible());
        }
        QCOMPARE(pool.madeCount(), 10);
        QCOMPARE(pool.spareCount(), 0);
        QCOMPARE(m_fixture->window.rowsAlive(), 10);
    }

    // Scenes released to be parked later stay as they are: the records
    // coming take them before the spares parked earlier, and go from their
    // records to the new ones without being hidden in between; only those
    // no record took are parked, once.
    void scenesReleasedForLaterAreParkedOnlyWhenNoRecordTakesThem()
    {
        RowScenePool &pool = m_fixture->pool;
        for (int record = 0; record < 4; ++record)
            pool.bind(record);
        QQuickItem *parkedEarlier = pool.sceneOf(0);
        pool.releaseWhere([](int record) { return record > 0; });
        QCOMPARE(m_fixture->parked, QList<QQuickItem *>{parkedEarlier});
        QList<QQuickItem *> leaving;
        for (int record = 1; record < 4; ++record)
            leaving << pool.sceneOf(record);
        pool.releaseWhere([](int) { return false; }, RowScenePool::Release::ParkLater);
        QCOMPARE(pool.spareCount(), 4);
        QCOMPARE(m_fixture->parked.size(), 1);
        for (QQuickItem *scene : leaving)
            QVERIFY(scene->isVisible());
        QList<QQuickItem *> taken;
        for (int record = 10; record < 12; ++record) {
            QQuickItem *scene = pool.bind(record);
            QVERIFY(leaving.contains(scene));
            QVERIFY(scene->isVisible());
            taken << scene;
        }
        QCOMPARE(m_fixture->parked.size(), 1);
        pool.parkReleased();
        QCOMPARE(m_fixture->parked.size(), 2);
        QQuickItem *left = m_fixture->parked.last();
        QVERIFY(leaving.contains(left) && !taken.contains(left));
        QVERIFY(!left->isVisible());
        for (QQuickItem *scene : taken)
            QVERIFY(scene->isVisible());
        // Nothing is left to park; the spares are the two parked ones.
        pool.parkReleased();
        QCOMPARE(m_fixture->parked.size(), 2);
        QCOMPARE(pool.spareCount(), 2);
        QCOMPARE(pool.madeCount(), 4);
        QCOMPARE(m_fixture->binds, (QStringList{"0", "1", "2", "3", "10", "11"}));
    }

    // Released scenes asked to wait stay as they are, for records coming
    // later, and a later call parks those no record took since; the others
    // are parked at once.
    void releasedScenesAskedToWaitAreParkedByALaterCall()
    {
        RowScenePool &pool = m_fixture->pool;
        for (int record = 0; record < 4; ++record)
            pool.bind(record);
        QQuickItem *goesNow = pool.sceneOf(0);
        pool.releaseWhere([](int) { return false; }, RowScenePool::Release::ParkLater);
        pool.parkReleased([goesNow](const QQuickItem *scene) { return scene != goesNow; });
        QCOMPARE(m_fixture->parked, QList<QQuickItem *>{goesNow});
        QVERIFY(!goesNow->isVisible());
        // A record coming takes a waiting scene before the parked one.
        QQuickItem *taken = pool.bind(10);
        QVERIFY(taken != goesNow);
        QVERIFY(taken->isVisible());
        pool.parkReleased();
        QCOMPARE(m_fixture->parked.size(), 3);
        QVERIFY(!m_fixture->parked.mid(1).contains(taken));
        QVERIFY(!m_fixture->parked.mid(1).contains(goesNow));
        for (QQuickItem *scene : m_fixture->parked)
            QVERIFY(!scene->isVisible());
        QVERIFY(taken->isVisible());
        pool.parkReleased();
        QCOMPARE(m_fixture->parked.size(), 3);
        QCOMPARE(pool.spareCount(), 3);
    }

    // A spare released to be parked later and handed to other rows is
    // theirs: it is not parked here afterwards.
    void aSpareHandedOverBeforeItsParkingStaysWithItsNewRows()
    {
        RowScenePool &pool = m_fixture->pool;
        QQuickItem *scene = pool.bind(1);
        pool.releaseWhere([](int) { return false; }, RowScenePool::Release::ParkLater);
        QCOMPARE(pool.giveSpare(1), scene);
        // The other rows show it.
        scene->setVisible(true);
        pool.parkReleased();
        QVERIFY(m_fixture->parked.isEmpty());
        QVERIFY(scene->isVisible());
        QCOMPARE(pool.spareCount(), 0);
        delete scene;
    }

    // A spare shows records of its own kind only.
    void aSpareShowsRecordsOfItsKind()
    {
        RowScenePool &pool = m_fixture->pool;
        m_fixture->kinds = {{1, 7}, {2, 8}, {3, 7}};
        QQuickItem *seven = pool.bind(1);
        pool.releaseWhere([](int) { return false; });
        QQuickItem *eight = pool.bind(2);
        QVERIFY(eight != seven);
        QCOMPARE(pool.madeCount(), 2);
        QCOMPARE(pool.bind(3), seven);
    }

    // A scene busy with the user stays with its record until it is done.
    void aBusySceneStaysWithItsRecord()
    {
        RowScenePool &pool = m_fixture->pool;
        QQuickItem *scene = pool.bind(1);
        scene->setProperty("busy", true);
        pool.releaseWhere([](int) { return false; });
        QCOMPARE(pool.sceneOf(1), scene);
        QVERIFY(scene->isVisible());
        scene->setProperty("busy", false);
        pool.releaseWhere([](int) { return false; });
        QCOMPARE(pool.sceneOf(1), nullptr);
        QCOMPARE(pool.spareCount(), 1);
    }

    // New records: scenes move to their rows' new records and are bound
    // again, or go to the spares; a kind that no longer fits goes too.
    void scenesFollowTheirRowsToNewRecords()
    {
        RowScenePool &pool = m_fixture->pool;
        QQuickItem *one = pool.bind(1);
        QQuickItem *two = pool.bind(2);
        QQuickItem *three = pool.bind(3);
        m_fixture->binds.clear();
        m_fixture->kinds.insert(30, 9);
        pool.remap([](int record) { return record == 1 ? 11 : record == 2 ? -1 : 30; });
        QCOMPARE(pool.sceneOf(11), one);
        QCOMPARE(pool.recordOf(one), 11);
        QCOMPARE(pool.sceneOf(30), nullptr);
        QCOMPARE(pool.recordOf(two), -1);
        QCOMPARE(pool.recordOf(three), -1);
        QCOMPARE(pool.spareCount(), 2);
        QCOMPARE(m_fixture->binds, QStringList{"11 again"});
        // Without a change of values the scenes only move.
        pool.remap([](int record) { return record + 1; }, false);
        QCOMPARE(pool.sceneOf(12), one);
        QCOMPARE(m_fixture->binds, QStringList{"11 again"});
    }

    // A busy scene whose record is gone is out of sight at once and goes once it is done.
    void aBusySceneWithoutItsRowGoesWhenDone()
    {
        RowScenePool &pool = m_fixture->pool;
        QPointer<QQuickItem> scene = pool.bind(1);
        scene->setProperty("busy", true);
        pool.remap([](int) { return -1; });
        QVERIFY(!scene->isVisible());
        QCOMPARE(pool.spareCount(), 0);
        QCOMPARE(pool.boundCount(), 0);
        pool.releaseWhere([](int) { return false; });
        QVERIFY(scene);
        scene->setProperty("busy", false);
        pool.releaseWhere([](int) { return false; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!scene);
    }

    // Spares beyond the ones worth keeping go: those of other kinds, and
    // those of the last kind beyond the number kept.
    void sparesAreTrimmed()
    {
        RowScenePool &pool = m_fixture->pool;
        m_fixture->kinds = {{0, 5}};
        for (int record = 0; record < 6; ++record)
            pool.bind(record);
        pool.releaseWhere([](int) { return false; });
        QCOMPARE(pool.spareCount(), 6);
        pool.trimSpares(3);
        QCOMPARE(pool.spareCount(), 3);
        QCOMPARE(m_fixture->window.rowsAlive(), 3);
        pool.clear();
        QCOMPARE(pool.spareCount(), 0);
        QCOMPARE(m_fixture->window.rowsAlive(), 0);
    }

    // A trim keeps spares of another kind within the number kept, after
    // those of the kind asked for last: the list shown before finds its
    // scenes again.
    void sparesOfTheListBeforeAreKept()
    {
        RowScenePool &pool = m_fixture->pool;
        m_fixture->kinds = {{4, 2}, {5, 2}};
        const auto releaseAll = [&pool] { pool.releaseWhere([](int) { return false; }); };
        for (int record = 0; record < 4; ++record)
            pool.bind(record);
        releaseAll();
        for (int record = 4; record < 6; ++record)
            pool.bind(record);
        pool.trimSpares(4);
        QCOMPARE(pool.spareCount(), 4);
        QCOMPARE(pool.madeCount(), 6);
        releaseAll();
        for (int record = 0; record < 4; ++record)
            QVERIFY(pool.bind(record));
        QCOMPARE(pool.madeCount(), 6);
        // Past the number kept, the spares of the kind asked for last stay.
        releaseAll();
        QCOMPARE(pool.spareCount(), 6);
        pool.trimSpares(4);
        QCOMPARE(pool.spareCount(), 4);
        QCOMPARE(m_fixture->window.rowsAlive(), 4);
        for (int record = 0; record < 4; ++record)
            QVERIFY(pool.bind(record));
        QCOMPARE(pool.madeCount(), 6);
    }

private:
    std::unique_ptr<PoolFixture> m_fixture;
};

QUORVANE_TEST_MAIN(TestRowScenePool)
#include "tst_rowscenepool.moc"
