import QtQuick 2.7

// One invitation of an invitations form: status square, name and sender,
// Accept and Decline while it waits, Remove (after a confirmation) once it is
// answered. The row reports each answer (acceptClicked, declineClicked,
// removeConfirmed); its host hands it on with the row's member uid and the
// owner's database name. A verified invitation starts out asking to be
// removed, unless the host treats it as answered (verifiedAsAnswered).
CloudMemberRow {
    id: memberBrowserDelegateItem

    property bool verifiedAsAnswered: false
    readonly property bool answered_: memberStatus === "ACCEPTED" || memberStatus === "DECLINED"
                                      || (verifiedAsAnswered && memberStatus === "VERIFIED")

    signal acceptClicked()
    signal declineClicked()

    memberStatus: status
    nameText: name
    detailText: invitedby
    detailObjectName: "memberInvitedBy"
    // By value: "0" and "1" count; an invitation without a type shows none.
    roleText: membertype == 0 ? qsTr("TM") : membertype == 1 ? qsTr("PM") : ""
    removeText: qsTr("Remove")
    removeColor: "#4886DF"
    removeOffered: answered_
    confirmText: qsTr("Confirm Remove")

    Component.onCompleted: displayDeleteConfirmation = !verifiedAsAnswered && memberStatus === "VERIFIED"

    CloudMemberRowButton {
        id: acceptButton

        objectName: "acceptButton"
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        rightInset: 63
        restColor: "#00a93c"
        visible: memberBrowserDelegateItem.memberStatus === "UNVERIFIED"
        text: qsTr("Accept")
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: memberBrowserDelegateItem.acceptClicked()
    }

    CloudMemberRowButton {
        id: declineButton

        objectName: "declineButton"
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        restColor: "#d70000"
        visible: memberBrowserDelegateItem.memberStatus === "UNVERIFIED"
        text: qsTr("Decline")
        renderType: memberBrowserDelegateItem._globalFontRenderType

        onClicked: memberBrowserDelegateItem.declineClicked()
    }
}
