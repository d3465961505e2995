import QtQuick 2.7
import QtTest 1.2

// The settings menu: its entries hand their ids to the controller, the
// groups show as gaps, and the labels come from the model's list.
TestCase {
    id: testCase

    property var menu: null

    function openMenu(scale, height) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Settings/SettingsView.qml")
        compare(component.status, Component.Ready, component.errorString())
        menu = component.createObject(testCase, {"width": 220 * scale, "height": height, "pixelScaleFactor": scale})
        waitForRendering(menu)
        editionCalls.take()
    }

    function entry(actionId) {
        return findChild(menu, "settingsItem_" + actionId)
    }

    function topOf(item) {
        return item.mapToItem(menu, 0, 0).y
    }

    function cleanup() {
        if (menu)
            menu.destroy()
        menu = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "SettingsView"
    width: 400
    height: 600
    visible: true
    when: windowShown

    function test_clickHandsTheIdNotTheLabel_data() {
        return [
            {tag: "background", id: "BACKGROUND", label: "Choose Background Color"},
            {tag: "login", id: "SKARNEL2LOGIN", label: "Zanderwick SKARNEL4 Login"},
            {tag: "how it works", id: "HOWITWORKS", label: "How it works"},
            {tag: "about", id: "ABOUT", label: "About"}
        ]
    }

    function test_clickHandsTheIdNotTheLabel(data) {
        openMenu(1, 272)
        var row = entry(data.id)
        verify(row, data.id)
        compare(findChild(row, "menu_item_title_").text, data.label)
        mouseClick(row, 20, row.height / 2)
        compare(editionCalls.take(), ["settingsActionSelected(" + data.id + ")"])
    }

    function test_groupsAreGaps_data() {
        return [{tag: "scale 1", scale: 1}, {tag: "scale 2", scale: 2}]
    }

    // No gap above the first entry, one above the login and one above "How
    // it works", none between the last two; 24 units free above the first.
    function test_groupsAreGaps(data) {
        var f = data.scale
        openMenu(f, 600 * f)
        var background = entry("BACKGROUND")
        var login = entry("SKARNEL2LOGIN")
        var how = entry("HOWITWORKS")
        var about = entry("ABOUT")
        compare(background.height, 44 * f)
        compare(topOf(background), 24 * f)
        compare(topOf(login), topOf(background) + 44 * f + 24 * f)
        compare(topOf(how), topOf(login) + 44 * f + 24 * f)
        compare(topOf(about), topOf(how) + 44 * f)
        compare(findChild(background, "menu_item_title_").font.pixelSize, 15 * f)
    }

    // A short host frame scrolls the entries; the last keeps 24 units below it.
    function test_shortFrameScrolls() {
        openMenu(1, 150)
        var list = findChild(menu, "settingsListView")
        verify(list.contentHeight > list.height)
        list.contentY = list.contentHeight - list.height
        var about = entry("ABOUT")
        fuzzyCompare(about.mapToItem(menu, 0, about.height).y, menu.height - 24, 1)
    }

    // A row beyond the list has no label, and asking says nothing.
    function test_labelBeyondTheListIsEmpty() {
        openMenu(1, 272)
        var list = findChild(menu, "settingsListView")
        compare(list.model.i18n(9), "")
        compare(list.model.i18n(3), "About")
        compare(testHost.takeWarnings(), [])
    }
}
