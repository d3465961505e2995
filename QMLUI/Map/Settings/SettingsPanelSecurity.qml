import QtQuick 2.7
import ".."

// The Security settings: sets, changes or removes the universal password,
// which opens every protection level. Typed passwords never outlive a save
// attempt or the page being hidden.
BackstagePanel {
    id: settingsMenuGeneral

    property bool enableOldPasswordInput: false
    property bool enableNewPasswordInput: false

    function emptyFields_() {
        settingsOptionOldPassword.text = ""
        settingsOptionNewPassword1.text = ""
        settingsOptionNewPassword2.text = ""
    }

    function startFlow_() {
        var passwordSet = QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
        enableOldPasswordInput = passwordSet
        enableNewPasswordInput = true
        settingsOptionSetOrChange.segment1Enabled = false
        settingsOptionSetOrChange.segment1Selected = false
        emptyFields_()
        settingsOptionStatus.label = ""
        // The button that started the flow is disabled now: the keyboard
        // goes on to the first field.
        var firstField = passwordSet ? settingsOptionOldPassword : settingsOptionNewPassword1
        firstField.field.activateControl(true)
    }

    function toRest_() {
        enableOldPasswordInput = false
        enableNewPasswordInput = false
        settingsOptionSetOrChange.segment1Enabled = true
        settingsOptionSetOrChange.segment1Selected = true
        settingsOptionSetOrChange.reload()
    }

    // The status line for what the fields hold, "" when it may be stored.
    function refusal_() {
        if (enableOldPasswordInput
                && !QtPreferencesHandler.authenticatePasswordForLevel(settingsOptionOldPassword.text, 99))
            return qsTr("Current password does not match.")
        if (settingsOptionNewPassword1.text !== settingsOptionNewPassword2.text)
            return qsTr("Password confirmation does not match.")
        // Only a password that is set can be removed.
        if (!enableOldPasswordInput && settingsOptionNewPassword1.text === "")
            return qsTr("Enter a password")
        return ""
    }

    function save_() {
        var refusal = refusal_()
        if (refusal === "" && !QtPreferencesHandler.setPasswordForLevel(settingsOptionNewPassword1.text, 99))
            refusal = qsTr("Password could not be saved.")
        emptyFields_()
        if (refusal !== "") {
            settingsOptionStatus.label = refusal
            return
        }
        toRest_()
        settingsOptionStatus.label = qsTr("Password updated.")
        // The Save button hides: the keyboard goes back to the one that starts a flow.
        settingsOptionSetOrChange.takeKeyFocus()
    }

    onVisibleChanged: {
        if (!visible) {
            emptyFields_()
            toRest_()
        }
    }

    SettingsOptionSectionHeader {
        label: qsTr("Password")
    }
    SettingsOptionSecuritySetOrChangePassword {
        id: settingsOptionSetOrChange
        onActionFinished: startFlow_()
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionOldPassword
        label: qsTr("Current Password")
        visible: enableOldPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword1
        label: qsTr("New Password")
        visible: enableNewPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword2
        label: qsTr("Confirm Password")
        visible: enableNewPasswordInput
    }
    SettingsOptionSecuritySavePassword {
        visible: enableNewPasswordInput
        onActionFinished: save_()
    }
    SettingsOptionSecurityStatus {
        id: settingsOptionStatus
    }
}
