#include "containerscene.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QtTest>

// The task document: scroll view functions, document kinds, the size feedback
// to the controller, presses on empty space and the connection line scene.
class TestContainerDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);
        m_scrollView = m_scene->item("mapScrollView");
        m_flickable = m_scrollView->property("flickableItem").value<QQuickItem *>();
        m_container = m_scene->item("mapContainer");

        // The shared scene loads without a warning.
        SceneWarnings::verifyNone();
    }
    void init()
    {
        SceneWarnings::take();
        m_scene->resize(QSize(1100, 700));
        m_container->setSize(QSizeF(800, 800));
        m_scene->call(m_scrollView, "setupFlickableForList");
        settle();
        m_scene->log.take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase() { m_scene.reset(); }

    void documentIsLargerThanTheContainer()
    {
        QQuickItem *document = m_scene->item("mapDocument");
        QCOMPARE(document->size(), QSizeF(822, 822));
        m_container->setSize(QSizeF(2000, 1500));
        QCOMPARE(m_scene->call(m_scrollView, "mapWidth").toInt(), 2022);
        QCOMPARE(m_scene->call(m_scrollView, "mapHeight").toInt(), 1522);
    }

    void documentAtScaleTwo()
    {
        ContainerOptions options;
        options.pixelScaleFactor = 2;
        options.windowSize = QSize(1600, 1000);
        ContainerScene scene(options);
        QVERIFY(scene.root);
        QCOMPARE(scene.item("mapContainer")->size(), QSizeF(800, 800));
        QCOMPARE(scene.item("mapDocument")->size(), QSizeF(844, 844));
    }

    void offsetsAreSetUnclampedAndReadBack()
    {
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "setupFlickableForMap");
        m_scene->call(m_scrollView, "mapSetX", {250});
        m_scene->call(m_scrollView, "mapSetY", {400});
        QCOMPARE(m_scene->call(m_scrollView, "mapX").toInt(), 250);
        QCOMPARE(m_scene->call(m_scrollView, "mapY").toInt(), 400);
        m_scene->call(m_scrollView, "mapSetY", {-30});
        QCOMPARE(m_scene->call(m_scrollView, "mapY").toInt(), -30);
        m_scene->call(m_scrollView, "mapSetX", {0});
        m_scene->call(m_scrollView, "mapSetY", {0});
    }

    void everyScrollStepTellsTheController()
    {
        QSignalSpy moves(m_scrollView, SIGNAL(scrollViewMoved()));
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "mapSetY", {10});
        m_scene->call(m_scrollView, "mapSetY", {20});
        QCOMPARE(moves.count(), 2);
        m_scene->call(m_scrollView, "mapSetY", {0});
    }

    void documentKinds_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("horizontalPolicy");
        QTest::addColumn<int>("contentX");
        QTest::newRow("list") << "setupFlickableForList" << 0 << 2 << int(Qt::ScrollBarAlwaysOff) << 0;
        QTest::newRow("map") << "setupFlickableForMap" << 1 << 0 << int(Qt::ScrollBarAsNeeded) << 120;
        QTest::newRow("dashboard") << "setupFlickableForDashboard" << 2 << 2 << int(Qt::ScrollBarAlwaysOff) << 0;
    }

    void documentKinds()
    {
        QFETCH(QString, setup);
        QFETCH(int, type);
        QFETCH(int, direction);
        QFETCH(int, horizontalPolicy);
        QFETCH(int, contentX);
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "setupFlickableForMap");
        m_scene->call(m_scrollView, "mapSetX", {120});
        m_scene->call(m_scrollView, qPrintable(setup));
        QCOMPARE(m_scrollView->property("__currentFlickableType").toInt(), type);
        QCOMPARE(m_flickable->property("flickableDirection").toInt(), direction);
        QCOMPARE(m_scrollView->property("horizontalScrollBarPolicy").toInt(), horizontalPolicy);
        QCOMPARE(m_scene->call(m_scrollView, "mapX").toInt(), contentX);
        // The list keeps the document at its bounds on the desktop.
        QCOMPARE(m_flickable->property("boundsBehavior").toInt(), 0);
        m_scene->call(m_scrollView, "mapSetX", {0});
    }

    void dashboardSnapsBackSideways()
    {
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "setupFlickableForDashboard");
        QSignalSpy moves(m_scrollView, SIGNAL(scrollViewMoved()));
        m_scene->call(m_scrollView, "mapSetX", {200});
        QCOMPARE(m_scene->call(m_scrollView, "mapX").toInt(), 0);
        QVERIFY(moves.count() >= 2);
    }

    void lockingStopsUserScrolling()
    {
        m_scene->call(m_scrollView, "lockFlickable");
        QCOMPARE(m_flickable->property("interactive").toBool(), false);
        m_scene->call(m_scrollView, "unlockFlickable");
        QCOMPARE(m_flickable->property("interactive").toBool(), true);
    }

    void oneSizeReportPerViewportChange_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("widthChanges");
        QTest::addColumn<int>("heightChanges");
        QTest::newRow("narrower") << QSize(1000, 700) << 1 << 0;
        QTest::newRow("lower") << QSize(1100, 650) << 0 << 1;
        QTest::newRow("both") << QSize(950, 650) << 1 << 1;
        QTest::newRow("same size") << QSize(1100, 700) << 0 << 0;
    }

    void oneSizeReportPerViewportChange()
    {
        QFETCH(QSize, window);
        QFETCH(int, widthChanges);
        QFETCH(int, heightChanges);
        QSignalSpy widths(m_scrollView, SIGNAL(viewportWidthChanged()));
        QSignalSpy heights(m_scrollView, SIGNAL(viewportHeightChanged()));
        m_scene->resize(window);
        settle();
        QCOMPARE(widths.count(), widthChanges);
        QCOMPARE(heights.count(), heightChanges);
        QCOMPARE(m_scene->log.named(QStringLiteral("mapSizeChanged")).size(), widthChanges + heightChanges);
    }

    void noSizeReportWhileTheControllerResizes()
    {
        QSignalSpy widths(m_scrollView, SIGNAL(viewportWidthChanged()));
        m_scrollView->setProperty("__readjustingSize", true);
        m_scene->resize(QSize(1000, 650));
        settle();
        m_scrollView->setProperty("__readjustingSize", false);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(m_scene->log.named(QStringLiteral("mapSizeChanged")), QStringList());
    }

    void scrollBarsReportOnlyOutsideTheList_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("reports");
        QTest::newRow("list") << "setupFlickableForList" << 0;
        // The scroll bar's visibility and its offset each report.
        QTest::newRow("map") << "setupFlickableForMap" << 2;
    }

    // A taller document shows the vertical scroll bar and narrows the viewport.
    void scrollBarsReportOnlyOutsideTheList()
    {
        QFETCH(QString, setup);
        QFETCH(int, reports);
        m_container->setSize(QSizeF(300, 100));
        m_scene->call(m_scrollView, qPrintable(setup));
        QTRY_COMPARE(m_scrollView->property("verticalScrollbarVisible").toBool(), false);
        m_scene->log.take();
        m_scrollView->setProperty("__readjustingSize", true);
        m_container->setSize(QSizeF(300, 3000));
        QTRY_COMPARE(m_scrollView->property("verticalScrollbarVisible").toBool(), true);
        m_scrollView->setProperty("__readjustingSize", false);
        QCOMPARE(m_scene->log.take().size(), reports);
    }

    // The document stops at the open side bar at every width: the bar lies
    // beside the rows, never over them.
    void rightMarginFollowsTheSideBar_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::newRow("500 wide") << 500;
        QTest::newRow("640 wide") << 640;
        QTest::newRow("641 wide") << 641;
        QTest::newRow("1100 wide") << 1100;
    }

    void rightMarginFollowsTheSideBar()
    {
        QFETCH(int, frameWidth);
        m_scene->root->setProperty("projectDockVisible", false);
        m_scene->root->setProperty("calendarDockVisible", false);
        m_scene->call(m_scene->item("mapSideBarRight"), "initSideBar", {true});
        m_scene->resize(QSize(frameWidth, 700));
        QQuickItem *frame = m_scene->item("mapBackground");
        QQuickItem *bar = m_scene->item("mapSideBarRight");
        QCOMPARE(int(frame->width()), frameWidth);
        QTRY_COMPARE(int(frame->width() - m_scrollView->x() - m_scrollView->width()), int(bar->width()));
        QVERIFY(bar->width() >= 240);
        m_scene->call(m_scene->item("mapSideBarRight"), "initSideBar", {false});
        m_scene->root->setProperty("projectDockVisible", true);
        m_scene->root->setProperty("calendarDockVisible", true);
    }

    void pressesOnEmptySpace_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("left") << int(Qt::LeftButton) << QStringList{"closeAllPickers()", "deselectAll()", "setFocus()"};
        QTest::newRow("right") << int(Qt::RightButton)
                               << QStringList{"closeAllPickers()", "deselectAll()", "showContextMenu(150, 90, 0, 0)",
                                              "setFocus()"};
    }

    void pressesOnEmptySpace()
    {
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "setupFlickableForMap");
        m_scene->call(m_scrollView, "mapSetX", {100});
        m_scene->call(m_scrollView, "mapSetY", {50});
        settle();
        m_scene->log.take();
        // Document point (150, 90) lies at (50, 40) of the visible area.
        const QPoint point = m_container->mapToScene(QPointF(150, 90)).toPoint();
        QTest::mousePress(m_scene->window, Qt::MouseButton(button), Qt::NoModifier, point);
        QTest::mouseRelease(m_scene->window, Qt::MouseButton(button), Qt::NoModifier, point);
        QCOMPARE(pressCalls(), calls);
        m_scene->call(m_scrollView, "mapSetX", {0});
        m_scene->call(m_scrollView, "mapSetY", {0});
    }

    // A press on the frame that nothing above takes opens the menu at the
    // pointer, in document coordinates.
    void framePressesUseDocumentCoordinates()
    {
        m_container->setSize(QSizeF(3000, 3000));
        m_scene->call(m_scrollView, "setupFlickableForMap");
        m_scene->call(m_scrollView, "mapSetX", {100});
        m_scene->call(m_scrollView, "mapSetY", {50});
        const QPoint point = m_container->mapToScene(QPointF(150, 90)).toPoint();
        m_scrollView->setVisible(false);
        settle();
        m_scene->log.take();
        QTest::mousePress(m_scene->window, Qt::RightButton, Qt::NoModifier, point);
        QTest::mouseRelease(m_scene->window, Qt::RightButton, Qt::NoModifier, point);
        QCOMPARE(pressCalls(), (QStringList{"closeAllPickers()", "deselectAll()", "showContextMenu(150, 90, 0, 0)",
                                                  "setFocus()"}));
        m_scrollView->setVisible(true);
        m_scene->call(m_scrollView, "mapSetX", {0});
        m_scene->call(m_scrollView, "mapSetY", {0});
    }

    void containerTakesTheFocus()
    {
        m_scene->item("mapExtTopBar")->forceActiveFocus();
        m_scene->call(m_container, "setFocus");
        QVERIFY(m_container->hasActiveFocus());
    }

    void sizeRequestAfterDragScroll()
    {
        // The controller's signal after a drag scroll is answered without a call back.
        emit m_scene->taskController.scrollDragViewUpdated();
        QCOMPARE(m_scene->log.take(), QStringList());
    }

    void connectionLineScene()
    {
        QQmlComponent component(&m_scene->engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/ConnectionViewBasic.qml")));
        QObject *line = component.create();
        QVERIFY2(line, qPrintable(component.errorString()));
        QCOMPARE(QString::fromLatin1(line->metaObject()->superClass()->className()), QStringLiteral("XAGraphicsLineItem"));
        QVERIFY(line->setProperty("lineStyle", 1));
        // Lines the scene itself made are owned by the script engine.
        QQmlEngine::setObjectOwnership(line, QQmlEngine::JavaScriptOwnership);
        QPointer<QObject> guard(line);
        QMetaObject::invokeMethod(line, "remove");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

private:
    // The scroll view lays its scroll bars out after a resize.
    static void settle() { QTest::qWait(50); }

    // The calls made since the last take, without the size reports that a
    // late scroll bar layout may add.
    QStringList pressCalls()
    {
        QStringList calls = m_scene->log.take();
        calls.removeAll(QStringLiteral("mapSizeChanged()"));
        return calls;
    }

    std::unique_ptr<ContainerScene> m_scene;
    QQuickItem *m_scrollView = nullptr;
    QQuickItem *m_flickable = nullptr;
    QQuickItem *m_container = nullptr;
};

QUORVANE_TEST_MAIN(TestContainerDocument)
#include "tst_containerdocument.moc"
