import QtQuick 2.7
import ".."

// The Library settings: the sidebar's type size and when it shows.
BackstagePanel {
    SettingsOptionSectionHeader {
        label: qsTr("Display Theme Options")
    }
    SettingsOptionLibraryUIFontSize {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Library Sidebar Behaviour")
    }
    SettingsOptionLibrarySidebarShowOnStartup {
    }
    SettingsOptionLibrarySidebarAutohide {
    }
}
