import QtQuick 2.7
import ".."

// The Task List settings: the note preview, the editor a task opens in and the task inspector.
BackstagePanel {
    SettingsOptionSectionHeader {
        label: qsTr("Task Display Options")
    }
    SettingsOptionTasklistNotePreviewLines {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Edit Options")
    }
    SettingsOptionTasklistDefaultEditor {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Inspector UI Style")
    }
    SettingsOptionTasklistInspectorUIStyle {
    }
    SettingsOptionSectionSpacer {
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Inspector Behaviour")
    }
    SettingsOptionTasklistInspectorShowOnStartup {
    }
    SettingsOptionTasklistInspectorAutoshow {
    }
    SettingsOptionTasklistInspectorAutohide {
    }
}
