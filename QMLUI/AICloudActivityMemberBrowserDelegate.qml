import QtQuick 2.7
import "Map/Widgets" as Widgets

// An invitation row of the older invitations pop-over: the live form's row,
// its answers going to the pop-over's window. A verified invitation is one
// that was answered: Remove, then a confirmation.
Widgets.AICloudActivityMemberBrowserDelegate {
    verifiedAsAnswered: true

    onAcceptClicked: QtHandler.acceptInvitation(aisyncmembers_uid, targetdbname)
    onDeclineClicked: QtHandler.declineInvitation(aisyncmembers_uid, targetdbname)
    onRemoveConfirmed: QtHandler.removeInvitation(aisyncmembers_uid, targetdbname)
}
