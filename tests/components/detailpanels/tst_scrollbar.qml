import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The component library's scroll indicator over a flickable filling its
// track: its place, length and round ends, and when it shows.
TestCase {
    id: testCase

    property var stage: null

    // A track of 200 x 300 holding a flickable over content twice its size.
    function makeBar(properties) {
        var track = createTemporaryObject(trackComponent, stage.contentItem)
        var props = properties || {}
        props.flickable = track.view
        var bar = barComponent.createObject(track, props)
        verify(bar)
        return bar
    }

    function geometry(item) {
        return [item.x, item.y, item.width, item.height, item.radius]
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

    name: "ScrollBar"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 300
            height: 400
            visible: true
        }
    }

    Component {
        id: trackComponent

        Item {
            property alias view: view

            width: 200
            height: 300

            Flickable {
                id: view

                anchors.fill: parent
                contentWidth: 400
                contentHeight: 600

                Rectangle {
                    width: 400
                    height: 600
                    color: "#eeeeee"
                }
            }
        }
    }

    Component {
        id: barComponent

        ScrollBar {
        }
    }

    function test_geometry_data() {
        return [
            {tag: "vertical", vertical: true, at: [0, 150], geometry: [193, 75, 7, 150, 3.5]},
            {tag: "horizontal", vertical: false, at: [100, 0], geometry: [50, 293, 100, 7, 3.5]},
            {tag: "vertical, wider", vertical: true, width: 12, at: [0, 0], geometry: [188, 0, 12, 150, 6]}
        ]
    }

    function test_geometry(data) {
        var props = {"vertical": data.vertical}
        if (data.width)
            props.scrollbarWidth = data.width
        var bar = makeBar(props)
        bar.flickable.contentX = data.at[0]
        bar.flickable.contentY = data.at[1]
        compare(geometry(bar), data.geometry)
        compare(String(bar.color), "#000000")
    }

    function test_restingBarIsHidden() {
        var bar = makeBar()
        compare(bar.sbOpacity(), 0)
        compare(bar.opacity, 0)
    }

    function test_shownWhileTheFlickableMoves() {
        var bar = makeBar()
        bar.flickable.flick(0, -2000)
        verify(bar.flickable.moving)
        compare(bar.sbOpacity(), 0.5)
        verify(bar.opacity < 0.5)
        tryCompare(bar, "opacity", 0.5, 1000)
        bar.flickable.cancelFlick()
        verify(!bar.flickable.moving)
        verify(bar.opacity > 0)
        tryCompare(bar, "opacity", 0, 1000)
    }

    function test_fittingContentNeverShows() {
        var bar = makeBar()
        bar.flickable.contentHeight = 300
        bar.flickable.contentWidth = 200
        bar.flickable.flick(0, -2000)
        compare(bar.sbOpacity(), 0)
        wait(50)
        compare(bar.opacity, 0)
        bar.flickable.cancelFlick()
    }

    function test_alwaysShownWhenNotHiding() {
        var bar = makeBar({"hideScrollBarsWhenStopped": false})
        compare(bar.sbOpacity(), 0.5)
        bar.flickable.contentHeight = 300
        compare(bar.height, 300)
        compare(bar.sbOpacity(), 0.5)
        compare(bar.opacity, 0.5)
    }

    function test_withoutAFlickable() {
        var track = createTemporaryObject(trackComponent, stage.contentItem)
        var bar = barComponent.createObject(track)
        compare(bar.height, 0)
        compare(bar.opacity, 0)
        var across = barComponent.createObject(track, {"vertical": false})
        compare(across.width, 0)
    }
}
