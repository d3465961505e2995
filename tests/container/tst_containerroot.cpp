/*
 * Checks the values the container root derives, with a new scene built in each test and its
 * properties read back by name. Inputs arrive in three ways: as options given to the scene's
 * constructor, as a stored preference set before the scene exists, or as properties and sizes
 * written to the running scene. Results are compared at once, without waiting, so derived values
 * have to update synchronously. Scenes are local to their test, but the preference store outlives
 * them, which is why the tests that write to it also remove their key.
 */
#include "containerscene.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

// The container root inside the main window: it loads without a warning and
// derives its sizes, flags, palette and glass switches from the scale, the
// platform and the style inputs the controller writes.
class TestContainerRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    void init() { SceneWarnings::take(); }
    // Runs after the test function has returned and its local scene is gone, so warnings raised
    // while the scene is torn down count as well.
    void cleanup() { SceneWarnings::verifyNone(); }

    void loadsIntoTheMainWindow()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        // The root fills the main window's loader, and the start-up reports the
        // document size once.
        QCOMPARE(scene.root->parentItem()->objectName(), QStringLiteral("applicationWindowLoader_"));
        QCOMPARE(scene.log.named(QStringLiteral("mapSizeChanged")).isEmpty(), false);
        // The name doubles as the failure message, so a missing item is reported by name.
        for (const char *name : {"mapBackground", "contentAreaBackgroundColor", "mapScrollView", "mapDocument",
                                 "mapContainer", "mapExtRibbonBar", "mapSideBarTop", "mapExtTopBar", "mapSideBarLeft",
                                 "mapExtButtonFilterBar", "mapExtScopeBar", "mapExtActionBar", "mapSideBarRight",
                                 "sbrInspectorLoader_", "calendarDock_", "calendar_content_", "mapExtPSInspector",
                                 "mapExtCSInspector", "mapExtDashboardInspector", "projectDock_", "menu_content_",
                                 "helpOverlayLoader_", "authorizePicker", "cloudLoginPicker", "cloudSharePicker",
                                 "cloudActivityPicker"})
            QVERIFY2(scene.item(name), name);
    }

    void valuesByScaleAndPlatform_data()
    {
        // Scale, platform and window size are the inputs; the other columns are expectations. The
        // two lists are positional and must keep the order in which the test function collects the
        // actual values.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("window");
        // actionBarHeight, inspectorWidth, detailsInspectorWidth, layoutFontBaseSize,
        // frameLabelFontSize, compactStyleThreshold, statusBarTopInset
        QTest::addColumn<QList<int>>("sizes");
        // runsOnTinyScreen, desktopStyle, optimizeForTouch, leftNavIsOverlay, leftNavIsSlideIn, rightNavIsStatic
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QString>("hidpi");

        QTest::newRow("windows 1") << 1.0 << "windows" << QSize(1000, 700) << QList<int>{36, 380, 300, 13, 13, 600, 0}
                                   << QList<bool>{false, true, false, false, false, true} << "";
        // This row and the next bracket the width at which inspectorWidth changes: 400 at 412
        // wide, 380 at 413. The other values are the same in both.
        QTest::newRow("windows 1 at 412 wide")
            << 1.0 << "windows" << QSize(412, 700) << QList<int>{36, 400, 300, 13, 13, 600, 0}
            << QList<bool>{false, true, false, false, false, true} << "";
        QTest::newRow("windows 1 at 413 wide")
            << 1.0 << "windows" << QSize(413, 700) << QList<int>{36, 380, 300, 13, 13, 600, 0}
            << QList<bool>{false, true, false, false, false, true} << "";
        // Doubling the scale doubles each size of the "windows 1" row, for instance 36 to 72 and
        // 380 to 760, and leaves the flags alone. Only the hidpi suffix is new.
        QTest::newRow("windows 2") << 2.0 << "windows" << QSize(1600, 1000) << QList<int>{72, 760, 600, 26, 26, 1200, 0}
                                   << QList<bool>{false, true, false, false, false, true} << "@2x";
        QTest::newRow("osx 1") << 1.0 << "osx" << QSize(1000, 700) << QList<int>{36, 380, 300, 13, 13, 600, 0}
                               << QList<bool>{false, true, false, false, false, true} << "";
        // The only row with runsOnTinyScreen. Here the label font, 28, also parts from the base
        // font, 26, so the two cannot be taken from one value.
        QTest::newRow("android 2") << 2.0 << "android" << QSize(900, 1000) << QList<int>{96, 760, 640, 26, 28, 1200, 0}
                                   << QList<bool>{true, false, true, true, false, true} << "@2x";
        // The only platform here with a status bar inset and a slide-in left navigation. This row
        // and the next differ in window width alone, and of the expected values only
        // rightNavIsStatic changes with it.
        QTest::newRow("ios 1 wide") << 1.0 << "ios" << QSize(1000, 700) << QList<int>{44, 380, 320, 13, 16, 600, 20}
                                    << QList<bool>{false, false, true, false, true, true} << "";
        QTest::newRow("ios 1 narrow") << 1.0 << "ios" << QSize(600, 700) << QList<int>{44, 380, 320, 13, 16, 600, 20}
                                      << QList<bool>{false, false, true, false, true, false} << "";
        // A platform name outside the four above mixes both sides: desktopStyle is on, yet the
        // action bar is 48 and the left navigation an overlay, as on android, where 96 at scale 2
        // is the same 48 doubled.
        QTest::newRow("other system") << 1.0 << "linux" << QSize(1000, 700) << QList<int>{48, 380, 320, 13, 13, 600, 0}
                                      << QList<bool>{false, true, false, true, false, true} << "";
    }

    void valuesByScaleAndPlatform()
    {
        QFETCH(double, scale);
        QFETCH(QString, platform);
        QFETCH(QSize, window);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<bool>, flags);
        QFETCH(QString, hidpi);
        // The options have to be complete before the scene is constructed from them.
        ContainerOptions options;
        options.pixelScaleFactor = scale;
        options.platformName = platform;
        options.windowSize = window;
        ContainerScene scene(options);
        QVERIFY(scene.root);

        // Gathered into a list in column order, so one comparison covers all seven and a failure
        // names the index that differs.
        const QList<int> actualSizes = {
            scene.value("actionBarHeight").toInt(),       scene.value("inspectorWidth").toInt(),
            scene.value("detailsInspectorWidth").toInt(), scene.value("layoutFontBaseSize").toInt(),
            scene.value("frameLabelFontSize").toInt(),    scene.value("compactStyleThreshold").toInt(),
            scene.value("statusBarTopInset").toInt()};
        QCOMPARE(actualSizes, sizes);
        const QList<bool> actualFlags = {
            scene.value("runsOnTinyScreen").toBool(), scene.value("desktopStyle").toBool(),
            scene.value("optimizeForTouch").toBool(), scene.value("leftNavIsOverlay").toBool(),
            scene.value("leftNavIsSlideIn").toBool(), scene.value("rightNavIsStatic").toBool()};
        QCOMPARE(actualFlags, flags);
        QCOMPARE(scene.value("hidpi").toString(), hidpi);
        // Depends on the scale alone, not on the platform: 24 at scale 1, 48 at scale 2.
        QCOMPARE(scene.value("infoLabelFontBaseSize").toInt(), int(24 * scale));
        // Index 4 is frameLabelFontSize. The font must carry that size in pixels, for instance 28
        // in the android row.
        QCOMPARE(scene.value("frameLabelFont").value<QFont>().pixelSize(), sizes.at(4));
    }

    void paletteByStyle_data()
    {
        QTest::addColumn<int>("uiStyle");
        QTest::addColumn<QString>("titleBar");
        QTest::addColumn<QString>("outerLine");
        // The value -1 means that the test writes nothing, so this row pins the defaults. Classic
        // and modern expect the same two colours as this row, while light differs from it only in
        // the outer line.
        QTest::newRow("before the controller writes it") << -1 << "#d2cfd2" << "#909090";
        QTest::newRow("light") << 0 << "#d2cfd2" << "#7f7f7f";
        QTest::newRow("dark") << 1 << "#252525" << "#252525";
        QTest::newRow("classic") << 2 << "#d2cfd2" << "#909090";
        QTest::newRow("modern") << 3 << "#d2cfd2" << "#909090";
    }

    void paletteByStyle()
    {
        QFETCH(int, uiStyle);
        QFETCH(QString, titleBar);
        QFETCH(QString, outerLine);
        ContainerScene scene;
        QVERIFY(scene.root);
        // setProperty returns false when the root declares no such property and would merely
        // attach a dynamic one, so the check catches a renamed property.
        if (uiStyle >= 0)
            QVERIFY(scene.root->setProperty("uiStyle", uiStyle));
        // The library must receive the root's style, including -1 when nothing was written.
        QCOMPARE(scene.item("menu_content_")->property("uiStyle").toInt(), uiStyle);
        QCOMPARE(scene.value("windowTitleBarColor").value<QColor>(), QColor(titleBar));
        QCOMPARE(scene.value("outerDivisionLineColor").value<QColor>(), QColor(outerLine));
    }

    void darkStyleAsksForTheTitleBarOnceEachWay()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        // Connected after the scene has loaded, so requests made during start-up are not counted.
        QSignalSpy requests(scene.root, SIGNAL(updateWindowTitleBarRequested()));
        // Only crossing into or out of style 1 may send a request. From -1 to 0 the count stays 0,
        // 0 to 1 makes it 1, writing 1 again changes nothing, and 1 to 2 makes it 2.
        scene.root->setProperty("uiStyle", 0);
        QCOMPARE(requests.count(), 0);
        scene.root->setProperty("uiStyle", 1);
        QCOMPARE(requests.count(), 1);
        scene.root->setProperty("uiStyle", 1);
        QCOMPARE(requests.count(), 1);
        scene.root->setProperty("uiStyle", 2);
        QCOMPARE(requests.count(), 2);
        QCOMPARE(scene.value("windowTitleBarColor").value<QColor>(), QColor("#d2cfd2"));
    }

    void panelColoursByKind_data()
    {
        // The kinds are 0 translucent, 1 solid and 2 transparent, as the row names say. Only kind
        // 0 keeps the glass on the right side.
        QTest::addColumn<int>("solid");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QColor>("navBar");
        QTest::addColumn<QColor>("expanded");
        QTest::addColumn<bool>("rightGlass");

        // In the light style the two translucent colours differ in alpha: 0xea, which is 234, for
        // the navigation bar and 192 for the expanded inspector. In the dark style both use 192
        // over the base colour.
        QTest::newRow("translucent light") << 0 << false << "white" << QColor("#eaffffff") << QColor(255, 255, 255, 192)
                                           << true;
        // Solid light is a fixed #f6f6fa although the base is white, whereas solid dark is the
        // base colour itself.
        QTest::newRow("solid light") << 1 << false << "white" << QColor("#f6f6fa") << QColor("#f6f6fa") << false;
        QTest::newRow("transparent light") << 2 << false << "white" << QColor(Qt::transparent)
                                           << QColor(Qt::transparent) << false;
        QTest::newRow("translucent dark") << 0 << true << "#203040" << QColor(0x20, 0x30, 0x40, 192)
                                          << QColor(0x20, 0x30, 0x40, 192) << true;
        QTest::newRow("solid dark") << 1 << true << "#203040" << QColor("#203040") << QColor("#203040") << false;
    }

    void panelColoursByKind()
    {
        QFETCH(int, solid);
        QFETCH(bool, dark);
        QFETCH(QString, base);
        QFETCH(QColor, navBar);
        QFETCH(QColor, expanded);
        QFETCH(bool, rightGlass);
        ContainerScene scene;
        QVERIFY(scene.root);
        // Three separate inputs feed the colours, so results are read only after the last has been
        // written.
        scene.root->setProperty("inspectorBackgroundBaseColor_", QColor(base));
        scene.root->setProperty("inspectorDarkUIStyle", dark);
        scene.root->setProperty("inspectorSolidBackgroundColor_", solid);
        // rgba() reduces both sides to eight bits a channel. QColor's own comparison would also
        // count finer differences, such as those from a fractional alpha.
        QCOMPARE(scene.value("navBarColor").value<QColor>().rgba(), navBar.rgba());
        QCOMPARE(scene.value("inspectorExpandedBackgroundColor").value<QColor>().rgba(), expanded.rgba());
        QCOMPARE(scene.value("rightSideBarFrozenGlasEffectEnabled").toBool(), rightGlass);
        // Label and division line follow the dark flag alone; the kind must not affect them.
        QCOMPARE(scene.value("navBarLabelColor").value<QColor>(), dark ? QColor("white") : QColor("black"));
        QCOMPARE(scene.value("divisionLineColor").value<QColor>(), dark ? QColor("black") : QColor("#c8c7cc"));
    }

    void filterBarKindsSwitchTheGlass_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("glass");
        QTest::newRow("translucent") << 0 << true;
        QTest::newRow("solid") << 1 << false;
        QTest::newRow("transparent") << 2 << false;
    }

    void filterBarKindsSwitchTheGlass()
    {
        QFETCH(int, kind);
        QFETCH(bool, glass);
        ContainerScene scene;
        QVERIFY(scene.root);
        // This property governs the left, top and bottom sides. The right side is tested above
        // through the inspector's own kind, so the two settings must stay apart.
        scene.root->setProperty("filterBarSolidBackgroundColor_", kind);
        for (const char *name : {"leftSideBarFrozenGlasEffectEnabled", "topSideBarFrozenGlasEffectEnabled",
                                 "bottomSideBarFrozenGlasEffectEnabled"})
            QVERIFY2(scene.value(name).toBool() == glass, name);
        const QColor filterBar = scene.value("filterBarExpandedBackgroundColor").value<QColor>();
        // A solid filter bar must share the navigation bar's colour. A transparent one, checked
        // next, needs only alpha 0, whatever its other channels hold.
        if (kind == 1)
            QCOMPARE(filterBar, scene.value("navBarColor").value<QColor>());
        if (kind == 2)
            QCOMPARE(filterBar.alpha(), 0);
        // Desktop systems draw no glass behind the ribbon and the calendar dock.
        QCOMPARE(scene.value("ribbonBarFrozenGlasEffectEnabled").toBool(), false);
        QCOMPARE(scene.value("calendarSideBarFrozenGlasEffectEnabled").toBool(), false);
        // The radius is the same for all three kinds; switching the glass off does not reset it.
        QCOMPARE(scene.value("frozenGlassEffectRadius_").toInt(), 60);
    }

    void ribbonAutoHidesOnLowWindowsOnlyWhenChosen_data()
    {
        // An invalid QVariant stands for no stored choice. The rows at 599 and 600 bracket the
        // limit, which itself still counts as tall enough. Only choice 0 hides the ribbon: 1, no
        // choice and the unknown 5 all keep it, even at 400.
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("auto-hide at 599") << QVariant(0) << 599 << false;
        QTest::newRow("auto-hide at 600") << QVariant(0) << 600 << true;
        QTest::newRow("keep at 400") << QVariant(1) << 400 << true;
        QTest::newRow("no choice at 400") << QVariant() << 400 << true;
        QTest::newRow("unknown choice at 400") << QVariant(5) << 400 << true;
    }

    void ribbonAutoHidesOnLowWindowsOnlyWhenChosen()
    {
        QFETCH(QVariant, choice);
        QFETCH(int, height);
        QFETCH(bool, expanded);
        const QString key = QStringLiteral("displayRibbonUIHideOnSmallScreen");
        // Stored before the scene is built, so the choice is in place from the start. Removing the
        // key in the other case also clears a value left from an earlier test, which would
        // otherwise pass for a choice.
        if (choice.isValid())
            PreferenceStore::setValue(key, choice);
        else
            PreferenceStore::remove(key);
        ContainerScene scene;
        QVERIFY(scene.root);
        // The ribbon starts expanded for each choice, so a collapse seen below comes from the
        // resize.
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), true);
        scene.resize(QSize(1000, height));
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), expanded);
        // A ribbon the small window collapsed expands once the window is tall enough.
        scene.resize(QSize(1000, 800));
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), true);
        PreferenceStore::remove(key);
    }

    void ribbonCollapsedByTheUserStaysCollapsedAsTheWindowGrows()
    {
        const QString key = QStringLiteral("displayRibbonUIHideOnSmallScreen");
        // Auto-hide has to be chosen, because otherwise the window would never collapse the ribbon
        // and there would be nothing to tell apart from the user's own collapse.
        PreferenceStore::setValue(key, 0);
        ContainerScene scene;
        QVERIFY(scene.root);
        scene.resize(QSize(1000, 800));
        // As the controller's collapse command writes it.
        scene.root->setProperty("ribbonBarShowExpanded", false);
        // At 500 the window would collapse the ribbon, but the user already has. The root must not
        // take that collapse for its own, or growing to 800 would expand the ribbon again.
        scene.resize(QSize(1000, 500));
        scene.resize(QSize(1000, 800));
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), false);
        // Collapsed by the window, expanded by the user, collapsed by the user again.
        scene.root->setProperty("ribbonBarShowExpanded", true);
        scene.resize(QSize(1000, 500));
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), false);
        // Expanding by hand ends the window's hold on the ribbon. The collapse that follows is
        // therefore the user's, and growing to 800 must leave it alone although the window was the
        // first to collapse it.
        scene.root->setProperty("ribbonBarShowExpanded", true);
        scene.root->setProperty("ribbonBarShowExpanded", false);
        scene.resize(QSize(1000, 800));
        QCOMPARE(scene.value("ribbonBarShowExpanded").toBool(), false);
        PreferenceStore::remove(key);
    }

    void dockVisibilityStartsFromTheContextValues_data()
    {
        QTest::addColumn<bool>("projectDock");
        QTest::addColumn<bool>("calendarDock");
        QTest::newRow("both") << true << true;
        QTest::newRow("none") << false << false;
        QTest::newRow("calendar only") << false << true;
    }

    void dockVisibilityStartsFromTheContextValues()
    {
        QFETCH(bool, projectDock);
        QFETCH(bool, calendarDock);
        // Visibility is given through the options only; nothing is written to the root afterwards,
        // so the checks see the starting state.
        ContainerOptions options;
        options.projectDockVisible = projectDock;
        options.calendarDockVisible = calendarDock;
        ContainerScene scene(options);
        QVERIFY(scene.root);
        QCOMPARE(scene.value("projectDockVisible").toBool(), projectDock);
        QCOMPARE(scene.value("calendarDockVisible").toBool(), calendarDock);
        QCOMPARE(scene.item("projectDock_")->isVisible(), projectDock);
        QCOMPARE(scene.item("calendarDock_")->isVisible(), calendarDock);
        // The document frame keeps the docks' widths free.
        QQuickItem *frame = scene.item("mapBackground");
        // A hidden dock must give up its room whatever width it still reports, hence 0 and not the
        // dock's width.
        QCOMPARE(frame->x(), projectDock ? scene.item("projectDock_")->width() : 0.0);
        // What remains to the right of the frame: in a root 1000 wide, a frame at 240 with width
        // 500 leaves 260.
        const double right = scene.root->width() - frame->x() - frame->width();
        QCOMPARE(right, calendarDock ? scene.item("calendarDock_")->width() : 0.0);
    }

    void backgroundByStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("imageShown");
        QTest::addColumn<int>("fillMode");
        // The fill mode is compared only in rows that show the image, so the 0 here is a filler.
        QTest::newRow("colour") << 0 << true << false << int(0);
        QTest::newRow("two colours") << 1 << true << false << int(0);
        // The numbers are Qt Quick's Image fill modes: 3 tiles the picture, and 2, in the next
        // row, scales it up and crops it with its proportions kept.
        QTest::newRow("tiled image") << 2 << true << true << 3;
        QTest::newRow("cropped image") << 2 << false << true << 2;
        // A style that is not known falls back to the plain colour, even with an image set.
        QTest::newRow("unknown style") << 7 << true << false << int(0);
    }

    void backgroundByStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, repeat);
        QFETCH(bool, imageShown);
        QFETCH(int, fillMode);
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *frame = scene.item("mapBackground");
        // The image is set in all rows, so the rows that hide it prove that the style decides and
        // not an empty source.
        frame->setProperty("backgroundImage", QStringLiteral("qrc:/AX/ToolbarAdd2Button20px.png"));
        frame->setProperty("backgroundRepeat", repeat);
        frame->setProperty("backgroundStyle", style);
        QQuickItem *image = byId(scene, "contentAreaBackgroundImage");
        QCOMPARE(image->isVisible(), imageShown);
        // Exactly one of the two is visible, so the colour never shows behind the image and the
        // area is never left bare.
        QCOMPARE(scene.item("contentAreaBackgroundColor")->isVisible(), !imageShown);
        if (imageShown)
            QCOMPARE(image->property("fillMode").toInt(), fillMode);
        // The wallpaper spans the room between the docks.
        QCOMPARE(image->x(), scene.item("projectDock_")->width());
        // Expressed through the dock's left edge, so the check holds for any window width.
        QCOMPARE(image->x() + image->width(), scene.item("calendarDock_")->x());
    }

    void contentIsBlurredExactlyWhileTheFirstRunOverlayShows()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *content = byId(scene, "contentArea_");
        QQuickItem *overlay = byId(scene, "firstRunOverlayLoader_");
        // The layer is a grouped property and is reached as an object of its own. The lambda reads
        // it anew on each call, so one helper serves before, during and after.
        const auto layered = [content] {
            return content->property("layer").value<QObject *>()->property("enabled").toBool();
        };
        QCOMPARE(layered(), false);
        overlay->setVisible(true);
        QCOMPARE(layered(), true);
        // Hiding must undo the effect as well; a layer left enabled would keep the content
        // rendering through an offscreen texture.
        overlay->setVisible(false);
        QCOMPARE(layered(), false);
    }

    void hiddenRibbonLetsTheDocumentStartAtTheTop()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        QQuickItem *frame = scene.item("mapBackground");
        // Establishes the starting point, a frame directly below the ribbon, so that the zero
        // below is a real change.
        QCOMPARE(frame->y(), scene.item("mapExtRibbonBar")->height());
        scene.root->setProperty("ribbonBarVisible", false);
        QCOMPARE(frame->y(), 0.0);
        // The frame and gv_ are checked separately, since one could move up without the other.
        QCOMPARE(byId(scene, "gv_")->y(), 0.0);
        // The freed room goes to the frame, which now ends one action bar above the bottom: 664
        // high in a root of 700 with a bar of 36.
        QCOMPARE(frame->height(), scene.root->height() - scene.value("actionBarHeight").toInt());
    }

    void stateStartsOpen()
    {
        ContainerScene scene;
        QVERIFY(scene.root);
        // Read before anything is written, so these are the values a new container begins with.
        QCOMPARE(scene.value("acceptDrop").toBool(), true);
        QCOMPARE(scene.value("isValidDropTarget").toBool(), true);
        QCOMPARE(scene.value("itemInboxCount").toInt(), 0);
        QCOMPARE(scene.value("ribbonBarVisible").toBool(), true);
        QVERIFY(scene.value("uiStylePicker").value<QObject *>() == nullptr);
    }

private:
    // Objects without objectName, by their id in the container document.
    static QQuickItem *byId(const ContainerScene &scene, const char *id)
    {
        // The lookup goes through the QML context of the root, so only ids of the document that
        // created it are found. An unknown id or an object that is not an item yields null, and
        // callers use the result directly, so the id must exist.
        QObject *object = qmlContext(scene.root)->contextProperty(QString::fromLatin1(id)).value<QObject *>();
        return qobject_cast<QQuickItem *>(object);
    }
};

QUORVANE_TEST_MAIN(TestContainerRoot)
#include "tst_containerroot.moc"
