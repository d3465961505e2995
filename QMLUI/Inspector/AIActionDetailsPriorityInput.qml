import QtQuick 2.7
import "../imports/XAComponents"

// The priority field: four priority buttons for the values 0 to 3. A click
// only reports the value; the host stores it and sets itemPriority back.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemPriority: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool darkBackgroundStyle: false
    // From the parent's width: the hosts make the field as wide as its parent.
    property int tabWidths: parent ? parent.width / tabCount : 0
    property int tabCount: 4
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal triggered(int newPriority)

    function report_(priority) {
        if (isEditable)
            triggered(priority)
    }

    Row {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left

        Repeater {
            model: maincomponent.tabCount

            Item {
                id: segment

                objectName: "segment" + index
                width: maincomponent.tabWidths
                height: maincomponent.height

                XAPriorityButton {
                    anchors.centerIn: parent
                    width: 24 * maincomponent.pixelScaleFactor
                    height: 24 * maincomponent.pixelScaleFactor
                    priority: index
                    selected: maincomponent.itemPriority === index
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    darkBackgroundStyle: maincomponent.darkBackgroundStyle
                    onClicked: maincomponent.report_(index)
                }
            }
        }
    }
}
