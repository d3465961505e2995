import QtQuick 2.7

// A one-line field with a bold label to its left, both inside a rounded
// frame that darkens while the field is its form's active one. The form
// decides which field is active and where Tab and Shift+Tab lead: the field
// only reports its text, its focus and the two keys. Plain pixel sizes; the
// field fills its parent and is placed by the fill margins.
Item {
    id: rectangle

    property alias text: textField.text
    property string label: "untitled:"
    // Declared for the forms that set them; the field does not read them.
    property int tabOrder: -1
    property bool editable: false
    // A field that only opens a picker shows its text but takes no typing.
    property alias readOnly: textField.readOnly
    // Whether the user is at the field: text changes then are typing.
    readonly property alias inputActiveFocus: textField.activeFocus

    signal inputTextChanged()
    signal focusReceived()
    signal tab()
    signal backtab()

    function activateControl(cursorVisible) {
        textField.cursorVisible = typeof cursorVisible === "undefined" ? false : cursorVisible
        textFieldBorderRect.color = "#222222"
        content.color = "#222222"
    }

    function deactivateControl() {
        textField.cursorVisible = false
        textFieldBorderRect.color = "#00000000"
        content.color = "#00000000"
    }

    function setFocus() {
        textField.focus = true
        focusReceived()
    }

    anchors.fill: parent

    Rectangle {
        id: content

        objectName: "content"
        anchors.left: rectangle.left
        anchors.top: rectangle.top
        anchors.right: rectangle.right
        height: 28
        color: "black"
        radius: 10
        smooth: true
        opacity: 1

        MouseArea {
            id: mouseArea

            objectName: "mouseArea"
            anchors.fill: content

            onClicked: {
                textField.focus = true
                rectangle.focusReceived()
            }
        }

        Text {
            id: labelFieldShadow

            x: 28
            y: 5
            width: 80
            height: 20
            text: rectangle.label
            color: "#000000"
            font.pixelSize: 11
            font.bold: true
            smooth: true
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: labelField

            objectName: "labelField"
            x: 28
            y: 4
            width: 80
            height: 20
            text: rectangle.label
            color: "#ffffff"
            font.pixelSize: 11
            font.bold: true
            smooth: true
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: textFieldBorderRect

            objectName: "textFieldBorderRect"
            x: 115
            y: 4
            width: 149
            height: 20
            color: "black"
            border.color: "white"
            border.width: 1

            TextInput {
                id: textField

                objectName: "textField"
                anchors.verticalCenter: textFieldBorderRect.verticalCenter
                anchors.left: textFieldBorderRect.left
                anchors.leftMargin: 2
                anchors.right: textFieldBorderRect.right
                anchors.rightMargin: 2
                color: "#ffffff"
                font.pixelSize: 11
                cursorVisible: false
                selectByMouse: true
                selectionColor: "lightblue"
                smooth: true
                focus: rectangle.focus

                onFocusChanged: {
                    if (focus)
                        rectangle.focusReceived()
                }
                onTextChanged: rectangle.inputTextChanged()
                Keys.onTabPressed: rectangle.tab()
                Keys.onBacktabPressed: rectangle.backtab()
            }
        }
    }
}
