/*
 * Drives a running program's dock against a fresh database and checks what its model, history,
 * menus, signals and stored rows show afterwards. One program is started in initTestCase and
 * serves the whole run, and init writes the same tasks again before each test, resets the filters
 * and shows the Dock project. History entries are not reset, so the history tests compare the end
 * of the list or drain the forward part first. Lists load at once by default; tests of background
 * loading switch that on and must switch it off again. Review lists reload in a later turn of the
 * event loop, so tests of them wait for the model to change instead of reading it right after the
 * call.
 */
#include "../taskmodel/taskfixture.h"
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "storedtask.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "xaprivatecloudsynccontroller.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The tasks written in init name their projects with plain literals such as "P-DOCK". These
// constants must stay equal to those literals, or the tasks land in projects that no test shows.
const QString Project = QStringLiteral("P-DOCK");
const QString OtherProject = QStringLiteral("P-OTHER");
const QString ReadOnlyProject = QStringLiteral("P-RO");
const QString EmptyProject = QStringLiteral("P-EMPTY");
const QString Context = QStringLiteral("C-DOCK");
const QString NextSteps = ReservedUID::ReviewNextSteps;
// The "+0000" is copied into the text as it stands and converts nothing. A time has to be turned
// to UTC before it is formatted with this, as reviewDateOfTheSelection does.
const QString StoredDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss +0000");
// Segments picked one after the other are read at most this often.
constexpr int SegmentReloadMs = 100;
// Coarse timers may fire up to 5 % early.
constexpr int SegmentReloadEarliestMs = 90;

// The order is used as an index: reportedStyleOf looks the name up by the enumerator's number. A
// style added here needs its name at the same place in that table, and a case in applyStyle.
enum class ViewStyle { List, ListWithPreview, Map, MapWithPreview, WBS, WBSWithPreview };

// The view style the dock reports; "none" or "ambiguous" when the queries
// do not name exactly one.
QString reportedStyle(const AIActionDockWidget *dock)
{
    // All six queries are asked, without stopping at the first that says yes, so that two styles
    // claimed at the same time come to light.
    const QList<QPair<bool, QString>> answers = {
        {dock->displaysAsList(), QStringLiteral("list")},
        {dock->displaysAsListWithPreview(), QStringLiteral("list with preview")},
        {dock->displaysAsMap(), QStringLiteral("map")},
        {dock->displaysAsMapWithPreview(), QStringLiteral("map with preview")},
        {dock->displaysAsWBS(), QStringLiteral("WBS")},
        {dock->displaysAsWBSWithPreview(), QStringLiteral("WBS with preview")},
    };
    QStringList names;
    for (const auto &answer : answers) {
        if (answer.first)
            names << answer.second;
    }
    // With "map" and "map with preview" both answering yes the result is "ambiguous", which equals
    // no expected name, so the comparing test fails instead of passing on the first match.
    return names.size() == 1 ? names.constFirst() : names.isEmpty() ? QStringLiteral("none") : QStringLiteral("ambiguous");
}

void applyStyle(AIActionDockWidget *dock, ViewStyle style)
{
    switch (style) {
    case ViewStyle::List: dock->viewAsList(); break;
    case ViewStyle::ListWithPreview: dock->viewAsListWithPreview(); break;
    case ViewStyle::Map: dock->viewAsMap(AIActionMapWidget::XA_MapStyleMindMap); break;
    case ViewStyle::MapWithPreview: dock->viewAsMapWithPreview(AIActionMapWidget::XA_MapStyleMindMap); break;
    // WBS is no view of its own for the dock: it is the map view asked for with another map style,
    // with and without preview alike.
    case ViewStyle::WBS: dock->viewAsMap(AIActionMapWidget::XA_MapStyleWBS); break;
    case ViewStyle::WBSWithPreview: dock->viewAsMapWithPreview(AIActionMapWidget::XA_MapStyleWBS); break;
    }
}

QStringList firstFields(const QList<QStringList> &history)
{
    QStringList uids;
    // The first field of a history entry is the uid of the list. value(0) gives an empty string
    // for an entry without fields, where at(0) would assert.
    for (const QStringList &entry : history)
        uids << entry.value(0);
    return uids;
}

QString parentUID(ActionModel *model, const QString &uid)
{
    const QModelIndex parent = model->indexForUID(uid, QString()).parent();
    // The uid sits in a column of its own, so the parent's row is read there. For a top-level or
    // missing task the parent index is invalid, and sibling and data then give an empty string
    // instead of failing.
    return parent.sibling(parent.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
}

bool isTopLevel(ActionModel *model, const QString &uid)
{
    const QModelIndex row = model->indexForUID(uid, QString());
    // A task missing from the model counts as not top level. Where a test expects false, it has to
    // check separately that the row exists, as aidFilterAndStructure does.
    return row.isValid() && !row.parent().isValid();
}

// Counts the mouse presses that reach a window.
class PressCounter : public QObject
{
public:
    explicit PressCounter(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~PressCounter() override
    {
        // The window may be destroyed before the counter. The QPointer is null then, and there is
        // no filter left to take off.
        if (m_window)
            m_window->removeEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++m_count;
        // Returning false lets the event go on to the window, so counting does not change what a
        // click does.
        return false;
    }

private:
    QPointer<QWindow> m_window;
    int m_count = 0;
};
} // namespace

// QTest::addColumn and QFETCH carry the values in QVariants, which needs the enum declared as a
// metatype. The macro specialises a Qt template, so it has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(ViewStyle)

// The dock on the real main controller and main window scene over a fresh
// database: which list it shows with which filters, its history, its view
// styles and its commands, seen through the model the task view shows.
class TestAIActionDockWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants. The pointer types that
        // actionModelChanged and undoableActionTriggered carry are registered before the first spy
        // on them is made.
        qRegisterMetaType<ActionModel *>();
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        // Later tests read properties of both bars, mostly without a null check, so the run does
        // not go on until the scene has created them.
        QVERIFY(QTest::qWaitFor([this] { return sceneItem("mapExtTopBar") && sceneItem("mapExtActionBar"); }));
        // Right after start-up the Inbox is shown as a plain list.
        QVERIFY(dock()->displaysAsList());
        QCOMPARE(reportedStyle(dock()), QStringLiteral("list"));
        QCOMPARE(taskView()->notePreviewLines(), 0);
        QCOMPARE(dock()->currentListUID(), QString(ReservedUID::Inbox));
        QCOMPARE(taskView()->model(), dock()->actionModel());
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), QString(ReservedUID::Inbox));
        // Here a list asked for is shown at once; listsAskedForAreReadInTheBackground
        // checks the program's way.
        dock()->setLoadsListsInBackground(false);
        // The main scene's action bar has no show-completed button yet: a
        // probe of that name in the bar takes what the task view writes to the button.
        QVERIFY(taskView()->sceneRoot());
        // The probe is added when no object of that name is in the scene. Once the scene has a
        // real button, the tests read that one without a change here.
        if (!sceneObject("showCompletedToggleButton")) {
            // As a child of the action bar the probe is found by a recursive findChild from the
            // scene's root, and it is deleted together with the bar.
            auto *probe = new QObject(sceneObject("mapExtActionBar"));
            probe->setObjectName(QStringLiteral("showCompletedToggleButton"));
            probe->setProperty("enabled", true);
            probe->setProperty("checked", false);
        }
        // Projects and the context are written once for the whole run. init clears and rewrites
        // the tasks alone, so a test that adds or removes a project has to leave these rows as
        // they are.
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, Project, QStringLiteral("Dock")));
        QVERIFY(TaskFixture::insertProject(db, OtherProject, QStringLiteral("Other")));
        QVERIFY(TaskFixture::insertProject(db, EmptyProject, QStringLiteral("Empty")));
        // Written by hand because this project needs column values of its own. Its task R1 is the
        // one that reviewDateOfTheSelection expects to stay unchanged when a whole selection gets
        // a new date.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, "
                                                     "type) values (?, 'Read only', 'owner', '0', 'P')"),
                                  {ReadOnlyProject}));
        QVERIFY(TaskFixture::insertContext(db, Context, QStringLiteral("Dock context")));
    }

    void init()
    {
        QSqlDatabase db = TestDatabase::master();
        // Clears what the last test added or changed, such as N-TODAY or a renamed A1, so each
        // test begins with the nine tasks below.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiitems")));
        TaskFixture::Task decision = TaskFixture::task("D1", "P-DOCK");
        decision.taskType = 2;
        // D1a is a subtask of D1 and both are of type 2. With a filter that lets decisions
        // through, D1a is there either way, and whether it sits under D1 or at the top tells tree
        // from flat.
        TaskFixture::Task subDecision = TaskFixture::task("D1a", "P-DOCK", "D1");
        subDecision.taskType = 2;
        TaskFixture::Task action = TaskFixture::task("A1", "P-DOCK");
        action.taskType = 0;
        // L2 and L3 are for the authentication tests: at level 0 L2 is left out of the list, at
        // level 2 it shows while L3 does not, and at level 3 L3 shows as well.
        TaskFixture::Task level2 = TaskFixture::task("L2", "P-DOCK");
        level2.protection = 2;
        TaskFixture::Task level3 = TaskFixture::task("L3", "P-DOCK");
        level3.protection = 3;
        TaskFixture::Task completed = TaskFixture::task("DONE", "P-DOCK");
        // Long ago: not in the recently completed section.
        completed.completed = TaskFixture::at(-400, 9);
        TaskFixture::Task trashed = TaskFixture::task("TRASHED", "P-DOCK");
        trashed.deleted = 1;
        for (const TaskFixture::Task &task :
             {decision, subDecision, action, level2, level3, completed, trashed, TaskFixture::task("O1", "P-OTHER"),
              TaskFixture::task("R1", "P-RO")})
            QVERIFY(TaskFixture::insertTask(db, task));

        // Without these settings the dock falls back on its defaults, which tests rely on: two
        // preview lines, and entry 6 of the date bar for Next Steps.
        for (const char *key : {"reviewPreSelection", "displayTaskNumberOfPreviewLinesSelection"})
            PreferenceStore::remove(QString::fromLatin1(key));
        // Passing false sets the level without a reload. The selection at the end of init then
        // builds the model that the test starts on, with level, style and filters already in
        // place, so that selection has to stay last.
        dock()->setAuthenticationLevel(0, false);
        dock()->viewAsList();
        dock()->updateCompletedByMenuSelection(false);
        dock()->updateTaskStructureByMenuSelection(true);
        show(Project);
    }

    // The wait is 120 ms for a 100 ms interval, which leaves room for a coarse timer that fires up
    // to 5 % late, at 105 ms.
    void cleanup()
    {
        // Segment reloads still pending must not land in the next test.
        QTest::qWait(SegmentReloadMs + 20);
    }

    // A fresh dock: the empty list, plain list style, no history.
    void constructionShowsTheEmptyList()
    {
        // The dock is a child of this local object and is deleted with it, also when a failed
        // check returns from the test early.
        QObject owner;
        auto *fresh = new AIActionDockWidget(TestDatabase::master(), &owner);
        QVERIFY(fresh->displaysAsList());
        QCOMPARE(fresh->currentListUID(), QString());
        QCOMPARE(fresh->actionModel()->selectedProjectUID(), QString());
        // A new dock already has a model, an empty one, so callers can use actionModel() before
        // the first selection.
        QCOMPARE(fresh->actionModel()->rowCount(), 0);
        QCOMPARE(fresh->mapWidget()->currentProjectUID(), QString());
        QVERIFY(fresh->backHistory().isEmpty());
        QVERIFY(!fresh->currentIndex().isValid());
    }

    void viewAsViewStyleOnAPlainListDoesNothing()
    {
        // Held in a QPointer: if a rebuild destroyed the node, the pointer would be null and the
        // comparison at the end would fail, instead of matching a new node at the same address.
        QPointer<QQuickItem> node = nodeFor(QStringLiteral("A1"));
        QVERIFY(node);
        ActionModel *model = dock()->actionModel();
        QSignalSpy changed(dock(), &AIActionDockWidget::actionListDisplayTypeChanged);
        QSignalSpy models(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->viewAsViewStyle(AIActionMapWidget::XA_MapStyleList, false);
        // A rebuild may come in a later turn of the event loop, so some turns have to pass before
        // its absence means anything.
        QTest::qWait(50);
        QCOMPARE(reportedStyle(dock()), QStringLiteral("list"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(models.count(), 0);
        QCOMPARE(dock()->actionModel(), model);
        // Not even the view was rebuilt.
        QCOMPARE(taskView()->nodeForUID(QStringLiteral("A1")), node.data());
    }

    // The number of lines is one more than the stored setting, so 3 gives 4 lines, and it is 2
    // when nothing is stored. A style without preview gives 0 lines whatever the setting says, as
    // the plain map with setting 3 shows.
    void previewLines_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<ViewStyle>("style");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("reported");

        QTest::newRow("list, setting absent") << QVariant() << ViewStyle::ListWithPreview << 2 << "list with preview";
        QTest::newRow("list, setting 3") << QVariant(3) << ViewStyle::ListWithPreview << 4 << "list with preview";
        QTest::newRow("map, setting absent") << QVariant() << ViewStyle::MapWithPreview << 2 << "map with preview";
        QTest::newRow("WBS, setting 3") << QVariant(3) << ViewStyle::WBSWithPreview << 4 << "WBS with preview";
        QTest::newRow("plain map") << QVariant(3) << ViewStyle::Map << 0 << "map";
        QTest::newRow("plain WBS") << QVariant() << ViewStyle::WBS << 0 << "WBS";
    }

    void previewLines()
    {
        QFETCH(QVariant, setting);
        QFETCH(ViewStyle, style);
        QFETCH(int, lines);
        QFETCH(QString, reported);
        // An invalid QVariant stands for a setting that is absent. Nothing is written then,
        // because init has just removed the key.
        if (setting.isValid())
            PreferenceStore::setValue(QStringLiteral("displayTaskNumberOfPreviewLinesSelection"), setting);
        // Kept to show that a change of style attaches the same model again: no data is read, and
        // the display signal comes exactly once.
        ActionModel *model = dock()->actionModel();
        QSignalSpy changed(dock(), &AIActionDockWidget::actionListDisplayTypeChanged);

        applyStyle(dock(), style);

        QCOMPARE(taskView()->notePreviewLines(), lines);
        QCOMPARE(reportedStyle(dock()), reported);
        QCOMPARE(changed.count(), 1);
        // The same model, attached again.
        QCOMPARE(dock()->actionModel(), model);
        QTRY_VERIFY(nodeFor(QStringLiteral("A1")));
    }

    void currentPreviewStyle_data()
    {
        QTest::addColumn<ViewStyle>("before");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("after");

        // Moving between list, map and WBS keeps the preview as it is: on stays on and off stays
        // off. The last row asks for the style that is already shown and still expects one signal.
        QTest::newRow("map with preview to list") << ViewStyle::MapWithPreview << "list" << "list with preview";
        QTest::newRow("plain WBS to list") << ViewStyle::WBS << "list" << "list";
        QTest::newRow("list with preview to map") << ViewStyle::ListWithPreview << "map" << "map with preview";
        QTest::newRow("plain list to map") << ViewStyle::List << "map" << "map";
        QTest::newRow("plain list to WBS") << ViewStyle::List << "WBS" << "WBS";
        QTest::newRow("WBS with preview to WBS") << ViewStyle::WBSWithPreview << "WBS" << "WBS with preview";
    }

    void currentPreviewStyle()
    {
        QFETCH(ViewStyle, before);
        QFETCH(QString, target);
        QFETCH(QString, after);
        applyStyle(dock(), before);
        // Created after the starting style is applied, so that the one signal counted belongs to
        // the switch under test.
        QSignalSpy changed(dock(), &AIActionDockWidget::actionListDisplayTypeChanged);
        if (target == QLatin1String("list"))
            dock()->viewAsListWithCurrentPreviewStyle();
        else if (target == QLatin1String("map"))
            dock()->viewAsMapWithCurrentPreviewStyle();
        else
            dock()->viewAsWBSWithCurrentPreviewStyle();
        QCOMPARE(reportedStyle(dock()), after);
        QCOMPARE(changed.count(), 1);
    }

    void everySelectionShowsAPlainList_data()
    {
        // A style does not travel with the user from list to list: any of these is back to a plain
        // list without preview lines after the next selection.
        QTest::addColumn<ViewStyle>("before");
        QTest::newRow("map with preview") << ViewStyle::MapWithPreview;
        QTest::newRow("WBS") << ViewStyle::WBS;
        QTest::newRow("list with preview") << ViewStyle::ListWithPreview;
    }

    void everySelectionShowsAPlainList()
    {
        QFETCH(ViewStyle, before);
        applyStyle(dock(), before);
        show(OtherProject);
        QCOMPARE(reportedStyle(dock()), QStringLiteral("list"));
        QCOMPARE(taskView()->notePreviewLines(), 0);
    }

    void defaultStyleOfEveryProject_data()
    {
        QTest::addColumn<QString>("uid");
        // The default is a plain list without preview for every uid tried, the empty and the
        // unknown one included, so a caller need not check that the project exists.
        QTest::newRow("project") << Project;
        QTest::newRow("built-in list") << QStringLiteral("GLOBAL INBOX");
        QTest::newRow("empty uid") << QString();
        QTest::newRow("unknown") << QStringLiteral("NO SUCH PROJECT");
    }

    void defaultStyleOfEveryProject()
    {
        QFETCH(QString, uid);
        QCOMPARE(dock()->defaultViewStyleForProject(uid), int(AIActionMapWidget::XA_MapStyleList));
        QCOMPARE(dock()->defaultHasPreviewForProject(uid), false);
    }

    // History.

    void sameListTwiceIsOneEntry()
    {
        show(OtherProject);
        show(OtherProject);
        const QStringList uids = firstFields(dock()->backHistory());
        // The history still holds entries of earlier tests, so its end is compared. init left
        // P-DOCK there and the first call adds P-OTHER; had the second call added another, the
        // last two would both be P-OTHER.
        QCOMPARE(uids.mid(uids.size() - 2), (QStringList{Project, OtherProject}));
    }

    void goingBackAndForthIsThreeEntries()
    {
        show(OtherProject);
        show(Project);
        show(OtherProject);
        // Four entries are compared, the one init made and the three made here. Only a repeat of
        // the entry just before is dropped; a list seen earlier is entered again.
        QCOMPARE(firstFields(dock()->backHistory()).mid(dock()->backHistory().size() - 4),
                 (QStringList{Project, OtherProject, Project, OtherProject}));
    }

    void historyKeepsTheLastEleven()
    {
        QStringList selected;
        for (int i = 0; i < 12; ++i) {
            // No such projects exist in the database. A selection enters the history all the same,
            // which keeps this test free of extra rows.
            selected << QStringLiteral("P-HISTORY-%1").arg(i);
            show(selected.constLast());
        }
        // Of the twelve selections the oldest, P-HISTORY-0, is dropped, and 1 to 11 remain in
        // order. The entry made by init has been pushed out before it.
        QCOMPARE(firstFields(dock()->backHistory()), selected.mid(1));
        QCOMPARE(sceneItem("mapExtTopBar")->property("historyCount").toInt(), 11);
    }

    // An entry keeps what the selection was made with.
    void entryFields()
    {
        // The six arguments are kept in their order as text, the flag as "0" or "1" and the
        // numbers in decimal. Here false, LoadByContextUID, 5 and 2 become "0", "1", "5" and "2",
        // followed by the text itself.
        dock()->reloadItemsBySelection(Context, false, ActionModel::LoadByContextUID, 5, 2, QStringLiteral("x"));
        QCOMPARE(dock()->backHistory().constLast(), (QStringList{Context, "0", "1", "5", "2", "x"}));
        dock()->reloadItemsBySelection(Project, true, 0, 0, 0, QString());
        QCOMPARE(dock()->backHistory().constLast(), (QStringList{Project, "1", "0", "0", "0", ""}));
    }

    void backAndForward()
    {
        // Earlier tests may have left lists to go forward to. They are used up first, so that the
        // forward list below holds just what this test puts there.
        drainForwardHistory();
        show(OtherProject);
        show(Project);
        // The last entry is the list on show. Going back moves it over to the forward list, and
        // going forward puts it back, so the history must then equal this copy in every field, not
        // just in its uids.
        const QList<QStringList> history = dock()->backHistory();
        QCOMPARE(firstFields(history).mid(history.size() - 2), (QStringList{OtherProject, Project}));

        const ActionModel *before = dock()->actionModel();
        dock()->reloadPrevFromHistory();
        QCOMPARE(dock()->currentListUID(), OtherProject);
        QVERIFY(dock()->actionModel() != before);
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), OtherProject);
        QCOMPARE(dock()->backHistory(), history.mid(0, history.size() - 1));
        QCOMPARE(firstFields(dock()->forwardHistory()), QStringList{Project});
        // The top bar gets its counts from the dock with each step. They are compared here because
        // its buttons have nothing else to tell them whether there is a way back.
        QCOMPARE(sceneItem("mapExtTopBar")->property("historyCount").toInt(), history.size() - 1);
        QCOMPARE(sceneItem("mapExtTopBar")->property("forwardHistoryCount").toInt(), 1);

        dock()->reloadNextFromHistory();
        QCOMPARE(dock()->currentListUID(), Project);
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), Project);
        QCOMPARE(dock()->backHistory(), history);
        QVERIFY(dock()->forwardHistory().isEmpty());
        QCOMPARE(sceneItem("mapExtTopBar")->property("forwardHistoryCount").toInt(), 0);

        // Nothing left to go forward to.
        const ActionModel *shown = dock()->actionModel();
        // With an empty forward list the call must leave the model and the history untouched; a
        // reload of the list on show would already count as a failure.
        dock()->reloadNextFromHistory();
        QCOMPARE(dock()->actionModel(), shown);
        QCOMPARE(dock()->backHistory(), history);
    }

    // The history buttons of the top bar go the same way.
    void topBarButtonsWalkTheHistory()
    {
        drainForwardHistory();
        show(OtherProject);
        show(Project);
        // The task view's signals are emitted directly, which tests their connection to the dock
        // without having to click the buttons in the scene.
        emit taskView()->reloadPrevFromHistory();
        QCOMPARE(dock()->currentListUID(), OtherProject);
        emit taskView()->reloadNextFromHistory();
        QCOMPARE(dock()->currentListUID(), Project);
    }

    void backFromOneEntryDoesNothing()
    {
        // One entry always stays, since it stands for the list on show. Each step back shortens
        // the history by one, so the loop ends.
        while (dock()->backHistory().size() > 1)
            dock()->reloadPrevFromHistory();
        const QList<QStringList> back = dock()->backHistory();
        const QList<QStringList> forward = dock()->forwardHistory();
        const QString list = dock()->currentListUID();
        ActionModel *model = dock()->actionModel();
        QSignalSpy models(dock(), &AIActionDockWidget::actionModelChanged);

        dock()->reloadPrevFromHistory();

        QCOMPARE(models.count(), 0);
        QCOMPARE(dock()->actionModel(), model);
        QCOMPARE(dock()->currentListUID(), list);
        QCOMPARE(dock()->backHistory(), back);
        QCOMPARE(dock()->forwardHistory(), forward);
        // Walking back put the whole history into the forward list. It is walked forward again so
        // that the next tests do not find it there.
        drainForwardHistory();
    }

    // A project deleted meanwhile comes back from the history as an empty list.
    void deletedProjectFromHistory()
    {
        QVERIFY(TaskFixture::insertProject(TestDatabase::master(), QStringLiteral("P-GONE"), QStringLiteral("Gone")));
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), TaskFixture::task("G1", "P-GONE")));
        drainForwardHistory();
        show(QStringLiteral("P-GONE"));
        show(Project);
        // The rows are deleted behind the program's back, after the list has been left, so nothing
        // tells the dock that the history entry has lost its project.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitems where uid='G1'")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojects where uid='P-GONE'")));
        dock()->reloadPrevFromHistory();
        QCOMPARE(dock()->currentListUID(), QStringLiteral("P-GONE"));
        QVERIFY(!dock()->actionModel()->indexForUID(QStringLiteral("G1"), QString()).isValid());
        // G1 missing alone would also hold if the Dock project had stayed on show. That A1 is
        // missing as well proves that the list did change.
        QVERIFY(!dock()->actionModel()->indexForUID(QStringLiteral("A1"), QString()).isValid());
    }

    // Review lists.

    void reviewAliasShowsNextStepsWithADateBarEntry_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("fromDays");
        QTest::addColumn<int>("tillDays");

        // The columns are the entry of the date bar and the first and last day counted from today.
        // Tomorrow is entry 7 with both at 1, so it runs from 00:00 to 23:59 of the next day.
        QTest::newRow("today") << QString(ReservedUID::ReviewToday) << 6 << 0 << 0;
        QTest::newRow("tomorrow") << QString(ReservedUID::ReviewTomorrow) << 7 << 1 << 1;
    }

    void reviewAliasShowsNextStepsWithADateBarEntry()
    {
        QFETCH(QString, alias);
        QFETCH(int, entry);
        QFETCH(int, fromDays);
        QFETCH(int, tillDays);
        ActionModel *before = dock()->actionModel();

        dock()->reloadItemsBySelection(alias, true, 0, 0, 0, QString());

        // The alias is replaced at once, and the bar's entry is set in the same call. What follows
        // later is the model alone, so until then the dock already names Next Steps while the old
        // rows are still on show.
        QCOMPARE(dock()->currentListUID(), NextSteps);
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), entry);
        // The reload comes in a turn of its own, once the selection is done.
        QCOMPARE(dock()->actionModel(), before);
        QTRY_VERIFY(dock()->actionModel() != before);
        ActionModel *shown = taskView()->model();
        QCOMPARE(shown, dock()->actionModel());
        QCOMPARE(shown->selectedProjectUID(), NextSteps);
        QCOMPARE(shown->fromDate(), TaskFixture::at(fromDays, 0));
        QCOMPARE(shown->tillDate(), TaskFixture::at(tillDays, 23, 59));
        QCOMPARE(dock()->reviewRangeStart(), shown->fromDate());
        QCOMPARE(dock()->reviewRangeEnd(), shown->tillDate());
        // Checked a second time because the reload comes after the entry was set and must not move
        // the bar back to its stored or default entry.
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), entry);
    }

    // A segment picked in the bar is read in the next turn; segments picked
    // one after the other within 100 ms of that read wait for the rest of
    // those 100 ms and are read together: the last one picked shows.
    void segmentsPickedInARowAreReadTogether()
    {
        // This helper waits out the 100 ms after its own read. Without that the first segment
        // picked below would be held back too, and a single turn would not be enough to read it.
        showReviewList(NextSteps);
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);
        // The bar's entry is set and the task view told of it by hand, in that order, for every
        // pick in this test.
        taskView()->filterBar()->setPickerbarSelection(2);
        taskView()->pickerbarSelectionChanged(QStringLiteral("WEEK"), 2);
        QCOMPARE(changed.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        // Started just after the first read has ended, so the time measured is a little short of
        // the real distance between the two reads. That and the early coarse timer are why 90 ms
        // are accepted.
        QElapsedTimer sinceRead;
        sinceRead.start();
        const QDateTime week = dock()->actionModel()->fromDate();
        QCOMPARE(week, dock()->reviewRangeStart());

        taskView()->filterBar()->setPickerbarSelection(3);
        taskView()->pickerbarSelectionChanged(QStringLiteral("OVERDUE"), 3);
        taskView()->filterBar()->setPickerbarSelection(7);
        taskView()->pickerbarSelectionChanged(QStringLiteral("TOMORROW"), 7);
        // Both picks fall within the 100 ms, so a turn of the event loop brings no read yet, where
        // the first pick needed just one.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY2(sinceRead.elapsed() >= SegmentReloadEarliestMs, qPrintable(QString::number(sinceRead.elapsed())));
        // The range is that of tomorrow, which was picked last. Overdue was picked before it and
        // never gets a read of its own.
        QCOMPARE(dock()->actionModel()->fromDate(), TaskFixture::at(1, 0));
        QCOMPARE(dock()->actionModel()->tillDate(), TaskFixture::at(1, 23, 59));
        // Waits for longer than one more interval, since a read left over for the Overdue pick
        // would arrive by then and make the count 3.
        QTest::qWait(SegmentReloadMs + 20);
        QCOMPARE(changed.count(), 2);
    }

    // A click in the list that comes while Next Steps waits for its
    // segment's read is held for Next Steps: it reaches the window once the
    // list has switched, never the list being left.
    void aClickWhileASegmentIsReadWaitsForItsList()
    {
        QQuickItem *row = taskView()->nodeForUID(QStringLiteral("A1"));
        QVERIFY(row);
        QQuickWindow *window = row->window();
        // Worked out while the row still stands in the list. The click goes to the window at this
        // point, not to the row, so it needs no row of the new list there.
        const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        const PressCounter presses(window);
        const ActionModel *before = dock()->actionModel();
        dock()->reloadItemsBySelection(NextSteps, true, 0, 0, 0, QString());
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        // The click has been sent and yet no press has arrived at the window. An empty selection
        // in addition shows that the old list did not act on it.
        QCOMPARE(presses.count(), 0);
        QVERIFY(taskView()->selectedItemUIDs().isEmpty());
        QTRY_VERIFY(dock()->actionModel() != before);
        // The press held back is passed on once, after the switch; a second delivery would make
        // the count 2.
        QTRY_COMPARE(presses.count(), 1);
    }

    void nextStepsDateText_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("till");

        const QDate day(2016, 10, 3);
        // The time of day and the offset are dropped and the whole day is used: 12:30 on 3 October
        // becomes 00:00 to 23:59 of that day, the same as for the date alone.
        QTest::newRow("date and time") << "2016-10-03 12:30:00 +0200" << QDateTime(day, QTime(0, 0))
                                       << QDateTime(day, QTime(23, 59));
        QTest::newRow("date only") << "2016-10-03" << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59));
        // These three fail in different ways: too few characters for a date, enough characters but
        // in another order, and the right form for a day that February does not have. Each must
        // give a range without start and end.
        QTest::newRow("too short") << "2016-10" << QDateTime() << QDateTime();
        QTest::newRow("not a date") << "03.10.2016 12:30" << QDateTime() << QDateTime();
        QTest::newRow("no such day") << "2016-02-30 09:00:00" << QDateTime() << QDateTime();
    }

    // Shown right after a review list with a date bar entry, whose range a
    // bad text must not keep.
    void nextStepsDateText()
    {
        QFETCH(QString, dateText);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, till);
        // Leaves today's range in the dock. If a bad text just skipped setting the range, today's
        // would still be there and the checks for null dates would fail.
        showReviewList(ReservedUID::ReviewToday);
        ActionModel *before = dock()->actionModel();

        dock()->reloadItemsBySelection(NextSteps, true, 0, 0, 0, dateText);

        QCOMPARE(dock()->currentListUID(), NextSteps);
        // The range of the dock changes within the call, while the model with that range follows
        // in a later turn.
        QCOMPARE(dock()->reviewRangeStart(), from);
        QCOMPARE(dock()->reviewRangeEnd(), till);
        QTRY_VERIFY(dock()->actionModel() != before);
        // Allows a second reload, which might bring in the range of the stored bar entry, to
        // arrive before the range is looked at.
        QTest::qWait(SegmentReloadMs + 20);
        ActionModel *shown = taskView()->model();
        QCOMPARE(shown->fromDate(), from);
        QCOMPARE(shown->tillDate(), till);
        // Without a range Next Steps shows the tasks without a review date.
        QCOMPARE(shown->selectedProjectUID(), from.isNull() ? QString(ReservedUID::ReviewSomeday) : NextSteps);
        QCOMPARE(dock()->currentListUID(), NextSteps);
    }

    void nextStepsWithoutARangeLoadsSomeday()
    {
        // The Someday entry of the date bar has no range.
        PreferenceStore::setValue(QStringLiteral("reviewPreSelection"), 0);
        ActionModel *before = dock()->actionModel();
        dock()->reloadItemsBySelection(NextSteps, true, 0, 0, 0, QString());
        QTRY_VERIFY(dock()->actionModel() != before);
        ActionModel *shown = taskView()->model();
        // The model and the dock name different lists here: the model was loaded as Someday, while
        // the dock still reports Next Steps as the list selected. Code that compares the two has
        // to allow for that.
        QCOMPARE(shown->selectedProjectUID(), QString(ReservedUID::ReviewSomeday));
        QVERIFY(shown->fromDate().isNull() && shown->tillDate().isNull());
        QCOMPARE(dock()->currentListUID(), NextSteps);
        // Tasks without a review date are there.
        QVERIFY(shown->indexForUID(QStringLiteral("A1"), QString()).isValid());
    }

    void nextStepsUsesTheStoredDateBarEntry()
    {
        ActionModel *shown = showReviewList(NextSteps);
        // Entry 6 is Today and is used because init removed the stored choice. After 2 is stored,
        // the next selection takes the Week entry instead.
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), 6);
        QCOMPARE(shown->fromDate(), TaskFixture::at(0, 0));
        PreferenceStore::setValue(QStringLiteral("reviewPreSelection"), 2);
        shown = showReviewList(NextSteps);
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), 2);
        QCOMPARE(shown->fromDate(), dock()->reviewRangeStart());
        // The week starts today or earlier. The extra second lets the comparison hold on the first
        // day of the week as well, when the start equals today at 00:00.
        QVERIFY(shown->fromDate() < TaskFixture::at(0, 0).addSecs(1));
    }

    void menusOfEachList_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("loadFlag");
        // completed, structure, subfolders, list sharing, project sharing
        QTest::addColumn<QList<bool>>("enabled");

        // Short names keep each row of flags readable as a table. The position in the list decides
        // which menu a flag is for, so the order must match that of the flags gathered in
        // menusOfEachList.
        const bool y = true;
        const bool n = false;
        QTest::newRow("project") << Project << 0 << QList<bool>{y, y, y, y, y};
        QTest::newRow("shared project") << ReadOnlyProject << 4 << QList<bool>{y, y, y, y, y};
        QTest::newRow("context") << Context << 1 << QList<bool>{y, n, y, y, n};
        QTest::newRow("seven-row list") << QStringLiteral("GLOBAL INBOX") << 2 << QList<bool>{y, n, n, y, n};
        QTest::newRow("trash") << QString(ReservedUID::Deleted) << 0 << QList<bool>{n, n, n, y, n};
        QTest::newRow("completed") << QString(ReservedUID::Completed) << 0 << QList<bool>{n, n, n, y, n};
        QTest::newRow("dashboard") << QString(ReservedUID::ProjectDashboard) << 0 << QList<bool>{n, n, n, n, n};
        QTest::newRow("next steps") << NextSteps << 0 << QList<bool>{y, n, y, y, n};
        // Compare this row with the next: the same list with load flag 2 instead of 0 loses the
        // subfolders menu, the third flag, and keeps the rest.
        QTest::newRow("everything") << QString(ReservedUID::ReviewEverything) << 0 << QList<bool>{y, n, y, y, n};
        QTest::newRow("everything, other load flag")
            << QString(ReservedUID::ReviewEverything) << 2 << QList<bool>{y, n, n, y, n};
        // The review aliases are judged before they turn into Next Steps.
        QTest::newRow("today") << QString(ReservedUID::ReviewToday) << 0 << QList<bool>{y, y, y, y, y};
        QTest::newRow("overdue") << QString(ReservedUID::ReviewOverdue) << 0 << QList<bool>{y, y, y, y, y};
    }

    void menusOfEachList()
    {
        QFETCH(QString, uid);
        QFETCH(int, loadFlag);
        QFETCH(QList<bool>, enabled);
        QSignalSpy completed(dock(), &AIActionDockWidget::filterCompletedMenuStatusChanged);
        QSignalSpy share(dock(), &AIActionDockWidget::filterShareMenuStatusChanged);
        ActionModel *before = dock()->actionModel();

        dock()->reloadItemsBySelection(uid, true, loadFlag, 0, 0, QString());
        // Review lists get their model in a later turn and other lists within the call; waiting
        // for the pointer to change covers both.
        QTRY_VERIFY(dock()->actionModel() != before);

        const QList<bool> flags = {dock()->completedFilterMenuEnabled(), dock()->taskStructureFilterMenuEnabled(),
                                   dock()->inPlaceSubfoldersFilterMenuEnabled(), dock()->shareListMenuEnabled(),
                                   dock()->shareProjectMenuEnabled()};
        QCOMPARE(flags, enabled);
        // Each menu signal comes once for a selection. The later reload of a review list must not
        // send it a second time.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(share.count(), 1);
        // The show-completed button follows the completed menu.
        QCOMPARE(sceneObject("showCompletedToggleButton")->property("enabled").toBool(), enabled.constFirst());
    }

    void showingCompletedChecksTheToggle()
    {
        QObject *toggle = sceneObject("showCompletedToggleButton");
        // Checks the starting state that init sets. If the toggle were already on, the checks
        // after the update would prove nothing.
        QVERIFY(!toggle->property("checked").toBool());
        // Hidden, a completed task is only in the recently completed section.
        QCOMPARE(parentUID(dock()->actionModel(), QStringLiteral("DONE")), QString(ReservedUID::RecentlyCompleted));
        dock()->updateCompletedByMenuSelection(true);
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(toggle->property("enabled").toBool());
        // DONE moves from the recently completed section to the top level, so the test looks at
        // its place in the tree and not merely at whether it is in the model.
        QVERIFY(isTopLevel(dock()->actionModel(), QStringLiteral("DONE")));
        // The filter outlives a change of list.
        show(OtherProject);
        QVERIFY(toggle->property("checked").toBool());
        dock()->updateCompletedByMenuSelection(false);
        QVERIFY(!toggle->property("checked").toBool());
    }

    void trashDisablesTheCompletedToggle()
    {
        // The filter is switched on first, to show that the trash disables the toggle even then.
        // init switches it off again before the next test.
        dock()->updateCompletedByMenuSelection(true);
        show(ReservedUID::Deleted);
        QObject *toggle = sceneObject("showCompletedToggleButton");
        QVERIFY(!toggle->property("enabled").toBool());
        QVERIFY(!dock()->completedFilterMenuEnabled());
        QVERIFY(dock()->actionModel()->indexForUID(QStringLiteral("TRASHED"), QString()).isValid());
        show(Project);
        QVERIFY(toggle->property("enabled").toBool());
    }

    void aidFilterAndStructure_data()
    {
        QTest::addColumn<QList<bool>>("types");  // action, information, decision, intelligent
        QTest::addColumn<bool>("showStructure");
        QTest::addColumn<bool>("subtaskAtTop");

        const bool y = true;
        const bool n = false;
        // The numbers add up action 1, information 2 and decision 4, so actions with decisions
        // give 5. A partial filter such as 4 or 5 makes the list flat even when the tree is asked
        // for. With 7 or 0 nothing is filtered out, and the structure setting alone decides.
        QTest::newRow("decisions only (4), tree") << QList<bool>{n, n, y, n} << true << true;
        QTest::newRow("decisions only (4), flat") << QList<bool>{n, n, y, n} << false << true;
        QTest::newRow("actions and decisions (5), tree") << QList<bool>{y, n, y, n} << true << true;
        QTest::newRow("all three (7), tree") << QList<bool>{y, y, y, n} << true << false;
        QTest::newRow("all three (7), flat") << QList<bool>{y, y, y, n} << false << true;
        QTest::newRow("none (0), tree") << QList<bool>{n, n, n, n} << true << false;
        QTest::newRow("none (0), flat") << QList<bool>{n, n, n, n} << false << true;
    }

    void aidFilterAndStructure()
    {
        QFETCH(QList<bool>, types);
        QFETCH(bool, showStructure);
        QFETCH(bool, subtaskAtTop);
        // The structure is set before the types, so the model that is checked comes from the last
        // call with both settings in force.
        dock()->updateTaskStructureByMenuSelection(showStructure);
        dock()->updateAIDByMenuSelection(types.at(0), types.at(1), types.at(2), types.at(3));
        ActionModel *shown = taskView()->model();
        QCOMPARE(shown, dock()->actionModel());
        QVERIFY(shown->indexForUID(QStringLiteral("D1a"), QString()).isValid());
        QCOMPARE(isTopLevel(shown, QStringLiteral("D1a")), subtaskAtTop);
        // Cleared again, so that no type filter is left on when the test ends.
        dock()->updateAIDByMenuSelection(false, false, false, false);
    }

    void aidFilterOfASelection()
    {
        dock()->reloadItemsBySelection(Project, true, 0, 4, 0, QString());
        // The filter given with a selection reaches the task view as well: 4 lets decisions
        // through, so A1 is gone and D1a moves to the top although the tree is on.
        QCOMPARE(taskView()->aidFilter(), 4);
        ActionModel *shown = taskView()->model();
        QVERIFY(isTopLevel(shown, QStringLiteral("D1a")));
        QVERIFY(!shown->indexForUID(QStringLiteral("A1"), QString()).isValid());
    }

    void dashboardScopeReloadsNothing()
    {
        ActionModel *model = dock()->actionModel();
        QSignalSpy models(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->updateDashboardScopeByMenuSelection(2);
        // A reload could come late, as those of the review segments do. The wait covers their
        // interval before the count is read.
        QTest::qWait(SegmentReloadMs + 20);
        QCOMPARE(dock()->dashboardScope(), 2);
        QCOMPARE(dock()->actionModel(), model);
        QCOMPARE(models.count(), 0);
        dock()->updateDashboardScopeByMenuSelection(0);
    }

    // Models.

    void replacedModelsAreFreed()
    {
        QList<QPointer<ActionModel>> models;
        QList<ActionModel *> announced;
        QMetaObject::Connection announcements = connect(dock(), &AIActionDockWidget::actionModelChanged, this,
                                                        [&announced](ActionModel *model) { announced << model; });
        models << dock()->actionModel();
        for (int i = 0; i < 50; ++i) {
            // Goes round four ways of replacing the model: another list, a reload, a change of
            // filter and a search. Every one has to announce exactly one new model.
            switch (i % 4) {
            case 0: show(OtherProject); break;
            case 1: dock()->reloadWithFilterApplied(); break;
            // True for 2, 10, 18 and so on and false for 6, 14, 22, so every call really changes
            // the filter.
            case 2: dock()->updateCompletedByMenuSelection(i % 8 == 2); break;
            default: dock()->startSearch(); break;
            }
            models << dock()->actionModel();
        }
        // The lambda writes to a local list, so it is disconnected before the test goes on and
        // that list goes out of scope.
        disconnect(announcements);
        QCOMPARE(announced.size(), 50);
        QCOMPARE(announced.constLast(), dock()->actionModel());
        QCOMPARE(taskView()->model(), dock()->actionModel());
        // Objects handed to deleteLater are deleted by an event, and no event loop has run since.
        // The events are delivered by hand here, so the count below does not depend on timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int alive = 0;
        for (const QPointer<ActionModel> &model : models)
            alive += model ? 1 : 0;
        // Of the 51 pointers noted, the first model and one for each round, just the last may
        // still be set. More than one would mean that replaced models pile up while the program
        // runs.
        QCOMPARE(alive, 1);
        QCOMPARE(models.constLast().data(), dock()->actionModel());
        // The newest model is shown and working.
        QVERIFY(dock()->actionModel()->indexForUID(QStringLiteral("O1"), QString()).isValid());
    }

    void deleteAndRestoreByUID_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("task of the shown project") << Project << true;
        QTest::newRow("another list shown") << OtherProject << false;
    }

    void deleteAndRestoreByUID()
    {
        QFETCH(QString, shown);
        QFETCH(bool, reloaded);
        const QString uid = QStringLiteral("A1");
        show(shown);
        ActionModel *model = dock()->actionModel();
        QSignalSpy counts(dock(), &AIActionDockWidget::itemCountInListChanged);
        // Two signals are expected each time: one names the task, whose lists have to be counted
        // again, the other names the trash. Restoring sends the same two as deleting.
        const QList<QVariantList> expectedCounts = {{uid, QString()}, {QString(), QString(ReservedUID::Deleted)}};

        dock()->deleteItemWithUID(uid);
        QCOMPARE(storedTaskValue(uid, QStringLiteral("deleted_flag")), QStringLiteral("1"));
        // The model is replaced when the list on show holds the task. With another list shown the
        // row in the database changes and the model stays.
        QCOMPARE(dock()->actionModel() != model, reloaded);
        QVERIFY(!taskView()->model()->indexForUID(uid, QString()).isValid());
        QCOMPARE(QList<QVariantList>(counts), expectedCounts);

        counts.clear();
        // Taken again, because the delete may have replaced the model and the comparison after the
        // restore needs the one shown just before it.
        model = dock()->actionModel();
        dock()->undoDeleteItemWithUID(uid);
        // The flag may be null as well as 0 for a task that is not deleted; coalesce makes both
        // read as "0".
        QCOMPARE(storedTaskValue(uid, QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
        QCOMPARE(dock()->actionModel() != model, reloaded);
        QCOMPARE(taskView()->model()->indexForUID(uid, QString()).isValid(), reloaded);
        QCOMPARE(QList<QVariantList>(counts), expectedCounts);
    }

    void reviewDateOfTheSelection_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("changed");

        // With the read-only share R1 in the selection, the other tasks still get the new date and
        // R1 is passed over; the command as a whole is not refused.
        QTest::newRow("three own tasks") << Project << QStringList{"A1", "D1", "D1a"} << QStringList{"A1", "D1", "D1a"};
        QTest::newRow("with a read-only share")
            << QString(ReservedUID::ReviewEverything) << QStringList{"A1", "R1", "O1"} << QStringList{"A1", "O1"};
    }

    void reviewDateOfTheSelection()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, changed);
        // Gives every task a known old date, so that each undo record has something to restore and
        // an unchanged task can be told from one that was written.
        const QString oldReview = QStringLiteral("2020-01-02 08:00:00 +0000");
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set review_dt=?"), {oldReview}));
        show(list);
        m_app.select(selected);
        QCOMPARE(dock()->selectedUIDs(), selected);
        QPointer<QQuickItem> node = nodeFor(selected.constFirst());
        QVERIFY(node);
        // The row is moved out of place, and a later layout shows by putting it back. The node's
        // address would not tell, as a rebuild may keep the node.
        markLayout(node);
        ActionModel *model = dock()->actionModel();
        // The main controller takes each record over as it comes.
        QStringList records;
        QMetaObject::Connection recorder = connect(dock(), &AIActionDockWidget::undoableActionTriggered, this,
                                                   [&records](UndoRedoObject *record) {
                                                       // The values are copied to text while the signal is
                                                       // being handled, since the record belongs to the
                                                       // controller afterwards. Passing them to one arg
                                                       // call fills the places in a single pass, so a
                                                       // percent sign within a value is not taken for a
                                                       // place.
                                                       records << QStringLiteral("%1 %2 %3 %4 %5").arg(
                                                           QString::number(record->kind()), record->text1(),
                                                           record->text2(), record->value1().toString(),
                                                           record->value2().toString());
                                                   });
        QSignalSpy dates(dock(), &AIActionDockWidget::itemDateChanged);
        const QDateTime review(QDate(2031, 4, 5), QTime(14, 30));
        const QString stored = review.toUTC().toString(StoredDateFormat);

        dock()->setReviewDateForSelection(review);
        disconnect(recorder);

        QStringList expected;
        // One record is expected for each task really changed, in the order of the selection, with
        // the old date before the new one. An undo needs both.
        for (const QString &uid : changed)
            expected << QStringLiteral("7 %1 review_dt %2 %3").arg(uid, oldReview, stored);
        QCOMPARE(records, expected);
        for (const QString &uid : selected)
            QCOMPARE(storedTaskValue(uid, QStringLiteral("review_dt")), changed.contains(uid) ? stored : oldReview);
        // However many tasks were changed, one signal covers them all, so listeners refresh once
        // for the whole selection.
        QCOMPARE(dates.count(), 1);

        // One rebuild of the view, a moment later, over the same model.
        QVERIFY(!laidOutAgain(node));
        // The node is looked up again on each try, because the rebuild may have made a new one for
        // the same task.
        QTRY_VERIFY(laidOutAgain(nodeFor(selected.constFirst())));
        QPointer<QQuickItem> rebuilt = nodeFor(selected.constFirst());
        markLayout(rebuilt);
        QTest::qWait(SegmentReloadMs);
        // The mark set after the first rebuild is still there, so the three tasks did not cause a
        // rebuild each.
        QVERIFY(!laidOutAgain(rebuilt));
        QCOMPARE(dock()->actionModel(), model);
    }

    void reviewDateWithoutASelection()
    {
        taskView()->clearSelection();
        QSignalSpy undo(dock(), &AIActionDockWidget::undoableActionTriggered);
        QSignalSpy dates(dock(), &AIActionDockWidget::itemDateChanged);
        dock()->setReviewDateForSelection(QDateTime::currentDateTime());
        QCOMPARE(undo.count(), 0);
        QCOMPARE(dates.count(), 0);
        // Nothing may be written without a selection. coalesce turns a missing date into empty
        // text, and QString compares null and empty as equal.
        QCOMPARE(storedTaskValue(QStringLiteral("A1"), QStringLiteral("coalesce(review_dt, '')")), QString());
    }

    void durationChange_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("rebuilt");
        // The duration list is divided by the very value that changes, so it is built again. A
        // project's list keeps its model.
        QTest::newRow("duration review") << QString(ReservedUID::ReviewDuration) << true;
        QTest::newRow("project") << Project << false;
    }

    void durationChange()
    {
        QFETCH(QString, list);
        QFETCH(bool, rebuilt);
        showReviewList(list);
        ActionModel *model = dock()->actionModel();
        // Which tasks the duration list holds depends on its segment, so A1 may be missing and
        // nothing is selected then. The rebuild is expected in that case too.
        if (model->indexForUID(QStringLiteral("A1"), QString()).isValid())
            m_app.select({QStringLiteral("A1")});
        dock()->updateDurationForSelection(QStringLiteral("30"));
        QCOMPARE(dock()->actionModel() != model, rebuilt);
        QCOMPARE(taskView()->model(), dock()->actionModel());
    }

    void authenticationLevel()
    {
        ActionModel *model = dock()->actionModel();
        QVERIFY(!model->indexForUID(QStringLiteral("L2"), QString()).isValid());
        dock()->setAuthenticationLevel(2, false);
        // With false as second argument the new level is stored and nothing else happens. The list
        // on show goes on hiding L2 until something reloads it.
        QCOMPARE(dock()->actionModel(), model);
        QCOMPARE(dock()->authenticationLevel(), 2);

        dock()->reloadWithFilterApplied();
        ActionModel *shown = taskView()->model();
        QVERIFY(shown->indexForUID(QStringLiteral("L2"), QString()).isValid());
        QVERIFY(!shown->indexForUID(QStringLiteral("L3"), QString()).isValid());

        // With true the dock reloads by itself, so L3 shows without another call.
        dock()->setAuthenticationLevel(3, true);
        QVERIFY(taskView()->model() != shown);
        QVERIFY(taskView()->model()->indexForUID(QStringLiteral("L3"), QString()).isValid());
    }

    // The controller takes the level there too, so both report the same.
    void authenticationOnTheDashboardReachesTheControllerAndReloadsNothing()
    {
        show(ReservedUID::ProjectDashboard);
        ActionModel *model = dock()->actionModel();
        QSignalSpy models(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->setAuthenticationLevel(3, true);
        // Even with a reload asked for, the dashboard keeps its model. The level is stored all the
        // same, and the project shown next already lists L3.
        QCOMPARE(models.count(), 0);
        QCOMPARE(dock()->actionModel(), model);
        QCOMPARE(dock()->authenticationLevel(), 3);
        QCOMPARE(taskView()->libraryAuthenticationLevel(), 3);
        show(Project);
        QVERIFY(taskView()->model()->indexForUID(QStringLiteral("L3"), QString()).isValid());
    }

    void cloudSyncControllerOfTheTaskView()
    {
        // A local controller that does no syncing here: the test emits its signals to see what
        // reaches the action bar.
        XAPrivateCloudSyncController cloud;
        dock()->setCloudSyncController(&cloud);
        QQuickItem *actionBar = sceneItem("mapExtActionBar");
        QVERIFY(actionBar);
        emit cloud.cloudSyncStatusUpdate(3, 4);
        QCOMPARE(actionBar->property("cloudSyncPullBacklog").toInt(), 3);
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), 4);
        emit cloud.cloudSyncCompleted();
        // A completed sync clears the push backlog that the status update had set to 4.
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), 0);
        // The bar marks the cloud while its server cannot be reached.
        QVERIFY(!actionBar->property("cloudUnreachable").toBool());
        emit cloud.cloudReachabilityChanged(false);
        QVERIFY(actionBar->property("cloudUnreachable").toBool());
        emit cloud.cloudReachabilityChanged(true);
        QVERIFY(!actionBar->property("cloudUnreachable").toBool());

        dock()->setCloudSyncController(nullptr);
        // None of the signals below carries this value, so a write to either property that still
        // gets through shows as something other than 42.
        const int marker = 42;
        actionBar->setProperty("cloudSyncStatus", marker);
        actionBar->setProperty("cloudSyncPushBacklog", marker);
        emit cloud.cloudSyncStatusUpdate(7, 8);
        emit cloud.cloudSyncStarted();
        emit cloud.cloudSyncConnectionStatusChanged();
        // Gives an update that is delayed after the status or start signal the time to arrive
        // before the properties are compared.
        QTest::qWait(300);
        emit cloud.cloudSyncCompleted();
        QCOMPARE(actionBar->property("cloudSyncStatus").toInt(), marker);
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), marker);
        // The program's own client is back for the tests after this one.
        dock()->setCloudSyncController(m_app.controller->findChild<XAPrivateCloudSyncController *>());
    }

    // On a dock of its own: the main controller hands its own client to every
    // model it is told about.
    void modelsCarryTheDocksController()
    {
        QObject owner;
        auto *fresh = new AIActionDockWidget(TestDatabase::master(), &owner);
        XAPrivateCloudSyncController cloud;
        fresh->setCloudSyncController(&cloud);
        // Setting the controller also reaches the model already on show; the selection that
        // follows checks that a newly built model gets it too.
        QCOMPARE(fresh->actionModel()->cloudSyncController(), &cloud);
        fresh->reloadItemsBySelection(Project, true, 0, 0, 0, QString());
        QCOMPARE(fresh->actionModel()->cloudSyncController(), &cloud);

        fresh->setCloudSyncController(nullptr);
        QCOMPARE(fresh->actionModel()->cloudSyncController(), nullptr);
        // Three ways to get a model are tried without a controller: the one already there, a
        // reload and another selection. None may bring the old controller back.
        fresh->reloadWithFilterApplied();
        QCOMPARE(fresh->actionModel()->cloudSyncController(), nullptr);
        fresh->reloadItemsBySelection(OtherProject, true, 0, 0, 0, QString());
        QCOMPARE(fresh->actionModel()->cloudSyncController(), nullptr);
    }

    // The list on show stays, selected and taking writes, until the list
    // asked for is in; a list asked for meanwhile drops the one still coming.
    void listsAskedForAreReadInTheBackground()
    {
        ActionModel *shown = dock()->actionModel();
        m_app.select({QStringLiteral("A1")});
        dock()->setLoadsListsInBackground(true);
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->reloadItemsBySelection(Context, false, ActionModel::LoadByContextUID, 0, 0, QString());
        // Loading starts within the call, so the dock reports it at once, while the model, the
        // task view and the selection are still those of the old list.
        QVERIFY(dock()->isLoadingList());
        QCOMPARE(dock()->actionModel(), shown);
        QCOMPARE(taskView()->model(), shown);
        QCOMPARE(dock()->selectedUIDs(), QStringList{QStringLiteral("A1")});
        // Written through the list on show while another is still being read. O1 belongs to the
        // list asked for next, so that list must come with the new name and not with one read
        // before the write.
        QVERIFY(shown->setValueForUID(QStringLiteral("O1"), QStringLiteral("name"), QStringLiteral("Renamed")));
        dock()->reloadItemsBySelection(OtherProject, true, 0, 0, 0, QString());
        QTRY_VERIFY(!dock()->isLoadingList());
        // Two lists were asked for and one change is announced: the context list was dropped on
        // the way and never went on show.
        QCOMPARE(changed.count(), 1);
        ActionModel *other = dock()->actionModel();
        QCOMPARE(taskView()->model(), other);
        QCOMPARE(other->selectedProjectUID(), OtherProject);
        const QModelIndex renamed = other->indexForUID(QStringLiteral("O1"), QString());
        QCOMPARE(renamed.sibling(renamed.row(), ActionModel::NameColumn).data().toString(), QStringLiteral("Renamed"));
        // The selection belonged to the list that was left. It does not carry over, and the new
        // list takes a selection of its own right after.
        QVERIFY(dock()->selectedUIDs().isEmpty());
        m_app.select({QStringLiteral("O1")});
        QCOMPARE(dock()->selectedUIDs(), QStringList{QStringLiteral("O1")});

        // A reload of the view state drops a list still coming (the list shown
        // first is read again: a task of it changed since).
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set name='Changed' where uid='A1'")));
        dock()->reloadItemsBySelection(Project, true, 0, 0, 0, QString());
        QVERIFY(dock()->isLoadingList());
        dock()->reloadWithFilterApplied();
        QVERIFY(!dock()->isLoadingList());
        // The reload reads the list asked for last, Project, and not the one still on show.
        // Dropping the read must not drop the selection itself.
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), Project);
        ActionModel *reloaded = dock()->actionModel();
        // An answer of the dropped read would arrive in this time. It must neither replace the
        // reloaded model nor be announced.
        QTest::qWait(200);
        QCOMPARE(dock()->actionModel(), reloaded);
        QCOMPARE(changed.count(), 2);
        // init does not set this back, and the tests that look at the model right after show()
        // need it off.
        dock()->setLoadsListsInBackground(false);
    }

    // The dashboard's rows are its panels': its own list is read at once and
    // goes on show in the next turn, without waiting for the worker's answer
    // (which would come in a turn and show the list in the one after).
    void theDashboardShowsInTheNextTurn()
    {
        dock()->setLoadsListsInBackground(true);
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);
        dock()->reloadItemsBySelection(ReservedUID::ProjectDashboard, false, 0, 0, 0, QString());
        // The list is awaited although no background read is running: isAwaitingList also covers a
        // list that is ready and goes on show in the next turn.
        QVERIFY(dock()->isAwaitingList());
        QCOMPARE(changed.count(), 0);
        // Delivers the events that are already posted and does not wait for timers or new ones.
        // The dashboard has to be on show after this single call, so its change must have been
        // posted by then.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!dock()->isAwaitingList());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), QString(ReservedUID::ProjectDashboard));
        QCOMPARE(taskView()->model(), dock()->actionModel());
        dock()->setLoadsListsInBackground(false);
    }

    // A search typed into the bar is read in the background as a library
    // list is: the list on show stays until the results are in, and they
    // are those of a search read at once.
    void aSearchIsReadInTheBackground()
    {
        ActionModel *shown = dock()->actionModel();
        dock()->setLoadsListsInBackground(true);
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);
        taskView()->setSearchText(QStringLiteral("Task"));
        // Called by name as the scene would do it. invokeMethod returns false if the task view has
        // no such method to call, which QVERIFY turns into a failure.
        QVERIFY(QMetaObject::invokeMethod(taskView(), "requestReload"));
        QVERIFY(dock()->isLoadingList());
        QCOMPARE(dock()->actionModel(), shown);
        QTRY_VERIFY(!dock()->isLoadingList());
        QCOMPARE(changed.count(), 1);
        ActionModel *found = dock()->actionModel();
        QCOMPARE(found->searchstring(), QStringLiteral("Task"));
        QVERIFY(found->rowCount(QModelIndex()) > 0);
        dock()->setLoadsListsInBackground(false);
        dock()->reloadWithFilterApplied();
        // The result read in the background is still needed here after it has been replaced.
        // Models are freed by a deferred delete, so no turn of the event loop may come between the
        // reload and this line.
        QCOMPARE(uidsOf(*dock()->actionModel()), uidsOf(*found));
        // The search text outlives the reload. It is cleared and the list loaded once more, so
        // that later tests see all tasks again.
        taskView()->setSearchText(QString());
        dock()->reloadWithFilterApplied();
    }

    // A review list, and each segment picked in its bar, is read in the
    // background as a library list is: the list on show stays, selected and
    // taking writes; another ask or a reload drops the one still coming.
    void reviewListsAreReadInTheBackground()
    {
        // One task for each list read below: N-TODAY for Today, N-OVERDUE three days back for
        // Overdue, N-DAILY for a repeating task that began ten days ago, and N-QUICK with a
        // duration of 5 for the duration list.
        TaskFixture::Task today = TaskFixture::task("N-TODAY", "P-DOCK");
        today.review = TaskFixture::at(0, 10);
        TaskFixture::Task overdue = TaskFixture::task("N-OVERDUE", "P-DOCK");
        overdue.review = TaskFixture::at(-3, 10);
        TaskFixture::Task repeating = TaskFixture::task("N-DAILY", "P-DOCK");
        repeating.repeat = QStringLiteral("d01");
        repeating.start = TaskFixture::at(-10, 8);
        TaskFixture::Task quick = TaskFixture::task("N-QUICK", "P-DOCK");
        quick.duration = 5;
        for (const TaskFixture::Task &task : {today, overdue, repeating, quick})
            QVERIFY(TaskFixture::insertTask(TestDatabase::master(), task));
        ActionModel *shown = dock()->actionModel();
        m_app.select({QStringLiteral("A1")});
        dock()->setLoadsListsInBackground(true);
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);
        // A failed QCOMPARE in here returns from the lambda alone. The failure is recorded, but
        // the test runs on to its next step.
        const auto keepsTheListOnShow = [&](ActionModel *model) {
            QCOMPARE(dock()->actionModel(), model);
            QCOMPARE(taskView()->model(), model);
        };

        // Next Steps on its Today segment.
        dock()->reloadItemsBySelection(NextSteps, true, 0, 0, 0, QString());
        // A review list is read from a later turn and not within the call. This waits until the
        // read is running, so that the checks that follow really fall in that time.
        QVERIFY(readStarts());
        keepsTheListOnShow(shown);
        QCOMPARE(dock()->selectedUIDs(), QStringList{QStringLiteral("A1")});
        QVERIFY(shown->setValueForUID(QStringLiteral("N-TODAY"), QStringLiteral("name"), QStringLiteral("Renamed")));
        QTRY_VERIFY(!dock()->isLoadingList());
        QCOMPARE(changed.count(), 1);
        ActionModel *nextSteps = dock()->actionModel();
        QCOMPARE(taskView()->model(), nextSteps);
        QCOMPARE(nextSteps->selectedProjectUID(), NextSteps);
        QCOMPARE(nextSteps->fromDate(), TaskFixture::at(0, 0));
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), 6);
        const QModelIndex renamed = nextSteps->indexForUID(QStringLiteral("N-TODAY"), QString());
        QCOMPARE(renamed.sibling(renamed.row(), ActionModel::NameColumn).data().toString(), QStringLiteral("Renamed"));
        // Today's occurrence of the daily task.
        QVERIFY(nextSteps->indexForUID(QStringLiteral("N-DAILY"), QString()).isValid());
        // The range is today's alone, so the task with a review date three days ago stays out.
        QVERIFY(!nextSteps->indexForUID(QStringLiteral("N-OVERDUE"), QString()).isValid());

        // The Week segment.
        m_app.select({QStringLiteral("N-TODAY")});
        taskView()->filterBar()->setPickerbarSelection(2);
        taskView()->pickerbarSelectionChanged(QStringLiteral("WEEK"), 2);
        QVERIFY(readStarts());
        keepsTheListOnShow(nextSteps);
        // N-TODAY is still selected while the Week segment is being read; the selection goes with
        // the model that is replaced and not with the pick.
        QCOMPARE(dock()->selectedUIDs(), QStringList{QStringLiteral("N-TODAY")});
        QTRY_VERIFY(!dock()->isLoadingList());
        QCOMPARE(changed.count(), 2);
        ActionModel *week = dock()->actionModel();
        QCOMPARE(taskView()->model(), week);
        QCOMPARE(week->fromDate(), dock()->reviewRangeStart());
        // As the week may begin today, its start can equal today at 00:00; the added second allows
        // for that.
        QVERIFY(week->fromDate() < TaskFixture::at(0, 0).addSecs(1));
        QCOMPARE(taskView()->filterBar()->pickerbarSelectionIndex(), 2);

        // The Overdue segment, dropped by a list asked for while it is read.
        taskView()->filterBar()->setPickerbarSelection(3);
        taskView()->pickerbarSelectionChanged(QStringLiteral("OVERDUE"), 3);
        QVERIFY(readStarts());
        keepsTheListOnShow(week);
        // The Overdue read is under way when this list is asked for. In background mode show()
        // returns the model still on show, so its result is of no use here.
        show(Project);
        QTRY_VERIFY(!dock()->isLoadingList());
        QTest::qWait(SegmentReloadMs + 20);
        // Three changes so far: Next Steps, Week and Project. The Overdue read was dropped and has
        // not been announced, even after the wait.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(dock()->actionModel()->selectedProjectUID(), Project);

        // Overdue, and a reload of the view state while it is read.
        dock()->reloadItemsBySelection(ReservedUID::ReviewOverdue, true, 0, 0, 0, QString());
        QVERIFY(readStarts());
        dock()->reloadWithFilterApplied();
        QVERIFY(!dock()->isLoadingList());
        ActionModel *reloaded = dock()->actionModel();
        // Overdue has a fixed early start and ends one second before today begins, at 23:59:59
        // yesterday. A task due today is therefore never overdue.
        QCOMPARE(reloaded->fromDate(), QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
        QCOMPARE(reloaded->tillDate(), TaskFixture::at(0, 0).addSecs(-1));
        QVERIFY(reloaded->indexForUID(QStringLiteral("N-OVERDUE"), QString()).isValid());
        QTest::qWait(200);
        // The read that the reload dropped must not come in late and replace the model that was
        // loaded at once.
        QCOMPARE(dock()->actionModel(), reloaded);
        QCOMPARE(changed.count(), 4);

        // The duration list, on its stored segment.
        dock()->reloadItemsBySelection(ReservedUID::ReviewDuration, true, 0, 0, 0, QString());
        QVERIFY(readStarts());
        keepsTheListOnShow(reloaded);
        QTRY_VERIFY(!dock()->isLoadingList());
        ActionModel *durations = dock()->actionModel();
        QCOMPARE(durations->selectedProjectUID(), QString(ReservedUID::ReviewDuration));
        QCOMPARE(taskView()->model(), durations);
        QCOMPARE(changed.count(), 5);
        // The duration list opens on the segment stored for it, which this test does not set. The
        // expectation follows from the segment found: N-QUICK belongs to segment 1 and must be
        // missing from the others.
        const int segment = taskView()->filterBar()->pickerbarSelectionIndex();
        QVERIFY(segment >= 0);
        QCOMPARE(durations->indexForUID(QStringLiteral("N-QUICK"), QString()).isValid(), segment == 1);
        dock()->setLoadsListsInBackground(false);
    }

    // A list asked for again with nothing written in between shows its rows
    // at once (in the next turn), without a read; after a write it is read anew.
    void aListAskedForAgainUnchangedIsNotReadAgain()
    {
        dock()->setLoadsListsInBackground(true);
        const auto showRead = [this](const QString &uid) {
            show(uid);
            // Gives up after 5 seconds with a null pointer, which the callers check. The cast is
            // needed because both returns of the lambda must have the same type.
            if (!QTest::qWaitFor([this] { return !dock()->isLoadingList(); }, 5000))
                return static_cast<ActionModel *>(nullptr);
            return dock()->actionModel();
        };
        ActionModel *first = showRead(OtherProject);
        QVERIFY(first);
        QCOMPARE(first->selectedProjectUID(), OtherProject);
        const QStringList rows = TaskFixture::describe(*first);
        QVERIFY(showRead(Project));
        // It goes on show in the next turn, the very model read before.
        show(OtherProject);
        // The same address as before is the proof that nothing was read again: a read would have
        // built a new model.
        QTRY_COMPARE(dock()->actionModel(), first);
        QVERIFY(!dock()->isLoadingList());
        QCOMPARE(taskView()->model(), first);
        QCOMPARE(TaskFixture::describe(*first), rows);
        QStringList recorded;
        for (const RowRecord &record : taskView()->rowRecords().all())
            recorded << record.uid;
        // The first of the task view's row records stands for none of the model's tasks and is
        // skipped. The rest must match the model depth first, so the view was filled from the kept
        // model and not left with the rows of Project.
        QCOMPARE(recorded.mid(1), uidsOf(*first));

        // A write of the list on show: the other list is read again.
        QVERIFY(showRead(Project));
        // A1 is not in the other list, and still that list is read again: one write makes every
        // kept list out of date, whichever task it was for.
        QVERIFY(dock()->actionModel()->setValueForUID(QStringLiteral("A1"), QStringLiteral("name"),
                                                      QStringLiteral("Renamed")));
        show(OtherProject);
        QVERIFY(readStarts());
        QTRY_VERIFY(!dock()->isLoadingList());
        QVERIFY(dock()->actionModel() != first);
        // The model is a new one, but its rows are the same as before, since the write concerned a
        // task of another project.
        QCOMPARE(TaskFixture::describe(*dock()->actionModel()), rows);
        // And the list written is read again with the new name.
        ActionModel *written = showRead(Project);
        const QModelIndex renamed = written->indexForUID(QStringLiteral("A1"), QString());
        QCOMPARE(renamed.sibling(renamed.row(), ActionModel::NameColumn).data().toString(), QStringLiteral("Renamed"));
        dock()->setLoadsListsInBackground(false);
    }

    // A list kept from before goes on show a turn after it is asked for;
    // asked for quickly one after the other, the view ends on the last one
    // asked for, with that list's rows, and the kept list asked for between
    // never shows.
    void aFastSwitchBackAndForthShowsTheLastListAsked()
    {
        dock()->setLoadsListsInBackground(true);
        // Waits for a background read to end and gives false after 5 seconds, so a hanging read
        // fails the test instead of blocking the run.
        const auto settle = [this] { return QTest::qWaitFor([this] { return !dock()->isLoadingList(); }, 5000); };
        show(Project);
        QVERIFY(settle());
        show(OtherProject);
        QVERIFY(settle());
        // Taken once the list has settled, as the measure for the rows that must be on show after
        // the quick switch.
        const QStringList otherRows = TaskFixture::describe(*dock()->actionModel());
        QSignalSpy changed(dock(), &AIActionDockWidget::actionModelChanged);

        // The kept list, and at once the list on show again (read anew).
        show(Project);
        // Project is kept and about to go on show in the next turn. The next selection has to come
        // before that turn, so nothing that runs the event loop may be put between the two.
        QVERIFY(dock()->isAwaitingList());
        show(OtherProject);
        QVERIFY(settle());
        ActionModel *last = dock()->actionModel();
        QCOMPARE(taskView()->model(), last);
        QCOMPARE(last->selectedProjectUID(), OtherProject);
        QCOMPARE(TaskFixture::describe(*last), otherRows);
        QCOMPARE(changed.count(), 1);
        QStringList recorded;
        for (const RowRecord &record : taskView()->rowRecords().all())
            recorded << record.uid;
        // The records are compared along with the model, because the view's rows could still be
        // those of Project while the model is already the right one.
        QCOMPARE(recorded.mid(1), uidsOf(*last));
        // Nothing is left to come.
        QTest::qWait(50);
        // A kept list that was put off instead of dropped would show up during the wait and change
        // the model once more.
        QCOMPARE(dock()->actionModel(), last);
        QCOMPARE(changed.count(), 1);
        dock()->setLoadsListsInBackground(false);
    }

    void currentIndexOfAnEmptyView()
    {
        // init writes no task into this project, so the view has no row that could be current.
        show(EmptyProject);
        QCOMPARE(dock()->actionModel()->rowCount(), 0);
        QVERIFY(!dock()->currentIndex().isValid());
        QVERIFY(dock()->selectedUIDs().isEmpty());
    }

    void trashCommandsAskFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // Purged tasks stay as rows with deleted_flag 2.
        const QString deleted = QStringLiteral("coalesce(deleted_flag, 0)");
        // TRASHED starts with flag 1. Cancelling leaves it at 1 and confirming makes it 2. DONE
        // starts at 0, stays there when cancelled and becomes 1 when confirmed.
        QTest::newRow("empty trash, cancelled") << "emptyTrash" << int(DialogPresenter::Cancel) << "Empty Trash"
                                                << "TRASHED" << deleted << "1" << "1";
        QTest::newRow("empty trash, confirmed") << "emptyTrash" << int(DialogPresenter::Confirm) << "Empty Trash"
                                                << "TRASHED" << deleted << "1" << "2";
        QTest::newRow("completed to trash, cancelled")
            << "moveAllCompletedToTrash" << int(DialogPresenter::Cancel) << "Move all Completed items to Trash"
            << "DONE" << deleted << "0" << "0";
        QTest::newRow("completed to trash, confirmed")
            << "moveAllCompletedToTrash" << int(DialogPresenter::Confirm) << "Move all Completed items to Trash"
            << "DONE" << deleted << "0" << "1";
    }

    void trashCommandsAskFirst()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, uid);
        QFETCH(QString, expression);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Reads the database on every call, so the same expression serves for the state before and
        // after the command.
        const auto value = [&] { return storedTaskValue(uid, expression); };
        QCOMPARE(value(), before);
        FakeDialogPresenter dialogs;
        // The answer is put in before the command runs, because the question is asked and answered
        // within that call.
        dialogs.answers << answer;
        QVERIFY(QMetaObject::invokeMethod(dock(), qPrintable(command)));
        // Comparing the whole list also checks that the question came exactly once, cancelled or
        // not.
        QCOMPARE(dialogs.askedTitles, QStringList{title});
        QCOMPARE(value(), after);
        // Tasks that are neither trashed nor completed stay.
        QCOMPARE(storedTaskValue(QStringLiteral("A1"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
    }

    void backgroundStyleReloads_data()
    {
        QTest::addColumn<ViewStyle>("style");
        QTest::addColumn<bool>("modelRebuilt");
        // In the two list styles a new background style builds a new model. In the map and WBS
        // styles the model stays and the rows are just laid out again.
        QTest::newRow("list") << ViewStyle::List << true;
        QTest::newRow("list with preview") << ViewStyle::ListWithPreview << true;
        QTest::newRow("map") << ViewStyle::Map << false;
        QTest::newRow("WBS with preview") << ViewStyle::WBSWithPreview << false;
    }

    void backgroundStyleReloads()
    {
        QFETCH(ViewStyle, style);
        QFETCH(bool, modelRebuilt);
        applyStyle(dock(), style);
        QPointer<QQuickItem> node = nodeFor(QStringLiteral("A1"));
        QVERIFY(node);
        // Marks the row so that a new layout can be seen also in the map styles, where the model
        // stays the same.
        markLayout(node);
        ActionModel *model = dock()->actionModel();

        // Applied only: nothing reloads.
        dock()->setUIStyle(5, false);
        QTest::qWait(50);
        QCOMPARE(dock()->actionModel(), model);
        QCOMPARE(taskView()->nodeForUID(QStringLiteral("A1")), node.data());
        // The mark is still in place, so with false as second argument not even a layout took
        // place.
        QVERIFY(!laidOutAgain(node));

        // Another value than the 5 set before, and this time with the default for the second
        // argument, which does reload.
        dock()->setUIStyle(4);
        QCOMPARE(dock()->actionModel() != model, modelRebuilt);
        // The node is fetched anew on every try, since the rebuild may replace it. While there is
        // none, laidOutAgain gives false and the wait goes on.
        QTRY_VERIFY(laidOutAgain(taskView()->nodeForUID(QStringLiteral("A1"))));
        QCOMPARE(reportedStyle(dock()), reportedStyleOf(style));
    }

private:
    AIActionDockWidget *dock() const { return m_app.controller->dock(); }
    AIActionMapWidget *taskView() const { return m_app.taskView(); }

    QObject *sceneObject(const char *objectName) const
    {
        // Looks below the first root object of the engine and gives null when there is no root or
        // no object of that name.
        QObject *root = m_app.engine->rootObjects().value(0);
        return root ? root->findChild<QObject *>(QString::fromLatin1(objectName)) : nullptr;
    }

    // Gives null also for an object that exists but is no item. The show-completed probe is a
    // plain QObject, so it has to be fetched with sceneObject.
    QQuickItem *sceneItem(const char *objectName) const { return qobject_cast<QQuickItem *>(sceneObject(objectName)); }

    // The list as a library selection shows it, once its model is built.
    ActionModel *show(const QString &uid, int loadFlag = 0)
    {
        // The model returned is the new one only while lists load at once. In background mode, and
        // for review lists in any mode, it is still the old one, and the caller has to wait.
        dock()->reloadItemsBySelection(uid, true, loadFlag, 0, 0, QString());
        return dock()->actionModel();
    }

    // The uids of a model's rows, depth first.
    static QStringList uidsOf(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
    {
        QStringList uids;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            // Children hang below column 0, while the uid is read from its own column of the same
            // row. A parent is listed before its children, and the result for an empty model is an
            // empty list.
            uids << index.sibling(row, ActionModel::UIDColumn).data().toString();
            uids += uidsOf(model, index);
        }
        return uids;
    }

    // The event loop's turns one at a time until a list asked for is being
    // read: its answer comes in a later turn than the one that asked.
    bool readStarts() const
    {
        QElapsedTimer clock;
        clock.start();
        // Looks at the dock after every single turn, because a short read could start and end
        // unseen if several turns ran between two looks. After 5 seconds without a read it gives
        // false.
        while (clock.elapsed() < 5000) {
            QCoreApplication::processEvents();
            if (dock()->isLoadingList())
                return true;
            // Sleeps without handling events, so no turn goes by without a look at the dock.
            QThread::msleep(1);
        }
        return false;
    }

    // A review list reloads once its segment bar has been read.
    ActionModel *showReviewList(const QString &uid)
    {
        const ActionModel *before = dock()->actionModel();
        dock()->reloadItemsBySelection(uid, true, 0, 0, 0, QString());
        // A list that never reloads is reported with a warning and does not stop the test here;
        // the checks of the caller then fail on the old model.
        if (!QTest::qWaitFor([&] { return dock()->actionModel() != before; }))
            qWarning() << "no reload for" << uid;
        // Waits until the 100 ms after the read are over. A segment picked next is then read in
        // the next turn and not held back.
        QTest::qWait(SegmentReloadMs + 20);
        return dock()->actionModel();
    }

    void drainForwardHistory()
    {
        // Every step moves one entry from the forward list to the history, so the loop ends. It
        // also shows each of those lists in turn, so a test has to select its own list afterwards.
        while (!dock()->forwardHistory().isEmpty())
            dock()->reloadNextFromHistory();
    }

    // A rebuild of the view lays out every row again, those it keeps too: a
    // row moved off its place goes back.
    static constexpr qreal MarkedX = -7777;
    // The value lies far outside any place a layout gives to a row, so finding it unchanged means
    // that no layout has touched the row.
    static void markLayout(QQuickItem *node) { node->setX(MarkedX); }
    static bool laidOutAgain(const QQuickItem *node) { return node && node->x() != MarkedX; }

    // The task's node, its row brought on show once the list has it.
    QQuickItem *nodeFor(const QString &uid) const
    {
        // The wait runs for up to 2 seconds and asks to have the row shown on each try, since a
        // row out of sight may have no node yet. The result is null if the task never gets one.
        const bool built = QTest::qWaitFor([&] { return taskView()->showNodeForUID(uid) != nullptr; }, 2000);
        return built ? taskView()->nodeForUID(uid) : nullptr;
    }

    static QString reportedStyleOf(ViewStyle style)
    {
        // Indexed by the number of the enumerator, so the names must stand in the order of
        // ViewStyle and be the same texts that reportedStyle gives.
        static const char *const names[] = {"list", "list with preview", "map", "map with preview", "WBS",
                                            "WBS with preview"};
        return QString::fromLatin1(names[int(style)]);
    }

    // Lives as long as the test object and is shared by all tests, so whatever a test changes in
    // the dock and init does not reset is still there in the next one.
    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestAIActionDockWidget)
#include "tst_aiactiondockwidget.moc"
