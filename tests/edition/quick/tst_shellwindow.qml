import QtQuick 2.7
import QtTest 1.2

// The edition's window: what it calls at load, its layers, the width it
// gives the task map, its resize edges, the deck's widths and the
// selection of library rows.
TestCase {
    id: testCase

    property var shell: null

    function part(name) {
        return findChild(shell.contentItem, name)
    }

    function openShell(platform, width) {
        testHost.setPlatformName(platform)
        var component = Qt.createComponent("qrc:/Zan/Zanwick/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null, {"width": width || 380})
        verify(shell)
        waitForRendering(shell.contentItem)
    }

    function init() {
        editionCalls.take()
    }

    function cleanup() {
        if (shell)
            shell.destroy()
        shell = null
        wait(0)
        testHost.setPlatformName("windows")
        compare(testHost.takeWarnings(), [])
    }

    name: "ShellWindow"
    when: windowShown

    function test_loadCallsOnlySetMapSizeByMax() {
        openShell("windows")
        var calls = editionCalls.take()
        verify(calls.length > 0)
        for (var i = 0; i < calls.length; ++i)
            verify(calls[i].indexOf("setMapSizeByMax(") === 0, calls[i])
        compare(calls[calls.length - 1], "setMapSizeByMax(" + shell.effectiveItemWidth + ", -1)")
    }

    function test_layers_data() {
        return [
            {tag: "settings", show: "showSettings", hide: "hideSettings", layer: "settingsOverlay_", calls: []},
            {tag: "cloud login", show: "showSkarnel2Login", hide: "hideSkarnel2Login",
             layer: "skarnel2LoginOverlay_", calls: []},
            {tag: "how it works", show: "showHowThisAppWorks", hide: "hideHowThisAppWorks",
             layer: "howItWorksZanwickOverlay_", calls: []},
            {tag: "about", show: "showAboutThisApp", hide: "hideAboutThisApp", layer: "aboutZanwickOverlay_",
             calls: ["debugScreen()"]}
        ]
    }

    function test_layers(data) {
        openShell("windows")
        var layer = part(data.layer)
        // The nodes' container, below the map's own key handlers.
        var map = part("mapContainer")
        verify(!layer.visible)
        editionCalls.take()
        shell[data.show]()
        verify(layer.visible)
        compare(editionCalls.take(), data.calls)
        shell[data.hide]()
        verify(!layer.visible)
        verify(map.activeFocus, "the task map did not get the keyboard back")
    }

    function test_introductionStartsAtItsFirstPageAgain() {
        openShell("windows")
        var panel = part("howItWorksZanwick_")
        shell.showHowThisAppWorks()
        panel.currentPage = 7
        panel.closeRequested()
        verify(!part("howItWorksZanwickOverlay_").visible)
        compare(panel.currentPage, 1)
    }

    function test_settingsVeilHidesTheLayer() {
        openShell("windows")
        shell.showSettings()
        var layer = part("settingsOverlay_")
        mouseClick(layer, 20, layer.height - 20)
        verify(!layer.visible)
    }

    function test_effectiveWidth_data() {
        return [
            {tag: "windows, bar of 12", platform: "windows", bar: true, transient: false, expected: 364},
            {tag: "windows, transient bar", platform: "windows", bar: true, transient: true, expected: 378},
            {tag: "osx, no bar", platform: "osx", bar: false, transient: false, expected: 380}
        ]
    }

    function test_effectiveWidth(data) {
        openShell(data.platform)
        var map = part("mapLayoutItem")
        var nodes = part("mapContainer")
        // Taller than the window: the vertical scroll bar shows.
        nodes.height = data.bar ? 2000 : 10
        nodes.width = 10
        tryCompare(map.verticalScrollBar, "visible", data.bar)
        map.verticalScrollBar.width = 12
        map.horizontalScrollBar.isTransient = data.transient
        compare(map.scrollBarIsTransient, data.transient)
        compare(shell.getEffectiveItemWidth(), data.expected)
        compare(shell.effectiveItemWidth, data.expected)
    }

    function test_resizeEdges_data() {
        return [
            {tag: "bottom past the minimum", area: "resize_handle_bottom_", dx: 0, dy: -600, hover: false,
             expected: ["setWindowSize(380, 180)"]},
            {tag: "right past the minimum", area: "resize_handle_right_", dx: -200, dy: 0, hover: false,
             expected: ["setWindowSize(320, 640)"]},
            {tag: "bottom, 30 down", area: "resize_handle_bottom_", dx: 0, dy: 30, hover: false,
             expected: ["setWindowSize(380, 670)"]},
            {tag: "corner, 20 each way", area: "resize_handle_bottom_right_", dx: 20, dy: 20, hover: false,
             expected: ["setWindowSize(400, 660)"]},
            {tag: "bottom, sideways only", area: "resize_handle_bottom_", dx: 40, dy: 0, hover: false, expected: []},
            {tag: "corner, hovered", area: "resize_handle_bottom_right_", dx: -5, dy: -5, hover: true, expected: []}
        ]
    }

    function test_resizeEdges(data) {
        openShell("windows")
        var area = part(data.area)
        verify(area.visible)
        editionCalls.take()
        if (data.hover) {
            mouseMove(area, 4, 4)
            mouseMove(area, 4 + data.dx, 4 + data.dy)
        } else {
            mousePress(area, 4, 4)
            mouseMove(area, 4 + data.dx, 4 + data.dy)
            mouseRelease(area, 4 + data.dx, 4 + data.dy)
        }
        compare(editionCalls.take(), data.expected)
    }

    function test_resizeAreasOnlyOnTheDesktops_data() {
        return [{tag: "windows", platform: "windows", shown: true}, {tag: "osx", platform: "osx", shown: true},
                {tag: "android", platform: "android", shown: false}, {tag: "ios", platform: "ios", shown: false}]
    }

    function test_resizeAreasOnlyOnTheDesktops(data) {
        openShell(data.platform)
        compare(part("resize_handle_bottom_right_").visible, data.shown)
        compare(part("window_bar_decoration_").visible, data.shown)
        // Hidden, the corner still tells the map of a new size.
        editionCalls.take()
        shell.width = 500
        var calls = []
        tryVerify(function() {
            calls = calls.concat(editionCalls.take())
            return calls.length > 0
        }, 2000, "the map learnt nothing of the new width")
        verify(calls[0].indexOf("setMapSizeByMax(") === 0, calls[0])
    }

    function test_deckWidths_data() {
        return [{tag: "400", width: 400, deck: 272}, {tag: "360", width: 360, deck: 312},
                {tag: "368", width: 368, deck: 320}, {tag: "369", width: 369, deck: 272}]
    }

    // On macOS the content area is the whole window.
    function test_deckWidths(data) {
        openShell("osx", data.width)
        compare(part("gv_").width, data.width)
        compare(part("menu_view_").width, data.deck)
    }

    function test_deckOpensAndClosesOverThePane() {
        openShell("windows")
        var gv = part("gv_")
        var deck = part("menu_view_")
        var pane = part("normal_view_")
        compare(deck.width, 272)
        mouseClick(part("menu_button_"))
        verify(gv.menu_shown)
        tryCompare(deck, "opacity", 1)
        tryCompare(pane.translation, "x", 272)
        editionCalls.take()
        // Open, any click on the pane closes the deck; the map takes no tap.
        mouseClick(part("mapLayoutItem"), 30, 30)
        verify(!gv.menu_shown)
        tryCompare(pane.translation, "x", 0)
        tryCompare(deck, "opacity", 0)
        var calls = editionCalls.take()
        for (var i = 0; i < calls.length; ++i)
            verify(calls[i].indexOf("setMapSizeByMax(") === 0, calls[i])
    }

    function test_menuBarButtonsCallTheController_data() {
        return [{tag: "add", button: "add_button_", expected: ["addTask()"]},
                {tag: "settings", button: "top_settings_button_", expected: ["showSettings()"]},
                {tag: "title", button: "menu_title_", expected: ["titleClicked()"]}]
    }

    function test_menuBarButtonsCallTheController(data) {
        openShell("windows")
        editionCalls.take()
        mouseClick(part(data.button))
        compare(editionCalls.take(), data.expected)
    }

    function test_setTitleShowsTheTitleAndSelectsTheEntry() {
        openShell("windows")
        shell.setTitle("House", "uid-house", 1)
        compare(part("menu_title_").text, "House")
        compare(part("menu_content_").selectedUID, "uid-house")
    }

    function test_selectByIndex_data() {
        return [
            {tag: "project, another row", fn: "selectProjectByIndex", index: 2, tab: 1,
             expected: ["projectSelectionChanged(uid-2)"]},
            {tag: "project, the current row", fn: "selectProjectByIndex", index: 0, tab: 1, expected: []},
            {tag: "context, another row", fn: "selectContextByIndex", index: 1, tab: 2,
             expected: ["projectSelectionChanged(uid-1)"]}
        ]
    }

    function test_selectByIndex(data) {
        openShell("windows")
        var deck = part("menu_content_")
        compare(deck.selectedTab, 1)
        var grid = deck.menuGridView
        grid.currentIndex = 0
        editionCalls.take()
        shell[data.fn](data.index, "uid-" + data.index)
        compare(deck.selectedTab, data.tab)
        compare(grid.currentIndex, data.index)
        compare(editionCalls.take(), data.expected)
        verify(grid.currentItem.cell.item.isEditing, "the row's name is not being edited")
    }

    function test_titleBarButtons_data() {
        return [{tag: "close", button: "menu_close_win_", expected: ["closeWindow()"]},
                {tag: "zoom", button: "menu_zoom_win_", expected: ["zoomWindow()"]},
                {tag: "minimize", button: "menu_minimize_win_", expected: ["minimizeWindow()"]}]
    }

    function test_titleBarButtons(data) {
        openShell("windows")
        editionCalls.take()
        mouseClick(part(data.button))
        compare(editionCalls.take(), data.expected)
    }

    function test_titleBarDragWithoutMovementCallsNothing() {
        openShell("windows")
        var bar = part("window_bar_decoration_")
        editionCalls.take()
        mousePress(bar, 100, 10)
        mouseMove(bar, 100, 10)
        mouseRelease(bar, 100, 10)
        compare(editionCalls.take(), [])
        mousePress(bar, 100, 10)
        mouseMove(bar, 107, 13)
        mouseRelease(bar, 107, 13)
        compare(editionCalls.take(), ["setWindowPosition(" + (shell.x + 7) + ", " + (shell.y + 3) + ")"])
    }

    function test_windowsButtonColours() {
        openShell("windows")
        var close = part("menu_close_win_")
        var zoom = part("menu_zoom_win_")
        compare(String(zoom.color), "#00000000")
        compare(zoom.hoverIconSet, "qrc:/ISD/QMLUI/Map/IconSetDark/")
        mouseMove(zoom, 5, 5)
        tryCompare(zoom, "hoverIconSet", "qrc:/ISW/QMLUI/Map/IconSetWhite/")
        compare(String(zoom.color), "#294ea3")
        mouseMove(close, 5, 5)
        tryCompare(zoom, "hoverIconSet", "qrc:/ISD/QMLUI/Map/IconSetDark/")
        compare(String(close.color), "#e04243")
    }
}
