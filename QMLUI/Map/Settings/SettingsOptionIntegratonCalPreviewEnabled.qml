import QtQuick 2.7
import "../Platform.js" as Platform

// Whether the calendar sidebar shows the system calendar's entries.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    label: Platform.isMac(XAGlobalsHandler.platformName) ? qsTr("OSX Calendar")
         : Platform.isWindows(XAGlobalsHandler.platformName) ? qsTr("Outlook Calendar")
         : Platform.isIos(XAGlobalsHandler.platformName) ? qsTr("iOS Calendar")
         : Platform.isAndroid(XAGlobalsHandler.platformName) ? qsTr("Android Calendar")
         : qsTr("Calendar Preview")
    segmentTitles: [qsTr("Enabled"), qsTr("Disabled")]
    preferenceKey: "calsidebarScopeSelection"
    defaultSetting: 1

    onPreferenceStored: QtPreferencesHandler.defaultCalSidebarSettingsChanged()
}
