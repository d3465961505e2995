import QtQuick 2.7
import "../../Shell"

// The title editor of the edition's task node, with two faces: a raised
// label, elided at the right, while inactive; a field with a highlighted
// frame, all its text selected and the keyboard focus, while active. Its
// host decides when it is active and what its signals do; the editor
// stores nothing.
Item {
    id: rectangle

    property alias text: textField.text
    property alias font: textField.font
    property alias horizontalAlignment: textField.horizontalAlignment
    property color textColor: "white"
    property color activatedColor: "white"
    property color deactivatedColor: "transparent"
    property bool editable: true
    property bool heightAdjustedByFontSize: false
    property int backgroundRadius: 0
    property bool isActive: false
    property bool mouseAreaVisible: true

    signal inputTextChanged()
    signal selectReceived()
    signal focusReceived()
    signal focusLost()
    signal returnPressed()
    signal tabPressed()
    signal backtabPressed()
    signal escapePressed()

    function activateControl(cursorVisible) {
        log_.trace("QML++ activateControl: ", textField.text)
        if (!editable)
            return
        var cursorShown = cursorVisible === undefined ? false : cursorVisible
        textField.enabled = true
        textFieldMouseArea.visible = false
        textField.cursorVisible = cursorShown
        textField.color = "white"
        content.color = "transparent"
        textFieldBorderRect.color = activatedColor
        textFieldBorderRect.border.color = "#4d9adf"
        isActive = true
        textField.focus = true
        textField.visible = true
        textField.forceActiveFocus()
        // Taking the focus shows the field's cursor: the caller's choice holds.
        textField.cursorVisible = cursorShown
        if (!Qt.inputMethod.visible)
            Qt.inputMethod.show()
        textField.selectAll()
    }

    function deactivateControl(hideKeyboard) {
        log_.trace("QML++ deactivateControl: ", textField.text)
        textField.cursorVisible = false
        textField.color = textColor
        content.color = deactivatedColor
        textFieldBorderRect.color = deactivatedColor
        textFieldBorderRect.border.color = "transparent"
        content.focus = false
        textField.focus = false
        textField.select(0, 0)
        textField.enabled = false
        textField.visible = false
        textFieldMouseArea.visible = mouseAreaVisible
        isActive = false
        if (hideKeyboard === true)
            Qt.inputMethod.hide()
    }

    function deactivateEdit() {
        deactivateControl()
    }

    function setFocus() {
        focusReceived()
    }

    Rectangle {
        id: content

        anchors.left: rectangle.left
        anchors.top: rectangle.top
        anchors.right: rectangle.right
        height: rectangle.heightAdjustedByFontSize ? textField.height + 10 : rectangle.height
        color: "transparent"
        radius: rectangle.backgroundRadius
        opacity: 1
        clip: true

        Rectangle {
            id: textFieldBorderRect

            objectName: "textFieldBorderRect"
            anchors.left: content.left
            anchors.right: content.right
            anchors.top: content.top
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            anchors.topMargin: rectangle.heightAdjustedByFontSize ? 0 : 4
            height: rectangle.heightAdjustedByFontSize ? textField.height + 8 : content.height - 6
            color: rectangle.deactivatedColor
            border.width: 1
            border.color: rectangle.deactivatedColor
            clip: true

            TextInput {
                id: textField

                objectName: "textField"
                anchors.left: textFieldBorderRect.left
                anchors.right: textFieldBorderRect.right
                anchors.top: textFieldBorderRect.top
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                anchors.topMargin: Math.ceil((textFieldBorderRect.height - textField.height) / 2)
                text: ""
                color: rectangle.textColor
                selectionColor: "#b9d4fe"
                smooth: true
                horizontalAlignment: TextInput.AlignLeft
                cursorVisible: false
                selectByMouse: true
                focus: rectangle.focus
                enabled: rectangle.editable
                activeFocusOnPress: rectangle.editable
                visible: false

                onTextChanged: rectangle.inputTextChanged()
                onActiveFocusChanged: {
                    if (activeFocus) {
                        rectangle.focusReceived()
                    } else {
                        select(0, 0)
                        rectangle.focusLost()
                    }
                }
                Keys.onReturnPressed: {
                    rectangle.returnPressed()
                    event.accepted = true
                }
                Keys.onTabPressed: {
                    rectangle.tabPressed()
                    event.accepted = true
                }
                Keys.onBacktabPressed: {
                    rectangle.backtabPressed()
                    event.accepted = true
                }
                Keys.onEscapePressed: {
                    rectangle.escapePressed()
                    event.accepted = true
                }
                Keys.onUpPressed: {
                    QtHandler.keysUpPressed()
                    event.accepted = true
                }
            }

            Text {
                id: textPreview

                objectName: "textPreview"
                anchors.left: textField.left
                anchors.right: textField.right
                anchors.top: textField.top
                text: textField.text
                color: rectangle.textColor
                font: textField.font
                smooth: true
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                style: Text.Raised
                styleColor: "#444444"
                visible: !rectangle.isActive
            }

            MouseArea {
                id: textFieldMouseArea

                objectName: "textFieldMouseArea"
                anchors.fill: textField
                acceptedButtons: Qt.LeftButton
                visible: rectangle.mouseAreaVisible
                enabled: visible
                propagateComposedEvents: true

                onPressed: {
                    rectangle.selectReceived()
                    mouse.accepted = false
                }
                onDoubleClicked: {
                    log_.trace("QML++ textFieldMouseArea onDoubleClicked: ", textField.text)
                    rectangle.setFocus()
                    rectangle.selectReceived()
                }
            }
        }
    }

    EditionLog {
        id: log_
    }
}
