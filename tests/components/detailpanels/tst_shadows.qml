import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"
import "qrc:/QMLUI/imports/XAComponents"

// The top shadow strip at and around the width of its two ends, and the
// drop-shadow rectangle's shadow around it.
TestCase {
    id: testCase

    property var stage: null

    function geometry(item) {
        return [item.x, item.y, item.width, item.height]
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

    name: "Shadows"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 1100
            height: 200
            visible: true
        }
    }

    Component {
        id: topShadowComponent

        XATopShadow {
        }
    }

    Component {
        id: dropShadowComponent

        DropShadowRectangle {
            x: 20
            y: 30
            width: 100
            height: 50
        }
    }

    Component {
        id: gradientComponent

        Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: "#d9d9d9" }
        }
    }

    function test_topShadow_data() {
        return [
            {tag: "390: the ends meet", width: 390, middle: [195, 0, 0, 7], right: 195},
            {tag: "1000: the middle tiled", width: 1000, middle: [195, 0, 610, 7], right: 805},
            {tag: "300: the ends overlap", width: 300, middle: [195, 0, -90, 7], right: 105}
        ]
    }

    function test_topShadow(data) {
        var strip = createTemporaryObject(topShadowComponent, stage.contentItem, {"width": data.width})
        compare(strip.height, 7)
        var left = findChild(strip, "leftEnd")
        var middle = findChild(strip, "middle")
        var right = findChild(strip, "rightEnd")
        compare(geometry(left), [0, 0, 195, 7])
        compare(geometry(middle), data.middle)
        compare(geometry(right), [data.right, 0, 195, 7])
        compare(middle.fillMode, Image.TileHorizontally)
        for (var image of [left, middle, right])
            compare(image.status, Image.Ready, image.objectName)
        compare([left.sourceSize.width, left.sourceSize.height], [195, 7])
        compare([middle.sourceSize.width, middle.sourceSize.height], [10, 7])
        compare([right.sourceSize.width, right.sourceSize.height], [195, 7])
    }

    function test_dropShadowReachesFurtherRightAndDown() {
        var box = createTemporaryObject(dropShadowComponent, stage.contentItem)
        var shadow = findChild(box, "shadow")
        compare(geometry(shadow), [-6, -6, 114, 64])
        compare(shadow.status, Image.Ready)
        compare([shadow.border.left, shadow.border.top, shadow.border.right, shadow.border.bottom], [10, 10, 10, 10])
        var rectangle = findChild(box, "rectangle")
        compare(geometry(rectangle), [0, 0, 100, 50])
        compare(String(box.color), "#ffffff")
        compare(box.shadowType, 1)
        box.color = "#336699"
        compare(String(rectangle.color), "#336699")
    }

    function test_dropShadowTakesAGradient() {
        var gradient = createTemporaryObject(gradientComponent, testCase)
        var box = createTemporaryObject(dropShadowComponent, stage.contentItem, {"gradient": gradient})
        verify(findChild(box, "rectangle").gradient === gradient)
    }
}
