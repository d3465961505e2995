import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The scrollable view: what is declared inside it scrolls inside its clip,
// and its two bars show only while it moves and only where the content
// does not fit, unless told to show always.
TestCase {
    id: testCase

    property var stage: null

    function makeView(properties) {
        var view = createTemporaryObject(viewComponent, stage.contentItem, properties || {})
        verify(view)
        return view
    }

    function flickable(view) {
        return findChild(view, "scrollable")
    }

    function bar(view, name) {
        return findChild(view, name)
    }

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

    function test_contentScrollsInsideTheClip() {
        var view = makeView()
        var content = findChild(view, "scrollableContents")
        var sheet = findChild(view, "sheet")
        compare(sheet.parent, content)
        compare(view.clip, true)
        compare([content.width, content.height], [400, 300])
        // A drag up and left moves the sheet under the view.
        mousePress(view, 150, 80)
        for (var step = 1; step <= 10; ++step)
            mouseMove(view, 150 - 10 * step, 80 - 6 * step, 10, Qt.LeftButton)
        mouseRelease(view, 50, 20)
        tryVerify(function() { return flickable(view).contentY > 0 && flickable(view).contentX > 0 })
        var shown = sheet.mapToItem(view, 0, 0)
        verify(shown.x < 0 && shown.y < 0)
    }

    function test_barsShowOnlyWhileMoving() {
        var view = makeView()
        var vertical = bar(view, "verticalScrollBar")
        var horizontal = bar(view, "horizontalScrollBar")
        compare(vertical.opacity, 0)
        compare(horizontal.opacity, 0)
        compare([vertical.parent, horizontal.parent], [view, view])
        flickable(view).flick(-1500, -1500)
        verify(view.moving && view.flicking)
        tryCompare(vertical, "opacity", 0.5)
        tryCompare(horizontal, "opacity", 0.5)
        tryCompare(view, "moving", false, 5000)
        tryCompare(vertical, "opacity", 0)
        tryCompare(horizontal, "opacity", 0)
    }

    // The content as high as the view: its vertical bar would cover the
    // whole edge, so it stays hidden while the view moves sideways.
    function test_barOfAFittingDirectionStaysHidden() {
        var view = makeView({contentHeight: 200})
        var vertical = bar(view, "verticalScrollBar")
        var horizontal = bar(view, "horizontalScrollBar")
        flickable(view).flick(-1500, 0)
        verify(view.movingHorizontally)
        tryCompare(horizontal, "opacity", 0.5)
        compare(vertical.opacity, 0)
        wait(250)
        compare(vertical.opacity, 0)
        flickable(view).cancelFlick()
    }

    function test_barsAlwaysShownWhenAsked() {
        var view = makeView({contentHeight: 200, hideScrollBarsWhenStopped: false})
        var vertical = bar(view, "verticalScrollBar")
        tryCompare(vertical, "opacity", 0.5)
        tryCompare(bar(view, "horizontalScrollBar"), "opacity", 0.5)
        // Over the whole edge: the content fits.
        compare(vertical.height, 200)
    }

    function test_barWidthReachesBoth() {
        var view = makeView()
        view.scrollbarWidth = 11
        compare(bar(view, "verticalScrollBar").width, 11)
        compare(bar(view, "horizontalScrollBar").height, 11)
        compare(bar(view, "verticalScrollBar").x, 300 - 11)
    }

    name: "Scrollable"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 300
            visible: true
        }
    }

    Component {
        id: viewComponent

        Scrollable {
            width: 300
            height: 200
            contentWidth: 400
            contentHeight: 300

            Rectangle {
                objectName: "sheet"
                width: 400
                height: 300
                color: "#ddeeff"
            }
        }
    }
}
