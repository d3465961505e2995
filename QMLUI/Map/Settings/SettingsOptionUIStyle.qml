import QtQuick 2.7
import "../Platform.js" as Platform

// The colour theme of the whole window.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("UI Style")
    segmentTitles: [qsTr("Light"), qsTr("Dark"), qsTr("Classic"), qsTr("Modern")]
    preferenceKey: "displayLibraryUIStyle2Selection"
    defaultSetting: Platform.isTouch(XAGlobalsHandler.platformName) ? 1 : 0

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
