import QtQuick 2.7

// The host name or address of the manual proxy.
SettingsOptionNetworkTextRow {
    label: qsTr("Proxy Address")
    preferenceKey: "networkManualProxyConnectionAddress"
}
