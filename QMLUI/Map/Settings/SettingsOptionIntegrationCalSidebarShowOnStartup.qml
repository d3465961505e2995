import QtQuick 2.7
import "../Platform.js" as Platform

// Whether the calendar sidebar shows at start-up; Remember keeps how it was left.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Show on Startup")
    segmentTitles: [qsTr("Hide"), qsTr("Show"), qsTr("Remember")]
    preferenceKey: "displayCalSidebarUIShowOnStartup"
    defaultSetting: Platform.isWindowedDesktop(XAGlobalsHandler.platformName) ? 1 : 0

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
