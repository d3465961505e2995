import QtQuick 2.7

// The period the next actions review opens with.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Preselection")
    segmentTitles: [qsTr("Someday"), qsTr("Month"), qsTr("Week"), qsTr("Overdue"),
        qsTr("Upcoming"), qsTr("Yesterday"), qsTr("Today"), qsTr("Tomorrow")]
    preferenceKey: "reviewPreSelection"
    defaultSetting: 6

    onPreferenceStored: QtPreferencesHandler.defaultReviewSettingsChanged()
}
