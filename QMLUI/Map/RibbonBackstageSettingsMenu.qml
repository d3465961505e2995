import QtQuick 2.7

// The backstage's Settings page: the eight settings sections and their
// panels. The numbers are the sections' own, not their places in the column.
BackstageSectionFrame {
    id: ribbonBackstageSettingsMenuItem

    readonly property int integrationSection_: 11

    // Opens the section a name stands for; any other text (lower case and
    // empty included) shows no panel.
    function preselectSection(section) {
        selectedButton = sectionNumber(section)
    }

    // The Integration panel re-reads its calendar row, shown or not.
    function reloadSettingsForCalendar() {
        panel(integrationSection_).reloadSettings()
    }

    objectName: "ribbonBackstageSettingsMenuItem"
    entries: [
        {kind: "title", text: qsTr("Settings")},
        {kind: "section", text: qsTr("General"), number: 1, name: "GENERAL",
         panel: "Settings/SettingsPanelGeneral.qml"},
        {kind: "section", text: qsTr("Library"), number: 3, name: "LIBRARY",
         panel: "Settings/SettingsPanelLibrary.qml"},
        {kind: "section", text: qsTr("Task List"), number: 2, name: "TASKLIST",
         panel: "Settings/SettingsPanelTasklist.qml"},
        {kind: "section", text: qsTr("Integration"), number: integrationSection_, name: "INTEGRATION",
         panel: "Settings/SettingsPanelIntegration.qml"},
        {kind: "section", text: qsTr("Review"), number: 4, name: "REVIEW",
         panel: "Settings/SettingsPanelReview.qml"},
        {kind: "section", text: qsTr("Storage"), number: 5, name: "STORAGE",
         panel: "Settings/SettingsPanelStorage.qml"},
        {kind: "section", text: qsTr("Network"), number: 6, name: "NETWORK",
         panel: "Settings/SettingsPanelNetwork.qml"},
        {kind: "section", text: qsTr("Security"), number: 9, name: "SECURITY",
         panel: "Settings/SettingsPanelSecurity.qml"}
    ]
}
