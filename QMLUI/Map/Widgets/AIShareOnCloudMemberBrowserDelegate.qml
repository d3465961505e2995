import QtQuick 2.7

// One member of the share pop-over's list: status dot, name, e-mail and role
// tag; the current row offers Delete, which asks for confirmation before the
// share handler removes the member. Reads the member model's roles and the
// list's id memberList from the context it is made in.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false

    onSelectionChanged: {
        if (!selection)
            displayDeleteConfirmation = false
    }
    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem

    MouseArea {
        id: memberBrowserDelegateMouseArea

        anchors.fill: parent
        onClicked: {
            console.debug("Item Clicked -> Changing selection")
            memberList.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    Rectangle {
        id: memberBrowserDelegateColumn

        anchors.fill: parent
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.rightMargin: 100 * memberBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: memberStatusMarker

            objectName: "memberStatusMarker"
            anchors.left: parent.left
            anchors.leftMargin: 4 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            width: 7 * memberBrowserDelegateItem.pixelScaleFactor
            height: width
            border.color: "white"
            border.width: 1 * memberBrowserDelegateItem.pixelScaleFactor
            Component.onCompleted: {
                if (status == "UNVERIFIED")
                    color = "#757575"
                else if (status == "ACCEPTED")
                    color = "#00a93c"
                else if (status == "DECLINED")
                    color = "#d70000"
            }
        }

        Text {
            id: memberName

            objectName: "memberName"
            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 7 * memberBrowserDelegateItem.pixelScaleFactor
            text: name
            textFormat: Text.PlainText
            color: "black"
            font.family: "Open Sans"
            font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
            smooth: true
            clip: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Text {
            id: memberEmail

            objectName: "memberEmail"
            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * memberBrowserDelegateItem.pixelScaleFactor
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            text: email
            textFormat: Text.PlainText
            color: "#5291d2"
            font.family: "Open Sans"
            font.bold: false
            font.pixelSize: 11 * memberBrowserDelegateItem.pixelScaleFactor
            smooth: true
            clip: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
    }

    Rectangle {
        id: memberRole

        anchors.right: parent.right
        anchors.rightMargin: 64 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 34 * memberBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Text {
            objectName: "memberRoleText"
            anchors.fill: parent
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            // Loose equality: "0" and the empty text both read as a team member.
            text: membertype == 0 ? qsTr("TM") : qsTr("PM")
            color: "#5291d2"
            font.family: "Open Sans"
            font.bold: false
            font.pixelSize: 16 * memberBrowserDelegateItem.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    CloudPopOverButton {
        id: deleteButton

        objectName: "deleteButton"
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#feff0000"
        clip: true
        visible: memberBrowserDelegateItem.selection && !memberBrowserDelegateItem.displayDeleteConfirmation
        text: qsTr("Delete")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor

        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
    }

    CloudPopOverButton {
        id: confirmDeleteButton

        objectName: "confirmDeleteButton"
        anchors.left: parent.left
        anchors.leftMargin: 13 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * memberBrowserDelegateItem.pixelScaleFactor
        width: 120 * memberBrowserDelegateItem.pixelScaleFactor
        height: 17 * memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#feff0000"
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        text: qsTr("Confirm Delete")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor

        onClicked: {
            QtCloudShareHandler.removeMember(uid)
            memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
    }

    CloudPopOverButton {
        id: confirmCancelButton

        objectName: "confirmCancelButton"
        anchors.left: parent.left
        anchors.leftMargin: 155 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * memberBrowserDelegateItem.pixelScaleFactor
        width: 120 * memberBrowserDelegateItem.pixelScaleFactor
        height: 17 * memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#feaaaaaa"
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        text: qsTr("Cancel")
        textColor: "black"
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor

        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = false
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.bottom: parent.bottom
        height: 1 * memberBrowserDelegateItem.pixelScaleFactor
        color: "#803875d7"
    }
}
