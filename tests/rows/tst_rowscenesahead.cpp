#include "rows/rowscenesahead.h"
#include "rowwindow.h"
#include "testenvironment.h"
#include "threadclock.h"

#include <QPointer>
#include <QtTest>

namespace {
constexpr quint64 PanelKind = 16;
constexpr quint64 OtherKind = 32;

// Scenes made ahead of real row scenes, each taking this long of the
// thread's own work to make, written down with the kind they were made for.
struct AheadFixture
{
    explicit AheadFixture(qint64 makeNs = 0)
        : ahead([this, makeNs](quint64 kind) -> QQuickItem * {
              if (made.size() >= limit)
                  return nullptr;
              const qint64 until = ThreadClock::nowNs() + makeNs;
              while (ThreadClock::nowNs() < until) {
              }
              made << kind;
              QQuickItem *scene = window.makeRow();
              scenes << scene;
              return scene;
          })
    {
    }

    RowWindow window;
    QList<quint64> made;
    QList<QPointer<QQuickItem>> scenes;
    int limit = 1000;
    RowScenesAhead ahead;
};

void runUntilMade(const RowScenesAhead &ahead)
{
    QTRY_VERIFY(!ahead.isMaking());
}
} // namespace

// The scenes a panel's first rows take instead of making their own: made in
// idle turns, as many as asked, each given once to a row of their kind.
class TestRowScenesAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RowWindow::prepareProcess(); }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void asManyAsAskedAreMadeAndHandedOverOnce()
    {
        AheadFixture fixture;
        fixture.ahead.makeAhead(PanelKind, 5);
        QVERIFY(fixture.ahead.isMaking());
        runUntilMade(fixture.ahead);
        QCOMPARE(fixture.made, (QList<quint64>{PanelKind, PanelKind, PanelKind, PanelKind, PanelKind}));
        QCOMPARE(fixture.ahead.waiting(), 5);

        QList<QQuickItem *> taken = handedOver(fixture.ahead, PanelKind);
        QCOMPARE(QSet<QQuickItem *>(taken.cbegin(), taken.cend()).size(), 5);
        QVERIFY(handedOver(fixture.ahead, PanelKind).isEmpty());
        // Asked again, only those missing are made.
        fixture.ahead.makeAhead(PanelKind, 2);
        runUntilMade(fixture.ahead);
        QCOMPARE(fixture.made.size(), 7);
        taken += handedOver(fixture.ahead, PanelKind);
        QCOMPARE(taken.size(), 7);
        qDeleteAll(taken);
    }

    // Scenes that take milliseconds each are made a few a turn: the turns
    // between stay short for input and frames.
    void aTurnMakesOnlyWhatItsBudgetAllows()
    {
        constexpr qint64 MakeNs = 5 * 1000000LL;
        AheadFixture fixture(MakeNs);
        fixture.ahead.makeAhead(PanelKind, 12);
        QCoreApplication::processEvents();
        QVERIFY2(fixture.made.size() >= 1 && fixture.made.size() <= 3, qPrintable(QString::number(fixture.made.size())));
        runUntilMade(fixture.ahead);
        QCOMPARE(fixture.ahead.waiting(), 12);
    }

    // Scenes for another kind (the settings changed since) replace those
    // waiting, which would show no row right.
    void anotherKindLetsThoseWaitingGo()
    {
        AheadFixture fixture;
        fixture.ahead.makeAhead(PanelKind, 3);
        runUntilMade(fixture.ahead);
        const QList<QPointer<QQuickItem>> first = fixture.scenes;
        fixture.ahead.makeAhead(OtherKind, 2);
        runUntilMade(fixture.ahead);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QQuickItem> &scene : first)
            QVERIFY(!scene);
        const QList<QQuickItem *> taken = handedOver(fixture.ahead, OtherKind);
        QCOMPARE(taken.size(), 2);
        qDeleteAll(taken);
    }

    // A scene deleted elsewhere (with the item it lay in) is not handed over.
    void aSceneDeletedElsewhereIsNotHandedOver()
    {
        AheadFixture fixture;
        fixture.ahead.makeAhead(PanelKind, 2);
        runUntilMade(fixture.ahead);
        delete fixture.scenes.at(1).data();
        QCOMPARE(fixture.ahead.waiting(), 1);
        const QList<QQuickItem *> taken = handedOver(fixture.ahead, PanelKind);
        QCOMPARE(taken, QList<QQuickItem *>{fixture.scenes.at(0).data()});
        qDeleteAll(taken);
    }

    // Making stops when a scene cannot be made, or when the scenes are
    // handed over: the rows are built then and make what they lack.
    void makingStops()
    {
        AheadFixture failing;
        failing.limit = 2;
        failing.ahead.makeAhead(PanelKind, 6);
        runUntilMade(failing.ahead);
        QCOMPARE(failing.ahead.waiting(), 2);

        AheadFixture handed(2 * 1000000LL);
        handed.ahead.makeAhead(PanelKind, 50);
        QCoreApplication::processEvents();
        QList<QQuickItem *> taken = handedOver(handed.ahead, PanelKind);
        QVERIFY(!taken.isEmpty() && taken.size() < 50);
        QTest::qWait(50);
        QCOMPARE(handed.made.size(), taken.size());
        qDeleteAll(taken);
    }

private:
    // The scenes handed over, each checked for its kind.
    static QList<QQuickItem *> handedOver(RowScenesAhead &ahead, quint64 kind)
    {
        QList<QQuickItem *> taken;
        ahead.handOver([&taken, kind](QQuickItem *scene, quint64 given) {
            if (given == kind)
                taken << scene;
        });
        return taken;
    }
};

QUORVANE_TEST_MAIN(TestRowScenesAhead)
#include "tst_rowscenesahead.moc"
