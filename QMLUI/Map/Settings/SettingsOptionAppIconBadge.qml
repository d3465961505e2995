import QtQuick 2.7

// Which count the program's icon shows.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("App Icon Badge")
    segmentTitles: [qsTr("None"), qsTr("Today"), qsTr("Overdue"), qsTr("Inbox")]
    preferenceKey: "appIconBadge"
    defaultSetting: 1

    onPreferenceStored: QtPreferencesHandler.defaultIconSettingsChanged()
}
