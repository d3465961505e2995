import QtQuick 2.7

// Whether the manual proxy asks for a user and a password.
SettingsOptionNetworkSelectorRow {
    label: qsTr("Requires Login")
    segmentTitles: [qsTr("No Login"), qsTr("Login")]
    preferenceKey: "networkManualProxyConnectionNeedsAuthentication"
}
