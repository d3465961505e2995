import QtQuick 2.7

// The outer frame every settings, print and about panel of the backstage
// shares: its back button on top and, in the compact layout, the 140 ms
// slides in and out. The panel's own rows go below the back button.
Rectangle {
    id: settingsMenuGeneral

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property string backButtonLabel: qsTr("BACK")
    property color basicBackgroundColor: "#4394fd"
    property bool wideLayoutMode: true
    // How far the panel slides out: the width of the section's column.
    property int navLayoutWidth: width
    // The About window shows the panel on its own, without a way back.
    property bool backButtonShown_: true
    // The rows of the panel, laid out below the back button.
    default property alias content: panelContent.data

    signal hideBackstage()

    objectName: "settingsMenuGeneral"
    // The panel slides by its left anchor margin: it keeps its width.
    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: parent ? parent.width : 0
    color: "white"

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
            from: "collapsed"
            to: "expanded"
            enabled: !wideLayoutMode

            NumberAnimation {
                property: "anchors.leftMargin"
                duration: 140
                easing.type: Easing.InQuad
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

    onVisibleChanged: {
        if (!wideLayoutMode)
            state = visible ? "expanded" : "collapsed"
    }

    // Clicks and wheel turns on the panel reach nothing beneath it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    RibbonBarBackstageButton {
        id: backButton_

        objectName: "settingsPanelBackButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        backButton: true
        text: backButtonLabel
        basicBlueColor: backButtonBackgroundColor
        darkTheme: backButtonDarkTheme
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: backButtonShown_

        onTriggered: {
            if (wideLayoutMode)
                settingsMenuGeneral.hideBackstage()
            else
                settingsMenuGeneral.state = "collapsed"
        }
    }

    Item {
        id: panelContent

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: backButtonShown_ ? backButton_.bottom : parent.top
        anchors.bottom: parent.bottom
    }
}
