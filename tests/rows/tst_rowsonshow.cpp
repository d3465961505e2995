#include "rows/rowsonshow.h"
#include "rowtree.h"
#include "rowwindow.h"
#include "testenvironment.h"
#include "threadwork.h"
#include "turnbudget.h"

#include <QPointer>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <memory>

namespace {
constexpr int RowHeight = 20;
constexpr int NotedRowHeight = 50;
constexpr int Gap = 2;
// The window's view is 300 high; the margin is half a view above and below.
constexpr int ViewHeight = 300;

// What a scene's script does while it is bound.
enum BindScript { ListSwitched, ListReadAgain, SceneDeleted };

// n top-level rows; every `noted`-th (when > 0) has a note and turns out
// taller than the estimate.
QStringList rowsWithNotes(int n, int noted)
{
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << QStringLiteral("T%1 - -%2").arg(i).arg(noted > 0 && i % noted == 0 ? QStringLiteral(" note") : QString());
    return rows;
}

// RowsOnShow over real row scenes in a scrolling window, with the list layout.
struct ShownFixture
{
    // Rows in a view that scrolls, below a root with a scene of its own, or
    // rows of a panel: one that never scrolls and shows no root.
    enum Kind { Scrolling, Panel };

    explicit ShownFixture(const QStringList &rows, Kind kind = Scrolling)
        : tree(rows)
    {
        RowsOnShow::Owner owner;
        owner.scrolls = kind == Scrolling;
        owner.showsRoot = kind == Scrolling;
        owner.createRow = [this](quint64) { return window.makeRow(); };
        // A header takes a scene of its own kind.
        owner.rowKind = [](const RowRecord &record) { return quint64(record.isTask() ? 0 : 1); };
        owner.bindRow = [this](QQuickItem *scene, const RowRecord &record, bool) {
            // What a bind of a row with every part costs on a crowded machine.
            keepTheThreadAtWork(bindCostNs);
            scene->setProperty("uid", record.uid);
            scene->setProperty("noted", record.hasNote);
            scene->setVisible(record.parent >= 0);
            ++binds;
            bindTurns << TurnBudget::turn();
            // What the scene's script does while it is bound, once.
            if (const auto script = std::exchange(duringBind, nullptr))
                script(scene);
        };
        owner.placeRow = [](QQuickItem *scene, const RowRecord &record) {
            scene->setPosition(record.place.topLeft());
        };
        owner.rowBusy = [](const QQuickItem *scene) { return scene->property("busy").toBool(); };
        owner.parkRow = [this](QQuickItem *scene) {
            scene->setVisible(false);
            ++parks;
        };
        owner.shownHeightKey = [](const QQuickItem *scene, const RowRecord &) {
            return RowHeights::Key{false, scene->property("noted").toBool(), scene->property("selected").toBool()};
        };
        // The estimate knows nothing of notes unless told: noted rows are corrected once measured.
        owner.expectedHeightKey = [this](const RowRecord &record) {
            return RowHeights::Key{false, estimatesNotes && record.hasNote, false};
        };
        owner.prepareRows = [this](const QVector<const RowRecord *> &records) {
            bool fresh = false;
            for (const RowRecord *record : records)
                fresh = !prepared.contains(record->uid) && (prepared.insert(record->uid), true) || fresh;
            reads += fresh ? 1 : 0;
        };
        owner.viewport = [this] { return window.viewport(); };
        owner.scrollToTop = [this](double top) { window.scrollTo(top); };
        owner.sizeChanged = [this](const QSize &size) { window.content->setHeight(size.height()); };
        shown = std::make_unique<RowsOnShow>(owner);
        RowMetrics metrics;
        metrics.nodeWidth = 200;
        metrics.rowInset = Gap;
        shown->setLayout(&RowLayouts::placeList, RowsOnShow::Arrangement::List, metrics);
        shown->resetHeights(RowHeight);
        RowRecord root = RowTree::root();
        root.place = QRect(0, 0, 0, 0);
        shown->rebuild(tree.model, root, RowRecords::Walk());
        window.content->setHeight(shown->place().height());
        // The view follows the scroll view's moves, as the task view does.
        QObject::connect(window.view, SIGNAL(scrollViewMoved()), shown.get(), SLOT(show()));
    }

    ~ShownFixture() { shown.reset(); }

    // The rows follow the changes of the model's values, as a view has them do.
    void followValueChanges()
    {
        QObject::connect(&tree.model, &QAbstractItemModel::dataChanged, shown.get(), &RowsOnShow::rowsChanged);
    }

    // Row scenes bound to task records.
    QList<QQuickItem *> taskScenes() const
    {
        QList<QQuickItem *> scenes = shown->rowScenes();
        scenes.removeAll(shown->sceneOf(0));
        return scenes;
    }

    // The first pair of shown rows of which one covers part of the other; empty when none does.
    QString overlap() const
    {
        QList<QQuickItem *> scenes = taskScenes();
        std::sort(scenes.begin(), scenes.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        for (int i = 1; i < scenes.size(); ++i) {
            if (scenes.at(i)->y() < scenes.at(i - 1)->y() + scenes.at(i - 1)->height())
                return scenes.at(i - 1)->property("uid").toString() + QLatin1Char('/')
                    + scenes.at(i)->property("uid").toString();
        }
        return QString();
    }

    // Every record of the view has its scene, where the record says.
    bool viewIsShown() const
    {
        const QRectF view = window.viewport();
        for (int record = 1; record < shown->records().size(); ++record) {
            const RowRecord &row = shown->records().at(record);
            if (!view.intersects(row.place))
                continue;
            QQuickItem *scene = shown->sceneOf(record);
            if (!scene || scene->y() != row.place.y() || scene->property("uid").toString() != row.uid)
                return false;
        }
        return true;
    }

    RowWindow window;
    RowTree tree;
    std::unique_ptr<RowsOnShow> shown;
    int binds = 0;
    // The turn of the event loop of each bind.
    QVector<quint64> bindTurns;
    int parks = 0;
    // The thread's own time each bind takes.
    qint64 bindCostNs = 0;
    bool estimatesNotes = false;
    std::function<void(QQuickItem *scene)> duringBind;
    // The records handed over to be read before binding, and the calls that
    // brought any record not handed over before.
    QSet<QString> prepared;
    int reads = 0;
};
} // namespace

class TestRowsOnShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RowWindow::prepareProcess(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    // A list of any length shows its view at once and makes scenes for the
    // view and the margin only; the margin comes over the next turns.
    void scenesFollowTheViewNotTheList_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("20 rows") << 20;
        QTest::newRow("20,000 rows") << 20000;
    }
    void scenesFollowTheViewNotTheList()
    {
        QFETCH(int, rows);
        ShownFixture fixture(RowTree::flat(rows));
        fixture.shown->show();
        QVERIFY(fixture.viewIsShown());
        QTRY_VERIFY(!fixture.shown->pending());
        // The rows starting within one view and half a view below it, at the list's top.
        constexpr int Pitch = RowHeight + Gap;
        const int reach = (ViewHeight + ViewHeight / 2 + Pitch - 1) / Pitch;
        QCOMPARE(fixture.taskScenes().size(), qMin(rows, reach));
        QCOMPARE(fixture.shown->rowScenesMade(), qMin(rows, reach) + 1);
        QCOMPARE(fixture.shown->records().size(), rows + 1);
    }

    // Rows that never scroll get scenes for the view alone, and the root
    // that shows none gets none.
    void aPanelShowsTheRowsOfItsViewOnly()
    {
        ShownFixture fixture(RowTree::flat(200), ShownFixture::Panel);
        fixture.shown->show();
        QVERIFY(fixture.viewIsShown());
        QTRY_VERIFY(!fixture.shown->pending());
        constexpr int Pitch = RowHeight + Gap;
        const int inView = (ViewHeight + Pitch - 1) / Pitch;
        QCOMPARE(fixture.shown->rowScenesMade(), inView);
        QCOMPARE(fixture.taskScenes().size(), inView);
        QVERIFY(!fixture.shown->sceneOf(0));
    }

    // Scrolling to the end and back binds scenes again and makes no more
    // than the view and the margin hold.
    void scrollingMakesNoMoreThanThePool()
    {
        ShownFixture fixture(RowTree::flat(20000));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const int pool = fixture.shown->rowScenesMade();
        const double end = fixture.window.content->height() - ViewHeight;
        for (double y = 0; y <= end; y += end / 40) {
            fixture.window.scrollTo(y);
            QVERIFY(fixture.viewIsShown());
            QCoreApplication::processEvents();
        }
        fixture.window.scrollTo(end);
        QVERIFY(fixture.viewIsShown());
        fixture.window.scrollTo(0);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        // The margin above the view joins once the view has left the top.
        const int atMost = (2 * ViewHeight) / (RowHeight + Gap) + 3;
        QVERIFY2(fixture.shown->rowScenesMade() <= atMost,
                 qPrintable(QStringLiteral("%1 made, at most %2, %3 at first")
                                .arg(fixture.shown->rowScenesMade())
                                .arg(atMost)
                                .arg(pool)));
        QCOMPARE(fixture.window.rowsAlive(), fixture.shown->rowScenesAlive());
    }

    // Binds that spend the view's slice leave the margin's rows to the next
    // slices: the scenes a scroll released wait for them where they were,
    // outside the view, and are hidden only when no row took them, once the
    // slices are done; none is hidden and shown again on the way.
    void scenesLeftByAScrollWaitForTheMarginsRows()
    {
        ShownFixture fixture(RowTree::flat(2000));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        fixture.window.scrollTo(3 * ViewHeight);
        QTRY_VERIFY(!fixture.shown->pending());
        fixture.bindCostNs = 800000;
        fixture.parks = 0;
        fixture.window.scrollTo(0);
        QVERIFY(fixture.viewIsShown());
        QVERIFY(fixture.shown->pending());
        const QRectF view = fixture.window.viewport();
        const QList<QQuickItem *> bound = fixture.shown->rowScenes();
        int waiting = 0;
        for (QQuickItem *scene : fixture.window.content->childItems()) {
            if (bound.contains(scene) || !scene->isVisible())
                continue;
            ++waiting;
            QVERIFY(!view.intersects(QRectF(scene->position(), scene->size())));
        }
        QVERIFY(waiting > 0);
        QCOMPARE(fixture.parks, 0);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        const QList<QQuickItem *> shown = fixture.shown->rowScenes();
        int spares = 0;
        for (QQuickItem *scene : fixture.window.content->childItems()) {
            if (shown.contains(scene))
                continue;
            ++spares;
            QVERIFY(!scene->isVisible());
        }
        QVERIFY(spares > 0);
        QCOMPARE(fixture.parks, spares);
    }

    // A list shown in a turn that other work has spent binds the view's
    // rows of the caller's slice and no more in that turn: the slice whose
    // timer comes due in the same turn (with another timer's) leaves its
    // rows to the next turns.
    void aSpentTurnBindsOnlyTheCallersSlice()
    {
        ShownFixture fixture(RowTree::flat(200));
        // The caller's slice takes a few of the view's rows, not all.
        fixture.bindCostNs = 4 * 1000000;
        QTimer otherWork;
        otherWork.setSingleShot(true);
        // The turns are followed from the next on.
        TurnBudget::turn();
        quint64 turnOfTheCall = 0;
        int bindsOfTheCall = 0;
        QMetaObject::invokeMethod(
            this,
            [&] {
                keepTheThreadAtWork(TurnBudget::TurnWorkMs * 1000000);
                turnOfTheCall = TurnBudget::turn();
                fixture.shown->show();
                bindsOfTheCall = fixture.binds;
            },
            Qt::QueuedConnection);
        otherWork.start(0);
        QTRY_VERIFY(turnOfTheCall != 0);
        QVERIFY(bindsOfTheCall > 0);
        QVERIFY(fixture.shown->pending());
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        QCOMPARE(int(std::count(fixture.bindTurns.cbegin(), fixture.bindTurns.cend(), turnOfTheCall)), bindsOfTheCall);
    }

    // A turn left to a window's first frame binds no row of a list still
    // being shown, not even the one a turn binds at least; the next turns do.
    void aTurnLeftToAFrameBindsNoRow()
    {
        ShownFixture fixture(RowTree::flat(200));
        fixture.bindCostNs = 4 * 1000000;
        // Due in every turn before the list's slice: started first, and
        // with the same interval.
        QTimer frames;
        frames.setInterval(0);
        quint64 turnOfTheFrame = 0;
        quint64 showTurn = 0;
        connect(&frames, &QTimer::timeout, this, [&] {
            if (TurnBudget::turn() == showTurn)
                return;
            frames.stop();
            TurnBudget::spendTurn();
            turnOfTheFrame = TurnBudget::turn();
        });
        QMetaObject::invokeMethod(
            this,
            [&] {
                frames.start();
                showTurn = TurnBudget::turn();
                fixture.shown->show();
                QVERIFY(fixture.shown->pending());
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(turnOfTheFrame != 0);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        QVERIFY(fixture.bindTurns.contains(showTurn));
        QVERIFY(!fixture.bindTurns.contains(turnOfTheFrame));
    }

    // A row taller than its estimate moves the rows below it, and the row at
    // the top of the view stays where it was on the screen.
    void measuredHeightsKeepTheTopRowInPlace()
    {
        ShownFixture fixture(rowsWithNotes(2000, 3));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QCOMPARE(fixture.overlap(), QString());
        const RowRecord &noted = fixture.shown->records().at(1);
        QCOMPARE(noted.place.height(), NotedRowHeight);
        QVERIFY(noted.heightMeasured);
        QCOMPARE(fixture.shown->records().at(2).place.y(), NotedRowHeight + Gap);

        // Far down the list, where nothing was measured yet.
        fixture.window.scrollTo(20000);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        const QRectF view = fixture.window.viewport();
        const RowLayouts::Range top = RowLayouts::listRowsWithin(fixture.shown->records(), view.top(), view.top() + 1);
        QVERIFY(top.first <= top.last);
        const QPointer<QQuickItem> anchor = fixture.shown->sceneOf(top.first);
        QVERIFY(anchor);
        const double onScreen = anchor->y() - view.top();
        // Up a third of a view: rows above come into the margin and are
        // measured taller; the rows of the view move down by the scroll only.
        constexpr int Up = ViewHeight / 3;
        fixture.window.scrollTo(view.top() - Up);
        QTRY_VERIFY(!fixture.shown->pending());
        QCOMPARE(fixture.shown->sceneOf(top.first), anchor.data());
        QCOMPARE(anchor->y() - fixture.window.viewport().top(), onScreen + Up);
        QCOMPARE(fixture.overlap(), QString());
        QVERIFY(fixture.viewIsShown());
    }

    // A bound row that grows later (a selected row taking lines for its
    // pills) moves the rows below it in the next turn; it shrinks back the
    // same way, and the rows not measured yet keep their estimate.
    void aRowThatGrowsAfterItsBindMovesTheRowsBelow()
    {
        ShownFixture fixture(RowTree::flat(200));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QQuickItem *grown = fixture.shown->sceneOf(3);
        QVERIFY(grown);
        const int below = fixture.shown->records().at(4).place.y();
        const int farBelow = fixture.shown->records().at(199).place.y();

        grown->setProperty("selected", true);
        grown->setHeight(RowHeight + 34);
        QTRY_COMPARE(fixture.shown->records().at(4).place.y(), below + 34);
        QCOMPARE(fixture.shown->sceneOf(4)->y(), below + 34.0);
        QCOMPARE(fixture.shown->records().at(199).place.y(), farBelow + 34);
        QCOMPARE(fixture.overlap(), QString());

        grown->setHeight(RowHeight);
        grown->setProperty("selected", false);
        QTRY_COMPARE(fixture.shown->records().at(4).place.y(), below);
        QCOMPARE(fixture.shown->records().at(199).place.y(), farBelow);
        QCOMPARE(fixture.overlap(), QString());
    }

    // A row on show whose note came shows it in its scene and moves the
    // rows below; a row that became a header takes a scene of that kind.
    void aChangedRowShowsWhatChanged()
    {
        ShownFixture fixture(RowTree::flat(200));
        fixture.followValueChanges();
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const QModelIndex noted = fixture.tree.indexOf(QStringLiteral("T2"));
        const int record = fixture.shown->records().find(noted);
        QQuickItem *scene = fixture.shown->sceneOf(record);
        QVERIFY(scene);
        const int below = fixture.shown->records().at(record + 1).place.y();
        fixture.tree.model.itemFromIndex(noted.sibling(noted.row(), 14))->setText(QStringLiteral("note"));
        QVERIFY(scene->property("noted").toBool());
        QCOMPARE(fixture.shown->records().at(record + 1).place.y(), below + NotedRowHeight - RowHeight);
        QCOMPARE(fixture.overlap(), QString());

        fixture.tree.model.itemFromIndex(noted.sibling(noted.row(), 1))->setText(QStringLiteral("C"));
        QQuickItem *header = fixture.shown->sceneOf(record);
        QVERIFY(header && header != scene);
        QCOMPARE(header->property("uid").toString(), QStringLiteral("T2"));
        QCOMPARE(fixture.shown->recordOf(scene), -1);
        QCOMPARE(fixture.overlap(), QString());
    }

    // A far row whose note came is estimated as a noted row: the rows below it move.
    void aFarRowWhoseNoteCameTakesTheNotedEstimate()
    {
        ShownFixture fixture(rowsWithNotes(200, 50));
        fixture.estimatesNotes = true;
        fixture.followValueChanges();
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const QModelIndex far = fixture.tree.indexOf(QStringLiteral("T120"));
        const int record = fixture.shown->records().find(far);
        QVERIFY(!fixture.shown->sceneOf(record));
        const RowRecords &records = fixture.shown->records();
        const int span = records.at(record + 1).place.y() - records.at(record).place.y();
        fixture.tree.model.itemFromIndex(far.sibling(far.row(), 14))->setText(QStringLiteral("note"));
        QCOMPARE(records.at(record).place.height(), NotedRowHeight);
        QCOMPARE(records.at(record + 1).place.y() - records.at(record).place.y(), span + NotedRowHeight - RowHeight);
    }

    // A far row gets its scene on demand; a busy one stays while the view is elsewhere.
    void aFarRowIsBoundOnDemand()
    {
        ShownFixture fixture(RowTree::flat(20000));
        fixture.shown->show();
        QPointer<QQuickItem> far = fixture.shown->bind(19999);
        QVERIFY(far);
        QCOMPARE(far->property("uid").toString(), QStringLiteral("T19998"));
        QVERIFY(!fixture.shown->inView(19999));
        fixture.shown->show();
        QCOMPARE(fixture.shown->sceneOf(19999), nullptr);

        QQuickItem *busy = fixture.shown->bind(19999);
        busy->setProperty("busy", true);
        fixture.window.scrollTo(3000);
        QCOMPARE(fixture.shown->sceneOf(19999), busy);
        QVERIFY(busy->isVisible());
        busy->setProperty("busy", false);
    }

    // The records of the list shown before come back for a return to it,
    // with the heights its scenes had; records that no longer follow their
    // model, or whose model is gone, do not, and a gone model's records go.
    void aListShownAgainTakesBackItsRecords_data()
    {
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed while on show") << true;
    }
    void aListShownAgainTakesBackItsRecords()
    {
        QFETCH(bool, changedMeanwhile);
        ShownFixture fixture(rowsWithNotes(3000, 3));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.shown->records().at(1).heightMeasured);
        if (changedMeanwhile)
            fixture.shown->markRecordsOutOfDate();
        const RowRecord root = fixture.shown->records().at(0);
        // No row of its own: no scene stays with a row of the first list.
        auto other = std::make_unique<RowTree>(QStringList{"O0 -", "O1 -", "O2 -", "O3 -", "O4 -"});
        fixture.shown->rebuild(other->model, root, RowRecords::Walk());
        QCOMPARE(fixture.shown->records().size(), 6);
        QCOMPARE(fixture.shown->keptRecordLists(), changedMeanwhile ? 0 : 1);
        fixture.shown->rebuild(fixture.tree.model, root, RowRecords::Walk());
        QCOMPARE(fixture.shown->records().size(), 3001);
        QCOMPARE(fixture.shown->records().at(1).heightMeasured, !changedMeanwhile);
        // The other list's records wait for it until its model goes.
        QCOMPARE(fixture.shown->keptRecordLists(), 1);
        other.reset();
        QCOMPARE(fixture.shown->keptRecordLists(), 0);
    }

    // A list shown again takes its records back though rows of other lists
    // were collapsed meanwhile (their keys are in the walk now); one of its
    // own rows collapsed meanwhile has its records built anew.
    void keptRecordsFollowTheRowsCollapsedSince_data()
    {
        QTest::addColumn<QString>("collapsedSince");
        QTest::addColumn<bool>("takenBack");
        QTest::newRow("a row of another list") << RowRecords::collapsedKey(QStringLiteral("O1"), QStringLiteral("P"))
                                               << true;
        QTest::newRow("a row of this list") << RowRecords::collapsedKey(QStringLiteral("T0"), QStringLiteral("P"))
                                            << false;
    }
    void keptRecordsFollowTheRowsCollapsedSince()
    {
        QFETCH(QString, collapsedSince);
        QFETCH(bool, takenBack);
        ShownFixture fixture({"T0 -", "T0a T0", "T0b T0", "T1 -"});
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.shown->records().at(1).heightMeasured);
        const RowRecord root = fixture.shown->records().at(0);
        RowTree other({"O0 -", "O1 O0"});
        fixture.shown->rebuild(other.model, root, RowRecords::Walk());
        RowRecords::Walk walk;
        walk.collapsedKeys << collapsedSince;
        fixture.shown->rebuild(fixture.tree.model, root, walk);
        QCOMPARE(fixture.shown->records().at(1).heightMeasured, takenBack);
        QCOMPARE(fixture.shown->records().size(), takenBack ? 5 : 3);
    }

    // Rows that came after the first, collapsed as they came, belong to the
    // records as the walk they came with gives them: the list shown again
    // with that walk takes its records back.
    void rowsThatCameCollapsedAreTakenBackWithTheirList()
    {
        ShownFixture fixture(RowTree::flat(40));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        fixture.tree.insert(QStringLiteral("LATE -"));
        fixture.tree.insert(QStringLiteral("LATEa LATE"));
        RowRecords::Walk walk;
        walk.collapsedKeys << RowRecords::collapsedKey(QStringLiteral("LATE"), QStringLiteral("P"));
        QVERIFY(fixture.shown->append(fixture.tree.model, 40, walk));
        QCOMPARE(fixture.shown->records().size(), 42);
        const RowRecord root = fixture.shown->records().at(0);
        RowTree other({"O0 -"});
        fixture.shown->rebuild(other.model, root, RowRecords::Walk());
        fixture.shown->rebuild(fixture.tree.model, root, walk);
        QVERIFY(fixture.shown->records().at(1).heightMeasured);
        QCOMPARE(fixture.shown->records().size(), 42);
    }

    // A list read again (or its rows moved or let go) while its records
    // were put aside is built anew when it comes back: the records put
    // aside name rows that are gone.
    void aListChangedWhileAsideIsBuiltAnew()
    {
        ShownFixture fixture(rowsWithNotes(300, 3));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const RowRecord root = fixture.shown->records().at(0);
        RowTree other(QStringList{"O0 -", "O1 -"});
        fixture.shown->rebuild(other.model, root, RowRecords::Walk());
        QCOMPARE(fixture.shown->keptRecordLists(), 1);
        fixture.tree.model.removeRows(0, 100);
        QCOMPARE(fixture.shown->keptRecordLists(), 0);
        fixture.shown->rebuild(fixture.tree.model, root, RowRecords::Walk());
        QCOMPARE(fixture.shown->records().size(), 201);
        QCOMPARE(fixture.shown->records().at(1).uid, QStringLiteral("T100"));
    }

    // A bind runs the scene's script, which may switch the list, read it
    // again or let the scene go: what the bind was for is then over, and
    // no scene is measured for a record it no longer shows.
    void aBindWhoseScriptChangesTheRowsEndsThere_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("refresh");
        const QList<QPair<const char *, int>> scripts = {
            {"the list switched", ListSwitched}, {"the list read again", ListReadAgain}, {"the scene deleted", SceneDeleted}};
        for (const auto &script : scripts) {
            QTest::addRow("%s, a refresh", script.first) << script.second << true;
            QTest::addRow("%s, a bind", script.first) << script.second << false;
        }
    }
    void aBindWhoseScriptChangesTheRowsEndsThere()
    {
        QFETCH(int, script);
        QFETCH(bool, refresh);
        ShownFixture fixture(rowsWithNotes(300, 3));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const RowRecord root = fixture.shown->records().at(0);
        RowTree other(QStringList{"O0 -", "O1 -"});
        fixture.duringBind = [&](QQuickItem *scene) {
            switch (script) {
            case ListSwitched:
                fixture.shown->clear();
                break;
            case ListReadAgain:
                fixture.shown->rebuild(other.model, root, RowRecords::Walk());
                break;
            case SceneDeleted:
                delete scene;
                break;
            }
        };
        const int far = 200;
        if (refresh) {
            fixture.shown->refresh(3);
        } else {
            QVERIFY(!fixture.shown->sceneOf(far));
            fixture.shown->bind(far);
        }
        QVERIFY(!fixture.duringBind);
        // The rows on show are those of the records as the script left them.
        for (QQuickItem *scene : fixture.shown->rowScenes())
            QCOMPARE(scene->property("uid").toString(),
                     fixture.shown->records().at(fixture.shown->recordOf(scene)).uid);
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
    }

    // Collapsing a row takes its subtree's records out: the rows after it
    // move up with their scenes.
    void collapsingMovesTheLaterRowsUp()
    {
        QStringList rows{"P -"};
        for (int i = 0; i < 5000; ++i)
            rows << QStringLiteral("C%1 P").arg(i);
        rows << QStringLiteral("AFTER -");
        ShownFixture fixture(rows);
        fixture.shown->show();
        QCOMPARE(fixture.shown->records().size(), 5003);
        fixture.shown->collapse(1);
        QCOMPARE(fixture.shown->records().size(), 3);
        QVERIFY(fixture.shown->records().at(1).collapsed);
        QCOMPARE(fixture.shown->records().at(2).place.y(), RowHeight + Gap);
        fixture.shown->show();
        QVERIFY(fixture.viewIsShown());
        QCOMPARE(fixture.taskScenes().size(), 2);
        QTRY_COMPARE(fixture.window.rowsAlive(), fixture.shown->rowScenesAlive());
    }

    // A list on show with its first rows takes the others as they come:
    // placed below them, the scenes on show kept, a far one bound on demand.
    void rowsComingAfterTheFirstArePlacedBelowThem()
    {
        ShownFixture fixture(RowTree::flat(40));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        const QList<QQuickItem *> before = fixture.taskScenes();
        const int made = fixture.shown->rowScenesMade();
        for (int i = 40; i < 5000; ++i)
            fixture.tree.insert(QStringLiteral("T%1 -").arg(i));
        QVERIFY(fixture.shown->append(fixture.tree.model, 40, RowRecords::Walk()));
        QCOMPARE(fixture.shown->records().size(), 5001);
        constexpr int Pitch = RowHeight + Gap;
        QCOMPARE(fixture.shown->size().height(), 5000 * Pitch);
        QCOMPARE(fixture.shown->records().at(4000).place.y(), 3999 * Pitch);
        fixture.shown->show();
        QCOMPARE(fixture.taskScenes(), before);
        QCOMPARE(fixture.shown->rowScenesMade(), made);
        QVERIFY(fixture.viewIsShown());
        QQuickItem *far = fixture.shown->bind(fixture.shown->records().find(QStringLiteral("T4999")));
        QVERIFY(far);
        QCOMPARE(far->property("uid").toString(), QStringLiteral("T4999"));
    }

    // A map's rows are found by their place in both directions.
    void mapRowsAreFoundInTheArea()
    {
        ShownFixture fixture({"A -", "A1 A", "A1a A1", "B -"});
        RowMetrics metrics;
        metrics.nodeWidth = 200;
        metrics.nodeHeight = 50;
        metrics.itemSpacingX = 40;
        metrics.itemSpacingY = 20;
        fixture.shown->setLayout(&RowLayouts::placeMindMap, RowsOnShow::Arrangement::Map, metrics);
        fixture.shown->place();
        // Columns 240 apart: A and B in the 400-wide view, A1 (x 480) in
        // its margin, A1a (x 720) past it.
        QCOMPARE(fixture.shown->recordsWithin(QRectF(0, 0, 400, 300)), (QVector<int>{1, 4}));
        QCOMPARE(fixture.shown->recordsWithin(QRectF(700, 0, 100, 100)), QVector<int>{3});
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.shown->sceneOf(1) && fixture.shown->sceneOf(2) && fixture.shown->sceneOf(4));
        QCOMPARE(fixture.shown->sceneOf(3), nullptr);
    }

    // What the rows need is read once for the rows a view ends up showing,
    // however many steps the view grew in: a list opening while its window
    // settles sends no more statements than one opening at its full size.
    void readsFollowTheRowsShownNotTheStepsToThem_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::newRow("at once") << QList<int>{ViewHeight};
        QTest::newRow("in three steps") << QList<int>{40, 130, ViewHeight};
        QTest::newRow("in ten steps") << QList<int>{30, 60, 90, 120, 150, 180, 210, 240, 270, ViewHeight};
    }
    void readsFollowTheRowsShownNotTheStepsToThem()
    {
        QFETCH(QList<int>, heights);
        ShownFixture fixture(RowTree::flat(2000));
        for (const int height : qAsConst(heights)) {
            fixture.window.view->setHeight(height);
            fixture.shown->show();
        }
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        QCOMPARE(fixture.reads, 1);
        for (const QQuickItem *scene : fixture.taskScenes())
            QVERIFY(fixture.prepared.contains(scene->property("uid").toString()));

        // Far down the list the rows there are read, once.
        fixture.window.scrollTo(fixture.window.content->height() / 2);
        QTRY_VERIFY(!fixture.shown->pending());
        QCOMPARE(fixture.reads, 2);
        for (const QQuickItem *scene : fixture.taskScenes())
            QVERIFY(fixture.prepared.contains(scene->property("uid").toString()));
    }

    // Rows that come after the others are read when one of them is bound, not
    // with a row that came before them: what a list reads does not depend on
    // whether its last rows came before or after a row further up was bound.
    void rowsThatCameLaterAreReadWhenTheyAreBound()
    {
        ShownFixture fixture(RowTree::flat(40));
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        QCOMPARE(fixture.reads, 1);
        for (int i = 40; i < 60; ++i)
            fixture.tree.insert(QStringLiteral("T%1 -").arg(i));
        QVERIFY(fixture.shown->append(fixture.tree.model, 40, RowRecords::Walk()));
        QTRY_VERIFY(!fixture.shown->pending());

        // Rows further down the first ones come on show; the later rows are
        // still out of reach.
        fixture.window.scrollTo(ViewHeight);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        QCOMPARE(fixture.reads, 1);
        QVERIFY(!fixture.prepared.contains(QStringLiteral("T40")));

        fixture.window.scrollTo(fixture.window.content->height() - ViewHeight);
        QTRY_VERIFY(!fixture.shown->pending());
        QVERIFY(fixture.viewIsShown());
        QCOMPARE(fixture.reads, 2);
        for (const QQuickItem *scene : fixture.taskScenes())
            QVERIFY(fixture.prepared.contains(scene->property("uid").toString()));
    }

    // A view squeezed to a sliver (side bars in a small window) still shows
    // a row's worth of the map and its margin: the next column is ready.
    void squeezedViewShowsARowsWorth()
    {
        ShownFixture fixture({"A -", "A1 A"});
        RowMetrics metrics;
        metrics.nodeWidth = 200;
        metrics.nodeHeight = 50;
        metrics.itemSpacingX = 40;
        metrics.itemSpacingY = 20;
        fixture.shown->setLayout(&RowLayouts::placeMindMap, RowsOnShow::Arrangement::Map, metrics);
        fixture.shown->place();
        fixture.window.view->setWidth(7);
        fixture.shown->show();
        QTRY_VERIFY(!fixture.shown->pending());
        // Columns 240 apart: A (x 240) joins, A1 (x 480) stays out.
        QVERIFY(fixture.shown->sceneOf(1));
        QCOMPARE(fixture.shown->sceneOf(2), nullptr);
    }
};

QUORVANE_TEST_MAIN(TestRowsOnShow)
#include "tst_rowsonshow.moc"
