import QtQuick 2.7
import "Widgets"
import "Platform.js" as Platform

// The inspector's in-place list of a task's attachments: one column of tiles,
// the first current whenever a new list arrives, and the "Save all" strip at
// the left. The host stores each list it reads; the picker queries nothing.
// Reads markerTextColor from the scene that hosts it.
Rectangle {
    id: inplaceAttachmentPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property alias attachmentModel: attachmentGrid.model
    property bool itemIsReadOnly: false
    property color styleColor: "#444444"
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property int labelFontSize: 13 * pixelScaleFactor
    property int infoLabelFontBaseSize: 17 * pixelScaleFactor

    signal saveAllAttachments()
    // Declared for the host; adding is the inspector's "+" button.
    signal addAttachment()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    focus: true
    color: "white"
    clip: true

    MapExtContainerLog {
        id: log_
    }

    Item {
        id: inplaceAttachmentPickerRect

        objectName: "inplaceAttachmentPickerRect"
        anchors.fill: parent
        anchors.leftMargin: 38 * inplaceAttachmentPicker.pixelScaleFactor

        GridView {
            id: attachmentGrid

            objectName: "attachmentGrid"
            anchors.fill: parent
            cellWidth: inplaceAttachmentPickerRect.width
            cellHeight: 64 * inplaceAttachmentPicker.pixelScaleFactor
            pixelAligned: true
            focus: true
            delegate: inplaceAttachmentPickerDelegate
            highlightFollowsCurrentItem: true
            highlight: Item {
                width: attachmentGrid.cellWidth
                height: attachmentGrid.cellHeight

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 1 * inplaceAttachmentPicker.pixelScaleFactor
                    anchors.bottomMargin: 15 * inplaceAttachmentPicker.pixelScaleFactor
                    color: "#42cbcbcb"
                    smooth: true
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 14 * inplaceAttachmentPicker.pixelScaleFactor
                    color: "#3875d7"
                    smooth: true
                }
            }

            onModelChanged: {
                log_.trace("ATTACHMENTS: read-only", inplaceAttachmentPicker.itemIsReadOnly, "tiles", count)
                currentIndex = count > 0 ? 0 : -1
            }

            // The free area below the tiles, under them in the grid's content
            // so that the grid's flicking does not take its clicks: a click
            // there makes none current. Wheel turns go on to the grid.
            MouseArea {
                objectName: "attachmentGridFreeArea"
                z: -1
                width: attachmentGrid.width
                height: Math.max(attachmentGrid.height, attachmentGrid.contentHeight)
                preventStealing: true
                onClicked: {
                    log_.trace("ATTACHMENTS: click beside the tiles")
                    attachmentGrid.currentIndex = -1
                }
            }
        }

        Component {
            id: inplaceAttachmentPickerDelegate

            AIAttachmentsBrowserDelegate {
                width: attachmentGrid.cellWidth
                height: attachmentGrid.cellHeight
                readonly: inplaceAttachmentPicker.itemIsReadOnly
                pixelScaleFactor: inplaceAttachmentPicker.pixelScaleFactor
                baseFontSize: (Platform.isWindows(XAGlobalsHandler.platformName) ? 11 : 12)
                              * inplaceAttachmentPicker.pixelScaleFactor
                styleColor: inplaceAttachmentPicker.styleColor
            }
        }
    }

    Item {
        id: saveAllStrip

        objectName: "saveAllStrip"
        anchors.left: parent.left
        anchors.right: inplaceAttachmentPickerRect.left
        anchors.top: inplaceAttachmentPickerRect.top
        anchors.bottom: inplaceAttachmentPickerRect.bottom
        visible: attachmentGrid.count > 0

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            font: inplaceAttachmentPicker.labelFont
            text: qsTr("Save all")
            color: markerTextColor
        }

        MouseArea {
            anchors.fill: parent
            onClicked: inplaceAttachmentPicker.saveAllAttachments()
        }
    }

    Item {
        anchors.fill: parent
        visible: attachmentGrid.count === 0

        Text {
            id: noSelectionLabel

            objectName: "noSelectionLabel"
            anchors.fill: parent
            anchors.margins: 12 * inplaceAttachmentPicker.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No Attachments")
            maximumLineCount: 3
            wrapMode: Text.WordWrap
            color: "#e0e0e0"
            font: inplaceAttachmentPicker.labelFont
            smooth: true
        }
    }
}
