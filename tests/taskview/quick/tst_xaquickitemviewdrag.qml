import QtQuick 2.12
import QtTest 1.2
import com.zanderwick.XAQuickItemViewDrag 1.0
import com.zanderwick.XAQuickItemSwipeHandler 1.0

Item {
    id: root

    width: 400
    height: 200

    Component {
        id: dragComponent

        XAQuickItemViewDrag {
            id: dragItem_

            property var events: []

            function record(name) {
                var list = events
                list.push(name)
                events = list
            }

            width: 300
            height: 60
            label: "Task"
            mimeData: ({ "vellomarin/aiitems_id": "W1" })
            onClicked: record("clicked")
            onDoubleClicked: record("doubleClicked")
            onNeedsMimeDataForDrag: record("needsMimeDataForDrag")
            onDragStarted: record("dragStarted")
            onDragFinished: record("dragFinished")
            onLongPressDetected: record("longPressDetected")
        }
    }

    Component {
        id: swipeComponent

        XAQuickItemSwipeHandler {
            id: swipeItem_

            property var events: []

            function record(name) {
                var list = events
                list.push(name)
                events = list
            }

            width: 300
            height: 60
            onPressed: record("pressed")
            onClicked: record("clicked")
            onDoubleClicked: record("doubleClicked")
        }
    }

    TestCase {
        id: testCase_

        name: "XAQuickItemViewDrag"
        when: windowShown

        // An item shown a while before the test clicks it, as a user would.
        function settled(component) {
            var item = createTemporaryObject(component, root)
            verify(item !== null)
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            return item
        }

        function test_clickDoubleClickAndDrag() {
            var item = settled(dragComponent)
            mousePress(item, 20, 20)
            mouseRelease(item, 20, 20)
            compare(item.events, ["clicked"])
            mousePress(item, 20, 20)
            mouseRelease(item, 20, 20)
            compare(item.events, ["clicked", "doubleClicked"])
            mousePress(item, 20, 20)
            mouseMove(item, 20 + Qt.styleHints.startDragDistance + 5, 20, -1, Qt.LeftButton)
            compare(item.events, ["clicked", "doubleClicked", "needsMimeDataForDrag", "dragStarted",
                                  "dragFinished"])
            // After the drag no move starts another one until the next press.
            mouseMove(item, 150, 40, -1, Qt.LeftButton)
            compare(item.events.length, 5)
        }

        // A row made as it comes on show takes its first click as a click.
        function test_clickRightAfterCreationIsAClick() {
            var item = createTemporaryObject(dragComponent, root)
            mousePress(item, 20, 20)
            mouseRelease(item, 20, 20)
            compare(item.events, ["clicked"])
            mousePress(item, 20, 20)
            mouseRelease(item, 20, 20)
            compare(item.events, ["clicked", "doubleClicked"])
        }

        // An item given another task takes the next click as a click, in
        // the double-click interval of the last click on the task before.
        function test_forgottenClicksMakeNoDoubleClick_data() {
            return [{ tag: "drag", component: dragComponent }, { tag: "swipe", component: swipeComponent }]
        }

        function test_forgottenClicksMakeNoDoubleClick(data) {
            var item = settled(data.component)
            mouseClick(item, 20, 20)
            item.forgetClicks()
            mouseClick(item, 20, 20)
            compare(item.events.filter(function(e) { return e !== "pressed" }), ["clicked", "clicked"])
            mouseClick(item, 20, 20)
            compare(item.events[item.events.length - 1], "doubleClicked")
        }

        function test_pressAtTheLeftEdgeNeverDrags() {
            var item = settled(dragComponent)
            mousePress(item, 0, 20)
            mouseMove(item, 100, 20, -1, Qt.LeftButton)
            compare(item.events.indexOf("dragStarted"), -1)
        }

        function test_noDragWhileSwipingOrDisabled() {
            var item = settled(dragComponent)
            item.dragEnabled = false
            mousePress(item, 20, 20)
            mouseMove(item, 120, 20, -1, Qt.LeftButton)
            mouseRelease(item, 120, 20)
            item.dragEnabled = true
            item.inSwipeAction = true
            mousePress(item, 20, 20)
            mouseMove(item, 120, 20, -1, Qt.LeftButton)
            mouseRelease(item, 120, 20)
            compare(item.events, ["clicked"])
        }

        function test_longPressNeedsAStillPointer() {
            var item = settled(dragComponent)
            mousePress(item, 20, 20)
            mouseMove(item, 21, 20, -1, Qt.LeftButton)
            wait(Qt.styleHints.startDragTime + 100)
            compare(item.events.indexOf("longPressDetected"), -1)
            mouseRelease(item, 21, 20)
            mousePress(item, 20, 20)
            tryVerify(function() { return item.events.length === 2 }, Qt.styleHints.startDragTime + 2000)
            compare(item.events[1], "longPressDetected")
            mouseRelease(item, 20, 20)
        }

        function test_settingTheSameValueSignalsNothing() {
            var item = settled(dragComponent)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", root)
            spy.target = item
            spy.signalName = "labelChanged"
            item.label = "Task"
            compare(spy.count, 0)
            item.label = "Other"
            compare(spy.count, 1)
        }

        function test_swipeHandlerClicksWithoutDragging() {
            var item = settled(swipeComponent)
            mousePress(item, 20, 20)
            mouseMove(item, 150, 20, -1, Qt.LeftButton)
            mouseRelease(item, 150, 20)
            mousePress(item, 20, 20)
            mouseRelease(item, 20, 20)
            compare(item.events, ["pressed", "clicked", "pressed", "doubleClicked"])
        }
    }
}
