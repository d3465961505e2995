import QtQuick 2.7

// The kind of the manual proxy.
SettingsOptionPreferenceRow {
    label: qsTr("Proxy Type")
    segmentTitles: [qsTr("HTTP/HTTPS"), qsTr("SOCKS5")]
    preferenceKey: "networkManualProxyConnectionType"

    onPreferenceStored: QtPreferencesHandler.defaultNetworkSettingsChanged()
}
