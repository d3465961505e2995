/*
 * Checks the map from the database up to the screen and back: a small project is written to the
 * master database, a view of it is loaded into the scene's controller, and the resulting nodes are
 * read and dragged with simulated mouse events. The database lives on from test to test, while the
 * scene is made anew for each data row, so a test that moves a task has to put it back. show()
 * must run before node() and drag(), which find nodes by task uid. What a drop did is read from
 * the aiitems table and the change log.
 */
#include "syncrows.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QQmlContext>
#include <QSqlQuery>

// The real task view controller builds the mind map and the WBS from a real
// database with the real node scene, and a task dragged on the map is
// re-parented through it.
class TestMapNodeController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TaskViewScene::prepareProcess();
        QVERIFY(openProject(QString::fromLatin1(TestDatabase::SQLite)));
    }

    void init() { QVERIFY(openScene()); }

    // The scene is taken down before the check, so warnings raised while the nodes and the view
    // are destroyed count as well.
    void cleanup()
    {
        closeScene();
        SceneWarnings::verifyNone();
    }

    void nodesShowTheirTasks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("lines");
        QTest::newRow("mind map") << int(AIActionMapWidget::XA_MapStyleMindMap) << 0;
        QTest::newRow("mind map with previews") << int(AIActionMapWidget::XA_MapStyleMindMap) << 2;
        QTest::newRow("wbs with previews") << int(AIActionMapWidget::XA_MapStyleWBS) << 2;
    }
    void nodesShowTheirTasks()
    {
        QFETCH(int, style);
        QFETCH(int, lines);
        show(AIActionMapWidget::XA_MapStyles(style), lines);

        // value(0) yields a null pointer for an empty list, so a map without nodes fails at the
        // next check instead of crashing. The project itself is expected as the first node.
        QQuickItem *root = m_scene->controller.nodeList().value(0);
        QVERIFY(root);
        QCOMPARE(root->property("itemType").toString(), QStringLiteral("I"));
        QCOMPARE(root->property("itemTitle").toString(), QStringLiteral("Map project"));
        QVERIFY(partOf(root, "titleAreaForHeader_")->isVisible());

        QQuickItem *alpha = node(QStringLiteral("T1"));
        QVERIFY(alpha);
        QCOMPARE(alpha->property("itemTitle").toString(), QStringLiteral("Alpha"));
        QCOMPARE(alpha->property("itemProgress").toInt(), 40);
        QCOMPARE(alpha->property("itemNotePreview").toString(), QStringLiteral("Ask Anna about the figures."));
        QVERIFY(alpha->property("itemHasChildren").toBool());
        QVERIFY(partOf(alpha, "expandCollapseIndicator")->isVisible());
        QCOMPARE(alpha->property("itemPriority").toInt(), 2);
        QVERIFY(!alpha->property("itemDuration").toString().isEmpty());
        QVERIFY(!alpha->property("itemEndDTS").toString().isEmpty());

        // The node's own size is what the controller laid out with.
        const double scale = alpha->property("pixelScaleFactor").toDouble();
        QCOMPARE(int(alpha->width()), m_scene->controller.nodeWidth());
        QCOMPARE(int(alpha->height()), m_scene->controller.nodeHeight());
        if (lines == 0) {
            QCOMPARE(alpha->height(), 28 * scale);
            QVERIFY(partOf(alpha, "itemProgressImage")->isVisible());
            QVERIFY(partOf(alpha, "itemNoteImage")->isVisible());
            QVERIFY(!partOf(alpha, "contentArea")->isVisible());
        } else {
            // The font size is read back from the note. At scale 1 with 11 pixels and two lines
            // this gives 28 + 40 + 26.4 = 94.4, cut to 94, plus 5, so 99. The 5 x scale is added
            // after the rounding down.
            const int notes = partOf(alpha, "note")->property("font").value<QFont>().pixelSize();
            QCOMPARE(int(alpha->height()), int(std::floor(28 * scale + 40 * scale + notes * 1.2 * lines) + 5 * scale));
            QVERIFY(partOf(alpha, "contentArea")->isVisible());
            QCOMPARE(partOf(alpha, "progressHR")->property("text").toString(), QStringLiteral("40 %"));
            QVERIFY(!partOf(alpha, "itemProgressImage")->isVisible());
        }

        QQuickItem *beta = node(QStringLiteral("T2"));
        QVERIFY(beta);
        QCOMPARE(beta->property("itemCompleted").toBool(), false);
        QCOMPARE(beta->property("itemBackgroundColor").toInt(), 5);
        QCOMPARE(partOf(beta, "background")->property("color").value<QColor>(), QColor("#3691df"));
    }

    void dragOntoAnotherTaskReparents_data() { TestDatabase::addBackendRows(); }
    void dragOntoAnotherTaskReparents()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(useBackend(backend));
        show(AIActionMapWidget::XA_MapStyleMindMap, 0);
        // The log may already hold rows from earlier work. With 7 rows before the drag, mid(7)
        // begins at the first row the drag wrote.
        const int logRows = SyncRows::changeLog().size();
        drag(QStringLiteral("T2"), QStringLiteral("T1a"));

        // There is no waiting here: the new parent has to be stored by the time drag() returns.
        // The map may be rebuilt later, which is why the node check below retries.
        QCOMPARE(superUID(QStringLiteral("T2")), QStringLiteral("T1a"));
        const QStringList log = SyncRows::changeLog();
        QVERIFY2(log.mid(logRows).contains(QStringLiteral("UPDATE aiitems T2")),
                 qPrintable(log.mid(logRows).join(QLatin1Char('\n'))));
        // The map is built again with the task below its new parent.
        QTRY_VERIFY(node(QStringLiteral("T1a")) && node(QStringLiteral("T1a"))->property("itemHasChildren").toBool());

        // Back to the top level for the next test.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set super_uid = null where uid = ?"), {"T2"}));
    }

    // T1a lies below T1, so either drop would make T1 its own ancestor and cut the branch off from
    // the project.
    void dropOntoOwnSubtaskIsRefused_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("target");
        for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
            QTest::addRow("%s, child", backend) << backend << "T1a";
            QTest::addRow("%s, itself", backend) << backend << "T1";
        }
    }
    void dropOntoOwnSubtaskIsRefused()
    {
        QFETCH(QString, backend);
        QFETCH(QString, target);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(useBackend(backend));
        show(AIActionMapWidget::XA_MapStyleMindMap, 0);
        const QStringList logBefore = SyncRows::changeLog();
        drag(QStringLiteral("T1"), target);
        // Nothing is expected to happen, so there is no event to wait for. The pause gives a late
        // write time to show up before the checks.
        QTest::qWait(250);
        QCOMPARE(superUID(QStringLiteral("T1")), QString());
        QCOMPARE(superUID(QStringLiteral("T1a")), QStringLiteral("T1"));
        QCOMPARE(SyncRows::changeLog(), logBefore);
    }

    // A read-only view gives its nodes no drag at all.
    void readOnlyViewDragsNothing()
    {
        show(AIActionMapWidget::XA_MapStyleMindMap, 0, true);
        QQuickItem *beta = node(QStringLiteral("T2"));
        QVERIFY(!beta->property("isDragable").toBool());
        QVERIFY(!beta->property("isEditable").toBool());
        const QStringList logBefore = SyncRows::changeLog();
        const QPoint from = beta->mapToScene(QPointF(60, 14)).toPoint();
        QTest::mousePress(&m_scene->view, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(&m_scene->view, from + QPoint(0, -10 * i));
            QTest::qWait(5);
        }
        // Asked while the button is still down, when a drag that had begun would be under way;
        // after the release the flag could be false again.
        QVERIFY(!beta->property("inDragOperation").toBool());
        QVERIFY(!partOf(beta, "itemViewDragFrame")->isVisible());
        QTest::mouseRelease(&m_scene->view, Qt::LeftButton, {}, from + QPoint(0, -120));
        QTest::qWait(250);
        QCOMPARE(superUID(QStringLiteral("T2")), QString());
        QCOMPARE(SyncRows::changeLog(), logBefore);
    }

private:
    bool openProject(const QString &backend)
    {
        m_backend = backend;
        return TestDatabase::openFreshMaster(backend) && buildProject(TestDatabase::master());
    }

    bool openScene()
    {
        m_scene = std::make_unique<TaskViewScene>();
        // The context keeps a plain pointer and takes no ownership. It is set before the component
        // folder, so the name is known by the time nodes are created from there.
        m_scene->view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        m_scene->controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        return QTest::qWaitForWindowExposed(&m_scene->view);
    }

    void closeScene()
    {
        // The nodes go the controller's way before their scene does.
        if (m_scene)
            m_scene->controller.resetSceneView();
        // deleteLater() only posts an event. Without this line, nodes released by the reset could
        // outlive the scene they belong to, until an event loop ran again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
    }

    // The same project on another database; the scene is made again over it.
    bool useBackend(const QString &backend)
    {
        if (backend == m_backend)
            return true;
        // The scene has to go before the database is replaced, because it was loaded through the
        // old connection.
        closeScene();
        const bool opened = openProject(backend) && openScene();
        // The controller never frees its library models, which keep the old
        // connection open; the driver says so once the database is swapped.
        QStringList warnings = SceneWarnings::take();
        warnings.removeAll(QStringLiteral("QSqlDatabasePrivate::removeDatabase: connection 'MASTER' is still in use, "
                                          "all queries will cease to work."));
        // Only the one expected message is dropped. Whatever else take() handed over is raised
        // again, so that it is not lost here.
        if (!warnings.isEmpty())
            qWarning("%s", qPrintable(warnings.join(QLatin1Char('\n'))));
        return opened;
    }

    static QQuickItem *partOf(QQuickItem *node, const char *name)
    {
        QQuickItem *part = node->findChild<QQuickItem *>(QString::fromLatin1(name));
        if (!part)
            qWarning("no part %s", name);
        return part;
    }

    // Builds T1 with its subtask T1a, and T2 beside T1 at the top level. Each task starts as a
    // copy of the one before, so values that must not carry over are reset: T1a drops note,
    // priority, duration and end, and T2 inherits those blanks. The chain stops at the first
    // statement that fails, and the project and contexts go in before the tasks and links that
    // name them.
    static bool buildProject(QSqlDatabase db)
    {
        using namespace TaskFixture;
        Task alpha = task("T1", "P-MAP", "", "Alpha");
        alpha.priority = 2;
        alpha.comment = QStringLiteral("<p>Ask Anna about the figures.</p>");
        alpha.duration = 90;
        alpha.end = at(3, 17);
        Task child = alpha;
        child.uid = QStringLiteral("T1a");
        child.name = QStringLiteral("Alpha one");
        child.superUID = QStringLiteral("T1");
        child.comment.clear();
        child.priority = 0;
        child.duration = QVariant(QVariant::Int);
        child.end = QDateTime();
        Task beta = child;
        beta.uid = QStringLiteral("T2");
        beta.name = QStringLiteral("Beta");
        beta.superUID.clear();
        return insertProject(db, QStringLiteral("P-MAP"), QStringLiteral("Map project"))
            && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"))
            && insertContext(db, QStringLiteral("C-ANNA"), QStringLiteral("Anna")) && insertTask(db, alpha)
            && insertTask(db, child) && insertTask(db, beta)
            && exec(db, QStringLiteral("update aiitems set progresspercent = 40 where uid = 'T1'"))
            && exec(db, QStringLiteral("update aiitems set consulted = '5' where uid = 'T2'"))
            && linkContext(db, QStringLiteral("T1"), QStringLiteral("C-HOME"))
            && linkContext(db, QStringLiteral("T1"), QStringLiteral("C-ANNA"), QStringLiteral("R"));
    }

    // Project, style, preview lines and read-only state are all set before the model, so the map
    // is built with them. T2 becoming visible is the sign that nodes can be looked up.
    void show(AIActionMapWidget::XA_MapStyles style, int lines, bool readOnly = false)
    {
        ViewCase view;
        view.uid = QStringLiteral("P-MAP");
        view.sortOrder = 4;
        AIActionMapWidget &controller = m_scene->controller;
        controller.setCurrentProjectUID(view.uid, view.loadflag);
        controller.setMapStyle(style);
        controller.setNotePreviewLines(lines);
        controller.setReadOnly(readOnly);
        controller.setModel(m_scene->load(view));
        QTRY_VERIFY(node(QStringLiteral("T2")));
    }

    // Null entries and hidden nodes are passed over, so null can also mean that the task is not
    // visible. Look the node up again after a rebuild rather than keeping the pointer.
    QQuickItem *node(const QString &uid) const
    {
        for (QQuickItem *candidate : m_scene->controller.nodeList()) {
            if (candidate && candidate->property("itemUID").toString() == uid && candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }

    // Presses in the empty middle of the source's title band and releases
    // over the middle of the target.
    void drag(const QString &sourceUID, const QString &targetUID)
    {
        QQuickItem *source = node(sourceUID);
        QQuickItem *target = node(targetUID);
        QVERIFY(source && target);
        const QPoint from = source->mapToScene(QPointF(60, 14)).toPoint();
        const QPoint to = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mousePress(&m_scene->view, Qt::LeftButton, {}, from);
        const int steps = 12;
        // Small steps with pauses give the scene a movement instead of a jump. For a distance of
        // (120, -36) the pointer goes by (10, -3), then (20, -6), and the twelfth step lands
        // exactly on the target.
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(&m_scene->view, from + (to - from) * i / steps);
            QTest::qWait(5);
        }
        // This has to be asked before the release, which ends the drag. A drop on the source
        // itself passes without a running drag.
        QVERIFY(source->property("inDragOperation").toBool() || sourceUID == targetUID);
        QTest::mouseRelease(&m_scene->view, Qt::LeftButton, {}, to);
    }

    // An empty result means a top-level task, whose super_uid is null. A failed query or an absent
    // task gives a text that matches no uid here, so the two cannot be confused.
    static QString superUID(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select super_uid from aiitems where uid = ?"));
        query.addBindValue(uid);
        if (!query.exec() || !query.next())
            return QStringLiteral("<missing>");
        return query.value(0).toString();
    }

    // Declared before m_scene and therefore destroyed after it, since the scene's QML context
    // points here.
    XAGlobalsHandler m_globals;
    QString m_backend;
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestMapNodeController)
#include "tst_mapnodecontroller.moc"
