import QtQuick 2.7
import "../Platform.js" as Platform

// Whether the ribbon hides itself in a small window.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: qsTr("Hide on small screen")
    segmentTitles: [qsTr("Auto-Hide"), qsTr("Keep")]
    preferenceKey: "displayRibbonUIHideOnSmallScreen"
    defaultSetting: Platform.isWindowedDesktop(XAGlobalsHandler.platformName) ? 1 : 0
}
