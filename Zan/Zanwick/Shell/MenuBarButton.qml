import QtQuick 2.7

// A button of the task map's menu bar: an icon of the shell's icon set,
// grown while pressed.
Rectangle {
    id: menuBarButton

    property real pixelScaleFactor: 1
    property string iconSet: "qrc:/ISD/QMLUI/Map/IconSetDark/"
    // The icon's file name without ".png"; above a scale of 1.5 the double-size one.
    property string iconName: "709-plus"
    readonly property alias pressed: area_.pressed

    signal clicked()

    color: "transparent"
    scale: area_.pressed ? 1.2 : 1

    Image {
        id: icon_

        anchors.centerIn: menuBarButton
        width: 28 * menuBarButton.pixelScaleFactor
        height: 28 * menuBarButton.pixelScaleFactor
        source: menuBarButton.iconSet + menuBarButton.iconName
                + (menuBarButton.pixelScaleFactor > 1.5 ? "@2x" : "") + ".png"
    }

    MouseArea {
        id: area_

        anchors.fill: menuBarButton
        acceptedButtons: Qt.LeftButton
        onPressed: menuBarButton.color = "#30ffffff"
        onReleased: menuBarButton.color = "transparent"
        onClicked: menuBarButton.clicked()
    }
}
