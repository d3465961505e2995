import QtQuick 2.7

// The private-cloud login and sign-up pop-over. This holds the interface the
// container uses; the pages come with the picker.
PopOver4Picker {
    id: pickerCloudLogin

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property string taskByMailAddress: ""

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    function showPage(page) {
    }

    function resetLogin() {
    }

    function resetLoginWithEmail(email, flag) {
    }
}
