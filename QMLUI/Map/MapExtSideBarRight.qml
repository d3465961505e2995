import QtQuick 2.7
import "Platform.js" as Platform

// The right side bar with the task inspector, over its frosted glass: a
// caption strip while collapsed, the inspector or a message on the selection
// while expanded. The task view controller opens, closes and informs it by
// name; the container places this part over its content area and loads the
// inspector through it.
Item {
    id: rightSideBar

    property string platformName: ""
    property real pixelScaleFactor: 1
    property string hidpi: ""
    property bool runsOnTinyScreen: false
    property int layoutFontBaseSize: 13
    property int detailsInspectorWidth: 300
    // Where the bar sits in this part: below the bars, beside the calendar dock.
    property int barTopMargin: 0
    property int barRightMargin: 0
    property bool inspectorDarkUIStyle: false
    property color navBarColor: "#f6f6fa"
    property color navBarLabelColor: "black"
    property color inspectorExpandedBackgroundColor: "#f6f6fa"
    property color divisionLineColor: "#c8c7cc"
    property color frameLineColor: "#c8c7cc"
    property font frameLabelFont
    property font infoLabelFont
    property int fontRenderType: Text.QtRendering
    // The background the glass blurs, and whether and how much it blurs.
    property Item glassSource: null
    property bool glassEnabled: false
    property int glassRadius: 0
    // The document frame the inspector reports its position in.
    property Item documentFrame: null
    property alias inspectorLoader: sbrInspectorLoader_
    readonly property real barWidth: mapSideBarRight.width
    readonly property bool expanded: mapSideBarRight.state === "expanded"

    // The bar's width changed at the end of an animation.
    signal adjustMapWidthRequested()

    // Ahead of its first showing the inspector is built in steps between
    // frames, so that input never waits for the whole of it.
    function preloadInspector() {
        if (sbrInspectorLoader_.status !== Loader.Null)
            return
        sbrInspectorLoader_.asynchronous = true
        sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
    }

    // Shown, it is there at once: a build still under way completes now.
    function loadInspector() {
        sbrInspectorLoader_.asynchronous = false
        if (sbrInspectorLoader_.status !== Loader.Ready)
            sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
        sbrInspectorLoader_.visible = true
    }

    function unloadInspector() {
        sbrInspectorLoader_.visible = false
        sbrInspectorLoader_.sourceComponent = undefined
    }

    MapExtContainerLog {
        id: log_
    }

    MapExtFrostedGlass {
        anchors.top: parent.top
        anchors.topMargin: mapSideBarRight.anchors.topMargin
        anchors.right: parent.right
        anchors.rightMargin: mapSideBarRight.anchors.rightMargin
        width: mapSideBarRight.width
        height: mapSideBarRight.height
        sourceItem: rightSideBar.glassSource
        sourceRect: Qt.rect(sourceWidth - mapSideBarRight.width, mapSideBarRight.anchors.topMargin,
                            mapSideBarRight.width, mapSideBarRight.height)
        radius: rightSideBar.glassRadius
        blurVisible: rightSideBar.glassEnabled
    }

    Item {
        id: mapSideBarRight

        function setSelectionCount(count, readonly) {
            log_.trace("mapSideBarRight setSelectionCount", count, readonly)
            // A read-only view offers neither an inspector nor the add buttons.
            if (readonly) {
                noSelectionLabel.visible = true
                noSelectionLabel.text = qsTr("Project is read-only.")
                setButtonsVisible_(false)
                sbrInspectorLoader_.visible = false
            } else if (count === 0) {
                noSelectionLabel.visible = true
                setButtonsVisible_(false)
                noSelectionLabel.text = qsTr("No item selected.") + "<br>"
                        + (Platform.isTouch(rightSideBar.platformName) ? qsTr("Tap to hide.") : qsTr("Click to hide."))
                sbrInspectorLoader_.visible = false
            } else if (count === 1) {
                noSelectionLabel.visible = false
                setButtonsVisible_(true)
                if (QtHandler)
                    QtHandler.loadInspectorValues()
                sbrInspectorLoader_.visible = true
            } else if (count > 1) {
                noSelectionLabel.visible = true
                noSelectionLabel.text = qsTr("Multiple items selected.")
                setButtonsVisible_(false)
                sbrInspectorLoader_.visible = false
            }
        }

        function setButtonsVisible_(shown) {
            navBarAddSubtaskButton.visible = shown
            navBarDuplicateTaskButton.visible = shown
        }

        function finishAnimation() {
            sbrLabel.visible = true
            sbrNavigationBarLabel.visible = true
            sbrInspectorLoader_.visible = !noSelectionLabel.visible
        }

        function isSideBarRightVisible() {
            log_.trace("mapSideBarRight isSideBarRightVisible", state)
            return state === "expanded"
        }

        function initSideBar(visible) {
            log_.trace("mapSideBarRight initSideBar", visible)
            mapSideBarRightExpandTransition.enabled = false
            state = visible ? "expanded" : "collapsed"
            mapSideBarRightExpandTransition.enabled = true
            // Without the opening transition the content is shown here.
            if (state === "expanded")
                finishAnimation()
        }

        function showSideBarRight() {
            log_.trace("mapSideBarRight showSideBarRight")
            state = "expanded"
            reportState_()
        }

        function hideSideBarRight() {
            log_.trace("mapSideBarRight hideSideBarRight")
            state = "collapsed"
            reportState_()
        }

        // A toggle is not stored: the next rebuild brings back the state of
        // the last show or hide.
        function toggleSideBarRight() {
            log_.trace("mapSideBarRight toggleSideBarRight")
            state = state === "expanded" ? "collapsed" : "expanded"
            changeState_(false)
        }

        function reportState_() {
            changeState_(true)
        }

        function changeState_(stored) {
            if (QtHandler) {
                QtHandler.endEdit(true)
                if (stored)
                    QtHandler.inspectorStatusChanged(state === "expanded")
            }
            sbrCollapsedFrameHoverMarker.state = "normal"
        }

        objectName: "mapSideBarRight"
        state: "collapsed"
        anchors.top: parent.top
        anchors.topMargin: rightSideBar.barTopMargin
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: rightSideBar.barRightMargin
        width: 32 * rightSideBar.pixelScaleFactor
        visible: Platform.isDesktop(rightSideBar.platformName) ? true : (!rightSideBar.runsOnTinyScreen || state == "expanded")

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: log_.trace("mapSideBarRight pressed")
            onWheel: wheel.accepted = true
        }

        Rectangle {
            id: sbrCollapsedFrame

            objectName: "sbrCollapsedFrame"
            anchors.fill: parent
            color: rightSideBar.navBarColor
            visible: true

            Rectangle {
                id: sbrCollapsedFrameHoverMarker

                anchors.centerIn: parent
                width: sbrCollapsedFrameLabel.height
                height: sbrCollapsedFrameLabel.width + 16 * rightSideBar.pixelScaleFactor
                radius: 2
                color: "transparent"
                // The hover states change nothing visible.
                states: [
                    State { name: "normal" },
                    State { name: "highlighted" }
                ]
            }

            Text {
                id: sbrCollapsedFrameLabel

                anchors.centerIn: parent
                rotation: -90
                text: qsTr("Task Details Inspector")
                color: rightSideBar.navBarLabelColor
                font: rightSideBar.frameLabelFont
                smooth: false
                renderType: rightSideBar.fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: rightSideBar.divisionLineColor
            }

            MouseArea {
                id: sbrCollapsedMouseArea

                anchors.fill: parent
                hoverEnabled: true
                onEntered: sbrCollapsedFrameHoverMarker.state = "highlighted"
                onExited: sbrCollapsedFrameHoverMarker.state = "normal"
                onPressed: log_.trace("mapSideBarRight collapsed frame pressed")
                onClicked: {
                    log_.trace("mapSideBarRight collapsed frame clicked")
                    mapSideBarRight.showSideBarRight()
                }
            }
        }

        Item {
            id: sbrExpandedFrame

            objectName: "sbrExpandedFrame"
            anchors.fill: parent
            visible: false

            MapExtContainerOverlayBackground {
                id: sbrExpandedNavigationBar

                property bool displayedAsOverlay: rightSideBar.runsOnTinyScreen
                property int barButtonInset: Platform.isTouchOrWinRT(rightSideBar.platformName)
                                             ? 4 * rightSideBar.pixelScaleFactor : 2 * rightSideBar.pixelScaleFactor
                property int barButtonWidth: Platform.isTouchOrWinRT(rightSideBar.platformName)
                                             ? 42 * rightSideBar.pixelScaleFactor : 28 * rightSideBar.pixelScaleFactor

                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                height: (Platform.isTouch(rightSideBar.platformName) ? 38 : 32) * rightSideBar.pixelScaleFactor
                pixelScaleFactor: rightSideBar.pixelScaleFactor
                color: rightSideBar.inspectorExpandedBackgroundColor
                borderColor: rightSideBar.runsOnTinyScreen ? rightSideBar.divisionLineColor : "transparent"
                borderWidth: 1 * rightSideBar.pixelScaleFactor
                _topLeftRadius: !displayedAsOverlay ? 0
                                : Platform.isMac(rightSideBar.platformName) ? 3 * rightSideBar.pixelScaleFactor
                                : Platform.isIos(rightSideBar.platformName) ? 9 * rightSideBar.pixelScaleFactor : 0

                MouseArea {
                    anchors.fill: parent
                    onPressed: log_.trace("mapSideBarRight navigation bar pressed")
                    onClicked: mapSideBarRight.hideSideBarRight()
                }

                Item {
                    id: navBarAddSubtaskButton_

                    anchors.left: parent.left
                    anchors.leftMargin: sbrExpandedNavigationBar.barButtonInset
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: sbrExpandedNavigationBar.barButtonWidth
                    visible: sbrExpandedNavigationBar.width > 96 * rightSideBar.pixelScaleFactor

                    Image {
                        id: navBarAddSubtaskButton

                        anchors.left: parent.left
                        anchors.leftMargin: 8 * rightSideBar.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * rightSideBar.pixelScaleFactor
                        height: 20 * rightSideBar.pixelScaleFactor
                        opacity: 1
                        source: (rightSideBar.inspectorDarkUIStyle ? "qrc:/AX/ToolbarAdd2ButtonWhite20px"
                                                                    : "qrc:/AX/ToolbarAdd2Button20px")
                                + rightSideBar.hidpi + ".png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!QtHandler)
                                return
                            QtHandler.endEdit(true)
                            QtHandler.qmlAddButtonPressed(false)
                        }
                    }
                }

                Item {
                    id: navBarDuplicateTaskButton_

                    objectName: "navBarDuplicateTaskButton_"
                    anchors.left: navBarAddSubtaskButton_.right
                    anchors.leftMargin: sbrExpandedNavigationBar.barButtonInset
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: sbrExpandedNavigationBar.barButtonWidth
                    visible: sbrExpandedNavigationBar.width > 96 * rightSideBar.pixelScaleFactor

                    Image {
                        id: navBarDuplicateTaskButton

                        anchors.left: parent.left
                        anchors.leftMargin: 8 * rightSideBar.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * rightSideBar.pixelScaleFactor
                        height: 20 * rightSideBar.pixelScaleFactor
                        opacity: 1
                        source: (rightSideBar.inspectorDarkUIStyle ? "qrc:/AX/ToolbarDuplicateButtonWhite20px"
                                                                    : "qrc:/AX/ToolbarDuplicateButton20px")
                                + rightSideBar.hidpi + ".png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!QtHandler)
                                return
                            QtHandler.endEdit(true)
                            QtHandler.duplicateCurrentItem(false)
                        }
                    }
                }

                Text {
                    id: sbrNavigationBarLabel

                    anchors.centerIn: parent
                    text: qsTr("Task Details")
                    color: sbrCollapsedFrameLabel.color
                    font: rightSideBar.frameLabelFont
                    smooth: false
                    renderType: Text.NativeRendering
                }

                Image {
                    id: navigationBarRightButton

                    anchors.right: parent.right
                    anchors.rightMargin: 8 * rightSideBar.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * rightSideBar.pixelScaleFactor
                    height: 22 * rightSideBar.pixelScaleFactor
                    opacity: 1
                    source: (rightSideBar.inspectorDarkUIStyle ? "pics/RightArrowWhite" : "pics/RightArrowGray")
                            + rightSideBar.hidpi + ".png"
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: rightSideBar.frameLineColor
                }
            }

            Rectangle {
                id: sbrContentFrame

                anchors.fill: parent
                anchors.topMargin: sbrExpandedNavigationBar.height
                color: sbrExpandedNavigationBar.color

                Item {
                    id: sbrLabel

                    anchors.fill: parent

                    Text {
                        id: noSelectionLabel

                        anchors.fill: parent
                        anchors.margins: 12 * rightSideBar.pixelScaleFactor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: ""
                        maximumLineCount: 4
                        wrapMode: Text.WordWrap
                        color: rightSideBar.inspectorDarkUIStyle ? "white" : "black"
                        font: rightSideBar.infoLabelFont
                        renderType: rightSideBar.fontRenderType
                        smooth: true
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: rightSideBar.pixelScaleFactor
                        onClicked: mapSideBarRight.hideSideBarRight()
                        onSwipedRight: {
                            if (Platform.isTouch(rightSideBar.platformName))
                                mapSideBarRight.hideSideBarRight()
                        }
                    }
                }

                Loader {
                    id: sbrInspectorLoader_

                    objectName: "sbrInspectorLoader_"
                    anchors.fill: parent
                    asynchronous: false
                    onStatusChanged: log_.trace("sbrInspectorLoader_ status",
                                                   ["Null", "Ready", "Loading", "Error"][status])
                    onLoaded: {
                        log_.trace("sbrInspectorLoader_ loaded")
                        if (QtHandler)
                            QtHandler.loadInspectorUIStyle()
                    }
                }

                Component {
                    id: sbrInspectorComponent_

                    MapExtInspector {
                        id: sbrInspector

                        function mapItemX(itemx) {
                            return mapFromItem(rightSideBar.documentFrame, x, y).x
                        }

                        function mapItemY(itemx) {
                            return mapFromItem(rightSideBar.documentFrame, x, y).y
                        }

                        anchors.fill: parent
                        visible: true
                        pixelScaleFactor: rightSideBar.pixelScaleFactor
                        layoutFontBaseSize: rightSideBar.layoutFontBaseSize

                        onVisibleChanged: {
                            if (visible)
                                initUIFromValues()
                        }
                        onRequestSlideOut: {
                            log_.trace("mapSideBarRight inspector slide out")
                            mapSideBarRight.hideSideBarRight()
                        }
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: sbrExpandedNavigationBar.displayedAsOverlay ? sbrExpandedNavigationBar.height : 0
                anchors.bottom: parent.bottom
                width: 1
                color: rightSideBar.divisionLineColor
            }
        }

        states: [
            State {
                name: "collapsed"

                PropertyChanges { target: sbrCollapsedFrame; visible: true }
                PropertyChanges { target: sbrExpandedFrame; visible: false }
                PropertyChanges { target: mapSideBarRight; width: 32 * rightSideBar.pixelScaleFactor }
            },
            State {
                name: "expanded"

                PropertyChanges { target: sbrCollapsedFrame; visible: false }
                PropertyChanges { target: sbrExpandedFrame; visible: true }
                PropertyChanges { target: mapSideBarRight; width: rightSideBar.detailsInspectorWidth }
            }
        ]

        transitions: [
            Transition {
                id: mapSideBarRightExpandTransition

                from: "collapsed"
                to: "expanded"

                SequentialAnimation {
                    PropertyAction { target: sbrInspectorLoader_; property: "visible"; value: false }
                    PropertyAction { target: sbrLabel; property: "visible"; value: false }
                    PropertyAction { target: sbrNavigationBarLabel; property: "visible"; value: false }
                    PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                    NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.InQuad }
                    ScriptAction { script: rightSideBar.adjustMapWidthRequested() }
                    PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                    ScriptAction { script: mapSideBarRight.finishAnimation() }
                }
            },
            Transition {
                from: "expanded"
                to: "collapsed"

                SequentialAnimation {
                    PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: false }
                    NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.OutQuad }
                    ScriptAction { script: rightSideBar.adjustMapWidthRequested() }
                    PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: true }
                }
            }
        ]
    }
}
