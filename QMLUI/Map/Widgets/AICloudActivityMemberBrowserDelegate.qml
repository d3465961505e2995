import QtQuick 2.7

// One invitation of the invitations pop-over: status square, name and sender,
// Accept and Decline while it waits, Remove (after a confirmation) once it is
// answered. Every answer goes to the invitations handler with the row's
// member uid and the owner's database name.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property int _globalFontRenderType: Text.NativeRendering

    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem
    Component.onCompleted: displayDeleteConfirmation = status === "VERIFIED"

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
            border.width: 1
            Component.onCompleted: {
                if (status === "UNVERIFIED")
                    color = "#757575"
                else if (status === "ACCEPTED")
                    color = "#00a93c"
                else if (status === "DECLINED")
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
            elide: Text.ElideRight
            clip: true
            horizontalAlignment: Text.AlignLeft
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }

        Text {
            id: memberEmail

            objectName: "memberInvitedBy"
            anchors.left: parent.left
            anchors.leftMargin: 15 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * memberBrowserDelegateItem.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * memberBrowserDelegateItem.pixelScaleFactor
            visible: !memberBrowserDelegateItem.displayDeleteConfirmation
            text: invitedby
            textFormat: Text.PlainText
            color: "#5291d2"
            font.family: "Open Sans"
            font.pixelSize: 11 * memberBrowserDelegateItem.pixelScaleFactor
            elide: Text.ElideRight
            clip: true
            horizontalAlignment: Text.AlignLeft
            renderType: memberBrowserDelegateItem._globalFontRenderType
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
            text: membertype == 0 ? qsTr("TM") : membertype == 1 ? qsTr("PM") : ""
            color: "#5291d2"
            font.family: "Open Sans"
            font.pixelSize: 16 * memberBrowserDelegateItem.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: memberBrowserDelegateItem._globalFontRenderType
        }
    }

    CloudPopOverButton {
        id: acceptButton

        objectName: "acceptButton"
        anchors.right: parent.right
        anchors.rightMargin: 63 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
        clip: true
        restColor: "#00a93c"
        visible: status === "UNVERIFIED"
        text: qsTr("Accept")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: QtCloudActivityHandler.acceptInvitation(aisyncmembers_uid, targetdbname)
    }

    CloudPopOverButton {
        id: declineButton

        objectName: "declineButton"
        anchors.right: parent.right
        anchors.rightMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * memberBrowserDelegateItem.pixelScaleFactor
        width: 62 * memberBrowserDelegateItem.pixelScaleFactor
        clip: true
        restColor: "#d70000"
        visible: status === "UNVERIFIED"
        text: qsTr("Decline")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: QtCloudActivityHandler.declineInvitation(aisyncmembers_uid, targetdbname)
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
        clip: true
        restColor: "#4886DF"
        visible: (status === "ACCEPTED" || status === "DECLINED") && !memberBrowserDelegateItem.displayDeleteConfirmation
        text: qsTr("Remove")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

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
        text: qsTr("Confirm Remove")
        font.family: "Open Sans"
        font.pixelSize: 13 * memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: {
            QtCloudActivityHandler.removeInvitation(aisyncmembers_uid, targetdbname)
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
        renderType: memberBrowserDelegateItem._globalFontRenderType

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
