import QtQuick 2.7
import QtTest 1.2

// The about pages and the gesture tutorial: their buttons, dots and swipes,
// their texts, and the web button's address from the settings.
TestCase {
    id: testCase

    property var panel: null
    property int closes: 0

    function openPanel(file, scale) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/" + file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        panel = component.createObject(host, {"pixelScaleFactor": scale || 1})
        panel.closeRequested.connect(function() { ++closes })
        waitForRendering(panel)
    }

    function part(name) {
        return findChild(panel, name)
    }

    function click(name) {
        var item = part(name)
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function swipe(dx, dy) {
        var area = part("mouseArea")
        var x = 60
        var y = 200
        mousePress(area, x, y)
        mouseMove(area, x + dx / 2, y + dy / 2)
        mouseRelease(area, x + dx, y + dy)
    }

    function buttons() {
        return [part("prevButton").visible, part("nextButton").visible, part("doneButton").visible]
    }

    function text(name) {
        return part(name).text
    }

    function init() {
        closes = 0
        editionCalls.take()
    }

    function cleanup() {
        if (panel)
            panel.destroy()
        panel = null
        testHost.setPlatformName("windows")
        wait(0)
        openedUrls.take()
        compare(testHost.takeWarnings(), [])
    }

    name: "PagedPanels"
    width: 320
    height: 358
    visible: true
    when: windowShown

    Item {
        id: host

        anchors.fill: parent
    }

    function test_firstAndLastPages_data() {
        return [{tag: "about", file: "AboutThisApp", pages: 2}, {tag: "tutorial", file: "HowItWorks", pages: 7}]
    }

    function test_firstAndLastPages(data) {
        openPanel(data.file)
        compare(buttons(), [false, true, false])
        panel.goBack()
        compare(panel.currentPage, 1)
        swipe(80, 0)
        compare(panel.currentPage, 1)
        click("nextButton")
        compare(panel.currentPage, 2)
        click("prevButton")
        compare(panel.currentPage, 1)
        panel.currentPage = data.pages
        compare(buttons(), [true, false, true])
        compare(part("doneButton").color, "#b83c3c")
        panel.goNext()
        compare(panel.currentPage, data.pages)
        swipe(-80, 0)
        compare(panel.currentPage, data.pages)
        compare(closes, 0)
        click("doneButton")
        compare(closes, 1)
        compare(panel.currentPage, data.pages)
        // The arrow keys turn nothing.
        panel.currentPage = 1
        panel.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(panel.currentPage, 1)
    }

    function test_swipes_data() {
        return [
            {tag: "no travel", dx: 0, dy: 0, page: 2},
            {tag: "1 px left", dx: -1, dy: 0, page: 3},
            {tag: "1 px right", dx: 1, dy: 0, page: 1},
            {tag: "equal travel", dx: -40, dy: 40, page: 2},
            {tag: "vertical", dx: -10, dy: -60, page: 2},
            {tag: "mostly left", dx: -60, dy: 59, page: 3}
        ]
    }

    function test_swipes(data) {
        openPanel("HowItWorks")
        panel.currentPage = 2
        swipe(data.dx, data.dy)
        compare(panel.currentPage, data.page)
    }

    function test_dots() {
        openPanel("HowItWorks")
        click("pageDot4")
        compare(panel.currentPage, 4)
        for (var i = 1; i <= 7; ++i)
            compare(part("pageDot" + i).color, i === 4 ? "#4d9adf" : "#d8d8d8")
        click("pageDot4")
        compare(panel.currentPage, 4)
        // A page outside the dots highlights none and offers Next alone.
        panel.currentPage = 0
        compare(buttons(), [false, true, false])
        compare(text("title"), "")
        compare(part("picture").source.toString(), "")
        click("nextButton")
        compare(panel.currentPage, 1)
        panel.currentPage = 9
        compare(buttons(), [true, false, false])
        click("prevButton")
        compare(panel.currentPage, 8)
    }

    function test_tutorialSets_data() {
        return [
            {tag: "windows", platform: "windows", text: "Double-click the background to create a new task.",
             picture: "intro/desktop-doubletap.png"},
            {tag: "osx", platform: "osx", text: "Double-click the background to create a new task.",
             picture: "intro/desktop-doubletap.png"},
            {tag: "android", platform: "android", text: "Pinch or double-tap the background to create a new task.",
             picture: "intro/pinch.png"},
            {tag: "ios", platform: "ios", text: "Pinch or double-tap the background to create a new task.",
             picture: "intro/pinch.png"}
        ]
    }

    function test_tutorialSets(data) {
        testHost.setPlatformName(data.platform)
        openPanel("HowItWorks")
        panel.currentPage = 2
        compare(text("title"), "Create Task")
        compare(text("pageText"), data.text)
        compare(panel.imagePathForPage(2), data.picture)
        var picture = part("picture")
        verify(picture.source.toString().indexOf("/Zan/Zanwick/Container/Inspectors/" + data.picture) >= 0)
        tryCompare(picture, "status", Image.Ready)
        compare(picture.sourceSize.width, 600)
        verify(!part("zanwickButton").visible)
        panel.currentPage = 7
        compare(text("title"), "More at Site.example")
        verify(text("pageText").indexOf("Find out at site.example") > 0)
        compare(panel.imagePathForPage(7), "")
        compare(panel.titleForPage("7"), undefined)
        compare(panel.textForPage(8), undefined)
    }

    function test_webButtonOpensItsSetting_data() {
        return [{tag: "about", file: "AboutThisApp", page: 1}, {tag: "tutorial", file: "HowItWorks", page: 7}]
    }

    function test_webButtonOpensItsSetting(data) {
        openPanel(data.file)
        panel.currentPage = data.page
        var button = part("zanwickButton")
        verify(button.visible)
        compare(button.text, "site.example")
        click("zanwickButton")
        compare(openedUrls.take(), ["https://www.site.example/"])
        compare(panel.currentPage, data.page)
    }

    function test_aboutTexts() {
        openPanel("AboutThisApp")
        compare(text("title"), "Zanwick 9.8.7")
        compare(text("body"), "Work faster - use gestures to create or edit your tasks.")
        panel.currentPage = 2
        compare(text("title"), "Device Details")
        verify(!part("zanwickButton").visible)
        var lines = text("body").split("\n")
        compare(lines.length, 7)
        compare(lines[6], "")
        var labels = ["Screen: ", "Density: ", "Orientation: ", "Size: ", "Available: ", "Scale Factor: "]
        for (var i = 0; i < labels.length; ++i)
            compare(lines[i].indexOf(labels[i]), 0, lines[i])
        verify(/^Orientation: \d+\(\d+\)$/.test(lines[2]), lines[2])
        verify(/^Size: \d+ x \d+$/.test(lines[3]), lines[3])
        compare(lines[5], "Scale Factor: 1")
        panel.currentPage = 3
        compare(text("title"), "")
        compare(text("body"), "")
        compare(editionCalls.take(), [])
    }

    function test_scaleTwoDoubles_data() {
        return [{tag: "about", file: "AboutThisApp"}, {tag: "tutorial", file: "HowItWorks"}]
    }

    function test_scaleTwoDoubles(data) {
        openPanel(data.file, 2)
        panel.currentPage = 2
        compare(part("prevButton").width, 160)
        compare(part("prevButton").height, 64)
        compare(part("prevButton").radius, 6)
        compare(part("title").font.pixelSize, 48)
        compare(part("pageDot1").width, 20)
        compare(part("content").x, 24)
    }
}
