import QtQuick 2.7
import QtQuick.Controls 1.4
import "Platform.js" as Platform

// The scrollable task document: the scroll view the task view controller
// moves, the document that takes the keys, and the container the controller
// places the task nodes in, with its drop area.
ScrollView {
    id: mapScrollView

    property string platformName: ""
    property real pixelScaleFactor: 1
    // Whether drops are taken; the map container switches it for read-only lists.
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    // The document's top in the container's content area.
    property int topInset: 0
    // Keyboard shortcuts by key code: [controller, command]; with Shift, and without.
    property var shiftShortcuts: ({})
    property var shortcuts: ({})
    // The container of the task nodes, in whose coordinates presses are handled.
    property alias documentContainer: mapContainer
    property int viewportWidth: viewport.width
    property int viewportHeight: viewport.height
    property int verticalScrollbarOffset: mapScrollView.__scroller.verticalScrollbarOffset
    property bool verticalScrollbarVisible: mapScrollView.__verticalScrollBar.visible
    property int __currentFlickableType: 0
    property bool __readjustingSize: false

    signal scrollViewMoved()
    // The viewport changed size; the container tells the controller.
    signal adjustMapWidthRequested()
    signal adjustMapHeightRequested()

    function mapX() {
        log_.trace("mapScrollView mapX")
        return flickableItem.contentX
    }

    function mapY() {
        log_.trace("mapScrollView mapY")
        return flickableItem.contentY
    }

    function mapWidth() {
        log_.trace("mapScrollView mapWidth")
        return flickableItem.contentWidth
    }

    function mapHeight() {
        log_.trace("mapScrollView mapHeight")
        return flickableItem.contentHeight
    }

    function mapSetX(offsetX) {
        log_.trace("mapScrollView mapSetX", offsetX)
        flickableItem.contentX = offsetX
    }

    function mapSetY(offsetY) {
        log_.trace("mapScrollView mapSetY", offsetY)
        flickableItem.contentY = offsetY
    }

    function mapRefresh() {
        log_.trace("mapScrollView mapRefresh")
        mapDocument.update()
    }

    function setupFlickableForList() {
        log_.trace("mapScrollView setupFlickableForList")
        if (Platform.isDesktop(platformName))
            flickableItem.boundsBehavior = Flickable.StopAtBounds
        else if (Platform.isTouch(platformName))
            flickableItem.boundsBehavior = Flickable.DragAndOvershootBounds
        flickableItem.flickableDirection = Flickable.VerticalFlick
        horizontalScrollBarPolicy = Qt.ScrollBarAlwaysOff
        flickableItem.contentX = 0
        __currentFlickableType = 0
    }

    function setupFlickableForMap() {
        log_.trace("mapScrollView setupFlickableForMap")
        flickableItem.flickableDirection = Flickable.AutoFlickDirection
        horizontalScrollBarPolicy = Qt.ScrollBarAsNeeded
        __currentFlickableType = 1
    }

    function setupFlickableForDashboard() {
        log_.trace("mapScrollView setupFlickableForDashboard")
        flickableItem.flickableDirection = Flickable.VerticalFlick
        horizontalScrollBarPolicy = Qt.ScrollBarAlwaysOff
        flickableItem.contentX = 0
        __currentFlickableType = 2
    }

    function lockFlickable() {
        log_.trace("mapScrollView lockFlickable")
        flickableItem.interactive = false
    }

    function unlockFlickable() {
        log_.trace("mapScrollView unlockFlickable")
        flickableItem.interactive = true
    }

    // Pixel-delta wheel scrolling, kept inside the document.
    function wheelScroll_(wheel) {
        log_.trace("mapScrollView wheel", wheel.pixelDelta.x, wheel.pixelDelta.y)
        var flick = flickableItem
        if (wheel.pixelDelta.x !== 0) {
            if (__currentFlickableType == 1) {
                var newX = flick.contentX - wheel.pixelDelta.x
                if (newX > flick.contentWidth - viewportWidth)
                    newX = flick.contentWidth - viewportWidth
                if (newX < 0)
                    newX = 0
                flick.contentX = newX
            }
            wheel.accepted = true
        }
        if (wheel.pixelDelta.y !== 0) {
            var newY = flick.contentY - wheel.pixelDelta.y
            if (newY > flick.contentHeight - viewportHeight)
                newY = flick.contentHeight - viewportHeight
            if (newY < 0)
                newY = 0
            flick.contentY = newY
            wheel.accepted = true
        }
    }

    function mapItemX(itemx) {
        return mapFromItem(mapContainer, x, y).x
    }

    function mapItemY(itemx) {
        return mapFromItem(mapContainer, x, y).y
    }

    focus: true
    Keys.enabled: true
    Keys.forwardTo: [mapDocument]

    onViewportWidthChanged: {
        log_.trace("mapScrollView onViewportWidthChanged", viewportWidth)
        if (__readjustingSize)
            return
        adjustMapWidthRequested()
    }
    onViewportHeightChanged: {
        log_.trace("mapScrollView onViewportHeightChanged", viewportHeight)
        if (__readjustingSize)
            return
        adjustMapHeightRequested()
    }
    onVerticalScrollbarOffsetChanged: {
        log_.trace("mapScrollView onVerticalScrollbarOffsetChanged", verticalScrollbarOffset)
        if (__currentFlickableType === 0)
            return
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }
    onVerticalScrollbarVisibleChanged: {
        log_.trace("mapScrollView onVerticalScrollbarVisibleChanged", verticalScrollbarVisible)
        if (__currentFlickableType === 0)
            return
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }
    onWidthChanged: log_.trace("mapScrollView width", width)
    onHeightChanged: log_.trace("mapScrollView height", height)

    Flickable {
        anchors.fill: parent
        contentWidth: mapDocument.width
        contentHeight: mapDocument.height
        pixelAligned: true
        rebound: Transition {
            NumberAnimation {
                properties: "x,y"
                duration: 1000
                easing.type: Easing.OutBounce
            }
        }

        onContentXChanged: {
            log_.trace("mapScrollView contentX", contentX)
            if (mapScrollView.__currentFlickableType === 2)
                contentX = 0
            if (contentX === 0)
                log_.trace("mapScrollView contentX at the left edge")
            mapScrollView.scrollViewMoved()
        }
        onContentYChanged: {
            log_.trace("mapScrollView contentY", contentY)
            mapScrollView.scrollViewMoved()
        }
        onWidthChanged: log_.trace("mapScrollView flickable width", width)
        onHeightChanged: log_.trace("mapScrollView flickable height", height)

        MapExtContainerLog {
            id: log_
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            visible: Platform.isMac(mapScrollView.platformName)
            onWheel: mapScrollView.wheelScroll_(wheel)
        }

        Rectangle {
            id: mapDocument

            function controller_(name) {
                if (name === "task")
                    return QtHandler
                return typeof QtApplicationHandler !== "undefined" ? QtApplicationHandler : null
            }

            // Runs the shortcut of the key in the table; false when there is none.
            function runShortcut_(table, key) {
                var shortcut = table[key]
                if (!shortcut)
                    return false
                var controller = controller_(shortcut[0])
                if (controller)
                    controller[shortcut[1]]()
                return true
            }

            function arrowKey_(command, event) {
                if (QtHandler)
                    QtHandler[command]((event.modifiers & Qt.ShiftModifier) !== 0,
                                       (event.modifiers & Qt.AltModifier) !== 0)
                event.accepted = true
            }

            function taskCommand_(command, event) {
                if (QtHandler)
                    QtHandler[command]()
                event.accepted = true
            }

            objectName: "mapDocument"
            x: 0
            y: 0
            width: mapContainer.width + 22 * mapScrollView.pixelScaleFactor
            height: mapContainer.height + 22 * mapScrollView.pixelScaleFactor
            color: "transparent"
            focus: true
            Keys.enabled: true
            Keys.onUpPressed: arrowKey_("keysUpPressed", event)
            Keys.onLeftPressed: arrowKey_("keysUpPressed", event)
            Keys.onDownPressed: arrowKey_("keysDownPressed", event)
            Keys.onRightPressed: arrowKey_("keysDownPressed", event)
            Keys.onEnterPressed: {
                log_.trace("mapDocument enter pressed")
                taskCommand_("keysEditPressed", event)
            }
            Keys.onReturnPressed: {
                log_.trace("mapDocument return pressed")
                taskCommand_("keysEditPressed", event)
            }
            Keys.onDeletePressed: taskCommand_("keysDeletePressed", event)
            Keys.onEscapePressed: taskCommand_("keysEscapePressed", event)
            Keys.onPressed: {
                log_.trace("mapDocument key pressed", event.modifiers, event.key)
                var modifiers = event.modifiers
                // F2 renames the selected task, as on the desktop.
                if (event.key === Qt.Key_F2 && modifiers === Qt.NoModifier) {
                    taskCommand_("keysEditPressed", event)
                    return
                }
                if (modifiers !== Qt.NoModifier && (modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                    if (modifiers & Qt.ShiftModifier) {
                        runShortcut_(mapScrollView.shiftShortcuts, event.key)
                        event.accepted = true
                        return
                    }
                    // A shortcut is not also typed as a regular key.
                    if (runShortcut_(mapScrollView.shortcuts, event.key)) {
                        event.accepted = true
                        return
                    }
                }
                if (event.accepted)
                    return
                if (QtHandler)
                    QtHandler.regularKeyPressed(event.text)
                event.accepted = true
            }

            onWidthChanged: log_.trace("mapDocument width", width)
            onHeightChanged: log_.trace("mapDocument height", height)

            Item {
                id: mapContainer

                property bool swipeActionOngoing_: false

                function setFocus() {
                    mapContainer.forceActiveFocus()
                }

                function disableDropMode() {
                    log_.trace("QML::MapExtContainer::disableDropMode")
                    mapScrollView.acceptDrop = false
                }

                function enableDropMode() {
                    log_.trace("QML::MapExtContainer::enableDropMode")
                    mapScrollView.acceptDrop = true
                }

                // A press on empty document space at (x, y) in container coordinates.
                function handlePress_(button, x, y) {
                    log_.trace("MapExtContainer press on the document", x, y)
                    if (!QtHandler)
                        return
                    QtHandler.closeAllPickers()
                    QtHandler.deselectAll()
                    if (button == Qt.RightButton)
                        QtHandler.showContextMenu(x, y, 0, 0)
                    QtHandler.setFocus()
                }

                objectName: "mapContainer"
                width: 800
                height: 800
                focus: true
                smooth: false
                antialiasing: false

                onWidthChanged: log_.trace("mapContainer width", width)
                onHeightChanged: log_.trace("mapContainer height", height)

                MapExtDropArea {
                    id: mapDropArea

                    anchors.fill: parent
                    visible: mapScrollView.isValidDropTarget && mapScrollView.acceptDrop
                    pixelScaleFactor: mapScrollView.pixelScaleFactor
                    acceptDrop: mapScrollView.acceptDrop
                    scrollView: mapScrollView
                }

                MouseArea {
                    id: mapMouseArea

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    enabled: true
                    Keys.enabled: true
                    Keys.onReturnPressed: log_.trace("MapExtContainer mapMouseArea return pressed")
                    onPressed: {
                        mapContainer.handlePress_(mouse.button, mouse.x, mouse.y)
                        mouse.accepted = true
                    }
                    onClicked: mouse.accepted = true
                }
            }
        }
    }
}
