import QtQuick 2.7

// How many lines of each task's note a printed task list shows.
ToPrinterOptionRow {
    id: settingsMenuOption

    label: qsTr("Note Size")
    segmentTitles: [qsTr("Large"), qsTr("Normal"), qsTr("Small"), qsTr("None")]
    initialSegment: 1
}
