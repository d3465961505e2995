import QtQuick 2.7
import QtQuick.Controls 1.4

// The filter sidebar of the review lists: a column of date or duration bars,
// or, expanded, a month calendar to pick a single day. The controller shows,
// expands and presets it through the container's sidebar functions.
Rectangle {
    id: container

    property color navigationOverlayColor: "#10000000"
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property alias menuListView: filterBarListView
    // 1 shows the duration bars, any other value the date bars.
    property int sideBarButtonType: 0
    property bool isExpandable: true
    property bool isExpanded: false
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font frameLabelFont: fontSource_.lightFont(layoutFontBaseSize)
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property color frameLineColor: filterBarDarkUIStyle ? "black" : "#c8c7cc"
    property int _globalFontRenderType: Text.NativeRendering
    property int frameTopMargin_: isExpandable ? navigationBar.height : 0

    // A day stored by the controller opens the calendar at once, with the
    // day selected; the animation would reset it to the current month.
    function initFilterBar(expanded, dts) {
        log_.trace("MapExtButtonFilterBar initFilterBar")
        if (expanded) {
            filterBarExpandTransition.enabled = false
            state = "expanded"
            filterBarCalendarPicker.preselectDTS(dts)
            filterBarExpandTransition.enabled = true
        } else {
            state = "collapsed"
        }
    }

    function finishExpandAnimation() {
        filterBarCalendarPicker.loadNow()
        filterBarExpandedFrame.visible = true
    }

    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: 82 * pixelScaleFactor
    color: "#f8f8fa"
    state: "collapsed"

    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: navigationBar

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: 32 * container.pixelScaleFactor
        color: container.navigationOverlayColor
        visible: container.isExpandable

        Image {
            id: fbrNavigationBarLeftButton

            anchors.left: parent.left
            anchors.leftMargin: 8 * container.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * container.pixelScaleFactor
            height: 22 * container.pixelScaleFactor
            visible: container.isExpanded
            opacity: 0.4
            source: (container.filterBarDarkUIStyle ? "pics/LeftArrowWhite" : "pics/LeftArrowGray")
                    + container.hidpi + ".png"
        }

        Text {
            id: fbrNavigationBarLabel

            objectName: "fbrNavigationBarLabel"
            anchors.centerIn: parent
            text: container.isExpanded ? qsTr("Calendar") : qsTr("Next")
            color: container.frameLabelColor
            font: container.frameLabelFont
            renderType: container._globalFontRenderType
        }

        Image {
            id: fbrNavigationBarRightButton

            anchors.right: parent.right
            anchors.rightMargin: 8 * container.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * container.pixelScaleFactor
            height: 22 * container.pixelScaleFactor
            visible: !container.isExpanded
            opacity: 0.4
            source: (container.filterBarDarkUIStyle ? "pics/RightArrowWhite" : "pics/RightArrowGray")
                    + container.hidpi + ".png"
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: container.frameLineColor
        }

        MouseArea {
            objectName: "fbrNavigationBarArea"
            anchors.fill: parent
            onClicked: mapSideBarLeft.toggleSideBarLeftExpandedState()
        }
    }

    ScrollView {
        id: filterBarCollapsedFrame

        anchors.fill: parent
        anchors.topMargin: container.frameTopMargin_
        flickableItem.pixelAligned: true

        ListView {
            id: filterBarListView

            objectName: "filterBarListView"
            // A bar chosen (by a click or as a list opens) is scrolled to at
            // once; a glide would repaint the whole window frame by frame.
            highlightMoveDuration: 0
            // Empty until the controller has put its bar lists into the context.
            model: container.sideBarButtonType === 1
                   ? (typeof sideBarFilterDurationButtonModel !== "undefined" && sideBarFilterDurationButtonModel
                      ? sideBarFilterDurationButtonModel.list : null)
                   : (typeof sideBarFilterCalendarButtonModel !== "undefined" && sideBarFilterCalendarButtonModel
                      ? sideBarFilterCalendarButtonModel.list : null)
            delegate: MapExtButtonFilterBarItemView {
                barIndex: index
                isCurrent: index === filterBarListView.currentIndex
                title: modelData.title
                action: modelData.action
                smallDisplaySize: modelData.smallDisplaySize
                number: modelData.number
                marker: modelData.marker
                start: modelData.start
                end: modelData.end
                duration: modelData.duration
                durationEnd: modelData.durationEnd
                pixelScaleFactor: container.pixelScaleFactor
                filterBarDarkUIStyle: container.filterBarDarkUIStyle
                _globalFontRenderType: container._globalFontRenderType
            }
        }
    }

    Rectangle {
        id: filterBarExpandedFrame

        objectName: "filterBarExpandedFrame"
        anchors.fill: parent
        anchors.topMargin: container.frameTopMargin_
        color: "transparent"
        visible: false

        MapExtBarCalendarPicker {
            id: filterBarCalendarPicker

            objectName: "filterBarCalendarPicker"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            pixelScaleFactor: container.pixelScaleFactor
            filterBarDarkUIStyle: container.filterBarDarkUIStyle
            _globalFontRenderType: container._globalFontRenderType
        }
    }

    states: [
        State {
            name: "collapsed"

            PropertyChanges { target: filterBarCollapsedFrame; visible: true }
            PropertyChanges { target: filterBarExpandedFrame; visible: false }
            PropertyChanges { target: container; width: 82 * container.pixelScaleFactor; isExpanded: false }
        },
        State {
            name: "expanded"

            PropertyChanges { target: filterBarCollapsedFrame; visible: false }
            PropertyChanges { target: filterBarExpandedFrame; visible: true }
            PropertyChanges { target: container; width: 224 * container.pixelScaleFactor; isExpanded: true }
        }
    ]

    transitions: [
        Transition {
            id: filterBarExpandTransition

            from: "collapsed"
            to: "expanded"

            SequentialAnimation {
                PropertyAction { targets: [filterBarCollapsedFrame, filterBarExpandedFrame, fbrNavigationBarLabel];
                                 property: "visible"; value: false }
                NumberAnimation { target: container; property: "width"; duration: 140; easing.type: Easing.InQuad }
                PropertyAction { target: fbrNavigationBarLabel; property: "visible"; value: true }
                ScriptAction { script: container.finishExpandAnimation() }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"

            SequentialAnimation {
                PropertyAction { targets: [filterBarCollapsedFrame, filterBarExpandedFrame]; property: "visible" }
                NumberAnimation { target: container; property: "width"; duration: 140; easing.type: Easing.OutQuad }
            }
        }
    ]
}
