import QtQuick 2.7
import ".."

// The Review settings: what the next-actions and by-duration reviews open with.
BackstagePanel {
    SettingsOptionSectionHeader {
        label: qsTr("Next Actions")
    }
    SettingsOptionNextActionsPreselection {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("By Duration")
    }
    SettingsOptionNextByDurationPreselection {
    }
}
