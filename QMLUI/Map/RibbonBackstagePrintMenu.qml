import QtQuick 2.7

// The backstage's Print page: one entry, the print panel.
BackstageSectionFrame {
    id: ribbonBackstagePrintMenuItem

    objectName: "ribbonBackstagePrintMenuItem"
    entries: [
        {kind: "title", text: qsTr("Print and Export")},
        {kind: "section", text: qsTr("To Printer"), number: 1, panel: "PrintAndExport/PrintPanelToPrinter.qml"}
    ]
}
