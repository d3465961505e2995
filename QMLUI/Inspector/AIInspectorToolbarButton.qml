import QtQuick 2.7

// A small tool-bar button: an icon and a one-line label, each optional,
// centred together as one block on a settable background. A press
// anywhere on it reports triggered.
Item {
    id: maincomponent

    property bool isSelected: false
    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias backgroundColor: selectionPanelTab.color

    signal triggered()

    width: 30
    height: 22

    Rectangle {
        id: selectionPanelTab

        objectName: "selectionPanelTab"
        anchors.fill: parent
        color: "transparent"

        Item {
            id: selectionPanelContent

            // The icon, the label and the gap between them when both show.
            readonly property real iconShare: selectionPanelIcon.visible ? selectionPanelIcon.width : 0
            readonly property real titleShare: selectionPanelTitle.visible ? selectionPanelTitle.width : 0
            readonly property bool bothShow: selectionPanelIcon.visible && selectionPanelTitle.visible

            objectName: "selectionPanelContent"
            anchors.left: parent.left
            anchors.leftMargin: (parent.width - width) / 2
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: iconShare + titleShare + (bothShow ? 10 : 0)

            Image {
                id: selectionPanelIcon

                objectName: "selectionPanelIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2
                fillMode: Image.PreserveAspectFit
                smooth: true
                visible: sourceSize.width > 0
            }

            Text {
                id: selectionPanelTitle

                objectName: "selectionPanelTitle"
                anchors.left: parent.left
                anchors.leftMargin: selectionPanelIcon.visible ? selectionPanelIcon.width + 10 : 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1
                smooth: true
                maximumLineCount: 1
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: maincomponent.triggered()
        }
    }
}
