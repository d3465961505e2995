import QtQuick 2.7

// The pop-over that unlocks protected tasks with a level password. This holds
// the interface the container uses; the form comes with the picker.
PopOver4Picker {
    id: pickerAuthorize

    property int authenticationLevel: 0
    property string message: ""

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function resetInput() {
    }
}
