import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "KeyboardStops.js" as KeyboardStops

// The frame of every backstage section (settings, information, print): a
// navigation column with its back button and entries, and beside it (wide
// layout) or over it (compact drill-down) the panel of the chosen entry.
// A section gives its table of entries; the section rows name their panel,
// which the frame creates once and shows while its number is chosen.
Item {
    id: sectionFrame

    property real pixelScaleFactor: 1
    property bool wideLayoutMode: true
    property int navLayoutWidth: 188 * pixelScaleFactor
    property int detailsLayoutWidth: 320 * pixelScaleFactor
    property string backButtonLabel: qsTr("BACK")
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: "#4394fd"
    property int selectedButton: 0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string platformID: typeof qtPlatformID === "undefined" ? "" : qtPlatformID
    // The column's rows in order: {kind, text, number, name, panel}; see BackstageEntry.
    property var entries: []

    readonly property var panelEntries_: entries.filter(function(entry) { return entry.panel !== undefined })
    // The section chosen last, whose entry takes the keyboard back when its
    // panel is left.
    property int lastSelected_: 0

    signal hideBackstage()
    // A row that is no section (an action or a link) was clicked.
    signal commandTriggered(var entry)

    // The number of the section a name stands for; 0 for any other text.
    function sectionNumber(name) {
        for (var i = 0; i < panelEntries_.length; ++i) {
            if (panelEntries_[i].name === name)
                return panelEntries_[i].number
        }
        return 0
    }

    // The panel shown for a section number, null when there is none.
    function panel(number) {
        for (var i = 0; i < panelHolders_.count; ++i) {
            if (panelEntries_[i].number === number)
                return panelHolders_.itemAt(i).panel
        }
        return null
    }

    // What every panel is given, as bindings to this section.
    function panelProperties_(entry) {
        return {
            "pixelScaleFactor": Qt.binding(function() { return pixelScaleFactor }),
            "backButtonBackgroundColor": Qt.binding(function() { return backButtonBackgroundColor }),
            "wideLayoutMode": Qt.binding(function() { return wideLayoutMode }),
            "backButtonDarkTheme": Qt.binding(function() { return backButtonForOptionsDarkTheme }),
            "backButtonLabel": Qt.binding(function() { return entry.text }),
            "navLayoutWidth": Qt.binding(function() { return navLayoutWidth }),
            "visible": Qt.binding(function() { return selectedButton === entry.number })
        }
    }

    function backStep_() {
        if (wideLayoutMode)
            hideBackstage()
        else
            state = "collapsed"
    }

    function entryTriggered_(entry) {
        if (entry.kind === "section")
            selectedButton = entry.number
        else
            commandTriggered(entry)
    }

    // The section slides by its left anchor margin: it keeps its width.
    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: parent ? parent.width : 0

    states: [
        State {
            name: "collapsed"

            PropertyChanges {
                target: sectionFrame
                anchors.leftMargin: navLayoutWidth
            }
        },
        State {
            name: "expanded"

            PropertyChanges {
                target: sectionFrame
                anchors.leftMargin: 0
            }
        }
    ]

    transitions: [
        Transition {
            from: "collapsed"
            to: "expanded"
            enabled: !wideLayoutMode

            SequentialAnimation {
                PropertyAction {
                    target: sectionFrame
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
                    script: sectionFrame.hideBackstage()
                }
            }
        }
    ]

    // Shown without a panel, the section's column takes the keyboard; a
    // panel chosen later takes it itself.
    onVisibleChanged: {
        if (wideLayoutMode)
            anchors.leftMargin = 0
        else
            state = visible ? "expanded" : "collapsed"
        if (visible && selectedButton === 0)
            KeyboardStops.focusEntry(ribbonBackstageButtonColumn, 0)
    }
    onSelectedButtonChanged: {
        if (selectedButton === 0 && visible)
            KeyboardStops.focusEntry(ribbonBackstageButtonColumn, lastSelected_)
        lastSelected_ = selectedButton
    }

    // Clicks and wheel turns on the section never reach the backstage
    // beneath it (a click there closes it) or the task view behind.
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

    Rectangle {
        id: ribbonBackstageButtonBar

        objectName: "ribbonBackstageButtonBar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: navLayoutWidth
        color: basicBackgroundColor

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton

            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            backButton: true
            text: backButtonLabel
            basicBlueColor: backButtonBackgroundColor
            wideLayoutMode: sectionFrame.wideLayoutMode
            pixelScaleFactor: sectionFrame.pixelScaleFactor

            onTriggered: backStep_()
        }

        ScrollView {
            id: ribbonBackstageMenuScrollview

            objectName: "ribbonBackstageMenuScrollview"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbonBackstageBackButton.bottom
            anchors.bottom: parent.bottom
            focus: true
            flickableItem.pixelAligned: true

            Column {
                id: ribbonBackstageButtonColumn

                objectName: "ribbonBackstageButtonColumn"
                width: ribbonBackstageMenuScrollview.viewport.width

                Repeater {
                    model: entries

                    BackstageEntry {
                        entry: modelData
                        selectedButton: sectionFrame.selectedButton
                        basicBlueColor: basicBackgroundColor
                        pixelScaleFactor: sectionFrame.pixelScaleFactor

                        onTriggered: entryTriggered_(modelData)
                    }
                }
            }
        }
    }

    Rectangle {
        id: ribbonBackstageActionArea

        objectName: "ribbonBackstageActionArea"
        anchors.left: wideLayoutMode ? ribbonBackstageButtonBar.right : parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        color: "transparent"
        visible: wideLayoutMode || selectedButton > 0

        // Every panel is made with the section and only shown or hidden
        // later. It fills a holder of its own, so that its margins and its
        // slide are its own.
        Repeater {
            id: panelHolders_

            model: panelEntries_

            Item {
                property Item panel: null

                anchors.fill: parent

                // The panel gets its looks when it is made: its buttons
                // take their colours once, when complete.
                Component.onCompleted: {
                    var component = Qt.createComponent(modelData.panel)
                    panel = component.createObject(this, panelProperties_(modelData))
                    if (!panel) {
                        console.warn(component.errorString())
                        return
                    }
                    var number = modelData.number
                    // A panel hidden because another was chosen leaves late:
                    // it takes away only itself.
                    panel.hideBackstage.connect(function() {
                        if (selectedButton === number)
                            selectedButton = 0
                    })
                }
            }
        }
    }
}
