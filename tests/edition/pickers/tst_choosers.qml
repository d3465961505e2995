import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2

// The colour and project choosers of the edition's sheets: what they show
// at a pixel scale of 1 and 2, and what a click hands the controller.
TestCase {
    id: testCase

    property var view: null

    function open(document, factor) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/" + document + ".qml")
        view = component.createObject(host)
        verify(view, component.errorString())
        if (factor !== undefined)
            view.setPixelScaleFactor(factor)
        waitForRendering(view)
        editionCalls.take()
    }

    function rows() {
        var list = findChild(view, "projectSelectionListView")
        var shown = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.objectName !== "" || !findChild(row, "menu_item_title_"))
                continue
            shown.push(row)
        }
        return shown
    }

    function rowTitled(title) {
        var shown = rows()
        for (var i = 0; i < shown.length; ++i) {
            if (findChild(shown[i], "menu_item_title_").text === title)
                return shown[i]
        }
        return null
    }

    function cleanup() {
        if (view)
            view.destroy()
        view = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "Choosers"
    when: windowShown

    Window {
        id: stage

        width: 360
        height: 700
        visible: true

        Item {
            id: host

            anchors.fill: parent
        }
    }

    // 52 hues from 0 to 255 in steps of 5; the first and last are the same red.
    function test_colourHues() {
        open("ColorSelectionView")
        var list = findChild(view, "projectSelectionListView")
        compare(list.count, 52)
        compare(list.model.get(0).hue, 0)
        compare(list.model.get(1).hue, 5)
        compare(list.model.get(51).hue, 255)
        var first = findChild(list.itemAtIndex(0), "colorSwatch").color
        compare(Qt.colorEqual(first, Qt.hsla(1, 1, 70 / 255, 1)), true)
        compare(findChild(list.itemAtIndex(3), "menu_item_title_").text, "Hue 15")
    }

    function test_colourScale_data() {
        return [{tag: "1", factor: 1, row: 48, swatch: 32, margin: 4}, {tag: "2", factor: 2, row: 96, swatch: 64, margin: 8}]
    }

    // Rows and swatches follow the scale; the label stays 11 px.
    function test_colourScale(data) {
        open("ColorSelectionView", data.factor)
        var row = findChild(view, "projectSelectionListView").itemAtIndex(0)
        compare(row.height, data.row)
        var swatch = findChild(row, "colorSwatch")
        compare(swatch.height, data.swatch)
        compare(swatch.x, data.margin)
        compare(row.width - swatch.width - swatch.x, data.margin)
        compare(findChild(row, "menu_item_title_").font.pixelSize, 11)
    }

    // A click hands the hue; the same row twice, twice.
    function test_colourClick() {
        open("ColorSelectionView")
        var row = findChild(view, "projectSelectionListView").itemAtIndex(2)
        mouseClick(row)
        mouseClick(row)
        compare(editionCalls.take(), ["colorSelectionChanged(10)", "colorSelectionChanged(10)"])
    }

    function test_projectScale_data() {
        return [{tag: "1", factor: 1, inbox: 48, header: 26, font: 17, inset: 12, separator: 4},
                {tag: "2", factor: 2, inbox: 96, header: 52, font: 34, inset: 24, separator: 8}]
    }

    // The Inbox, the header and every project row are 48 units high, their
    // titles 17 units; the list starts below the header.
    function test_projectScale(data) {
        open("ProjectSelectionView", data.factor)
        compare(findChild(view, "inboxEntry").height, data.inbox)
        compare(findChild(view, "projectsHeader").height, data.header)
        var scroll = findChild(view, "projectScrollArea")
        compare(scroll.y, data.inbox + data.header)
        compare(scroll.x, data.inset)
        var garden = rowTitled("Garden")
        verify(garden)
        compare(garden.height, data.inbox)
        compare(findChild(garden, "menu_item_title_").font.pixelSize, data.font)
    }

    // The Inbox hands its reserved uid, a project row the real model's uid;
    // the header hands nothing.
    function test_projectClicks() {
        open("ProjectSelectionView")
        mouseClick(findChild(view, "inboxEntry"))
        mouseClick(findChild(view, "projectsHeader"))
        mouseClick(rowTitled("Garden"))
        mouseClick(rowTitled("Taxes"))
        mouseClick(rowTitled("Taxes"))
        compare(editionCalls.take(), ["moveToProject(GLOBAL INBOX)", "moveToProject(P-GARDEN)",
                                      "moveToProject(P-TAXES)", "moveToProject(P-TAXES)"])
    }
}
