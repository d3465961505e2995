import QtQuick 2.7

// A square button of a task inspector section with a short caption.
Rectangle {
    id: pickerButton

    property Item inspector: null
    property string caption: ""

    signal clicked()

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: inspector ? inspector.pickerButtonSize : 20
    height: width
    radius: inspector ? inspector.pickerButtonRadius : 0
    color: "#4d9adf"

    Text {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font: pickerButton.inspector ? pickerButton.inspector.pickerButtonFont : Qt.font({"pixelSize": 13})
        renderType: pickerButton.inspector ? pickerButton.inspector._globalFontRenderType : Text.NativeRendering
        text: pickerButton.caption
    }

    MouseArea {
        objectName: pickerButton.objectName + "MouseArea"
        anchors.fill: parent
        onClicked: pickerButton.clicked()
    }
}
