import QtQuick 2.7
import ".."

// The Integration settings: the calendar preview and the calendar sidebar.
BackstagePanel {
    // Shows a calendar setting changed elsewhere, for example from the
    // preferences window, in the calendar preview row.
    function reloadSettings() {
        _settingsOptionIntegrationCalPreviewEnabled.reload()
    }

    SettingsOptionSectionHeader {
        label: qsTr("Calendar Preview Options")
    }
    SettingsOptionIntegratonCalPreviewEnabled {
        id: _settingsOptionIntegrationCalPreviewEnabled
    }
    SettingsOptionIntegratonCalPreviewPeriode {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Calendar Sidebar Behaviour")
    }
    SettingsOptionIntegrationCalSidebarShowOnStartup {
    }
}
