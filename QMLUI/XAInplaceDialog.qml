import QtQuick 2.7
import QtQuick.Layouts 1.1
import QtQuick.Window 2.2
import "imports/XAComponents"
import "XAInplaceDialogStyle.js" as Style

// What the in-window message, text input and rating dialogs share, laid over
// the whole window of the scene that holds one: the shade, the input blocker
// and the frame with its title line and its bar of Info, Cancel and OK.
// Buttons and keys only emit help, rejected and accepted; the scene closes
// the dialog and reports the choice. A dialog places its own items into the
// inner frame, between `titleLabel` and `buttonBar`, and gives the frame its
// height. Texts show as plain text: task names in them stay what they are.
FocusScope {
    id: inplaceDialog_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string title: ""
    property string text: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property string platformName: XAGlobalsHandler.platformName
    property int buttonBarStyle: Style.barStyle(platformName)
    property color divisionLineColor: buttonBarStyle === 1 ? "#d9d9dd" : "#353535"
    property font titleFont
    property font infoFont
    property font buttonFont
    property int titleFontSize: Style.titleFontSize(buttonBarStyle) * pixelScaleFactor
    property int infoFontSize: Style.infoFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonFontSize: Style.buttonFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonHeight: Style.buttonHeight(buttonBarStyle) * pixelScaleFactor
    property int buttonBarHeight: Style.messageBarHeight(buttonBarStyle) * pixelScaleFactor
    // The dialog's name in its traces.
    property string traceName: "XADialogInplace"
    // The message dialog's own rules: no keys on Android, the separator
    // beside Info in every style, a button row spanning the bar in style 1,
    // the Cancel button in the bar's style and a trace at each button.
    property bool messageDialogRules: true
    // Whether the dialog takes keys: its frame's Return and Escape, Tab
    // between its buttons and Return or Space on the focused one.
    readonly property bool takesKeys_: !(messageDialogRules && platformName === "android")
    // What takes the keyboard at each showing; the keys it does not use
    // reach the frame's key handlers.
    property Item focusItem: confirmButton
    property real frameHeight: 0
    // Centred in the window, or placed above a band at its foot.
    property bool frameCentred: true
    readonly property real frameRadius: Style.frameRadius(platformName) * pixelScaleFactor
    readonly property real innerMargin: buttonBarStyle === 1 ? 0 : 8 * pixelScaleFactor
    readonly property int textAlignment: buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
    readonly property alias contentFrame: dialogContentFrame_
    readonly property alias titleLabel: dialogTitleLabel
    readonly property alias buttonBar: buttonBar
    default property alias content: dialogContentInnerFrame_.data
    // What had the keyboard before the dialog took it, and gets it back.
    property Item focusBeforeOpening_: null

    signal help()
    signal rejected()
    signal accepted()

    function open() {
        visible = true
    }

    function close() {
        visible = false
    }

    function loadFonts() {
        Style.loadFonts(inplaceDialog_, typeof QtHandler !== "undefined" ? QtHandler : null)
    }

    function keyAccepted_(key) {
        if (!messageDialogRules)
            log_.write(traceName + " Keys.on" + key + "Pressed")
        accepted()
    }

    function traceButton_(name) {
        if (messageDialogRules)
            log_.write(traceName + " " + name)
    }

    visible: false
    onVisibleChanged: {
        log_.write("SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (!visible) {
            var previous = focusBeforeOpening_
            focusBeforeOpening_ = null
            if (previous && previous.visible)
                previous.forceActiveFocus()
            return
        }
        focusBeforeOpening_ = Window.activeFocusItem
        loadFonts()
        focusItem.forceActiveFocus()
    }

    XASceneTrace {

        id: log_

    }

    Rectangle {
        id: backgroundFiller_

        objectName: "backgroundFiller_"
        anchors.fill: parent
        color: "#42000000"
        focus: true
    }

    XAInputBlocker {
        objectName: "dialogInputBlocker"
        anchors.fill: parent
        traceText: traceName + " responder chain blocker"
    }

    Rectangle {
        id: dialogContentFrame_

        objectName: "dialogContentFrame_"
        anchors.centerIn: frameCentred ? parent : undefined
        anchors.horizontalCenter: frameCentred ? undefined : parent.horizontalCenter
        anchors.top: frameCentred ? undefined : parent.top
        anchors.topMargin: frameCentred ? 0 : Style.topMargin(inplaceDialog_.height, height, pixelScaleFactor)
        implicitWidth: (wideDisplaySize ? 480 : 320) * pixelScaleFactor
        implicitHeight: frameHeight
        color: Style.frameColor(platformName)
        radius: frameRadius
        Keys.enabled: takesKeys_
        Keys.onReturnPressed: keyAccepted_("Return")
        Keys.onEnterPressed: keyAccepted_("Enter")
        Keys.onEscapePressed: rejected()
        Keys.onBackPressed: rejected()

        Rectangle {
            id: dialogContentInnerFrame_

            objectName: "dialogContentInnerFrame_"
            anchors.fill: parent
            anchors.margins: innerMargin
            color: "transparent"
            clip: true

            Text {
                id: dialogTitleLabel

                objectName: "dialogTitleLabel"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12 * pixelScaleFactor
                text: inplaceDialog_.text
                textFormat: Text.PlainText
                font: titleFont
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: textAlignment
            }

            Rectangle {
                id: buttonBar

                // With no label at all the OK button shows: a dialog without
                // a button could never be left.
                readonly property bool noLabels_: infoButtonLabel === "" && cancelButtonLabel === ""
                                                  && confirmButtonLabel === ""
                readonly property int buttonCount: (infoButton.text !== "" ? 1 : 0) + (cancelButton.text !== "" ? 1 : 0)
                                                   + (confirmButton.text !== "" ? 1 : 0)
                readonly property int buttonWidth: {
                    log_.write("CALC BUTTON SIZE FOR #" + buttonCount + " USING " + width + "/"
                               + dialogContentInnerFrame_.width)
                    var share = buttonBarStyle === 1 ? width / buttonCount : (width - (buttonCount - 1)) / buttonCount
                    return buttonCount > 0 ? Math.floor(share) : 0
                }
                readonly property var separators_: Style.separators(messageDialogRules, platformName, buttonBarStyle,
                                                                    infoButton.visible, cancelButton.visible,
                                                                    confirmButton.visible)
                readonly property bool sharedWidths_: buttonBarStyle === 1
                readonly property real separatorWidth_: platformName === "winrt" ? 18 * pixelScaleFactor : 1
                readonly property color separatorColor_: platformName === "winrt" ? "transparent" : divisionLineColor

                objectName: "buttonBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: buttonBarHeight
                color: buttonBarStyle === 2 ? "white" : "transparent"

                Rectangle {
                    objectName: "buttonBarTopLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: divisionLineColor
                    visible: buttonBarStyle === 1
                }

                RowLayout {
                    id: dialogButtonRow

                    objectName: "dialogButtonRow"
                    anchors.bottom: parent.bottom
                    anchors.right: !buttonBar.sharedWidths_ || messageDialogRules ? parent.right : undefined
                    anchors.left: buttonBar.sharedWidths_ && messageDialogRules ? parent.left : undefined
                    height: buttonHeight
                    spacing: 0

                    XADialogButton {
                        id: infoButton

                        objectName: "infoButton"
                        keyboardStop: takesKeys_
                        text: infoButtonLabel
                        visible: text !== ""
                        useImplicitWidth: !buttonBar.sharedWidths_
                        pixelScaleFactor: inplaceDialog_.pixelScaleFactor
                        wideDisplaySize: inplaceDialog_.wideDisplaySize
                        buttonFont: inplaceDialog_.buttonFont
                        leftCornerRadius: frameRadius
                        rightCornerRadius: cancelButton.visible || confirmButton.visible ? 0 : frameRadius
                        Layout.preferredWidth: buttonBar.sharedWidths_ ? buttonBar.buttonWidth : calcImplicitWidth()
                        onClicked: {
                            traceButton_("infoButton")
                            help()
                        }
                    }

                    Rectangle {
                        objectName: "firstSeparator"
                        color: buttonBar.separatorColor_
                        visible: buttonBar.separators_[0]
                        Layout.preferredWidth: buttonBar.separatorWidth_
                        Layout.fillHeight: true
                    }

                    XADialogButton {
                        id: cancelButton

                        objectName: "cancelButton"
                        keyboardStop: takesKeys_
                        text: cancelButtonLabel
                        // The message dialog's Cancel takes the bar's style; the
                        // others keep the platform's, as the other buttons do.
                        buttonStyle: messageDialogRules ? buttonBarStyle : Style.barStyle(XAGlobalsHandler.platformName)
                        visible: text !== ""
                        useImplicitWidth: !buttonBar.sharedWidths_
                        pixelScaleFactor: inplaceDialog_.pixelScaleFactor
                        wideDisplaySize: inplaceDialog_.wideDisplaySize
                        buttonFont: inplaceDialog_.buttonFont
                        leftCornerRadius: infoButton.visible ? 0 : frameRadius
                        rightCornerRadius: confirmButton.visible ? 0 : frameRadius
                        Layout.preferredWidth: buttonBar.sharedWidths_ ? buttonBar.buttonWidth : calcImplicitWidth()
                        onClicked: {
                            traceButton_("cancelButton")
                            rejected()
                        }
                    }

                    Rectangle {
                        objectName: "secondSeparator"
                        color: buttonBar.separatorColor_
                        visible: buttonBar.separators_[1]
                        Layout.preferredWidth: buttonBar.separatorWidth_
                        Layout.fillHeight: true
                    }

                    XADialogButton {
                        id: confirmButton

                        objectName: "confirmButton"
                        keyboardStop: takesKeys_
                        text: buttonBar.noLabels_ ? qsTr("OK") : confirmButtonLabel
                        visible: text !== ""
                        isDefault: true
                        useImplicitWidth: !buttonBar.sharedWidths_
                        pixelScaleFactor: inplaceDialog_.pixelScaleFactor
                        wideDisplaySize: inplaceDialog_.wideDisplaySize
                        buttonFont: inplaceDialog_.buttonFont
                        leftCornerRadius: infoButton.visible || cancelButton.visible ? 0 : frameRadius
                        rightCornerRadius: frameRadius
                        Layout.preferredWidth: buttonBar.sharedWidths_ ? buttonBar.buttonWidth : calcImplicitWidth()
                        onClicked: {
                            traceButton_("confirmButton")
                            accepted()
                        }
                    }
                }
            }
        }
    }
}
