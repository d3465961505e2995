import QtQuick 2.7

// The AID type field: Action, Information and Decision side by side. A click
// only reports the value, also on the highlighted segment; the host stores it
// and sets itemAIDType back. isEditable is not read here: the inspector's
// handler and the controller refuse read-only tasks.
Item {
    id: maincomponent

    property int itemAIDType: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property color labelColor: "black"
    property font buttonFont
    property int _globalFontRenderType: Text.NativeRendering

    signal triggered(int newAIDType)

    Rectangle {
        id: detailsPanel

        property int tabWidths: parent.width / tabCount
        property int tabCount: 3
        property var labels: [qsTr("Action"), qsTr("Information"), qsTr("Decision")]

        anchors.fill: parent
        color: "transparent"

        Repeater {
            model: detailsPanel.tabCount

            Rectangle {
                objectName: "segment" + index
                x: index * detailsPanel.tabWidths
                // The last segment takes what the whole-number widths leave over.
                width: index === detailsPanel.tabCount - 1 ? detailsPanel.width - x : detailsPanel.tabWidths
                height: detailsPanel.height
                color: maincomponent.itemAIDType === index ? maincomponent.selectedColor : maincomponent.deselectedColor

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: detailsPanel.labels[index]
                    color: maincomponent.labelColor
                    font: maincomponent.buttonFont
                    renderType: maincomponent._globalFontRenderType
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
