import QtQuick 2.7

// One labelled line of a task detail form. Its kind is fixed when it is
// complete: a text input, or a date, context, security-level or repetition
// value that only announces a press with its field and the icon's position;
// the host opens the picker and writes the new value into itemText.
FocusScope {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int lineInputType: 0
    property string contextInputType: ""
    property int inputInset: 12 * pixelScaleFactor
    property bool itemShowLabel: true
    property string itemLabelText: ""
    property int itemLabelWidth: 120 * pixelScaleFactor
    property string itemPlaceholder: ""
    property string itemText: ""
    property alias text: itemTextInput.text
    property bool isEditing: false
    property bool isModified: false

    signal textUpdated(string newText)
    signal itemClicked()
    signal displayDatePickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal displaySecurityLevelPickerAt(string field, int x, int y)
    signal displayRepeatPickerAt(string field, int x, int y)
    signal dateUpdated(string newSQLDate)
    signal contextAssignmentsUpdated()

    function contextIcon_() {
        var base = "qrc:/ICD/icons2/AIDelegate/"
        if (["R", "A", "C", "I"].indexOf(contextInputType) >= 0)
            return base + "PreviewIconRACI_" + contextInputType + "_12px" + hidpi + ".png"
        return base + "PreviewIconContext12px.png"
    }

    // Return and a lost focus end the edit the same way.
    function endEdit_() {
        if (itemTextInput.text !== itemTextInput.defaultText)
            textUpdated(itemTextInput.text)
        isEditing = false
    }

    width: parent ? parent.width : 0
    height: 49 * pixelScaleFactor

    // The host focuses the line; a text line hands the keys to its input.
    onActiveFocusChanged: {
        if (activeFocus && lineInputType === 0)
            itemTextInput.forceActiveFocus()
    }

    Component.onCompleted: {
        var kinds = [itemTextInput, itemDateInput, itemContextInput, itemSecurityLevelInput, itemRepeatInput]
        if (lineInputType < 0 || lineInputType >= kinds.length)
            return
        for (var k = 0; k < kinds.length; ++k)
            kinds[k].visible = k === lineInputType
    }

    Rectangle {
        id: background

        anchors.fill: parent
        color: "transparent"

        Text {
            id: itemLabel

            objectName: "itemLabel"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.verticalCenter: parent.verticalCenter
            width: maincomponent.itemLabelWidth
            visible: maincomponent.itemShowLabel
            text: maincomponent.itemLabelText
            font.family: "Open Sans SemiBold"
            font.bold: true
            font.pixelSize: 12 * maincomponent.pixelScaleFactor
            color: "#6b6b6b"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: inputRect

            objectName: "inputRect"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: maincomponent.itemShowLabel ? itemLabel.right : parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            border.width: 1 * maincomponent.pixelScaleFactor
            border.color: itemTextInput.activeFocus ? "lightsteelblue" : "transparent"

            Text {
                id: itemTextInputPlaceholder

                objectName: "itemTextInputPlaceholder"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: maincomponent.itemPlaceholder
                font.family: "Open Sans"
                font.pixelSize: 14 * maincomponent.pixelScaleFactor
                color: "#737373"
                visible: itemTextInput.text === ""
            }

            TextInput {
                id: itemTextInput

                property string defaultText: ""

                objectName: "itemTextInput"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                enabled: true
                text: maincomponent.itemText
                font.family: "Open Sans"
                font.pixelSize: 14 * maincomponent.pixelScaleFactor
                color: "black"
                smooth: true
                clip: true
                focus: false
                selectByMouse: true
                selectionColor: "lightblue"

                onActiveFocusChanged: {
                    if (activeFocus) {
                        maincomponent.isEditing = true
                        selectAll()
                    } else {
                        maincomponent.endEdit_()
                    }
                }
                onTextChanged: {
                    maincomponent.textUpdated(text)
                    maincomponent.isModified = true
                }
                Keys.onReturnPressed: maincomponent.endEdit_()
                // Escape takes back what was typed; with nothing to take
                // back it is the window's (the quick-add window hides).
                Keys.onEscapePressed: {
                    if (text === defaultText) {
                        event.accepted = false
                        return
                    }
                    text = defaultText
                }

                // The first click focuses the line and selects its text;
                // later clicks reach the input itself.
                MouseArea {
                    objectName: "itemTextInputFocusArea"
                    anchors.fill: parent
                    visible: !itemTextInput.activeFocus

                    onPressed: {
                        maincomponent.itemClicked()
                        itemTextInput.focus = true
                        itemTextInput.forceActiveFocus()
                    }
                }
            }

            AIActionDetailsLinePickerKind {
                id: itemDateInput

                objectName: "itemDateInput"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                placeholder: qsTr("Click to select date")
                value: maincomponent.itemText
                iconSource: "qrc:/QMLUI/Map/pics/PickerTabClock14px" + maincomponent.hidpi + ".png"
                onPressedAt: maincomponent.displayDatePickerAt("review_dt", x, y)
            }

            AIActionDetailsLinePickerKind {
                id: itemContextInput

                objectName: "itemContextInput"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                placeholder: qsTr("Click to select context")
                value: maincomponent.itemText
                iconSource: maincomponent.contextIcon_()
                // The context and role images are 12 pixels wide at 1x.
                iconSize: 12 * maincomponent.pixelScaleFactor
                onPressedAt: maincomponent.displayContextPickerAt(maincomponent.contextInputType, x, y)
            }

            AIActionDetailsLinePickerKind {
                id: itemSecurityLevelInput

                objectName: "itemSecurityLevelInput"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                placeholder: qsTr("Click to select security level")
                value: maincomponent.itemText
                iconSource: "qrc:/QMLUI/Map/pics/PickerTabSecurity14px" + maincomponent.hidpi + ".png"
                onPressedAt: maincomponent.displaySecurityLevelPickerAt("protectionlevel", x, y)
            }

            AIActionDetailsLinePickerKind {
                id: itemRepeatInput

                objectName: "itemRepeatInput"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                placeholder: qsTr("Click to select repetition")
                value: maincomponent.itemText
                iconSource: "qrc:/QMLUI/Map/pics/PickerTabRepeat14px" + maincomponent.hidpi + ".png"
                iconRightMargin: 0
                onPressedAt: maincomponent.displayRepeatPickerAt("repeat", x, y)
            }
        }
    }
}
