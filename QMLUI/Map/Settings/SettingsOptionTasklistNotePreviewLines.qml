import QtQuick 2.7

// How many lines of each task's note the list shows; the store holds the segment plus one.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Note Preview")
    segmentTitles: [qsTr("2 Lines"), qsTr("3 Lines"), qsTr("4 Lines"), qsTr("5 Lines")]
    preferenceKey: "displayTaskNumberOfPreviewLinesSelection"
    defaultSetting: 1
    storedOffset: 1

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
