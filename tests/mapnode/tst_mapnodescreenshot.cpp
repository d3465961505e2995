/*
 * Fills a fresh database with a small project, shows it once per data row with different node
 * settings and saves a grab of the window as a PNG. Each row builds its own scene, configures the
 * controller, loads the model and waits for the nodes before it takes the picture. One pixel of
 * the header node is then checked, so an empty window does not pass. Cleanup empties the view
 * before the scene is destroyed.
 */
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QGuiApplication>
#include <QQmlContext>

// In a real X display: the real task view controller shows a project of a
// real database as a mind map with the real node and line scenes, hosted in
// the task view tests' stand-in container, and writes a picture of it.
class TestMapNodeScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // On another platform plugin the test fails here, before a database is built.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildProject));
    }

    // The rows differ in the number of note preview lines and in the node style, and each writes
    // its own file, so neither picture overwrites the other.
    void mindMapPicture_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<QString>("file");
        QTest::newRow("cards with previews") << 2 << 0 << "mindmap.png";
        QTest::newRow("lines, collapsed layout") << 0 << 1 << "mindmap-compact.png";
    }
    void mindMapPicture()
    {
        QFETCH(int, lines);
        QFETCH(int, nodeStyle);
        QFETCH(QString, file);

        // Kept in a member so that cleanup can still reach the scene when a failed check leaves
        // this function early.
        m_scene = std::make_unique<TaskViewScene>();
        TaskViewScene &scene = *m_scene;
        // QML looks this name up in the root context, so it is set before the model makes the
        // controller create nodes.
        scene.view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        scene.controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        scene.resize(QSize(1100, 560));
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));

        ViewCase view;
        view.uid = QStringLiteral("P-LAUNCH");
        view.sortOrder = 4;
        scene.controller.setCurrentProjectUID(view.uid, view.loadflag);
        scene.controller.setMapStyle(AIActionMapWidget::XA_MapStyleMindMap);
        scene.controller.setNodeStyle(nodeStyle);
        scene.controller.setNotePreviewLines(lines);
        scene.controller.setReadOnly(false);
        scene.controller.setModel(scene.load(view));
        scene.controller.setBackgroundColor(QColor("#dfe5ec"));
        // L3a is the last task inserted; its visible node is taken as the sign that the map has
        // been filled.
        QTRY_VERIFY(nodeFor(QStringLiteral("L3a")));

        // Selected and dragged over, as the user sees a drop about to happen.
        QQuickItem *first = nodeFor(QStringLiteral("L1"));
        scene.controller.selectItem(first);
        QTRY_VERIFY(first->property("isSelected").toBool());
        // The property is set directly, without a drag, so the highlight stays on for the picture.
        nodeFor(QStringLiteral("L2"))->setProperty("showDragOverMarker", true);

        QTest::qWait(200);
        const QImage picture = scene.view.grabWindow();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_FOLDER "/") + file));
        // Not a blank window: the header node is drawn in its dark body colour.
        QQuickItem *header = scene.controller.nodeList().constFirst();
        // The point is 4 in from the header's left edge, at half its height. It is in scene units
        // while the image is read in pixels, so the two agree at a device pixel ratio of 1.
        const QPoint headerPoint = header->mapToScene(QPointF(4, header->height() / 2)).toPoint();
        QCOMPARE(picture.pixelColor(headerPoint), QColor("#393a39"));

    }

    void cleanup()
    {
        // The nodes go the controller's way before their scene does.
        if (m_scene)
            m_scene->controller.resetSceneView();
        // Objects handed to deleteLater would otherwise wait for the event loop. They are deleted
        // now, while the scene they belong to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

private:
    // Null entries and hidden nodes are passed over. The result is null when nothing matches,
    // which lets a retrying check poll it.
    QQuickItem *nodeFor(const QString &uid) const
    {
        for (QQuickItem *node : m_scene->controller.nodeList()) {
            if (node && node->isVisible() && node->property("itemUID").toString() == uid)
                return node;
        }
        return nullptr;
    }

    // Returns false as soon as one statement fails, and the rest are then skipped.
    static bool buildProject(QSqlDatabase db)
    {
        using namespace TaskFixture;
        // The lambda hides the fixture function of the same name, hence the qualified call inside.
        // It fixes the project and puts the name ahead of the parent.
        auto task = [](const char *uid, const char *name, const char *superUID = "") {
            return TaskFixture::task(uid, "P-LAUNCH", superUID, name);
        };
        Task plan = task("L1", "Plan the launch");
        plan.comment = QStringLiteral("<p>Dates, budget and the people to ask before the kick-off meeting.</p>");
        plan.priority = 3;
        plan.duration = 120;
        plan.end = at(5, 17);
        Task venue = task("L1a", "Book the venue", "L1");
        venue.priority = 1;
        venue.review = at(1, 9);
        Task invite = task("L1b", "Send the invitations", "L1");
        invite.completed = at(-1, 10);
        Task press = task("L2", "Write the press release");
        press.comment = QStringLiteral("<p>Short, one page, with a quote.</p>");
        press.duration = 45;
        Task site = task("L3", "Update the web site");
        site.priority = 2;
        bool ok = insertProject(db, QStringLiteral("P-LAUNCH"), QStringLiteral("Product launch"))
            && insertContext(db, QStringLiteral("C-OFFICE"), QStringLiteral("Office"));
        // Parents come before their children: L1 before L1a and L1b, L3 before L3a.
        for (const Task &t : {plan, venue, invite, press, site, task("L3a", "Check the links", "L3")})
            ok = ok && insertTask(db, t);
        // These statements need the rows inserted above; an update that finds no task would change
        // nothing.
        return ok && exec(db, QStringLiteral("update aiitems set progresspercent = 60 where uid = 'L1'"))
            && exec(db, QStringLiteral("update aiitems set consulted = '4' where uid = 'L2'"))
            && exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link) values ('A1', 'L1', 'budget.pdf')"))
            && linkContext(db, QStringLiteral("L1"), QStringLiteral("C-OFFICE"));
    }

    // Declared before the scene and so destroyed after it: the QML context holds a pointer to this
    // object without owning it.
    XAGlobalsHandler m_globals;
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestMapNodeScreenshot)
#include "tst_mapnodescreenshot.moc"
