import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Window 2.7
import "KeyboardStops.js" as KeyboardStops
import "Platform.js" as Platform

// The backstage: About, Print and Settings over the task view. On Windows a
// white panel at the right edge over a transparent layer; a click outside
// the panel or on its back button closes it. Shown, it takes the keyboard
// (its column, or the section or panel shown in front) and Escape closes it;
// hidden, it gives the keyboard back to what had it before.
Item {
    id: ribbonBackstageLayoutItem

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _statusBarTopInset: 0
    property string platformID: typeof qtPlatformID === "undefined" ? "" : qtPlatformID
    property int selectedButton: 0
    property alias sectionInfo: ribbonBackstageAreaInfoMenu_
    property alias sectionPrint: ribbonBackstageAreaPrintMenu_
    property alias sectionSettings: ribbonBackstageSettingsMenu_
    property bool wideLayoutMode: !rightEdgePanel_ && width > 2 * navLayoutWidth + detailsLayoutWidth
    property int navLayoutWidth: 220 * pixelScaleFactor
    property int detailsLayoutWidth: 320 * pixelScaleFactor
    property int compactTitleFontSize: (Platform.isTouch(platformName_) ? 17
                                        : Platform.isMac(platformName_) || Platform.isWinRT(platformName_) ? 15
                                        : 16) * pixelScaleFactor
    // In the compact layout the sections are as wide as the visible panel,
    // so that nothing of them lies beyond the window's edge.
    property int _calcNavLayoutWidth: wideLayoutMode ? navLayoutWidth : ribbonBackstageBackground.width
    property int _calcDetailsLayoutWidth: wideLayoutMode ? detailsLayoutWidth : ribbonBackstageBackground.width
    // The blue of the section columns, the main one and each section's: white
    // text reads on it.
    property color selectionBackgroundColor: "#0068d8"

    readonly property string platformName_: XAGlobalsHandler.platformName
    // Windows and its store edition show a narrow panel at the right edge.
    readonly property bool rightEdgePanel_: Platform.isWindows(platformName_) || Platform.isWinRT(platformName_)
    readonly property color headerColor_: "#6b6b6b"
    // What had the keyboard last while the backstage was hidden; it gets
    // the keyboard back when the backstage hides again.
    property Item keyboardBefore_: null
    // The section chosen last, whose entry takes the keyboard back when it is left.
    property int lastSelected_: 0

    signal hideBackstage()

    // Any other name, lower case and empty text included, chooses no section.
    function preselectSection(section) {
        selectedButton = section === "INFO" ? 1 : section === "PRINT" ? 2 : section === "SETTINGS" ? 3 : 0
    }

    function preselectSettingsSection(section) {
        ribbonBackstageSettingsMenu_.preselectSection(section)
    }

    function reloadSettingsForCalendar() {
        ribbonBackstageSettingsMenu_.reloadSettingsForCalendar()
    }

    // A section that slides out late, after another was chosen or the
    // backstage was left, takes away only itself; true when it was shown.
    function leaveSection_(number) {
        if (selectedButton !== number)
            return false
        selectedButton = 0
        return true
    }

    // The column's first entry takes the keyboard, unless a section or
    // panel shown in front has taken it already.
    function takeKeyboard() {
        if (holdsKeyboard_())
            return
        keyboardBefore_ = Window.activeFocusItem
        KeyboardStops.focusEntry(ribbonBackstageButtonColumn, 0)
    }

    function holdsKeyboard_() {
        for (var item = Window.activeFocusItem; item; item = item.parent) {
            if (item === ribbonBackstageLayoutItem)
                return true
        }
        return false
    }

    // A hidden item keeps the keys it holds: they go back to what had them.
    function giveKeyboardBack_() {
        if (keyboardBefore_ && keyboardBefore_.visible && holdsKeyboard_())
            keyboardBefore_.forceActiveFocus(Qt.OtherFocusReason)
    }

    objectName: "ribbonBackstageLayoutItem"

    onVisibleChanged: {
        if (visible)
            takeKeyboard()
        else
            giveKeyboardBack_()
    }
    onSelectedButtonChanged: {
        if (selectedButton === 0 && visible)
            KeyboardStops.focusEntry(ribbonBackstageButtonColumn, lastSelected_)
        lastSelected_ = selectedButton
    }

    // A section or panel that comes into view with the backstage takes the
    // keyboard before the backstage hears of it.
    Connections {
        target: ribbonBackstageLayoutItem.Window.window
        enabled: !ribbonBackstageLayoutItem.visible

        function onActiveFocusItemChanged() {
            if (!holdsKeyboard_())
                keyboardBefore_ = ribbonBackstageLayoutItem.Window.activeFocusItem
        }
    }

    // Escape closes the backstage as it does over the task view.
    Keys.onEscapePressed: {
        if (QtHandler)
            QtHandler.keysEscapePressed()
    }

    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: ribbonBackstageOverlay_

        objectName: "ribbonBackstageOverlay_"
        anchors.fill: parent
        color: "transparent"

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false

            onPressed: log_.trace("RibbonBackstage overlay pressed")
            onClicked: ribbonBackstageLayoutItem.hideBackstage()
            // Nothing behind the backstage scrolls.
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: ribbonBackstageBackground

        objectName: "ribbonBackstageBackground"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: rightEdgePanel_ ? Math.min(320 * pixelScaleFactor, parent.width) : parent.width
        color: Platform.isWindows(platformName_) ? "white" : "#ededed"

        MouseArea {
            id: ribbonBackgroundMouseArea

            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent

            onPressed: log_.trace("RibbonBackstage panel pressed")
            onClicked: QtHandler.closeAllPickers()
        }

        Rectangle {
            id: ribbonBackstageHeader

            objectName: "ribbonBackstageHeader"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: _statusBarTopInset + (wideLayoutMode ? ribbonBackstageBackButton.height : 0)
            color: headerColor_
        }

        Rectangle {
            id: ribbonBackstageButtonBar

            objectName: "ribbonBackstageButtonBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: _statusBarTopInset
            anchors.bottom: parent.bottom
            width: _calcNavLayoutWidth
            color: selectionBackgroundColor

            RibbonBarBackstageButton {
                id: ribbonBackstageBackButton

                objectName: "ribbonBackstageBackButton"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                backButton: true
                text: qsTr("ZANDERWICK")
                basicBlueColor: ribbonBackstageHeader.color
                showBackButtonIcon: Platform.isTouch(platformName_)
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor

                onTriggered: ribbonBackstageLayoutItem.hideBackstage()

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: "#919191"
                }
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
                        model: [
                            {kind: "title", text: QtHandler ? QtHandler.getFullAppName() : "",
                             subtitle: qsTr("Made by Zanderwick")},
                            {kind: "section", text: qsTr("About"), number: 1},
                            {kind: "section", text: qsTr("Print"), number: 2,
                             shown: Platform.isWindowedDesktop(platformName_)},
                            {kind: "section", text: qsTr("Settings"), number: 3},
                            {kind: "exit", text: qsTr("Exit"), shown: Platform.isMac(platformName_)}
                        ]

                        BackstageEntry {
                            entry: modelData
                            selectedButton: ribbonBackstageLayoutItem.selectedButton
                            pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor

                            onTriggered: {
                                if (modelData.kind === "exit")
                                    QtHandler.qmlExitButtonPressed()
                                else
                                    ribbonBackstageLayoutItem.selectedButton = modelData.number
                            }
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
            anchors.topMargin: _statusBarTopInset
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            color: "transparent"
            visible: wideLayoutMode || selectedButton > 0

            Item {
                id: ribbonBackstageAreaInfoMenu

                anchors.fill: parent
                visible: selectedButton === 1

                RibbonBackstageInfoMenu {
                    id: ribbonBackstageAreaInfoMenu_

                    objectName: "ribbonBackstageAreaInfoMenu_"
                    backButtonLabel: qsTr("About")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    basicBackgroundColor: selectionBackgroundColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor

                    // Its commands and its back step close the whole backstage.
                    onHideBackstage: {
                        log_.trace("RibbonBackStage RibbonBackstageInfoMenu onHideBackstage")
                        if (leaveSection_(1))
                            ribbonBackstageLayoutItem.hideBackstage()
                    }
                }
            }

            Item {
                id: ribbonBackstageAreaPrintMenu

                anchors.fill: parent
                visible: selectedButton === 2

                RibbonBackstagePrintMenu {
                    id: ribbonBackstageAreaPrintMenu_

                    objectName: "ribbonBackstageAreaPrintMenu_"
                    backButtonLabel: qsTr("Print")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    basicBackgroundColor: selectionBackgroundColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor

                    onHideBackstage: leaveSection_(2)
                }
            }

            Item {
                id: ribbonBackstageAreaSettingsMenu

                anchors.fill: parent
                visible: selectedButton === 3

                RibbonBackstageSettingsMenu {
                    id: ribbonBackstageSettingsMenu_

                    objectName: "ribbonBackstageSettingsMenu_"
                    backButtonLabel: qsTr("Settings")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    basicBackgroundColor: selectionBackgroundColor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: _calcNavLayoutWidth
                    detailsLayoutWidth: _calcDetailsLayoutWidth
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor

                    onHideBackstage: leaveSection_(3)
                }
            }
        }
    }
}
