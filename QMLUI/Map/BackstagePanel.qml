import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "KeyboardStops.js" as KeyboardStops

// The frame of every settings, print and about panel of the backstage: a
// title bar that is also the way back, a scroll view with the panel's rows
// in a column, and beneath them a catcher that keeps every click and wheel
// turn from what lies behind the panel. In the compact layout the panel
// covers its section's list and slides out in 140 ms when left. Shown, it
// takes the keyboard: its first control, or the panel itself without one.
Item {
    id: settingsMenuGeneral

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    property color basicBackgroundColor: "#4394fd"
    property bool wideLayoutMode: true
    // How far the panel slides out: the width of its section's list, which
    // the host gives.
    property int navLayoutWidth: parent ? parent.width : 0
    // The rows of the panel, stacked in the column without spacing.
    default property alias rows: settingsOptionsColumn.data
    property alias optionsColumn: settingsOptionsColumn

    // How a panel kind departs from the settings panels: its side margins
    // in the wide layout (-1 keeps them), whether its state follows its
    // visibility in the wide layout too, its action area's colour there,
    // whether the title bar shows and how its catcher takes composed events.
    property int wideLayoutMargin_: 32 * pixelScaleFactor
    property bool statesInWideLayout_: false
    property color wideActionAreaColor_: "transparent"
    property bool titleBarShown_: true
    property bool catcherPropagates_: false

    signal hideBackstage()

    // The margins are set only here: a change of layout shows at the next
    // show or hide.
    function applyVisibility_() {
        if (wideLayoutMargin_ >= 0) {
            anchors.leftMargin = wideLayoutMode ? wideLayoutMargin_ : 0
            anchors.rightMargin = wideLayoutMode ? wideLayoutMargin_ : 0
        }
        if (!wideLayoutMode || statesInWideLayout_)
            state = visible ? "expanded" : "collapsed"
    }

    function leave_() {
        if (wideLayoutMode)
            hideBackstage()
        else
            state = "collapsed"
    }

    function takeKeyboard_() {
        var stops = KeyboardStops.shown(settingsOptionsColumn, [])
        if (stops.length > 0)
            KeyboardStops.focus(stops[0], true)
        else
            settingsMenuGeneral.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Every row gets the panel's scale; the rows take the column's width.
    function scaleRows_() {
        for (var i = 0; i < settingsOptionsColumn.children.length; ++i) {
            var row = settingsOptionsColumn.children[i]
            if (row.pixelScaleFactor !== undefined)
                row.pixelScaleFactor = Qt.binding(function() { return settingsMenuGeneral.pixelScaleFactor })
        }
    }

    objectName: "settingsMenuGeneral"
    anchors.fill: parent

    onVisibleChanged: {
        applyVisibility_()
        if (visible)
            takeKeyboard_()
    }

    states: [
        State {
            name: "collapsed"

            PropertyChanges {
                target: settingsMenuGeneral
                anchors.leftMargin: navLayoutWidth
            }
        },
        State {
            name: "expanded"

            PropertyChanges {
                target: settingsMenuGeneral
                anchors.leftMargin: 0
            }
        }
    ]

    transitions: [
        Transition {
            id: mapSideBarRightExpandTransition

            from: "collapsed"
            to: "expanded"
            enabled: !wideLayoutMode

            SequentialAnimation {
                PropertyAction {
                    target: settingsMenuGeneral
                    property: "visible"
                    value: true
                }
                NumberAnimation {
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
            }
        },
        Transition {
            from: "expanded"
            to: "collapsed"
            enabled: !wideLayoutMode

            SequentialAnimation {
                NumberAnimation {
                    property: "anchors.leftMargin"
                    duration: 140
                    easing.type: Easing.InQuad
                }
                ScriptAction {
                    script: settingsMenuGeneral.hideBackstage()
                }
            }
        }
    ]

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: !catcherPropagates_
        propagateComposedEvents: catcherPropagates_

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsMenuGeneralActionArea

        objectName: "settingsMenuGeneralActionArea"
        anchors.fill: parent
        color: wideLayoutMode ? wideActionAreaColor_ : "#f0f0f0"

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton

            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            darkTheme: backButtonDarkTheme
            basicBlueColor: backButtonBackgroundColor
            wideLayoutMode: settingsMenuGeneral.wideLayoutMode
            backButton: true
            text: backButtonLabel
            visible: titleBarShown_

            onTriggered: leave_()
        }

        ScrollView {
            id: settingsMenuScrollview

            objectName: "settingsMenuScrollview"
            anchors.top: titleBarShown_ ? ribbonBackstageBackButton.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            focus: true
            flickableItem.pixelAligned: true

            Column {
                id: settingsOptionsColumn

                objectName: "settingsOptionsColumn"
                width: settingsMenuScrollview.viewport.width
                height: implicitHeight

                Component.onCompleted: scaleRows_()
            }
        }
    }
}
