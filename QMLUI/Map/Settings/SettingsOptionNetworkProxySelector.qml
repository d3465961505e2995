import QtQuick 2.7

// No proxy, the system's proxy configuration, or a manual proxy.
SettingsOptionNetworkSelectorRow {
    label: qsTr("Proxy Server")
    segmentTitles: [qsTr("Disabled"), qsTr("System"), qsTr("Manual")]
    preferenceKey: "networkUseSystemProxy"
    defaultSetting: 1
}
