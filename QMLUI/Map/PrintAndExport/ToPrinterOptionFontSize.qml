import QtQuick 2.7

// The type size of a printed task list.
ToPrinterOptionRow {
    id: settingsMenuOption

    label: qsTr("Font Size")
    segmentTitles: [qsTr("Large"), qsTr("Normal"), qsTr("Small")]
    initialSegment: 1
}
