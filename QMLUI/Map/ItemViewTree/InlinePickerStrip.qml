import QtQuick 2.12
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// A strip of inline picker cells along the bottom of a selected task row:
// each cell a letter or an icon that asks for its pop-over picker when
// pressed. The cells are made when the strip first shows; its size holds
// without them.
Rectangle {
    id: pickerStrip

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    // The cells: { name, label } for a letter, { name, icon } for an icon.
    property var cells: []
    property int tabWidth: 14 * row.pixelScaleFactor
    property int tabHeight: 14 * row.pixelScaleFactor
    property int tabSpacing: 1 * row.pixelScaleFactor
    property int lrMargin: 1 * row.pixelScaleFactor

    // A press on the cell at `index`.
    signal cellPressed(int index, var cell)

    height: 16 * row.pixelScaleFactor
    width: row.stripWidth_(pickerStrip, cells.length)
    color: "white"
    border.width: 1
    clip: true
    visible: false

    Loader {
        anchors.fill: parent
        anchors.leftMargin: pickerStrip.tabSpacing + pickerStrip.lrMargin
        anchors.rightMargin: pickerStrip.tabSpacing + pickerStrip.lrMargin
        active: pickerStrip.visible

        sourceComponent: Row {
            spacing: pickerStrip.tabSpacing

            Repeater {
                model: pickerStrip.cells

                Rectangle {
                    objectName: modelData.name
                    anchors.bottom: parent.bottom
                    width: pickerStrip.tabWidth
                    height: pickerStrip.tabHeight
                    color: RowParts.rowColors.pickerCell

                    Text {
                        anchors.fill: parent
                        // Raises the "@" a little, except where the font sits it right already.
                        anchors.bottomMargin: modelData.label === "@" && row.platformName_ !== "osx"
                                              ? 1 * row.pixelScaleFactor : 0
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: RowParts.rowColors.pickerLabel
                        font: row.layoutPickerButtonFont
                        renderType: row._globalFontRenderType
                        text: modelData.label || ""
                        visible: text !== ""
                    }

                    Image {
                        anchors.centerIn: parent
                        width: 12 * row.pixelScaleFactor
                        height: 12 * row.pixelScaleFactor
                        // The icons lie beside the node scene.
                        source: modelData.icon ? "../" + modelData.icon + row.hidpi + ".png" : ""
                        visible: !!modelData.icon
                    }

                    MouseArea {
                        anchors.fill: parent

                        onPressed: pickerStrip.cellPressed(index, modelData)
                    }
                }
            }
        }
    }
}
