import QtQuick 2.7

// How many days the calendar preview covers.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Preview Period")
    segmentTitles: [qsTr("5 days"), qsTr("1 week"), qsTr("2 weeks"), qsTr("3 weeks")]
    preferenceKey: "calsidebarPeriodeSelection"

    onPreferenceStored: QtPreferencesHandler.defaultCalSidebarSettingsChanged()
}
