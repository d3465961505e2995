import QtQuick 2.7

// A scroll bar beside a flickable text area (scrollArea), vertical unless
// told otherwise. The sled shows the visible part of the content; dragging
// it scrolls, and a click before or after it scrolls by one view. Without a
// scroll area the bar has no extent and does nothing.
Item {
    id: container

    property var scrollArea: null
    property var orientation: Qt.Vertical
    readonly property bool vertical_: orientation === Qt.Vertical
    property real pixelValue: !scrollArea ? 0
                              : vertical_ ? scrollArea.contentHeight / height : scrollArea.contentWidth / width

    // The sled's offset from the start of the track, never below 2.
    function position() {
        if (!scrollArea)
            return 0
        var p = vertical_ ? scrollArea.visibleArea.yPosition * height : scrollArea.visibleArea.xPosition * width
        return p > 2 ? p : 2
    }

    // The sled's length: the visible share of the track, kept 3 clear of
    // its end once the sled has left the start.
    function size() {
        if (!scrollArea)
            return 0
        var nh = vertical_ ? scrollArea.visibleArea.heightRatio * height : scrollArea.visibleArea.widthRatio * width
        var ny = vertical_ ? scrollArea.visibleArea.yPosition * height : scrollArea.visibleArea.xPosition * width
        if (ny > 3) {
            var t = Math.ceil((vertical_ ? height : width) - 3 - ny)
            return nh > t ? t : nh
        }
        return nh + ny
    }

    // The sled follows the scroll area through its bindings.
    function updateSizing() {
    }

    function pageBack_() {
        if (!scrollArea)
            return
        if (vertical_)
            scrollArea.contentY = Math.max(0, scrollArea.contentY - scrollArea.height)
        else
            scrollArea.contentX = Math.max(0, scrollArea.contentX - scrollArea.width)
    }

    // Along the bar only, and never past the last view.
    function pageForward_() {
        if (!scrollArea)
            return
        if (vertical_) {
            var lastY = Math.max(0, scrollArea.contentHeight - scrollArea.height)
            scrollArea.contentY = Math.max(0, Math.min(scrollArea.contentY + scrollArea.height, lastY))
        } else {
            var lastX = Math.max(0, scrollArea.contentWidth - scrollArea.width)
            scrollArea.contentX = Math.max(0, Math.min(scrollArea.contentX + scrollArea.width, lastX))
        }
    }

    opacity: 0
    states: State {
        name: "visible"
        when: true

        PropertyChanges {
            target: container
            opacity: 1
        }
    }
    transitions: Transition {
        from: "visible"
        to: ""

        NumberAnimation {
            properties: "opacity"
            duration: 600
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        opacity: 0.5
    }

    MouseArea {
        id: upMouseArea

        objectName: "upMouseArea"
        x: 0
        y: 0
        width: container.vertical_ ? container.width : container.position()
        height: container.vertical_ ? container.position() : container.height

        onClicked: container.pageBack_()
    }

    BorderImage {
        id: sled

        objectName: "sled"
        x: container.vertical_ ? 2 : container.position()
        y: container.vertical_ ? container.position() : 2
        width: container.vertical_ ? container.width - 4 : container.size()
        height: container.vertical_ ? container.size() : container.height - 6
        source: "pics/scrollbar.png"
        border.left: 1
        border.top: 1
        border.right: 1
        border.bottom: 1
        opacity: 1
    }

    Item {
        id: blindspot

        objectName: "blindspot"
        x: sled.x
        y: sled.y
        width: sled.width
        height: sled.height

        // A drag moves only this item; the sled follows the content.
        onYChanged: {
            if (mouseArea.drag.active && container.orientation === Qt.Vertical && container.scrollArea)
                container.scrollArea.contentY = Math.round(container.pixelValue * y)
        }
        onXChanged: {
            if (mouseArea.drag.active && container.orientation === Qt.Horizontal && container.scrollArea)
                container.scrollArea.contentX = Math.round(container.pixelValue * x)
        }

        MouseArea {
            id: mouseArea

            objectName: "mouseArea"
            anchors.fill: parent
            drag.target: blindspot
            drag.axis: container.vertical_ ? Drag.YAxis : Drag.XAxis
            drag.minimumY: 0
            drag.maximumY: container.vertical_ ? container.height - sled.height : 0
            drag.minimumX: 0
            drag.maximumX: container.vertical_ ? 0 : container.width - sled.width
        }
    }

    MouseArea {
        id: downMouseArea

        objectName: "downMouseArea"
        x: container.vertical_ ? 0 : container.position() + container.size()
        y: container.vertical_ ? container.position() + container.size() : 0
        width: container.vertical_ ? container.width : container.width - (container.position() + container.size())
        height: container.vertical_ ? container.height - (container.position() + container.size()) : container.height

        onClicked: container.pageForward_()
    }
}
