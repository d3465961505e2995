import QtQuick 2.7

// The port of the manual proxy; only a port a proxy can have is stored.
SettingsOptionNetworkTextRow {
    label: qsTr("Proxy Port")
    preferenceKey: "networkManualProxyConnectionPort"

    function accepts(title) {
        return QtPreferencesHandler.isUsableProxyPort(title) ? "" : qsTr("The port must be a number from 1 to 65535.")
    }
}
