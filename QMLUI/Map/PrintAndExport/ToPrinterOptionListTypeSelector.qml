import QtQuick 2.7

// Prints the list as a check list or as a task list with notes.
ToPrinterOptionRow {
    id: settingsMenuOption

    label: qsTr("List Type")
    segmentTitles: [qsTr("Checklist"), qsTr("Tasklist")]
}
