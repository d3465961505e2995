import QtQuick 2.7

// The green, yellow and red selector of a project's or context's traffic
// light: three grey segments without gaps that fill the selector, the one at
// itemTrafficLight darker. A click reports the index; the host stores it and
// writes it back.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int itemTrafficLight: 0
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property font buttonFont

    signal triggered(int newStatus)

    Rectangle {
        id: detailsPanel

        property int tabCount: 3
        property int tabWidths: maincomponent.width / tabCount

        anchors.fill: parent
        color: "transparent"

        Repeater {
            model: [qsTr("Green"), qsTr("Yellow"), qsTr("Red")]

            // The last segment takes what the division leaves over.
            Rectangle {
                objectName: "segment" + index
                x: index * detailsPanel.tabWidths
                width: index < detailsPanel.tabCount - 1 ? detailsPanel.tabWidths
                                                         : detailsPanel.width - x
                height: detailsPanel.height
                color: maincomponent.itemTrafficLight === index ? maincomponent.selectedColor
                                                                : maincomponent.deselectedColor

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: maincomponent.buttonFont
                    text: modelData
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
