/*
 * Builds container scenes at chosen sizes, scales, platforms and styles, changes properties or
 * calls the scene's functions, and compares what the items then report with tables of expected
 * values. Most tests are data-driven: a _data function fills the rows and the function of the same
 * name fetches them by column name, so both must agree on names and types. Places are compared as
 * strings, which puts position, size and visibility in one comparison. Every test makes its own
 * scene, so no state passes from row to row, and warnings are taken before each test and checked
 * after it.
 */
#include "barsrecorders.h"
#include "testenvironment.h"

#include <QtTest>

namespace {

// "x,y wxh" in window coordinates, or "hidden".
QString geometry(const QQuickItem *item)
{
    // Visibility here is the effective one: an item under a hidden parent also reads as "hidden",
    // whatever its own flag says.
    if (!item->isVisible())
        return QStringLiteral("hidden");
    // Mapping to the scene makes places comparable between items with different parents. Whole
    // numbers print without decimals, so a half pixel would show up as "54.5" and fail the
    // comparison.
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    return QStringLiteral("%1,%2 %3x%4").arg(topLeft.x()).arg(topLeft.y()).arg(item->width()).arg(item->height());
}

// The floating add button: the action bar's sibling with a base size.
QQuickItem *floatingAddButton(const ContainerScene &scene)
{
    // The button is recognised by declaring a "baseSize" property, because reading an undeclared
    // property gives an invalid variant. The first such sibling wins, and with none the caller
    // gets null.
    for (QQuickItem *child : scene.item("mapExtActionBar")->parentItem()->childItems())
        if (child->property("baseSize").isValid())
            return child;
    return nullptr;
}

} // namespace

// Where the ribbon, the bars, the docks and the background sit as the ribbon,
// the scope bar, the top bar and the docks come and go; the left side bar's
// forms; the colours the bars take from the library style.
class TestContainerBarsLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    void init() { SceneWarnings::take(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    // Each row: ribbon (shown, collapsed), window height, the search toggle,
    // the top side bar and the docks; then the places of ribbon, scope bar,
    // top side bar, left side bar, document frame, background, library dock,
    // calendar dock, action bar and floating add button in a 1100 wide window.
    void barsAndDocksTakeTheirPlaces_data()
    {
        QTest::addColumn<bool>("ribbon");
        QTest::addColumn<bool>("ribbonExpanded");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("searchToggled");
        QTest::addColumn<bool>("topBar");
        QTest::addColumn<bool>("docks");
        QTest::addColumn<QStringList>("places");

        // The reference row. The docks leave 1100 - 240 - 240 = 620 for the middle. The bars stack
        // as 54 + 24 + 82 = 160, where the left side bar starts, and it ends at the action bar:
        // 664 - 160 = 504. The document frame runs behind the bars, from the ribbon to the action
        // bar, and the background takes the full window height.
        QTest::newRow("all shown on a tall window")
            << true << true << 700 << false << true << true
            << QStringList{"0,0 1100x54",   "240,54 620x24", "240,78 620x82", "240,160 82x504",
                           "240,54 620x610", "240,0 620x700",  "0,54 240x646",  "860,54 240x646",
                           "240,664 620x36",  "256,650 42x42"};
        // Everything hung below the ribbon moves up by its 54, the docks included; the left side
        // bar gains that height, 504 + 54 = 558. The action bar and the add button hang from the
        // bottom and stay.
        QTest::newRow("ribbon hidden")
            << false << true << 700 << false << true << true
            << QStringList{"hidden",        "240,0 620x24",  "240,24 620x82", "240,106 82x558",
                           "240,0 620x664", "240,0 620x700", "0,0 240x700",   "860,0 240x700",
                           "240,664 620x36", "256,650 42x42"};
        // Collapsing also shrinks the top side bar, from 82 to 38, so the left side bar starts at
        // 22 + 24 + 38 = 84 and is 664 - 84 = 580 high.
        QTest::newRow("ribbon collapsed")
            << true << false << 700 << false << true << true
            << QStringList{"0,0 1100x22",    "240,22 620x24", "240,46 620x38", "240,84 82x580",
                           "240,22 620x642", "240,0 620x700", "0,22 240x678",  "860,22 240x678",
                           "240,664 620x36", "256,650 42x42"};
        // At 500 the scope bar gives up its 24, and the top side bar closes the gap at 54. The
        // left side bar then has 464 - 136 = 328.
        QTest::newRow("short window")
            << true << true << 500 << false << true << true
            << QStringList{"0,0 1100x54",    "hidden",        "240,54 620x82", "240,136 82x328",
                           "240,54 620x410", "240,0 620x500", "0,54 240x446",  "860,54 240x446",
                           "240,464 620x36",  "256,450 42x42"};
        // The search toggle brings the scope bar back in the same window, and the left side bar
        // pays for it: 328 - 24 = 304.
        QTest::newRow("short window with search shown")
            << true << true << 500 << true << true << true
            << QStringList{"0,0 1100x54",    "240,54 620x24", "240,78 620x82", "240,160 82x304",
                           "240,54 620x410", "240,0 620x500",  "0,54 240x446",  "860,54 240x446",
                           "240,464 620x36",  "256,450 42x42"};
        // The places equal those of the first row: one toggle must not hide a bar that the height
        // already shows.
        QTest::newRow("tall window keeps the scope bar after a search toggle")
            << true << true << 700 << true << true << true
            << QStringList{"0,0 1100x54",   "240,54 620x24", "240,78 620x82", "240,160 82x504",
                           "240,54 620x610", "240,0 620x700",  "0,54 240x646",  "860,54 240x646",
                           "240,664 620x36",  "256,650 42x42"};
        // A hidden top side bar leaves no gap: the left side bar moves up to 54 + 24 = 78 and
        // grows by 82 to 586.
        QTest::newRow("top side bar hidden")
            << true << true << 700 << false << false << true
            << QStringList{"0,0 1100x54",   "240,54 620x24", "hidden",        "240,78 82x586",
                           "240,54 620x610", "240,0 620x700",  "0,54 240x646", "860,54 240x646",
                           "240,664 620x36",  "256,650 42x42"};
        // Without docks the bars start at 0 and take all 1100. The add button keeps its 16 from
        // the action bar's left edge, so it moves from 256 to 16.
        QTest::newRow("docks hidden")
            << true << true << 700 << false << true << false
            << QStringList{"0,0 1100x54",    "0,54 1100x24", "0,78 1100x82", "0,160 82x504",
                           "0,54 1100x610",  "0,0 1100x700",  "hidden",        "hidden",
                           "0,664 1100x36",   "16,650 42x42"};
    }
    void barsAndDocksTakeTheirPlaces()
    {
        QFETCH(bool, ribbon);
        QFETCH(bool, ribbonExpanded);
        QFETCH(int, height);
        QFETCH(bool, searchToggled);
        QFETCH(bool, topBar);
        QFETCH(bool, docks);
        QFETCH(QStringList, places);
        ContainerOptions options;
        options.windowSize = QSize(1100, height);
        options.projectDockVisible = docks;
        options.calendarDockVisible = docks;
        ContainerScene scene(options);
        QVERIFY(scene.root);
        // The window size and the docks are options the scene is built with, while the ribbon is
        // changed on the finished scene, so the bars have to follow a live change.
        scene.root->setProperty("ribbonBarVisible", ribbon);
        scene.root->setProperty("ribbonBarShowExpanded", ribbonExpanded);
        if (searchToggled)
            QMetaObject::invokeMethod(scene.item("mapExtRibbonBar"), "toggleSearch");
        scene.item("mapSideBarTop")->setVisible(topBar);
        // The left side bar starts hidden and would read as "hidden" in each row without this
        // call.
        scene.call(scene.item("mapSideBarLeft"), "showSideBarLeft", {0, true});

        // The names stand in the order of the "places" column. The add button is looked up
        // separately and comes last, so a new item needs the same position in both lists.
        QStringList found;
        for (const char *name : {"mapExtRibbonBar", "mapExtScopeBar", "mapSideBarTop", "mapSideBarLeft",
                                 "mapBackground", "contentAreaBackgroundColor", "projectDock_", "calendarDock_",
                                 "mapExtActionBar"})
            found << geometry(scene.item(name));
        QQuickItem *addButton = floatingAddButton(scene);
        QVERIFY(addButton);
        found << geometry(addButton);
        QCOMPARE(found, places);
    }

    void addButtonSizeByPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("barInset");
        // The inset is the button's 16 margin plus its side: 16 + 42 = 58 here, twice that at
        // scale 2, and 16 + 56 = 72 for the larger button on linux.
        QTest::newRow("windows") << "windows" << 1.0 << "256,650 42x42" << 58;
        QTest::newRow("osx at scale 2") << "osx" << 2.0 << "512,1300 84x84" << 116;
        // The library floats here, so the action bar starts at the window's edge.
        QTest::newRow("linux") << "linux" << 1.0 << "16,628 56x56" << 72;
    }
    void addButtonSizeByPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(double, scale);
        QFETCH(QString, place);
        QFETCH(int, barInset);
        ContainerOptions options;
        options.platformName = platform;
        options.pixelScaleFactor = scale;
        // The window grows with the scale, so the layout stays in proportion and the place at
        // scale 2 is exactly double: 256,650 becomes 512,1300.
        options.windowSize *= scale;
        ContainerScene scene(options);
        QVERIFY(scene.root);
        QCOMPARE(geometry(floatingAddButton(scene)), place);
        QQuickItem *bar = scene.item("mapExtActionBar");
        QCOMPARE(bar->property("leftInset").toInt(), barInset);
        QCOMPARE(bar->property("showAddButton").toBool(), false);
    }

    void scopeBarShowsAboveTheThreshold_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        // The limit is 600 times the scale and is itself still too short: 600 hides the bar and
        // 601 shows it, just as 1200 and 1201 do at scale 2.
        QTest::newRow("600 at scale 1") << 1.0 << 600 << false;
        QTest::newRow("601 at scale 1") << 1.0 << 601 << true;
        QTest::newRow("1200 at scale 2") << 2.0 << 1200 << false;
        QTest::newRow("1201 at scale 2") << 2.0 << 1201 << true;
    }
    void scopeBarShowsAboveTheThreshold()
    {
        QFETCH(double, scale);
        QFETCH(int, height);
        QFETCH(bool, shown);
        ContainerOptions options;
        options.pixelScaleFactor = scale;
        options.windowSize = QSize(1300, height);
        ContainerScene scene(options);
        QVERIFY(scene.root);
        QQuickItem *scopeBar = scene.item("mapExtScopeBar");
        QQuickItem *ribbon = scene.item("mapExtRibbonBar");
        QCOMPARE(scopeBar->isVisible(), shown);
        QCOMPARE(scopeBar->height(), 24 * scale);
        // Where the bar stays shown, the ribbon's search command has nothing to show.
        QCOMPARE(ribbon->property("enableSearchButton").toBool(), !shown);
        // Two toggles must lead back to the start. The first leaves the bar visible whether or not
        // it was before, and turns the search button on even in a tall window; the second returns
        // the bar to what the height alone decides.
        QMetaObject::invokeMethod(ribbon, "toggleSearch");
        QCOMPARE(scopeBar->isVisible(), true);
        QCOMPARE(ribbon->property("enableSearchButton").toBool(), true);
        QMetaObject::invokeMethod(ribbon, "toggleSearch");
        QCOMPARE(scopeBar->isVisible(), shown);
    }

    void scopeBarFollowsTheCalendarDockWidth()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *scopeBar = scene.item("mapExtScopeBar");
        // Widening the dock by 60 takes the same 60 from both bars, 620 - 60 = 560, while their
        // left edge stays at 240.
        scene.item("calendarDock_")->setWidth(300);
        QCOMPARE(geometry(scopeBar), QStringLiteral("240,54 560x24"));
        QCOMPARE(geometry(scene.item("mapExtActionBar")), QStringLiteral("240,664 560x36"));
    }

    void barColoursFollowTheLibraryStyle_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("style");
        // scope bar, library dock, calendar grid
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("windows light") << "windows" << 0 << QStringList{"#f6f6fa", "#30ffffff", "#fefeff"};
        QTest::newRow("windows dark") << "windows" << 1 << QStringList{"#252525", "#303d4b", "#252525"};
        QTest::newRow("windows classic") << "windows" << 2 << QStringList{"#ededed", "#e6e8f2", "#e6e8f2"};
        QTest::newRow("windows modern") << "windows" << 3 << QStringList{"#ededed", "#f6f6fa", "#f3f3f3"};
        // The style -1 matches none of the styles 0 to 3, so this row pins the colours used before
        // a style is set.
        QTest::newRow("windows unset") << "windows" << -1 << QStringList{"#ededed", "#30000000", "transparent"};
        QTest::newRow("osx light") << "osx" << 0 << QStringList{"#f6f6fa", "transparent", "#fefeff"};
        QTest::newRow("osx classic") << "osx" << 2 << QStringList{"#d2cfd2", "#e6e8f2", "#e6e8f2"};
        QTest::newRow("linux light") << "linux" << 0 << QStringList{"#f6f6fa", "#f0f0f0", "#ffffff"};
        QTest::newRow("linux dark") << "linux" << 1 << QStringList{"#252525", "#161616", "#303d4b"};
        QTest::newRow("linux modern") << "linux" << 3 << QStringList{"#ededed", "#f6f6fa", "#f3f3f3"};
        QTest::newRow("android dark") << "android" << 1 << QStringList{"transparent", "#161616", "transparent"};
    }
    void barColoursFollowTheLibraryStyle()
    {
        QFETCH(QString, platform);
        QFETCH(int, style);
        QFETCH(QStringList, colours);
        ContainerOptions options;
        options.platformName = platform;
        ContainerScene scene(options);
        QVERIFY(scene.root);
        // Set after the scene is built, so the colours must come from bindings that react to a
        // style change.
        scene.root->setProperty("uiStyle", style);
        // Gives each colour one spelling: "transparent" for zero alpha whatever the other channels
        // hold, "#rrggbb" when opaque, and "#aarrggbb" in between. "#30ffffff" is thus white at
        // alpha 0x30.
        const auto name = [](const QVariant &colour) {
            const QColor c = colour.value<QColor>();
            return c.alpha() == 0 ? QStringLiteral("transparent")
                                  : c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
        };
        QCOMPARE((QStringList{name(scene.item("mapExtScopeBar")->property("backgroundColor")),
                              name(scene.item("projectDock_")->property("color")),
                              name(scene.item("calendar_content_")->property("backgroundColor"))}),
                 colours);
    }

    // Where the library floats over the tasks it has a header: pinstripes
    // but for the Classic and Modern styles, and an Edit button only where
    // the library is not always in edit mode.
    void floatingLibraryHeader_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("stripes");
        QTest::addColumn<bool>("editButton");
        // As high as the ribbon's tab bar on that platform.
        QTest::addColumn<double>("headerHeight");
        QTest::newRow("linux unset") << "linux" << -1 << true << false << 32.0;
        QTest::newRow("linux dark") << "linux" << 1 << true << false << 32.0;
        QTest::newRow("linux classic") << "linux" << 2 << false << false << 32.0;
        QTest::newRow("linux modern") << "linux" << 3 << false << false << 32.0;
        QTest::newRow("android light") << "android" << 0 << true << true << 42.0;
    }
    void floatingLibraryHeader()
    {
        QFETCH(QString, platform);
        QFETCH(int, style);
        QFETCH(bool, stripes);
        QFETCH(bool, editButton);
        QFETCH(double, headerHeight);
        ContainerOptions options;
        options.platformName = platform;
        ContainerScene scene(options);
        QVERIFY(scene.root);
        scene.root->setProperty("uiStyle", style);
        QQuickItem *dock = scene.item("projectDock_");
        QQuickItem *library = scene.item("menu_content_");
        library->setProperty("selectedTab", 1);
        // The header has to be the dock's first child. The library's content starts right where it
        // ends, which the mapped position below checks.
        QQuickItem *header = dock->childItems().value(0);
        QVERIFY(header->isVisible());
        QCOMPARE(header->height(), headerHeight);
        QCOMPARE(library->mapToScene(QPointF(0, 0)), QPointF(0, headerHeight));
        const QList<QQuickItem *> parts = header->findChildren<QQuickItem *>();
        QQuickItem *canvas = nullptr;
        QQuickItem *edit = nullptr;
        for (QQuickItem *part : parts) {
            // Matched by the start of the class name, since the QML engine may append a suffix to
            // a type's name.
            if (QByteArray(part->metaObject()->className()).startsWith("QQuickCanvasItem"))
                canvas = part;
            // The text belongs to the label, so its parent is kept as the button. This has to
            // happen before edit mode is toggled, because the label then reads "Done" and a search
            // for "Edit" would miss it.
            if (part->property("text").toString() == QLatin1String("Edit"))
                edit = part->parentItem();
        }
        QVERIFY(canvas && edit);
        QCOMPARE(canvas->isVisible(), stripes);
        QCOMPARE(edit->isVisible(), editButton);
        if (editButton) {
            QMetaObject::invokeMethod(library, "toggleEditMode");
            QCOMPARE(edit->childItems().value(0)->property("text").toString(), QStringLiteral("Done"));
            // The button depends on the selected tab as well: it shows with tab 1 and must go with
            // tab 0, even while edit mode is on.
            library->setProperty("selectedTab", 0);
            QVERIFY(!edit->isVisible());
        }
    }

    void topBarFollowsTheRibbonAndTheOverlays()
    {
        // The overlays ask the controller for their values when they show.
        RecordedBarsScene bars;
        ContainerScene &scene = bars.scene;
        QVERIFY(scene.root);
        QQuickItem *topBar = scene.item("mapExtTopBar");
        QCOMPARE(topBar->property("showCompact").toBool(), false);
        scene.root->setProperty("ribbonBarShowExpanded", false);
        QCOMPARE(topBar->property("showCompact").toBool(), true);
        QCOMPARE(scene.item("calendar_content_")->property("showCompact").toBool(), true);
        const QList<QPair<const char *, const char *>> overlays = {
            {"mapExtPSInspector", "projectActionDisplayed"},
            {"mapExtCSInspector", "contextActionDisplayed"},
            {"mapExtDashboardInspector", "dashboardActionDisplayed"}};
        // Each overlay is hidden again before the next one is shown, and its flag is checked
        // before, during and after, so a flag that sticks once its overlay closes is caught.
        for (const auto &overlay : overlays) {
            QCOMPARE(topBar->property(overlay.second).toBool(), false);
            scene.item(overlay.first)->setVisible(true);
            QCOMPARE(topBar->property(overlay.second).toBool(), true);
            scene.item(overlay.first)->setVisible(false);
            QCOMPARE(topBar->property(overlay.second).toBool(), false);
        }
        // The ribbon shows the title of the list on show.
        topBar->setProperty("projectTitle", QStringLiteral("Garden"));
        QCOMPARE(scene.item("mapExtRibbonBar")->property("projectTitle").toString(), QStringLiteral("Garden"));
    }

    // Each step is a call on the left side bar; after it, the bar's
    // visibility, form, width, filter bar state, expand toggle and selection.
    void leftSideBarForms_data()
    {
        QTest::addColumn<QList<QVariantList>>("calls");
        QTest::addColumn<QStringList>("states");

        // A state reads: visibility, form, width, filter bar state, expand toggle, selection. One
        // toggle both shows and expands the bar, and -1 means nothing has been selected yet.
        QTest::newRow("toggle a hidden bar")
            << QList<QVariantList>{{"toggleSideBarLeftExpandedState"}}
            << QStringList{"shown expanded 224 expanded expandable -1"};
        QTest::newRow("show, expand, collapse")
            << QList<QVariantList>{{"showSideBarLeft", 1, true}, {"expandSideBarLeft", true, ""},
                                   {"collapseSideBarLeft"}}
            << QStringList{"shown collapsed 82 collapsed expandable 1", "shown expanded 224 expanded expandable 1",
                           "shown collapsed 82 collapsed expandable 1"};
        QTest::newRow("expand without the transition to a day")
            << QList<QVariantList>{{"expandSideBarLeft", false, "2026-12-20"}}
            << QStringList{"shown expanded 224 expanded expandable -1"};
        // Hiding changes only the visibility. The later show call passes a new selection, 3, and
        // finds the bar still expanded at 224.
        QTest::newRow("hide keeps the form")
            << QList<QVariantList>{{"expandSideBarLeft", true, ""}, {"hideSideBarLeft"}, {"showSideBarLeft", 3, true}}
            << QStringList{"shown expanded 224 expanded expandable -1", "hidden expanded 224 expanded expandable -1",
                           "shown expanded 224 expanded expandable 3"};
        // A bar that may not expand cannot stay expanded: it has no toggle.
        QTest::newRow("not expandable collapses an expanded bar")
            << QList<QVariantList>{{"expandSideBarLeft", false, "2026-12-20"}, {"showSideBarLeft", 2, false}}
            << QStringList{"shown expanded 224 expanded expandable -1", "shown collapsed 82 collapsed fixed 2"};
        QTest::newRow("not expandable keeps a collapsed bar")
            << QList<QVariantList>{{"showSideBarLeft", 0, false}, {"hideSideBarLeft"}}
            << QStringList{"shown collapsed 82 collapsed fixed 0", "hidden collapsed 82 collapsed fixed 0"};
    }
    void leftSideBarForms()
    {
        QFETCH(QList<QVariantList>, calls);
        QFETCH(QStringList, states);
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *bar = scene.item("mapSideBarLeft");
        QQuickItem *filterBar = scene.item("mapExtButtonFilterBar");
        QVERIFY(!bar->isVisible());
        QStringList found;
        // The call is copied because taking its first entry, the function's name, shortens the
        // list; what remains is passed as the arguments. A state is noted after every call, so a
        // row needs as many states as calls.
        for (QVariantList call : calls) {
            const QByteArray function = call.takeFirst().toString().toLatin1();
            scene.call(bar, function.constData(), call);
            found << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(bar->isVisible() ? "shown" : "hidden")
                         .arg(bar->property("isExpanded").toBool() ? "expanded" : "collapsed")
                         .arg(bar->width())
                         .arg(filterBar->property("state").toString())
                         .arg(filterBar->property("isExpandable").toBool() ? "expandable" : "fixed")
                         .arg(scene.call(bar, "sideBarPickerSelection").toInt());
        }
        QCOMPARE(found, states);
    }

    void leftSideBarStartsBelowTheBars()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *bar = scene.item("mapSideBarLeft");
        // The selection is set while the bar is still hidden and must reach the filter bar's list
        // view too, or the two would disagree on the current entry.
        scene.call(bar, "setSideBarPickerSelection", {4});
        QCOMPARE(scene.call(bar, "sideBarPickerSelection").toInt(), 4);
        QCOMPARE(scene.item("mapExtButtonFilterBar")->property("menuListView").value<QObject *>()->property("currentIndex").toInt(), 4);
        scene.call(bar, "showSideBarLeft", {0, true});
        // Below the ribbon, the scope bar and the top side bar.
        QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), 54.0 + 24 + 82);
        scene.call(bar, "expandSideBarLeft", {false, QStringLiteral("2026-12-20")});
        QCOMPARE(bar->width(), 224.0);
    }
};

// The class is declared in this source file, so its generated meta-object code is included below.
QUORVANE_TEST_MAIN(TestContainerBarsLayout)
#include "tst_containerbarslayout.moc"
