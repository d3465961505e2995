import QtQuick 2.7
import QtQuick.Controls 1.4
import "../../Shell"

// The scrollable surface of the edition's task map: its background, a
// document that scrolls vertically, two-finger gestures and keyboard
// commands, each passed by name to the controller. It holds no task data:
// the controller places the task nodes into "mapContainer" from outside,
// only those of the rows on show.
Item {
    id: mapLayoutItem

    property bool acceptDrop: true
    property real pixelScaleFactor: 1
    property alias color: mapBackground.color
    readonly property Item horizontalScrollBar: mapScrollView.__horizontalScrollBar
    readonly property Item verticalScrollBar: mapScrollView.__verticalScrollBar
    readonly property bool scrollBarIsTransient: mapScrollView.scrollBarIsTransient
    // Kept for the host; the container uses none of them.
    property int doubleClickInterval: 400
    property real lastClickTimer: 0
    property int lastPressX: 0
    property int lastPressY: 0
    property bool ignoreNextClicked: false

    signal scrollAreaChanged()

    objectName: "mapLayoutItem"

    // The keyboard given to the container (a sheet or a panel closing)
    // goes on to the nodes' container, below the map's own keys.
    onActiveFocusChanged: {
        if (activeFocus)
            mapContainer.forceActiveFocus()
    }

    Rectangle {
        id: mapBackground

        property int backgroundStyle: 0
        property string backgroundImage: ""
        property bool backgroundRepeat: true

        objectName: "mapBackground"
        anchors.fill: mapLayoutItem
        color: "#f0303030"

        Image {
            id: mapDocumentBackgroundImage

            anchors.fill: mapBackground
            visible: mapBackground.backgroundStyle === 2
            source: visible ? mapBackground.backgroundImage : ""
            fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
            clip: true
        }

        // Classifies a finished two-finger gesture; it moves nothing itself.
        PinchArea {
            id: pinchArea_

            anchors.fill: mapBackground

            onPinchStarted: log_.trace("PinchArea onPinchStarted")
            onPinchUpdated: log_.trace("PinchArea onPinchUpdated")
            onPinchFinished: {
                log_.trace("PinchArea onPinchFinished", pinch.scale, " angle:", pinch.angle)
                var angle = Math.abs(pinch.angle)
                if (angle > 45 && angle < 135) {
                    if (pinch.scale > 1.8) {
                        var lower = pinch.startPoint2.y > pinch.startPoint1.y ? pinch.startPoint2 : pinch.startPoint1
                        QtHandler.addPinchAction(lower.x, lower.y)
                    } else if (pinch.scale < 0.8) {
                        QtHandler.deselectAll()
                    }
                } else if (pinch.scale > 1) {
                    QtHandler.flagOrAddPinchAction(pinch.startCenter.x, pinch.startCenter.y, pinch.scale > 2.5 ? 3 : 1)
                } else if (pinch.scale < 0.8) {
                    QtHandler.completePinchAction(pinch.startCenter.x, pinch.startCenter.y)
                }
            }

            MouseArea {
                id: mapBackgroundMouseArea

                anchors.fill: pinchArea_
                acceptedButtons: Qt.AllButtons
                onPressed: log_.trace("MouseArea mapBackgroundMouseArea pressed")
                onReleased: log_.trace("MouseArea mapBackgroundMouseArea released")
                onClicked: log_.trace("MouseArea mapBackgroundMouseArea clicked")
                onDoubleClicked: log_.trace("MouseArea mapBackgroundMouseArea doubleClicked")
            }

            ScrollView {
                id: mapScrollView

                property int viewportWidth: viewport.width
                property int viewportHeight: viewport.height
                property bool scrollBarIsTransient: __horizontalScrollBar.isTransient

                signal scrollViewMoved()

                function mapX() {
                    return flickableItem.contentX
                }

                function mapY() {
                    return flickableItem.contentY
                }

                function mapWidth() {
                    return flickableItem.contentWidth
                }

                function mapHeight() {
                    return flickableItem.contentHeight
                }

                function mapSetX(offsetX) {
                    flickableItem.contentX = offsetX
                }

                function mapSetY(offsetY) {
                    flickableItem.contentY = offsetY
                }

                // The origin of the task nodes' container in the part on show:
                // the negated scroll position.
                function mapItemX(itemx) {
                    return mapFromItem(mapContainer, x, y).x
                }

                function mapItemY(itemx) {
                    return mapFromItem(mapContainer, x, y).y
                }

                objectName: "mapScrollView"
                anchors.fill: pinchArea_
                focus: false
                activeFocusOnTab: false
                flickableItem.pixelAligned: true

                onViewportWidthChanged: mapLayoutItem.scrollAreaChanged()

                Rectangle {
                    id: mapDocument

                    objectName: "mapDocument"
                    x: 0
                    y: 0
                    width: mapContainer.width
                    height: mapContainer.height
                    color: "transparent"
                    focus: false
                    Keys.enabled: true

                    Keys.onUpPressed: QtHandler.keysUpPressed()
                    Keys.onLeftPressed: QtHandler.keysUpPressed()
                    Keys.onDownPressed: QtHandler.keysDownPressed()
                    Keys.onRightPressed: QtHandler.keysDownPressed()
                    Keys.onDeletePressed: QtHandler.keysDeletePressed()
                    Keys.onEnterPressed: {
                        log_.trace("QML::Keys -> ENTER KEY PRESS mapDocument")
                        QtHandler.keysEditPressed()
                    }
                    Keys.onReturnPressed: {
                        log_.trace("QML::Keys -> RETURN KEY PRESS mapDocument")
                        QtHandler.keysEditPressed()
                    }
                    Keys.onEscapePressed: {
                        log_.trace("QML::Keys -> ESC KEY PRESS mapDocument")
                        QtHandler.keysEscapePressed()
                    }
                    // Any modifier (the keypad's too) leaves the key to the host.
                    Keys.onPressed: {
                        log_.trace("QML::Keys -> KEY PRESS mapDocument")
                        log_.trace("QML:: event.modifiers: ", event.modifiers)
                        log_.trace("QML:: event.key: ", event.key)
                        if (event.modifiers !== Qt.NoModifier)
                            return
                        switch (event.key) {
                        case Qt.Key_X:
                            event.accepted = true
                            break
                        case Qt.Key_Space:
                            QtHandler.keysToggleQuickLook()
                            event.accepted = true
                            break
                        case Qt.Key_Plus:
                            QtHandler.keysExpandPressed()
                            event.accepted = true
                            break
                        case Qt.Key_Minus:
                            QtHandler.keysCollapsePressed()
                            event.accepted = true
                            break
                        }
                    }

                    Item {
                        id: mapContainer

                        function setFocus() {
                            mapContainer.forceActiveFocus()
                        }

                        function disableDropMode() {
                            log_.trace("QML::MapContainer::disableDropMode")
                            mapLayoutItem.acceptDrop = false
                        }

                        objectName: "mapContainer"
                        x: 0
                        y: 0
                        width: 800
                        height: 800
                        smooth: false
                        antialiasing: false
                        focus: true

                        MouseArea {
                            id: mapMouseArea

                            anchors.fill: mapContainer
                            acceptedButtons: Qt.AllButtons
                            hoverEnabled: true
                            enabled: true
                            onPressed: log_.trace("QML::MapContainer::mapMouseArea onPressed")
                            onReleased: log_.trace("QML::MapContainer::mapMouseArea onReleased")
                            Keys.onReturnPressed: log_.trace("QML::Keys -> KEY PRESS mapMouseArea")
                        }
                    }
                }
            }
        }
    }

    // The map scrolls only vertically: a positive horizontal position is
    // put back at once; the overshoot past the left edge is the flickable's.
    Connections {
        target: mapScrollView.flickableItem

        function onContentXChanged() {
            if (mapScrollView.flickableItem.contentX > 0)
                mapScrollView.flickableItem.contentX = 0
        }

        function onContentYChanged() {
            mapScrollView.scrollViewMoved()
        }
    }

    EditionLog {
        id: log_
    }
}
