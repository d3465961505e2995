import QtQuick 2.7

// Where a task is edited when it is opened.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Default Editor")
    segmentTitles: [qsTr("Inline Editor"), qsTr("Details Inspector")]
    preferenceKey: "itemDefaultEditor"
    defaultSetting: 1

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
