import QtQuick 2.7

// Single-line title editor of a task node: an elided preview while idle, a
// text field in a highlighted frame while active. It writes nothing itself;
// the host reads `text` when editing ends.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property alias text: textField.text
    property alias font: textField.font
    property alias horizontalAlignment: textField.horizontalAlignment
    property color textColor: "white"
    property color activatedColor: "white"
    property color activatedBorderColor: "#4d9adf"
    property color deactivatedColor: "transparent"
    property color deactivatedBorderColor: "transparent"
    property alias echoMode: textField.echoMode
    property alias maximumLength: textField.maximumLength
    property bool editable: true
    property bool autoActivateOnClick: false
    property bool heightAdjustedByFontSize: false
    property int backgroundRadius: 0
    property bool isActive: false
    property alias effectiveHeight: textFieldBorderRect.height
    readonly property string platformName_: XAGlobalsHandler.platformName

    signal inputTextChanged()
    signal selectReceived()
    signal focusReceived()
    signal focusLost()
    signal returnPressed()
    signal tabPressed()
    signal backtabPressed()
    signal escapePressed()

    function activateControl(cursorVisible) {
        if (!editable)
            return
        isActive = true
        textField.color = "black"
        textFieldBorderRect.color = activatedColor
        textFieldBorderRect.border.color = activatedBorderColor
        textField.enabled = true
        textField.visible = true
        textField.focus = true
        textField.forceActiveFocus()
        // Gaining the focus shows the cursor, so its wish comes last.
        textField.cursorVisible = cursorVisible === undefined ? false : cursorVisible
        textField.selectAll()
        if (platformName_ === "ios")
            QtHandler.showInputMethod()
    }

    function deactivateControl() {
        isActive = false
        textField.enabled = false
        textField.visible = false
        textField.focus = false
        textField.cursorVisible = false
        textField.color = textColor
        showIdleFrame_()
        if (platformName_ === "ios")
            QtHandler.hideInputMethod()
    }

    function deactivateEdit() {
        deactivateControl()
    }

    function setFocus() {
        focusReceived()
        activateControl(true)
    }

    function hasSelectedText() {
        return textField.selectedText.length > 0
    }

    function selectedText() {
        return textField.selectedText
    }

    function deleteSelectedText() {
        var start = textField.selectionStart
        textField.remove(start, textField.selectionEnd)
        textField.select(start, start)
    }

    function pasteText(text) {
        var start = textField.selectionStart
        var end = textField.selectionEnd
        if (end > start)
            textField.remove(start, end)
        textField.insert(start, text)
        textField.select(start + text.length, start + text.length)
    }

    // The field keeps the selection of an undo without reporting it, so
    // selection-based commands would miss it.
    function undo() {
        textField.undo()
        textField.deselect()
    }

    function redo() {
        textField.redo()
        textField.deselect()
    }

    function isUndoAvailable() {
        return textField.canUndo
    }

    function isRedoAvailable() {
        return textField.canRedo
    }

    function selectAll() {
        textField.selectAll()
    }

    function fillPad(padChar, count) {
        var padded = ""
        while (padded.length < count)
            padded = padChar + padded
        return padded
    }

    function showIdleFrame_() {
        textFieldBorderRect.color = deactivatedColor
        textFieldBorderRect.border.color = deactivatedBorderColor
    }

    Rectangle {
        id: textFieldBorderRect

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: rectangle.heightAdjustedByFontSize ? textField.height + 8 * rectangle.pixelScaleFactor
                                                   : rectangle.height - 6 * rectangle.pixelScaleFactor
        color: rectangle.deactivatedColor
        border.color: rectangle.deactivatedBorderColor
        border.width: Math.floor(rectangle.pixelScaleFactor)
        radius: rectangle.backgroundRadius
        clip: true
        antialiasing: false

        Text {
            id: textPreview

            anchors.top: textField.top
            anchors.left: textField.left
            anchors.right: textField.right
            font: textField.font
            horizontalAlignment: Text.AlignLeft
            color: rectangle.textColor
            renderType: rectangle._globalFontRenderType
            textFormat: Text.PlainText
            clip: true
            smooth: true
            wrapMode: rectangle.heightAdjustedByFontSize ? Text.WordWrap : Text.NoWrap
            elide: rectangle.heightAdjustedByFontSize ? Text.ElideNone : Text.ElideRight
            maximumLineCount: (rectangle.heightAdjustedByFontSize ? 8 : 1) * rectangle.pixelScaleFactor
            visible: !textField.visible
            text: {
                if (textField.echoMode === TextInput.Normal)
                    return textField.text
                if (textField.echoMode === TextInput.Password)
                    return rectangle.fillPad("\u2022", textField.text.length)
                return ""
            }
        }

        MouseArea {
            id: textFieldMouseArea

            anchors.fill: textPreview
            acceptedButtons: Qt.LeftButton
            visible: textPreview.visible

            onPressed: {
                if (rectangle.editable && rectangle.autoActivateOnClick)
                    rectangle.activateControl(true)
                else
                    mouse.accepted = false
            }
        }

        TextInput {
            id: textField

            anchors.left: parent.left
            anchors.leftMargin: Math.floor(1 + 2 * rectangle.pixelScaleFactor)
            anchors.right: parent.right
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            color: rectangle.textColor
            selectionColor: "#b9d4fe"
            horizontalAlignment: TextInput.AlignLeft
            wrapMode: rectangle.heightAdjustedByFontSize ? TextInput.WordWrap : TextInput.NoWrap
            cursorVisible: false
            selectByMouse: true
            clip: true
            smooth: true
            renderType: rectangle._globalFontRenderType
            focus: rectangle.focus
            enabled: rectangle.editable
            activeFocusOnPress: rectangle.editable
            visible: false

            Keys.onPressed: {
                switch (event.key) {
                case Qt.Key_Return:
                    rectangle.returnPressed()
                    break
                case Qt.Key_Enter:
                    if (rectangle.platformName_ === "winrt")
                        rectangle.returnPressed()
                    break
                case Qt.Key_Tab:
                    rectangle.tabPressed()
                    break
                case Qt.Key_Backtab:
                    rectangle.backtabPressed()
                    break
                case Qt.Key_Escape:
                    rectangle.escapePressed()
                    break
                case Qt.Key_Up:
                    QtHandler.keysUpPressed()
                    break
                default:
                    return
                }
                event.accepted = true
            }
            onActiveFocusChanged: {
                if (activeFocus) {
                    rectangle.focusReceived()
                } else {
                    rectangle.showIdleFrame_()
                    rectangle.focusLost()
                }
            }
            onFocusChanged: {
                if (!focus) {
                    rectangle.showIdleFrame_()
                    rectangle.focusLost()
                }
            }
            onTextChanged: rectangle.inputTextChanged()
            onEditingFinished: {
                Qt.inputMethod.commit()
                if (rectangle.platformName_ === "ios")
                    rectangle.returnPressed()
            }
        }
    }
}
