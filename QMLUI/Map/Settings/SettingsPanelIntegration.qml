import QtQuick 2.7
import ".."

// The Integration settings of the backstage. So far only the calendar preview
// row; the other option rows come with the settings panels.
BackstagePanel {
    id: settingsPanelIntegration

    // The calendar sidebar shows the calendar's entries.
    property bool calendarPreviewEnabled: readCalendarPreview_()

    // Shows a value changed elsewhere, for example from the calendar sidebar.
    function reloadSettings() {
        calendarPreviewEnabled = readCalendarPreview_()
    }

    function readCalendarPreview_() {
        return QtPreferencesHandler.getIntFromSettings("calsidebarScopeSelection", 1) === 0
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right

        PanelSectionHeader {
            pixelScaleFactor: settingsPanelIntegration.pixelScaleFactor
            leftSpacing: 32 * pixelScaleFactor
            label: qsTr("Calendar Preview")
        }

        PanelSectionInfo {
            objectName: "calendarPreviewRow"
            pixelScaleFactor: settingsPanelIntegration.pixelScaleFactor
            leftSpacing: 32 * pixelScaleFactor
            label: calendarPreviewEnabled ? qsTr("Enabled") : qsTr("Disabled")
        }
    }
}
