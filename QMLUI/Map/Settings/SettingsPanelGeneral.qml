import QtQuick 2.7
import ".."

// The General settings: the display theme, the ribbon and the program's icon.
BackstagePanel {
    SettingsOptionSectionHeader {
        label: qsTr("Display Theme")
    }
    SettingsOptionUIStyle {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Ribbon UI")
    }
    SettingsOptionUIRibbonShowOnStartup {
    }
    SettingsOptionUIRibbonAutoHideOnSmallScreen {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("App Icon")
    }
    SettingsOptionAppIconBadge {
    }
}
