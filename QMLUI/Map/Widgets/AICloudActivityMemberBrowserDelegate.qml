import QtQuick 2.7

// One invitation of the invitations pop-over: status square, name and sender,
// Accept and Decline while it waits, Remove (after a confirmation) once it is
// answered. Every answer goes to the invitations handler with the row's
// member uid and the owner's database name.
CloudMemberRow {
    id: memberBrowserDelegateItem

    memberStatus: status
    nameText: name
    detailText: invitedby
    detailObjectName: "memberInvitedBy"
    // By value: "0" and "1" count; the invitations' "-1" shows none.
    roleText: membertype == 0 ? qsTr("TM") : membertype == 1 ? qsTr("PM") : ""
    removeText: qsTr("Remove")
    removeColor: "#4886DF"
    removeOffered: memberStatus === "ACCEPTED" || memberStatus === "DECLINED"
    confirmText: qsTr("Confirm Remove")

    Component.onCompleted: displayDeleteConfirmation = memberStatus === "VERIFIED"
    onRemoveConfirmed: QtCloudActivityHandler.removeInvitation(aisyncmembers_uid, targetdbname)

    CloudMemberRowButton {
        id: acceptButton

        objectName: "acceptButton"
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        rightInset: 63
        restColor: "#00a93c"
        visible: memberBrowserDelegateItem.memberStatus === "UNVERIFIED"
        text: qsTr("Accept")
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: QtCloudActivityHandler.acceptInvitation(aisyncmembers_uid, targetdbname)
    }

    CloudMemberRowButton {
        id: declineButton

        objectName: "declineButton"
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#d70000"
        visible: memberBrowserDelegateItem.memberStatus === "UNVERIFIED"
        text: qsTr("Decline")
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: QtCloudActivityHandler.declineInvitation(aisyncmembers_uid, targetdbname)
    }
}
