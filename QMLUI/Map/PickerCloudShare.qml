import QtQuick 2.7

// The pop-over that shares the current project on the private cloud. This
// holds the interface the container uses; the pages come with the picker.
PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseLoginMessage: ""
    property var memberModel: null

    signal inviteButtonPressed(string name, string email, int memberType)
    signal optionsButtonPressed()
    signal supportButtonPressed()

    function showPage(page) {
    }
}
