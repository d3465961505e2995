// The drops alone, without the task view: a real task model over a real
// SQLite file, the rows it shows as records stacked in a column, and a view
// that records what the drops ask of it.
#include "mapdrops.h"

#include "rows/rowrecords.h"
#include "taskviewdrops.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using namespace TaskViewDrops;

namespace {
// The drop offsets in the tables below are pixels within this height: 2, 15 and 28 fall near the
// top, in the middle and near the bottom of a row, while 5 and 20 lie on either side of its
// middle.
constexpr int RowHeight = 30;
constexpr int RowWidth = 400;

// The shown list's rows one below the other, its own row first, and every
// command the drops give, in order.
class RecordingDropsView final : public MapDropsView
{
public:
    // The records are built once from the model as it stands, so the model must be complete before
    // the view is made.
    explicit RecordingDropsView(const ActionModel &model)
    {
        // The list's own row becomes record 0, which is why hit testing starts at record 1.
        RowRecord root;
        root.uid = model.selectedProjectUID();
        root.type = QStringLiteral("I");
        m_records.build(model, root, RowRecords::Walk());
        // Places can be set only after the build has made the records. Record 2, for example,
        // covers y 60 to 89, so neighbouring rows touch without overlapping and a point hits one
        // row at most.
        for (int record = 0; record < m_records.size(); ++record)
            m_records[record].place = QRect(0, record * RowHeight, RowWidth, RowHeight);
    }

    // The top of the row of that task.
    int topOf(const QString &uid) const { return m_records.at(m_records.find(uid)).place.y(); }

    // Hands back the records of the constructor without building them again, so the rows keep
    // their places even after a drop has changed the model.
    RowRecords &freshRecords() override { return m_records; }
    // Looks for the row under a point, passing over the list's own row and the ignored record. A
    // point outside the rows, such as the (-1, -1) of a drop on the library, gives -1.
    int recordAtPos(const QPoint &pos, int ignore) const override
    {
        for (int record = firstHitRecord(); record < m_records.size(); ++record) {
            if (record != ignore && m_records.at(record).place.contains(pos))
                return record;
        }
        return -1;
    }
    int recordAbovePos(const QPoint &pos, int ignore) const override
    {
        const int record = recordAtPos(pos, ignore);
        // The first task row has no row above it, since the list's own row does not count. A miss
        // arrives here as -1 and fails the same comparison.
        return record > firstHitRecord() ? record - 1 : -1;
    }
    int recordBelowPos(const QPoint &pos, int ignore) const override
    {
        const int record = recordAtPos(pos, ignore);
        // The check for a miss matters: -1 + 1 would otherwise name record 0, the list's own row,
        // as the row below.
        return record >= 0 && record + 1 < m_records.size() ? record + 1 : -1;
    }
    // There are no scene items behind these rows, so the drops have to find their target through
    // the records and their places.
    int recordOf(const QQuickItem *) const override { return -1; }
    int firstHitRecord() const override { return 1; }
    QQuickItem *nodeAtPos(const QPoint &, QQuickItem *) const override { return nullptr; }
    bool listsRows() const override { return true; }
    bool showsPanelRows() const override { return false; }
    QList<QQuickItem *> rowScenesOnShow() const override { return {}; }
    // Read at the time of the call, so a test can switch the flag after make() has already handed
    // the view to the drops.
    bool listIsReadOnly() const override { return readOnly; }
    bool showsDateFilteredList() const override { return dateFiltered; }
    QStringList selectedItemUIDs() const override { return selected; }
    // With nothing selected, value(0) gives an empty string instead of reading past the end of the
    // list.
    QString currentUID() const override { return selected.value(0); }

    // Agrees for every index, so a refusal seen in a test cannot come from this answer.
    bool makeEditable(const QModelIndex &) override { return true; }
    void selectTaskInPlace(const QString &uid) override { calls << QStringLiteral("select ") + uid; }
    void selectTaskAfterRebuild(const QString &uid) override { calls << QStringLiteral("select after rebuild ") + uid; }
    void deselectAll() override { calls << QStringLiteral("deselect"); }
    void selectionSetFieldToValue(const QString &field, const QVariant &value) override
    {
        calls << QStringLiteral("show %1 %2").arg(field, value.toString());
    }
    void reloadNode(const QString &uid) override { calls << QStringLiteral("reload node ") + uid; }
    void reloadTask(const QString &uid) override { calls << QStringLiteral("reload task ") + uid; }
    // Leaves no entry in calls, so the tests that compare the whole list do not notice a plain
    // repaint request.
    void update(const QModelIndex &) override {}
    void reload() override { calls << QStringLiteral("reload"); }
    void rebuildSoon() override { calls << QStringLiteral("rebuild soon"); }
    void recordFieldUndo(const QString &uid, const QString &field, const QString &oldValue,
                         const QString &newValue) override
    {
        // The brackets keep an empty value visible: clearing a review date ends in "[]". The
        // filter bar test matches the start of this text, up to the old value.
        calls << QStringLiteral("undo %1 %2 [%3] [%4]").arg(uid, field, oldValue, newValue);
    }
    void addProjectToDashboard(const QString &uid) override { calls << QStringLiteral("dashboard ") + uid; }

    bool readOnly = false;
    bool dateFiltered = false;
    QStringList selected;
    QStringList calls;

private:
    RowRecords m_records;
};
} // namespace

// A test builds its list with make(), gives the drops a task or link, and then compares three
// things: what is stored, which signals came, and what the view was asked to do. Spies must be
// made after make(), because it replaces the object they listen to.
class TestMapDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the pointer types carried by the
        // drops' signals are registered before a spy is made.
        qRegisterMetaType<QDropEvent *>();
        qRegisterMetaType<UndoRedoObject *>();
        // A failure here makes Qt Test skip the test functions, which could not build their lists
        // without the database.
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
    }

    // Qt Test runs this before each data row too. The drops write to the database, and the
    // expected orders of all rows count on the same starting tree.
    void init() { reset(); }

    void cleanup()
    {
        // The drops go first, because they own the view and hold a function that reads m_model.
        m_drops.reset();
        m_model.reset();
    }

    // Where a drop on W1 puts W3, in the user's order and in the stored one.
    void dropOnRow_data()
    {
        // Sort order 5 is the user's own order and 4 a sorted list. The offset counts from the top
        // edge of W1, and an empty parent means the top level of the project.
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("kind");

        QTest::newRow("manual, above") << 5 << 2 << "" << QStringList{"W3", "W1", "W2"}
                                       << int(UndoRedoObject::KindManualOrder);
        // The middle of the row still makes a sibling: W3 lands right after W1, ahead of W2, and
        // not inside W1.
        QTest::newRow("manual, on top") << 5 << 15 << "" << QStringList{"W1", "W3", "W2"}
                                        << int(UndoRedoObject::KindManualOrder);
        // W1 has the child W1a, so a drop at its lower edge points between the two, and W3 becomes
        // the first child.
        QTest::newRow("manual, below") << 5 << 28 << "W1" << QStringList{"W3", "W1a"}
                                       << int(UndoRedoObject::KindManualOrder);
        // Sorted otherwise, the upper half makes a sibling and the lower half a child.
        QTest::newRow("sorted, upper half") << 4 << 5 << "" << QStringList{"W1", "W2", "W3"}
                                            << int(UndoRedoObject::KindParent);
        // At 20 of 30 pixels the drop is past the middle, so W3 gets W1 as its parent. The change
        // is recorded as one of parent, not of order.
        QTest::newRow("sorted, lower half") << 4 << 20 << "W1" << QStringList{"W1a", "W3"}
                                            << int(UndoRedoObject::KindParent);
    }

    void dropOnRow()
    {
        QFETCH(int, sortOrder);
        QFETCH(int, offset);
        QFETCH(QString, parent);
        QFETCH(QStringList, order);
        QFETCH(int, kind);

        RecordingDropsView &view = make(work(sortOrder));
        QSignalSpy records(m_drops.get(), &MapDrops::undoableActionTriggered);
        QSignalSpy counts(m_drops.get(), &MapDrops::itemCountInListChanged);
        // With W1 as record 1, its top is 30, and the offset 28 gives y 58, still inside the row
        // that ends at 59.
        const int y = view.topOf(QStringLiteral("W1")) + offset;
        m_drops->dropItemOnMap(10, y, nullptr, QStringLiteral("W3"), QStringLiteral("P-WORK"), 1);

        QCOMPARE(stored(QStringLiteral("W3"), "super_uid"), parent);
        QCOMPARE(stored(QStringLiteral("W3"), "aiprojects_uid"), QStringLiteral("P-WORK"));
        // Positions are compared for the user's own order alone; the sorted rows are judged by
        // parent and undo record.
        if (sortOrder == 5)
            QCOMPARE(manualOrder(QStringLiteral("P"), QStringLiteral("P-WORK"), parent), order);
        // W3 starts at the top level, so the upper half of W1 leaves its parent empty as before.
        // In the user's order an empty parent still brings a record, since the position changed.
        if (kind == UndoRedoObject::KindParent && parent.isEmpty()) {
            // A sibling at its own level moved nowhere: nothing to take back.
            QCOMPARE(records.size(), 0);
        } else {
            QCOMPARE(records.size(), 1);
            QCOMPARE(records.at(0).at(0).value<UndoRedoObject *>()->kind(), kind);
        }
        // The count is announced once even for the sibling drop that leaves no undo record.
        QCOMPARE(countedProjects(counts), QStringList{"P-WORK"});
        // The dragged task is the selected one after the drop, in place or after a rebuild.
        QVERIFY2(view.calls.contains(QStringLiteral("select W3"))
                     || view.calls.contains(QStringLiteral("select after rebuild W3")),
                 qPrintable(view.calls.join(QLatin1String(", "))));
    }

    // Drops a task may not take: nothing is stored and nothing is asked of the view.
    void refusedDropOnRow_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("modelType");

        // W1a1 lies below W1, so accepting this drop would make W1 a descendant of itself.
        QTest::newRow("into its own subtree") << "W1" << "W1a1" << false << 1;
        QTest::newRow("onto itself") << "W3" << "W3" << false << 1;
        QTest::newRow("read-only list") << "W3" << "W1" << true << 1;
        // The target and the task are the same as in an accepted drop; the model type 2 alone
        // makes the difference.
        QTest::newRow("from the contexts tab") << "W3" << "W1" << false << 2;
        QTest::newRow("a deleted task") << "X-DEL" << "W1" << false << 1;
        QTest::newRow("a protected task") << "X-SECRET" << "W1" << false << 1;
        QTest::newRow("no such task") << "NOPE" << "W1" << false << 1;
    }

    void refusedDropOnRow()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, readOnly);
        QFETCH(int, modelType);

        // The user's own order is used here because there an accepted drop would change the stored
        // positions as well as the parent.
        RecordingDropsView &view = make(work(5));
        view.readOnly = readOnly;
        // The whole tree is kept for comparison, so a change to a task other than the dragged one
        // would also show.
        const QStringList before = tree();
        QSignalSpy records(m_drops.get(), &MapDrops::undoableActionTriggered);
        // An offset of 28 is the one that makes W3 a child of W1 in the accepted case, so an
        // unchanged tree comes from the refusal and not from a missed row.
        m_drops->dropItemOnMap(10, view.topOf(target) + 28, nullptr, dragged, QStringLiteral("P-WORK"), modelType);

        QCOMPARE(tree(), before);
        QCOMPARE(records.size(), 0);
        QCOMPARE(view.calls, QStringList());
    }

    // Selected tasks dropped on a library row move there, those a drop may
    // not use and those past the count the drag names left alone.
    void multiSelectionOnLibraryRow()
    {
        RecordingDropsView &view = make(work(4));
        QSignalSpy records(m_drops.get(), &MapDrops::undoableActionTriggered);
        QSignalSpy counts(m_drops.get(), &MapDrops::itemCountInListChanged);
        // The position (-1, -1) hits no row, which leaves the library row as the target. The count
        // of 3 covers W2, X-DEL and W1a: the deleted task uses up a place although it is not
        // moved, and W3 comes fourth.
        m_drops->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("3"),
                                             {QStringLiteral("W2"), QStringLiteral("X-DEL"), QStringLiteral("W1a"),
                                              QStringLiteral("W3")},
                                             QStringLiteral("P-OTHER"), 1);

        QCOMPARE(stored(QStringLiteral("W2"), "aiprojects_uid"), QStringLiteral("P-OTHER"));
        QCOMPARE(stored(QStringLiteral("W1a"), "aiprojects_uid"), QStringLiteral("P-OTHER"));
        // W1 stays behind in P-WORK, so W1a cannot keep it as parent and moves to the top level.
        QCOMPARE(stored(QStringLiteral("W1a"), "super_uid"), QString());
        // The subtask goes along with its task.
        QCOMPARE(stored(QStringLiteral("W1a1"), "aiprojects_uid"), QStringLiteral("P-OTHER"));
        QCOMPARE(stored(QStringLiteral("X-DEL"), "aiprojects_uid"), QStringLiteral("P-MISC"));
        QCOMPARE(stored(QStringLiteral("W3"), "aiprojects_uid"), QStringLiteral("P-WORK"));
        // Both moves share one record, so a single undo takes back the whole drop.
        QCOMPARE(records.size(), 1);
        const auto *record = records.at(0).at(0).value<UndoRedoObject *>();
        QCOMPARE(record->kind(), UndoRedoObject::KindParents);
        QCOMPARE(record->value2().toStringList(), (QStringList{"W2", "W1a"}));
        // This list runs parallel to the moved tasks: entry 0 is the old project of W2, entry 1
        // that of W1a.
        QCOMPARE(record->property("oldProjects").toStringList(), (QStringList{"P-WORK", "P-WORK"}));
        // The target is announced once, and the project left behind once for each of the two tasks
        // named in the drag. W1a1, which only came along, adds nothing.
        QCOMPARE(countedProjects(counts), (QStringList{"P-OTHER", "P-WORK", "P-WORK"}));
        // The list is read again and rebuilt shortly.
        QCOMPARE(view.calls, QStringList{"rebuild soon"});
    }

    void multiSelectionOnRefusedLibraryRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("modelType");

        QTest::newRow("read-only share") << "P-SHARED" << 1;
        QTest::newRow("above the access level") << "P-SECRET" << 1;
        QTest::newRow("contexts tab") << "C-HOME" << 2;
    }

    void multiSelectionOnRefusedLibraryRow()
    {
        QFETCH(QString, row);
        QFETCH(int, modelType);

        RecordingDropsView &view = make(work(4));
        const QStringList before = tree();
        QSignalSpy records(m_drops.get(), &MapDrops::undoableActionTriggered);
        // W2 is a task that may be moved, as the test above shows, so the library row or its tab
        // is the reason for the refusal.
        m_drops->dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("1"), {QStringLiteral("W2")}, row, modelType);
        QCOMPARE(tree(), before);
        QCOMPARE(records.size(), 0);
        QCOMPARE(view.calls, QStringList());
    }

    // A task dropped on a date bar is reviewed on the bar's last day; on a
    // duration bar of a list the date bars do not filter, it takes the bar's upper bound.
    void taskOnFilterBar_data()
    {
        // A duration end of -1 stands for a bar without a duration, and an invalid end date for a
        // bar without a date.
        QTest::addColumn<bool>("dateFiltered");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("durationEnd");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");

        const QDate day(2031, 5, 6);
        // Only the day is taken from the bar's end: 23:59 on 6 May becomes 09:00 on that day.
        QTest::newRow("date bar") << false << QDateTime(day, QTime(23, 59)) << -1 << "review_dt"
                                  << "2031-05-06 09:00:00";
        // In a list filtered by date, a bar without an end date clears the review date.
        QTest::newRow("someday bar") << true << QDateTime() << -1 << "review_dt" << "";
        QTest::newRow("duration bar") << false << QDateTime() << 45 << "duration" << "45";
    }

    void taskOnFilterBar()
    {
        QFETCH(bool, dateFiltered);
        QFETCH(QDateTime, end);
        QFETCH(int, durationEnd);
        QFETCH(QString, field);
        QFETCH(QString, value);

        RecordingDropsView &view = make(work(4));
        view.dateFiltered = dateFiltered;
        // Read before the drop, because the undo entry has to name the value that the drop
        // replaces.
        const QString old = stored(QStringLiteral("W2"), field.toLatin1().constData());
        // The lower bound 15 is passed for every row. The duration row must store 45, not 15, and
        // the date rows must not be taken for durations because of it.
        m_drops->dropItemOnSidebar(QDateTime(), end, 15, durationEnd, QStringLiteral("W2"), QStringLiteral("P-WORK"));

        // A stored date and time fills 19 characters up to the seconds; whatever follows is cut
        // off. The shorter "45" and the empty value pass through unchanged.
        QCOMPARE(stored(QStringLiteral("W2"), field.toLatin1().constData()).left(19), value);
        // The undo entry is the one request made; neither a reload nor a selection goes with it.
        QCOMPARE(view.calls.size(), 1);
        QVERIFY2(view.calls.at(0).startsWith(QStringLiteral("undo W2 %1 [%2]").arg(field, old)),
                 qPrintable(view.calls.at(0)));
    }

    void taskOnFilterBarOfReadOnlyList()
    {
        RecordingDropsView &view = make(work(4));
        // The bar is the same as in the accepted date case, so the flag is what keeps the review
        // date as it was.
        view.readOnly = true;
        const QString before = stored(QStringLiteral("W2"), "review_dt");
        m_drops->dropItemOnSidebar(QDateTime(), QDateTime(QDate(2031, 5, 6), QTime(23, 59)), -1, -1,
                                   QStringLiteral("W2"), QStringLiteral("P-WORK"));
        QCOMPARE(stored(QStringLiteral("W2"), "review_dt"), before);
        QCOMPARE(view.calls, QStringList());
    }

    // A link dropped on a library row goes to the dock with that row's
    // project; on a row that takes no tasks it goes nowhere.
    void linkOnLibraryRow()
    {
        make(work(4));
        QSignalSpy dropped(m_drops.get(), &MapDrops::newItemDropped);
        // The refused link goes first, so if it were passed on, the count and the link checked
        // below would give it away.
        m_drops->dropURLOnMap(-1, -1, QStringLiteral("https://example.org/refused"), QStringLiteral("Refused"),
                              QStringLiteral("P-SHARED"), 1, QString());
        m_drops->dropURLOnMap(-1, -1, QStringLiteral("https://example.org"), QStringLiteral("Example"),
                              QStringLiteral("P-OTHER"), 1, QString());
        // wait() counts only a signal that arrives while it runs, so the link must be announced
        // from the event loop and not within the call.
        QVERIFY(dropped.wait());
        QCOMPARE(dropped.size(), 1);
        // The first argument is the drop event, whose link is checked separately; mid(1) compares
        // the rest.
        QCOMPARE(dropped.at(0).mid(1), (QList<QVariant>{true, QStringLiteral("P-OTHER"), QDateTime(), QString()}));
        const QMimeData *data = dropped.at(0).at(0).value<QDropEvent *>()->mimeData();
        QCOMPARE(data->urls(), QList<QUrl>{QUrl(QStringLiteral("https://example.org"))});
    }

private:
    // Builds the model first, since the view reads it in its constructor. The drops own the view,
    // so the returned reference holds until cleanup() or the next make().
    RecordingDropsView &make(const ViewCase &list)
    {
        m_model = list.build(TestDatabase::master());
        auto view = std::make_unique<RecordingDropsView>(*m_model);
        // Taken before the move, after which the local pointer is empty.
        RecordingDropsView &recording = *view;
        // The model is handed over as a function, so the drops ask for the current one at each
        // use.
        m_drops = std::make_unique<MapDrops>(std::move(view), m_scene, m_metrics, [this] { return m_model.get(); });
        return recording;
    }

    // Never bound: the drops tested here draw nothing.
    TaskViewSceneAccess m_scene;
    // Members are destroyed in reverse order, so the scene access and the metrics outlive the
    // drops that were given them.
    TaskViewSceneMetrics m_metrics;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<MapDrops> m_drops;
};

QUORVANE_TEST_MAIN(TestMapDrops)
#include "tst_mapdrops.moc"
