import QtQuick 2.7

// The pop-over of private-cloud invitations. This holds the interface the
// container uses; the pages come with the picker.
PopOver4Picker {
    id: pickerCloudActivity

    property string baseEmail: ""
    property string baseLoginMessage: ""
    property var invitationModel: null

    function showPage(page) {
    }
}
