import QtQuick 2.7

// A square button of a task inspector section with a short caption or a
// 14-pixel picture.
Rectangle {
    id: pickerButton

    property Item inspector: null
    property string caption: ""
    // A picture of QMLUI/Map/pics, named without the density suffix and ".png".
    property string iconName: ""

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

    Image {
        anchors.centerIn: parent
        width: 14 * (pickerButton.inspector ? pickerButton.inspector.pixelScaleFactor : 1)
        height: width
        visible: pickerButton.iconName.length > 0
        source: pickerButton.iconName.length > 0
                ? "qrc:/QMLUI/Map/pics/" + pickerButton.iconName + (pickerButton.inspector ? pickerButton.inspector.hidpi : "")
                  + ".png"
                : ""
    }

    MouseArea {
        objectName: pickerButton.objectName + "MouseArea"
        anchors.fill: parent
        onClicked: pickerButton.clicked()
    }
}
