import QtQuick 2.7
import "../Platform.js" as Platform

// Whether the inspector closes when no task is selected.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Hide on Task deselect")
    segmentTitles: [qsTr("Manual Hide"), qsTr("Auto Hide")]
    preferenceKey: "itemUIAutohideInspector"
    defaultSetting: Platform.isTouch(XAGlobalsHandler.platformName) ? 1 : 0

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
