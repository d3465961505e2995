import QtQuick 2.7

// The list of a cloud pop-over's page under its header: a blue rule, then
// one column of rows 48 high, the current row underlaid in pale grey. The
// page gives the model, the row delegate and where the list ends.
Item {
    id: cloudMemberList

    property real pixelScaleFactor: 1
    property alias model: memberList.model
    property alias delegate: memberList.delegate
    // The room the page keeps free under the list.
    property real bottomInset: 0
    property real rowHeight: 48 * pixelScaleFactor

    anchors.fill: parent

    Rectangle {
        anchors.top: parent.top
        anchors.topMargin: 42 * cloudMemberList.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 1 * cloudMemberList.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 1 * cloudMemberList.pixelScaleFactor
        height: 1 * cloudMemberList.pixelScaleFactor
        color: "#803875d7"
    }

    GridView {
        id: memberList

        objectName: "memberList"
        anchors.fill: parent
        anchors.topMargin: 43 * cloudMemberList.pixelScaleFactor
        anchors.bottomMargin: cloudMemberList.bottomInset
        cellWidth: width
        cellHeight: cloudMemberList.rowHeight
        clip: true
        highlight: Item {
            Rectangle {
                id: backgroundMemberListSelection

                anchors.fill: parent
                anchors.leftMargin: 1 * cloudMemberList.pixelScaleFactor
                anchors.rightMargin: 1 * cloudMemberList.pixelScaleFactor
                color: "#f0f0f0f0"
            }
        }
    }
}
