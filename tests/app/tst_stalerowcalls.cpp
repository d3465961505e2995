#include "aiactiondockwidget.h"
#include "dashboardtiles.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "testenvironment.h"
#include "../taskmodel/taskfixture.h"

#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString Inbox = QString(ReservedUID::Inbox);
const QString Project = QStringLiteral("P-STALE");
const QString OtherProject = QStringLiteral("P-OTHER");
const QString Renamed = QStringLiteral("Renamed after the change");
// More rows than a window shows, in each list: a scroll to the end gives
// the first rows' scenes to others.
constexpr int TasksPerList = 150;
constexpr int LoadTimeoutMs = 30000;

// How the list behind a row changed; the calls come after the next turn of
// the event loop, or, while another list is being switched to, in its turn,
// when the list before still lives.
enum class Change { ListSwitched, ListSwitching, KeptListFreed, ReloadBySync, RowRemoved, SceneRecycled };

QString taskUID(const QString &list, int i)
{
    return QStringLiteral("%1-%2").arg(list == Inbox ? QStringLiteral("IN") : QStringLiteral("PR")).arg(i, 3, 10,
                                                                                                    QLatin1Char('0'));
}

bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertProject(db, Project, QStringLiteral("Stale rows"))
        && insertProject(db, OtherProject, QStringLiteral("Elsewhere"));
    for (const QString &list : {Inbox, Project}) {
        for (int i = 0; i < TasksPerList; ++i) {
            Task row;
            row.uid = taskUID(list, i);
            row.project = list;
            row.name = QStringLiteral("Search task %1").arg(i);
            // Today's and the next steps' lists show them all.
            row.review = at(0, 9);
            ok = ok && insertTask(db, row);
        }
    }
    ok = ok && insertTask(db, task("OTHER-1", "P-OTHER", "", "Somewhere else"));
    return ok && db.commit();
}

// The stored name, completion, flag and deletion of a task.
QString storedState(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name, coalesce(completed_dt, ''), coalesce(flagged, 0), "
                                 "coalesce(deleted_flag, 0) from aiitems where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("(no row)");
    return QStringLiteral("%1|%2|%3|%4")
        .arg(query.value(0).toString(), query.value(1).toString().isEmpty() ? QStringLiteral("open")
                                                                             : QStringLiteral("completed"))
        .arg(query.value(2).toInt())
        .arg(query.value(3).toInt());
}

int changeLogRows()
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from aisynclog")) && query.next() ? query.value(0).toInt() : -1;
}

// What a row's scene passes in its calls: the task's uid and review date,
// and the model index that Delete takes, as the scene holds it (a copy of
// the scene's own value, which follows the list's changes as that does).
struct Held
{
    QString uid;
    QString review;
    QVariant index;

    QModelIndex modelIndex() const { return index.value<QModelIndex>(); }
};

Held heldBy(const QQuickItem *scene)
{
    if (!scene)
        return Held();
    return {scene->property("itemUID").toString(), scene->property("itemReviewSQLDTS").toString(),
            scene->property("itemModelIndex")};
}
} // namespace

Q_DECLARE_METATYPE(Change)

// What a task row's calls do when the list behind the row changed after the
// row took its task (another list shown, a kept list freed, the list read
// again by a sync, the row's scene given to another task): each acts on the
// task the scene names while the list on show has it, or is refused and stores nothing; none
// reads a row that is gone.
class TestStaleRowCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
        DashboardTiles::store({Inbox});
        QVERIFY(m_app.start());
        QVERIFY(m_app.showAtDesktopSize());
    }

    // Every row as the fixture wrote it: a row before may have changed the tasks its scene showed.
    void init()
    {
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("update aiitems set name='Search task ' || cast(substr(uid, 4) as integer), "
                                          "completed_dt=null, flagged=0, deleted_flag=0, deleted_dt=null "
                                          "where uid like 'IN-%' or uid like 'PR-%'")));
    }

    void callsAfterTheListChanged_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<Change>("change");
        const QList<QPair<const char *, QPair<QString, QString>>> lists = {
            {"Inbox", {Inbox, QString()}},
            {"a project", {Project, QString()}},
            {"Next Steps", {QString(ReservedUID::ReviewNextSteps), QString()}},
            {"Today", {QString(ReservedUID::ReviewToday), QString()}},
            {"the dashboard", {QString(ReservedUID::ProjectDashboard), QString()}},
            {"a search", {Inbox, QStringLiteral("Search task")}},
        };
        const QList<QPair<const char *, Change>> changes = {
            {"list switched", Change::ListSwitched},
            {"calls while another list comes", Change::ListSwitching},
            {"kept list freed", Change::KeptListFreed},
            {"reload by a sync", Change::ReloadBySync},
            {"row removed", Change::RowRemoved},
            {"scene recycled", Change::SceneRecycled},
        };
        for (const auto &list : lists) {
            for (const auto &change : changes)
                QTest::addRow("%s, %s", list.first, change.first)
                    << list.second.first << list.second.second << change.second;
        }
    }
    void callsAfterTheListChanged()
    {
        QFETCH(QString, list);
        QFETCH(QString, search);
        QFETCH(Change, change);
        QVERIFY(show(list, search));
        AIActionMapWidget *view = m_app.taskView();
        const QString first = list == Project ? taskUID(Project, 0) : taskUID(Inbox, 0);
        QPointer<QQuickItem> scene;
        // The dashboard makes its panels a moment after its list is shown.
        QVERIFY(QTest::qWaitFor(
            [&] {
                scene = list == QLatin1String(ReservedUID::ProjectDashboard) ? view->nodeForUID(first)
                                                                             : view->showNodeForUID(first);
                return !scene.isNull();
            },
            LoadTimeoutMs));
        // What a scene that outlives the change (the inspector, a row still
        // being edited) keeps of the row.
        const Held held = heldBy(scene);
        QCOMPARE(held.uid, first);
        QVERIFY(held.modelIndex().isValid());

        const QList<QPair<const char *, std::function<void(const Held &)>>> calls = {
            {"drag", [view](const Held &row) { view->changeSelectionByIndex(QString(), row.uid, 0, row.review); }},
            {"rename", [view](const Held &row) {
                 view->dataChangedByIndex(row.uid, QString(), QStringLiteral("name"), Renamed, row.review);
             }},
            {"flag", [view](const Held &row) { view->setFlaggedForItem(row.uid, true, row.review); }},
            {"date", [view, &scene](const Held &row) {
                 view->displayDatePickerAt(QStringLiteral("review_dt"), 10, 10, scene, false, row.uid, row.review);
                 view->closeAllPickers();
             }},
            {"complete", [view](const Held &row) { view->toggleCompletedForIndex(row.uid, row.review); }},
            {"delete", [view](const Held &row) { view->deleteItemAtIndex(row.modelIndex()); }},
        };
        // Each call with what the scene holds, against what it stores.
        const auto callAll = [&] {
            // The list on show still has the task: after its own list was read
            // again, or in a search, which goes on over every list.
            const bool dashboard = list == QLatin1String(ReservedUID::ProjectDashboard);
            const bool stillShown = dashboard ? change == Change::ReloadBySync
                                              : view->model()->indexForUID(first, QString()).isValid();
            for (const auto &call : calls) {
                // A recycled scene calls with what it holds now; the others with what they kept.
                const bool recycled = change == Change::SceneRecycled;
                const Held row = recycled ? heldBy(scene) : held;
                // The task the call is for: the one the scene shows on screen (a
                // parked scene shows none), or the one it kept while the list on
                // show has it. Delete goes by the row's index, which the reload let go.
                const bool byIndex = qstrcmp(call.first, "delete") == 0;
                const bool onScreen = scene && scene->isVisible();
                const QString shown = recycled ? (onScreen ? scene->property("itemUID").toString() : QString())
                                               : (stillShown && !byIndex ? first : QString());
                const QString shownBefore = shown.isEmpty() ? QString() : storedState(shown);
                const QString firstBefore = storedState(first);
                const int logged = changeLogRows();
                call.second(row);
                if (shown.isEmpty()) {
                    QVERIFY2(changeLogRows() == logged, call.first);
                    QCOMPARE(storedState(first), firstBefore);
                } else if (qstrcmp(call.first, "drag") == 0) {
                    QCOMPARE(view->currentUID(), shown);
                } else if (qstrcmp(call.first, "date") != 0) {
                    QVERIFY2(storedState(shown) != shownBefore, call.first);
                }
                if (change != Change::ListSwitching)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        switch (change) {
        case Change::ListSwitched:
            m_app.showList(OtherProject);
            break;
        case Change::ListSwitching: {
            // The view has the next list, and the one before is let go.
            bool called = false;
            QMetaObject::Connection switched = connect(
                m_app.controller->dock(), &AIActionDockWidget::actionModelChanged, this, [&] {
                    if (!std::exchange(called, true))
                        callAll();
                });
            m_app.showList(OtherProject);
            disconnect(switched);
            QVERIFY(called);
            return;
        }
        case Change::KeptListFreed:
            m_app.showList(OtherProject);
            m_app.controller->dock()->changeDB(TestDatabase::master());
            break;
        case Change::ReloadBySync:
            // The row's own list (a dashboard panel's, or the one on show) is read again.
            qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(held.modelIndex().model()))->reloadItems();
            break;
        case Change::RowRemoved:
            // A sync partner's trash takes the task, and the row's list is read again.
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set deleted_flag=1 where uid='%1'").arg(first)));
            qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(held.modelIndex().model()))->reloadItems();
            break;
        case Change::SceneRecycled:
            if (list == QLatin1String(ReservedUID::ProjectDashboard)) {
                // The panels' rows are made anew with their lists.
                view->reloadDashboard();
                QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
            } else {
                const RowRecords &records = view->rowRecords();
                QVERIFY(view->showNodeForUID(records.at(records.size() - 1).uid));
                QVERIFY(QTest::qWaitFor([view] { return !view->rowsPending(); }, LoadTimeoutMs));
            }
            break;
        }
        // What was let go is gone now, as after the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        callAll();
        QTest::qWait(20);
    }

private:
    // The list on show with its rows bound, searched when asked.
    bool show(const QString &list, const QString &search)
    {
        AIActionMapWidget *view = m_app.taskView();
        view->setSearchText(QString());
        m_app.showList(list);
        if (!search.isEmpty()) {
            view->setSearchText(search);
            const ActionModel *before = view->model();
            m_app.controller->dock()->startSearch();
            if (!QTest::qWaitFor([&] { return view->model() != before; }, LoadTimeoutMs))
                return false;
        }
        return QTest::qWaitFor(
            [view] { return view->model() && !view->model()->isLoading() && !view->rowsPending(); }, LoadTimeoutMs);
    }

    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestStaleRowCalls)
#include "tst_stalerowcalls.moc"
