import QtQuick 2.7

// One member of a share form's list: status dot, name, e-mail and role tag;
// the current row offers Delete, which asks for confirmation before the row
// reports removeConfirmed, on which its host has the member removed.
// Leaving the row drops the question.
CloudMemberRow {
    id: memberBrowserDelegateItem

    memberStatus: status
    nameText: name
    detailText: email
    detailObjectName: "memberEmail"
    // Loose equality: "0" and the empty text both read as a team member.
    roleText: membertype == 0 ? qsTr("TM") : qsTr("PM")
    removeText: qsTr("Delete")
    removeColor: "#feff0000"
    removeOffered: selection
    confirmText: qsTr("Confirm Delete")

    onSelectionChanged: {
        if (!selection)
            displayDeleteConfirmation = false
    }
}
