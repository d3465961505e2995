import QtQuick 2.7
import "../Platform.js" as Platform

// Whether selecting a task opens the inspector.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Show on Task select")
    segmentTitles: [qsTr("Manual Show"), qsTr("Auto Show")]
    preferenceKey: "itemUIAutoshowInspector"
    defaultSetting: Platform.isTouchOrWinRT(XAGlobalsHandler.platformName) ? 1 : 0

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
