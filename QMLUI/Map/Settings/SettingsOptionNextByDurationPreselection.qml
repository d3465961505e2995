import QtQuick 2.7

// The duration the by-duration review opens with.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Preselection")
    segmentTitles: [qsTr("Open"), qsTr("10 mins"), qsTr("30 mins"), qsTr("1 hour"),
        qsTr("2 hours"), qsTr("4 hours"), qsTr("1 day"), qsTr("2 days")]
    preferenceKey: "reviewByDurationPreSelection"
    defaultSetting: 2

    onPreferenceStored: QtPreferencesHandler.defaultReviewSettingsChanged()
}
