import QtQuick 2.7

// The framed one-line input of the cloud account and sharing forms: a grey
// hint while it is empty and unfocused, optionally masked as a password.
// Tab, Backtab, Return and Enter go to the host as signals; the host decides
// what they do. The hint's font is the host's (fontSize, fontFamily,
// fontBold). The pop-overs' field in Map/Widgets and the edition's login
// field are this one.
Rectangle {
    id: inputFieldRect

    property alias placeholder: inputPlaceholder.text
    property alias text: inputField.text
    property alias font: inputField.font
    property bool passwordInput: false
    property int fontSize: 0
    property string fontFamily: ""
    property bool fontBold: false
    // The hint shows over a field emptied while it keeps the focus; without,
    // only over an empty field without the focus.
    property bool hintOverCursor: true
    property int _globalFontRenderType: Text.NativeRendering

    signal tabPressed()
    signal backtabPressed()
    signal returnPressed()

    function setFocus() {
        inputField.forceActiveFocus()
        inputPlaceholder.visible = false
    }

    function selectAll() {
        inputField.selectAll()
    }

    color: "#f8f8f8"
    border.width: 1
    border.color: "#707070"
    focus: true

    FocusScope {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8

        TextInput {
            id: inputField

            objectName: "inputField"
            anchors.fill: parent
            color: "black"
            selectionColor: "#b9d4fe"
            smooth: true
            selectByMouse: true
            enabled: true
            focus: false
            activeFocusOnPress: true
            cursorVisible: activeFocus
            renderType: inputFieldRect._globalFontRenderType
            echoMode: inputFieldRect.passwordInput ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft

            onTextChanged: inputPlaceholder.visible = text.length === 0 && (inputFieldRect.hintOverCursor || !activeFocus)
            onActiveFocusChanged: {
                console.debug("QML::AICloudLoginInputField onActiveFocusChanged: " + activeFocus + " for: "
                              + inputFieldRect.objectName)
                inputPlaceholder.visible = text.length === 0 && !activeFocus
            }

            Keys.onTabPressed: inputFieldRect.tabPressed()
            Keys.onBacktabPressed: inputFieldRect.backtabPressed()
            Keys.onReturnPressed: inputFieldRect.returnPressed()
            Keys.onEnterPressed: inputFieldRect.returnPressed()
        }
    }

    Text {
        id: inputPlaceholder

        objectName: "inputPlaceholder"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        color: "#707070"
        font.pixelSize: inputFieldRect.fontSize
        font.family: inputFieldRect.fontFamily
        font.bold: inputFieldRect.fontBold
        renderType: inputFieldRect._globalFontRenderType
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        visible: true
    }
}
