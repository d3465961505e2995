import QtQuick 2.7
import QtQuick.Controls 1.4
import com.zanderwick.XAPopOverItem 1.0
import "imports/XAComponents"

// The context pop-over's form: the role being edited, a field that filters
// the contexts or names a new one, and the list with a mark on each linked
// context. The window grabs the keyboard and calls the key functions below.
Rectangle {
    id: aiContextPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string context: qtInputContext
    property string contextType: qtInputContextType
    property alias text: filterTextInput.text

    readonly property var roleNames: ({
        "R": qsTr("Responsible"), "A": qsTr("Accountable"), "C": qsTr("Consulted"), "I": qsTr("Informed"),
        "O": qsTr("Owner"), "B": qsTr("Board"), "P": qsTr("Project Manager"), "T": qsTr("Team Member")
    })

    function onPresetValuesCompleted() {
        context = qtInputContext
        contextType = qtInputContextType
    }

    function activateFocus() {
        filterTextInput.focus = true
        filterTextInput.forceActiveFocus()
        filterTextInput.selectAll()
    }

    function updateCloseTabImage() {
        typeLabel.text = roleNames.hasOwnProperty(contextType) ? roleNames[contextType] : "Context"
    }

    function doOp(uid) {
        QtHandler.contextAssignmentChanged(uid)
    }

    function removeSelection() {
        filterTextInput.remove(filterTextInput.selectionStart, filterTextInput.selectionEnd)
    }

    function keyPressed(text) {
        if (filterTextInput.selectedText.length > 0)
            removeSelection()
        filterTextInput.insert(filterTextInput.cursorPosition, text)
    }

    function keyBackspacePressed() {
        if (filterTextInput.selectedText.length > 0)
            removeSelection()
        else if (filterTextInput.cursorPosition > 0)
            filterTextInput.remove(filterTextInput.cursorPosition - 1, filterTextInput.cursorPosition)
    }

    function keyDeletePressed() {
        if (filterTextInput.selectedText.length > 0)
            removeSelection()
        else if (filterTextInput.cursorPosition < filterTextInput.length)
            filterTextInput.remove(filterTextInput.cursorPosition, filterTextInput.cursorPosition + 1)
    }

    function keyLeftPressed() {
        if (filterTextInput.selectedText.length > 0) {
            var start = filterTextInput.selectionStart
            filterTextInput.deselect()
            filterTextInput.cursorPosition = start
        } else if (filterTextInput.cursorPosition > 0) {
            filterTextInput.cursorPosition -= 1
        }
    }

    function keyRightPressed() {
        if (filterTextInput.selectedText.length > 0) {
            var end = filterTextInput.selectionEnd
            filterTextInput.deselect()
            filterTextInput.cursorPosition = end
        } else if (filterTextInput.cursorPosition < filterTextInput.length) {
            filterTextInput.cursorPosition += 1
        }
    }

    function keyEscapePressed() {
        QtHandler.hide()
        filterTextInput.text = ""
    }

    function keyReturnPressed() {
        if (filterTextInput.text !== "") {
            var newUID = contextModel.appendContext(filterTextInput.text)
            QtHandler.contextModelChanged()
            filterTextInput.text = ""
            if (newUID !== "") {
                contextModel.assignContextToSelectedTask(newUID)
                QtHandler.contextAssignmentChanged(newUID)
            }
            console.log("CREATED CONTEXT: " + newUID)
        }
        QtHandler.hide()
    }

    color: "transparent"
    focus: true
    Keys.enabled: true
    Keys.forwardTo: [filterTextInput]

    onContextTypeChanged: updateCloseTabImage()
    Component.onCompleted: updateCloseTabImage()

    PopOverFormFrame {
        direction: aiContextPicker.pickerDirection
        showHandle: aiContextPicker.pickerShowHandle
        marginScale: aiContextPicker.pixelScaleFactor

        PopOverContentRectangle {
            id: contentRectangle

            anchors.fill: parent

            Text {
                id: typeLabel

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.topMargin: 4 * aiContextPicker.pixelScaleFactor
                height: 18 * aiContextPicker.pixelScaleFactor
                color: "white"
                clip: true
                smooth: true
                font.family: "Open Sans"
                font.bold: true
                font.pixelSize: 11 * aiContextPicker.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Rectangle {
                id: filterBarFrame

                anchors.top: typeLabel.bottom
                anchors.topMargin: 2 * aiContextPicker.pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 3 * aiContextPicker.pixelScaleFactor
                anchors.rightMargin: 3 * aiContextPicker.pixelScaleFactor
                height: 22 * aiContextPicker.pixelScaleFactor
                color: "#f8f8f8"
                radius: qtPlatformID === "MAC" ? 2 : 0

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 3 * aiContextPicker.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12 * aiContextPicker.pixelScaleFactor
                    height: 12 * aiContextPicker.pixelScaleFactor
                    source: "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind" + aiContextPicker.hidpi + ".png"
                }

                Text {
                    anchors.fill: parent
                    anchors.topMargin: 2 * aiContextPicker.pixelScaleFactor
                    anchors.leftMargin: 20 * aiContextPicker.pixelScaleFactor
                    anchors.rightMargin: 20 * aiContextPicker.pixelScaleFactor
                    height: 18 * aiContextPicker.pixelScaleFactor
                    color: "#b8b8b8"
                    font.family: "Open Sans"
                    font.pixelSize: 12 * aiContextPicker.pixelScaleFactor
                    text: qsTr("Search or create...")
                    visible: filterTextInput.text === ""
                }

                TextInput {
                    id: filterTextInput

                    objectName: "filterTextInput"
                    anchors.fill: parent
                    anchors.topMargin: 2 * aiContextPicker.pixelScaleFactor
                    anchors.leftMargin: 20 * aiContextPicker.pixelScaleFactor
                    anchors.rightMargin: 20 * aiContextPicker.pixelScaleFactor
                    font.family: "Open Sans"
                    font.pixelSize: 12 * aiContextPicker.pixelScaleFactor
                    focus: true
                    cursorVisible: true
                    selectByMouse: true
                    selectionColor: "#b9d4fe"

                    onTextChanged: QtHandler.filterDisplayContentBy(text)
                    Keys.onEscapePressed: aiContextPicker.keyEscapePressed()
                    Keys.onReturnPressed: aiContextPicker.keyReturnPressed()
                }

                Text {
                    id: clearMark

                    anchors.right: parent.right
                    anchors.rightMargin: 3 * aiContextPicker.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15 * aiContextPicker.pixelScaleFactor
                    height: 15 * aiContextPicker.pixelScaleFactor
                    text: "\u00d7"
                    color: "#888888"
                    font.pixelSize: 14 * aiContextPicker.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    visible: filterTextInput.text !== ""

                    MouseArea {
                        anchors.fill: parent
                        onClicked: filterTextInput.text = ""
                    }
                }
            }

            XAQMLAddressBookPicker {
                id: xaqmladdressbookpicker

                anchors.top: filterBarFrame.bottom
                anchors.topMargin: 2 * aiContextPicker.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                pixelScaleFactor: aiContextPicker.pixelScaleFactor
                enabled: true

                onEntrySelectionChanged: aiContextPicker.doOp(uid)
            }
        }
    }
}
