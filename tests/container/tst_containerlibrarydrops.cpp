#include "../library/libraryfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "projectlistmodel.h"
#include "sceneitems.h"
#include "testenvironment.h"

#include <QMimeData>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QToolTip>

using namespace LibraryFixture;

namespace {
const QString TaskFormat = QStringLiteral("vellomarin/aiitems_id");
const QString TaskSourceFormat = QStringLiteral("vellomarin/drag/source/aiprojects_uid");
const QString UriListFormat = QStringLiteral("text/uri-list");
constexpr int ManualOrder = 0;
constexpr int ProjectsByName = 1;
constexpr int ContextsByName = 6;
// Room left of a row's title: presses there fall on the row, not its expander.
constexpr qreal PressX = 120;
constexpr int StepPixels = 4;
constexpr int FrameMs = 20;

// Projects: Alpha holding Child and Daughter, Beta. Contexts: Home holding
// Corner and Den, Work. Tasks in Alpha and Beta. The manual orders as
// listed; no change logged.
bool addLibraryRows()
{
    return addProject("pa", "Alpha") && addProject("pc", "Child", "pa") && addProject("pd", "Daughter", "pa")
           && addProject("pb", "Beta") && addContext("ch", "Home") && addContext("cc", "Corner", "ch")
           && addContext("cd", "Den", "ch") && addContext("cw", "Work") && addTask({"t1", "pa"})
           && addTask({"t2", "pb"})
           && run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s1', 'PSORT pa', 0), "
                  "('s2', 'PSORT pc', 1), ('s3', 'PSORT pd', 2), ('s4', 'PSORT pb', 3), ('s5', 'CSORT ch', 0), "
                  "('s6', 'CSORT cc', 1), ('s7', 'CSORT cd', 2), ('s8', 'CSORT cw', 3)")
           && run("delete from aisynclog");
}

// A project joined from its owner with team-member rights, holding a task.
bool addJoinedProject()
{
    return addProject("pj", "Joined", QString(), 0, "owner") && run("update aiprojects set publish_flag='0' where uid='pj'")
           && addTask({"tj", "pj"}) && run("delete from aisynclog");
}

// The tool tip that says why a drop on the archives' heading went nowhere.
// The offscreen platform says it cannot raise the tip's window; any other
// warning stays for the test's end.
bool refusalShown()
{
    QStringList warnings = SceneWarnings::take();
    warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
    for (const QString &warning : qAsConst(warnings))
        SceneWarnings::add(warning);
    return QToolTip::isVisible()
           && QToolTip::text() == QLatin1String("ARCHIVES takes no drops: it holds COMPLETED and TRASH.");
}

QString projectOf(const QString &task)
{
    return value(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {task}).toString();
}

} // namespace

// Drops on the library grid in the real container over the real task view
// controller and library models on a real SQLite file: rows dragged with the
// mouse onto other rows and the empty list, tasks and links dropped on rows.
class TestContainerLibraryDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }

    void init()
    {
        SceneWarnings::take();
        QSettings().clear();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addLibraryRows());
        QVERIFY(openControlledContainer(m_controller, m_scene));
        m_controller->setReadOnly(false);
        // The task view shows Alpha, where the dragged tasks come from.
        ViewCase view;
        view.uid = QStringLiteral("pa");
        m_model = view.build(TestDatabase::master());
        m_controller->setModel(m_model.get());
    }

    void cleanup()
    {
        QToolTip::hideText();
        m_controller->resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
        m_model.reset();
        m_controller.reset();
        TestDatabase::closeMaster();
        SceneWarnings::verifyNone();
    }

    // A row dragged with the mouse and dropped: where the drop lands decides
    // its new parent, and in a hand-ordered tab the order it is stored in.
    void rowDrop_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("parent");
        // The depth the list shows the dragged row at afterwards.
        QTest::addColumn<int>("level");
        // The stored order afterwards, and whether it was written anew.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("orderWritten");

        const QStringList keptProjects{"pa", "pc", "pd", "pb"};
        const QStringList keptContexts{"ch", "cc", "cd", "cw"};
        QTest::newRow("projects, manual: on another's bottom strip nests")
            << "PROJECT" << ManualOrder << "Beta" << "Alpha" << "bottom" << "pb" << "pa"
            << 1 << QStringList{"pa", "pb", "pc", "pd"} << true;
        QTest::newRow("projects, manual: above another takes its place and parent")
            << "PROJECT" << ManualOrder << "Beta" << "Daughter" << "top" << "pb" << "pa"
            << 1 << QStringList{"pa", "pc", "pb", "pd"} << true;
        QTest::newRow("projects, manual: a child above a top-level entry leaves its parent")
            << "PROJECT" << ManualOrder << "Child" << "Alpha" << "top" << "pc" << ""
            << 0 << QStringList{"pc", "pa", "pd", "pb"} << true;
        QTest::newRow("projects, manual: on its own bottom strip goes to the top level")
            << "PROJECT" << ManualOrder << "Daughter" << "Daughter" << "bottom" << "pd" << "" << 0 << keptProjects << true;
        QTest::newRow("projects, manual: parent one place down past its first child is refused")
            << "PROJECT" << ManualOrder << "Alpha" << "Child" << "top" << "pa" << "" << 0 << keptProjects << false;
        QTest::newRow("projects, manual: on the trash is refused")
            << "PROJECT" << ManualOrder << "Child" << "TRASH" << "top" << "pc" << "pa" << 1 << QStringList{"pa", "pd", "pb", "pc"} << true;
        QTest::newRow("projects, manual: on the empty list goes to the top level")
            << "PROJECT" << ManualOrder << "Child" << "" << "empty" << "pc" << "" << 0 << QStringList{"pa", "pd", "pc", "pb"} << true;
        QTest::newRow("projects, by name: above another nests")
            << "PROJECT" << ProjectsByName << "Beta" << "Daughter" << "top" << "pb" << "pd" << 2 << keptProjects << false;
        QTest::newRow("projects, by name: on the trash goes to the top level")
            << "PROJECT" << ProjectsByName << "Child" << "TRASH" << "top" << "pc" << "" << 0 << keptProjects << false;
        QTest::newRow("projects, by name: on its own bottom strip goes to the top level")
            << "PROJECT" << ProjectsByName << "Child" << "Child" << "bottom" << "pc" << "" << 0 << keptProjects << false;
        QTest::newRow("projects, by name: on the empty list goes to the top level")
            << "PROJECT" << ProjectsByName << "Daughter" << "" << "empty" << "pd" << "" << 0 << keptProjects << false;
        QTest::newRow("contexts, manual: on another's bottom strip nests")
            << "CONTEXT" << ManualOrder << "Work" << "Home" << "bottom" << "cw" << "ch"
            << 1 << QStringList{"ch", "cw", "cc", "cd"} << true;
        QTest::newRow("contexts, manual: above another takes its place and parent")
            << "CONTEXT" << ManualOrder << "Work" << "Den" << "top" << "cw" << "ch"
            << 1 << QStringList{"ch", "cc", "cw", "cd"} << true;
        QTest::newRow("contexts, manual: parent one place down past its first child is refused")
            << "CONTEXT" << ManualOrder << "Home" << "Corner" << "top" << "ch" << "" << 0 << keptContexts << false;
        QTest::newRow("contexts, by name: above another nests")
            << "CONTEXT" << ContextsByName << "Work" << "Den" << "top" << "cw" << "cd" << 2 << keptContexts << false;
        QTest::newRow("contexts, by name: on the empty list goes to the top level")
            << "CONTEXT" << ContextsByName << "Corner" << "" << "empty" << "cc" << "" << 0 << keptContexts << false;
    }

    void rowDrop()
    {
        QFETCH(QString, tab);
        QFETCH(int, sortOrder);
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QString, zone);
        QFETCH(QString, uid);
        QFETCH(QString, parent);
        QFETCH(int, level);
        QFETCH(QStringList, order);
        QFETCH(bool, orderWritten);
        const bool projects = tab == QLatin1String("PROJECT");
        const QString table = projects ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");
        const QString prefix = projects ? QStringLiteral("PSORT") : QStringLiteral("CSORT");
        showTab(tab, sortOrder);
        const QString parentBefore = parentOf(table, uid);

        QQuickItem *from = row(dragged);
        QVERIFY(from);
        QPointF onto;
        if (zone == QLatin1String("empty")) {
            QQuickItem *background = grid()->findChild<QQuickItem *>(QStringLiteral("rootScrollViewBackground"));
            onto = background->mapToScene(QPointF(0, background->height() - 10));
        } else {
            QQuickItem *to = row(target);
            QVERIFY(to);
            onto = to->mapToScene(QPointF(0, zone == QLatin1String("bottom") ? to->height() - 4 : 6));
        }
        dragRow(from, onto.y());

        QTRY_VERIFY(!grid()->property("isInSourceDragOperation").toBool());
        QTRY_COMPARE(parentOf(table, uid), parent);
        const QStringList stored = storedOrder(prefix);
        QCOMPARE(stored.filter(QRegularExpression(QStringLiteral("^[a-z]+$"))), order);
        const QStringList log = changeLog();
        QCOMPARE(log.contains(QStringLiteral("UPDATE ") + table + QLatin1Char(' ') + uid), parent != parentBefore);
        QCOMPARE(!log.filter(QStringLiteral(" aiitemsorting ")).isEmpty(), orderWritten);
        // The list shows the stored tree: the dragged row sits under its parent.
        QQuickItem *shown = row(dragged);
        QVERIFY(shown);
        QTRY_COMPARE(shown->property("cell").value<QObject *>()->property("level").toInt(), level);
        QCOMPARE(visualModel()->property("unsafedReorderChanges").toBool(), false);
    }

    // A task dragged from the task view onto a row: the row's project takes
    // it, or the row refuses it and the dragged task stays in view.
    void taskDrop_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("project");
        QTest::newRow("project row") << "PROJECT" << "Beta" << true << "pb";
        QTest::newRow("a row of its own project") << "PROJECT" << "Alpha" << true << "pa";
        QTest::newRow("built-in heading") << "PROJECT" << "ARCHIVES" << false << "pa";
        QTest::newRow("trash") << "PROJECT" << "TRASH" << false << "pa";
        QTest::newRow("completed list") << "PROJECT" << "COMPLETED" << false << "pa";
        QTest::newRow("context row") << "CONTEXT" << "Home" << false << "pa";
        QTest::newRow("project joined as a team member") << "FOCUS" << "Joined" << false << "pa";
    }

    void taskDrop()
    {
        QFETCH(QString, tab);
        QFETCH(QString, target);
        QFETCH(bool, taken);
        QFETCH(QString, project);
        QVERIFY(addJoinedProject());
        m_controller->reloadFocus(QString());
        showTab(tab, ManualOrder);
        QQuickItem *to = row(target);
        QVERIFY(to);
        QObject *cell = to->property("cell").value<QObject *>();
        std::unique_ptr<QQuickItem> task = draggedTask("t1", "pa");
        QVERIFY(task);

        task->setPosition(task->parentItem()->mapFromItem(to, QPointF(PressX, to->height() / 2)));
        task->setProperty("dragActive", true);
        QTRY_VERIFY(cell->property("showDragOverMarker").isValid());
        // Only a row that takes the task marks itself.
        QCOMPARE(cell->property("showDragOverMarker").toBool(), taken);
        QCOMPARE(cell->property("showDropAsSubtaskIndicator").toBool(), false);
        QVariant action;
        QVERIFY(QMetaObject::invokeMethod(task.get(), "dropNow", Q_RETURN_ARG(QVariant, action)));

        QCOMPARE(action.toInt() != Qt::IgnoreAction, taken);
        QCOMPARE(cell->property("showDragOverMarker").toBool(), false);
        QCOMPARE(refusalShown(), target == QLatin1String("ARCHIVES"));
        // Dropped on its own project it stays where it was, and in view.
        QCOMPARE(task->isVisible(), !taken || project == QLatin1String("pa"));
        QTRY_COMPARE(projectOf("t1"), project);
        QTest::qWait(100);
        QCOMPARE(projectOf("t1"), project);
        if (!taken)
            QCOMPARE(changeLog(), QStringList());
        else if (project != QLatin1String("pa"))
            QVERIFY(changeLog().contains(QStringLiteral("UPDATE aiitems t1")));
    }

    // The controller checks both projects of a move, whoever asks for it.
    void taskMovesOfJoinedProjectsAreRefused_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("project");
        QTest::newRow("into the joined project") << "t1" << "pj";
        QTest::newRow("out of the joined project") << "tj" << "pb";
        QTest::newRow("into a built-in list that names no project") << "t1" << "INTERNAL ARCHIVES";
        QTest::newRow("into the trash") << "t1" << "GLOBAL DELETED";
        QTest::newRow("into the completed list") << "t1" << "GLOBAL COMPLETED";
    }

    void taskMovesOfJoinedProjectsAreRefused()
    {
        QFETCH(QString, task);
        QFETCH(QString, project);
        QVERIFY(addJoinedProject());
        const QString before = projectOf(task);
        m_controller->moveAIItemToAIProject(task, project, before);
        QTest::qWait(200);
        QCOMPARE(projectOf(task), before);
        QCOMPARE(changeLog(), QStringList());
    }

    // A link dropped on a row is handed on for filing: under a project on
    // a task tab, into the Inbox from the contexts tab; nowhere from a
    // built-in row or a project joined as a team member.
    void linkDrop_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("filedUnder");
        QTest::newRow("project row") << "PROJECT" << "Beta" << true << "pb";
        QTest::newRow("context row") << "CONTEXT" << "Work" << true << "GLOBAL INBOX";
        QTest::newRow("built-in heading") << "PROJECT" << "ARCHIVES" << false << "";
        QTest::newRow("trash") << "PROJECT" << "TRASH" << false << "";
        QTest::newRow("completed list") << "PROJECT" << "COMPLETED" << false << "";
        QTest::newRow("project joined as a team member") << "FOCUS" << "Joined" << false << "";
    }

    void linkDrop()
    {
        QFETCH(QString, tab);
        QFETCH(QString, target);
        QFETCH(bool, taken);
        QFETCH(QString, filedUnder);
        QVERIFY(addJoinedProject());
        m_controller->reloadFocus(QString());
        showTab(tab, ManualOrder);
        QQuickItem *to = row(target);
        QVERIFY(to);
        QObject *cell = to->property("cell").value<QObject *>();
        filedProjects();
        QMimeData data;
        data.setData(UriListFormat, QByteArrayLiteral("https://example.org/plan\r\n"));
        data.setData(QStringLiteral("application/x-zanderwick-public-url-name"), QByteArrayLiteral("Plan"));
        const QPoint at = to->mapToScene(QPointF(PressX, to->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &enter);
        QCOMPARE(cell->property("showDragOverMarker").toBool(), taken);
        QDropEvent drop(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &drop);

        QCOMPARE(drop.isAccepted(), taken);
        QCOMPARE(cell->property("showDragOverMarker").toBool(), false);
        QCOMPARE(refusalShown(), target == QLatin1String("ARCHIVES"));
        if (taken) {
            QTRY_COMPARE(*m_filed, QStringList{filedUnder});
        } else {
            QTest::qWait(100);
            QCOMPARE(*m_filed, QStringList());
        }
    }

    // Plain text without a link list, dragged from outside, is refused.
    void plainTextIsRefused()
    {
        showTab(QStringLiteral("PROJECT"), ManualOrder);
        QQuickItem *to = row(QStringLiteral("Beta"));
        QVERIFY(to);
        filedProjects();
        QMimeData data;
        data.setText(QStringLiteral("just words"));
        const QPoint at = to->mapToScene(QPointF(PressX, to->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &drop);
        QVERIFY(!drop.isAccepted());
        QTest::qWait(100);
        QCOMPARE(*m_filed, QStringList());
        QCOMPARE(changeLog(), QStringList());
    }

    // Over a row's bottom strip a dragged row shows where it would go: under
    // that row, or to the top level over its own strip.
    void rowHoverShowsWhereItWouldGo()
    {
        showTab(QStringLiteral("PROJECT"), ProjectsByName);
        QQuickItem *beta = row(QStringLiteral("Beta"));
        QQuickItem *daughter = row(QStringLiteral("Daughter"));
        QVERIFY(beta && daughter);
        QObject *betaCell = beta->property("cell").value<QObject *>();
        QObject *daughterCell = daughter->property("cell").value<QObject *>();
        QQuickItem *content = descendantNamed(beta, QStringLiteral("icon"));
        QPoint pointer = beta->mapToScene(QPointF(PressX, beta->height() / 2)).toPoint();
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, pointer);
        const auto hotSpotY = [content] { return content->mapToScene(QPointF(0, content->height() / 2)).y(); };
        const auto moveTo = [&](qreal y) {
            for (int step = 0; step < 200 && qAbs(hotSpotY() - y) > 1; ++step) {
                const bool started = grid()->property("isInSourceDragOperation").toBool();
                const int pixels = started ? qBound(1, qRound(qAbs(hotSpotY() - y) / 2), StepPixels) : 1;
                pointer += QPoint(0, !started || y < hotSpotY() ? -pixels : pixels);
                moveMouse(pointer);
            }
        };
        moveTo(beta->mapToScene(QPointF(0, beta->height() - 3)).y());
        QTRY_VERIFY(betaCell->property("showDropAsTopleveltaskIndicator").toBool());
        QVERIFY(!betaCell->property("showDropAsSubtaskIndicator").toBool());
        moveTo(daughter->mapToScene(QPointF(0, daughter->height() - 3)).y());
        QTRY_VERIFY(daughterCell->property("showDropAsSubtaskIndicator").toBool());
        QVERIFY(!daughterCell->property("showDropAsTopleveltaskIndicator").toBool());
        // Leaving the row clears its marks; a field-sorted list keeps its order.
        QCOMPARE(beta->property("visualIndex").toInt(), daughter->property("visualIndex").toInt() + 1);
        QVERIFY(!betaCell->property("showDropAsTopleveltaskIndicator").toBool());
        // Let go over the bottom bar, where nothing takes a drop.
        QQuickItem *bar = grid()->findChild<QQuickItem *>(QStringLiteral("menuDeckBottomBar"));
        moveTo(bar->mapToScene(QPointF(0, bar->height() / 2)).y());
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, pointer);
        QTRY_VERIFY(!grid()->property("isInSourceDragOperation").toBool());
        QVERIFY(!daughterCell->property("showDropAsSubtaskIndicator").toBool());
        QCOMPARE(changeLog(), QStringList());
    }

private:
    // The projects the controller hands dropped links to for filing, from now on.
    QStringList filedProjects()
    {
        m_filed = std::make_shared<QStringList>();
        connect(m_controller.get(), &AIActionMapWidget::newItemDropped, this,
                [filed = m_filed](QDropEvent *, bool, const QString &project) { *filed << project; });
        return *m_filed;
    }

    // An item of the task view dragged like a task row on a phone: inside
    // the scene, with the task's keys, naming the task and its project.
    std::unique_ptr<QQuickItem> draggedTask(const QString &uid, const QString &project)
    {
        QQmlComponent component(&m_scene->engine);
        component.setData(QStringLiteral("import QtQuick 2.7\n"
                                         "Rectangle {\n"
                                         "    id: dragged_\n"
                                         "    property bool dragActive: false\n"
                                         "    property string myUID: \"%3\"\n"
                                         "    property string myProjectUID: \"%4\"\n"
                                         "    function dropNow() { return dragged_.Drag.drop() }\n"
                                         "    width: 40; height: 10\n"
                                         "    Drag.active: dragActive\n"
                                         "    Drag.keys: [\"%1\", \"%2\"]\n"
                                         "}\n")
                              .arg(TaskFormat, TaskSourceFormat, uid, project)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create(m_scene->engine.rootContext())));
        if (!item) {
            qWarning() << component.errorString();
            return item;
        }
        item->setParentItem(m_scene->window->contentItem());
        return item;
    }

    QQuickItem *grid() const { return m_scene->item("menu_content_"); }
    QQuickItem *gridList() const { return grid()->findChild<QQuickItem *>(QStringLiteral("root")); }
    QObject *visualModel() const { return gridList()->property("model").value<QObject *>(); }

    // A library tab in a sort order, as the controller shows it.
    void showTab(const QString &tab, int sortOrder)
    {
        if (tab == QLatin1String("CONTEXT")) {
            m_controller->presetContextSortOrder(sortOrder);
            m_controller->reloadContext(QString());
        } else {
            m_controller->presetProjectSortOrder(sortOrder);
            m_controller->reloadProject(QString());
        }
        m_scene->call(grid(), "changeTabBarSelection", {tab});
    }

    // The row delegate of the entry with this title, laid out.
    QQuickItem *row(const QString &title) const
    {
        QQuickItem *found = nullptr;
        const bool laidOut = QTest::qWaitFor([&] {
            for (QQuickItem *item : descendantItems(gridList())) {
                if (item->objectName() == QLatin1String("delegateRoot") && item->property("myName").toString() == title
                    && item->isVisible() && item->width() > 0)
                    found = item;
            }
            return found != nullptr;
        });
        return laidOut ? found : nullptr;
    }

    // One step of the pointer, then a frame: the list lays out the rows a
    // drag moved before the next step, as it does between a user's moves. A
    // step that changes nothing on show draws no frame, and waits a frame's
    // time.
    void moveMouse(const QPoint &pointer)
    {
        QTest::mouseMove(m_scene->window, pointer);
        QSignalSpy drawn(m_scene->window, &QQuickWindow::frameSwapped);
        drawn.wait(FrameMs);
    }

    // Picks a row up with the mouse and moves it until the drag's hot spot
    // reaches the height y of the window, then lets go.
    void dragRow(QQuickItem *from, qreal y)
    {
        QQuickItem *content = descendantNamed(from, QStringLiteral("icon"));
        QPoint pointer = from->mapToScene(QPointF(PressX, from->height() / 2)).toPoint();
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, pointer);
        const auto hotSpotY = [content] { return content->mapToScene(QPointF(0, content->height() / 2)).y(); };
        for (int step = 0; step < 200; ++step) {
            const qreal distance = y - hotSpotY();
            const bool started = grid()->property("isInSourceDragOperation").toBool();
            if (started && qAbs(distance) <= StepPixels / 2)
                break;
            // The first steps only lift the row: a drag starts past the drag distance.
            const int direction = started ? (distance > 0 ? 1 : -1) : (y > pointer.y() ? 1 : -1);
            pointer += QPoint(0, direction * (started ? qMin(StepPixels, qMax(1, qRound(qAbs(distance)))) : StepPixels));
            moveMouse(pointer);
        }
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, pointer);
    }

    std::shared_ptr<QStringList> m_filed;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
};

QUORVANE_TEST_MAIN(TestContainerLibraryDrops)
#include "tst_containerlibrarydrops.moc"
