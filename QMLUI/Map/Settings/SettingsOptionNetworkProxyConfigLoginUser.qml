import QtQuick 2.7

// The user name the manual proxy asks for.
SettingsOptionNetworkTextRow {
    label: qsTr("Proxy User")
    preferenceKey: "networkManualProxyConnectionUser"
}
