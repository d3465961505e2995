import QtQuick 2.7

// A panel of the dialog layer: a title bar with the title and "Close", and
// the area the dialog's content object is made in. Its parts are named by
// the frame's prefix ("dialogOverlay" + "ContentTitle_" and so on).
Rectangle {
    id: dialogFrame

    property real pixelScaleFactor: 1
    property string namePrefix: ""
    property alias title: title_.text
    readonly property alias contentArea: contentArea_

    signal closeClicked()

    objectName: namePrefix + "ContentFrame_"
    color: "white"
    opacity: 1
    radius: 3 * pixelScaleFactor
    clip: true

    Rectangle {
        id: titleFrame_

        objectName: dialogFrame.namePrefix + "ContentTitleFrame_"
        anchors.top: dialogFrame.top
        anchors.left: dialogFrame.left
        anchors.right: dialogFrame.right
        height: 42 * dialogFrame.pixelScaleFactor
        color: "#e0e0e0"

        Rectangle {
            anchors.left: titleFrame_.left
            anchors.right: titleFrame_.right
            anchors.bottom: titleFrame_.bottom
            height: 1
            color: "#333333"
        }
    }

    Text {
        id: title_

        objectName: dialogFrame.namePrefix + "ContentTitle_"
        anchors.fill: titleFrame_
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 15 * dialogFrame.pixelScaleFactor
        text: ""
    }

    Text {
        id: close_

        objectName: dialogFrame.namePrefix + "ContentClose_"
        anchors.fill: titleFrame_
        anchors.rightMargin: 12 * dialogFrame.pixelScaleFactor
        // Dark enough a blue to read on the light title bar.
        color: "#1760ad"
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 15 * dialogFrame.pixelScaleFactor
        text: qsTr("Close")

        MouseArea {
            anchors.fill: close_
            onClicked: dialogFrame.closeClicked()
        }
    }

    Rectangle {
        id: contentArea_

        objectName: dialogFrame.namePrefix + "ContentArea_"
        anchors.fill: dialogFrame
        anchors.topMargin: 42 * dialogFrame.pixelScaleFactor
    }
}
