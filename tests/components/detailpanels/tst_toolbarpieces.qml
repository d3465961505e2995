import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The tool-bar pieces of the older detail inspector: the etched separator in
// its bar, the tool button style's tint and icon, and the inspector's tool
// button, its block of icon and label centred.
TestCase {
    id: testCase

    readonly property string icon16: "qrc:/QMLUI/Map/pics/CheckBox2DarkChecked16px.png"
    property var stage: null

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function cleanup() {
        compare(testHost.takeWarnings(), [])
    }

    name: "ToolbarPieces"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 200
            visible: true
        }
    }

    Component {
        id: barComponent

        Row {
            width: 200
            height: 32

            XAToolbarSeparator {
            }
        }
    }

    Component {
        id: toolButtonComponent

        ToolButton {
            width: 30
            height: 30
            checkable: true
            style: XAToolbarButtonStyle {
            }
        }
    }

    Component {
        id: buttonComponent

        AIInspectorToolbarButton {
        }
    }

    function test_separatorStandsInItsBar() {
        var bar = createTemporaryObject(barComponent, stage.contentItem)
        var separator = bar.children[0]
        compare([separator.y, separator.width, separator.height], [6, 8, 20])
        var dark = findChild(separator, "darkLine")
        var light = findChild(separator, "lightLine")
        compare([dark.x, dark.width, dark.height], [3, 1, 20])
        compare([light.x, light.width, light.height], [4, 1, 20])
        compare(String(dark.color), "#22000000")
        compare(String(light.color), "#33ffffff")
    }

    function test_buttonStyleTintsWhileChecked() {
        var button = createTemporaryObject(toolButtonComponent, stage.contentItem, {"iconSource": icon16})
        var background = findChild(button, "toolbarButtonBackground")
        verify(background)
        compare(String(background.color), "#00000000")
        button.checked = true
        compare(String(background.color), "#c2d5f2")
        var icon = findChild(button, "icon")
        compare(icon.source.toString(), icon16)
        compare(icon.status, Image.Ready)
        var centre = icon.mapToItem(button, icon.width / 2, icon.height / 2)
        compare([centre.x, centre.y], [15, 15])
        mouseClick(button)
        verify(!button.checked)
        compare(String(background.color), "#00000000")
    }

    function test_buttonStyleKeepsTheIconsProportions() {
        var flag = "qrc:/QMLUI/Inspector/pics/ActionFlagTitlebarNewOn.png"
        var button = createTemporaryObject(toolButtonComponent, stage.contentItem, {"iconSource": flag})
        var icon = findChild(button, "icon")
        compare(icon.fillMode, Image.PreserveAspectFit)
        compare(icon.paintedWidth / icon.paintedHeight, 32 / 44)
    }

    function test_buttonStyleWithoutAnIcon() {
        var button = createTemporaryObject(toolButtonComponent, stage.contentItem, {"checked": true})
        var icon = findChild(button, "icon")
        compare(icon.status, Image.Null)
        compare(String(findChild(button, "toolbarButtonBackground").color), "#c2d5f2")
    }

    // The block: the icon, the label and 10 between them when both show.
    function test_blockIsCentred_data() {
        return [
            {tag: "icon and empty label", icon: true, text: "", width: 30, block: 26, iconX: 2, titleX: 28},
            {tag: "icon and 40 label", icon: true, text: "Notes", titleWidth: 40, width: 100, block: 66,
             iconX: 17, titleX: 43},
            {tag: "wider than the button", icon: true, text: "Notes", titleWidth: 40, width: 30, block: 66,
             iconX: -18, titleX: 8},
            {tag: "icon alone", icon: true, text: "", textVisible: false, width: 30, block: 16, iconX: 7},
            {tag: "label alone", icon: false, text: "Notes", titleWidth: 40, width: 100, block: 40, titleX: 30}
        ]
    }

    function test_blockIsCentred(data) {
        var props = {"width": data.width, "text": data.text}
        if (data.icon)
            props.icon = icon16
        if (data.textVisible === false)
            props.textVisible = false
        var button = createTemporaryObject(buttonComponent, stage.contentItem, props)
        var title = findChild(button, "selectionPanelTitle")
        if (data.titleWidth)
            title.width = data.titleWidth
        var icon = findChild(button, "selectionPanelIcon")
        compare(icon.visible, data.icon)
        compare(findChild(button, "selectionPanelContent").width, data.block)
        if (data.iconX !== undefined)
            compare(icon.mapToItem(button, 0, 0).x, data.iconX)
        if (data.titleX !== undefined)
            compare(title.mapToItem(button, 0, 0).x, data.titleX)
        compare(button.height, 22)
    }

    function test_iconThatCannotLoadIsHidden() {
        var button = createTemporaryObject(buttonComponent, stage.contentItem,
                                           {"icon": "qrc:/no/such/icon.png", "text": "Notes"})
        verify(!findChild(button, "selectionPanelIcon").visible)
        compare(findChild(button, "selectionPanelContent").width, findChild(button, "selectionPanelTitle").width)
        var warnings = testHost.takeWarnings()
        compare(warnings.length, 1)
        verify(warnings[0].indexOf("qrc:/no/such/icon.png") >= 0, warnings[0])
    }

    function test_hostHidesTheIcon() {
        var button = createTemporaryObject(buttonComponent, stage.contentItem, {"icon": icon16, "text": ""})
        button.iconVisible = false
        compare(findChild(button, "selectionPanelContent").width, 0)
        button.icon = "qrc:/QMLUI/Inspector/pics/ActionFlagTitlebarNewOn.png"
        verify(!button.iconVisible)
    }

    function test_pressTriggers() {
        var button = createTemporaryObject(buttonComponent, stage.contentItem,
                                           {"icon": icon16, "backgroundColor": "#c2d5f2"})
        var spy = createTemporaryObject(spyComponent, testCase, {"target": button, "signalName": "triggered"})
        compare(String(findChild(button, "selectionPanelTab").color), "#c2d5f2")
        mousePress(button, 2, 2)
        compare(spy.count, 1)
        mouseRelease(button, 2, 2)
        compare(spy.count, 1)
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }
}
