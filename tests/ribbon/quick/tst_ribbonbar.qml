import QtQuick 2.7
import QtTest 1.2

// The ribbon's theme, tab overflow, adaptive sizing and the calls of its
// panel buttons, over the recording controller.
Item {
    id: host

    width: 1600
    height: 200

    Component {
        id: ribbonComponent

        Loader {
            source: "qrc:/QMLUI/Map/RibbonBar.qml"
        }
    }

    Component {
        id: smallButtonComponent

        Loader {
            source: "qrc:/QMLUI/Map/RibbonBarSmallButton.qml"
        }
    }

    TestCase {
        id: testCase

        property var ribbon: null

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // Every item below, depth first, that carries the property with that value.
        function findAllWith(item, property, value, found) {
            if (item[property] === value)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                findAllWith(item.children[i], property, value, found)
            return found
        }

        function named(name) {
            var item = findNamed(ribbon, name)
            verify(item, name)
            return item
        }

        function panelRow(panelName) {
            return named(panelName).children[0]
        }

        function button(label) {
            var buttons = findAllWith(ribbon, "label", label, [])
            verify(buttons.length > 0, label)
            return buttons[0]
        }

        function createRibbon(width, platform, touch) {
            XAGlobalsHandler.platformName = platform
            var loader = createTemporaryObject(ribbonComponent, host, {width: width})
            verify(loader.item)
            ribbon = loader.item
            ribbon.width = Qt.binding(function() { return loader.width })
            if (touch !== undefined)
                ribbon.optimizeForTouch = touch
            // The Rows place their children when the window next renders.
            waitForRendering(loader)
            ribbonCalls.take()
            return loader
        }

        function selectTab(number) {
            ribbon.selectedTab = number
            wait(50)
        }

        function cleanup() {
            XAGlobalsHandler.platformName = "windows"
            ribbon = null
        }

        function test_theme_data() {
            return [
                {tag: "windows light", platform: "windows", touch: false, style: 0, scale: 1, colorTag: "Black",
                 background: "#ffffff", outer: "#7f7f7f", tabBar: 22, height: 54, hidpi: ""},
                {tag: "windows dark at 2", platform: "windows", touch: false, style: 1, scale: 2, colorTag: "White",
                 background: "#252525", outer: "#252525", tabBar: 44, height: 108, hidpi: "@2x"},
                {tag: "windows classic at 3", platform: "windows", touch: false, style: 2, scale: 3, colorTag: "Black",
                 background: "#ffffff", outer: "#909090", tabBar: 66, height: 162, hidpi: "@2x"},
                {tag: "windows modern", platform: "windows", touch: false, style: 3, scale: 1, colorTag: "Black",
                 background: "#ffffff", outer: "#909090", tabBar: 22, height: 54, hidpi: ""},
                {tag: "windows unknown style", platform: "windows", touch: false, style: 7, scale: 1, colorTag: "Black",
                 background: "#ffffff", outer: "#909090", tabBar: 22, height: 54, hidpi: ""},
                {tag: "other platform", platform: "linux", touch: false, style: 0, scale: 1, colorTag: "Black",
                 background: "#d2cfd2", outer: "#7f7f7f", tabBar: 32, height: 64, hidpi: ""},
                {tag: "android", platform: "android", touch: true, style: 0, scale: 1, colorTag: "White",
                 background: "#252525", outer: "#28252525", tabBar: 42, height: 90, hidpi: ""},
                {tag: "stand-alone on windows", platform: "windows", touch: undefined, style: 0, scale: 1,
                 colorTag: "Black", background: "#ffffff", outer: "#7f7f7f", tabBar: 42, height: 74, hidpi: ""},
            ]
        }

        function test_theme(data) {
            createRibbon(1600, data.platform, data.touch)
            ribbon.uiStyle = data.style
            ribbon.pixelScaleFactor = data.scale
            compare(ribbon.iconColorTag, data.colorTag)
            compare(String(ribbon.ribbonBackgroundColor), data.background)
            compare(String(ribbon.outerDivisionLineColor), data.outer)
            compare(ribbon.implicitHeightTabBar, data.tabBar)
            compare(ribbon.implicitHeight, data.height)
            compare(ribbon.hidpi, data.hidpi)
            compare(named("ribbonButtonAutomate").iconSource,
                    "qrc:/AX/ToolbarAutomate" + data.colorTag + "20px" + data.hidpi + ".png")
            ribbon.selectedTab = 5
            compare(button("Assistant").iconSource,
                    "qrc:/AXHelp/ToolbarHelpWelcomeButton" + data.colorTag + "24px" + data.hidpi + ".png")
            ribbon.showRibbonExpanded = false
            compare(ribbon.implicitHeight, data.tabBar)
        }

        function test_filterAndTaskStyleIcons_data() {
            return [
                {tag: "no filter", id: 0, filter: "qrc:/AXAID/ToolbarAIDFilterOffBlack20px.png",
                 style: "qrc:/AX/ToolbarListModeButtonBlack20px.png"},
                {tag: "intelligent", id: 1, filter: "qrc:/AXAID/ToolbarAIDFilterAIBlack20px.png",
                 style: "qrc:/AX/ToolbarPreviewModeButtonBlack20px.png"},
                {tag: "decision", id: 4, filter: "qrc:/AXAID/ToolbarAIDFilterDBlack20px.png", style: ""},
                {tag: "unknown", id: 5, filter: "", style: ""},
            ]
        }

        function test_filterAndTaskStyleIcons(data) {
            createRibbon(1600, "windows", false)
            named("ribbonButtonAIDFilter").currentSelectionIconId = data.id
            named("ribbonButtonTaskStyle").currentSelectionIconId = data.id
            compare(named("ribbonButtonAIDFilter").iconSource, data.filter)
            compare(named("ribbonButtonTaskStyle").iconSource, data.style)
            // Without an icon the label stays when the sizing switches the button.
            named("ribbonButtonTaskStyle").showIconOnly = true
            compare(named("ribbonButtonTaskStyle").width === named("ribbonButtonTaskStyle").fullWidth, data.style === "")
        }

        // The menu tab shows exactly while HELP does not fit; a shown tab ends
        // before the row's effective right edge.
        function verifyOverflow() {
            var row = named("ribbonButtonStartTab").parent
            var names = ["ribbonButtonStartTab", "ribbonButtonQuorvaneTab", "ribbonButtonShareTab",
                         "ribbonButtonViewTab", "ribbonButtonHelpTab"]
            for (var i = 0; i < names.length; ++i) {
                var shownTab = named(names[i])
                if (shownTab.visible)
                    verify(shownTab.x + shownTab.width < row.ribbonEffectiveRight, names[i] + " at " + ribbon.width)
            }
            compare(named("ribbonButtonRibbonMenuTab").visible, !named("ribbonButtonHelpTab").visible)
        }

        function test_tabOverflow() {
            var loader = createRibbon(1600, "windows", false)
            waitForRendering(ribbon)
            verify(named("ribbonButtonHelpTab").visible)
            verify(!named("ribbonButtonRibbonMenuTab").visible)
            verify(!named("ribbonButtonDebugTab").visible)
            var help = named("ribbonButtonHelpTab")
            var menuWidth = named("ribbonButtonRibbonMenuTab").width
            // A tab that ends exactly at the effective right edge does not fit.
            var exact = help.x + help.width + 96 + menuWidth
            loader.width = exact + 1
            wait(50)
            verify(help.visible)
            loader.width = exact
            tryCompare(help, "visible", false)
            tryCompare(named("ribbonButtonRibbonMenuTab"), "visible", true)
            // The menu tab follows the last shown tab.
            tryVerify(function() {
                var view = named("ribbonButtonViewTab")
                return named("ribbonButtonRibbonMenuTab").x === view.x + view.width
            })
            // A sweep down to a narrow window and back.
            for (var width = 1600; width >= 200; width -= 20) {
                loader.width = width
                wait(20)
                verifyOverflow()
            }
            loader.width = 1600
            wait(50)
            verifyOverflow()
            verify(help.visible)
        }

        function test_menuChoiceOfAHiddenTab() {
            var loader = createRibbon(400, "windows", false)
            wait(0)
            verify(!named("ribbonButtonHelpTab").visible)
            ribbon.selectedTab = 5
            verify(named("ribbonPanelHelp").visible)
            verify(named("ribbonButtonRibbonMenuTab").visible)
            compare(ribbonCalls.take(), ["closeAllPickers()"])
        }

        function test_collapsed() {
            createRibbon(1600, "windows", false)
            ribbon.projectTitle = "Garden"
            ribbon.selectedTab = 3
            ribbon.showRibbonExpanded = false
            wait(0)
            verify(!named("ribbonButtonStartTab").visible)
            verify(!named("ribbonButtonRibbonMenuTab").visible)
            verify(!named("ribbonPanelShare").visible)
            var titles = findAllWith(ribbon, "text", "Garden", [])
            compare(titles.length, 1)
            verify(titles[0].visible)
            ribbonCalls.take()
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"toggleInspector\" }", testCase)
            spy.target = ribbon
            mouseClick(titles[0])
            compare(ribbonCalls.take(), ["closeAllPickers()"])
            compare(spy.count, 1)
            ribbon.showRibbonExpanded = true
            compare(ribbon.selectedTab, 3)
            verify(named("ribbonPanelShare").visible)
        }

        function test_panelSizing_data() {
            return [
                {tag: "tasks", tab: 1, panel: "ribbonPanelTasks", first: "Automate", second: "Filter"},
                {tag: "library", tab: 2, panel: "ribbonPanelLibrary", first: "Online Templates", second: "Add from Template"},
                {tag: "share", tab: 3, panel: "ribbonPanelShare", first: "Import", second: "Send by Email"},
                {tag: "view", tab: 4, panel: "ribbonPanelView", first: "Calendar Sidebar", second: "Authorize"},
                {tag: "help", tab: 5, panel: "ribbonPanelHelp", first: "Check for Updates", second: "Rate"},
                {tag: "debug", tab: 6, panel: "ribbonPanelDebug", first: "Clear Sorting (All)",
                 second: "Clear Sorting (Project)"},
            ]
        }

        function test_panelSizing(data) {
            var loader = createRibbon(1600, "windows", false)
            ribbon.selectedTab = data.tab
            var row = panelRow(data.panel)
            var full = row.fullbarWidth()
            var switched = function() {
                var labels = []
                for (var i = 0; i < row.children.length; ++i) {
                    if (row.children[i].showIconOnly && row.children[i].label !== undefined)
                        labels.push(row.children[i].label)
                }
                return labels
            }
            loader.width = full
            compare(switched(), [])
            loader.width = full - 1
            compare(switched(), [data.first])
            verify(row.barWidth() <= row.width)
            loader.width = full - (button(data.first).fullWidth - button(data.first).iconOnlyWidth)
                           - (button(data.second).fullWidth - button(data.second).iconOnlyWidth)
            compare(switched(), [data.second, data.first])
            // Widening gives the labels back.
            loader.width = full + 10
            compare(switched(), [])
            // Too narrow for icons alone: every child switched, nothing hidden.
            loader.width = 40
            verify(row.barWidth() > row.width)
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].label !== undefined)
                    verify(row.children[i].showIconOnly)
            }
        }

        function test_smallButtonWidths() {
            var loader = createTemporaryObject(smallButtonComponent, host)
            var smallButton = loader.item
            smallButton.iconSource = "qrc:/AX/ToolbarAutomateBlack20px.png"
            smallButton.label = "Automate"
            compare(smallButton.iconOnlyWidth, 36)
            verify(smallButton.fullWidth > 36 + 16)
            compare(smallButton.width, smallButton.fullWidth)
            smallButton.showIconOnly = true
            compare(smallButton.width, 36)
            smallButton.showDropMenuButton = true
            compare(smallButton.width, 55)
            smallButton.showIconOnly = false
            smallButton.showDropMenuButton = false
            smallButton.iconSource = "qrc:/AXHelp/ToolbarHelpRateBlack24px.png"
            compare(smallButton.iconOnlyWidth, 24 + 16)
            smallButton.iconSource = ""
            smallButton.showIconOnly = true
            compare(smallButton.width, smallButton.fullWidth)
            smallButton.label = ""
            compare(smallButton.fullWidth, smallButton.iconOnlyWidth)
        }

        function test_buttonCalls_data() {
            return [
                {tag: "perspective", tab: 1, label: "", calls: ["closeAllPickers()", "qmlPerspectiveButtonPressed(1)"]},
                {tag: "add subtask", tab: 1, label: "Add Subtask", calls: ["qmlAddButtonPressed()"]},
                {tag: "quick add", tab: 1, label: "Quick Add", calls: ["qmlQuickAddButtonPressed()"]},
                {tag: "duplicate", tab: 1, label: "Duplicate", calls: ["closeAllPickers()", "duplicateCurrentItem()"]},
                {tag: "deselect", tab: 1, label: "Deselect", calls: ["closeAllPickers()", "deselectAll()"]},
                {tag: "attachment", tab: 1, label: "Add Attachment", calls: ["addAttachmentToCurrentItem()"]},
                {tag: "delete", tab: 1, label: "Delete", calls: ["closeAllPickers()", "qmlDeleteButtonPressed()"]},
                {tag: "task style", tab: 1, label: "Task Style", calls: [], signal: "showTaskStylePicker"},
                {tag: "sort", tab: 1, label: "Auto Sort", calls: [], signal: "showSortPicker"},
                {tag: "filter", tab: 1, label: "Filter", calls: [], signal: "showTaskFilterPicker"},
                {tag: "automate", tab: 1, label: "Automate", calls: [], signal: "showAutomatePicker"},
                {tag: "add project", tab: 2, label: "Add Project",
                 calls: ["closeAllPickers()", "setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(0)"]},
                {tag: "add folder", tab: 2, label: "Add Folder",
                 calls: ["closeAllPickers()", "setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(1)"]},
                {tag: "add meeting", tab: 2, label: "Add Meeting",
                 calls: ["closeAllPickers()", "setProjectDockVisible(true)", "selectLibraryTab(1)", "addProject(2)"]},
                {tag: "add context", tab: 2, label: "Add Context",
                 calls: ["closeAllPickers()", "setProjectDockVisible(true)", "selectLibraryTab(2)", "addContext()"]},
                {tag: "expand all", tab: 2, label: "Expand all", calls: ["closeAllPickers()", "libraryExpandAll()"]},
                {tag: "expand active", tab: 2, label: "Expand active",
                 calls: ["closeAllPickers()", "libraryExpandActive()"]},
                {tag: "collapse all", tab: 2, label: "Collapse all", calls: ["closeAllPickers()", "libraryCollapseAll()"]},
                {tag: "from template", tab: 2, label: "Add from Template",
                 calls: ["closeAllPickers()", "addProjectFromTemplate()"]},
                {tag: "share", tab: 3, label: "Share Project", calls: ["closeAllPickers()", "qmlShareButtonPressed()"]},
                {tag: "template", tab: 3, label: "Save as Template", calls: ["closeAllPickers()", "exportSelectedProject()"]},
                {tag: "report", tab: 3, label: "Create Report",
                 calls: ["closeAllPickers()", "qmlExportAsReportButtonPressed()"]},
                {tag: "mail", tab: 3, label: "Send by Email",
                 calls: ["closeAllPickers()", "qmlSendListByMailButtonPressed()"]},
                {tag: "import", tab: 3, label: "Import", calls: [], signal: "showImportPicker"},
                {tag: "helicopter", tab: 4, label: "Helicopter Perspective",
                 calls: ["closeAllPickers()", "qmlPerspectiveButtonPressed(0)"]},
                {tag: "task perspective", tab: 4, label: "Task Perspective",
                 calls: ["closeAllPickers()", "qmlPerspectiveButtonPressed(1)"]},
                {tag: "list", tab: 4, label: "Task List", calls: ["closeAllPickers()", "viewAsList()"]},
                {tag: "mind map", tab: 4, label: "Mind Map", calls: ["closeAllPickers()", "viewAsMindMap()"]},
                {tag: "wbs", tab: 4, label: "Work Breakdown Structure", calls: ["closeAllPickers()", "viewAsWBS()"]},
                {tag: "compact", tab: 4, label: "Compact Style",
                 calls: ["closeAllPickers()", "taskStylePickerSelectionChanged(0)"]},
                {tag: "expanded", tab: 4, label: "Expanded Style",
                 calls: ["closeAllPickers()", "taskStylePickerSelectionChanged(1)"]},
                {tag: "authorize", tab: 4, label: "Authorize", calls: ["closeAllPickers()"], signal: "showAuthorizePicker"},
                {tag: "calendar", tab: 4, label: "Calendar Sidebar",
                 calls: ["closeAllPickers()", "toggleSideBarRightTriggered()"]},
                {tag: "assistant", tab: 5, label: "Assistant",
                 calls: ["closeAllPickers()", "qmlShowWelcomeAssistantButtonPressed()"]},
                {tag: "shortcuts", tab: 5, label: "Shortcuts", calls: ["closeAllPickers()"], signal: "showHelp"},
                {tag: "manual", tab: 5, label: "Online Manual",
                 calls: ["closeAllPickers()", "qmlShowOnlineManualButtonPressed()"]},
                {tag: "support", tab: 5, label: "Online Support",
                 calls: ["closeAllPickers()", "qmlShowOnlineSupportButtonPressed()"]},
                {tag: "rate", tab: 5, label: "Rate", calls: ["closeAllPickers()", "rateCurrentVersion(0)"]},
                {tag: "updates", tab: 5, label: "Check for Updates",
                 calls: ["closeAllPickers()", "qmlCheckForUpdatesButtonPressed()"]},
                {tag: "clear rating", tab: 6, label: "Clear Rating", calls: ["clearRatingData()"]},
                {tag: "clear project sorting", tab: 6, label: "Clear Sorting (Project)",
                 calls: ["clearSortingForCurrentProject()"]},
                {tag: "clear all sorting", tab: 6, label: "Clear Sorting (All)", calls: ["clearSortingForAll()"]},
            ]
        }

        function test_buttonCalls(data) {
            createRibbon(1600, "windows", false)
            selectTab(data.tab)
            ribbonCalls.take()
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", testCase)
            spy.target = ribbon
            spy.signalName = data.signal ? data.signal : "showHelp"
            var target = data.label === "" ? panelRow("ribbonPanelTasks").children[0] : button(data.label)
            verify(target.visible)
            mouseClick(target)
            compare(ribbonCalls.take(), data.calls)
            compare(spy.count, data.signal ? 1 : 0)
        }

        function test_perspectiveAndViewSelections() {
            createRibbon(1600, "windows", false)
            var perspective = panelRow("ribbonPanelTasks").children[0]
            ribbon.currentPerspective = 3
            mouseClick(perspective)
            compare(ribbonCalls.take(), ["closeAllPickers()", "qmlPerspectiveButtonPressed(0)"])
            compare(perspective.iconSource, "qrc:/AX/ToolbarPerspectiveHelicopterButtonBlack20px.png")
            ribbon.selectedTab = 4
            var styles = [["Mind Map", 0], ["Work Breakdown Structure", 1], ["Task List", 2]]
            for (var mapStyle = -1; mapStyle <= 3; ++mapStyle) {
                ribbon.currentMapStyle = mapStyle
                for (var i = 0; i < styles.length; ++i)
                    compare(button(styles[i][0]).selected, styles[i][1] === mapStyle, styles[i][0])
            }
            named("ribbonButtonTaskStyle").currentSelectionIconId = 1
            verify(button("Expanded Style").selected && !button("Compact Style").selected)
            ribbon.calendarSidebarVisible = true
            verify(button("Calendar Sidebar").selected)
        }

        function test_platformVisibility_data() {
            return [
                {tag: "windows", platform: "windows", hidden: []},
                {tag: "android", platform: "android",
                 hidden: ["Quick Add", "Deselect", "Add from Template", "Online Templates", "Save as Template",
                          "Create Report", "Import", "Shortcuts", "Check for Updates"]},
            ]
        }

        function test_platformVisibility(data) {
            createRibbon(1600, data.platform, false)
            var items = [["Quick Add", 1], ["Deselect", 1], ["Add Attachment", 1], ["Add from Template", 2],
                         ["Online Templates", 2], ["Save as Template", 3], ["Create Report", 3], ["Import", 3],
                         ["Shortcuts", 5], ["Check for Updates", 5]]
            for (var i = 0; i < items.length; ++i) {
                ribbon.selectedTab = items[i][1]
                compare(button(items[i][0]).visible, data.hidden.indexOf(items[i][0]) < 0, items[i][0])
            }
            // Hidden buttons still count in the sizing.
            verify(panelRow("ribbonPanelTasks").fullbarWidth() >= button("Quick Add").fullWidth + button("Add Subtask").fullWidth)
        }

        function test_backgroundClickClosesPickers() {
            createRibbon(1600, "windows", false)
            ribbon.selectedTab = 7
            compare(ribbonCalls.take(), ["closeAllPickers()"])
            verify(!named("ribbonPanelTasks").visible)
            mouseClick(ribbon, ribbon.width / 2, ribbon.height - 5)
            compare(ribbonCalls.take(), ["closeAllPickers()"])
            compare(ribbon.selectedTab, 7)
        }

        name: "RibbonBar"
        when: windowShown
    }
}
