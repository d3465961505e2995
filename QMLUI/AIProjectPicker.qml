import QtQuick 2.7
import QtQuick.Controls 1.4
import com.zanderwick.XAPopOverItem 1.0
import "imports/XAComponents"
import "Map"

// The project pop-over's form: a heading over the project list picker, which
// brings its own search field; a chosen project is written to the task.
Rectangle {
    id: aiProjectPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property bool runsOnDesktop: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize : layoutFontBaseSize + 5
    property string itemProjectUID: ""
    property string itemUID: ""
    property alias projectModel: aiProjectPickerSelection_.projectModel
    property alias text: aiProjectPickerSelection_.text

    color: "transparent"

    PopOverFormFrame {
        direction: aiProjectPicker.pickerDirection
        showHandle: aiProjectPicker.pickerShowHandle
        marginScale: aiProjectPicker.pixelScaleFactor
        // The title and the list draw in white.
        color: "black"

        Text {
            id: typeLabel

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 4 * aiProjectPicker.pixelScaleFactor
            height: 18 * aiProjectPicker.pixelScaleFactor
            color: "white"
            clip: true
            smooth: true
            text: qsTr("Project")
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: 11 * aiProjectPicker.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        PickerProject {
            id: aiProjectPickerSelection_

            objectName: "aiProjectPickerSelection_"
            anchors.top: typeLabel.bottom
            anchors.topMargin: 2 * aiProjectPicker.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 3 * aiProjectPicker.pixelScaleFactor
            anchors.rightMargin: 3 * aiProjectPicker.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * aiProjectPicker.pixelScaleFactor
            projectUID: aiProjectPicker.itemProjectUID
            itemUID: aiProjectPicker.itemUID
            styleColor: "white"
            pixelScaleFactor: aiProjectPicker.pixelScaleFactor
            labelFontSize: aiProjectPicker.labelFontSize

            onTriggered: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                QtHandler.dataChangedByIndex(aiProjectPicker.itemUID, "", "aiprojects_uid", selectedProjectUID)
            }
        }
    }
}
