import QtQuick 2.7

// The type size of the library sidebar.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Library Font Size")
    segmentTitles: [qsTr("Small"), qsTr("Medium"), qsTr("Large")]
    preferenceKey: "displayLibraryUISize2Selection"
    defaultSetting: 1

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
