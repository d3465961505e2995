import QtQuick 2.7
import "../Platform.js" as Platform

// The colour theme of the task inspector.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("UI Style")
    segmentTitles: [qsTr("Automatic"), qsTr("Light"), qsTr("Dark")]
    preferenceKey: "itemInspectorUIStyle"
    defaultSetting: Platform.isTouch(XAGlobalsHandler.platformName) ? 1 : 0

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
