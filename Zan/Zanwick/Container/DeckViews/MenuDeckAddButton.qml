import QtQuick 2.7

// The plus button at the left of a deck's bottom bar; it grows while pressed.
Rectangle {
    id: add_button_

    property real pixelScaleFactor: 1

    signal clicked()

    width: 32 * pixelScaleFactor
    height: width
    color: "transparent"
    antialiasing: false
    scale: add_ma_.pressed ? 1.2 : 1

    Image {
        anchors.centerIn: add_button_
        width: 28 * add_button_.pixelScaleFactor
        height: width
        source: add_button_.pixelScaleFactor > 1.5 ? "qrc:/ISW/QMLUI/Map/IconSetWhite/709-plus@2x.png"
                                                    : "qrc:/ISW/QMLUI/Map/IconSetWhite/709-plus.png"
    }

    MouseArea {
        id: add_ma_

        objectName: "add_ma_"
        anchors.fill: add_button_
        onClicked: add_button_.clicked()
    }
}
