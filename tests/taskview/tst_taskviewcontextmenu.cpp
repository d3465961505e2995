/*
 * Drives the task view's context menu through a scene's controller and checks what the menu is
 * built for, where it opens and when it goes away. A test shows a list, asks for a menu, and reads
 * the target and selection count that a recording proxy stored during the call. Opening is usually
 * deferred to the event loop, so a timer object closes the menu from inside that loop and reports
 * whether it was visible. The scene is rebuilt for each test while the proxy is shared, so its
 * records are emptied first.
 */
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// Builds one-entry menus and records what each was built for.
class RecordingMenuProxy : public QObject
{
    Q_OBJECT

public:
    QStringList targets;
    QList<int> selectedCounts;

    // Q_INVOKABLE makes the method callable by name through the meta-object system. An invalid
    // target is recorded as "<list>" and a null selection as -1, so neither can be confused with a
    // task or with an empty selection, which gives 0.
    Q_INVOKABLE QMenu *createContextMenuForIndex(const QModelIndex &target, QItemSelectionModel *selection)
    {
        // The text is read from column 2 of the target's row, whichever column the index itself
        // points at.
        targets << (target.isValid() ? target.sibling(target.row(), 2).data(Qt::EditRole).toString()
                                     : QStringLiteral("<list>"));
        selectedCounts << (selection ? selection->selectedRows().size() : -1);
        auto *menu = new QMenu;
        menu->addAction(QStringLiteral("Entry"));
        return menu;
    }
};

// Closes the open menu from inside its event loop and notes where it was.
class MenuCloser : public QObject
{
public:
    explicit MenuCloser(AIActionMapWidget *taskView)
        : m_taskView(taskView)
    {
        // The delay lets the menu open first. With this as the context object, the timer is
        // cancelled if the closer is destroyed before it fires.
        QTimer::singleShot(100, this, [this] { closeMenu(); });
    }

    bool sawMenuOpen = false;

private:
    void closeMenu()
    {
        QMenu *menu = m_taskView->contextMenu();
        // Visibility has to be read before hide(), which would make it false.
        sawMenuOpen = menu && menu->isVisible();
        if (menu)
            menu->hide();
    }

    AIActionMapWidget *m_taskView;
};
} // namespace

class TestTaskViewContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        // The proxy belongs to the test object and is declared before the scene, so it outlives
        // every controller that points to it.
        m_scene->controller.setContextMenuProxy(&m_proxy);
        m_proxy.targets.clear();
        m_proxy.selectedCounts.clear();
    }

    void cleanup()
    {
        // The menu is hidden while its controller still exists. Warnings are taken only after the
        // scene is gone, so those raised by its teardown count too.
        m_scene->controller.hideContextMenu();
        m_scene.reset();
        QStringList warnings = SceneWarnings::take();
        // The offscreen platform can neither raise the menu's window nor grab
        // the keyboard for it; nothing else may warn.
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        warnings.removeAll(QStringLiteral("This plugin does not support grabbing the keyboard"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void rightClickOnARow()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, TaskViewFixture::project());
        const QString row = QStringLiteral("T2");
        taskView.changeSelectionByIndex(QString(), row, 0);
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        // A scrolled list makes the position check below tell view coordinates from document
        // coordinates: y becomes 200 + 7 - 30 = 177.
        scrollView->setProperty("contentY", 30);

        taskView.showContextMenu(12, 7, 100, 200, row);
        // These compares need no waiting, because the proxy is called before showContextMenu()
        // returns; only the opening comes later.
        QCOMPARE(m_proxy.targets, QStringList{"T2"});
        QCOMPARE(m_proxy.selectedCounts, QList<int>{1});
        // Node position plus mouse offset plus the left inset, less the scrolled part.
        QCOMPARE(taskView.contextMenuPosition(), QPoint(100 + 12 + taskView.leftMapInset(), 200 + 7 - 30));
        // QPointer turns null when the menu is deleted, which separates a menu that is merely
        // hidden from one that is gone.
        QPointer<QMenu> menu = taskView.contextMenu();
        QVERIFY(menu);
        MenuCloser closer(&taskView);
        QTRY_VERIFY(closer.sawMenuOpen);
        QVERIFY(!menu->isVisible());
        // Kept until the next menu or selection change.
        QVERIFY(menu);
        taskView.changeSelectionByIndex(QString(), QStringLiteral("T1"), 0);
        // The controller lets go of the menu at once, while the deletion itself may need a turn of
        // the event loop, hence the retry on the next line.
        QVERIFY(!taskView.contextMenu());
        QTRY_VERIFY(!menu);
    }

    void rightClickOnTheBackground()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, TaskViewFixture::project());
        taskView.clearSelection();
        // Without a task uid the request is for the list itself, so the proxy receives an invalid
        // index.
        taskView.showContextMenu(40, 50, 0, 0);
        QCOMPARE(m_proxy.targets, QStringList{"<list>"});
        QCOMPARE(m_proxy.selectedCounts, QList<int>{0});
        QCOMPARE(taskView.contextMenuPosition(), QPoint(40 + taskView.leftMapInset(), 50));
        MenuCloser closer(&taskView);
        QTRY_VERIFY(closer.sawMenuOpen);
    }

    void selectionChangeBeforeTheMenuOpens()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, TaskViewFixture::project());
        taskView.showContextMenu(5, 5, 0, 0, QStringLiteral("T1"));
        QPointer<QMenu> menu = taskView.contextMenu();
        QVERIFY(menu);
        // No event loop has run since the request, so the menu exists here but has not been shown
        // yet.
        taskView.changeSelectionByIndex(QString(), QStringLiteral("T2"), 0);
        QTRY_VERIFY(!menu);
        // The deferred half finds nothing to show.
        QTest::qWait(20);
        QVERIFY(!taskView.contextMenu());
    }

    void taskOfAReplacedModel()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, TaskViewFixture::project());
        // A node that outlived a reload names its task, found in the list read anew.
        showList(*m_scene, TaskViewFixture::project());
        taskView.showContextMenu(5, 5, 0, 0, QStringLiteral("T1b"));
        QCOMPARE(m_proxy.targets, QStringList{"T1b"});
        // A task the list no longer shows leaves the menu of the list.
        taskView.showContextMenu(5, 5, 0, 0, QStringLiteral("GONE-1"));
        QCOMPARE(m_proxy.targets.constLast(), QStringLiteral("<list>"));
    }

    void dashboardHasNoMenu()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        ViewCase dashboard = TaskViewFixture::project(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        dashboard.loadflag = 2;
        showList(*m_scene, dashboard);
        taskView.showContextMenu(5, 5, 0, 0);
        QVERIFY(m_proxy.targets.isEmpty());
        QVERIFY(!taskView.contextMenu());
    }

    void actionWheelOpensAtTheOrigin()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, TaskViewFixture::project());
        taskView.changeSelectionByIndex(QString(), QStringLiteral("T2"), 0);
        // The closer must exist before the call: sawMenuOpen is checked right after it without
        // waiting, so the menu opens and closes inside showContextMenu().
        MenuCloser closer(&taskView);
        taskView.showContextMenu(QPoint(10, 10), true);
        QVERIFY(closer.sawMenuOpen);
        QCOMPARE(selectedUIDs(*m_scene), QStringList{"T2"});
        // One request builds one menu, even when it opens immediately.
        QCOMPARE(m_proxy.targets.size(), 1);
    }

private:
    RecordingMenuProxy m_proxy;
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewContextMenu)
#include "tst_taskviewcontextmenu.moc"
