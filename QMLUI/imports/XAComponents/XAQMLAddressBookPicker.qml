import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4

// The scrolling list of contexts of the context picker: one row per context of
// the scene's contextModel, indented by depth, ticked when assigned. A click
// toggles the assignment in the model and reports the context's uid.
Item {
    id: xaqlmlAddressBookPicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    // False for read-only items: the rows still scroll but clicks write nothing.
    property bool enabled: true
    property int tempSliderHeight: 0

    signal entrySelectionChanged(string uid)

    function markerColor(viewsettings) {
        // Evaluated per shown row: the trace is off unless asked for.
        console.debug(log_, "XAQMLAddressBookPicker color " + viewsettings)
        var colors = ["transparent", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
        var marker = Number(viewsettings)
        return marker >= 1 && marker <= 7 && marker === Math.floor(marker) ? colors[marker] : "transparent"
    }

    Rectangle {
        id: attachmentBrowserRect

        anchors.fill: parent
        anchors.margins: 4 * xaqlmlAddressBookPicker.pixelScaleFactor
        clip: true
        color: "transparent"

        ScrollView {
            anchors.fill: parent
            flickableItem.pixelAligned: true

            ListView {
                id: treeView

                // Rows are made as they come into sight, never ahead in the
                // background: a row still being made when a typed filter or
                // another task's list takes the rows away would be cancelled
                // by a row number the list no longer has.
                cacheBuffer: 0
                model: contextModel
                delegate: treeDelegate
            }
        }

        Component {
            id: treeDelegate

            Rectangle {
                id: wrapper

                height: 22 * xaqlmlAddressBookPicker.pixelScaleFactor
                width: treeView.width
                color: "transparent"

                Rectangle {
                    id: menu_item_colormarker_

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 3 * xaqlmlAddressBookPicker.pixelScaleFactor
                    visible: viewsettings > 0
                    color: xaqlmlAddressBookPicker.markerColor(viewsettings)
                }

                Item {
                    id: levelMarginElement

                    anchors.left: parent.left
                    anchors.leftMargin: 3 * xaqlmlAddressBookPicker.pixelScaleFactor
                    height: parent.height
                    width: (Math.min(level, 6) * 10 + 5) * xaqlmlAddressBookPicker.pixelScaleFactor
                }

                Item {
                    id: nodeOpenElement

                    anchors.left: levelMarginElement.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * xaqlmlAddressBookPicker.pixelScaleFactor
                    height: 20 * xaqlmlAddressBookPicker.pixelScaleFactor

                    Image {
                        id: triangleOpenImage

                        anchors.top: parent.top
                        anchors.left: parent.left
                        width: 16 * xaqlmlAddressBookPicker.pixelScaleFactor
                        height: 16 * xaqlmlAddressBookPicker.pixelScaleFactor
                        source: isSelectedImagePath
                    }
                }

                Text {
                    id: nameTextElement

                    anchors.left: nodeOpenElement.right
                    anchors.leftMargin: 0
                    anchors.top: parent.top
                    anchors.topMargin: 3 * xaqlmlAddressBookPicker.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    clip: true
                    smooth: true
                    color: "white"
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 11 * xaqlmlAddressBookPicker.pixelScaleFactor
                    text: subject
                }

                MouseArea {
                    anchors.fill: parent

                    onClicked: {
                        if (!xaqlmlAddressBookPicker.enabled)
                            return
                        contextModel.switchSelectionOnItem(index)
                        xaqlmlAddressBookPicker.entrySelectionChanged(uid)
                    }
                }
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
