import QtQuick 2.7
import "../Platform.js" as Platform

// Whether the library sidebar hides once a list is chosen.
SettingsOptionPreferenceRow {
    id: settingsMenuOption

    // A phone or tablet asks whether it is wide enough to keep the sidebar open.
    function currentDefault() {
        if (!Platform.isTouch(XAGlobalsHandler.platformName))
            return 0
        return QtHandler.isWideDevice() ? 0 : 1
    }

    label: qsTr("Hide on Select")
    segmentTitles: [qsTr("Manual Hide"), qsTr("Auto Hide")]
    preferenceKey: "displayLibraryUIAutohideSelection"

    onPreferenceStored: QtPreferencesHandler.defaultDisplaySettingsChanged()
}
