import QtQuick 2.7
import ".."

// The Network settings: the proxy through which the whole program reaches
// the network. The manual rows show only for a manual proxy, the login rows
// only when it asks for a login.
BackstagePanel {
    readonly property bool manual_: settingsProxyTypeSelector.currentProxySelection === 2
    readonly property bool login_: manual_ && settingsProxyConfigLoginSelector.currentProxySelection === 1

    SettingsOptionSectionHeader {
        label: qsTr("Proxy Settings")
    }
    SettingsOptionNetworkProxySelector {
        id: settingsProxyTypeSelector
    }
    SettingsOptionSectionSpacer {
        visible: manual_
    }
    SettingsOptionSectionHeader {
        label: qsTr("Manual Proxy Configuration")
        visible: manual_
    }
    SettingsOptionNetworkProxyConfigType {
        visible: manual_
    }
    SettingsOptionNetworkProxyConfigIPAddress {
        visible: manual_
    }
    SettingsOptionNetworkProxyConfigIPPort {
        visible: manual_
    }
    SettingsOptionNetworkProxyConfigLoginSelector {
        id: settingsProxyConfigLoginSelector
        visible: manual_
    }
    SettingsOptionNetworkProxyConfigLoginUser {
        visible: login_
    }
    SettingsOptionNetworkProxyConfigLoginPassword {
        visible: login_
    }
}
